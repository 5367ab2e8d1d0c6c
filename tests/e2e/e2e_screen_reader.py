#!/usr/bin/python3
"""kraviology heard as a blind user hears it: orca, Debian's screen reader, with speech-dispatcher writing
what it would say to a file, while the real program is driven by the keyboard. orca's debug file holds the
exact strings it speaks (its SPEECH OUTPUT lines, written when orca exits); speech-dispatcher's file shows as
the run goes that speech arrives, and the driver waits on it. Then, without orca, the panel's Text interface
and the places that AT-SPI reports at a scale factor. Started by run_orca.sh.

    e2e_screen_reader.py --program PATH/kraviology --artifacts DIR --home DIR [--dump PATH/aphorism-dump]
"""

from __future__ import annotations

import ast
import os
import re
import signal
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from checks import check, part, summary, wait_for  # noqa: E402
from e2e_window import Program, labels  # noqa: E402
from program_data import driver_arguments, load_entries, load_window  # noqa: E402

import pyatspi  # noqa: E402

SPEECHD_CONF = """AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
LanguageDefaultModule "en" "capture"
LanguageDefaultModule "ru" "capture"
"""
# The generic module runs this for each piece of speech; $DATA is the text, quotes escaped.
CAPTURE_CONF = """GenericExecuteSynth "printf '%s\\\\n' \\'$DATA\\' >> {spoken}"
AddVoice "en" "MALE1" "capture"
AddVoice "ru" "MALE1" "capture"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "ru" "ru" "utf-8"
"""
# A record of orca's debug file for one spoken text: SPEECH OUTPUT: 'text' and the voice's state.
SPEECH_OUTPUT = re.compile(r"[\d:.]+ - SPEECH OUTPUT: '(.*)' ?(?:\{[^{}]*\})?\s*$", re.S)


class Speech:
    """speech-dispatcher with the generic module writing each text to a file, and orca speaking through it."""

    def __init__(self, home: Path, artifacts: Path) -> None:
        config = home / "speechd"
        (config / "modules").mkdir(parents=True, exist_ok=True)
        self.spoken = artifacts / "speech-dispatcher-spoken.txt"
        self.spoken.write_text("", encoding="utf-8")
        (config / "speechd.conf").write_text(SPEECHD_CONF, encoding="utf-8")
        (config / "modules" / "capture.conf").write_text(CAPTURE_CONF.format(spoken=self.spoken), encoding="utf-8")
        socket = home / "speechd.sock"
        os.environ["SPEECHD_ADDRESS"] = f"unix_socket:{socket}"
        self.debug = artifacts / "orca-debug.txt"
        self.processes: list[subprocess.Popen] = []
        self.speechd = self._start(["speech-dispatcher", "-s", "-t", "0", "-C", str(config), "-S", str(socket),
                                    "-L", str(artifacts), "-P", str(home / "speechd.pid")], artifacts / "speechd.out")
        if not wait_for(socket.exists, 20):
            raise RuntimeError("speech-dispatcher did not open its socket")
        self.orca = self._start(["orca", "--debug-file", str(self.debug)], artifacts / "orca.out")
        if not wait_for(lambda: any(a is not None and a.name == "orca" for a in pyatspi.Registry.getDesktop(0)), 30):
            raise RuntimeError("orca did not appear on the accessibility bus")
        # orca greets the user once it is ready.
        if not self.heard(lambda text: "Screen reader on" in text or text.strip(), 30):
            raise RuntimeError("orca spoke nothing at start")

    def _start(self, command: list[str], log: Path) -> subprocess.Popen:
        process = subprocess.Popen(command, stdout=log.open("w"), stderr=subprocess.STDOUT, start_new_session=True)
        self.processes.append(process)
        return process

    def said(self) -> str:
        return self.spoken.read_text(encoding="utf-8", errors="replace")

    def heard(self, predicate, timeout: float = 20.0) -> bool:
        return wait_for(lambda: predicate(self.said()), timeout) is not None

    def stop_orca(self) -> list[str]:
        """Ends orca as its user would, which writes its debug file; what it spoke, in order."""
        if self.orca.poll() is None:
            self.orca.send_signal(signal.SIGTERM)
            try:
                self.orca.wait(timeout=30)
            except subprocess.TimeoutExpired:
                self.orca.kill()
                self.orca.wait()
        # Each record of the debug file begins with a time stamp; a spoken text may hold line breaks.
        records = re.split(r"\n(?=\d\d:\d\d:\d\d\.\d+ - )", self.debug.read_text(encoding="utf-8", errors="replace"))
        spoken = []
        for record in records:
            match = SPEECH_OUTPUT.match(record)
            if match:
                spoken.append(match.group(1))
        return spoken

    def stop(self) -> None:
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


