#!/usr/bin/env python3
"""Reads kraviology.exe's resources back, as Explorer and the file's Properties read them, with icoutils'
wrestool: the first icon group holds the three images at their sizes and colour depths, each with its mask;
the version resource holds every field it should; the manifest asks for no elevation. Also checks what the
file tells the loader: it imports nothing but Windows' own DLLs, none of the thread-runtime functions that a
posix-thread runtime brings, and declares the Windows version whose functions it imports.

    check_resources.py --wrestool PATH --objdump PATH kraviology.exe
"""

from __future__ import annotations

import argparse
import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
WINDOWS_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "comctl32.dll", "uxtheme.dll", "msvcrt.dll", "advapi32.dll",
                # Active Accessibility and COM, for what screen readers read
                "oleacc.dll", "ole32.dll", "oleaut32.dll"}
# What winpthread imports for its own thread and clock handling; a program without threads calls none of them.
THREAD_RUNTIME_IMPORTS = {"SetSystemTime", "SuspendThread", "SetThreadContext", "GetThreadContext", "ResumeThread"}
# Functions the program imports that first came with Windows 10 (version 1607).
WINDOWS_10_IMPORTS = {"GetDpiForWindow", "AdjustWindowRectExForDpi", "SystemParametersInfoForDpi"}
ASSEMBLY_V3 = "{urn:schemas-microsoft-com:asm.v3}"

failures: list[str] = []


def check(name: str, condition: bool, detail: object = "") -> None:
    print(("ok   " if condition else "FAIL ") + name + ("" if condition else f": {detail}"))
    if not condition:
        failures.append(name)


class Resources:
    def __init__(self, wrestool: str, exe: str) -> None:
        self.wrestool, self.exe = wrestool, exe

    def listing(self, kind: int) -> list[str]:
        out = subprocess.run([self.wrestool, "-l", f"--type={kind}", self.exe], check=True, capture_output=True, text=True)
        return [line for line in out.stdout.splitlines() if line.strip()]

    def raw(self, kind: int, name: int) -> bytes:
        return subprocess.run([self.wrestool, "-x", "--raw", f"--type={kind}", f"--name={name}", self.exe],
                              check=True, capture_output=True).stdout


