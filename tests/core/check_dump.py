#!/usr/bin/env python3
"""Runs aphorism-dump and checks its output: 401 JSON lines, indexes 0..400 in order, each text whole."""
import json
import subprocess
import sys

out = subprocess.run([sys.argv[1]], check=True, capture_output=True).stdout.decode("utf-8")
lines = out.splitlines()
assert len(lines) == 401, f"{len(lines)} lines"
for number, line in enumerate(lines):
    record = json.loads(line)
    assert set(record) == {"index", "text"}, line
    assert record["index"] == number, line
    assert record["text"], line
assert json.loads(lines[73])["text"] == "73 Злое - вражда."
assert json.loads(lines[53])["text"] == "53 Доброе - дружба. "
print("401 passed, 0 failed")
