#!/usr/bin/python3
"""kraviology end to end, as a user meets it: the real program in an X server with a window manager,
driven by the mouse and keyboard through xdotool, its window and dialogs read through the accessibility
bus (AT-SPI), its pixels sampled from screenshots. Runs under Debian's /usr/bin/python3 (pyatspi).

    e2e_window.py --program PATH/kraviology --artifacts DIR
"""

from __future__ import annotations

import argparse
import json
import os
import re
import subprocess
import sys
import time
from pathlib import Path

import pyatspi
from gi.repository import GLib

TITLE = "Zudedezazovar Кравиологии v1.2.  400"
WELCOME = " " * 48 + "ДОБРО ПОЖАЛОВАТЬ В ЦАРСТВО КРАВИОЛОГИИ !"
LOWER = ("НИЖНИЙ ПРЕДЕЛ.", " Если бы в молодости Мы не ошибались, сейчас Нас было бы намного меньше.")
UPPER = ("ВЕРХНИЙ ПРЕДЕЛ.", "Дети - Расплата с Природой за Любовь.")
PROMPT = ("Введите число от 0 до 400", "Кравия - движение с наименьшей затратой энергии.")
ABOUT = ("Меня надо любить или не любить и тогда все проблемы с пониманием или непониманием Меня отлетят.",
         "Кравиология о Себе:")
CAPTIONS = ["Случайно из курса Кравиологии", "По курсу Кравиологии -1 ", "Начать с перла №", "По курсу Кравиологии +1"]
TOOLTIP_2 = "ИСТЕРИКА - безобрАзный и безОбразный ПЛАЧ!"
CLIENT = (158, 168, 520, 448)
# Button centres and bare-surface points, relative to the client area.
BUTTON_CENTRES = [(68, 396), (192, 396), (316, 396), (452, 396)]
LEFT_MARGIN, ON_PANEL = (3, 200), (250, 200)
PANEL_BLUE, TEXT_GREEN, SCROLLBAR_GREY, BACKGROUND = (0, 0, 255), (0, 255, 0), (200, 200, 200), (0, 0, 0)

passed: list[str] = []
failed: list[str] = []


def check(name: str, condition: bool, detail: str = "") -> bool:
    (passed if condition else failed).append(name)
    print(("ok   " if condition else "FAIL ") + name + ("" if condition else f": {detail}"), flush=True)
    return condition


def xdotool(*args: str) -> str:
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True).stdout


def wait_for(predicate, timeout: float = 10.0, interval: float = 0.1):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            value = predicate()
        except Exception:  # the accessibility tree changes under our feet while windows open and close
            value = None
        if value:
            return value
        time.sleep(interval)
    return None


