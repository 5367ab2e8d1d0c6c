#!/usr/bin/python3
"""kraviology end to end, as a user meets it: the real program in an X server with a window manager,
driven by the mouse and keyboard through xdotool, its window and dialogs read through the accessibility
bus (AT-SPI), its pixels sampled from screenshots, all of it against the window's description that
aphorism-dump prints. The driver waits on what it can see (a window, a focus, a text, a settled picture) and
never for a set time. Runs under Debian's /usr/bin/python3 (pyatspi).

    e2e_window.py --program PATH/kraviology --artifacts DIR [--dump PATH/aphorism-dump]
"""

from __future__ import annotations

import os
import re
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from checks import check, part, summary, wait_for  # noqa: E402
from program_data import Points, Window, driver_arguments, load_entries, load_window  # noqa: E402
import x11_window  # noqa: E402

import gi
import pyatspi

gi.require_version("Pango", "1.0")
gi.require_version("PangoCairo", "1.0")
from gi.repository import GLib, Pango, PangoCairo  # noqa: E402  (after the versions are chosen)

OPENBOX_RC = "/etc/xdg/openbox/rc.xml"  # run_e2e.sh starts openbox with it
REFUSED_STATES = ("_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_FULLSCREEN")
AWAY = ("900", "700")  # a pointer place outside the window
TOOLTIP_DROP = 16  # Qt shows a tooltip this many pixels below the pointer


def xdotool(*args: str) -> str:
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True).stdout


