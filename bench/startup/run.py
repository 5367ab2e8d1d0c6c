#!/usr/bin/env python3
"""Start-up of kraviology against a floor of bare Qt and against the peers a user would write instead, each
measured in one run, in one X server of our own.

    bench/startup/run.py [--build DIR] [--kraviology PROGRAM] [--windows-build WDIR] [--kraviology-exe EXE]
                         [--only linux|windows] [--quick]

DIR is a configured and built tree (default: build/default); PROGRAM, another build of the program to
measure in place of DIR's (an older one, say). On Linux it measures the floor (kravi_startup_floor), the
naive peer (kravi_startup_naive_peer: plain Qt widgets, the panel's face loaded from its file, the icon set)
and the program, and prints the program's figure over the floor's and over the peer's:

  instructions to first frame   callgrind, median of 3 starts
  wall time to first frame      from process start to its end right after the first frame, median of 21
  peak RSS                      the process's peak resident set, median over the same starts
  click -> repaint              from Command4's release reaching the program to the panel's repaint
                                reaching the X server, median of 30 clicks by xdotool, 0.15 s apart
  idle system calls             strace -f -c over 60 s, after 5 s of settling

WDIR is a built tree of the windows preset (default: build/windows); EXE, another build of the Windows
program to measure in place of WDIR's. Under wine, in a fresh prefix of its own
set as the end-to-end test sets its one, it measures the minimal Win32 peer (kravi_startup_win32_peer.exe:
the system's controls, the current common controls, one tooltip control) and kraviology.exe, alternately,
and prints the program's figure over the peer's:

  time to window mapped         from process start to the X server mapping the process's window, median of 11
  peak RSS                      the process's peak resident set until then, median over the same starts

The preloaded probe (libkravi_first_frame_probe.so) ends a Qt program right after its first frame, or, with
KRAVI_PROBE=stay, keeps it running and reports where Command4 is and how long each click took. The programs
run without a window manager and without a session bus, so that neither starts one. --quick takes fewer
samples and a short idle time, for the tests: it checks that the benchmark runs, not what it finds.
"""

from __future__ import annotations

import argparse
import ctypes
import os
import re
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


LINUX_PROGRAMS = ("floor", "naive peer", "kraviology")
WINDOWS_PROGRAMS = ("Win32 peer", "kraviology.exe")


@dataclass
class Counts:
    callgrind_runs: int
    timed_runs: int
    clicks: int
    settle_seconds: float
    idle_seconds: float
    wine_runs: int


FULL = Counts(callgrind_runs=3, timed_runs=21, clicks=30, settle_seconds=5, idle_seconds=60, wine_runs=11)
QUICK = Counts(callgrind_runs=1, timed_runs=3, clicks=3, settle_seconds=0.5, idle_seconds=1, wine_runs=2)


class Failure(Exception):
    pass


class XServer:
    """Xvfb on the first free display, stopped on exit."""

    def __enter__(self) -> str:
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as display_number:
            number = display_number.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        return ":" + number

    def __exit__(self, *_) -> None:
        self.process.terminate()
        self.process.wait()


