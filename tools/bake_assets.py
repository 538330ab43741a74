#!/usr/bin/env python3
"""Turns the sources under assets/ into the folder that the game reads. The build runs it.

Drawings and colour glyphs are baked to art/NAME.png; sounds, texts and fonts are copied. index.txt
lists the result in lines of `sprite NAME WIDTH HEIGHT`, `sound NAME` and `text NAME`. Only what
changed is made again, and a file whose source is gone is removed.
"""

import argparse
import hashlib
import json
import os
import re
import struct
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path, PurePosixPath
from typing import Callable

PIXELS_PER_UNIT = 2.5
INDEX = "index.txt"
FINGERPRINTS = "fingerprints.json"
# The index separates its fields with spaces.
VALID_NAME = re.compile(r"[\w-][\w.-]*(/[\w-][\w.-]*)*", re.ASCII)
OUTPUT_FOLDERS = ("art", "sounds", "levels", "texts", "fonts")


class BrokenSource(Exception):
    """Says what is wrong with a source."""


@dataclass
class Asset:
    """One file of the output, and how to make it."""

    kind: str  # "sprite", "sound", "text" or "font"
    name: str
    origin: str  # names the source in an error
    fingerprint: str  # changes when the file has to be made again
    make: Callable[[Path], None]

    @property
    def file(self):
        patterns = {"sprite": "art/{}.png", "sound": "sounds/{}.ogg", "font": "fonts/{}.ttf"}
        return patterns.get(self.kind, "{}").format(self.name)


def digest(*parts):
    return hashlib.sha1(repr(parts).encode()).hexdigest()


def read(path):
    try:
        return path.read_bytes()
    except OSError as error:
        raise BrokenSource(f"{path}: {error.strerror}") from error


def read_text(path):
    try:
        return read(path).decode()
    except UnicodeDecodeError as error:
        raise BrokenSource(f"{path}: {error}") from error


def run(*command):
    result = subprocess.run(command, capture_output=True, text=True, errors="replace")
    if result.returncode != 0:
        raise BrokenSource(result.stderr.strip() or f"{command[0]} failed")


def check_sound(content):
    if not content.startswith(b"OggS") or b"\x01vorbis" not in content[:64]:
        raise BrokenSource("not an Ogg Vorbis file")


def copied(kind, name, path, check=lambda content: None):
    content = read(path)

    def make(target):
        check(content)
        target.write_bytes(content)

    return Asset(kind, name, str(path), hashlib.sha1(content).hexdigest(), make)


def drawing(name, path, options):
    def make(target):
        run(options.svg_tool, f"--zoom={PIXELS_PER_UNIT}", "--output", target, path)

    return Asset("sprite", name, str(path), digest(read(path), PIXELS_PER_UNIT), make)


def glyphs(folder, path, options):
    """The sprites of a glyphs.txt: one `name glyph` a line, and `#` starts a comment."""
    tool_times = [file.stat().st_mtime_ns for file in (options.glyph_tool, options.glyph_font)]
    for number, line in enumerate(read_text(path).splitlines(), 1):
        fields = line.partition("#")[0].split()
        if not fields:
            continue
        if len(fields) != 2:
            raise BrokenSource(f"{path}:{number}: expected a name and a glyph")
        name, glyph = fields

        def make(target, glyph=glyph):
            run(options.glyph_tool, options.glyph_font, glyph, target)

        origin = f"{path}:{number} ({name})"
        yield Asset("sprite", str(folder / name), origin, digest(glyph, tool_times), make)


