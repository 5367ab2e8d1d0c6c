#!/usr/bin/python3
"""kraviology.exe end to end, as a Windows user meets it: the real program under wine in an X server,
driven by the mouse and keyboard through xdotool; its window, controls and dialogs read by our probe the
way Windows' own tools read windows (titles, texts, rectangles, styles, focus); its pixels sampled from
screenshots, all of it against the window's description that aphorism-dump prints. The driver waits on what
it can see (a window, a focus, a text, a settled picture) and never for a set time. Runs in the wine prefix
that run_wine_e2e.sh made.

    e2e_wine.py --program kraviology.exe --probe form1-probe.exe --dump aphorism-dump.exe --artifacts DIR
"""

from __future__ import annotations

import argparse
import json
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "e2e"))
from checks import check, part, summary, wait_for  # noqa: E402
from program_data import Points, Window, load_entries, load_window  # noqa: E402

WS_MAXIMIZEBOX, WS_MINIMIZEBOX, WS_THICKFRAME, WS_SYSMENU, CS_DBLCLKS = 0x10000, 0x20000, 0x40000, 0x80000, 0x8
BS_TYPEMASK, BS_DEFPUSHBUTTON, BS_MULTILINE = 0xF, 0x1, 0x2000
# The standard button face of Windows 10, pinned in the prefix with the system colours the window follows,
# and a scroll-bar colour that no system ships, set by the test.
BUTTON_FACE = (240, 240, 240)
UNUSUAL_SCROLLBAR = (12, 140, 96)
SCREEN = (1600, 1200)
AWAY = ("1500", "1100")  # a pointer place outside the window