class Bench:
    def __init__(self, build: Path, program: Path, display: str, runtime_dir: str, counts: Counts) -> None:
        self.probe = build / "bench/startup/libkravi_first_frame_probe.so"
        self.programs = {"floor": build / "bench/startup/kravi_startup_floor",
                         "naive peer": build / "bench/startup/kravi_startup_naive_peer", "kraviology": program}
        for path in (self.probe, *self.programs.values()):
            if not path.exists():
                raise Failure(f"{path} is not built")
        self.counts = counts
        self.environment = {key: value for key, value in os.environ.items()
                            if not key.startswith(("QT_", "LD_", "DBUS_", "XDG_RUNTIME"))}
        self.environment.update(DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime_dir,
                                DBUS_SESSION_BUS_ADDRESS="disabled:")

    def probed(self, stay: bool = False) -> dict[str, str]:
        environment = dict(self.environment, LD_PRELOAD=str(self.probe))
        if stay:
            environment["KRAVI_PROBE"] = "stay"
        return environment

    def instructions(self, name: str, scratch: Path) -> list[int]:
        """Instructions to the first frame under callgrind, one figure a start; the starts run side by side."""
        outputs = [scratch / f"callgrind.{name}.{i}" for i in range(self.counts.callgrind_runs)]
        runs = [subprocess.Popen(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}",
                                  str(self.programs[name])],
                                 env=self.probed(), stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
                for out in outputs]
        figures = []
        for run, out in zip(runs, outputs):
            _, errors = run.communicate()
            totals = re.search(r"^(?:summary|totals): (\d+)", out.read_text() if out.exists() else "", re.M)
            if run.returncode != 0 or totals is None:
                raise Failure(f"{name} under callgrind: exit {run.returncode}\n{errors}")
            figures.append(int(totals.group(1)))
        return figures

    def timed_start(self, name: str) -> tuple[float, int]:
        """Seconds from process start to its end after the first frame, and its peak RSS in bytes."""
        started = time.perf_counter()
        run = subprocess.Popen([str(self.programs[name])], env=self.probed(),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(run.pid, 0)
        elapsed = time.perf_counter() - started
        run.returncode = os.waitstatus_to_exitcode(status)
        if run.returncode != 0:
            raise Failure(f"{name} ended with {run.returncode}")
        return elapsed, usage.ru_maxrss * 1024

    def staying(self, name: str) -> tuple[subprocess.Popen, tuple[int, int]]:
        """The program running with the probe, after its first frame, and Command4's centre on the screen."""
        run = subprocess.Popen([str(self.programs[name])], env=self.probed(stay=True),
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        line = run.stdout.readline() if run.stdout else ""
        found = re.fullmatch(r"Command4 (\d+) (\d+)\n", line)
        if found is None:
            stop(run)
            raise Failure(f"{name} showed no Command4: {line!r}")
        return run, (int(found.group(1)), int(found.group(2)))

    def clicks(self, name: str) -> list[float]:
        """Seconds from each click on Command4 to the panel's repaint on the server."""
        run, (x, y) = self.staying(name)
        try:
            xdotool = dict(env=self.environment, check=True)
            subprocess.run(["xdotool", "mousemove", str(x), str(y)], **xdotool)
            time.sleep(0.3)
            figures = []
            assert run.stdout is not None
            for _ in range(self.counts.clicks):
                subprocess.run(["xdotool", "click", "1"], **xdotool)
                # The next click only once this one's repaint is reported, however slow the machine.
                ready, _, _ = select.select([run.stdout], [], [], 10)
                found = re.fullmatch(r"click-to-repaint-ns (\d+)\n", run.stdout.readline() if ready else "")
                if found is None:
                    raise Failure(f"{name}: no repaint reported after click {len(figures) + 1}")
                figures.append(int(found.group(1)) / 1e9)
        finally:
            stop(run)
        return figures

    def idle_system_calls(self, name: str, scratch: Path) -> int:
        """System calls of every thread of the shown program while nobody touches it."""
        # The pointer away from the window: over it, a tooltip would come and go.
        subprocess.run(["xdotool", "mousemove", "0", "0"], env=self.environment, check=True)
        run, _ = self.staying(name)
        report = scratch / f"strace.{name}"
        try:
            time.sleep(self.counts.settle_seconds)
            tracer = subprocess.Popen(["strace", "-f", "-c", "-o", str(report), "-p", str(run.pid)],
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(self.counts.idle_seconds)
            tracer.send_signal(signal.SIGINT)  # strace detaches and writes its summary
            tracer.wait()
        finally:
            stop(run)
        # strace ends by the signal it was sent, having written its summary.
        if tracer.returncode not in (0, -signal.SIGINT) or not report.exists():
            raise Failure(f"{name}: strace could not follow the program (exit {tracer.returncode})")
        summary = report.read_text()
        total = re.search(r"^[\d.]+\s+[\d.]+\s+\d+\s+(\d+)(?:\s+\d+)?\s+total$", summary, re.M)
        if total is None and "total" in summary:
            raise Failure(f"{name}: strace's summary was not understood:\n{summary}")
        return int(total.group(1)) if total else 0


def stop(run: subprocess.Popen) -> None:
    run.terminate()
    try:
        run.wait(timeout=10)
    except subprocess.TimeoutExpired:
        run.kill()
        run.wait()


def side_by_side(measure) -> dict[str, object]:
    """measure(name) for the Linux programs at once: the figures that do not depend on the processor's time."""
    results: dict[str, object] = {}
    errors: list[BaseException] = []

    def one(name: str) -> None:
        try:
            results[name] = measure(name)
        except BaseException as error:  # raised again below, in the caller's thread
            errors.append(error)

    threads = [threading.Thread(target=one, args=(name,)) for name in LINUX_PROGRAMS]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    if errors:
        raise errors[0]
    return results


class MapWatch:
    """A connection of our own to the X server that is told of each window mapped on the screen (libX11 by
    ctypes, so that the runner needs no module beyond Python's own)."""

    MAP_NOTIFY = 19
    SUBSTRUCTURE_NOTIFY_MASK = 1 << 19

    def __init__(self, display: str) -> None:
        x = ctypes.CDLL("libX11.so.6")
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XPending.argtypes = x.XFlush.argtypes = x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        x.XGetWindowProperty.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long, ctypes.c_int,
            ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
        x.XFree.argtypes = [ctypes.c_void_p]
        self.x = x
        # A window may be gone by the time it is asked about (wine's own short-lived ones): no error ends us.
        self.ignore_errors = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda *_: 0)
        x.XSetErrorHandler(self.ignore_errors)
        self.display = x.XOpenDisplay(display.encode())
        if not self.display:
            raise Failure(f"cannot open {display}")
        x.XSelectInput(self.display, x.XDefaultRootWindow(self.display), self.SUBSTRUCTURE_NOTIFY_MASK)
        x.XFlush(self.display)
        self.pid_atom = x.XInternAtom(self.display, b"_NET_WM_PID", 0)
        self.cardinal = 6  # XA_CARDINAL

    def mapped_by(self, pid: int, timeout: float) -> float:
        """perf_counter() when a window of process pid is mapped, at most timeout seconds from now."""
        deadline = time.perf_counter() + timeout
        event = (ctypes.c_long * 24)()  # XEvent; a XMapEvent's window is its sixth word
        while True:
            while self.x.XPending(self.display) == 0:
                left = deadline - time.perf_counter()
                if left <= 0 or not select.select([self.x.XConnectionNumber(self.display)], [], [], left)[0]:
                    raise Failure(f"process {pid} mapped no window in {timeout:g} s")
            self.x.XNextEvent(self.display, event)
            if event[0] & 0xFFFFFFFF == self.MAP_NOTIFY and self.window_pid(event[5]) == pid:
                return time.perf_counter()

    def window_pid(self, window: int) -> int | None:
        kind, size, count, after = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.c_void_p()
        if self.x.XGetWindowProperty(self.display, window, self.pid_atom, 0, 1, 0, self.cardinal, kind, size,
                                     count, after, data) != 0 or not data.value:
            return None
        pid = ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[0] if count.value == 1 else None
        self.x.XFree(data)
        return pid


class WineBench:
    """The Windows programs under wine in a fresh prefix of their own, in the same X server."""

    def __init__(self, build: Path, program: Path, display: str, scratch: Path) -> None:
        self.programs = {"Win32 peer": build / "bench/startup/kravi_startup_win32_peer.exe", "kraviology.exe": program}
        for path in self.programs.values():
            if not path.exists():
                raise Failure(f"{path} is not built")
        self.environment = {key: value for key, value in os.environ.items()
                            if not key.startswith(("WINE", "LD_", "DBUS_"))}
        self.environment.update(DISPLAY=display, WINEPREFIX=str(scratch / "wine"), WINEDEBUG="-all",
                                WINEDLLOVERRIDES="mscoree=;mshtml=", DBUS_SESSION_BUS_ADDRESS="disabled:")
        self.watch = MapWatch(display)

    def __enter__(self) -> "WineBench":
        """The prefix as the end-to-end test makes its one: wine's fonts and the panel's face, its settings."""
        wine = dict(env=self.environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run(["wineboot", "-i"], check=True, **wine)
        subprocess.run(["wineserver", "-w"], check=True, **wine)
        # Kept for the whole run: each start after it is quicker, the same for both programs.
        subprocess.run(["wineserver", "-p"], check=True, **wine)
        face = os.environ.get("KRAVI_PANEL_FONT") or str(ROOT / "build/default/share/kraviology/fonts/ComicRelief-Bold.ttf")
        fonts = Path(self.environment["WINEPREFIX"]) / "drive_c/windows/Fonts"
        for font in [*Path("/usr/share/wine/fonts").glob("*.ttf"), Path(face)]:
            if font.exists():
                shutil.copy(font, fonts)
        subprocess.run(["wine", "reg", "import", str(ROOT / "tests/win32/e2e/prefix.reg")], check=True, **wine)
        return self

    def __exit__(self, *_) -> None:
        subprocess.run(["wineserver", "-k"], env=self.environment, check=False)

    def timed_start(self, name: str) -> tuple[float, int]:
        """Seconds from process start to its window mapped, and its peak RSS in bytes until then."""
        started = time.perf_counter()
        run = subprocess.Popen(["wine", str(self.programs[name])], env=self.environment,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            mapped = self.watch.mapped_by(run.pid, timeout=60)
        finally:
            run.kill()
            _, _, usage = os.wait4(run.pid, 0)
            run.returncode = -signal.SIGKILL
        return mapped - started, usage.ru_maxrss * 1024


def print_header(columns: tuple[str, ...]) -> None:
    """One column a program, then the last program's figure over each other's."""
    print(f"{'':<30}" + "".join(f"{name:>15}" for name in columns) + "  " + f"{'':<6}" +
          "".join(f"{'÷ ' + name:>14}" for name in columns[:-1]))


def print_rows(columns: tuple[str, ...], rows: list[tuple[str, str, dict[str, float], float]]) -> None:
    """A row of figures a measure, under print_header's columns."""
    *others, program = columns
    for label, unit, figures, scale in rows:
        ratios = [f"{figures[program] / figures[other]:.2f}×" if figures[other]
                  else ("—" if figures[program] == 0 else "∞") for other in others]
        print(f"{label:<30}" + "".join(f"{figures[name] * scale:>15.2f}" for name in columns) + "  " +
              f"{unit:<6}" + "".join(f"{ratio:>14}" for ratio in ratios), flush=True)


def measure_linux(build: Path, program: Path, display: str, scratch: Path, counts: Counts) -> None:
    runtime_dir = scratch / "runtime"
    runtime_dir.mkdir(mode=0o700)
    bench = Bench(build, program, display, str(runtime_dir), counts)
    for name in bench.programs:
        bench.timed_start(name)  # warms the font caches and the file system

    print_header(LINUX_PROGRAMS)
    instructions = side_by_side(lambda name: statistics.median(bench.instructions(name, scratch)))
    print_rows(LINUX_PROGRAMS, [("instructions to first frame", "M", instructions, 1e-6)])

    starts: dict[str, list[tuple[float, int]]] = {name: [] for name in LINUX_PROGRAMS}
    for _ in range(counts.timed_runs):
        for name in starts:  # alternately, so that all meet the same load
            starts[name].append(bench.timed_start(name))
    wall = {name: statistics.median(t for t, _ in runs) for name, runs in starts.items()}
    rss = {name: statistics.median(r for _, r in runs) for name, runs in starts.items()}
    clicks = {name: statistics.median(bench.clicks(name)) for name in LINUX_PROGRAMS}
    idle = side_by_side(lambda name: bench.idle_system_calls(name, scratch))
    print_rows(LINUX_PROGRAMS, [("wall time to first frame", "ms", wall, 1e3),
                               ("peak RSS", "MiB", rss, 1 / 2**20),
                               ("click -> repaint", "ms", clicks, 1e3),
                               (f"idle system calls in {counts.idle_seconds:g} s", "", idle, 1)])


def measure_windows(build: Path, program: Path, display: str, scratch: Path, counts: Counts) -> None:
    with WineBench(build, program, display, scratch) as bench:
        for name in WINDOWS_PROGRAMS:
            bench.timed_start(name)  # warms wine's caches and the file system
        starts: dict[str, list[tuple[float, int]]] = {name: [] for name in WINDOWS_PROGRAMS}
        for _ in range(counts.wine_runs):
            for name in starts:  # alternately, so that both meet the same load
                starts[name].append(bench.timed_start(name))
    mapped = {name: statistics.median(t for t, _ in runs) for name, runs in starts.items()}
    rss = {name: statistics.median(r for _, r in runs) for name, runs in starts.items()}
    print_header(WINDOWS_PROGRAMS)
    print_rows(WINDOWS_PROGRAMS, [("time to window mapped (wine)", "ms", mapped, 1e3),
                                  ("peak RSS (wine)", "MiB", rss, 1 / 2**20)])


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", type=Path, default=ROOT / "build/default")
    parser.add_argument("--kraviology", type=Path, help="the program to measure (default: DIR/bin/kraviology)")
    parser.add_argument("--windows-build", type=Path, default=ROOT / "build/windows")
    parser.add_argument("--kraviology-exe", type=Path, help="the Windows program (default: WDIR/bin/kraviology.exe)")
    parser.add_argument("--only", choices=("linux", "windows"), help="measure one side alone")
    parser.add_argument("--quick", action="store_true", help="few samples, short idle time (for the tests)")
    args = parser.parse_args()
    counts = QUICK if args.quick else FULL

    with tempfile.TemporaryDirectory(prefix="kravi-startup-") as scratch_name, XServer() as display:
        scratch = Path(scratch_name)
        if args.only != "windows":
            build = args.build.resolve()
            program = args.kraviology.resolve() if args.kraviology else build / "bin/kraviology"
            measure_linux(build, program, display, scratch, counts)
        if args.only != "linux":
            windows_build = args.windows_build.resolve()
            exe = args.kraviology_exe.resolve() if args.kraviology_exe else windows_build / "bin/kraviology.exe"
            measure_windows(windows_build, exe, display, scratch, counts)
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failure as failure:
        print(f"startup bench: {failure}", file=sys.stderr)
        sys.exit(1)
