#!/usr/bin/python3
"""One drill played by keys alone with the screen reader Orca listening.

Run by run-atspi-test.sh --orca, which starts the buses, the X server with
openbox, the speech server, Orca and the game (its process id in
ABACURO_PID, Orca's debug output in ORCA_DEBUG). Presses keys with xdotool as
a blind child would and checks, step by step, what Orca said: the SPEECH
OUTPUT lines of its debug output. Each event must be said once, verdict
first; a step's words must not come again in the next step. Prints the
transcript of the drill at the end.
"""

import os
import re
import subprocess
import sys
import time

GAME_PID = int(os.environ["ABACURO_PID"])
DEBUG = os.environ["ORCA_DEBUG"]
TIMEOUT = 20.0  # a loaded machine may keep Orca waiting
INSTRUCTION = "Type the Answer and press the Enter key to continue"
QUESTION = r"(\d+) plus (\d+) equals\?"


class Failed(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failed(what)


# ---------------------------------------------------------------- what Orca said

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\s*\{")
transcript = []  # every phrase Orca said, oldest first
read_to = 0      # how far the debug output has been read, in bytes


def heard():
    """Reads what Orca said since the last call into transcript."""
    global read_to
    with open(DEBUG, "rb") as debug:
        debug.seek(read_to)
        data = debug.read()
    # Only whole lines: Orca may be writing the last one.
    end = data.rfind(b"\n") + 1
    read_to += end
    for line in data[:end].decode("utf-8", "replace").splitlines():
        found = SPOKEN.search(line)
        if found:
            transcript.append(found.group(1).strip())


def mark():
    heard()
    return len(transcript)


def await_said(since, pattern, what):
    """Waits until Orca has said a phrase matching pattern after index since;
    returns its match."""
    end = time.monotonic() + TIMEOUT
    while True:
        heard()
        for phrase in transcript[since:]:
            found = re.fullmatch(pattern, phrase)
            if found:
                return found
        if time.monotonic() >= end:
            raise Failed(f"{what}: Orca did not say {pattern!r}; it said {transcript[since:]}")
        time.sleep(0.05)


def settle(seconds=0.6):
    """Lets what Orca still has to say come in."""
    time.sleep(seconds)
    heard()


def said_since(since):
    return transcript[since:]


def count(since, pattern):
    return sum(1 for phrase in transcript[since:] if re.fullmatch(pattern, phrase))


# ---------------------------------------------------------------- keys


def keys(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "60", *names], check=True)


def focus_game_window():
    found = subprocess.run(
        ["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(GAME_PID)],
        check=True, capture_output=True, text=True, timeout=TIMEOUT)
    window = found.stdout.split()[0]
    subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True, timeout=TIMEOUT)


def notice(words):
    """How Orca says an announcement: the role, then the words."""
    return "notification " + words + r"\.?"


# ---------------------------------------------------------------- the drill

state = {}


def new_problem(found):
    num1, num2 = int(found.group(1)), int(found.group(2))
    state["problem"] = f"{num1} plus {num2}"
    state["answer"] = str(num1 + num2)


def step_start():
    # Orca may have read the window before the client began: from its start.
    focus_game_window()
    await_said(0, re.escape(
        "What do you want to do today? Select One of the buttons. Press Alt+P for Plus, "
        "Alt+N for Minus or Alt+M for Multiply, then Alt+G for Go."), "start")


def step_choose():
    since = mark()
    keys("alt+p")
    await_said(since, notice(re.escape("Plus chosen. Press Alt+G for Go.")), "choosing Plus")


def step_go():
    since = mark()
    keys("alt+g")
    found = await_said(since, notice(QUESTION + " " + re.escape(INSTRUCTION)), "Go")
    new_problem(found)


def step_right():
    answer = state["answer"]
    since = mark()
    keys(*answer)
    await_said(since, notice(re.escape(answer)), "typing the answer")
    since = mark()
    keys("Return")
    found = await_said(since, notice("Correct! " + QUESTION), "the right answer")
    settle()
    # The instruction came with the first problem only.
    check(not any(INSTRUCTION in phrase for phrase in said_since(since)),
          f"the instruction again: {said_since(since)}")
    new_problem(found)


def step_wrong():
    wrong = str(int(state["answer"]) + 1)
    keys(*wrong)
    settle(0.3)
    since = mark()
    keys("Return")
    await_said(since, notice(re.escape(f"Not {wrong}. {state['problem']} equals?")),
               "the wrong answer")


def step_backspace():
    typed = state["answer"][0] + "0"
    since = mark()
    keys(*typed)
    await_said(since, notice(re.escape(typed)), "typing two digits")
    since = mark()
    keys("BackSpace")
    await_said(since, notice(re.escape(f"erased 0, {typed[0]}")), "Backspace")


def step_solve():
    solved = f"{state['problem']} is {state['answer']}. Next: "
    since = mark()
    keys("alt+s")
    found = await_said(since, notice(re.escape(solved) + QUESTION), "Solve")
    settle()
    check(count(since, notice(re.escape(solved) + ".*")) == 1,
          f"Solve was said more than once: {said_since(since)}")
    state["solved"] = solved
    new_problem(found)


def step_report():
    since = mark()
    keys("alt+t")
    await_said(since, r"Close push button\.?", "the report opened")
    settle()
    check(any("Today's Report" in phrase for phrase in said_since(since)),
          f"the report's window was not named: {said_since(since)}")
    since = mark()
    keys("Return")
    # Back on the drill picture: the problem, and no message of before.
    await_said(since, re.escape(state["problem"]) + r" equals\? ?\d*\.?", "the report closed")
    settle()
    check(not any(state["solved"] in phrase or "Correct" in phrase or "Not " in phrase
                  for phrase in said_since(since)),
          f"a message was said again: {said_since(since)}")


def step_score():
    since = mark()
    keys("alt+q")
    # Problem 3 (Go, the right answer's next, Solve's next), one right and
    # one wrong.
    await_said(since, notice(r"Problem 3, score 50 percent, time \d+ seconds?\."), "Alt+Q")


def step_reset():
    since = mark()
    keys("alt+r")
    await_said(since, notice(re.escape("The scores were cleared. " + state["problem"])
                             + r" equals\? ?\d* " + re.escape(INSTRUCTION)), "Reset")
    settle()
    check(count(since, notice("The scores were cleared.*")) == 1,
          f"Reset was said more than once: {said_since(since)}")


STEPS = [
    ("start: the prompt ends with the keys", step_start),
    ("choosing Plus by its letter", step_choose),
    ("Go: the problem, with the instruction the first time", step_go),
    ("a right answer: the digits echoed, the verdict, the next problem", step_right),
    ("a wrong answer: the typed number, the same problem", step_wrong),
    ("Backspace: what it erased, what is left", step_backspace),
    ("Solve: once, the solved problem, then the next", step_solve),
    ("Today's Report opened and closed: no message said again", step_report),
    ("Alt+Q: the problem number, the score and the time", step_score),
    ("Reset: the scores cleared, once", step_reset),
]


def main():
    begun = time.monotonic()
    failed = 0
    for title, body in STEPS:
        started = time.monotonic()
        try:
            body()
            print(f"ok - {title} ({time.monotonic() - started:.2f} s)")
        except Exception as failure:
            failed += 1
            print(f"not ok - {title}: {type(failure).__name__}: {failure}")
            break  # the drill cannot go on from a step that did not happen
    settle(0.3)
    print("--- what Orca said:")
    for phrase in transcript:
        print(f"    {phrase}")
    print(f"Orca drill: {time.monotonic() - begun:.1f} s")
    print(f"{len(STEPS) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