def pressed(face: tuple[int, int, int]) -> tuple[int, int, int]:
    """A painted face while its button is held: each channel times 100/115, rounded (the Qt window's shade)."""
    return tuple((channel * 100 + 57) // 115 for channel in face)


def in_tab_order(window: Window) -> list[list[int]]:
    return [list(rect) for rect in window.rects_in_tab_order]

def xdotool(*args: str) -> None:
    subprocess.run(["xdotool", *args], check=True)


class Probe:
    """Our Win32 console probe, started once in the prefix; one JSON answer a command."""

    def __init__(self, path: str, title: str) -> None:
        self.title = title
        self.process = subprocess.Popen(["wine", path], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.announced: list[str] = []  # the names announced to assistive technology, in order
        self.accessible_announcements: list[dict | None] = []  # the same, read through the events' objects

    def ask(self, *fields: str) -> dict:
        assert self.process.stdin and self.process.stdout
        self.process.stdin.write(("\t".join(fields) + "\n").encode("utf-8"))
        self.process.stdin.flush()
        return json.loads(self.process.stdout.readline().decode("utf-8"))

    def snapshot(self) -> dict:
        answer = self.ask("snapshot", self.title)
        self.announced += answer["announcedNames"]
        self.accessible_announcements += answer["accessibleAnnouncements"]
        return answer

    def stop(self) -> None:
        if self.process.poll() is None:
            self.ask_quit()

    def ask_quit(self) -> None:
        assert self.process.stdin
        self.process.stdin.write(b"quit\n")
        self.process.stdin.close()
        self.process.wait(30)


class Program:
    """One run of kraviology.exe, seen through the probe."""

    def __init__(self, path: str, probe: Probe, window: Window, start: tuple[str, ...] = ()) -> None:
        """start: how wine's start command starts it ("/min"…); started directly without."""
        self.probe = probe
        self.layout = window
        self.process = subprocess.Popen(["wine", "start", "/wait", *start, "/unix", path] if start else ["wine", path])
        if not wait_for(lambda: self.form() is not None and self.panel_text() == window.welcome, 60):
            raise RuntimeError("the window with the welcome text did not appear")

    def form(self) -> dict | None:
        return self.probe.snapshot()["form"]

    def controls(self) -> list[dict]:
        form = self.form()
        return form["controls"] if form else []

    def panel_text(self) -> str | None:
        panels = [c for c in self.controls() if c["className"] != "Button"]
        return panels[0]["text"] if panels else None

    def focused(self) -> str | None:
        return next((c["text"] for c in self.controls() if c["focused"]), None)

    def dialogs(self) -> list[dict]:
        return self.probe.snapshot()["dialogs"]

    def dialog(self, title: str, timeout: float = 15.0) -> dict | None:
        return wait_for(lambda: next((d for d in self.dialogs() if d["title"] == title), None), timeout)

    def no_dialog(self) -> bool:
        return bool(wait_for(lambda: not self.dialogs(), 10))

    def screen_point(self, x: int, y: int) -> tuple[int, int]:
        client = self.form()["client"]
        return client[0] + x, client[1] + y

    def click(self, x: int, y: int, repeat: int = 1) -> None:
        sx, sy = self.screen_point(x, y)
        xdotool("mousemove", "--sync", str(sx), str(sy))
        xdotool("click", "--repeat", str(repeat), "--delay", "120", "1")

    def barrier(self) -> bool:
        """Whether the program has handled all input sent before: it handles input in order, so once a Tab and
        a Shift+Tab after that input have moved the focus on and back, the input before them is handled. False
        when the focus does not move (a dialog took it)."""
        start = self.focused()
        key("Tab")
        moved = wait_for(lambda: self.focused() not in (start, None), 10)
        key("shift+Tab")
        return start is not None and moved is not None and wait_for(lambda: self.focused() == start, 10) is True

    def click_button(self, index: int) -> None:
        rect = [c for c in self.controls() if c["className"] == "Button"][index]["rect"]
        self.click(rect[0] + rect[2] // 2, rect[1] + rect[3] // 2)

    def close_by_its_button(self) -> int | None:
        window = self.form()["window"]
        # The caption's close button, drawn by wine at the title bar's right end.
        xdotool("mousemove", "--sync", str(window[0] + window[2] - 14), str(window[1] + 13))
        xdotool("click", "1")
        try:
            return self.process.wait(30)
        except subprocess.TimeoutExpired:
            return None


def key(*keys: str) -> None:
    xdotool("key", "--delay", "100", *keys)


class Shot:
    """A screenshot, taken once box (screen coordinates, the whole screen by default) is the same in two shots
    in a row: what the program had still to draw there is drawn."""

    def __init__(self, artifacts: Path, name: str, box: list[int] | None = None) -> None:
        self.path = artifacts / f"{name}.png"
        self.rgb = self._take()
        box = box or [0, 0, *SCREEN]

        def settled() -> bool:
            previous, self.rgb = self.rgb, self._take()
            return self._crop(previous, box) == self._crop(self.rgb, box)

        wait_for(settled, 10)

    def _take(self) -> bytes:
        subprocess.run(["import", "-window", "root", str(self.path)], check=True)
        return subprocess.run(["convert", str(self.path), "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout

    @staticmethod
    def _crop(rgb: bytes, box: list[int]) -> list[bytes]:
        left, top, width, height = box
        return [rgb[3 * ((top + row) * SCREEN[0] + left):3 * ((top + row) * SCREEN[0] + left + width)]
                for row in range(height)]

    def ink_rows(self, box: list[int]) -> int:
        """How many rows of box, from its first to its last, hold a dark pixel: the height of the text in it."""
        left, top, width, height = box
        rows = [y for y in range(top, top + height)
                if any(sum(self.pixel(x, y)) < 240 for x in range(left, left + width))]
        return rows[-1] - rows[0] + 1 if rows else 0

    def pixel(self, x: int, y: int) -> tuple[int, int, int]:
        at = 3 * (y * SCREEN[0] + x)
        return self.rgb[at], self.rgb[at + 1], self.rgb[at + 2]

    def share(self, box: list[int], colour: tuple[int, int, int]) -> float:
        left, top, width, height = box
        hits = sum(self.pixel(x, y) == colour for y in range(top, top + height) for x in range(left, left + width))
        return hits / (width * height)


def check_message(program: Program, expected: tuple[str, str], name: str) -> None:
    body, title = expected
    box = program.dialog(title)
    if not check(f"{name}: a box titled {title!r}", box is not None, [d["title"] for d in program.dialogs()]):
        return
    texts = [c["text"] for c in box["controls"] if c["className"] == "Static"]
    buttons = [c["text"] for c in box["controls"] if c["className"] == "Button"]
    check(f"{name}: its body", texts == [body], texts)
    check(f"{name}: one OK button", buttons == ["OK"], buttons)
    check(f"{name}: owned by the window", box["owned"])
    check(f"{name}: the whole title shows", box["titleWidth"] <= box["titleRoom"], (box["titleWidth"], box["titleRoom"]))
    key("Return")
    check(f"{name}: OK closes it", program.no_dialog(), [d["title"] for d in program.dialogs()])


def open_prompt(program: Program, name: str) -> dict | None:
    program.click_button(2)
    prompt = program.dialog(program.layout.prompt[1])
    if not check(f"{name}: the go-to prompt opens", prompt is not None, [d["title"] for d in program.dialogs()]):
        return None
    return prompt


ROLE_SYSTEM_CLIENT = 10
ROLE_SYSTEM_STATICTEXT = 41
ROLE_SYSTEM_PUSHBUTTON = 43


def check_accessible(program, layout, entries: list[str]) -> None:
    """What a screen reader reads through MSAA: the announced object's name is the new entry, the panel is
    static text named by its caption, each button named by its caption and described by its tooltip. What
    wine cannot deliver is named and left unchecked: it has no UI Automation client to hear the notification
    that the program raises as well, its window objects give no name (the announcement is then read through
    the panel's client object, which WM_GETOBJECT gives), its standard proxies give every control the client
    role, and its annotation service keeps no description."""
    def announced() -> list:
        return [(a["name"], a["source"]) if a else None for a in program.probe.accessible_announcements]
    check("MSAA: the announced object is named by entry 1", entries[1] in [a and a[0] for a in announced()],
          [(str(a[0])[:20], a[1]) if a else None for a in announced()])
    sources = {a[1] for a in announced() if a}
    if "event" not in sources:
        print("note wine: AccessibleObjectFromEvent's window object has no name; read through the client object")
    program.probe.accessible_announcements.clear()
    program.click_button(3)
    wait_for(lambda: program.form() and entries[2] in [a and a[0] for a in announced()], 5)
    names = [a and a[0] for a in announced()]
    check("MSAA: the next press announces entry 2, once", names.count(entries[2]) == 1, [str(n)[:20] for n in names])
    program.click_button(1)  # back to entry 1, where the course goes on from
    wait_for(lambda: program.panel_text() == entries[1])
    controls = program.form()["controls"]
    panel = next(c for c in controls if c["className"] != "Button")["accessible"] or {}
    check("MSAA: the panel's name is the shown text", panel.get("name") == entries[1], str(panel.get("name"))[:40])
    buttons = [c["accessible"] or {} for c in controls if c["className"] == "Button"]
    check("MSAA: the buttons are named by their captions", [b.get("name") for b in buttons] == layout.captions,
          [b.get("name") for b in buttons])
    roles = [panel.get("role")] + [b.get("role") for b in buttons]
    if set(roles) == {ROLE_SYSTEM_CLIENT}:
        print("note wine: its standard proxies give every control the client role; roles not checked")
    else:
        check("MSAA: the panel is static text, the buttons push buttons",
              roles == [ROLE_SYSTEM_STATICTEXT] + [ROLE_SYSTEM_PUSHBUTTON] * len(buttons), roles)
    descriptions = [b.get("description") for b in buttons]
    if descriptions == [None] * len(buttons):
        print("note wine: its annotation service (IAccPropServices) keeps no description; tooltips not checked")
    else:
        check("MSAA: the buttons are described by their tooltips", descriptions == layout.tooltips, descriptions)
    print("note wine: no UI Automation client hears the notification event; Windows' Narrator and NVDA do")


def check_window_at_96_dpi(program: Program, artifacts: Path, entries: list[str], at_144: Window) -> None:
    layout = program.layout
    captions = layout.captions
    client = list(layout.client)
    form = program.form()
    check("the title", form["title"] == layout.title, form["title"])
    check(f"client area at {client[0]},{client[1]}, {client[2]} x {client[3]}", form["client"] == client, form["client"])
    style = form["style"]
    check("sizable, with minimize and the system menu", style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_SYSMENU) ==
          WS_THICKFRAME | WS_MINIMIZEBOX | WS_SYSMENU, hex(style))
    check("no maximize box", style & WS_MAXIMIZEBOX == 0, hex(style))
    check("the window class takes double clicks", form["classStyle"] & CS_DBLCLKS != 0, hex(form["classStyle"]))
    controls = form["controls"]
    check("the controls at their places, in tab order", [c["rect"] for c in controls] == in_tab_order(layout),
          [c["rect"] for c in controls])
    check("the captions", [c["text"] for c in controls if c["className"] == "Button"] == captions,
          [c["text"] for c in controls])
    kinds = [(c["style"] & BS_TYPEMASK, c["style"] & BS_MULTILINE != 0) for c in controls if c["className"] == "Button"]
    check("the four are the system's multi-line push buttons (the focused one the default)",
          all(kind in (0, BS_DEFPUSHBUTTON) and multiline for kind, multiline in kinds), kinds)
    # The panel is never a tab stop; it stands second in the tab order.
    tab_stops = [layout.tab_stops[0], False, *layout.tab_stops[1:]]
    check("tab stops: Command1, Command3, Command4", [c["tabStop"] for c in controls] == tab_stops,
          [c["tabStop"] for c in controls])
    check("the welcome text", program.panel_text() == layout.welcome, program.panel_text())
    check("Command1 has the focus", wait_for(lambda: program.focused() == captions[0]), program.focused())

    # Before any input: a lower-limit box from the fresh window.
    program.click_button(1)
    check_message(program, layout.lower, "back from the start")
    check("the panel still shows the welcome text", program.panel_text() == layout.welcome)

    program.probe.announced.clear()
    program.probe.accessible_announcements.clear()
    program.click_button(3)
    check("forward shows entry 1", wait_for(lambda: program.panel_text() == entries[1]), program.panel_text())
    check("the panel's new text is announced", wait_for(lambda: program.form() and entries[1] in program.probe.announced, 5),
          [name[:20] for name in program.probe.announced])
    check_accessible(program, layout, entries)

    prompt = open_prompt(program, "go to 401")
    if prompt:
        texts = [c["text"] for c in prompt["controls"] if c["className"] == "Static"]
        edits = [c for c in prompt["controls"] if c["className"] == "Edit"]
        check("the prompt's text", texts == [layout.prompt[0]], texts)
        check("one edit line holding \"0\", selected", [(e["text"], e["selection"]) for e in edits] == [("0", [0, 1])],
              edits)
        check("OK and Cancel", [c["text"] for c in prompt["controls"] if c["className"] == "Button"] == ["OK", "Cancel"])
        check("the prompt's whole title shows", prompt["titleWidth"] <= prompt["titleRoom"],
              (prompt["titleWidth"], prompt["titleRoom"]))
        Shot(artifacts, "prompt")
        xdotool("type", "--delay", "80", "401")
        key("Return")
        check_message(program, layout.upper, "go to 401")
        check("then entry 400", wait_for(lambda: program.panel_text() == entries[400]), program.panel_text())

    if open_prompt(program, "cancel"):
        xdotool("type", "--delay", "80", "5")
        key("Escape")
        check("cancel closes the prompt and changes nothing", program.no_dialog() and program.panel_text() == entries[400])

    points = Points(layout)
    program.click(*points.left_margin, repeat=2)
    check_message(program, layout.about, "about box from the left margin")
    check("after the about box, the panel is as it was", program.panel_text() == entries[400])
    program.click(*points.on_panel, repeat=2)
    check("a double click on the panel opens nothing", program.barrier() and not program.dialogs(), program.dialogs())
    check("the panel takes no focus", program.focused() in captions, program.focused())

    # The keyboard: Command1 → Command3 → Command4 → Command1; Command2 is skipped.
    program.click_button(0)
    check("a click focuses Command1", wait_for(lambda: program.focused() == captions[0]), program.focused())
    for expected in (captions[2], captions[3], captions[0]):
        key("Tab")
        check(f"Tab moves the focus to {expected!r}", wait_for(lambda e=expected: program.focused() == e, 5), program.focused())
    key("shift+Tab")
    check("Shift+Tab goes back to Command4", wait_for(lambda: program.focused() == captions[3], 5), program.focused())
    key("Return")
    check_message(program, layout.upper, "Enter presses Command4 at entry 400")
    key("shift+Tab", "space")
    prompt = program.dialog(program.layout.prompt[1])
    check("Space presses Command3: the prompt", prompt is not None, program.dialogs())
    if prompt:
        key("Escape")
        program.no_dialog()

    program.probe.ask("maximize", layout.title)
    # The system menu's command is handled before the probe's answer; the posted one before later input.
    program.barrier()
    restored = wait_for(lambda: (lambda f: f if not f["zoomed"] and f["client"] == client else None)(program.form()), 10)
    form = restored or program.form()
    check("maximizing is refused", restored is not None, (form["zoomed"], form["client"]))

    program.click(*points.left_margin)  # the pointer off the controls, so no tooltip covers them
    xdotool("mousemove", *AWAY)
    wait_for(lambda: not program.probe.snapshot()["tooltips"], 10)
    shot = Shot(artifacts, "window-96dpi", form["client"])
    low = program.screen_point(*points.low_margin)
    # The panel shows a random entry here, whose letters may stand anywhere: most of it is ground.
    panel_box = [*program.screen_point(*layout.panel[:2]), *layout.panel[2:]]
    check("the panel is blue", shot.share(panel_box, layout.panel_background) > 0.5,
          shot.share(panel_box, layout.panel_background))
    check("the window's background is the system's", shot.pixel(*low) == layout.background, shot.pixel(*low))
    check_faces(shot, form, layout, layout.faces[0], "Windows 10's scroll-bar grey")

    # What TTM_GETTEXT gives assistive technology is each tip exactly, the line breaks at Command4's end too.
    tooltips = [layout.tooltips[0], layout.panel_tooltip, *layout.tooltips[1:]]
    read = [program.probe.ask("tooltip-text", layout.title, str(i))["text"] for i in range(len(tooltips))]
    check("each tip as TTM_GETTEXT reads it is its exact text", read == tooltips, read)
    # Shown: Command2's in one line, Command4's with the two empty lines of its line breaks below it.
    left, top = form["client"][:2]
    tips = {}
    for index, text in ((2, layout.tooltips[1]), (4, layout.tooltips[3])):
        x, y, _, _ = form["controls"][index]["rect"]
        xdotool("mousemove", str(left + x + 50), str(top + y + 20))
        tips[index] = wait_for(lambda: next((t for t in program.probe.snapshot()["tooltips"] if t["text"] == text), None), 10)
        check(f"Command{index}'s tooltip shows", tips[index] is not None, program.probe.snapshot()["tooltips"])
        Shot(artifacts, f"tooltip-{index}")
        xdotool("mousemove", *AWAY)
        wait_for(lambda: not program.probe.snapshot()["tooltips"], 10)
    if tips[2] and tips[4]:
        # How many of its empty lines the control shows is its own affair; its line breaks show.
        check("Command4's tooltip shows its line breaks: taller than one line", tips[4]["rect"][3] > tips[2]["rect"][3],
              (tips[4]["rect"], tips[2]["rect"]))

    check_pressed_look(program, artifacts, entries[400])
    check_live_changes(program, artifacts, at_144)

    status = program.close_by_its_button()
    check("closing the window ends the process with exit code 0", status == 0, status)


def button_box(form: dict, index: int, inset: int = 0) -> list[int]:
    """The screen rectangle of the index-th button, inset by inset pixels on each side."""
    left, top = form["client"][:2]
    x, y, width, height = [c for c in form["controls"] if c["className"] == "Button"][index]["rect"]
    return [left + x + inset, top + y + inset, width - 2 * inset, height - 2 * inset]


def check_pressed_look(program: Program, artifacts: Path, shown: str) -> None:
    """Command1 held down shows its darker face; let go, it is a click."""
    form = program.form()
    x, y, width, height = button_box(form, 0)
    xdotool("mousemove", "--sync", str(x + width // 2), str(y + height // 2))
    xdotool("mousedown", "1")
    shot = Shot(artifacts, "command1-held", button_box(form, 0))
    held = pressed(program.layout.faces[0])
    share = shot.share(button_box(form, 0, 4), held)
    check(f"Command1 held: its face darker, {held}", share > 0.5, f"{share:.2f} of the face")
    xdotool("mouseup", "1")
    check("let go, a click: a random entry", wait_for(lambda: program.panel_text() not in (shown, None), 10),
          program.panel_text())


def check_live_changes(program: Program, artifacts: Path, at_144: Window) -> None:
    """A new message font, scroll-bar colour and density reach the open window, each by the system's message."""
    probe, title = program.probe, program.layout.title
    xdotool("mousemove", *AWAY)
    form = program.form()
    caption = button_box(form, 2, 4)  # Command3's caption, in the message font
    before = Shot(artifacts, "font-before", caption).ink_rows(caption)
    answer = probe.ask("message-font", title, "-22")
    check("the system takes a larger message font", answer["ok"], answer)
    grown = wait_for(lambda: (lambda rows: rows if rows > before * 3 // 2 else None)(
        Shot(artifacts, "font-after", caption).ink_rows(caption)), 15)
    check("WM_SETTINGCHANGE: the captions take the new message font", grown is not None, (before, grown))
    probe.ask("message-font", title, str(answer["previous"]))

    # The colour stays for the second start, which sets it in the registry as well.
    check("the system takes a new scroll-bar colour", probe.ask("scroll-bar-colour", title, *map(str, UNUSUAL_SCROLLBAR))["ok"])
    face = button_box(form, 0, 4)
    wait_for(lambda: Shot(artifacts, "colour-changed", face).share(face, UNUSUAL_SCROLLBAR) > 0.5, 15)
    shot = Shot(artifacts, "colour-changed", form["client"])
    check_faces(shot, form, program.layout, UNUSUAL_SCROLLBAR, f"WM_SYSCOLORCHANGE: the new colour {UNUSUAL_SCROLLBAR}")

    left, top, width, height = form["window"]
    suggested = [left + 20, top + 10, width * 3 // 2, height * 3 // 2]
    corners = [suggested[0], suggested[1], suggested[0] + suggested[2], suggested[1] + suggested[3]]
    check("WM_DPICHANGED to 144 dpi is sent", probe.ask("dpi-changed", title, "144", *map(str, corners))["ok"])
    moved = program.form()
    check("WM_DPICHANGED: the window takes the suggested rectangle", moved["window"] == suggested,
          (moved["window"], suggested))
    check("WM_DPICHANGED: the controls at their places at 144 dpi",
          [c["rect"] for c in moved["controls"]] == in_tab_order(at_144), [c["rect"] for c in moved["controls"]])
    caption = button_box(moved, 2, 6)
    rows = Shot(artifacts, "dpi-changed", caption).ink_rows(caption)
    check("WM_DPICHANGED: the captions' font at 144 dpi", rows > before * 5 // 4, (before, rows))
    corners = [left, top, left + width, top + height]
    probe.ask("dpi-changed", title, "96", *map(str, corners))
    back = program.form()
    check("WM_DPICHANGED back to 96 dpi: as the window opened", back["window"] == form["window"] and
          [c["rect"] for c in back["controls"]] == in_tab_order(program.layout), back["window"])


def check_faces(shot: Shot, form: dict, layout: Window, painted: tuple[int, int, int], name: str) -> None:
    """The faces that the window paints are painted in painted; the others are the standard face."""
    left, top = form["client"][:2]
    buttons = [c for c in form["controls"] if c["className"] == "Button"]
    for number, (button, own_face) in enumerate(zip(buttons, layout.faces), start=1):
        x, y, width, height = button["rect"]
        face = [left + x + 4, top + y + 4, width - 8, height - 8]
        share = shot.share(face, painted)
        if own_face:
            check(f"Command{number}'s face is painted in {name}", share > 0.5, f"{share:.2f} of the face")
        else:
            check(f"Command{number}'s face is the standard one", shot.share(face, BUTTON_FACE) > 0.5 and share == 0,
                  f"{share:.2f} painted")


def check_window_at_144_dpi(program: Program, artifacts: Path) -> None:
    layout = program.layout
    form = program.form()
    check("started as \"Run: Minimized\" (start /min), it opens at normal size", not form["iconic"] and not form["zoomed"],
          (form["iconic"], form["zoomed"]))
    client, panel = list(layout.client), list(layout.panel)
    check(f"at 144 dpi: client area at {client[0]},{client[1]}, {client[2]} x {client[3]}", form["client"] == client,
          form["client"])
    check(f"at 144 dpi: the panel {panel[2]} x {panel[3]} at {panel[0]},{panel[1]}", form["controls"][1]["rect"] == panel,
          form["controls"][1]["rect"])
    xdotool("mousemove", *AWAY)
    wait_for(lambda: not program.probe.snapshot()["tooltips"], 10)
    shot = Shot(artifacts, "window-144dpi", form["client"])
    check_faces(shot, form, layout, UNUSUAL_SCROLLBAR, f"the scroll-bar colour set in the registry, {UNUSUAL_SCROLLBAR}")
    status = program.close_by_its_button()
    check("at 144 dpi: closing gives exit code 0", status == 0, status)


def run(args: argparse.Namespace) -> None:
    artifacts = Path(args.artifacts)
    dump = ["wine", args.dump]
    entries = load_entries(dump)
    check("the table has 401 entries", len(entries) == 401, len(entries))
    window = load_window(dump)
    probe = Probe(args.probe, window.title)
    try:
        with part("at 96 dpi"):
            check_window_at_96_dpi(Program(args.program, probe, window), artifacts, entries, load_window(dump, 144))
        # The program asks the system for its colours and density: set both anew for a second start.
        colour = " ".join(map(str, UNUSUAL_SCROLLBAR))
        check("the registry takes the new scroll-bar colour",
              probe.ask("set-string", r"Control Panel\Colors", "Scrollbar", colour)["ok"])
        check("the registry takes 144 dpi", probe.ask("set-dword", r"Control Panel\Desktop", "LogPixels", "144")["ok"])
        with part("at 144 dpi"):
            check_window_at_144_dpi(Program(args.program, probe, load_window(dump, 144), ("/min",)), artifacts)
    finally:
        probe.stop()


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--probe", required=True)
    parser.add_argument("--dump", required=True)
    parser.add_argument("--artifacts", required=True)
    args = parser.parse_args()
    try:
        run(args)
    except Exception as error:  # noqa: BLE001  (a broken run is a failure like any other, with what broke it)
        check("the run completes", False, repr(error))
    return summary()


if __name__ == "__main__":
    sys.exit(main())
