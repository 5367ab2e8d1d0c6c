#!/usr/bin/python3
"""kraviology's start where the desktop lacks something, end to end: with no display at all it says so in one
line and ends with status 1; in an X session without a session bus (run_start.sh gives one) it runs, and once
it has ended no process of its run is left (no D-Bus daemon autolaunched) and nothing is written in its home.

    e2e_start.py --program PATH/kraviology --artifacts DIR
"""

from __future__ import annotations

import argparse
import os
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from checks import check, part, summary, wait_for  # noqa: E402

DESKTOP = ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")


def xdotool(*args: str) -> str:
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True).stdout


def processes_with(home: str) -> list[str]:
    """The processes whose environment names home as theirs: what a run started under it, and left."""
    found = []
    for entry in Path("/proc").iterdir():
        try:
            if entry.name.isdigit() and f"HOME={home}".encode() in (entry / "environ").read_bytes().split(b"\0"):
                command = (entry / "cmdline").read_bytes().replace(b"\0", b" ").decode(errors="replace").strip()
                found.append(f"{entry.name} {command}")
        except OSError:
            continue  # gone meanwhile, or not ours to read
    return found


def check_no_desktop(program: str) -> None:
    environment = {k: v for k, v in os.environ.items() if k not in DESKTOP}
    run = subprocess.run([program], capture_output=True, text=True, env=environment, timeout=30)
    said = (run.stdout + run.stderr).strip().splitlines()
    check("without a display: status 1", run.returncode == 1, f"{run.returncode}")
    check("without a display: one line that it needs a desktop", len(said) == 1 and "desktop" in said[0], f"{said}")


def check_no_session_bus(program: str) -> None:
    home = tempfile.mkdtemp(prefix="kravi-home-")
    try:
        environment = {**{k: v for k, v in os.environ.items() if k != "DBUS_SESSION_BUS_ADDRESS"}, "HOME": home}
        process = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=environment)
        window = wait_for(lambda: xdotool("search", "--onlyvisible", "--pid", str(process.pid)).split()[0], 15)
        check("without a session bus: the window opens", window, "no window")
        if window:
            xdotool("windowactivate", "--sync", window)
            xdotool("key", "--clearmodifiers", "alt+F4")
        try:
            status = process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            status = process.wait()
        check("without a session bus: closing ends it with status 0", status == 0, f"{status}")
        left = processes_with(home)
        check("without a session bus: no process of the run is left", not left, f"{left}")
        written = sorted(str(path.relative_to(home)) for path in Path(home).rglob("*"))
        check("without a session bus: nothing is written in the home", not written, f"{written}")
        for line in left:
            subprocess.run(["kill", line.split()[0]], check=False)
    finally:
        subprocess.run(["rm", "-rf", home], check=False)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--artifacts", required=True, type=Path)
    args = parser.parse_args()
    with part("no display"):
        check_no_desktop(args.program)
    with part("no session bus"):
        check_no_session_bus(args.program)
    return summary()


if __name__ == "__main__":
    sys.exit(main())
