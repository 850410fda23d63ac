#!/usr/bin/python3
"""The progress window as a screen reader sees it, over the AT-SPI bus.

Run by run-atspi-test.sh with progress-on-few-weeks.sh as the program: the
window on a journal of a few weeks (its process id in ABACURO_PID). Walks the
window by keys alone (xdotool) and reads what each focus shows: the figures
with their captions, the charts and fact grids as tables, the period's
change, the sessions list, and no nameless container on the way.
"""

import os
import re
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "..", "window", "tests", "a11y"))
import atspi_drill_test as bus  # noqa: E402  the bus's helpers: events, tree, keys
from atspi_drill_test import Failed, check, descendants, name_of, role_of, states  # noqa: E402

TITLE = "Abacuro  -  Practice progress"
CONTAINERS = {"filler", "layered pane", "panel"}

STEPS = []
state = {}


def step(title):
    def add(body):
        STEPS.append((title, body))
        return body
    return add


def focused_after(*key_names):
    """The object that has the focus after the keys: the last to tell it took it,
    or, when the focus stayed where it was, the one that has it."""
    since = bus.mark()
    bus.keys(*key_names)
    bus.pump(0.4)  # a compound control's own focus event comes after its parent's
    latest = None
    for i in range(since, len(bus.events)):
        kind, source, detail1 = bus.events[i]
        if kind == "object:state-changed:focused" and detail1 == 1:
            latest = source
    if latest is not None:
        return latest
    focused = [a for a in descendants(state["window"])
               if "focused" in states(a) and "showing" in states(a)]
    check(focused, f"nothing has the focus after {key_names}")
    return focused[-1]


def read_as(accessible):
    """What a screen reader reads of a control: the captions that label it, then
    its name."""
    words = []
    for relation in accessible.get_relation_set():
        if relation.get_relation_type() == bus.Atspi.RelationType.LABELLED_BY:
            words += [name_of(relation.get_target(i)) for i in range(relation.get_n_targets())]
    return " ".join(words + [name_of(accessible)])


def find(name, role):
    for accessible in descendants(state["window"]):
        if name_of(accessible) == name and role_of(accessible) == role:
            return accessible
    raise Failed(f"no {role} named {name!r}")


def set_up():
    end = time.monotonic() + bus.TIMEOUT
    app = bus.the_game()
    while app is None and time.monotonic() < end:
        time.sleep(0.1)
        app = bus.the_game()
    check(app is not None, "the progress window is not on the accessibility bus")
    bus.focus_game_window()
    bus.await_true(lambda: any("active" in states(w) for w in bus.windows(app)),
                   "the progress window never became active")
    state["window"] = next(w for w in bus.windows(app) if "active" in states(w))


@step("the window is a frame named by its title")
def the_frame():
    window = state["window"]
    check(role_of(window) == "frame", f"the window is a {role_of(window)}")
    check(name_of(window) == TITLE, f"the window is named {name_of(window)!r}")


@step("Tab reaches each figure of the Summary with its caption, and each chart")
def summary_by_tab():
    focused_after("alt+p")  # the period, first on the Tab path; the Summary is shown
    reached = []
    for _ in range(20):
        focus = focused_after("Tab")
        # A table tells of its current cell after itself: the table is what Tab reached.
        if role_of(focus) == "table cell":
            reached.append(("table", name_of(focus.get_parent())))
        reached.append((role_of(focus), read_as(focus)))
        path = focus
        while path is not None and path != state["window"]:
            check(role_of(path) not in CONTAINERS or name_of(path),
                  f"a nameless {role_of(path)} on the way to {name_of(focus)!r}")
            path = path.get_parent()
        if reached[-2:-1] == [("table", "Median answer time (s) chart")]:
            break
    names = [name for _, name in reached]
    for caption in ("Days practised: ", "Problems done (answered right, solved or skipped): ",
                    "Drill time: "):
        check(any(n.startswith(caption) and len(n) > len(caption) for n in names),
              f"no figure read as {caption!r}...: {reached}")
    for chart in ("Problems done chart", "Right answers (%) chart", "Median answer time (s) chart"):
        check(("table", chart) in reached, f"{chart} is not a table on the Tab path: {reached}")


