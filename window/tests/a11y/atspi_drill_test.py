#!/usr/bin/python3
"""The drill window as a screen reader sees it, over the AT-SPI bus.

Run by run-atspi-test.sh, which starts the buses, the X server and the game
(its process id in ABACURO_PID). Reads the tree's names, roles and states,
plays a short drill with the keyboard (xdotool) and with the accessible
actions, and checks what each step tells: the events that arrive, and the
names read again after them, as a screen reader reads them.
"""

import os
import re
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# Debian 12's libatspi marks the interface getters used here as deprecated.
warnings.simplefilter("ignore", DeprecationWarning)

GAME_PID = int(os.environ["ABACURO_PID"])
TIMEOUT = 10.0

START_PROMPT = ("What do you want to do today? Select One of the buttons. "
                "Press Alt+P for Plus, Alt+N for Minus or Alt+M for Multiply, then Alt+G for Go.")
GO_PROMPT = "Now click the GO button to START! Press Alt+G for Go."
TYPE_PROMPT = "Type the Answer and press the Enter key to continue"
PROBLEM = re.compile(r"(\d+) plus (\d+) equals\?$")
QUESTION = r"\d+ plus \d+ equals\?"

OPERATION_BUTTONS = [("Plus", "Alt+P;Alt++"), ("Minus", "Alt+N;Alt+-"), ("Multiply", "Alt+M;Alt+*")]
COMMAND_BUTTONS = ["Info", "Reset", "Solve", "Today's Report", "Config..", "Exit"]
BOXES = ["Add", "Subtract", "Multiply"]
ROWS = ["Correct", "Wrong", "Assisted"]
RANGE_BARS = [f"{box}, {row}" for box in BOXES for row in ["Lowest number", "Highest number"]]
BUTTON_ROLES = {"push button", "toggle button", "check box"}