class Program:
    """One run of the program, with its window and its accessible tree."""

    def __init__(self, path: str, window: Window, arguments: tuple[str, ...] = (), language: str = "C.UTF-8") -> None:
        self.layout = window
        xdotool("mousemove", *AWAY)  # no hover look on a control at opening
        # The desktop's language is the test's, whatever the machine's.
        environment = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k != "LANGUAGE"}
        self.process = subprocess.Popen([path, *arguments], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                        env={**environment, "LANG": language})
        self.window = wait_for(lambda: xdotool("search", "--onlyvisible", "--pid", str(self.process.pid)).split()[0], 15)
        if not self.window:
            raise RuntimeError("the window did not appear")
        self.app = wait_for(self._find_app, 15)
        if not self.app:
            raise RuntimeError("the program did not appear on the accessibility bus")
        wait_for(lambda: self.panel_text() == window.welcome, 10)
        self.announcements = Announcements()

    def _find_app(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "kraviology":
                return app
        return None

    def main_window(self):
        return next(child for child in self.app if child is not None and child.name == self.layout.title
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
        return self.layout.client[0] + point[0], self.layout.client[1] + point[1]

    def screen_box(self, rect: tuple[int, int, int, int]) -> tuple[int, int, int, int]:
        return (*self.client_point(rect[:2]), rect[2], rect[3])

    def tooltip(self):
        return next((c for c in self.app if c is not None and c.getRoleName() == "tool tip"), None)

    def barrier(self) -> bool:
        """Whether the program has handled all input sent before: it handles input in order, so once a Tab and
        a Shift+Tab after that input have moved the focus on and back, the input before them is handled. False
        when the focus does not move (a dialog took it)."""
        start = self.focused_caption()
        self.press("Tab")
        moved = wait_for(lambda: self.focused_caption() not in (start, None), 10)
        self.press("shift+Tab")
        return start is not None and moved is not None and wait_for(lambda: self.focused_caption() == start, 10) is True

    def window_manager_barrier(self) -> None:
        """Returns once openbox has handled all it was sent before: it handles its requests in order, and a
        state it adds and takes away again shows in the window's own property."""
        for change, present in (("add", True), ("remove", False)):
            subprocess.run(["wmctrl", "-i", "-r", self.window, "-b", change + ",above"], check=True)
            wait_for(lambda p=present: ("_NET_WM_STATE_ABOVE" in self.states()) == p, 10)

    def click(self, point: tuple[int, int], repeat: int = 1) -> None:
        x, y = self.client_point(point)
        xdotool("mousemove", str(x), str(y), "click", "--repeat", str(repeat), "--delay", "60", "1")

    def press(self, *keys: str) -> None:
        xdotool("key", "--clearmodifiers", *keys)

    def geometry(self) -> tuple[int, int, int, int]:
        return x11_window.geometry(self.window)

    def states(self) -> list[str]:
        return x11_window.states(self.window)

    def frame_extents(self) -> tuple[int, int, int, int]:
        out = subprocess.run(["xprop", "-id", self.window, "_NET_FRAME_EXTENTS"], check=True, capture_output=True,
                             text=True).stdout
        values = [int(v) for v in re.findall(r"\d+", out.split("=", 1)[-1])]
        return tuple(values) if len(values) == 4 else (0, 0, 0, 0)

    def close_by_window_manager(self) -> int | None:
        """Alt+F4 through openbox, once openbox has made the window the active one; the process's status, or
        None when it has not ended (the wait is long: a loaded machine was once seen to need over ten seconds)."""
        xdotool("windowactivate", "--sync", self.window)
        self.window_manager_barrier()
        self.press("alt+F4")
        try:
            return self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            return None

    def stop(self) -> None:
        self.announcements.close()
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


class Announcements:
    """The new names that the program announces on the accessibility bus, heard from its start on, so that the
    program knows of the listener long before a check needs it."""

    def __init__(self) -> None:
        self.names: list[str] = []
        pyatspi.Registry.registerEventListener(self._on_event, "object:property-change:accessible-name")

    def _on_event(self, event) -> None:
        try:
            if event.source.getRoleName() == "label":
                self.names.append(event.source.name)
        except Exception:  # noqa: BLE001  (a source that went away meanwhile)
            pass

    def _take_pending(self) -> None:
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def clear(self) -> None:
        self._take_pending()
        self.names.clear()

    def heard(self, name: str, timeout: float = 10.0) -> bool:
        return wait_for(lambda: (self._take_pending(), name in self.names)[1], timeout) is True

    def close(self) -> None:
        pyatspi.Registry.deregisterEventListener(self._on_event, "object:property-change:accessible-name")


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
        parts = [(child.getRoleName(), child.name) for child in box if child is not None]
        check(f"{name}: no empty label beside the body", ("label", "") not in parts, f"{parts}")
        text = next(child for child in box if child is not None and child.name == body).queryComponent()
        inner, outer = text.getExtents(pyatspi.DESKTOP_COORDS), box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        margins = inner.x - outer.x, outer.x + outer.width - inner.x - inner.width
        check(f"{name}: the body has even margins", abs(margins[0] - margins[1]) <= 1, f"left, right: {margins}")
        buttons = program.descendants(box, "push button")
        check(f"{name}: one OK button", [b.name for b in buttons] == ["OK"], f"{[b.name for b in buttons]}")
        program.press("Return")
        wait_for(lambda: program.dialog(title, 0.1) is None, 5)
    return ok


def go_to(program: Program, typed: str | None, name: str) -> None:
    """Clicks Command3 and answers its prompt: typed text then Enter, or Escape for None."""
    text, title = program.layout.prompt
    program.click(program.layout.button_centres[2])
    prompt = program.dialog(title)
    if not check(f"{name}: the go-to prompt opens", prompt is not None, f"open: {program.dialogs_open()}"):
        return
    field = program.descendants(prompt, "text")[0]
    check_whole_title(program, prompt, title, name)
    check(f"{name}: prompt label", text in labels(prompt), f"{labels(prompt)}")
    check(f"{name}: default text 0", field.queryText().getText(0, -1) == "0")
    if typed is None:
        program.press("Escape")
    else:
        xdotool("type", "--delay", "40", typed)  # replaces the selected default
        program.press("Return")
    wait_for(lambda: program.dialog(title, 0.1) is None, 5)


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


def held_look_change(program: Program, artifacts: Path, number: int) -> int:
    """Pixels of the button that change while it is held down, the pointer on it both times, in the part of
    the button above where a tooltip would show. The pointer leaves it before the release, so the button is
    not clicked."""
    x, y = program.client_point(program.layout.button_centres[number - 1])
    left, top, width, _ = program.screen_box(program.layout.button_rects[number - 1])
    box = (left, top, width, y + TOOLTIP_DROP - top)
    xdotool("mousemove", str(x), str(y))
    released = settled_screenshot(artifacts, f"command{number}-released.png", box)
    xdotool("mousedown", "1")
    wait_for(lambda: changed_pixels(released, screenshot(artifacts, f"command{number}-held.png"), box) > 0, 5)
    held = settled_screenshot(artifacts, f"command{number}-held.png", box)
    xdotool("mousemove", *AWAY, "mouseup", "1")
    return changed_pixels(released, held, box)


def geometry_settles(program: Program, rect: tuple[int, int, int, int] | None = None) -> bool:
    """Whether the window comes back to rect (its place and size at opening by default), in none of the
    maximized states, and stays: once openbox and the program have handled the request, and again once openbox
    has handled what followed."""
    def plain() -> bool:
        return program.geometry() == (rect or program.layout.client) and not set(program.states()) & set(REFUSED_STATES)
    program.window_manager_barrier()
    program.barrier()
    if not wait_for(plain, 10):
        return False
    program.window_manager_barrier()
    return plain()


def screenshot(artifacts: Path, name: str) -> Path:
    path = artifacts / name
    subprocess.run(["import", "-window", "root", str(path)], check=True)
    return path


def settled_screenshot(artifacts: Path, name: str, box: tuple[int, int, int, int]) -> Path:
    """A screenshot taken once box (screen coordinates) is the same in two shots in a row: what the program
    and the window manager had still to draw there is drawn."""
    path = screenshot(artifacts, name)
    previous = artifacts / f"previous-{name}"

    def settled() -> bool:
        path.replace(previous)
        screenshot(artifacts, name)
        return changed_pixels(previous, path, box) == 0

    wait_for(settled, 10)
    previous.unlink(missing_ok=True)
    return path


def openbox_menu_open() -> bool:
    for window in xdotool("search", "--onlyvisible", "--maxdepth", "1", "--class", "").split():
        kind = subprocess.run(["xprop", "-id", window, "_NET_WM_WINDOW_TYPE"], capture_output=True, text=True).stdout
        if "_NET_WM_WINDOW_TYPE_POPUP_MENU" in kind:
            return True
    return False


def maximize_forms(program: Program) -> list[tuple[str, callable]]:
    """Every way openbox offers to maximize a window, each as a name and an action."""
    def wmctrl(*states: str):
        return lambda: subprocess.run(["wmctrl", "-i", "-r", program.window, "-b", "add," + ",".join(states)], check=True)

    client = program.layout.client
    frame_right = client[0] + client[2] + 1
    button = (str(frame_right - 27), str(client[1] - 11))  # openbox draws it although the window asks for none
    title_bar = (str(client[0] + 250), str(client[1] - 10))

    def window_menu_by_keyboard() -> None:
        xdotool("windowactivate", "--sync", program.window)
        program.press("alt+space")  # openbox's window menu
        wait_for(openbox_menu_open, 10)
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


def check_opening(program: Program, artifacts: Path) -> None:
    layout = program.layout
    captions = layout.captions
    client = layout.client
    check(f"title and client area at {client[0]},{client[1]}, {client[2]} x {client[3]}", program.geometry() == client,
          f"{program.geometry()}")
    check("the panel shows the welcome text", program.panel_text() == layout.welcome, repr(program.panel_text()))
    check("captions", [b.name for b in program.buttons()] == captions, f"{[b.name for b in program.buttons()]}")
    check("Command1 has the focus", wait_for(lambda: program.focused_caption() == captions[0], 10) is True,
          f"{program.focused_caption()}")
    command1 = program.screen_box(layout.button_rects[0])
    opening = settled_screenshot(artifacts, "kraviology-opening.png", command1)
    # The focused painted face keeps its colour: its corners inside the edge and the focus mark, and its middle
    # below the caption.
    left, top, width, height = command1
    inside = [(left + 6, top + 6), (left + width - 7, top + 6), (left + 6, top + height - 7),
              (left + width - 7, top + height - 7), (left + width // 2, top + height - 5)]
    colours = [pixel(opening, x, y) for x, y in inside]
    check("the focused Command1 keeps its painted face", set(colours) == {layout.faces[0]}, f"{colours}")

    # Tab order: Command3, Command4, Command1; Command2 is skipped.
    for expected in (captions[2], captions[3], captions[0]):
        program.press("Tab")
        check(f"Tab moves the focus to {expected!r}",
              wait_for(lambda e=expected: program.focused_caption() == e, 10) is True, f"{program.focused_caption()}")
    program.press("shift+Tab")
    check("Shift+Tab goes back to Command4",
          wait_for(lambda: program.focused_caption() == captions[3], 10) is True, f"{program.focused_caption()}")
    # The focus mark was on Command1 at opening, before any key: its look changes now that it has left.
    unfocused = settled_screenshot(artifacts, "kraviology-focus-elsewhere.png", command1)
    mark = changed_pixels(opening, unfocused, command1)
    check("Command1 shows the focus mark at opening", mark >= 20, f"{mark} pixels differ")


def check_course(program: Program, entries: list[str]) -> None:
    layout = program.layout
    centres = layout.button_centres
    # The lower limit on a fresh window; the panel keeps the welcome text.
    program.click(centres[1])
    answer_message(program, layout.lower, "back on a fresh window")
    check("the panel still shows the welcome text", program.panel_text() == layout.welcome)

    # Forward, then Enter and the keypad's Enter on the focused button.
    program.click(centres[3])
    check("forward shows entry 1", wait_for(lambda: program.panel_text() == entries[1], 10) is True,
          repr(program.panel_text()[:40]))
    program.press("Return")
    check("Enter presses the focused button: entry 2",
          wait_for(lambda: program.panel_text() == entries[2], 10) is True, repr(program.panel_text()[:40]))
    program.press("KP_Enter")
    check("the keypad's Enter presses the focused button: entry 3",
          wait_for(lambda: program.panel_text() == entries[3], 10) is True, repr(program.panel_text()[:40]))

    # Assistive technology is told when the panel's text changes.
    program.announcements.clear()
    program.click(centres[3])
    check("the panel's new text is announced", program.announcements.heard(entries[4]),
          f"{[n[:20] for n in program.announcements.names]}")
    program.click(centres[1])
    check("back to entry 3", wait_for(lambda: program.panel_text() == entries[3], 10) is True)


def check_go_to(program: Program, entries: list[str]) -> None:
    layout = program.layout
    go_to(program, None, "cancel")
    check("cancel changes nothing", program.panel_text() == entries[3] and not program.dialogs_open())
    go_to(program, "0", "go to 0")
    check("go to 0 shows entry 0", wait_for(lambda: program.panel_text() == entries[0], 10) is True)
    go_to(program, "400", "go to 400")
    check("go to 400 shows entry 400", wait_for(lambda: program.panel_text() == entries[400], 10) is True)
    program.click(layout.button_centres[3])
    answer_message(program, layout.upper, "forward at 400")
    go_to(program, "5", "go to 5")
    check("go to 5 shows entry 5", wait_for(lambda: program.panel_text() == entries[5], 10) is True)
    go_to(program, "401", "go to 401")
    answer_message(program, layout.upper, "go to 401")
    check("after the message, entry 400", wait_for(lambda: program.panel_text() == entries[400], 10) is True)
    go_to(program, "abc", "go to abc")
    answer_message(program, layout.prompt, "go to abc")
    check("garbage changes nothing", program.panel_text() == entries[400])


def check_random_pick(program: Program, entries: list[str]) -> None:
    # A random pick leaves the course alone. From entry 0, which the first pick of a run never shows, the
    # pick is sure to show another entry.
    go_to(program, "0", "go to 0 before the pick")
    wait_for(lambda: program.panel_text() == entries[0], 10)
    program.click(program.layout.button_centres[0])
    check("a random pick shows another entry",
          wait_for(lambda: program.panel_text() in entries[1:], 10) is True, repr(program.panel_text()[:40]))
    program.click(program.layout.button_centres[3])
    check("then forward shows entry 1", wait_for(lambda: program.panel_text() == entries[1], 10) is True,
          repr(program.panel_text()[:40]))


def check_about(program: Program) -> None:
    # The about message from the bare surface only.
    points = Points(program.layout)
    shown = program.panel_text()
    program.click(points.left_margin, repeat=2)
    answer_message(program, program.layout.about, "double click on the margin")
    check("after the about box, the panel is as it was", program.panel_text() == shown)
    program.click(points.on_panel, repeat=2)
    check("a double click on the panel opens nothing", program.barrier() and not program.dialogs_open(),
          f"{program.dialogs_open()}")
    first, second = program.client_point(points.panel_edge), program.client_point(points.margin_beside)
    xdotool("mousemove", str(first[0]), str(first[1]), "click", "1",
            "mousemove", str(second[0]), str(second[1]), "click", "1")
    check("a double click from the panel onto the margin opens nothing", program.barrier() and not program.dialogs_open(),
          f"{program.dialogs_open()}")
    for _ in program.dialogs_open():
        program.press("Return")


def check_no_maximize(program: Program) -> None:
    # No maximize in any form: each leaves the window where it was, as large as it was.
    for name, action in maximize_forms(program):
        with part(name):
            action()
            check(f"{name} leaves the window as it was", geometry_settles(program),
                  f"{program.geometry()} {program.states()}")
        xdotool("mousemove", *AWAY)
    # Also from where a move and resize in one request by the window manager put it.
    with part("a maximize after a move and resize"):
        moved = (200, 150, 700, 600)

        def move(rect) -> None:
            subprocess.run(["wmctrl", "-i", "-r", program.window, "-e", "0," + ",".join(map(str, rect))], check=True)
            wait_for(lambda: program.geometry() == rect, 10)

        move(moved)
        at = program.geometry()
        subprocess.run(["wmctrl", "-i", "-r", program.window, "-b", "add,maximized_vert,maximized_horz"], check=True)
        check("a maximize after a move and resize leaves the window as it was", geometry_settles(program, at),
              f"{at} -> {program.geometry()} {program.states()}")
        move(program.layout.client)


def check_held_look(program: Program, artifacts: Path, entries: list[str]) -> None:
    # Holding a button gives it the pressed look: the painted faces change as much as a standard one does
    # (within an order of magnitude).
    changes = {number: held_look_change(program, artifacts, number) for number in (1, 2, 4)}
    check("holding Command4 changes its look", changes[4] > 100, f"{changes}")
    for number in (1, 2):
        check(f"holding Command{number} changes its look", changes[number] * 10 >= changes[4], f"{changes}")
    check("holding and leaving the buttons clicked none", program.panel_text() == entries[1] and
          not program.dialogs_open(), f"{program.dialogs_open()}")


def check_widening(program: Program, artifacts: Path) -> None:
    # Widening the window shows more background; nothing moves; the new background is the window's surface.
    layout = program.layout
    points = Points(layout)
    client = layout.client
    panel = program.descendants(program.main_window(), "label")[0]
    extents = panel.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    before = (extents.x, extents.y, extents.width, extents.height)
    xdotool("windowsize", program.window, "700", str(client[3]))
    wait_for(lambda: program.geometry()[2] == 700, 5)
    wide = settled_screenshot(artifacts, "kraviology-wide.png", (client[0], client[1], 700, client[3]))
    extents = panel.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    check("after widening, the panel stays in place", (extents.x, extents.y, extents.width, extents.height) == before,
          f"{before} -> {(extents.x, extents.y, extents.width, extents.height)}")
    uncovered = program.client_point(points.widened)
    check("the new area shows the background", pixel(wide, *uncovered) == layout.background,
          f"{pixel(wide, *uncovered)}")
    program.click(points.widened, repeat=2)
    answer_message(program, layout.about, "double click on the widened background")
    xdotool("windowsize", program.window, str(client[2]), str(client[3]))
    wait_for(lambda: program.geometry() == client, 5)


def check_tooltip(program: Program) -> None:
    # A tooltip while the pointer rests on a button.
    text = program.layout.tooltips[1]
    x, y = program.client_point(program.layout.button_centres[1])
    xdotool("mousemove", str(x), str(y))
    tip = wait_for(program.tooltip, 10)
    check("Command2's tooltip shows", tip is not None and (tip.name == text or text in labels(tip)),
          f"{tip.name if tip else None}")


def check_pixels(program: Program, artifacts: Path, entries: list[str]) -> None:
    # Pixels: a short entry, so the lower part of the panel is bare blue.
    layout = program.layout
    points = Points(layout)
    go_to(program, "73", "go to 73")
    wait_for(lambda: program.panel_text() == entries[73], 10)
    xdotool("mousemove", *AWAY)  # no tooltip over the window
    wait_for(lambda: program.tooltip() is None, 10)
    shot = settled_screenshot(artifacts, "kraviology-e2e.png", layout.client)
    left, top = layout.client[:2]
    panel_left, panel_top, panel_width, _ = layout.panel
    bare_panel = program.client_point(points.bare_panel)
    check("panel blue", pixel(shot, *bare_panel) == layout.panel_background, f"{pixel(shot, *bare_panel)}")
    green = count_colour(shot, (left + panel_left, top + panel_top, panel_width, 60), layout.panel_text)
    check("green text on the panel", green > 30, f"{green} green pixels")
    for number, ((bx, by, _, bh), painted) in enumerate(zip(layout.button_rects, layout.faces), 1):
        face = pixel(shot, left + bx + 6, top + by + bh - 6)
        if painted:
            check(f"Command{number} face painted in {painted}", face == painted, f"{face}")
        else:
            check(f"Command{number} face is the standard one", face not in layout.faces, f"{face}")
    low = program.client_point(points.low_margin)
    check("window background", pixel(shot, *low) == layout.background, f"{pixel(shot, *low)}")


def run(program_path: str, window: Window, artifacts: Path, entries: list[str]) -> None:
    with part("the first start"):
        program = Program(program_path, window)
        try:
            with part("opening"):
                check_opening(program, artifacts)
            with part("the course"):
                check_course(program, entries)
            with part("the go-to prompt"):
                check_go_to(program, entries)
            with part("the random pick"):
                check_random_pick(program, entries)
            with part("the about message"):
                check_about(program)
            check_no_maximize(program)
            with part("the pressed look"):
                check_held_look(program, artifacts, entries)
            with part("widening"):
                check_widening(program, artifacts)
            with part("the tooltip"):
                check_tooltip(program)
            with part("the pixels"):
                check_pixels(program, artifacts, entries)
            # Closing ends the process at once, with status 0.
            status = program.close_by_window_manager()
            check("closing the window ends the process with status 0", status == 0, f"{status}")
        finally:
            program.stop()

    # The next start shows the welcome text again. It is given Qt's own options, which the program does not
    # take, and a Russian desktop, whose language Qt's standard buttons then speak.
    with part("the second start"):
        style = artifacts / "red-panel.qss"
        style.write_text("QLabel { background: red; }\n", encoding="utf-8")
        options = ("-qwindowtitle", "X", "-stylesheet", str(style), "-qwindowgeometry", "300x200+10+10")
        program = Program(program_path, window, options, "ru_RU.UTF-8")
        try:
            check_second_start(program, artifacts)
        finally:
            program.stop()


def check_second_start(program: Program, artifacts: Path) -> None:
    layout = program.layout
    check("a new start shows the welcome text", program.panel_text() == layout.welcome)
    check("Qt's options change neither title nor place", program.main_window() is not None and
          program.geometry() == layout.client, f"{program.geometry()}")
    shot = settled_screenshot(artifacts, "kraviology-start.png", layout.client)
    on_panel = program.client_point(Points(layout).bare_panel)
    check("Qt's -stylesheet leaves the panel blue", pixel(shot, *on_panel) == layout.panel_background,
          f"{pixel(shot, *on_panel)}")
    program.click(layout.button_centres[2])
    prompt = program.dialog(layout.prompt[1])
    names = [b.name for b in program.descendants(prompt, "push button")] if prompt is not None else []
    check("on a Russian desktop the prompt's buttons speak Russian", "Отмена" in names, f"{names}")
    program.press("Escape")


def main() -> int:
    args, dump = driver_arguments(__doc__.splitlines()[0])
    try:
        run(args.program, load_window(dump), args.artifacts, load_entries(dump))
    except Exception as error:  # noqa: BLE001  (a broken run is a failure, with what broke it)
        check("the run completes", False, repr(error))
    return summary()


if __name__ == "__main__":
    sys.exit(main())
