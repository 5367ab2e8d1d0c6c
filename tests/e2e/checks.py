"""The end-to-end drivers' checks: each prints one line and the run goes on, so that a failing check hides none
after it; a part of a run that breaks fails as one more check and the next part runs. The run ends with the
count of both kinds."""

from __future__ import annotations

import contextlib
import time

passed: list[str] = []
failed: list[str] = []


def check(name: str, condition: object, detail: object = "") -> bool:
    ok = bool(condition)
    (passed if ok else failed).append(name)
    print(("ok   " if ok else "FAIL ") + name + ("" if ok else f": {detail}"), flush=True)
    return ok


@contextlib.contextmanager
def part(name: str):
    """A part of a run whose checks build on each other. An error in it (a window that went away, a control
    not found) is reported as a failed check, and the run goes on with the next part."""
    try:
        yield
    except Exception as error:  # noqa: BLE001  (any error is this part's failure, reported with what it was)
        check(f"{name}: runs to its end", False, repr(error))


def wait_for(predicate, timeout: float = 15.0, interval: float = 0.1):
    """predicate's first true value within timeout seconds, else None. A predicate that raises counts as
    false: windows and their accessible trees change under the driver's feet while they open and close."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = predicate()
        except Exception:  # noqa: BLE001  (see above)
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            return None
        time.sleep(interval)


def summary() -> int:
    """Prints the closing count and gives the exit status."""
    print(f"{len(passed)} passed, {len(failed)} failed")
    return 1 if failed else 0
