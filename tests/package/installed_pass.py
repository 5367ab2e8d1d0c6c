#!/usr/bin/python3
"""A short pass through the installed program, and proof that its panel is drawn in the comic face that the
program carries in its own data folder while neither the machine nor the user has that face installed.

The proof compares the panel's pixels at start in three runs: the installed program (A); the same binary
copied to a folder with no data folder beside it, so it has no face of its own (B); and that copy again with
the carried face offered to it through fontconfig instead (C). A differs from B, so the carried file changes
the panel; A equals C, so what it draws is that face. Run by run_e2e.sh inside its X session.

    installed_pass.py --program /usr/bin/kraviology --artifacts DIR --dump PATH/aphorism-dump
"""

from __future__ import annotations

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "e2e"))
import e2e_window as e2e  # noqa: E402  (the driver of the full pass, whose helpers this pass shares)
import pyatspi  # noqa: E402
from program_data import Window, load_entries, load_window  # noqa: E402

FONTCONFIG_WITH_FACE = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="no">/etc/fonts/fonts.conf</include>
  <dir>{fonts}</dir>
  <cachedir>{cache}</cachedir>
</fontconfig>
"""


def installed_families() -> str:
    return subprocess.run(["fc-list", ":", "family"], check=True, capture_output=True, text=True).stdout.lower()


def panel_pixels(program: e2e.Program, artifacts: Path, name: str) -> bytes:
    """The panel's pixels as raw RGB, once the window has settled with the pointer off it."""
    e2e.xdotool("mousemove", *e2e.AWAY)
    e2e.wait_for(lambda: program.tooltip() is None, 10)
    panel = program.descendants(program.main_window(), "label")[0]
    box = panel.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    shot = e2e.settled_screenshot(artifacts, name, (box.x, box.y, box.width, box.height))
    return subprocess.run(["convert", str(shot), "-crop", f"{box.width}x{box.height}+{box.x}+{box.y}",
                           "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout


def differing(first: bytes, second: bytes) -> int:
    return sum(1 for a, b in zip(first, second) if a != b) + abs(len(first) - len(second))


def start_pixels(path: str, window: Window, artifacts: Path, name: str) -> bytes:
    program = e2e.Program(path, window)
    try:
        return panel_pixels(program, artifacts, name)
    finally:
        program.stop()


def run(program_path: str, window: Window, artifacts: Path, entry_1: str, work: Path) -> None:
    fonts = Path(program_path).resolve().parent.parent / "share" / "kraviology" / "fonts"
    user_fonts = Path(os.environ["HOME"]) / ".local" / "share" / "fonts"
    e2e.check("the user's font folder is absent", not user_fonts.exists(), str(user_fonts))
    families = installed_families()
    e2e.check("no comic face is installed on the machine or for the user", "comic" not in families,
              ", ".join(f for f in families.splitlines() if "comic" in f))

    program = e2e.Program(program_path, window)
    try:
        title = e2e.xdotool("getwindowname", program.window).strip()
        e2e.check("the window opens with its title", title == window.title, repr(title))
        carried = panel_pixels(program, artifacts, "installed-start.png")
        program.click(window.button_centres[3])
        e2e.check("forward shows entry 1", e2e.wait_for(lambda: program.panel_text() == entry_1, 10) is True,
                  repr(program.panel_text()[:40]))
        status = program.close_by_window_manager()
        e2e.check("closing the window ends the process with status 0", status == 0, f"{status}")
    finally:
        program.stop()

    bare = work / "bin" / "kraviology"
    bare.parent.mkdir(parents=True)
    shutil.copy2(program_path, bare)
    fallback = start_pixels(str(bare), window, artifacts, "without-face-start.png")
    config = work / "fonts.conf"
    config.write_text(FONTCONFIG_WITH_FACE.format(fonts=fonts, cache=work / "fontconfig-cache"), encoding="utf-8")
    os.environ["FONTCONFIG_FILE"] = str(config)
    try:
        offered = start_pixels(str(bare), window, artifacts, "face-from-fontconfig-start.png")
    finally:
        del os.environ["FONTCONFIG_FILE"]

    e2e.check("without its data folder the panel looks different (the fallback face)",
              differing(carried, fallback) > 1000, f"{differing(carried, fallback)} bytes differ")
    e2e.check("the panel is drawn in the carried comic face", differing(carried, offered) == 0,
              f"{differing(carried, offered)} bytes differ from the face offered through fontconfig")
    e2e.check("the user's font folder is still absent", not user_fonts.exists(), str(user_fonts))


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--artifacts", required=True, type=Path)
    parser.add_argument("--dump", required=True, help="aphorism-dump, for the window's description and entry 1")
    args = parser.parse_args()
    args.artifacts.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        try:
            run(args.program, load_window([args.dump]), args.artifacts, load_entries([args.dump])[1], Path(work))
        except Exception as error:  # a broken run is a failure, with what broke it
            e2e.check("the run completes", False, repr(error))
    return e2e.summary()


if __name__ == "__main__":
    sys.exit(main())
