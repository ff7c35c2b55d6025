#!/usr/bin/python3
"""What a blind learner hears: the program under the Orca screen reader, driven by keys alone
through the X server, with Orca's speech read from the file that run-with-x.sh --orca has
speech-dispatcher write. Hears the speed in words as it moves. Steps 8 queens with F5 and hears
each step once, soon after its key; moves over the board with the arrow keys while the run is held
and hears one square a key, and a step that changes the square under the cursor; hears a solution
the run holds on; reads the log's newest lines; goes through the search map with the arrow keys;
hears Stop. Then hears runs that play, each started anew with its settings kept: each step at a
second a step; Pause, a step and Stop answered at once at a millisecond a step; the end of a run
at full speed with its count.

Usage: run-with-x.sh --wm --a11y --orca tst_orca.py PATH-TO-TARNWICK
"""
import contextlib
import os
import re
import subprocess
import sys
import time

from program_test import check, main

SPEECH = os.environ["TARNWICK_SPEECH"]
# Within this long of its key, an utterance counts as the key's answer. Held runs answer in a
# tenth of a second or two; the margin is for a debug build under the sanitizers on a busy machine,
# where the first step of a run, after the board built anew at Play, has been heard 2.3 s after
# its key (a held run that polled took 3 to 5 seconds).
ANSWER_WITHIN = 2.5
HELD = {"ctrl+End", "ctrl+Home"}
# A playing run answers Pause, a step and Stop within half a second in a release build; the margin
# is for the sanitizers on a busy machine (2.2 s seen).
PLAYING_ANSWER_WITHIN = 2.5
# The end of a 10-queens run at full speed is heard in a few seconds in a release build.
END_WITHIN = 30
PROGRAM = sys.argv[1] if len(sys.argv) > 1 else None


def spoken():
    """Every utterance so far: (time, text)."""
    with open(SPEECH, encoding="utf-8", errors="replace") as f:
        lines = f.read().splitlines()
    result = []
    for line in lines:
        when, _, text = line.partition("|")
        try:
            result.append((float(when), text))
        except ValueError:
            if result:  # a line break within an utterance
                result[-1] = (result[-1][0], result[-1][1] + "\n" + line)
    return result


# Orca's echo of a key: its name in lower case and a space ("tab ", "left control ").
KEY_ECHO = re.compile(r"[a-z0-9_ ]+ ")


def words(text):
    # Orca ends some utterances with a full stop of its own.
    return text.strip().rstrip(".")


def press(key, expect=None, settle=0.6, timeout=4.0):
    """Presses `key` and returns what was spoken after it, but Orca's echo of keys, as
    (seconds after the key, words). Waits for `expect` to be among them (or for anything, without
    `expect`), then for the speech to settle."""
    before = len(spoken())
    start = time.time()
    if key.startswith("type:"):
        subprocess.run(["xdotool", "type", "--delay", "80", key[5:]], check=True)
    elif key.startswith("ctrl+") and key in HELD:
        # Ctrl held down as a person holds it, past the program's answer: released at once, as
        # xdotool releases it, it reaches the screen reader before the program has moved, and the
        # screen reader takes the key for one without Ctrl.
        subprocess.run(["xdotool", "keydown", "ctrl", "key", key[5:], "sleep", "0.4", "keyup", "ctrl"], check=True)
    else:
        subprocess.run(["xdotool", "key", key], check=True)
    heard = []
    last_count = before
    last_change = time.time()
    while time.time() - start < timeout:
        time.sleep(0.05)
        now = spoken()
        if len(now) != last_count:
            last_count = len(now)
            last_change = time.time()
        heard = [(when - start, words(text)) for when, text in now[before:] if not KEY_ECHO.fullmatch(text)]
        found = any(expect is None or text == expect for _, text in heard)
        if found and time.time() - last_change >= settle:
            break
    print("%-10s %s" % (key, " | ".join("+%.2fs %s" % item for item in heard) or "(silence)"))
    return heard


def heard_once(key, expect):
    """Presses `key`; checks that `expect` alone is heard, once, soon."""
    heard = press(key, expect)
    texts = [text for _, text in heard]
    if check(texts == [expect], "%s: heard %r, not %r alone" % (key, texts, expect)) and heard:
        check(heard[0][0] <= ANSWER_WITHIN, "%s: %r heard after %.2f s" % (key, expect, heard[0][0]))


