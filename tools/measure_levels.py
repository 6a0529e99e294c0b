#!/usr/bin/env python3
"""Measures the twenty levels of the main mode by playing them, and fails if one falls short.

  forgiving  each level's script wins with a shaky hand on nine seeds of ten, at every frame rate
  puzzles    no one stroke, repeated at every zone, wins more than six levels
  stuck      whatever is drawn, a win, a loss or the draw panel follows
"""

import argparse
import contextlib
import itertools
import json
import os
import random
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

SCRIPTS = Path(__file__).resolve().parent.parent / "tests/playthroughs/classic"
LEVELS = range(1, 21)
FRAME_RATES = (30, 60, 144)
SEEDS = range(1, 11)
FEWEST_SHAKY_WINS = 9
MOST_WINS_OF_ONE_STROKE = 6
# Seconds. The longest flight and the longest drive after it take about half of this.
PATIENCE = 40
# A stroke that goes backwards can bring the car to the same zone for ever.
MOST_STROKES = 8
ENDINGS = {"CarWinningState": "won", "CarLoseState": "lost"}


def script_lines(path):
    return [line.split("#")[0].strip() for line in path.read_text().splitlines()]


def strokes_of(level):
    return [line for line in script_lines(SCRIPTS / f"strokes/{level:02}.play") if line.startswith("stroke")]


def stroke_through(points):
    return "stroke " + " ".join(f"{u:.2f},{v:.2f}" for u, v in points)


def generic_arcs():
    """Parabolas, in fractions of the panel, which a player might draw without looking at the level."""
    for width, bulge, climb in itertools.product((0.6, 0.75, 0.9), (-0.3, 0, 0.2, 0.4, 0.6, 0.8), (-0.2, 0.1, 0.4)):
        heights = [4 * bulge * t * (1 - t) + climb * t for t in (i / 8 for i in range(9))]
        if max(heights) - min(heights) < 0.96:
            yield stroke_through((0.04 + width * i / 8, 0.02 + h - min(heights)) for i, h in enumerate(heights))


def random_stroke(level, zone, rng):
    """A scribble, or an attempt that is cut short or strays; a right answer now and then leads further in."""
    answers = strokes_of(level)
    answer = answers[min(zone, len(answers) - 1)]
    if rng.random() < 0.45:
        return answer
    if rng.random() < 0.4:
        return stroke_through((rng.uniform(0.02, 0.98), rng.uniform(0.02, 0.98)) for _ in range(rng.randint(2, 5)))
    points = [map(float, point.split(",")) for point in answer.split()[1:]]
    return stroke_through([min(max(value + rng.uniform(-0.15, 0.15), 0.02), 0.98) for value in point]
                          for point in points[:rng.randint(3, len(points))])


class Player:
    def __init__(self, program):
        self.program = program

    def wins_by_script(self, level, *options):
        command = [self.program, "--level", str(level), *map(str, options), SCRIPTS / f"{level:02}.play"]
        return subprocess.run(command, capture_output=True).returncode == 0

    def attempt(self, level, stroke_at):
        """Draws stroke_at(0), stroke_at(1)... Gives "won", "lost", "drawing" or "stuck", and the strokes."""
        drawn = []
        with self._launch(level) as send:
            send(*(line for line in script_lines(SCRIPTS / f"{level:02}.play") if not line.startswith("include")))
            while (outcome := self._await_outcome(send)) == "drawing" and len(drawn) < MOST_STROKES:
                drawn.append(stroke_at(len(drawn)))
                send(drawn[-1])
        return outcome, drawn

    @staticmethod
    def _await_outcome(send):
        for _ in range(PATIENCE * 2):
            state = send("wait 0.5")
            if state["panel"]:
                return "drawing"
            if state["car_state"] in ENDINGS:
                return ENDINGS[state["car_state"]]
        return "stuck"

    @contextlib.contextmanager
    def _launch(self, level):
        """Gives a function that runs commands and returns the facts after them."""
        with subprocess.Popen([self.program, "--level", str(level), "-"], text=True, stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL) as game:
            def send(*commands):
                print(*commands, "state", sep="\n", file=game.stdin, flush=True)
                reply = game.stdout.readline()
                if not reply:
                    raise RuntimeError(f"Level {level} failed at {commands}")
                return json.loads(reply)

            yield send


def measure_forgiving(player, pool, options):
    def wins(level):
        return [sum(player.wins_by_script(level, "--jitter", 0.03, "--seed", seed, "--fps", rate) for seed in SEEDS)
                for rate in FRAME_RATES]

    table = list(pool.map(wins, options.levels))
    for level, row in zip(options.levels, table):
        print(f"Level {level}: wins of {len(SEEDS)} at {FRAME_RATES} fps: {row}")
    return min(map(min, table)) >= FEWEST_SHAKY_WINS


def measure_puzzles(player, pool, options):
    def levels_won(stroke):
        return [level for level in options.levels if player.attempt(level, lambda _: stroke)[0] == "won"]

    strokes = sorted({*generic_arcs(), *(stroke for level in LEVELS for stroke in strokes_of(level))})
    ranking = sorted(zip(pool.map(levels_won, strokes), strokes), key=lambda entry: -len(entry[0]))
    print(f"The best of {len(strokes)} strokes:")
    for levels, stroke in ranking[:8]:
        print(f"  {len(levels)} wins {levels}: {stroke}")
    return len(ranking[0][0]) <= MOST_WINS_OF_ONE_STROKE


def measure_stuck(player, pool, options):
    def attempt(case):
        level, seed = case
        rng = random.Random(f"{level}/{seed}")
        return level, *player.attempt(level, lambda zone: random_stroke(level, zone, rng))

    attempts = list(pool.map(attempt, itertools.product(options.levels, range(options.attempts))))
    stuck = [(level, drawn) for level, outcome, drawn in attempts if outcome == "stuck"]
    for level, drawn in stuck:
        print(f"Stuck in level {level} after", *drawn, sep="\n  ")
    stroke_count = sum(len(drawn) for _, _, drawn in attempts)
    print(f"Stuck in {len(stuck)} of {len(attempts)} attempts, with {stroke_count} strokes in all")
    return not stuck


MEASURES = {"forgiving": measure_forgiving, "puzzles": measure_puzzles, "stuck": measure_stuck}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("playtest", help="the path of drivlo-playtest")
    parser.add_argument("--only", choices=MEASURES)
    parser.add_argument("--levels", type=int, nargs="+", default=LEVELS)
    parser.add_argument("--attempts", type=int, default=50, help="random attempts at each level")
    options = parser.parse_args()

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        failed = [name for name, measure in MEASURES.items()
                  if options.only in (None, name) and not measure(Player(options.playtest), pool, options)]
    if failed:
        sys.exit(f"Falls short: {', '.join(failed)}")


if __name__ == "__main__":
    main()
