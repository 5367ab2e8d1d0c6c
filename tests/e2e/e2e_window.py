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

sys.path.insert(0, str(Path(__file__).resolve().parent))
from checks import check, summary, wait_for  # noqa: E402
from window_texts import ABOUT, CAPTIONS, LOWER, PROMPT, TITLE, TOOLTIP_2, UPPER, WELCOME  # noqa: E402

import gi
import pyatspi

gi.require_version("Pango", "1.0")
gi.require_version("PangoCairo", "1.0")
from gi.repository import GLib, Pango, PangoCairo  # noqa: E402  (after the versions are chosen)

CLIENT = (158, 168, 520, 448)
# Button centres and bare-surface points, relative to the client area.
BUTTON_CENTRES = [(68, 396), (192, 396), (316, 396), (452, 396)]
LEFT_MARGIN, ON_PANEL = (3, 200), (250, 200)
# A first click on the panel's left edge and a second on the margin beside it: close enough for one double click.
PANEL_EDGE, MARGIN_BESIDE = (10, 200), (6, 200)
BUTTON_RECTS = [(16, 368, 105, 57), (136, 368, 113, 57), (264, 368, 105, 57), (400, 368, 105, 57)]
OPENBOX_RC = "/etc/xdg/openbox/rc.xml"  # run_e2e.sh starts openbox with it
REFUSED_STATES = ("_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_FULLSCREEN")
PANEL_BLUE, TEXT_GREEN, SCROLLBAR_GREY, BACKGROUND = (0, 0, 255), (0, 255, 0), (200, 200, 200), (0, 0, 0)
AWAY = ("900", "700")  # a pointer place outside the window

def xdotool(*args: str) -> str:
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True).stdout


class Program:
    """One run of the program, with its window and its accessible tree."""

    def __init__(self, path: str, arguments: tuple[str, ...] = (), language: str = "C.UTF-8") -> None:
        xdotool("mousemove", *AWAY)  # no hover look on a control at opening
        # The desktop's language is the test's, whatever the machine's.
        environment = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k != "LANGUAGE"}
        self.process = subprocess.Popen([path, *arguments], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                        env={**environment, "LANG": language})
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

    def states(self) -> list[str]:
        out = subprocess.run(["xprop", "-id", self.window, "_NET_WM_STATE"], check=True, capture_output=True,
                             text=True).stdout
        return re.findall(r"_NET_WM_STATE_\w+", out)

    def frame_extents(self) -> tuple[int, int, int, int]:
        out = subprocess.run(["xprop", "-id", self.window, "_NET_FRAME_EXTENTS"], check=True, capture_output=True,
                             text=True).stdout
        values = [int(v) for v in re.findall(r"\d+", out.split("=", 1)[-1])]
        return tuple(values) if len(values) == 4 else (0, 0, 0, 0)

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


def title_font_width(title: str) -> int:
    """The title's width in pixels in openbox's font for active windows, as openbox lays it out (Pango, at the
    X server's resolution)."""
    rc = Path(OPENBOX_RC).read_text(encoding="utf-8")
    font = re.search(r'<font place="ActiveWindow">(.*?)</font>', rc, re.S).group(1)

    def field(tag: str) -> str:
        return re.search(rf"<{tag}>\s*(.*?)\s*</{tag}>", font).group(1)

    description = Pango.FontDescription.from_string(f"{field('name')} {field('weight')} {field('size')}")
    resolution = subprocess.run(["xdpyinfo"], check=True, capture_output=True, text=True).stdout
    dpi = int(re.search(r"resolution:\s+(\d+)x", resolution).group(1))
    context = PangoCairo.FontMap.get_default().create_context()
    PangoCairo.context_set_resolution(context, dpi)
    layout = Pango.Layout.new(context)
    layout.set_font_description(description)
    layout.set_text(title, -1)
    return layout.get_pixel_size()[0]


def check_whole_title(program: Program, dialog, title: str, name: str) -> None:
    """The dialog's frame is as wide as its title in the title font, beside the title bar's icon and three buttons
    (squares as high as the title bar), or as wide as the screen."""
    left, right, top, _ = program.frame_extents()
    needed = min(title_font_width(title) + 4 * top, 1024)
    width = dialog.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).width + left + right
    check(f"{name}: the dialog is wide enough for its whole title", width >= needed, f"{width} < {needed}")