def tab_until(text, limit=12):
    """Presses Tab until `text` is heard; returns what the last Tab said."""
    texts = []
    for _ in range(limit):
        texts = [heard for _, heard in press("Tab")]
        if text in texts:
            break
    return texts


def show(program):
    """Waits for the program's window and gives it the keyboard; whether it showed."""
    window = None
    for _ in range(100):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.pid)],
                               capture_output=True, text=True).stdout.split()
        if found:
            window = found[0]
            break
        time.sleep(0.1)
    if not check(window is not None, "the program showed no window"):
        return False
    # Keys held long on a busy machine would repeat.
    subprocess.run(["xset", "r", "off"], check=False)
    # The window manager may not answer yet.
    for _ in range(50):
        if subprocess.run(["xdotool", "windowactivate", "--sync", window], capture_output=True).returncode == 0:
            break
        time.sleep(0.2)
    time.sleep(2)
    return True


@contextlib.contextmanager
def started_with(settings):
    """The program started again with `settings` kept ({"board/size": 4, ...}), as a user who set
    them last time starts it; yields whether its window showed, and ends it afterwards."""
    folder = os.path.join(os.environ["XDG_CONFIG_HOME"], "tarnwick")
    os.makedirs(folder, exist_ok=True)
    groups = {}
    for key, value in settings.items():
        group, _, name = key.partition("/")
        groups.setdefault(group, []).append("%s=%s" % (name, str(value).lower()))
    with open(os.path.join(folder, "tarnwick.conf"), "w", encoding="utf-8") as f:
        for group, lines in groups.items():
            f.write("[%s]\n%s\n" % (group, "\n".join(lines)))
    program = subprocess.Popen([PROGRAM])
    try:
        yield show(program)
    finally:
        program.kill()
        program.wait()


def answered(key, matches, what):
    """Presses `key` while a run plays; checks that an utterance that `matches` is heard soon."""
    heard = press(key, settle=0.3)
    said = [text for _, text in heard if matches(text)]
    if check(said, "%s: not heard, only %r" % (what, heard)):
        when = [t for t, text in heard if text == said[0]][0]
        check(when <= PLAYING_ANSWER_WITHIN, "%s: %r heard after %.2f s" % (what, said[0], when))


def while_playing():
    """What a run that plays says: each step at a second a step; the keys' answers at a
    millisecond a step, logged; the end of a run at full speed, with its count."""
    with started_with({"board/size": 4, "speed/delay": 1000, "options/animatePlacements": True}) as shown:
        if shown:
            heard = press("F5", "Collision: 2,2 with 1,1", settle=0.3, timeout=6)
            texts = [text for _, text in heard]
            check(texts[:3] == ["Accepted at 1,1", "Collision: 2,1 with 1,1", "Collision: 2,2 with 1,1"],
                  "steps heard at a second a step: %r" % texts)
            # Measured between two later steps: the first waits for the screen reader's answer to
            # the key, which a busy machine delays.
            check(len(heard) >= 3 and 0.75 <= heard[2][0] - heard[1][0] <= 1.5,
                  "a step a second: %r" % heard)
            heard_once("shift+F5", "Stopped, solutions found: 0")

    with started_with({"board/size": 8, "speed/delay": 1, "options/animatePlacements": True,
                       "options/showTextMessages": True}) as shown:
        if shown:
            step = re.compile(r"(Accepted at|Collision:|Backtracking to row) \d").match
            press("F5", settle=0.2, timeout=1.5)
            answered("F6", step, "F6 while playing")
            answered("F8", step, "F8 after F6")
            press("F5", settle=0.2, timeout=1.5)
            answered("shift+F5", lambda text: text.startswith("Stopped, solutions found: "), "Shift+F5 while playing")

    # 10 queens at full speed, drawn and logged: the end is heard soon after it, not behind a
    # queue of what the run did.
    with started_with({"board/size": 10, "speed/delay": 0, "options/animatePlacements": True,
                       "options/showTextMessages": True}) as shown:
        if shown:
            heard = press("F5", "No more solutions", settle=0.5, timeout=END_WITHIN)
            texts = [text for _, text in heard]
            # Orca says the two sentences one after the other.
            check(" ".join(texts).endswith("No more solutions 724 solutions found"),
                  "the end of a run at full speed: %r" % texts)


