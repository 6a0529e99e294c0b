#!/usr/bin/env python3
"""Opens a window too tall for the screen, resizes it, wins the first level in it with a real mouse, quits on a
signal, and checks the save.

Run it under an X server: xvfb-run real_window.py build/release/bin/drivlo
"""

import json
import os
import queue
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

WIDTH, HEIGHT = 270, 480
# Asked for at first: more than the screen can hold.
TALL = (540, 1920)
# The draw panel, in fractions of the window: left, bottom, width, height.
PANEL = (20 / 540, 86 / 960, 500 / 540, 260 / 960)
PATIENCE = 120
LEVEL_SCRIPT = Path(__file__).parent.parent / "playthroughs/classic/01.play"


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], check=True, capture_output=True, text=True).stdout


def strokes_of(script):
    for line in script.read_text().splitlines():
        command, *words = line.partition("#")[0].split() or [""]
        if command == "stroke":
            yield [tuple(map(float, word.split(","))) for word in words]
        elif command == "include":
            yield from strokes_of(script.parent / words[0])


class Game:
    def __init__(self, program, data):
        environment = {**os.environ, "SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy"}
        self.process = subprocess.Popen([program, "--data-dir", data, "--size", "{}x{}".format(*TALL)],
                                        env=environment, stderr=subprocess.PIPE, text=True)
        self.log = []
        self.unread = queue.Queue()
        self.reader = threading.Thread(target=self.read_log, daemon=True)
        self.reader.start()

    def read_log(self):
        for line in self.process.stderr:
            self.log.append(line)
            self.unread.put(line)

    def wait_for(self, text):
        deadline = time.monotonic() + PATIENCE
        try:
            while text not in self.unread.get(timeout=max(deadline - time.monotonic(), 0)):
                pass
        except queue.Empty:
            sys.exit(f"{''.join(self.log[-40:])}\nThe game never logged \"{text}\"")

    @staticmethod
    def window():
        return xdotool("search", "--name", "^Drivlo$").split()[0]

    def size(self):
        return tuple(map(int, xdotool("getwindowgeometry", self.window()).split("Geometry: ")[1].split("x")))

    def point_at(self, across, up):
        return ["mousemove", "--window", self.window(), round(across * WIDTH), round((1 - up) * HEIGHT)]

    def draw(self, points):
        left, bottom, width, height = PANEL
        path = [(left + width * (u + (next_u - u) * step / 4), bottom + height * (v + (next_v - v) * step / 4))
                for (u, v), (next_u, next_v) in zip(points, points[1:]) for step in range(5)]
        xdotool(*self.point_at(*path[0]), "mousedown", 1)
        for point in path:
            xdotool(*self.point_at(*point))
        xdotool("mouseup", 1)


def main():
    with tempfile.TemporaryDirectory() as data:
        game = Game(sys.argv[1], data)
        try:
            game.wait_for("open screen view HomeScreenView")
            _, screen_height = map(int, xdotool("getdisplaygeometry").split())
            width, height = game.size()
            assert height <= screen_height and abs(width / height - TALL[0] / TALL[1]) < 0.01, (width, height)
            xdotool("windowsize", game.window(), WIDTH, HEIGHT)
            time.sleep(1)
            assert game.size() == (WIDTH, HEIGHT), game.size()
            xdotool(*game.point_at(0.5, 0.5), "click", 1)
            for stroke in strokes_of(LEVEL_SCRIPT):
                game.wait_for("Enter CarDrawingState")
                time.sleep(1)
                game.draw(stroke)
            game.wait_for("open screen view WinScreenView")
        finally:
            game.process.terminate()
        status = game.process.wait(PATIENCE)
        game.reader.join()
        errors = [line for line in game.log if line.startswith(("error:", "exception:"))]
        assert status == 0 and not errors, (status, errors, game.log[-40:])

        [(record,)] = sqlite3.connect(Path(data, "preferences.db")).execute(
            "SELECT value FROM preferences WHERE key = 'LD-VeyraUserLevelData'")
        assert json.loads(record)["ModeToCurrentLevel"]["classic"] == 2, record


if __name__ == "__main__":
    main()
