#!/usr/bin/python3
"""kraviology end to end in a Wayland session: the real program under weston with Xwayland (run_wayland.sh
starts them), with Qt's Wayland platform installed and no platform named for Qt. The program runs through
Xwayland, so its window has its title and size, and refuses maximize; weston maximizes a window of
another program (xev) all the same, so the refusal is the program's. Named by QT_QPA_PLATFORM, the Wayland
platform keeps the last word. Checks against the window's description that aphorism-dump prints.

    e2e_wayland.py --program PATH/kraviology --artifacts DIR [--dump PATH/aphorism-dump]
"""

from __future__ import annotations

import os
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from checks import check, part, summary, wait_for  # noqa: E402
from program_data import Window, driver_arguments, load_window  # noqa: E402
import x11_window  # noqa: E402

REFUSED_STATES = {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_FULLSCREEN"}
# The forms of maximize weston's X window manager offers, as the state changes a client asks for, each with the
# state that shows it granted.
FORMS = [
    ("maximize", "maximized_vert,maximized_horz", "_NET_WM_STATE_MAXIMIZED_VERT"),
    ("full screen", "fullscreen", "_NET_WM_STATE_FULLSCREEN"),
]


def xdotool(*args: str) -> str:
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True).stdout


def change_state(window: str, change: str) -> None:
    subprocess.run(["wmctrl", "-i", "-r", window, "-b", change], check=True)


def loaded_platform(pid: int) -> str | None:
    """The Qt platform plugin the process has loaded: xcb, wayland or None yet."""
    maps = Path(f"/proc/{pid}/maps").read_text(encoding="utf-8")
    if "libqxcb.so" in maps:
        return "xcb"
    if "libqwayland" in maps:
        return "wayland"
    return None


def start(program: str, **environment: str) -> subprocess.Popen:
    return subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            env={**os.environ, **environment})


def stop(process: subprocess.Popen) -> None:
    if process.poll() is None:
        process.kill()
    process.wait()


class Control:
    """A window of another program, which takes every maximize weston grants; toggling one of its states is
    also the test's barrier: once weston has handled it, it has handled every request sent before."""

    def __init__(self) -> None:
        self.process = subprocess.Popen(["xev", "-geometry", "300x200+600+400"], stdout=subprocess.DEVNULL)
        self.window = wait_for(lambda: xdotool("search", "--onlyvisible", "--name", "^Event Tester$").split()[0], 15)
        if not self.window:
            raise RuntimeError("the control window did not appear")

    def granted(self, change: str, shown: str) -> bool:
        """Whether weston grants the state change to it; it is taken back afterwards."""
        change_state(self.window, "add," + change)
        granted = wait_for(lambda: shown in x11_window.states(self.window), 10) is True
        change_state(self.window, "remove," + change)
        wait_for(lambda: shown not in x11_window.states(self.window), 10)
        return granted

    def stop(self) -> None:
        stop(self.process)


def check_through_xwayland(program: str, layout: Window) -> None:
    process = start(program)
    control = None
    try:
        window = wait_for(lambda: xdotool("search", "--onlyvisible", "--pid", str(process.pid)).split()[0], 15)
        check("the window opens on the session's X display", window, "no X window of the program")
        check("Qt runs on its X11 platform", wait_for(lambda: loaded_platform(process.pid), 10) == "xcb",
              f"{loaded_platform(process.pid)}")
        if not window:
            return
        check("the title", x11_window.title(window) == layout.title, repr(x11_window.title(window)))
        size = layout.client[2:]
        # Weston's desktop shell places every new window itself, and puts one back from maximize at a place of
        # its own; under it no X client keeps its place, so the place is told, not checked. (Compositors that
        # honour an X client's place, as openbox does, are the other end-to-end test's.)
        check(f"the client area is {size[0]} x {size[1]}", wait_for(lambda: x11_window.geometry(window)[2:] == size, 10),
              f"{x11_window.geometry(window)}")
        print(f"note weston placed the client area at {x11_window.geometry(window)[:2]}", flush=True)

        def plain() -> bool:
            return x11_window.geometry(window)[2:] == size and not set(x11_window.states(window)) & REFUSED_STATES

        control = Control()
        for name, change, shown in FORMS:
            with part(name):
                check(f"{name}: weston grants it to another window", control.granted(change, shown))
                change_state(window, "add," + change)
                control.granted(change, shown)  # weston has handled the request
                back = wait_for(plain, 10)
                control.granted(change, shown)  # and whatever the refusal asked of it
                check(f"{name}: the window stays out of it, as large as it was", back and plain(),
                      f"{x11_window.geometry(window)} {x11_window.states(window)}")
    finally:
        if control:
            control.stop()
        stop(process)


def check_named_platform(program: str) -> None:
    process = start(program, QT_QPA_PLATFORM="wayland")
    try:
        check("QT_QPA_PLATFORM=wayland: Qt runs natively on Wayland",
              wait_for(lambda: loaded_platform(process.pid), 10) == "wayland", f"{loaded_platform(process.pid)}")
        check("QT_QPA_PLATFORM=wayland: the program runs", process.poll() is None, f"status {process.poll()}")
    finally:
        stop(process)


def main() -> int:
    args, dump = driver_arguments(__doc__.splitlines()[0])
    try:
        layout = load_window(dump)
        with part("through Xwayland"):
            check_through_xwayland(args.program, layout)
        with part("a platform named by the user"):
            check_named_platform(args.program)
    except Exception as error:  # noqa: BLE001  (a broken run is a failure, with what broke it)
        check("the run completes", False, repr(error))
    return summary()


if __name__ == "__main__":
    sys.exit(main())
