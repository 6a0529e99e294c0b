#!/usr/bin/env python3
"""Tries to break the game: a monkey, a marathon, kills in mid-save, damaged records and damaged tables.

    tools/stress.py build/sanitize/bin/drivlo-playtest            the long form: ten virtual hours, 500 kills
    tools/stress.py --short build/release/bin/drivlo-playtest     what CI runs
"""

import argparse
import json
import os
import random
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from contextlib import closing
from pathlib import Path

TABLES = Path(__file__).parent.parent / "assets/resources/BlueprintData"
STROKES = Path(__file__).resolve().parent.parent / "tests/playthroughs/classic/strokes"
START = "until scene 1.MainScene\nwait 1\n"
ENTER_CAR_PARK = "tap btnChallenge\nuntil scene 2.CarParkScene\n"
# Something worth keeping: coins, and a car bought with them.
EARN = START + "tap ShopButton\ntap btnAddMoreCoin\nclose-ad\nwait 3\ntap btnBuyCoin\nwait 1\n"


class Trial:
    """A data folder, and the means to play on it and look into it."""

    def __init__(self, program, copy_of=None):
        self.program = program
        self.scratch = tempfile.TemporaryDirectory()
        self.data = Path(self.scratch.name, "data")
        shutil.copytree(copy_of.data, self.data) if copy_of else self.data.mkdir()

    def command(self, *options):
        return [self.program, "--data-dir", self.data, *map(str, options), "-"]

    def play(self, script, *options):
        """Returns the last state and the log."""
        run = subprocess.run(self.command(*options), input=script + "state\n", capture_output=True, text=True)
        if run.returncode != 0:
            raise AssertionError(f"exit status {run.returncode}\n{run.stderr[-3000:]}")
        return json.loads(run.stdout.splitlines()[-1]), run.stderr

    def database(self):
        return closing(sqlite3.connect(self.data / "preferences.db", isolation_level=None))

    def records(self):
        with self.database() as database:
            return dict(database.execute("SELECT key, value FROM preferences WHERE key LIKE 'LD-%'"))


def errors_in(log):
    return [line for line in log.splitlines() if line.startswith(("error:", "exception:"))]


def monkey(program, seed, seconds):
    trial = Trial(program)
    ads = ["fill", "no_fill", "fail_to_show"][seed % 3]
    (trial.data / "device.json").write_text(json.dumps({"ads": ads, "remote_config": {"enable_parking_mode": "1"}}))
    way_in = START + (ENTER_CAR_PARK if seed % 2 else "")
    # The monkey itself fails when it finds nothing to press for long.
    _, log = trial.play(f"{way_in}monkey {seconds}\n", "--seed", seed, "--level", 1 + seed % 20)
    assert not errors_in(log), errors_in(log)[:5]


def marathon(program, laps):
    """Laps through all the maps leave nothing behind. The memory is only shown: a sanitizer holds on to it."""
    ways_on = {"WinScreenView": "btnNext", "UnlockScreenView": "btnNoThanks", "ChallengePopupView": "BtnLater",
               "SuggestPopupView": "buttonClose"}
    trial = Trial(program)
    with subprocess.Popen(trial.command(), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, text=True) as game:
        def play(script):
            game.stdin.write(f"{script}\nstate\n")
            game.stdin.flush()
            state = game.stdout.readline()
            assert state, f"failed: {script}"
            return json.loads(state)

        play("tap TaptoplayButton")
        objects, mebibytes = [], []
        for _ in range(laps):
            for strokes in sorted(STROKES.iterdir()):
                state = play(f"include {strokes}\nwait 3")
                while state["screen"] in ways_on:
                    state = play(f"tap {ways_on[state['screen']]}\nclose-ad\nwait 1")
            objects.append(play("wait 5")["objects"])
            pages = int(Path(f"/proc/{game.pid}/statm").read_text().split()[1])
            mebibytes.append(round(pages * os.sysconf("SC_PAGE_SIZE") / 2**20, 1))
    print(f"After each lap: {objects} objects, {mebibytes} MiB", flush=True)
    assert objects[-1] <= objects[0], objects