class Failed(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failed(what)


# ---------------------------------------------------------------- events

events = []  # (type, source, detail1), oldest first


def on_event(event):
    events.append((event.type, event.source, event.detail1))


listener = Atspi.EventListener.new(on_event)
for kind in [
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:state-changed:focused",
    "object:state-changed:checked",
    "object:property-change:accessible-value",
    "object:state-changed:showing",
]:
    listener.register(kind)


def pump(seconds=0.0):
    """Lets the events that have come in be delivered, for at least seconds."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def await_event(kind, source=None, detail1=None, since=0):
    """The index of the first event of kind (from source, with detail1) at or
    after index since; fails after TIMEOUT."""
    end = time.monotonic() + TIMEOUT
    while time.monotonic() < end:
        pump()
        for index in range(since, len(events)):
            k, s, d = events[index]
            if k == kind and (source is None or s == source) and (detail1 is None or d == detail1):
                return index
        time.sleep(0.01)
    raise Failed(f"no {kind} event from {name_of(source) if source else 'anything'}")


def mark():
    """The index the next event will have, once those that came are in."""
    pump()
    return len(events)


def await_true(predicate, what):
    end = time.monotonic() + TIMEOUT
    while time.monotonic() < end:
        pump()
        if predicate():
            return
        time.sleep(0.02)
    raise Failed(what)


# ---------------------------------------------------------------- the tree


def name_of(accessible):
    return accessible.get_name() or ""


def role_of(accessible):
    return accessible.get_role_name()


def states(accessible):
    return {s.value_nick for s in accessible.get_state_set().get_states()}


def children(accessible):
    return [accessible.get_child_at_index(i) for i in range(accessible.get_child_count())]


def descendants(accessible):
    for child in children(accessible):
        if child is not None:
            yield child
            yield from descendants(child)


def find(root, name, roles=None):
    for accessible in descendants(root):
        if name_of(accessible) == name and (roles is None or role_of(accessible) in roles):
            return accessible
    raise Failed(f"no {'/'.join(sorted(roles)) if roles else 'object'} named {name!r}")


def the_game():
    desktop = Atspi.get_desktop(0)
    for app in children(desktop):
        if app is not None and app.get_process_id() == GAME_PID:
            return app
    return None


def windows(app):
    return [w for w in children(app) if w is not None and "showing" in states(w)]


def action_named(accessible, action):
    for i in range(accessible.get_n_actions()):
        if accessible.get_action_name(i).lower() == action:
            return i
    raise Failed(f"{name_of(accessible)} has no {action} action")


def press(accessible):
    accessible.do_action(action_named(accessible, "press"))


def current_value(accessible):
    value = accessible.get_value_iface()
    check(value is not None, f"{name_of(accessible)} has no value")
    return value.get_current_value()


# ---------------------------------------------------------------- keys


def keys(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)


def focus_game_window():
    found = subprocess.run(
        ["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(GAME_PID)],
        check=True, capture_output=True, text=True, timeout=TIMEOUT)
    window = found.stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=TIMEOUT)


# ---------------------------------------------------------------- the checks

STEPS = []  # (title, body), in the order they run; each reads and plays on from the last


def drill_step(title):
    def add(body):
        STEPS.append((title, body))
        return body
    return add


state = {}  # what the steps hand on: the window, the surface, the problem on screen


def set_up():
    """Finds the game on the bus and gives its window the keyboard focus."""
    end = time.monotonic() + TIMEOUT
    app = the_game()
    while app is None and time.monotonic() < end:
        time.sleep(0.1)
        app = the_game()
    check(app is not None, "the game is not on the accessibility bus")
    focus_game_window()
    await_true(lambda: any("active" in states(w) for w in windows(app)),
               "the game's window never became active")
    window = next(w for w in windows(app) if "active" in states(w))
    surface = next((a for a in descendants(window) if role_of(a) == "filler"), None)
    check(surface is not None, "no drill surface (filler) in the window")
    state.update(app=app, window=window, surface=surface)


def main():
    begun = time.monotonic()
    try:
        set_up()
    except Exception as failure:
        print(f"not ok - set up: {failure}")
        return 1
    failed = 0
    for title, body in STEPS:
        started = time.monotonic()
        try:
            body()
            print(f"ok - {title} ({time.monotonic() - started:.2f} s)")
        except Exception as failure:  # a broken step fails alone; the others still run
            failed += 1
            print(f"not ok - {title}: {type(failure).__name__}: {failure}")
    print(f"AT-SPI drill: {time.monotonic() - begun:.1f} s")
    print(f"{len(STEPS) - failed} passed, {failed} failed")
    return 1 if failed else 0


@drill_step("the window is a frame named Abacuro, with nothing nameless or roleless in it")
def window_and_tree():
    window = state["window"]
    check(role_of(window) == "frame", f"the window is a {role_of(window)}")
    check(name_of(window) == "Abacuro", f"the window is named {name_of(window)!r}")
    everything = list(descendants(window))
    # The slot pictures, outlines and rules stay out; the reward is the one picture.
    images = [a for a in everything if role_of(a) == "image"]
    check([name_of(a) for a in images] == ["Reward"],
          f"pictures in the tree: {[name_of(a) for a in images]}")
    check(images[0].get_description() == "A cheerful picture",
          f"the reward's description is {images[0].get_description()!r}")
    odd = [role_of(a) for a in everything
           if role_of(a) in ("invalid", "unknown", "separator", "frame", "redundant object")]
    check(not odd, f"objects a screen reader should not meet: {odd}")


def x_geometry(window_id):
    """x, y, width, height of an X window on the screen, as the X server has
    it (xwininfo; xdotool adds a frame's offset to a framed window's place)."""
    info = subprocess.run(["xwininfo", "-id", str(window_id)],
                          check=True, capture_output=True, text=True, timeout=TIMEOUT).stdout
    value = {}
    for key, name in [("x", "Absolute upper-left X"), ("y", "Absolute upper-left Y"),
                      ("w", "Width"), ("h", "Height")]:
        value[key] = int(re.search(rf"^\s*{name}:\s*(-?\d+)", info, re.M).group(1))
    return (value["x"], value["y"], value["w"], value["h"])


def game_windows():
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(GAME_PID)],
                           capture_output=True, text=True, timeout=TIMEOUT)
    return found.stdout.split()


def extents(accessible):
    box = accessible.get_extents(Atspi.CoordType.SCREEN)
    return (box.x, box.y, box.width, box.height)


@drill_step("under openbox the window and its controls stand on the bus where they are on screen")
def positions():
    window = state["window"]
    (drill,) = game_windows()
    on_screen = x_geometry(drill)
    check(extents(window) == on_screen,
          f"the window is at {extents(window)} on the bus, {on_screen} on the screen")
    plus = extents(find(window, "Plus", BUTTON_ROLES))
    check(plus[:2] == (on_screen[0] + 28, on_screen[1] + 68),
          f"Plus is at {plus[:2]} on the bus, the window at {on_screen[:2]}")
    # The message of Today's Report on an empty log opens centred, and stands
    # on the bus where it is.
    keys("alt+t")
    await_true(lambda: any(role_of(w) in ("dialog", "alert") for w in windows(state["app"])),
               "Alt+T showed no message")
    box = next(w for w in windows(state["app"]) if role_of(w) in ("dialog", "alert"))
    (box_id,) = [w for w in game_windows() if w != drill]
    box_on_screen = x_geometry(box_id)
    check(extents(box) == box_on_screen,
          f"the message is at {extents(box)} on the bus, {box_on_screen} on the screen")
    screen = extents(Atspi.get_desktop(0))
    centre_dx = 2 * box_on_screen[0] + box_on_screen[2] - screen[2]
    check(abs(centre_dx) <= 2, f"the message at {box_on_screen} is not centred on {screen}")
    since = mark()
    keys("Return")
    await_event("object:state-changed:focused", state["surface"], 1, since)


@drill_step("the picture buttons are buttons with their chords, and none is chosen yet")
def picture_buttons():
    window = state["window"]
    for name, chord in OPERATION_BUTTONS + [("Go", "Alt+G")]:
        button = find(window, name, BUTTON_ROLES)
        index = action_named(button, "press")
        binding = button.get_key_binding(index)
        check(binding == chord, f"{name}'s key binding is {binding!r}, not {chord!r}")
        check("checked" not in states(button), f"{name} is checked before any choice")
    check("showing" not in states(find(window, "Go", BUTTON_ROLES)),
          "Go shows before an operation is chosen")
    for name in COMMAND_BUTTONS:
        find(window, name, {"push button"})


@drill_step("each tally is a label named by box and row, reading 0")
def tallies():
    window = state["window"]
    for box in BOXES:
        for row in ROWS:
            tally = find(window, f"{box}, {row}: 0", {"label"})
            check(current_value(tally) == 0, f"{box}, {row} reads {current_value(tally)}")


@drill_step("the drill surface has the focus and says the start prompt")
def surface_at_start():
    surface = state["surface"]
    await_true(lambda: "focused" in states(surface), "the drill surface does not have the focus")
    check(name_of(surface) == START_PROMPT, f"the surface says {name_of(surface)!r}")


def tally_named(box_and_row):
    """The tally of box and row, named with its count."""
    for accessible in descendants(state["window"]):
        if role_of(accessible) == "label" and name_of(accessible).startswith(box_and_row + ": "):
            return accessible
    raise Failed(f"no tally {box_and_row!r}")


def button_named(name):
    return find(state["window"], name, BUTTON_ROLES)


def chosen(window):
    return [name for name, _ in OPERATION_BUTTONS
            if "checked" in states(find(window, name, BUTTON_ROLES))]


@drill_step("choosing an operation by its chord or its press checks it alone and says the Go prompt")
def choose_operations():
    window, surface = state["window"], state["surface"]
    for how, chord, name in [("key", "alt+minus", "Minus"), ("press", None, "Multiply"),
                             ("key", "alt+plus", "Plus")]:
        since = mark()
        if how == "key":
            keys(chord)
        else:
            press(find(window, name, BUTTON_ROLES))
        button = find(window, name, BUTTON_ROLES)
        await_event("object:state-changed:checked", button, 1, since)
        check(chosen(window) == [name], f"after choosing {name}, chosen: {chosen(window)}")
        check(name_of(surface) == GO_PROMPT, f"the surface says {name_of(surface)!r}")
        check("showing" in states(find(window, "Go", BUTTON_ROLES)), "Go does not show")
    check(any(k == "object:property-change:accessible-name" and s == surface
              for k, s, _ in events), "no name change from the surface for the Go prompt")


def await_surface_says(since, what, pattern):
    """Waits for the surface's name change, reads the name after it and
    checks it; returns the name."""
    surface = state["surface"]
    await_event("object:property-change:accessible-name", surface, None, since)
    # A change told before this step's may come in first: the name is read
    # until it is this step's.
    end = time.monotonic() + TIMEOUT
    while True:
        said = name_of(surface)
        if re.fullmatch(pattern, said) or time.monotonic() >= end:
            break
        pump(0.02)
    check(re.fullmatch(pattern, said), f"after {what} the surface says {said!r}")
    return said


def announcements(since):
    """The notifications shown since index since."""
    return [s for k, s, d in events[since:]
            if k == "object:state-changed:showing" and d == 1 and role_of(s) == "notification"]


def await_announced(since, pattern):
    """Waits for a notification to show, what a screen reader speaks wherever
    its focus is, and checks that it is the only one and says pattern;
    returns what it says."""
    await_true(lambda: announcements(since), "no notification was shown")
    pump(0.1)
    shown = announcements(since)
    check(len(shown) == 1, f"{len(shown)} notifications: {[name_of(n) for n in shown]}")
    said = name_of(shown[0])
    check(re.fullmatch(pattern, said), f"the notification says {said!r}")
    return said


def new_problem(said):
    num1, num2 = map(int, PROBLEM.search(said).groups())
    state["problem"] = f"{num1} plus {num2} equals"
    state["answer"] = str(num1 + num2)


@drill_step("Alt+G draws a problem: the surface says it, the first with the instruction")
def go():
    since = mark()
    keys("alt+g")
    said = await_surface_says(since, "Go", QUESTION)
    new_problem(said)
    surface = state["surface"]
    check(surface.get_description() == "",
          f"the surface's description is {surface.get_description()!r}")
    check("focused" in states(surface), "the focus left the surface")
    await_announced(since, re.escape(said + " " + TYPE_PROMPT))


@drill_step("each digit typed or erased is answered with the answer so far")
def typing():
    answer = state["answer"]
    typed = ""
    for key in list(answer) + ["BackSpace", answer[-1]]:
        since = mark()
        keys(key)
        erased = typed[-1] if key == "BackSpace" else ""
        typed = typed[:-1] if key == "BackSpace" else typed + key
        expected = f"{state['problem']} {typed}" if typed else state["problem"] + "?"
        await_surface_says(since, f"typing {typed!r}", re.escape(expected))
        told = (f"erased {erased}, {typed}" if typed else f"erased {erased}") if erased else typed
        await_announced(since, re.escape(told))


@drill_step("Enter on the right answer: the verdict, then the next problem")
def right_answer():
    window = state["window"]
    since = mark()
    keys("Return")
    said = await_surface_says(since, "the right answer", QUESTION)
    await_announced(since, "Correct! " + re.escape(said))
    new_problem(said)
    await_true(lambda: current_value(tally_named("Add, Correct")) == 1,
               "Add, Correct does not read 1")
    tally = tally_named("Add, Correct")
    check(name_of(tally) == "Add, Correct: 1", f"the tally is named {name_of(tally)!r}")


@drill_step("Enter on a wrong answer: the surface says what was typed and the same problem")
def wrong_answer():
    window, surface = state["window"], state["surface"]
    wrong = str(int(state["answer"]) + 1)
    since = mark()
    keys(*wrong)
    await_surface_says(since, "typing", re.escape(f"{state['problem']} {wrong}"))
    since = mark()
    keys("Return")
    await_surface_says(since, "the wrong answer", re.escape(state["problem"] + "?"))
    await_announced(since, re.escape(f"Not {wrong}. {state['problem']}?"))
    await_true(lambda: current_value(tally_named("Add, Wrong")) == 1,
               "Add, Wrong does not read 1")
    tally = tally_named("Add, Wrong")
    check(name_of(tally) == "Add, Wrong: 1", f"the tally is named {name_of(tally)!r}")


@drill_step("Solve by its press: the solved problem in words, then the next problem")
def solve():
    window = state["window"]
    since = mark()
    press(find(window, "Solve", {"push button"}))
    solved = state["problem"].replace(" equals", " is") + f" {state['answer']}. Next: "
    said = await_surface_says(since, "Solve", QUESTION)
    await_announced(since, re.escape(solved + said))
    new_problem(said)
    await_true(lambda: current_value(tally_named("Add, Assisted")) == 1,
               "Add, Assisted does not read 1")
    tally = tally_named("Add, Assisted")
    check(name_of(tally) == "Add, Assisted: 1", f"the tally is named {name_of(tally)!r}")


@drill_step("Tab moves the focus over the picture buttons, then the command buttons; "
            "a chord brings it back to the surface")
def focus_moves():
    surface = state["surface"]
    for expected in ["Plus", "Minus", "Multiply", "Go", "Info"]:
        since = mark()
        keys("Tab")
        gained = await_event("object:state-changed:focused", None, 1, since)
        button = events[gained][1]
        check(role_of(button) in BUTTON_ROLES and name_of(button) == expected,
              f"Tab focused a {role_of(button)} named {name_of(button)!r}, not {expected}")
    check("checked" in states(button_named("Plus")), "Plus is not checked")
    since = mark()
    keys("alt+plus")
    await_event("object:state-changed:focused", surface, 1, since)
    check("focused" in states(surface), "the surface does not have the focus")


@drill_step("the range dialog's scroll bars are named by box and row; Cancel closes it")
def range_dialog():
    app, surface = state["app"], state["surface"]
    since = mark()
    keys("alt+c")
    gained = await_event("object:state-changed:focused", None, 1, since)
    first = events[gained][1]
    check(role_of(first) == "scroll bar" and name_of(first) == RANGE_BARS[0],
          f"the dialog opened with the focus on a {role_of(first)} named {name_of(first)!r}")
    dialog = next(w for w in windows(app) if role_of(w) == "dialog")
    bars = [name_of(a) for a in descendants(dialog) if role_of(a) == "scroll bar"]
    check(bars == RANGE_BARS, f"the scroll bars are named {bars}")
    since = mark()
    press(find(dialog, "Cancel", {"push button"}))
    await_event("object:state-changed:focused", surface, 1, since)


if __name__ == "__main__":
    sys.exit(main())