def answer_message(program: Program, expected: tuple[str, str], name: str) -> bool:
    body, title = expected
    box = program.dialog(title)
    ok = check(f"{name}: message titled {title!r}", box is not None, f"open: {program.dialogs_open()}")
    if box is not None:
        check_whole_title(program, box, title, name)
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
    check_whole_title(program, prompt, PROMPT[1], name)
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


def changed_pixels(first: Path, second: Path, box: tuple[int, int, int, int]) -> int:
    """How many pixels of box (screen coordinates) differ between two screenshots."""
    x, y, w, h = box
    crop = f"{w}x{h}+{x}+{y}"
    out = subprocess.run(["compare", "-metric", "AE", f"{first}[{crop}]", f"{second}[{crop}]", "null:"],
                         capture_output=True, text=True).stderr
    return int(float(out.split()[0]))


def screen_box(rect: tuple[int, int, int, int]) -> tuple[int, int, int, int]:
    return CLIENT[0] + rect[0], CLIENT[1] + rect[1], rect[2], rect[3]


def held_look_change(program: Program, artifacts: Path, number: int) -> int:
    """Pixels of the button that change while it is held down, the pointer on it both times. The pointer leaves
    it before the release, so the button is not clicked."""
    x, y = program.client_point(BUTTON_CENTRES[number - 1])
    xdotool("mousemove", str(x), str(y))
    time.sleep(0.3)  # shorter than the tooltip's delay
    released = screenshot(artifacts, f"command{number}-released.png")
    xdotool("mousedown", "1")
    time.sleep(0.3)
    held = screenshot(artifacts, f"command{number}-held.png")
    xdotool("mousemove", *AWAY, "mouseup", "1")
    return changed_pixels(released, held, screen_box(BUTTON_RECTS[number - 1]))


def geometry_settles(program: Program) -> bool:
    """Whether the window comes back to its place and size, in none of the maximized states, and stays."""
    def plain() -> bool:
        return program.geometry() == CLIENT and not set(program.states()) & set(REFUSED_STATES)
    if not wait_for(plain, 5):
        return False
    time.sleep(0.5)
    return plain()


def screenshot(artifacts: Path, name: str) -> Path:
    path = artifacts / name
    subprocess.run(["import", "-window", "root", str(path)], check=True)
    return path


def maximize_forms(program: Program) -> list[tuple[str, callable]]:
    """Every way openbox offers to maximize a window, each as a name and an action."""
    def wmctrl(*states: str):
        return lambda: subprocess.run(["wmctrl", "-i", "-r", program.window, "-b", "add," + ",".join(states)], check=True)

    frame_right = CLIENT[0] + CLIENT[2] + 1
    button = (str(frame_right - 27), str(CLIENT[1] - 11))  # openbox draws it although the window asks for none
    title_bar = (str(CLIENT[0] + 250), str(CLIENT[1] - 10))

    def window_menu_by_keyboard() -> None:
        xdotool("windowactivate", "--sync", program.window)
        program.press("alt+space")  # openbox's window menu
        time.sleep(0.4)
        program.press("Up", "Up", "Up", "Up", "Return")  # from the bottom: Close, Un/Decorate, Roll up, Maximize

    return [
        ("a client message for both maximized states", wmctrl("maximized_vert", "maximized_horz")),
        ("a client message for the vertical state", wmctrl("maximized_vert")),
        ("a client message for the horizontal state", wmctrl("maximized_horz")),
        ("a client message for full screen", wmctrl("fullscreen")),
        ("a left click on the maximize button", lambda: xdotool("mousemove", *button, "click", "1")),
        ("a middle click on the maximize button (vertical)", lambda: xdotool("mousemove", *button, "click", "2")),
        ("a right click on the maximize button (horizontal)", lambda: xdotool("mousemove", *button, "click", "3")),
        ("a title-bar double click", lambda: xdotool("mousemove", *title_bar, "click", "--repeat", "2", "--delay", "60", "1")),
        ("the window menu's Maximize, by keyboard", window_menu_by_keyboard),
    ]