def cue(text: str) -> str:
    """A word of text that speech-dispatcher passes on unchanged, to know that the text has been spoken."""
    words = [w for w in re.findall(r"[А-Яа-яЁё]{4,}", text)]
    return max(words, key=len) if words else text.split()[0]


class Listener:
    """The keyboard user's session under orca: each step's speech, cut from what orca spoke, for the report."""

    def __init__(self, program: Program, speech: Speech) -> None:
        self.program, self.speech = program, speech
        self.steps: list[tuple[str, int]] = []  # a step's name and where its speech begins in the file

    def step(self, name: str, keys: tuple[str, ...], expected: str) -> bool:
        mark = len(self.speech.said())
        self.steps.append((name, mark))
        if keys:
            self.program.press(*keys)
        return check(f"{name}: speech-dispatcher is given {cue(expected)!r}",
                     self.speech.heard(lambda said: cue(expected) in said[mark:]), self.speech.said()[mark:][-300:])

    def focus(self, caption: str, keys: tuple[str, ...] = ()) -> bool:
        if keys:
            self.program.press(*keys)
        return wait_for(lambda: self.program.focused_caption() == caption, 10) is True


def drive(program: Program, speech: Speech, entries: list[str]) -> dict[str, str]:
    """Presses the commands one after another; what the panel showed after each."""
    layout = program.layout
    captions = layout.captions
    listen = Listener(program, speech)
    shown: dict[str, str] = {}
    check("at start: orca speaks the welcome text", listen.step("start", (), layout.welcome))
    check("Tab, Tab: the focus on Command4", listen.focus(captions[2], ("Tab",)) and listen.focus(captions[3], ("Tab",)),
          program.focused_caption())
    for number in (1, 2, 3):
        listen.step(f"Next ({number})", ("space",), entries[number])
        check(f"Next ({number}): the focus stays on Command4", program.focused_caption() == captions[3],
              program.focused_caption())
    check("Shift+Tab twice: the focus on Command1", listen.focus(captions[2], ("shift+Tab",))
          and listen.focus(captions[0], ("shift+Tab",)), program.focused_caption())
    mark = len(speech.said())
    program.press("space")
    shown["random"] = wait_for(lambda: program.panel_text() if program.panel_text() in entries[4:] + entries[:1] else None,
                               10) or ""
    listen.steps.append(("Random", mark))
    check("Random: speech-dispatcher is given the new entry",
          shown["random"] and speech.heard(lambda said: cue(shown["random"]) in said[mark:]), shown["random"][:40])
    check("Random: the focus stays on Command1", program.focused_caption() == captions[0], program.focused_caption())
    check("Tab: the focus on Command3", listen.focus(captions[2], ("Tab",)), program.focused_caption())
    program.press("space")
    prompt = program.dialog(layout.prompt[1])
    if check("the go-to prompt opens", prompt is not None, program.dialogs_open()):
        mark = len(speech.said())
        subprocess.run(["xdotool", "type", "--delay", "40", "400"], check=True)
        listen.step("go to 400", ("Return",), entries[400])
        listen.steps[-1] = ("go to 400", mark)
        check("go to 400: the focus back on Command3", listen.focus(captions[2]), program.focused_caption())
    check("Tab: the focus on Command4", listen.focus(captions[3], ("Tab",)), program.focused_caption())
    listen.step("Next at 400", ("space",), layout.upper[0])
    box = program.dialog(layout.upper[1])
    if check("the upper limit's message opens", box is not None, program.dialogs_open()):
        program.press("Return")
        wait_for(lambda: program.dialog(layout.upper[1], 0.1) is None, 5)
    listen.steps.append(("after the message", len(speech.said())))
    check("after the message: the focus back on Command4, the panel still entry 400",
          listen.focus(captions[3]) and program.barrier() and program.panel_text() == entries[400])
    return shown | {"steps": listen.steps}