def check_icons(resources: Resources) -> None:
    groups = resources.listing(RT_GROUP_ICON)
    check("the first icon group is number 1", bool(groups) and "--name=1 " in groups[0], groups)
    group = resources.raw(RT_GROUP_ICON, 1)
    reserved, kind, count = struct.unpack_from("<HHH", group)
    check("the icon group is an icon directory", (reserved, kind) == (0, 1), (reserved, kind))
    images = []
    for i in range(count):
        width, height, colours, _, planes, bits, size, image_id = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i)
        image = resources.raw(RT_ICON, image_id)
        header_size, bmp_width, bmp_height, bmp_planes, bmp_bits = struct.unpack_from("<IiiHH", image)
        check(f"icon image {image_id}'s directory entry matches its bitmap",
              (header_size, bmp_width, bmp_planes, bmp_bits, len(image)) == (40, width, 1, bits, size),
              (header_size, bmp_width, bmp_planes, bmp_bits, len(image), width, bits, size))
        # The bitmap's height counts the colour image and the transparency mask under it.
        palette = 4 * (1 << bmp_bits)
        row = lambda depth: ((width * depth + 31) // 32) * 4
        expected = 40 + palette + height * row(bmp_bits) + height * row(1)
        check(f"icon image {image_id} carries its mask", bmp_height == 2 * height and len(image) == expected,
              (bmp_height, len(image), expected))
        images.append((width, height, 1 << bits))
    check("the icon holds 32x32 in 2 colours, 32x32 and 16x16 in 16 colours",
          sorted(images) == sorted([(32, 32, 2), (32, 32, 16), (16, 16, 16)]), images)


def version_node(data: bytes, offset: int) -> tuple[str, int, bytes, list, int]:
    """One VS_VERSIONINFO-style node: its key, type, value and children, and where it ends."""
    length, value_length, kind = struct.unpack_from("<HHH", data, offset)
    end = offset + length
    key_start = offset + 6
    key_end = key_start
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[key_start:key_end].decode("utf-16-le")
    at = (key_end + 2 + 3) & ~3
    value_bytes = value_length * 2 if kind == 1 else value_length
    value = data[at:at + value_bytes]
    at = (at + value_bytes + 3) & ~3
    children = []
    while at < end:
        child = version_node(data, at)
        children.append(child)
        at = (child[4] + 3) & ~3
    return key, kind, value, children, end


def check_version(resources: Resources) -> None:
    data = resources.raw(RT_VERSION, 1)
    key, _, fixed, children, _ = version_node(data, 0)
    check("the version resource is VS_VERSION_INFO", key == "VS_VERSION_INFO", key)
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", fixed)
    check("the fixed file information is signed", signature == 0xFEEF04BD, hex(signature))
    check("FILEVERSION is 1,0,0,0", (file_ms, file_ls) == (0x00010000, 0), (hex(file_ms), hex(file_ls)))
    check("PRODUCTVERSION is 1,0,0,0", (product_ms, product_ls) == (0x00010000, 0), (hex(product_ms), hex(product_ls)))
    blocks = {child[0]: child for child in children}

    tables = blocks.get("StringFileInfo", ("", 0, b"", [], 0))[3]
    check("one string table, English (United States), Unicode", [t[0].upper() for t in tables] == ["040904B0"],
          [t[0] for t in tables])
    strings = {}
    for table in tables:
        for name, _, value, _, _ in table[3]:
            strings[name] = value.decode("utf-16-le").rstrip("\0")
    expected = {"CompanyName": "КРАВИЯ", "FileVersion": "1.00", "ProductVersion": "1.00",
                "ProductName": "Кравиология", "InternalName": "kraviology", "OriginalFilename": "kraviology.exe"}
    for name, value in expected.items():
        check(f"{name} is {value!r}", strings.get(name) == value, strings.get(name))

    translations = [v for child in blocks.get("VarFileInfo", ("", 0, b"", [], 0))[3] if child[0] == "Translation"
                    for v in [child[2]]]
    check("Translation is 0x0409, 1200", translations == [struct.pack("<HH", 0x0409, 1200)], translations)


def check_manifest(resources: Resources) -> None:
    manifest = ElementTree.fromstring(resources.raw(RT_MANIFEST, 1))
    levels = [(e.get("level"), e.get("uiAccess")) for e in manifest.iter(f"{ASSEMBLY_V3}requestedExecutionLevel")]
    check("the manifest asks for no elevation: asInvoker, no UI access", levels == [("asInvoker", "false")], levels)


def check_loader_view(objdump: str, exe: str) -> None:
    out = subprocess.run([objdump, "-p", exe], check=True, capture_output=True, text=True).stdout
    dlls = {line.split(":", 1)[1].strip().lower() for line in out.splitlines() if "DLL Name:" in line}
    check("it imports only Windows' own DLLs", bool(dlls) and dlls <= WINDOWS_DLLS, sorted(dlls - WINDOWS_DLLS))
    # objdump lists each imported function as "hint name" under its DLL.
    functions = set(re.findall(r"^\t[0-9a-f]+\t\s*\d+\s+(\w+)$", out, re.MULTILINE))
    check("no thread-runtime imports", not functions & THREAD_RUNTIME_IMPORTS, sorted(functions & THREAD_RUNTIME_IMPORTS))
    check("it imports Windows 10 functions", WINDOWS_10_IMPORTS <= functions, sorted(WINDOWS_10_IMPORTS - functions))
    fields = dict(re.findall(r"^(Major\w+Version|Minor\w+Version)\s+(\d+)$", out, re.MULTILINE))
    for kind in ("Subsystem", "OSystem"):
        version = (fields.get(f"Major{kind}Version"), fields.get(f"Minor{kind}Version"))
        check(f"the {kind} version is Windows 10's, 10.0", version == ("10", "0"), version)


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("--wrestool", required=True)
    parser.add_argument("--objdump", required=True)
    parser.add_argument("exe")
    args = parser.parse_args()
    resources = Resources(args.wrestool, args.exe)
    check_icons(resources)
    check_version(resources)
    check_manifest(resources)
    check_loader_view(args.objdump, args.exe)
    print(f"{len(failures)} failed" if failures else "all passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