def run(program_path: str, artifacts: Path, entries: list[str]) -> None:
    program = Program(program_path)
    try:
        # Opening.
        check("title and client area at 158,168, 520 x 448", program.geometry() == CLIENT, f"{program.geometry()}")
        check("the panel shows the welcome text", program.panel_text() == WELCOME, repr(program.panel_text()))
        check("captions", [b.name for b in program.buttons()] == CAPTIONS, f"{[b.name for b in program.buttons()]}")
        check("Command1 has the focus", wait_for(lambda: program.focused_caption() == CAPTIONS[0], 10) is True,
              f"{program.focused_caption()}")
        time.sleep(0.3)
        opening = screenshot(artifacts, "kraviology-opening.png")

        # Tab order: Command3, Command4, Command1; Command2 is skipped.
        for expected in (CAPTIONS[2], CAPTIONS[3], CAPTIONS[0]):
            program.press("Tab")
            check(f"Tab moves the focus to {expected!r}",
                  wait_for(lambda e=expected: program.focused_caption() == e, 10) is True, f"{program.focused_caption()}")
        program.press("shift+Tab")
        check("Shift+Tab goes back to Command4",
              wait_for(lambda: program.focused_caption() == CAPTIONS[3], 10) is True, f"{program.focused_caption()}")
        # The focus mark was on Command1 at opening, before any key: its look changes now that it has left.
        time.sleep(0.3)
        unfocused = screenshot(artifacts, "kraviology-focus-elsewhere.png")
        mark = changed_pixels(opening, unfocused, screen_box(BUTTON_RECTS[0]))
        check("Command1 shows the focus mark at opening", mark >= 20, f"{mark} pixels differ")

        # The lower limit on a fresh window; the panel keeps the welcome text.
        program.click(BUTTON_CENTRES[1])
        answer_message(program, LOWER, "back on a fresh window")
        check("the panel still shows the welcome text", program.panel_text() == WELCOME)

        # Forward, then Enter and the keypad's Enter on the focused button.
        program.click(BUTTON_CENTRES[3])
        check("forward shows entry 1", wait_for(lambda: program.panel_text() == entries[1], 10) is True,
              repr(program.panel_text()[:40]))
        program.press("Return")
        check("Enter presses the focused button: entry 2",
              wait_for(lambda: program.panel_text() == entries[2], 10) is True, repr(program.panel_text()[:40]))
        program.press("KP_Enter")
        check("the keypad's Enter presses the focused button: entry 3",
              wait_for(lambda: program.panel_text() == entries[3], 10) is True, repr(program.panel_text()[:40]))

        # Assistive technology is told when the panel's text changes.
        names = announced_name_changes(program, lambda: program.click(BUTTON_CENTRES[3]))
        check("the panel's new text is announced", entries[4] in names, f"{[n[:20] for n in names]}")
        program.click(BUTTON_CENTRES[1])
        check("back to entry 3", wait_for(lambda: program.panel_text() == entries[3], 10) is True)

        # The go-to prompt.
        go_to(program, None, "cancel")
        check("cancel changes nothing", program.panel_text() == entries[3] and not program.dialogs_open())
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

        # A random pick leaves the course alone. From entry 0, which the first pick of a run never shows, the
        # pick is sure to show another entry.
        go_to(program, "0", "go to 0 before the pick")
        wait_for(lambda: program.panel_text() == entries[0], 10)
        program.click(BUTTON_CENTRES[0])
        check("a random pick shows another entry",
              wait_for(lambda: program.panel_text() in entries[1:], 10) is True, repr(program.panel_text()[:40]))
        program.click(BUTTON_CENTRES[3])
        check("then forward shows entry 1", wait_for(lambda: program.panel_text() == entries[1], 10) is True,
              repr(program.panel_text()[:40]))

        # The about message from the bare surface only.
        shown = program.panel_text()
        program.click(LEFT_MARGIN, repeat=2)
        answer_message(program, (ABOUT[0], ABOUT[1]), "double click on the margin")
        check("after the about box, the panel is as it was", program.panel_text() == shown)
        program.click(ON_PANEL, repeat=2)
        time.sleep(1.0)
        check("a double click on the panel opens nothing", not program.dialogs_open(), f"{program.dialogs_open()}")
        first, second = program.client_point(PANEL_EDGE), program.client_point(MARGIN_BESIDE)
        xdotool("mousemove", str(first[0]), str(first[1]), "click", "1",
                "mousemove", str(second[0]), str(second[1]), "click", "1")
        time.sleep(1.0)
        check("a double click from the panel onto the margin opens nothing", not program.dialogs_open(),
              f"{program.dialogs_open()}")
        for _ in program.dialogs_open():
            program.press("Return")

        # No maximize in any form: each leaves the window where it was, as large as it was.
        for name, action in maximize_forms(program):
            action()
            time.sleep(0.5)
            check(f"{name} leaves the window as it was", geometry_settles(program),
                  f"{program.geometry()} {program.states()}")
            xdotool("mousemove", *AWAY)

        # Holding a button gives it the pressed look: the painted faces change as much as a standard one does
        # (within an order of magnitude).
        changes = {number: held_look_change(program, artifacts, number) for number in (1, 2, 4)}
        check("holding Command4 changes its look", changes[4] > 100, f"{changes}")
        for number in (1, 2):
            check(f"holding Command{number} changes its look", changes[number] * 10 >= changes[4], f"{changes}")
        check("holding and leaving the buttons clicked none", program.panel_text() == entries[1] and
              not program.dialogs_open(), f"{program.dialogs_open()}")

        # Widening the window shows more background; nothing moves; the new background is the window's surface.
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
        program.click((650, 200), repeat=2)
        answer_message(program, (ABOUT[0], ABOUT[1]), "double click on the widened background")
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
        xdotool("mousemove", *AWAY)  # no tooltip over the window
        time.sleep(0.5)
        shot = screenshot(artifacts, "kraviology-e2e.png")
        left, top = CLIENT[0], CLIENT[1]
        check("panel blue", pixel(shot, left + 250, top + 300) == PANEL_BLUE, f"{pixel(shot, left + 250, top + 300)}")
        green = count_colour(shot, (left + 8, top, 497, 60), TEXT_GREEN)
        check("green text on the panel", green > 30, f"{green} green pixels")
        for number, (bx, by, bw, bh) in enumerate(BUTTON_RECTS[:2], 1):
            face = pixel(shot, left + bx + 6, top + by + bh - 6)
            check(f"Command{number} face painted grey", face == SCROLLBAR_GREY, f"{face}")
        bx, by, _, bh = BUTTON_RECTS[2]
        face3 = pixel(shot, left + bx + 6, top + by + bh - 6)
        check("Command3 face is the standard one", face3 != SCROLLBAR_GREY, f"{face3}")
        check("window background", pixel(shot, left + 3, top + 440) == BACKGROUND, f"{pixel(shot, left + 3, top + 440)}")

        # Closing ends the process at once, with status 0.
        status = program.close_by_window_manager()
        check("closing the window ends the process with status 0", status == 0, f"{status}")
    finally:
        program.stop()

    # The next start shows the welcome text again. It is given Qt's own options, which the program does not
    # take, and a Russian desktop, whose language Qt's standard buttons then speak.
    style = artifacts / "red-panel.qss"
    style.write_text("QLabel { background: red; }\n", encoding="utf-8")
    options = ("-qwindowtitle", "X", "-stylesheet", str(style), "-qwindowgeometry", "300x200+10+10")
    program = Program(program_path, options, "ru_RU.UTF-8")
    try:
        check("a new start shows the welcome text", program.panel_text() == WELCOME)
        check("Qt's options change neither title nor place", program.main_window() is not None and
              program.geometry() == CLIENT, f"{program.geometry()}")
        time.sleep(0.3)
        shot = screenshot(artifacts, "kraviology-start.png")
        check("Qt's -stylesheet leaves the panel blue", pixel(shot, CLIENT[0] + 250, CLIENT[1] + 300) == PANEL_BLUE,
              f"{pixel(shot, CLIENT[0] + 250, CLIENT[1] + 300)}")
        program.click(BUTTON_CENTRES[2])
        prompt = program.dialog(PROMPT[1])
        names = [b.name for b in program.descendants(prompt, "push button")] if prompt is not None else []
        check("on a Russian desktop the prompt's buttons speak Russian", "Отмена" in names, f"{names}")
        program.press("Escape")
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
    return summary()


if __name__ == "__main__":
    sys.exit(main())