def predicting():
    """A learner predicting the search: the question heard at Play; an answer by Space on the
    board's cursor heard soon, its verdict first, then the next question."""
    question = "Where does the search try next? Click a square, or press Space on it"
    with started_with({"board/size": 4, "options/predict": True}) as shown:
        if not shown:
            return
        texts = [text for _, text in press("F5", question)]
        check(texts == [question], "the question at Play: %r" % texts)
        texts = tab_until("Board", limit=14)
        check("Board" in texts, "Tab reaches the board: %r" % texts)
        for verdict in ("Right, 1,1: the search starts in the first row, at its first column",
                        "Not quite: after a safe piece, the next row starts at its first column, so 2,1 comes "
                        "next, not 1,1"):
            heard = press("space", question)
            texts = [text for _, text in heard]
            if check(texts[:2] == [verdict, question], "space: heard %r" % texts):
                check(heard[0][0] <= ANSWER_WITHIN, "the verdict heard after %.2f s" % heard[0][0])


def run(program):
    if not show(program):
        return

    # The speed, in words as it moves: Tab from Stop past Pause, Play (the step buttons are off
    # before a run) and the size to the slider.
    texts = tab_until("Speed slider", limit=6)
    if check("Speed slider" in texts, "Tab reaches the speed: %r" % texts):
        # In words, not the number of the slider's position.
        check("Delay between steps: no delay" in texts and not any(t.strip().isdigit() for t in texts),
              "the speed read in words: %r" % texts)
        for key, words in (("Left", "1 millisecond"), ("End", "no delay")):
            texts = [text for _, text in press(key, words)]
            check(texts == [words], "%s: the delay said in words alone: %r" % (key, texts))

    press("alt+t")
    press("alt+s")
    # Single steps, each heard once, as the log reads it.
    heard_once("F5", "Accepted at 1,1")
    heard_once("F5", "Collision: 2,1 with 1,1")
    heard_once("F5", "Collision: 2,2 with 1,1")

    # Tab from the single-step box past the piece kind and the map's box to the board: what it
    # is, its size, and the one square under the cursor.
    press("Tab")
    press("Tab")
    # The board holds the collision of 2,2 with 1,1.
    texts = [text for _, text in press("Tab", "Row 1, column 1: queen, attacker")]
    check("Board" in texts and "table with 8 rows 8 columns" in texts, "Tab onto the board: %r" % texts)
    check([t for t in texts if t.startswith("Row ")] == ["Row 1, column 1: queen, attacker"],
          "Tab onto the board read %r" % texts)
    # One square a key, while the run is held.
    heard_once("Right", "Row 1, column 2: empty")
    heard_once("Down", "Row 2, column 2: queen, attacked by row 1, column 1")
    heard_once("Right", "Row 2, column 3: empty")
    # A step that puts a queen under the cursor says so with the step.
    heard_once("F5", "Accepted at 2,3, now Row 2, column 3: queen")
    heard_once("ctrl+End", "Row 8, column 8: empty")
    heard_once("Home", "Row 8, column 1: empty")

    # A solution the run holds on: single step off, pause after a solution on, play.
    press("alt+s")
    press("alt+p")
    heard_once("F5", "Solution 1")

    # The log, reached during the run, reads its newest line, each line in one utterance.
    texts = tab_until("Log read only text")
    if check("Log read only text" in texts, "Tab reaches the log"):
        check(texts[texts.index("Log read only text") + 1:][:1] == ["Solution"], "the log's newest line read: %r" % texts)
        heard_once("Up", "Accepted at 8,4")
        heard_once("ctrl+End", "Solution")

    # The search map, by keys: each branch reached is read.
    press("alt+m")
    texts = tab_until("Search map tree")
    if check("Search map tree" in texts, "Tab reaches the search map"):
        check(texts[texts.index("Search map tree") + 1:][:1] == ["1,1: 1 solution, 982 steps so far"],
              "the first branch read: %r" % texts)
        heard_once("Down", "1,1 / 2,1: Cut off: attacked by row 1, column 1")
        heard_once("Right", "1,1 / 2,2: Cut off: attacked by row 1, column 1")
        heard_once("Return", "1,1 / 2,2: Cut off: attacked by row 1, column 1")

    heard_once("shift+F5", "Stopped, solutions found: 1")

    program.kill()
    program.wait()
    while_playing()
    predicting()


if __name__ == "__main__":
    main(run)
