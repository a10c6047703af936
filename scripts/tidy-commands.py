#!/usr/bin/env python3
"""Writes a compile database with one entry per source file, for clang-tidy.

The build compiles most sources in grouped units (cmake/build_speed.cmake), so its own
compile_commands.json names the generated unit files, not the sources they include. Each
source a unit includes gets the unit's command with the unit swapped for the source; a source
compiled alone keeps its own entry. The dependency-file and output options are dropped, so
that clang-tidy writes nothing into the build folder.

Usage: tidy-commands.py BUILD_DIR OUT_DIR
"""
import json
import os
import re
import shlex
import sys

INCLUDE = re.compile(r'^#include "([^"]+)"$', re.M)
# Options that take the next argument and only name build outputs.
OUTPUT_OPTIONS = {"-o", "-MF", "-MT", "-MQ"}


def source_command(command, unit, source):
    args = shlex.split(command)
    out = []
    skip = False
    for arg in args:
        if skip:
            skip = False
            continue
        if arg in OUTPUT_OPTIONS:
            skip = True
            continue
        if arg in ("-MD", "-MMD"):
            continue
        out.append(source if arg == unit else arg)
    return shlex.join(out)


def main():
    build, out_dir = sys.argv[1], sys.argv[2]
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    by_source = {}
    for entry in entries:
        unit = entry["file"]
        directory = entry["directory"]
        unit_path = os.path.normpath(os.path.join(directory, unit))
        sources = [unit_path]
        if "/moriv_unity/" in unit_path:
            with open(unit_path, encoding="utf-8") as f:
                text = f.read()
            folder = os.path.dirname(unit_path)
            sources = [os.path.normpath(os.path.join(folder, s)) for s in INCLUDE.findall(text)]
        for source in sources:
            # The first target that compiles a source gives its command (a library's source
            # is the same file in every program that links it).
            by_source.setdefault(
                source,
                {
                    "directory": directory,
                    "file": source,
                    "command": source_command(entry["command"], unit, source),
                },
            )
    os.makedirs(out_dir, exist_ok=True)
    with open(os.path.join(out_dir, "compile_commands.json"), "w", encoding="utf-8") as f:
        json.dump(list(by_source.values()), f, indent=1)


if __name__ == "__main__":
    main()
