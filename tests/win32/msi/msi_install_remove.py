#!/usr/bin/env python3
"""Installs kraviology's .msi under wine (WINEPREFIX, DISPLAY set by run_msi_test.sh), checks what it put
where, starts the installed program, installs a later version over it, removes it and checks that nothing
is left. One line per check, and the count of both kinds at the end."""

from __future__ import annotations

import argparse
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "e2e"))
from checks import check, summary, wait_for  # noqa: E402

NAME = "Кравиология"
PUBLISHER = "КРАВИЯ"
UNINSTALL = r"Software\Microsoft\Windows\CurrentVersion\Uninstall"


def windows_path(path: Path) -> str:
    return "Z:" + str(path.resolve()).replace("/", "\\")


def msiexec(*args: str) -> int:
    """msiexec's exit code; wine hands it on modulo 256 (1603 arrives as 67)."""
    # No pipes: the services wine starts for it inherit them and keep them open.
    return subprocess.run(["wine", "msiexec", *args, "/qn"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                          timeout=300).returncode


def registry(key: str) -> dict[str, list[str]]:
    """Each key under key with its value lines, as reg.exe exports them (wineserver keeps its own files
    unwritten while it runs)."""
    with tempfile.TemporaryDirectory() as work:
        out = Path(work) / "export.reg"
        subprocess.run(["wine", "reg", "export", key, windows_path(out), "/y"],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        text = out.read_text(encoding="utf-16") if out.exists() else ""
    sections: dict[str, list[str]] = {}
    current = None
    for line in text.splitlines():
        if line.startswith("["):
            current = line[1:line.rindex("]")]
            sections[current] = []
        elif current is not None and line.startswith('"'):
            sections[current].append(line)
    return sections


def whole_registry() -> dict[str, list[str]]:
    return {**registry(r"HKEY_LOCAL_MACHINE\Software"), **registry(r"HKEY_CURRENT_USER\Software")}


def uninstall_entries() -> dict[str, list[str]]:
    """The Apps & features entries whose DisplayName is the program's."""
    return {key: values for key, values in registry("HKEY_LOCAL_MACHINE\\" + UNINSTALL).items()
            if f'"DisplayName"="{NAME}"' in values}


def files_under(root: Path) -> set[str]:
    return {str(path.relative_to(root)) for path in root.rglob("*")}


def ours(text: str) -> bool:
    return NAME in text or PUBLISHER in text


def program_window() -> str | None:
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "kraviology.exe"],
                           capture_output=True, text=True).stdout.split()
    for window in found:
        name = subprocess.run(["xdotool", "getwindowname", window], capture_output=True, text=True).stdout.strip()
        if name.startswith("Zudedezazovar"):
            return name
    return None


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("--package", type=Path, required=True)
    parser.add_argument("--program", type=Path, required=True)
    parser.add_argument("--wxs-builder", type=Path, required=True)
    parser.add_argument("--artifacts", type=Path, required=True)
    args = parser.parse_args()
    prefix = Path(os.environ["WINEPREFIX"])
    drive = prefix / "drive_c"
    files_before = files_under(drive)
    keys_before = set(whole_registry())

    check("installs silently", msiexec("/i", windows_path(args.package)) == 0)
    installed = drive / "Program Files" / NAME / "kraviology.exe"
    check("the program is in Program Files\\Кравиология", installed.is_file() and
          installed.read_bytes() == args.program.read_bytes(), sorted(p.name for p in (drive / "Program Files").iterdir()))
    check("nothing goes into the 32-bit Program Files", not (drive / "Program Files (x86)" / NAME).exists())

    # Wine puts an all-users shortcut into the user's Start menu; Windows into ProgramData's.
    shortcuts = [p for p in drive.rglob(f"{NAME}.lnk") if "Start Menu" in str(p)]
    check("one Start-menu shortcut named Кравиология", len(shortcuts) == 1, shortcuts)
    if shortcuts:
        link = shortcuts[0].read_bytes()
        check("the shortcut starts the installed program",
              f"Program Files\\{NAME}\\kraviology.exe".encode("utf-16-le") in link
              or f"{NAME}".encode("utf-16-le") in link and "kraviology.exe".encode("utf-16-le") in link)
        check("the shortcut carries the program's icon", "kraviology.ico".encode("utf-16-le") in link)

    entries = uninstall_entries()
    check("one entry in Apps & features", len(entries) == 1, list(entries))
    values = next(iter(entries.values()), [])
    for label, line in (("publisher КРАВИЯ", f'"Publisher"="{PUBLISHER}"'),
                        ("version 1.00", '"DisplayVersion"="1.00"'),
                        ("removal only, no change or repair", '"NoModify"=dword:00000001'),
                        ("how it is removed", '"UninstallString"=')):
        check(f"the entry names {label}", any(line in value for value in values), values)
    product_icon = [v for vs in registry(r"HKEY_LOCAL_MACHINE\Software\Classes\Installer\Products").values()
                    for v in vs if v.startswith('"ProductIcon"=') and "kraviology.ico" in v]
    check("the entry shows the program's icon", len(product_icon) == 1, product_icon)

    started = subprocess.Popen(["wine", f"C:\\Program Files\\{NAME}\\kraviology.exe"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    title = wait_for(program_window, timeout=30)
    check("the installed program opens its window", title == "Zudedezazovar Кравиологии v1.2.  400", title)
    subprocess.run(["import", "-window", "root", str(args.artifacts / "installed.png")], capture_output=True)
    subprocess.run(["wine", "taskkill", "/im", "kraviology.exe"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        check("the program ends when its window is closed", started.wait(timeout=30) == 0)
    except subprocess.TimeoutExpired:
        started.kill()
        check("the program ends when its window is closed", False)

    # A later version of the same package replaces this one.
    with tempfile.TemporaryDirectory() as work:
        later = Path(work) / "later.msi"
        icon = Path(work) / "kraviology.ico"
        subprocess.run(["wrestool", "-x", "-t", "14", "-o", str(icon), str(args.program)], check=True)
        subprocess.run(["bash", str(args.wxs_builder), str(args.program), str(icon), "1.01", str(later)],
                       check=True, capture_output=True)
        check("a later version installs over it", msiexec("/i", windows_path(later)) == 0)
        entries = uninstall_entries()
        check("and replaces it: one entry, version 1.01",
              len(entries) == 1 and any('"DisplayVersion"="1.01"' in v for v in next(iter(entries.values()))),
              entries)
        check("the program stays installed", installed.is_file())
        check("removes silently", msiexec("/x", windows_path(later)) == 0)

    check("no entry is left in Apps & features", not uninstall_entries(), uninstall_entries())
    # C:\Windows\Installer is Windows Installer's own folder, there on every Windows.
    left_files = sorted(f for f in files_under(drive) - files_before if f != "windows/Installer")
    check("no file, folder or shortcut is left", not left_files, left_files)
    after = whole_registry()
    # Windows Installer keeps its own empty folders of products and codes, as on every Windows; what is left
    # of a package is a key that holds values or is named for one of its codes.
    left_keys = sorted(k for k in set(after) - keys_before
                       if (after[k] or re.search(r"\\(\{[0-9A-F-]{36}\}|[0-9A-F]{32})$", k))
                       and "Temporary System Parameters" not in k)
    check("no registry key of ours is left", not left_keys, left_keys)
    left_values = sorted(v for vs in after.values() for v in vs if ours(v))
    check("no registry value names it", not left_values, left_values)
    return summary()


if __name__ == "__main__":
    sys.exit(main())
