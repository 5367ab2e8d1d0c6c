"""A top-level X window as the end-to-end drivers read it from outside, through the X tools: its client area on
the screen, its window-manager states, its title."""

from __future__ import annotations

import re
import subprocess

Rect = tuple[int, int, int, int]


def _read(*command: str) -> str:
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def geometry(window: str) -> Rect:
    """The client area's place on the screen and its size."""
    info = _read("xwininfo", "-id", window)
    value = {k: int(v) for k, v in re.findall(r"(Absolute upper-left X|Absolute upper-left Y|Width|Height):\s+(-?\d+)", info)}
    return value["Absolute upper-left X"], value["Absolute upper-left Y"], value["Width"], value["Height"]


def states(window: str) -> list[str]:
    """The _NET_WM_STATE atoms the window manager has set on the window."""
    return re.findall(r"_NET_WM_STATE_\w+", _read("xprop", "-id", window, "_NET_WM_STATE"))


def title(window: str) -> str:
    """The window's UTF-8 title (_NET_WM_NAME), as xprop prints it."""
    match = re.search(r'= "(.*)"$', _read("xprop", "-id", window, "-notype", "_NET_WM_NAME").strip(), re.S)
    return match.group(1) if match else ""
