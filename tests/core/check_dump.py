#!/usr/bin/env python3
"""Runs aphorism-dump and checks its output: 401 JSON lines, indexes 0..400 in order, each text whole; and with
--window, the window's description that the end-to-end drivers read: every field they use, the places in
pixels at the density asked for."""
import json
import subprocess
import sys

dump = sys.argv[1]
results = []


def check(name, condition, detail=""):
    """Reports one check and goes on, so that a failure hides none of the checks after it."""
    print(("ok   " if condition else "FAIL ") + name + ("" if condition else f": {detail}"))
    results.append(bool(condition))


out = subprocess.run([dump], check=True, capture_output=True).stdout.decode("utf-8")
lines = out.splitlines()
records = [json.loads(line) for line in lines]
check("401 lines", len(lines) == 401, len(lines))
check("each line an index in order and a text",
      all(set(r) == {"index", "text"} and r["index"] == n and r["text"] for n, r in enumerate(records)),
      next((r for n, r in enumerate(records) if set(r) != {"index", "text"} or r["index"] != n or not r["text"]), None))
check("entry 73 whole", records[73]["text"] == "73 Злое - вражда.", records[73])
check("entry 53 keeps its trailing space", records[53]["text"] == "53 Доброе - дружба. ", records[53])


def window_at(*density):
    out = subprocess.run([dump, "--window", *density], check=True, capture_output=True).stdout.decode("utf-8")
    return json.loads(out)


# Places in pixels as the window shows them at two densities, the larger rounded down.
window_144 = window_at("144")
check("144 dpi: the density it was asked for", window_144["dpi"] == 144, window_144["dpi"])
check("144 dpi: the client area at 237,252, 780 x 672", window_144["clientArea"]["pixels"] == [237, 252, 780, 672],
      window_144["clientArea"])
check("144 dpi: the panel 745 x 529 at 12,0", window_144["panel"]["rect"]["pixels"] == [12, 0, 745, 529],
      window_144["panel"]["rect"])
window = window_at()
check("96 dpi unless asked: the client area at 158,168, 520 x 448",
      window["dpi"] == 96 and window["clientArea"]["pixels"] == [158, 168, 520, 448], window["clientArea"])
check("96 dpi: the controls' places", [b["rect"]["pixels"] for b in window["buttons"]] + [window["panel"]["rect"]["pixels"]] ==
      [[16, 368, 105, 57], [136, 368, 113, 57], [264, 368, 105, 57], [400, 368, 105, 57], [8, 0, 497, 353]],
      window["buttons"])
check("the buttons Command1..Command4 in tab order", [b["name"] for b in window["buttons"]] ==
      ["Command1", "Command2", "Command3", "Command4"] and
      [b["tabIndex"] for b in window["buttons"]] == [0, 2, 3, 4], window["buttons"])
check("every text the drivers read is there",
      all(window[k]["text"] and window[k]["title"] for k in ("about", "lowerLimit", "upperLimit")) and
      window["title"] and window["welcomeText"].strip() and window["goTo"]["prompt"] and window["goTo"]["title"] and
      all(b["caption"] and b["toolTip"] for b in window["buttons"]), window)
check("a system colour names its role", window["background"].get("role") == "InactiveCaptionText" and
      len(window["background"]["rgb"]) == 3, window["background"])
check("the painted faces are Command1's and Command2's",
      [b["face"] is not None for b in window["buttons"]] == [True, True, False, False], window["buttons"])
bad = subprocess.run([dump, "--window", "0"], capture_output=True)
check("a density of 0 is refused", bad.returncode == 2, bad.returncode)

print(f"{results.count(True)} passed, {results.count(False)} failed")
sys.exit(0 if all(results) else 1)