def kills(program, seed, count):
    """Each pause saves every record, and the play time in one of them only ever grows."""
    trial = Trial(program)
    trial.play(EARN)
    before = trial.records()
    dice = random.Random(seed)
    for _ in range(count):
        with subprocess.Popen(trial.command(), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, text=True) as game:
            game.stdin.write(START + "state\n" + "wait 0.02\npause\nresume\n" * 2000)
            game.stdin.flush()
            assert json.loads(game.stdout.readline())["errors"] == 0
            time.sleep(dice.uniform(0, 0.05))
            game.kill()
        after = trial.records()
        assert after.keys() == before.keys() and all(json.loads(text) for text in after.values())
        assert after["LD-VeyraInventoryData"] == before["LD-VeyraInventoryData"]
        played = [json.loads(save["LD-VeyraUserLevelData"])["TimeStamp"] for save in (before, after)]
        assert played[0] <= played[1]
        before = after


def damaged_record(program, player, expected, key, text):
    trial = Trial(program, player)
    with trial.database() as database:
        database.execute("UPDATE preferences SET value = ? WHERE key = ?", (text, key))
    state, log = trial.play(START)
    assert errors_in(log) == ([f"error: Failed to load data {key}"] if text else []), errors_in(log)
    assert not text or trial.records()[key + ".damaged"] == text
    lost = {"LD-VeyraInventoryData": {"coins", "car"}, "LD-VeyraUserLevelData": {"level"}}.get(key, set())
    for fact in {"coins", "car", "level"} - lost:
        assert state[fact] == expected[fact], fact


def damaged_table(program, player, table, text):
    """The game starts, or stays on the loading screen and names the table; either way the save is whole."""
    trial = Trial(program, player)
    overlay = Path(trial.scratch.name, "content/resources/BlueprintData", table.name)
    overlay.parent.mkdir(parents=True)
    overlay.write_text(text)
    state, log = trial.play("wait 5\n", "--assets", overlay.parents[2])
    assert state["screen"] is not None, errors_in(log)
    assert state["screen"] != "VeyraLoadingScreenView" or table.stem in log, errors_in(log)
    before, after = (json.loads(save.records()["LD-VeyraInventoryData"]) for save in (player, trial))
    owned = [{id for id, item in save["IDToItemData"].items() if item["CurrentStatus"] == 0} for save in (before, after)]
    assert owned[0] <= owned[1], owned
    assert after["IDToCurrencyData"]["Coin"] == before["IDToCurrencyData"]["Coin"]


def cases(program, is_short):
    for seed in range(6 if is_short else 60):
        yield monkey, program, seed, 60 if is_short else 600
    if not is_short:
        yield marathon, program, 10
    for seed in range(1 if is_short else 10):
        yield kills, program, seed, 5 if is_short else 50

    player = Trial(program)
    expected, _ = player.play(EARN, "--level", 2)
    for index, (key, text) in enumerate(player.records().items()):
        damages = [text[:len(text) // 2], "", "null", "[1, 2]"]
        for damage in [damages[index % 4]] if is_short else damages:
            yield damaged_record, program, player, expected, key, damage
    for index, table in enumerate(sorted(TABLES.glob("*.csv"))):
        text = table.read_text()
        damages = ["", text[:len(text) * 2 // 3], text[:len(text) // 3]]
        for damage in [damages[index % 3]] if is_short else damages:
            yield damaged_table, program, player, table, damage


def attempt(case):
    check, _, *arguments = case
    try:
        check(*case[1:])
        return True
    except AssertionError as failure:
        shown = [str(argument)[-60:] for argument in arguments if not isinstance(argument, (Trial, dict))]
        print(f"FAILED {check.__name__} {shown}: {failure}", flush=True)
        return False


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("--short", action="store_true")
    parser.add_argument("--only", help="one of monkey, marathon, kills, damaged_record, damaged_table")
    parser.add_argument("playtest")
    options = parser.parse_args()
    os.environ["SDL_AUDIODRIVER"] = "dummy"

    chosen = [case for case in cases(options.playtest, options.short) if options.only in (None, case[0].__name__)]
    with ThreadPoolExecutor(2 if options.short else os.cpu_count()) as pool:
        results = list(pool.map(attempt, chosen))
    print(f"{sum(results)} of {len(results)} trials held")
    sys.exit(not all(results))


if __name__ == "__main__":
    main()
