#!/usr/bin/python3
"""The program as a blind learner without a mouse meets it: started on a screen and accessibility
bus of its own (tests/run-with-x.sh --wm --a11y), read through AT-SPI as a screen reader reads it,
and driven by keys alone. Checks that every control is named, then sets 4 queens in single-step
mode with the log on, steps with F5, and at every step reads the board's squares and the log's
last line, and hears the step told; then, stopped, goes through the search map with the keys.

Usage: run-with-x.sh --wm --a11y tst_atspi.py PATH-TO-TARNWICK
"""
import re
import subprocess
import time

import pyatspi
from gi.repository import GLib

from program_test import check, main



def pump(seconds=0.0):
    """Lets the bus deliver its events for `seconds`."""
    context = GLib.MainContext.default()
    deadline = time.time() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.time() >= deadline:
            return
        time.sleep(0.01)


def wait_for(predicate, seconds, what):
    deadline = time.time() + seconds
    while time.time() < deadline:
        pump(0.05)
        if predicate():
            return True
    check(False, "timed out waiting for " + what)
    return False


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "30", *names], check=True)


def walk(node):
    yield node
    if node.getRole() == pyatspi.ROLE_TABLE:
        return
    for child in node:
        if child is not None:
            yield from walk(child)


def find(app, name, role=None):
    for node in walk(app):
        if node.name == name and (role is None or node.getRole() == role):
            return node
    return None


def focused(app):
    for node in walk(app):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def tab_to(app, name):
    """Presses Tab until the control named `name` has the focus; returns it, or None."""
    for _ in range(25):
        node = focused(app)
        if node is not None and node.name == name:
            return node
        keys("Tab")
        pump(0.1)
    return None



def run(program):
    app = None

    def found():
        nonlocal app
        app = next((a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == "tarnwick"), None)
        return app is not None and find(app, "Board", pyatspi.ROLE_TABLE) is not None

    if not wait_for(found, 30, "the program on the accessibility bus"):
        return

    # Every control, named, in the role it plays.
    expected = [
        ("Play", {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON}),
        ("Pause", {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON}),
        ("Stop", {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON}),
        ("Board size", {pyatspi.ROLE_SPIN_BUTTON}),
        ("Speed", {pyatspi.ROLE_SLIDER}),
        ("Search progress", {pyatspi.ROLE_PROGRESS_BAR}),
        ("Show or hide the board", {pyatspi.ROLE_PUSH_BUTTON}),
        ("Board", {pyatspi.ROLE_TABLE}),
        ("Log", {pyatspi.ROLE_TEXT}),
        ("State: Ready.", {pyatspi.ROLE_LABEL}),
        ("Solutions found: 0", {pyatspi.ROLE_LABEL}),
    ]
    for name, roles in expected:
        node = next((n for n in walk(app) if n.name == name and n.getRole() in roles), None) or find(app, name)
        check(node is not None, "no control named %r" % name)
        if node is not None:
            check(node.getRole() in roles, "%r is a %s" % (name, node.getRoleName()))
    check(find(app, "Speed", pyatspi.ROLE_SLIDER).description == "Delay between steps: no delay", "the speed in words")
    unnamed = [n.getRoleName() for n in walk(app)
               if n.getState().contains(pyatspi.STATE_FOCUSABLE) and not n.name.strip()]
    check(not unnamed, "focusable and unnamed: %s" % unnamed)

    # By keys alone: Tab to the size box, type 4, Enter; Alt+S for single steps; F5 to play.
    check(tab_to(app, "Board size") is not None, "Tab reaches the size box")
    keys("ctrl+a", "4", "Return")
    # The board is built anew for the size; the tree read before learns of it.
    wait_for(lambda: find(app, "Board", pyatspi.ROLE_TABLE).queryTable().nRows == 4, 10, "a board of 4 rows")
    keys("alt+s", "alt+t")
    for option in ("Single step (manual mode)", "Show text messages"):
        box = find(app, option)
        wait_for(lambda: box.getState().contains(pyatspi.STATE_CHECKED), 10, option + " checked")

    # Told as a screen reader hears it: a notification shown, its name the step.
    told = []

    def notified(event):
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            told.append(event.source.name)
    pyatspi.Registry.registerEventListener(notified, "object:state-changed:showing")
    log = find(app, "Log", pyatspi.ROLE_TEXT)
    collision = re.compile(r"^Collision: (\d+),(\d+) with (\d+),(\d+)$")
    accepted = re.compile(r"^Accepted at (\d+),(\d+)\.$")
    steps = 0
    for step in range(12):
        heard = len(told)
        keys("F5")
        if not wait_for(lambda: len(told) > heard, 10, "step %d told" % (step + 1)):
            return
        steps += 1
        line = told[-1]
        table = find(app, "Board", pyatspi.ROLE_TABLE).queryTable()
        names = [[table.getAccessibleAt(r, c).name for c in range(4)] for r in range(4)]
        text = log.queryText()
        last_line = text.getTextAtOffset(max(0, text.characterCount - 1), pyatspi.TEXT_BOUNDARY_LINE_START)[0]
        check(last_line.strip() == line, "told %r, the log ends %r" % (line, last_line))
        match = collision.match(line)
        if match:
            r, c, ar, ac = (int(x) for x in match.groups())
            check(names[r - 1][c - 1] == "Row %d, column %d: queen, attacked by row %d, column %d" % (r, c, ar, ac),
                  "after %r: %r" % (line, names[r - 1][c - 1]))
            check(names[ar - 1][ac - 1] == "Row %d, column %d: queen, attacker" % (ar, ac),
                  "after %r: %r" % (line, names[ar - 1][ac - 1]))
        match = accepted.match(line)
        if match:
            r, c = (int(x) for x in match.groups())
            check(names[r - 1][c - 1] == "Row %d, column %d: queen" % (r, c), "after %r: %r" % (line, names[r - 1][c - 1]))
        queens = sum(1 for row in names for name in row if ": queen" in name)
        check(queens >= 1 and all(n.startswith("Row ") for row in names for n in row), "the squares read %r" % names)
        print("step %d: %s | %s" % (steps, line, "; ".join(n for row in names for n in row if "empty" not in n)))
    check(told[:2] == ["Accepted at 1,1.", "Collision: 2,1 with 1,1"], "the first steps told: %r" % told[:2])

    # Shift+F5 stops: Stop is pressed.
    keys("shift+F5")
    stop = find(app, "Stop")
    wait_for(lambda: stop.getState().contains(pyatspi.STATE_PRESSED), 10, "Stop pressed")

    # The search map, by keys: Alt+M shows it, Tab reaches it, the arrows move through the
    # search's tree and the map describes the branch selected; Enter shows it on the board.
    keys("alt+m")
    search_map = tab_to(app, "Search map")
    if not check(search_map is not None, "Tab reaches the search map"):
        return
    wait_for(lambda: search_map.description.startswith("1,1\n"), 10, "the first branch described")
    keys("Down")
    wait_for(lambda: search_map.description == "1,1 / 2,1\nCut off: attacked by row 1, column 1", 10,
             "the branch below described, not %r" % search_map.description)
    keys("Return")
    table = find(app, "Board", pyatspi.ROLE_TABLE).queryTable()
    wait_for(lambda: table.getAccessibleAt(1, 0).name == "Row 2, column 1: queen, attacked by row 1, column 1", 10,
             "the branch's step on the board")


if __name__ == "__main__":
    main(run)