@step("a chart is a table of its days and figures, walked by the arrows")
def chart_table():
    chart = find("Problems done chart", "table")
    table = chart.get_table_iface()
    check(table.get_n_columns() == 1, f"{table.get_n_columns()} columns")
    check(table.get_n_rows() >= 10, f"{table.get_n_rows()} rows")
    check(name_of(table.get_column_header(0)) == "Problems done", "the column's header")
    second = name_of(table.get_accessible_at(1, 0))
    check(re.fullmatch(r"\d+ \w+: \d+", second), f"the second day reads {second!r}")
    chart.get_component_iface().grab_focus()
    bus.pump(0.3)
    focus = focused_after("Right")
    check(role_of(focus) == "table cell" and name_of(focus) == second,
          f"the arrow focused {role_of(focus)} {name_of(focus)!r}, not {second!r}")


@step("a fact grid is a table of named facts with row and column headers")
def fact_table():
    focused_after("alt+f")  # the Facts' tab
    grid = find("Multiplication facts", "table")
    table = grid.get_table_iface()
    check((table.get_n_rows(), table.get_n_columns()) == (12, 12), "not 12 by 12")
    check(name_of(table.get_accessible_at(7, 6)) == "8 times 7: Wrong or solved with help",
          f"the cell of 8 x 7 reads {name_of(table.get_accessible_at(7, 6))!r}")
    check(name_of(table.get_row_header(7)) == "8", "the row header of 8")
    check(name_of(table.get_column_header(6)) == "7", "the column header of 7")
    grid.get_component_iface().grab_focus()
    bus.pump(0.3)
    focus = focused_after("Down")
    check(name_of(focus).startswith("2 times 1: "), f"the arrow focused {name_of(focus)!r}")


@step("the period's change is told, as the combo box's new name")
def period_change():
    combo = focused_after("alt+p")
    check(role_of(combo) == "combo box", f"Alt+P focused a {role_of(combo)}")
    since = bus.mark()
    bus.keys("Down")
    bus.await_event("object:property-change:accessible-name", combo, since=since)
    check(name_of(combo) == "Everything", f"the combo box now reads {name_of(combo)!r}")
    bus.pump(1.0)  # a screen reader's time to read it
    bus.keys("Up")
    bus.pump(0.3)


@step("Tab from the Sessions tab lands on the newest session, under its headers")
def sessions_list():
    focused_after("alt+p")
    bus.keys("alt+i")  # shows the page; the focus stays where it was
    before = None
    focus = None
    reached = []
    for _ in range(9):
        before = focus
        focus = focused_after("Tab")
        reached.append((role_of(focus), name_of(focus)))
        if role_of(focus) == "table cell":
            break
    check(role_of(focus) == "table cell", f"Tab never reached the sessions: {reached}")
    check(role_of(before) == "page tab list" and name_of(before) == "Sessions",
          f"the sessions come after {role_of(before)} {name_of(before)!r}, not the tab bar")
    tree = find("Sessions", "tree")
    table = tree.get_table_iface()
    headers = [name_of(table.get_column_header(c)) for c in range(table.get_n_columns())]
    check(headers == ["Started", "Problems done", "Answers", "Right", "Wrong", "Solved"],
          f"headers {headers}")
    check("selected" in states(focus), "the newest session is not selected")


def main():
    try:
        set_up()
    except Exception as failure:
        print(f"not ok - set up: {failure}")
        return 1
    failed = 0
    for title, body in STEPS:
        try:
            body()
            print(f"ok - {title}")
        except Exception as failure:  # a broken step fails alone; the others still run
            failed += 1
            print(f"not ok - {title}: {type(failure).__name__}: {failure}")
    print(f"{len(STEPS) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
