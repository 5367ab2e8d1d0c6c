#!/usr/bin/env python3
"""Start-up of kraviology against a floor of bare Qt, both measured in one run in one X server of our own.

    bench/startup/run.py [--build DIR] [--kraviology PROGRAM] [--quick]

DIR is a configured and built tree (default: build/default); PROGRAM, another build of the program to
measure in place of DIR's (an older one, say). For each of the floor (kravi_startup_floor) and
the program it prints, with the program's figure over the floor's:

  instructions to first frame   callgrind, median of 3 starts
  wall time to first frame      from process start to its end right after the first frame, median of 21
  peak RSS                      the process's peak resident set, median over the same starts
  click -> repaint              from Command4's release reaching the program to the panel's repaint
                                reaching the X server, median of 30 clicks by xdotool, 0.15 s apart
  idle system calls             strace -f -c over 60 s, after 5 s of settling

The preloaded probe (libkravi_first_frame_probe.so) ends a program right after its first frame, or, with
KRAVI_PROBE=stay, keeps it running and reports where Command4 is and how long each click took. The programs
run without a window manager and without a session bus, so that neither starts one. --quick takes fewer
samples and a short idle time, for the tests: it checks that the benchmark runs, not what it finds.
"""

from __future__ import annotations

import argparse
import os
import re
import select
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


@dataclass
class Counts:
    callgrind_runs: int
    timed_runs: int
    clicks: int
    settle_seconds: float
    idle_seconds: float


FULL = Counts(callgrind_runs=3, timed_runs=21, clicks=30, settle_seconds=5, idle_seconds=60)
QUICK = Counts(callgrind_runs=1, timed_runs=3, clicks=3, settle_seconds=0.5, idle_seconds=1)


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
        self.programs = {"floor": build / "bench/startup/kravi_startup_floor", "kraviology": program}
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
    """measure(name) for both programs at once: the figures that do not depend on the processor's time."""
    results: dict[str, object] = {}
    errors: list[BaseException] = []

    def one(name: str) -> None:
        try:
            results[name] = measure(name)
        except BaseException as error:  # raised again below, in the caller's thread
            errors.append(error)

    threads = [threading.Thread(target=one, args=(name,)) for name in ("floor", "kraviology")]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    if errors:
        raise errors[0]
    return results


def print_row(label: str, unit: str, floor: float, program: float, scale: float = 1.0) -> None:
    ratio = f"{program / floor:.2f}×" if floor else ("—" if program == 0 else "∞")
    print(f"{label:<30}{floor * scale:>12.2f}{program * scale:>14.2f}  {unit:<6}{ratio:>8}", flush=True)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", type=Path, default=ROOT / "build/default")
    parser.add_argument("--kraviology", type=Path, help="the program to measure (default: DIR/bin/kraviology)")
    parser.add_argument("--quick", action="store_true", help="few samples, short idle time (for the tests)")
    args = parser.parse_args()
    counts = QUICK if args.quick else FULL

    with tempfile.TemporaryDirectory(prefix="kravi-startup-") as scratch_name, XServer() as display:
        scratch = Path(scratch_name)
        runtime_dir = scratch / "runtime"
        runtime_dir.mkdir(mode=0o700)
        build = args.build.resolve()
        program = args.kraviology.resolve() if args.kraviology else build / "bin/kraviology"
        bench = Bench(build, program, display, str(runtime_dir), counts)
        for name in bench.programs:
            bench.timed_start(name)  # warms the font caches and the file system

        print(f"{'':<30}{'floor':>12}{'kraviology':>14}  {'':<6}{'ratio':>8}")
        instructions = side_by_side(lambda name: statistics.median(bench.instructions(name, scratch)))
        print_row("instructions to first frame", "M", instructions["floor"], instructions["kraviology"], 1e-6)

        starts: dict[str, list[tuple[float, int]]] = {"floor": [], "kraviology": []}
        for _ in range(counts.timed_runs):
            for name in starts:  # alternately, so that both meet the same load
                starts[name].append(bench.timed_start(name))
        wall = {name: statistics.median(t for t, _ in runs) for name, runs in starts.items()}
        rss = {name: statistics.median(r for _, r in runs) for name, runs in starts.items()}
        print_row("wall time to first frame", "ms", wall["floor"], wall["kraviology"], 1e3)
        print_row("peak RSS", "MiB", rss["floor"], rss["kraviology"], 1 / 2**20)

        clicks = {name: statistics.median(bench.clicks(name)) for name in ("floor", "kraviology")}
        print_row("click -> repaint", "ms", clicks["floor"], clicks["kraviology"], 1e3)

        idle = side_by_side(lambda name: bench.idle_system_calls(name, scratch))
        print_row(f"idle system calls in {counts.idle_seconds:g} s", "", idle["floor"], idle["kraviology"])
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failure as failure:
        print(f"startup bench: {failure}", file=sys.stderr)
        sys.exit(1)