def check_spoken(spoken: list[str], layout, entries: list[str], shown: dict) -> None:
    """What orca spoke, exactly, in order: each new text once, as a notification (orca says the role first)."""
    expected = [("the welcome text", layout.welcome)] + [(f"entry {n}", entries[n]) for n in (1, 2, 3)] + [
        ("the random entry", shown["random"]), ("entry 400", entries[400]), ("the upper limit", layout.upper[0])]
    position = -1
    for name, text in expected:
        heard = text if text == layout.upper[0] else f"notification {text}"
        where = [i for i, said in enumerate(spoken) if said == heard]
        check(f"orca speaks {name}", where, f"{text[:40]!r} not among {len(spoken)} lines")
        if where:
            check(f"orca speaks {name} after what came before it", where[-1] > position, f"{where} <= {position}")
            position = where[-1]
    texts = [text for _, text in expected]
    for name, text in expected[:-1]:
        count = spoken.count(f"notification {text}")
        check(f"orca speaks {name} once", count == texts.count(text), f"{count} times")


def report(spoken_lines: list[str], debug: Path, steps: list[tuple[str, int]], speech: Speech, artifacts: Path) -> None:
    """What orca spoke after each step, from its debug file, kept beside the run's other artifacts."""
    said = speech.said()
    out = [f"{len(spoken_lines)} SPEECH OUTPUT lines in {debug}", ""]
    for index, (name, mark) in enumerate(steps):
        end = steps[index + 1][1] if index + 1 < len(steps) else len(said)
        out.append(f"== {name}: speech-dispatcher was given")
        out.extend("   " + line for line in said[mark:end].splitlines())
    out += ["", "== orca's SPEECH OUTPUT lines, in order"] + ["   " + repr(line) for line in spoken_lines]
    (artifacts / "spoken.txt").write_text("\n".join(out) + "\n", encoding="utf-8")


def window_geometry(window: str) -> tuple[int, int, int, int]:
    info = subprocess.run(["xwininfo", "-id", window], check=True, capture_output=True, text=True).stdout
    value = {k: int(v) for k, v in re.findall(r"(Absolute upper-left X|Absolute upper-left Y|Width|Height):\s+(-?\d+)", info)}
    return value["Absolute upper-left X"], value["Absolute upper-left Y"], value["Width"], value["Height"]


def extents(accessible) -> tuple[int, int, int, int]:
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def scaled(client: tuple[int, int, int, int], rect: tuple[int, int, int, int], factor: float) -> tuple[int, ...]:
    return (client[0] + round(rect[0] * factor), client[1] + round(rect[1] * factor), round(rect[2] * factor),
            round(rect[3] * factor))