class Program:
    """One run of the program, with its window and its accessible tree."""

    def __init__(self, path: str) -> None:
        self.process = subprocess.Popen([path], stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.window = wait_for(lambda: xdotool("search", "--name", "^Zudedezazovar").split()[0], 15)
        if not self.window:
            raise RuntimeError("the window did not appear")
        self.app = wait_for(self._find_app, 15)
        if not self.app:
            raise RuntimeError("the program did not appear on the accessibility bus")
        wait_for(lambda: self.panel_text() == WELCOME, 10)

    def _find_app(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "kraviology":
                return app
        return None

    def main_window(self):
        return next(child for child in self.app if child is not None and child.name == TITLE
                    and child.getRoleName() == "frame")

    def descendants(self, node, role: str):
        out = []
        for child in node:
            if child is None:
                continue
            if child.getRoleName() == role:
                out.append(child)
            out.extend(self.descendants(child, role))
        return out

    def panel_text(self) -> str:
        return self.descendants(self.main_window(), "label")[0].name

    def buttons(self):
        return self.descendants(self.main_window(), "push button")

    def focused_caption(self) -> str | None:
        for button in self.buttons():
            if button.getState().contains(pyatspi.STATE_FOCUSED):
                return button.name
        return None

    def dialog(self, title: str, timeout: float = 10.0):
        def find():
            for child in self.app:
                if child is not None and child.name == title and child.getRoleName() in ("alert", "dialog"):
                    return child
            return None
        return wait_for(find, timeout)

    def dialogs_open(self) -> list[str]:
        return [c.name for c in self.app if c is not None and c.getRoleName() in ("alert", "dialog")]

    def client_point(self, point: tuple[int, int]) -> tuple[int, int]:
        return CLIENT[0] + point[0], CLIENT[1] + point[1]

    def click(self, point: tuple[int, int], repeat: int = 1) -> None:
        x, y = self.client_point(point)
        xdotool("mousemove", str(x), str(y), "click", "--repeat", str(repeat), "--delay", "60", "1")

    def press(self, *keys: str) -> None:
        xdotool("key", "--clearmodifiers", *keys)

    def geometry(self) -> tuple[int, int, int, int]:
        info = subprocess.run(["xwininfo", "-id", self.window], check=True, capture_output=True, text=True).stdout
        value = {k: int(v) for k, v in re.findall(r"(Absolute upper-left X|Absolute upper-left Y|Width|Height):\s+(-?\d+)", info)}
        return value["Absolute upper-left X"], value["Absolute upper-left Y"], value["Width"], value["Height"]

    def close_by_window_manager(self) -> int | None:
        xdotool("windowactivate", "--sync", self.window)
        self.press("alt+F4")
        try:
            return self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            return None

    def stop(self) -> None:
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def labels(node) -> list[str]:
    return [child.name for child in node if child is not None and child.getRoleName() == "label" and child.name]


def answer_message(program: Program, expected: tuple[str, str], name: str) -> bool:
    body, title = expected
    box = program.dialog(title)
    ok = check(f"{name}: message titled {title!r}", box is not None, f"open: {program.dialogs_open()}")
    if box is not None:
        check(f"{name}: message body", labels(box) == [body], f"{labels(box)}")
        buttons = program.descendants(box, "push button")
        check(f"{name}: one OK button", [b.name for b in buttons] == ["OK"], f"{[b.name for b in buttons]}")
        program.press("Return")
        wait_for(lambda: program.dialog(title, 0.1) is None, 5)
    return ok


def go_to(program: Program, typed: str | None, name: str) -> None:
    """Clicks Command3 and answers its prompt: typed text then Enter, or Escape for None."""
    program.click(BUTTON_CENTRES[2])
    prompt = program.dialog(PROMPT[1])
    if not check(f"{name}: the go-to prompt opens", prompt is not None, f"open: {program.dialogs_open()}"):
        return
    field = program.descendants(prompt, "text")[0]
    check(f"{name}: prompt label", PROMPT[0] in labels(prompt), f"{labels(prompt)}")
    check(f"{name}: default text 0", field.queryText().getText(0, -1) == "0")
    if typed is None:
        program.press("Escape")
    else:
        xdotool("type", "--delay", "40", typed)  # replaces the selected default
        program.press("Return")
    wait_for(lambda: program.dialog(PROMPT[1], 0.1) is None, 5)


def announced_name_changes(program: Program, action) -> list[str]:
    """The new names that the program announces on the accessibility bus while action runs."""
    names: list[str] = []

    def on_event(event) -> None:
        try:
            if event.source.getRoleName() == "label":
                names.append(event.source.name)
        except Exception:  # a source that went away meanwhile
            pass

    pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-name")
    loop = GLib.MainLoop()
    GLib.timeout_add(300, lambda: (action(), False)[1])
    GLib.timeout_add(2500, lambda: (loop.quit(), False)[1])
    loop.run()
    pyatspi.Registry.deregisterEventListener(on_event, "object:property-change:accessible-name")
    return names


def pixel(shot: Path, x: int, y: int) -> tuple[int, int, int]:
    out = subprocess.run(["convert", str(shot), "-crop", f"1x1+{x}+{y}", "-depth", "8", "txt:-"],
                         check=True, capture_output=True, text=True).stdout
    match = re.search(r"\((\d+),(\d+),(\d+)", out.splitlines()[-1])
    return tuple(int(v) for v in match.groups()) if match else (-1, -1, -1)


def count_colour(shot: Path, box: tuple[int, int, int, int], colour: tuple[int, int, int]) -> int:
    x, y, w, h = box
    out = subprocess.run(["convert", str(shot), "-crop", f"{w}x{h}+{x}+{y}", "-depth", "8", "txt:-"],
                         check=True, capture_output=True, text=True).stdout
    needle = "(%d,%d,%d" % colour
    return sum(1 for line in out.splitlines() if needle in line.replace(" ", ""))


def screenshot(artifacts: Path, name: str) -> Path:
    path = artifacts / name
    subprocess.run(["import", "-window", "root", str(path)], check=True)
    return path


def run(program_path: str, artifacts: Path, entries: list[str]) -> None:
    program = Program(program_path)
    try:
        # Opening.
        check("title and client area at 158,168, 520 x 448", program.geometry() == CLIENT, f"{program.geometry()}")
        check("the panel shows the welcome text", program.panel_text() == WELCOME, repr(program.panel_text()))
        check("captions", [b.name for b in program.buttons()] == CAPTIONS, f"{[b.name for b in program.buttons()]}")
        check("Command1 has the focus", wait_for(lambda: program.focused_caption() == CAPTIONS[0], 10) is True,
              f"{program.focused_caption()}")

        # Tab order: Command3, Command4, Command1; Command2 is skipped.
        for expected in (CAPTIONS[2], CAPTIONS[3], CAPTIONS[0]):
            program.press("Tab")
            check(f"Tab moves the focus to {expected!r}",
                  wait_for(lambda e=expected: program.focused_caption() == e, 10) is True, f"{program.focused_caption()}")
        program.press("shift+Tab")
        check("Shift+Tab goes back to Command4",
              wait_for(lambda: program.focused_caption() == CAPTIONS[3], 10) is True, f"{program.focused_caption()}")

        # The lower limit on a fresh window; the panel keeps the welcome text.
        program.click(BUTTON_CENTRES[1])
        answer_message(program, LOWER, "back on a fresh window")
        check("the panel still shows the welcome text", program.panel_text() == WELCOME)

        # Forward, and Enter on the focused button.
        program.click(BUTTON_CENTRES[3])
        check("forward shows entry 1", wait_for(lambda: program.panel_text() == entries[1], 10) is True,
              repr(program.panel_text()[:40]))
        program.press("Return")
        check("Enter presses the focused button: entry 2",
              wait_for(lambda: program.panel_text() == entries[2], 10) is True, repr(program.panel_text()[:40]))

        # Assistive technology is told when the panel's text changes.
        names = announced_name_changes(program, lambda: program.click(BUTTON_CENTRES[3]))
        check("the panel's new text is announced", entries[3] in names, f"{[n[:20] for n in names]}")
        program.click(BUTTON_CENTRES[1])
        check("back to entry 2", wait_for(lambda: program.panel_text() == entries[2], 10) is True)

        # The go-to prompt.
        go_to(program, None, "cancel")
        check("cancel changes nothing", program.panel_text() == entries[2] and not program.dialogs_open())
        go_to(program, "0", "go to 0")
        check("go to 0 shows entry 0", wait_for(lambda: program.panel_text() == entries[0], 10) is True)
        go_to(program, "400", "go to 400")
        check("go to 400 shows entry 400", wait_for(lambda: program.panel_text() == entries[400], 10) is True)
        program.click(BUTTON_CENTRES[3])
        answer_message(program, UPPER, "forward at 400")
        go_to(program, "5", "go to 5")
        check("go to 5 shows entry 5", wait_for(lambda: program.panel_text() == entries[5], 10) is True)
        go_to(program, "401", "go to 401")
        answer_message(program, UPPER, "go to 401")
        check("after the message, entry 400", wait_for(lambda: program.panel_text() == entries[400], 10) is True)
        go_to(program, "abc", "go to abc")
        answer_message(program, PROMPT, "go to abc")
        check("garbage changes nothing", program.panel_text() == entries[400])

        # A random pick leaves the course alone.
        go_to(program, "10", "go to 10")
        program.click(BUTTON_CENTRES[0])
        check("a random pick shows another entry",
              wait_for(lambda: program.panel_text() not in (entries[10], ""), 10) is True)
        program.click(BUTTON_CENTRES[3])
        check("then forward shows entry 11", wait_for(lambda: program.panel_text() == entries[11], 10) is True,
              repr(program.panel_text()[:40]))

        # The about message from the bare surface only.
        shown = program.panel_text()
        program.click(LEFT_MARGIN, repeat=2)
        answer_message(program, (ABOUT[0], ABOUT[1]), "double click on the margin")
        check("after the about box, the panel is as it was", program.panel_text() == shown)
        program.click(ON_PANEL, repeat=2)
        time.sleep(1.0)
        check("a double click on the panel opens nothing", not program.dialogs_open(), f"{program.dialogs_open()}")

        # A maximize request through the title bar leaves the window as it was.
        x, y = CLIENT[0] + 250, CLIENT[1] - 10
        xdotool("mousemove", str(x), str(y), "click", "--repeat", "2", "--delay", "60", "1")
        time.sleep(1.0)
        check("a title-bar double click does not maximize", program.geometry() == CLIENT, f"{program.geometry()}")

        # The title bar's maximize button, which openbox draws although the window asks for none.
        frame_right = CLIENT[0] + CLIENT[2] + 1
        xdotool("mousemove", str(frame_right - 27), str(CLIENT[1] - 11), "click", "1")
        time.sleep(1.0)
        check("the maximize button leaves the window as it was", program.geometry() == CLIENT, f"{program.geometry()}")

        # Widening the window shows more background; nothing moves.
        panel = program.descendants(program.main_window(), "label")[0]
        extents = panel.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        before = (extents.x, extents.y, extents.width, extents.height)
        xdotool("windowsize", program.window, "700", str(CLIENT[3]))
        wait_for(lambda: program.geometry()[2] == 700, 5)
        time.sleep(0.5)
        wide = screenshot(artifacts, "kraviology-wide.png")
        extents = panel.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        check("after widening, the panel stays in place", (extents.x, extents.y, extents.width, extents.height) == before,
              f"{before} -> {(extents.x, extents.y, extents.width, extents.height)}")
        check("the new area shows the background", pixel(wide, CLIENT[0] + 650, CLIENT[1] + 200) == BACKGROUND,
              f"{pixel(wide, CLIENT[0] + 650, CLIENT[1] + 200)}")
        xdotool("windowsize", program.window, str(CLIENT[2]), str(CLIENT[3]))
        wait_for(lambda: program.geometry() == CLIENT, 5)

        # A tooltip while the pointer rests on a button.
        x, y = program.client_point(BUTTON_CENTRES[1])
        xdotool("mousemove", str(x), str(y))
        tip = wait_for(lambda: next((c for c in program.app if c is not None and c.getRoleName() == "tool tip"), None), 10)
        check("Command2's tooltip shows", tip is not None and (tip.name == TOOLTIP_2 or TOOLTIP_2 in labels(tip)),
              f"{tip.name if tip else None}")

        # Pixels: a short entry, so the lower part of the panel is bare blue.
        go_to(program, "73", "go to 73")
        wait_for(lambda: program.panel_text() == entries[73], 10)
        xdotool("mousemove", "900", "700")  # no tooltip over the window
        time.sleep(0.5)
        shot = screenshot(artifacts, "kraviology-e2e.png")
        left, top = CLIENT[0], CLIENT[1]
        check("panel blue", pixel(shot, left + 250, top + 300) == PANEL_BLUE, f"{pixel(shot, left + 250, top + 300)}")
        green = count_colour(shot, (left + 8, top, 497, 60), TEXT_GREEN)
        check("green text on the panel", green > 30, f"{green} green pixels")
        for number, (bx, by, bw, bh) in enumerate([(16, 368, 105, 57), (136, 368, 113, 57)], 1):
            face = pixel(shot, left + bx + 6, top + by + bh - 6)
            check(f"Command{number} face painted grey", face == SCROLLBAR_GREY, f"{face}")
        face3 = pixel(shot, left + 264 + 6, top + 368 + 57 - 6)
        check("Command3 face is the standard one", face3 != SCROLLBAR_GREY, f"{face3}")
        check("window background", pixel(shot, left + 3, top + 440) == BACKGROUND, f"{pixel(shot, left + 3, top + 440)}")

        # Closing ends the process at once, with status 0.
        status = program.close_by_window_manager()
        check("closing the window ends the process with status 0", status == 0, f"{status}")
    finally:
        program.stop()

    # The next start shows the welcome text again.
    program = Program(program_path)
    try:
        check("a new start shows the welcome text", program.panel_text() == WELCOME)
        screenshot(artifacts, "kraviology-start.png")
    finally:
        program.stop()


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--artifacts", required=True, type=Path)
    args = parser.parse_args()
    dump = Path(args.program).resolve().parent.parent / "tools" / "aphorism-dump"
    lines = subprocess.run([str(dump)], check=True, capture_output=True).stdout.decode("utf-8").splitlines()
    entries = [json.loads(line)["text"] for line in lines]
    args.artifacts.mkdir(parents=True, exist_ok=True)
    try:
        run(args.program, args.artifacts, entries)
    except Exception as error:  # a broken run is a failure, with what broke it
        check("the run completes", False, repr(error))
    print(f"{len(passed)} passed, {len(failed)} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
