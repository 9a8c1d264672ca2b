#!/usr/bin/python3
"""The built game as a screen reader sees it, through AT-SPI.

Run by run-a11y-check.sh with a private X server, session bus and
accessibility bus. Starts the game, answers the name prompt and starts play
with keys, then reads the game's tree through pyatspi: the cards, the icons,
the numbers, the face and the "voorlezen" box, with their names, roles and
states; and picks a card through its "press" action, as a switch or a screen
reader would. Prints the tree it read.

usage: a11y_check.py <program folder>
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

failures = []

SUITS = ("klaveren", "schoppen", "harten", "ruiten")
VALUES = ("één", "twee", "drie", "vier", "vijf", "zes", "zeven", "acht", "negen", "tien")
CARD = re.compile(r"^(%s) (%s)$" % ("|".join(SUITS), "|".join(VALUES)))
ICONS = ("Over KOLMAR", "MUZIEK : aan / uit", "ACHTERGRONDMUZIEK : maak je keuze", "HELP : Uitleg",
         "INSTELLINGEN", "AFSLUITEN")


def check(ok, what):
    print(("ok      " if ok else "FAILED  ") + what, flush=True)
    if not ok:
        failures.append(what)
    return ok


def run(*args):
    return subprocess.run(args, capture_output=True, text=True, timeout=15).stdout.strip()


def wait_window(pattern, timeout):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if run("xdotool", "search", "--onlyvisible", "--name", pattern):
            return True
        time.sleep(0.05)
    return False


def wait_gone(pattern, timeout):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if not run("xdotool", "search", "--onlyvisible", "--name", pattern):
            return True
        time.sleep(0.05)
    return False


def find_app(timeout):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and "telkiran" in (app.name or "").lower():
                return app
        time.sleep(0.2)
    return None


def walk(node, depth=0):
    yield node, depth
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def main_screen(app):
    """The frame whose descendants hold the cards."""
    for frame in app:
        if frame is None:
            continue
        for node, _ in walk(frame):
            if CARD.match(node.name or ""):
                return frame
    return None


def tree(frame):
    nodes = []
    for node, depth in walk(frame):
        if node.name or node.getRoleName() in ("push button", "check box"):
            nodes.append(node)
            states = node.getState()
            flags = [f for f, s in (("showing", pyatspi.STATE_SHOWING), ("checked", pyatspi.STATE_CHECKED),
                                    ("enabled", pyatspi.STATE_ENABLED)) if states.contains(s)]
            print("  %s%-13s %-40r %r %s" % ("  " * min(depth, 3), node.getRoleName(), node.name,
                                             node.description, ",".join(flags)))
    return nodes


def named(nodes, name):
    return [n for n in nodes if n.name == name]


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for i, name in enumerate(names):
        if name.lower() == "press":
            return action.doAction(i)
    print("  actions of %r: %r" % (node.name, names))
    return False


def main():
    program = sys.argv[1]
    folder = tempfile.mkdtemp(prefix="telkiran-a11y-game-")
    for sub in ("Beeld", "Data", "Geluid"):
        shutil.copytree(os.path.join(program, sub), os.path.join(folder, sub))
    shutil.copy2(os.path.join(program, "telkiran"), folder)
    game = subprocess.Popen([os.path.join(folder, "telkiran")], cwd=folder, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    try:
        if not check(wait_window(r"^JE NAAM IS \.\.\.$", 20), "the name prompt comes"):
            return 1
        app = find_app(10)
        if app is None:
            print("SKIP: the game does not show up on the accessibility bus")
            return 77
        time.sleep(0.2)
        run("xdotool", "type", "--delay", "20", "Lees")
        run("xdotool", "key", "Return")
        check(wait_gone("^JE NAAM IS", 5), "the name prompt closes")
        time.sleep(0.5)
        run("xdotool", "key", "Return")  # "Starten" has the focus

        frame = None
        end = time.monotonic() + 10
        while frame is None and time.monotonic() < end:
            frame = main_screen(app)
            time.sleep(0.2)
        if not check(frame is not None, "the main screen with its cards is in the tree"):
            return 1
        print("the tree as read:")
        nodes = tree(frame)

        cards = [n for n in nodes if CARD.match(n.name or "")]
        check(len(cards) == 10, "ten cards named by suit and value in words (%d)" % len(cards))
        check(all(n.getRoleName() == "push button" for n in cards), "every card is a push button")
        check(all(n.description == "nog niet gekozen" for n in cards), "no card is picked yet")
        check(len({n.name.split()[0] for n in cards}) == 1, "the ten cards are of one suit")
        for icon in ICONS:
            found = named(nodes, icon)
            check(len(found) == 1 and found[0].getRoleName() == "push button",
                  "the icon \"%s\" is a push button named by its tooltip" % icon)
        target = [n for n in nodes if re.match(r"^het getal: \d+$", n.name or "")]
        check(len(target) == 1 and target[0].getRoleName() == "label", "the target is a label \"het getal: n\"")
        for name in ("je hebt nu al: 0", "je punten: 0", "oefening: 1"):
            found = named(nodes, name)
            check(len(found) == 1 and found[0].getRoleName() == "label", "a label \"%s\"" % name)
        check(any(re.match(r"^je hebt nog \d+ seconden? over$", n.name or "") for n in nodes),
              "the countdown says the seconds left")

        # A card picked through its action, as a switch or screen reader does.
        # One below the target if there is one, so the total is there to read.
        goal = int(target[0].name.split(": ")[1]) if target else 0
        value_of = {id(n): VALUES.index(n.name.split()[1]) + 1 for n in cards}
        below = [n for n in cards if value_of[id(n)] < goal]
        card = below[0] if below else cards[0]
        value = value_of[id(card)]
        check(press(card), "a card has the action \"press\"")
        end = time.monotonic() + 5
        total = None
        while time.monotonic() < end:
            ended = run("xdotool", "search", "--onlyvisible", "--name", r"^(PRIMA|OEPS) !$")
            if ended:
                break
            total = [n for n in walk(frame) if re.match(r"^je hebt nu al: %d$" % value, n[0].name or "")]
            if total and card.description == "omgedraaid":
                break
            time.sleep(0.1)
        if run("xdotool", "search", "--onlyvisible", "--name", r"^(PRIMA|OEPS) !$"):
            check(True, "the pressed card ended the exercise (its box is open)")
            run("xdotool", "key", "Return")
        else:
            check(bool(total), "after the press the total is named \"je hebt nu al: %d\"" % value)
            check(card.description == "omgedraaid" and card.getState().contains(pyatspi.STATE_CHECKED),
                  "the pressed card is told as picked (omgedraaid, checked)")

        # The settings panel through the icon's action: the "voorlezen" box.
        check(press(named(tree_quiet(frame), "INSTELLINGEN")[0]), "the settings icon can be pressed")
        box = None
        end = time.monotonic() + 5
        while box is None and time.monotonic() < end:
            found = [n for n, _ in walk(frame) if n.name == "voorlezen" and showing(n)]
            box = found[0] if found else None
            time.sleep(0.1)
        if check(box is not None, "the settings panel shows a \"voorlezen\" box"):
            check(box.getRoleName() == "check box", "\"voorlezen\" is a check box")
            # This game has no sound device: the box is disabled and says why.
            check(not box.getState().contains(pyatspi.STATE_ENABLED), "without a voice the box is disabled")
            check(box.description.startswith("Voorlezen kan niet"),
                  "and its description says why: %r" % box.description)
        return 1 if failures else 0
    finally:
        game.kill()
        game.wait()
        shutil.rmtree(folder, ignore_errors=True)


def tree_quiet(frame):
    return [n for n, _ in walk(frame) if n.name]


if __name__ == "__main__":
    code = main()
    print("a11y check " + ("passed" if code == 0 else "skipped" if code == 77 else "FAILED: " + "; ".join(failures)))
    sys.exit(code)
