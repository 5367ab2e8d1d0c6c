"""What the program says of itself through aphorism-dump, for the end-to-end drivers: the table's entries, and
the window's description (its texts, its controls' places in pixels, its colours), against which the drivers
check the running program instead of holding copies of their own."""

from __future__ import annotations

import argparse
import json
import subprocess
from pathlib import Path

Rect = tuple[int, int, int, int]


def centre(rect: Rect) -> tuple[int, int]:
    return rect[0] + rect[2] // 2, rect[1] + rect[3] // 2


class Window:
    """The window at one density; each message as (text, title), the go-to prompt as (prompt, title)."""

    def __init__(self, description: dict) -> None:
        def pixels(rect: dict) -> Rect:
            return tuple(rect["pixels"])

        def message(key: str) -> tuple[str, str]:
            return description[key]["text"], description[key]["title"]

        buttons = description["buttons"]
        panel = description["panel"]
        self.dpi: int = description["dpi"]
        self.title: str = description["title"]
        self.welcome: str = description["welcomeText"]
        self.client = pixels(description["clientArea"])
        self.panel = pixels(panel["rect"])
        self.button_rects = [pixels(b["rect"]) for b in buttons]
        self.button_centres = [centre(rect) for rect in self.button_rects]
        self.captions: list[str] = [b["caption"] for b in buttons]
        self.tooltips: list[str] = [b["toolTip"] for b in buttons]
        self.panel_tooltip: str = panel["toolTip"]
        self.tab_stops: list[bool] = [b["tabStop"] for b in buttons]
        # The colour each button's face is painted in, None for the standard face.
        self.faces = [tuple(b["face"]["rgb"]) if b["face"] else None for b in buttons]
        self.panel_background = tuple(panel["background"]["rgb"])
        self.panel_text = tuple(panel["text"]["rgb"])
        self.background = tuple(description["background"]["rgb"])
        self.lower, self.upper, self.about = message("lowerLimit"), message("upperLimit"), message("about")
        self.prompt = description["goTo"]["prompt"], description["goTo"]["title"]
        # The controls' places in their tab order, the panel's among the buttons'.
        indexed = [(b["tabIndex"], pixels(b["rect"])) for b in buttons] + [(panel["tabIndex"], self.panel)]
        self.rects_in_tab_order = [rect for _, rect in sorted(indexed)]


class Points:
    """Where the driver points, relative to the client area, from the controls' places."""

    def __init__(self, window: Window) -> None:
        panel_left, panel_top, panel_width, panel_height = window.panel
        middle = panel_top + panel_height // 2
        self.left_margin = (panel_left // 2, middle)  # the bare surface left of the panel
        self.on_panel = centre(window.panel)
        # A first click on the panel's left edge and a second on the margin beside it: close enough for one
        # double click.
        self.panel_edge, self.margin_beside = (panel_left + 2, middle), (panel_left - 2, middle)
        self.low_margin = (panel_left // 2, window.client[3] - 8)  # bare surface below the panel's side
        self.widened = (window.client[2] + 130, middle)  # on the background a widening uncovers
        # On the panel below the lines of a short text.
        self.bare_panel = (panel_left + panel_width // 2, panel_top + panel_height * 5 // 6)


def _run(command: list[str]) -> str:
    return subprocess.run(command, check=True, capture_output=True).stdout.decode("utf-8")


def load_window(dump: list[str], dpi: int | None = None) -> Window:
    """The window's description from the dump command (a path, or e.g. wine and a path), at dpi or 96."""
    return Window(json.loads(_run([*dump, "--window", *([str(dpi)] if dpi else [])])))


def load_entries(dump: list[str]) -> list[str]:
    """The table's 401 texts, in index order."""
    return [json.loads(line)["text"] for line in _run(dump).splitlines() if line.strip()]


def driver_arguments(description: str, *extra: tuple[str, dict]) -> tuple[argparse.Namespace, list[str]]:
    """The drivers' command line: --program, --artifacts (made if missing), --dump (by default the aphorism-dump
    of the build tree the program is in) and any extra options; gives the arguments and the dump's command."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--program", required=True)
    parser.add_argument("--artifacts", required=True, type=Path)
    for name, options in extra:
        parser.add_argument(name, **options)
    parser.add_argument("--dump", help="aphorism-dump; by default the one of the build tree the program is in")
    args = parser.parse_args()
    args.artifacts.mkdir(parents=True, exist_ok=True)
    return args, [args.dump or str(Path(args.program).resolve().parent.parent / "tools" / "aphorism-dump")]
