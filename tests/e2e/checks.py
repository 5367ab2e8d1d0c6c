"""The end-to-end drivers' checks: each prints one line, and the run ends with the count of both kinds."""

from __future__ import annotations

import time

passed: list[str] = []
failed: list[str] = []


def check(name: str, condition: object, detail: object = "") -> bool:
    ok = bool(condition)
    (passed if ok else failed).append(name)
    print(("ok   " if ok else "FAIL ") + name + ("" if ok else f": {detail}"), flush=True)
    return ok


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
