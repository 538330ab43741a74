#!/usr/bin/env python3
"""Checks that the includes under src/ run only downwards and never in a circle, and that only
host/files/ opens files."""

import graphlib
import re
import sys
from pathlib import Path

LAYERS = ["platform", "engine", "foundation", "theme", "analytics", "ads", "shell", "promotion",
          "daily", "games", "app"]
HIGHEST_FOR_HOSTS = "theme"
# What every host is built on, from the bottom up: the files of the data folder, what needs no
# pixels, the painting, and the base that both hosts share.
HOST_FOUNDATIONS = ["files", "common", "painting", "base"]
HOST_LIBRARIES = ("SDL", "png.h", "AL/", "curl/", "vorbis/", "X11/")
# Only host/files/ works on the data folder. What opens files elsewhere says which, and is let be.
FILE_SYSTEM = ("fcntl.h", "dirent.h", "sys/stat.h", "sys/file.h", "filesystem", "fstream")
# Calls that open a file by its path, whatever the header that declares them; reading from memory
# (`TTF_OpenFontRW`, `IMG_LoadJPG_RW`) or from a descriptor is not opening.
OPENING = re.compile(r"(?<!\w)(?:std::|::)?(?:f?open|freopen|openat|creat|opendir)(?:64)?\s*\(|"
                     r"\b(?:TTF_OpenFont|IMG_Load|SDL_LoadBMP)(?!\w*RW)\w*\s*\(|"
                     r"\b(?:ov_fopen|SDL_RWFromFile|SDL_LoadFile)\s*\(|\b(?:basic_)?[io]?fstream\b")
NOT_CODE = re.compile(r"//[^\n]*|/\*.*?\*/|^[ \t]*#[ \t]*include[^\n]*", re.DOTALL | re.MULTILINE)
FILE_SYSTEM_ELSEWHERE = {
    "host/painting/bundled_assets.cpp": "the program's own folder",
    "host/desktop/muted_standard_error.h": "/dev/null",
    "host/desktop/presentation.cpp": "the render nodes in /dev/dri",
    "host/desktop/presentation.h": "the render nodes in /dev/dri",
}
INCLUDE = re.compile(r'^\s*#\s*include\s*(["<])([^">]+)', re.MULTILINE)


def may_include(source, header):
    """Both are paths below src/, as tuples of names."""
    if source == ("main.cpp",):
        return True
    if source[0] == header[0]:
        if len(source) <= 2 or len(header) <= 2 or source[1] == header[1]:
            return True
        # The games are strangers to each other, and so are the hosts.
        if source[0] == "games":
            return header[1] == "common"
        if source[0] == "host" and header[1] in HOST_FOUNDATIONS:
            return source[1] not in HOST_FOUNDATIONS or \
                HOST_FOUNDATIONS.index(header[1]) < HOST_FOUNDATIONS.index(source[1])
        return source[0] not in ("games", "host")
    highest = HIGHEST_FOR_HOSTS if source[0] == "host" else source[0]
    return highest in LAYERS and header[0] in LAYERS[:LAYERS.index(highest) + 1]


def faults_in(root):
    graph = {}
    for path in sorted([*root.rglob("*.h"), *root.rglob("*.cpp")]):
        source = path.relative_to(root)
        graph[str(source)] = headers = []
        text = path.read_text(encoding="utf-8")
        if source.parts[:2] != ("host", "files") and source.as_posix() not in FILE_SYSTEM_ELSEWHERE:
            code = NOT_CODE.sub(lambda match: "\n" * match[0].count("\n"), text)
            for call in OPENING.finditer(code):
                line = code.count("\n", 0, call.start()) + 1
                yield f"{source}:{line}: only host/files/ may open a file ({call[0].strip()})"
        for bracket, name in INCLUDE.findall(text):
            if bracket == "<":
                if name.startswith(HOST_LIBRARIES) and source.parts[0] != "host":
                    yield f"{source}: only a host may include <{name}>"
                if name in FILE_SYSTEM and source.parts[:2] != ("host", "files") and \
                        source.as_posix() not in FILE_SYSTEM_ELSEWHERE:
                    yield f"{source}: only host/files/ may include <{name}>"
            elif not (root / name).is_file():
                yield f'{source}: "{name}" is not a path from src/'
            elif not may_include(source.parts, Path(name).parts):
                yield f'{source}: "{name}" is not below it'
            else:
                headers.append(name)
    try:
        graphlib.TopologicalSorter(graph).prepare()
    except graphlib.CycleError as error:
        yield "a circle of includes: " + " -> ".join(reversed(error.args[1]))


if __name__ == "__main__":
    source_root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).parent.parent / "src"
    sys.exit("\n".join(faults_in(source_root)) or 0)