def assets_of(path, options):
    """What one source file gives."""
    relative = PurePosixPath(path.relative_to(options.source))
    area, ending = relative.parts[0], relative.suffix
    name = relative.relative_to(area)
    if area == "art" and ending == ".svg":
        return [drawing(str(name.with_suffix("")), path, options)]
    if area == "art" and relative.name == "glyphs.txt":
        return glyphs(name.parent, path, options)
    if area == "sounds" and ending == ".ogg":
        return [copied("sound", str(name.with_suffix("")), path, check_sound)]
    if area in ("levels", "texts"):
        return [copied("text", str(relative), path, bytes.decode)]
    if area == relative.name and ending == ".json":
        return [copied("text", str(relative), path, json.loads)]
    raise BrokenSource(f"{path}: no asset is made from a file of this kind in this folder")


def find_assets(options):
    """All assets by their output file."""
    if not options.source.is_dir():
        raise BrokenSource(f"{options.source}: no such folder")
    found = [copied("font", "Body", options.body_font), copied("font", "Code", options.code_font)]
    for path in sorted(options.source.rglob("*")):
        if not path.is_dir() and not path.name.startswith("."):
            found += assets_of(path, options)

    assets = {}
    for asset in found:
        if not VALID_NAME.fullmatch(asset.name):
            raise BrokenSource(f"{asset.origin}: use only letters, digits, '_' and '-' in a name")
        if asset.file in assets:
            raise BrokenSource(f"{asset.origin}: has the same name as {assets[asset.file].origin}")
        assets[asset.file] = asset
    return assets


def try_to_make(asset, output):
    """Returns what went wrong, or None."""
    target = output / asset.file
    target.parent.mkdir(parents=True, exist_ok=True)
    try:
        asset.make(target)
    except (BrokenSource, OSError, ValueError) as error:
        target.unlink(missing_ok=True)
        return f"{asset.origin}: {error}"
    return None


def remove_leftovers(assets, output):
    wanted = {*assets, FINGERPRINTS}
    made = [path for folder in OUTPUT_FOLDERS for path in (output / folder).rglob("*")]
    for path in made + list(output.glob("*.json")):
        if path.is_file() and path.relative_to(output).as_posix() not in wanted:
            path.unlink()


def index_line(asset, output):
    if asset.kind != "sprite":
        return f"{asset.kind} {asset.name}\n"
    with open(output / asset.file, "rb") as png:
        width, height = struct.unpack(">16xII", png.read(24))
    return f"sprite {asset.name} {width} {height}\n"


def replace_text(path, text):
    """Leaves the file whole at every moment, and untouched when nothing changes."""
    if not path.exists() or path.read_text() != text:
        draft = path.with_suffix(".new")
        draft.write_text(text)
        draft.replace(path)


def bake(options):
    """Brings the output up to date and returns the errors."""
    assets = find_assets(options)
    output = options.output
    output.mkdir(parents=True, exist_ok=True)
    remove_leftovers(assets, output)

    record = output / FINGERPRINTS
    known = json.loads(record.read_text()) if record.exists() else {}
    current = {file: asset.fingerprint for file, asset in assets.items()
               if known.get(file) == asset.fingerprint and (output / file).exists()}
    # Recorded first, so that an interrupted build never takes a half-written file for finished.
    replace_text(record, json.dumps(current, indent=0, sort_keys=True))

    stale = [asset for file, asset in assets.items() if file not in current]
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        errors = list(pool.map(lambda asset: try_to_make(asset, output), stale))
    current.update({asset.file: asset.fingerprint for asset, e in zip(stale, errors) if not e})
    replace_text(record, json.dumps(current, indent=0, sort_keys=True))

    listed = [assets[file] for file in current if assets[file].kind != "font"]
    replace_text(output / INDEX, "".join(sorted(index_line(asset, output) for asset in listed)))
    return [error for error in errors if error]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for option in ("svg-tool", "glyph-tool", "glyph-font", "body-font", "code-font"):
        parser.add_argument(f"--{option}", type=Path, required=True)
    parser.add_argument("source", type=Path)
    parser.add_argument("output", type=Path)
    try:
        errors = bake(parser.parse_args())
    except (BrokenSource, OSError) as error:
        errors = [error]
    for error in errors:
        print(f"error: {error}", file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
