#!/usr/bin/python3
"""kraviology.exe end to end, as a Windows user meets it: the real program under wine in an X server,
driven by the mouse and keyboard through xdotool; its window, controls and dialogs read by our probe the
way Windows' own tools read windows (titles, texts, rectangles, styles, focus); its pixels sampled from
screenshots. Runs in the wine prefix that run_wine_e2e.sh made.

    e2e_wine.py --program kraviology.exe --probe form1-probe.exe --dump aphorism-dump.exe --artifacts DIR
"""

from __future__ import annotations

import argparse
import json
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "e2e"))
from checks import check, summary, wait_for  # noqa: E402
from window_texts import ABOUT, CAPTIONS, LOWER, PROMPT, TITLE, TOOLTIP_2, UPPER, WELCOME  # noqa: E402

# Command4's tip ends in two line breaks; the tooltip control drops empty lines at the end, so each of
# them holds a no-break space.
TOOLTIP_4 = "Кравиологию надо изучать, а не читать как \"Унесённые ветром\".\r\n\u00a0\r\n\u00a0"
CLIENT_96 = [158, 168, 520, 448]
CLIENT_144 = [237, 252, 780, 672]
# Controls in the window's z-order, which is its tab order: Command1, Label1, Command2, Command3, Command4.
RECTS_96 = [[16, 368, 105, 57], [8, 0, 497, 353], [136, 368, 113, 57], [264, 368, 105, 57], [400, 368, 105, 57]]
TAB_STOPS = [True, False, False, True, True]
LEFT_MARGIN, ON_PANEL = (3, 200), (250, 200)
WS_MAXIMIZEBOX, WS_MINIMIZEBOX, WS_THICKFRAME, WS_SYSMENU, CS_DBLCLKS = 0x10000, 0x20000, 0x40000, 0x80000, 0x8
# Windows 10's colours, pinned in the prefix, and one that no system ships, set by the test.
SCROLLBAR, BUTTON_FACE, BACKGROUND, PANEL_BLUE = (200, 200, 200), (240, 240, 240), (0, 0, 0), (0, 0, 255)
UNUSUAL_SCROLLBAR = (12, 140, 96)
SCREEN = (1600, 1200)

def xdotool(*args: str) -> None:
    subprocess.run(["xdotool", *args], check=True)


