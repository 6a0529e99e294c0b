#!/usr/bin/env python3
"""Prints how fast and how small the release build is, at 540x960. A benchmark: nothing here passes or fails.

    tools/measure.py             two minutes, on a machine that is doing nothing else
    tools/measure.py --builds    also times a clean build and a one-file change, without the compile cache
"""

import argparse
import os
import statistics
import struct
import subprocess
import tempfile
import threading
import time
from contextlib import contextmanager
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILD = ROOT / "build/release"
LEVELS = ROOT / "tests/playthroughs/classic"
MIB = 1 << 20


def report(figure, value):
    print(f"{figure:<48}{value}", flush=True)


def run(*command, **options):
    return subprocess.run(list(map(str, command)), check=True, capture_output=True, text=True, **options).stdout


def playtest(script, *options, cores=None):
    """Returns the figures of each `timing` in the script."""
    environment = {**os.environ, "SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy"}
    pinning = ["taskset", "--cpu-list", f"0-{cores - 1}"] if cores else []
    if cores:
        environment["LP_NUM_THREADS"] = str(cores)
    result = subprocess.run([*pinning, BUILD / "bin/drivlo-playtest", *map(str, options), "-"], input=script,
                            env=environment, check=True, capture_output=True, text=True)
    return [{name: float(value) for name, value in (word.split("=") for word in line.split()[1:])}
            for line in result.stderr.splitlines() if line.startswith("timing frames=") and "mean" in line]


def timed_level(level, *options, cores=None):
    script = f"until screen HomeScreenView\nwait 1\ntiming\ninclude {LEVELS}/{level:02}.play\ntiming\n"
    return playtest(script, "--level", level, *options, cores=cores)[-1]


def measure_frames():
    logic = {level: timed_level(level) for level in (int(script.stem) for script in LEVELS.glob("*.play"))}
    busiest = max(logic, key=lambda level: logic[level]["mean"])
    report(f"Logic and physics per frame, level {busiest}", "mean {mean} ms, p99 {p99} ms".format(**logic[busiest]))
    for cores in sorted({min(os.cpu_count(), 8), 2}, reverse=True):
        report(f"Frames a second on {cores} cores", f"{1000 / timed_level(busiest, '--render', cores=cores)['mean']:.0f}")

    change = f"include {LEVELS}/01.play\nwait 4\ntiming\ntap btnNext\nwait 3\ntiming\n"
    report("Longest frame at a level change", f"{playtest(change, '--render')[-1]['max']:.0f} ms")


class Screen:
    """An X server whose picture can be read from a file."""

    def __init__(self, folder):
        self.file = Path(folder, "Xvfb_screen0")
        self.server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-noreset", "-fbdir", folder, "-screen", "0",
                                        "540x960x24"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.environment = {**os.environ, "DISPLAY": ":" + self.server.stdout.readline().strip(),
                            "SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy"}

    def is_blank(self):
        with self.file.open("rb") as picture:
            picture.seek(-4 * (540 * 240 + 270), os.SEEK_END)
            return struct.unpack("<I", picture.read(4))[0] & 0xFFFFFF == 0

    def xdotool(self, *arguments):
        run("xdotool", "search", "--name", "^Drivlo$", *arguments, env=self.environment)


@contextmanager
def launch(screen, data, **environment):
    """Yields the process, and the seconds it took to draw its first frame and to open the home screen."""
    while not screen.is_blank():
        time.sleep(0.01)
    start = time.monotonic()
    with subprocess.Popen([BUILD / "bin/drivlo", "--data-dir", data], env={**screen.environment, **environment},
                          stderr=subprocess.PIPE, text=True) as game:
        try:
            while screen.is_blank() and game.poll() is None:
                time.sleep(0.002)
            first_frame = time.monotonic() - start
            next(line for line in game.stderr if "open screen view HomeScreenView" in line)
            threading.Thread(target=game.stderr.read, daemon=True).start()
            yield game, first_frame, time.monotonic() - start
        finally:
            game.terminate()
            game.wait()


def processor_seconds(process):
    return sum(int(path.read_text().split()[0]) for path in Path(f"/proc/{process.pid}/task").glob("*/schedstat")) / 1e9


def peak_memory(process):
    status = dict(line.split(":", 1) for line in Path(f"/proc/{process.pid}/status").read_text().splitlines())
    return int(status["VmHWM"].split()[0]) * 1024


def start_level(screen):
    """Taps to play on the home screen, as a new player would, and lets the level run for a while."""
    time.sleep(1)
    screen.xdotool("mousemove", "--window", "%1", 270, 480, "click", 1)
    time.sleep(4)


def measure_window(scratch):
    screen = Screen(scratch)
    try:
        # With caches of its own, empty, the game and the driver compile every shader.
        empty = str(Path(scratch, "cache"))
        with launch(screen, Path(scratch, "first run"), XDG_CACHE_HOME=empty) as (game, *_):
            start_level(screen)
            report("Peak memory in play, first run", f"{peak_memory(game) / MIB:.0f} MiB")

        launches = []
        for _ in range(3):
            with launch(screen, Path(scratch, "data")) as (_, *seconds):
                launches.append(seconds)
        first_frame, home = map(statistics.median, zip(*launches))
        report("Launch to the first frame", f"{first_frame:.2f} s")
        report("Launch to the home screen", f"{home:.2f} s")

        with launch(screen, Path(scratch, "new player")) as (game, *_):
            start_level(screen)
            report("Peak memory in play", f"{peak_memory(game) / MIB:.0f} MiB")
            screen.xdotool("windowunmap")
            time.sleep(1)
            before = processor_seconds(game)
            time.sleep(3)
            report("Processor use while minimised", f"{(processor_seconds(game) - before) / 3:.2%} of a core")
    finally:
        screen.server.terminate()
        screen.server.wait()


def measure_size(scratch):
    prefix = Path(scratch, "installed")
    run("cmake", "--install", BUILD, "--strip", "--prefix", prefix)
    report("Installed size", f"{sum(path.stat().st_size for path in prefix.rglob('*') if path.is_file()) / MIB:.1f} MiB")


def measure_builds(scratch):
    copy = Path(scratch, "source")
    run("git", "clone", ROOT, copy)
    run("cmake", "--preset", "release", "-DCMAKE_CXX_COMPILER_LAUNCHER=", cwd=copy)
    for figure in ("Clean build of the game", "Build after a change to one source"):
        start = time.monotonic()
        run("cmake", "--build", "--preset", "release", "--target", "drivlo", cwd=copy)
        report(figure, f"{time.monotonic() - start:.0f} s")
        Path(copy, "src/game/classic/car/car_controller.cpp").touch()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("--builds", action="store_true")
    options = parser.parse_args()
    with tempfile.TemporaryDirectory() as scratch:
        measure_window(scratch)
        measure_frames()
        measure_size(scratch)
        if options.builds:
            measure_builds(scratch)


if __name__ == "__main__":
    main()