def check_text_interface(program: Program, entries: list[str]) -> None:
    """The longest entry through the panel's Text interface: its lines are the lines drawn, top to bottom,
    inside the panel; its words are words."""
    longest = max(range(len(entries)), key=lambda i: len(entries[i]))
    # By the keyboard, which needs no place: Command1 has the focus, Command3 is next.
    program.press("Tab")
    wait_for(lambda: program.focused_caption() == program.layout.captions[2], 10)
    program.press("space")
    if program.dialog(program.layout.prompt[1]) is not None:
        subprocess.run(["xdotool", "type", "--delay", "40", str(longest)], check=True)
        program.press("Return")
    wait_for(lambda: program.panel_text() == entries[longest], 10)
    panel = program.descendants(program.main_window(), "label")[0]
    text = panel.queryText()
    whole = text.getText(0, -1)
    check(f"the panel's Text interface holds entry {longest} ({len(entries[longest])} characters)",
          whole == entries[longest] and text.characterCount == len(whole), whole[:40])
    lines, offset = [], 0
    while offset < len(whole) and len(lines) < 100:
        line, start, end = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
        if end <= offset:
            break
        lines.append((line, start, end))
        offset = end
    check("its lines make up the whole text, one after another",
          "".join(line for line, _, _ in lines) == whole and all(a[2] == b[1] for a, b in zip(lines, lines[1:])),
          [(s, e) for _, s, e in lines])
    check("it is more than one line", len(lines) > 3, len(lines))
    box = extents(panel)
    tops, drawn = [], []
    for line, start, _ in lines:
        rects = [text.getCharacterExtents(start + i, pyatspi.DESKTOP_COORDS) for i in range(len(line.rstrip()))]
        placed = [r for r in rects if r[2] > 0 and r[3] > 0]
        drawn.append(bool(placed))
        if not placed:
            continue
        tops.append(placed[0][1])
        inside = all(box[0] <= r[0] and r[0] + r[2] <= box[0] + box[2] and box[1] <= r[1] < box[1] + box[3]
                     for r in placed)
        check(f"line at {start}: drawn whole, its characters on one row inside the panel",
              len(placed) == len(rects) and inside and len({r[1] for r in placed}) == 1, f"{box} {rects[:2]}")
    check("the lines drawn come first, those below the lower edge after them",
          drawn[0] and drawn == sorted(drawn, reverse=True), drawn)
    check("the lines drawn stand one below another", all(a < b for a, b in zip(tops, tops[1:])), tops)
    if len(lines) > 1:
        line, start, _ = lines[1]
        middle = line.index(" ", len(line) // 2) + 1 if " " in line[len(line) // 2:] else 0
        word = line[middle:].split()[0] if line[middle:].split() else ""
        said, _, _ = text.getTextAtOffset(start + middle, pyatspi.TEXT_BOUNDARY_WORD_START)
        check(f"the word at {start + middle} is {word!r}", said.strip() == word, repr(said))
        x, y, w, h = text.getCharacterExtents(start + middle, pyatspi.DESKTOP_COORDS)
        check("the character at a point is the one drawn there",
              text.getOffsetAtPoint(x + w // 2, y + h // 2, pyatspi.DESKTOP_COORDS) == start + middle)


def check_scaled_places(program: Program, factor: float) -> None:
    """At a scale factor, the window, the panel and the buttons where the window system has them; Qt's own
    dialogs at the toolkit's unscaled place, which the program cannot correct without patching Qt."""
    layout = program.layout
    client = program.geometry()
    window = program.main_window()
    check(f"at scale {factor}: the frame where the window system has it", extents(window) == client,
          f"{extents(window)} != {client}")
    panel = program.descendants(window, "label")[0]
    check(f"at scale {factor}: the panel where it is drawn", extents(panel) == scaled(client, layout.panel, factor),
          f"{extents(panel)} != {scaled(client, layout.panel, factor)}")
    for button, rect in zip(program.buttons(), layout.button_rects):
        check(f"at scale {factor}: {button.name!r} where it is drawn", extents(button) == scaled(client, rect, factor),
              f"{extents(button)} != {scaled(client, rect, factor)}")
    # The scaled window reaches below the screen's lower edge: moved up, Command3 can be clicked.
    subprocess.run(["xdotool", "windowmove", program.window, "0", "0"], check=True)
    wait_for(lambda: program.geometry()[1] < client[1], 10)
    client = program.geometry()
    x, y = (client[i] + round(layout.button_centres[2][i] * factor) for i in (0, 1))
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)
    box = program.dialog(layout.prompt[1])
    if check("a click on Command3 opens the go-to prompt", box is not None, program.dialogs_open()):
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.process.pid)],
                             capture_output=True, text=True).stdout.split()
        places = [window_geometry(i) for i in ids if i != program.window]
        reported = extents(box)
        unscaled = [tuple(round(v / factor) for v in place) for place in places]
        check("Qt's own dialog reports its place unscaled (the toolkit's, Qt 6.4; see the README)",
              any(all(abs(a - b) <= 1 for a, b in zip(reported, u)) for u in unscaled), f"{reported} vs {places}")
        program.press("Escape")


def main() -> int:
    home = ("--home", {"required": True, "type": Path, "help": "a folder of orca's and speech-dispatcher's own"})
    args, dump = driver_arguments(__doc__.splitlines()[0], home)
    try:
        window, entries = load_window(dump), load_entries(dump)
        with part("heard through orca"):
            speech = Speech(args.home, args.artifacts)
            try:
                program = Program(args.program, window)
                try:
                    shown = drive(program, speech, entries)
                finally:
                    program.stop()
                spoken = speech.stop_orca()
                check("orca wrote what it spoke to its debug file", spoken, speech.debug)
                report(spoken, speech.debug, shown["steps"], speech, args.artifacts)
                check_spoken(spoken, window, entries, shown)
            finally:
                speech.stop()
        with part("read through the Text interface, at scale factor 1.5"):
            os.environ["QT_SCALE_FACTOR"] = "1.5"
            program = Program(args.program, window)
            try:
                with part("the Text interface"):
                    check_text_interface(program, entries)
                check_scaled_places(program, 1.5)
            finally:
                program.stop()
                del os.environ["QT_SCALE_FACTOR"]
    except Exception as error:  # noqa: BLE001  (a broken run is a failure, with what broke it)
        check("the run completes", False, repr(error))
    return summary()


if __name__ == "__main__":
    sys.exit(main())