class Probe:
    """Our Win32 console probe, started once in the prefix; one JSON answer a command."""

    def __init__(self, path: str) -> None:
        self.process = subprocess.Popen(["wine", path], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.announced: list[str] = []  # the names announced to assistive technology, in order

    def ask(self, *fields: str) -> dict:
        assert self.process.stdin and self.process.stdout
        self.process.stdin.write(("\t".join(fields) + "\n").encode("utf-8"))
        self.process.stdin.flush()
        return json.loads(self.process.stdout.readline().decode("utf-8"))

    def snapshot(self) -> dict:
        answer = self.ask("snapshot", TITLE)
        self.announced += answer["announcedNames"]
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

    def __init__(self, path: str, probe: Probe) -> None:
        self.probe = probe
        self.process = subprocess.Popen(["wine", path])
        if not wait_for(lambda: self.form() is not None and self.panel_text() == WELCOME, 60):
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
        xdotool("mousemove", str(sx), str(sy))
        time.sleep(0.2)
        xdotool("click", "--repeat", str(repeat), "--delay", "120", "1")

    def click_button(self, index: int) -> None:
        rect = [c for c in self.controls() if c["className"] == "Button"][index]["rect"]
        self.click(rect[0] + rect[2] // 2, rect[1] + rect[3] // 2)

    def close_by_its_button(self) -> int | None:
        window = self.form()["window"]
        # The caption's close button, drawn by wine at the title bar's right end.
        xdotool("mousemove", str(window[0] + window[2] - 14), str(window[1] + 13))
        time.sleep(0.2)
        xdotool("click", "1")
        try:
            return self.process.wait(30)
        except subprocess.TimeoutExpired:
            return None


def key(*keys: str) -> None:
    xdotool("key", "--delay", "100", *keys)
    time.sleep(0.3)


class Shot:
    def __init__(self, artifacts: Path, name: str) -> None:
        path = artifacts / f"{name}.png"
        subprocess.run(["import", "-window", "root", str(path)], check=True)
        self.rgb = subprocess.run(["convert", str(path), "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout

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
    prompt = program.dialog(PROMPT[1])
    if not check(f"{name}: the go-to prompt opens", prompt is not None, [d["title"] for d in program.dialogs()]):
        return None
    return prompt


def check_window_at_96_dpi(program: Program, artifacts: Path, entries: list[str]) -> None:
    form = program.form()
    check("the title", form["title"] == TITLE, form["title"])
    check("client area at 158,168, 520 x 448", form["client"] == CLIENT_96, form["client"])
    style = form["style"]
    check("sizable, with minimize and the system menu", style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_SYSMENU) ==
          WS_THICKFRAME | WS_MINIMIZEBOX | WS_SYSMENU, hex(style))
    check("no maximize box", style & WS_MAXIMIZEBOX == 0, hex(style))
    check("the window class takes double clicks", form["classStyle"] & CS_DBLCLKS != 0, hex(form["classStyle"]))
    controls = form["controls"]
    check("the controls at their places, in tab order", [c["rect"] for c in controls] == RECTS_96,
          [c["rect"] for c in controls])
    check("the captions", [c["text"] for c in controls if c["className"] == "Button"] == CAPTIONS,
          [c["text"] for c in controls])
    check("tab stops: Command1, Command3, Command4", [c["tabStop"] for c in controls] == TAB_STOPS,
          [c["tabStop"] for c in controls])
    check("the welcome text", program.panel_text() == WELCOME, program.panel_text())
    check("Command1 has the focus", wait_for(lambda: program.focused() == CAPTIONS[0]), program.focused())

    # Before any input: a lower-limit box from the fresh window.
    program.click_button(1)
    check_message(program, LOWER, "back from the start")
    check("the panel still shows the welcome text", program.panel_text() == WELCOME)

    program.probe.announced.clear()
    program.click_button(3)
    check("forward shows entry 1", wait_for(lambda: program.panel_text() == entries[1]), program.panel_text())
    check("the panel's new text is announced", wait_for(lambda: program.form() and entries[1] in program.probe.announced, 5),
          [name[:20] for name in program.probe.announced])

    prompt = open_prompt(program, "go to 401")
    if prompt:
        texts = [c["text"] for c in prompt["controls"] if c["className"] == "Static"]
        edits = [c for c in prompt["controls"] if c["className"] == "Edit"]
        check("the prompt's text", texts == [PROMPT[0]], texts)
        check("one edit line holding \"0\", selected", [(e["text"], e["selection"]) for e in edits] == [("0", [0, 1])],
              edits)
        check("OK and Cancel", [c["text"] for c in prompt["controls"] if c["className"] == "Button"] == ["OK", "Cancel"])
        check("the prompt's whole title shows", prompt["titleWidth"] <= prompt["titleRoom"],
              (prompt["titleWidth"], prompt["titleRoom"]))
        Shot(artifacts, "prompt")
        xdotool("type", "--delay", "80", "401")
        key("Return")
        check_message(program, UPPER, "go to 401")
        check("then entry 400", wait_for(lambda: program.panel_text() == entries[400]), program.panel_text())

    if open_prompt(program, "cancel"):
        xdotool("type", "--delay", "80", "5")
        key("Escape")
        check("cancel closes the prompt and changes nothing", program.no_dialog() and program.panel_text() == entries[400])

    program.click(*LEFT_MARGIN, repeat=2)
    check_message(program, ABOUT, "about box from the left margin")
    check("after the about box, the panel is as it was", program.panel_text() == entries[400])
    program.click(*ON_PANEL, repeat=2)
    time.sleep(1.5)
    check("a double click on the panel opens nothing", not program.dialogs(), program.dialogs())
    check("the panel takes no focus", program.focused() in CAPTIONS, program.focused())

    # The keyboard: Command1 → Command3 → Command4 → Command1; Command2 is skipped.
    program.click_button(0)
    check("a click focuses Command1", wait_for(lambda: program.focused() == CAPTIONS[0]), program.focused())
    for expected in (CAPTIONS[2], CAPTIONS[3], CAPTIONS[0]):
        key("Tab")
        check(f"Tab moves the focus to {expected!r}", wait_for(lambda: program.focused() == expected, 5), program.focused())
    key("shift+Tab")
    check("Shift+Tab goes back to Command4", wait_for(lambda: program.focused() == CAPTIONS[3], 5), program.focused())
    key("Return")
    check_message(program, UPPER, "Enter presses Command4 at entry 400")
    key("shift+Tab", "space")
    prompt = program.dialog(PROMPT[1])
    check("Space presses Command3: the prompt", prompt is not None, program.dialogs())
    if prompt:
        key("Escape")
        program.no_dialog()

    program.probe.ask("maximize", TITLE)
    time.sleep(1)  # time for the request to reach the window; then, however slow the machine, it is undone
    restored = wait_for(lambda: (lambda f: f if not f["zoomed"] and f["client"] == CLIENT_96 else None)(program.form()), 10)
    form = restored or program.form()
    check("maximizing is refused", restored is not None, (form["zoomed"], form["client"]))

    program.click(*LEFT_MARGIN)  # the pointer off the controls, so no tooltip covers them
    xdotool("mousemove", "1500", "1100")
    time.sleep(0.5)
    shot = Shot(artifacts, "window-96dpi")
    left, top = form["client"][:2]
    check("the panel is blue", shot.pixel(left + 250, top + 300) == PANEL_BLUE, shot.pixel(left + 250, top + 300))
    check("the window's background is the system's", shot.pixel(left + 3, top + 440) == BACKGROUND,
          shot.pixel(left + 3, top + 440))
    check_faces(shot, form, SCROLLBAR, "Windows 10's scroll-bar grey")

    # Tooltips: Command2's in one line, Command4's with the two empty lines of its line breaks below it.
    tips = {}
    for index, text in ((2, TOOLTIP_2), (4, TOOLTIP_4)):
        x, y, _, _ = form["controls"][index]["rect"]
        xdotool("mousemove", str(left + x + 50), str(top + y + 20))
        tips[index] = wait_for(lambda: next((t for t in program.probe.snapshot()["tooltips"] if t["text"] == text), None), 10)
        check(f"Command{index}'s tooltip shows", tips[index] is not None, program.probe.snapshot()["tooltips"])
        Shot(artifacts, f"tooltip-{index}")
        xdotool("mousemove", "1500", "1100")
        wait_for(lambda: not program.probe.snapshot()["tooltips"], 10)
    if tips[2] and tips[4]:
        check("Command4's tooltip is three lines high", tips[4]["rect"][3] > 2 * tips[2]["rect"][3],
              (tips[4]["rect"], tips[2]["rect"]))

    status = program.close_by_its_button()
    check("closing the window ends the process with exit code 0", status == 0, status)


def check_faces(shot: Shot, form: dict, painted: tuple[int, int, int], name: str) -> None:
    left, top = form["client"][:2]
    buttons = [c for c in form["controls"] if c["className"] == "Button"]
    for number, button in enumerate(buttons, start=1):
        x, y, width, height = button["rect"]
        face = [left + x + 4, top + y + 4, width - 8, height - 8]
        share = shot.share(face, painted)
        if number <= 2:
            check(f"Command{number}'s face is painted in {name}", share > 0.5, f"{share:.2f} of the face")
        else:
            check(f"Command{number}'s face is the standard one", shot.share(face, BUTTON_FACE) > 0.5 and share == 0,
                  f"{share:.2f} painted")


def check_window_at_144_dpi(program: Program, artifacts: Path) -> None:
    form = program.form()
    check("at 144 dpi: client area at 237,252, 780 x 672", form["client"] == CLIENT_144, form["client"])
    check("at 144 dpi: the panel 745 x 529 at 12,0", form["controls"][1]["rect"] == [12, 0, 745, 529],
          form["controls"][1]["rect"])
    xdotool("mousemove", "1500", "1100")
    time.sleep(0.5)
    shot = Shot(artifacts, "window-144dpi")
    check_faces(shot, form, UNUSUAL_SCROLLBAR, f"the scroll-bar colour set in the registry, {UNUSUAL_SCROLLBAR}")
    status = program.close_by_its_button()
    check("at 144 dpi: closing gives exit code 0", status == 0, status)


def run(args: argparse.Namespace) -> None:
    artifacts = Path(args.artifacts)
    dump = subprocess.run(["wine", args.dump], check=True, capture_output=True).stdout.decode("utf-8")
    entries = [json.loads(line)["text"] for line in dump.splitlines() if line.strip()]
    check("the table has 401 entries", len(entries) == 401, len(entries))
    probe = Probe(args.probe)
    try:
        check_window_at_96_dpi(Program(args.program, probe), artifacts, entries)
        # The program asks the system for its colours and density: set both anew for a second start.
        colour = " ".join(map(str, UNUSUAL_SCROLLBAR))
        check("the registry takes the new scroll-bar colour",
              probe.ask("set-string", r"Control Panel\Colors", "Scrollbar", colour)["ok"])
        check("the registry takes 144 dpi", probe.ask("set-dword", r"Control Panel\Desktop", "LogPixels", "144")["ok"])
        check_window_at_144_dpi(Program(args.program, probe), artifacts)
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
    except Exception as error:  # a window that never came is a failure like any other
        check("the run completes", False, repr(error))
    return summary()


if __name__ == "__main__":
    sys.exit(main())
