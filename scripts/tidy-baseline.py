#!/usr/bin/env python3
"""Filters clang-tidy's output by the list of functions allowed past the size limit.

readability-function-size warns about every function longer than its limit. The functions
written before the limit are listed in the baseline file with the length each has today: such
a function may keep its length, not grow. What is left of the output (every other warning, and
a listed function that grew) is printed; so is a listed function of a checked file that is now
shorter than its entry, or no longer warned about, whose entry is to be lowered or removed so
that the list only shrinks. Exits 1 when anything is printed.

Usage: tidy-baseline.py BASELINE CHECKED_FILE... < CLANG_TIDY_OUTPUT
Paths in the baseline and the checked files are relative to the repository's root; those in
clang-tidy's output may be absolute.
"""
import os
import re
import sys

# "path:line:col: warning: text [check]" opens a diagnostic; its notes follow it.
DIAGNOSTIC = re.compile(r"^(?P<path>[^:\s][^:]*):\d+:\d+: (?P<kind>warning|error): (?P<text>.*)$")
LONG_FUNCTION = re.compile(
    r"function '(?P<name>[^']+)' exceeds recommended size/complexity thresholds "
    r"\[readability-function-size\]$"
)
LINES = re.compile(r"note: (?P<lines>\d+) lines including whitespace and comments")


def read_baseline(path):
    """{(file, function): lines} from the baseline's "file function lines" rows."""
    allowed = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            fields = line.split()
            if len(fields) != 3 or not fields[2].isdigit():
                raise ValueError(f"{path}:{number}: expected 'file function lines': {line}")
            allowed[(fields[0], fields[1])] = int(fields[2])
    return allowed


def diagnostics(lines):
    """The output split into diagnostics: (path, text, lines of the block)."""
    blocks = []
    for line in lines:
        match = DIAGNOSTIC.match(line)
        if match and match.group("kind") in ("warning", "error"):
            blocks.append((match.group("path"), match.group("text"), [line]))
        elif blocks:
            blocks[-1][2].append(line)
        else:
            blocks.append(("", "", [line]))
    return blocks


def relative(path, root):
    if os.path.isabs(path):
        return os.path.relpath(os.path.normpath(path), root)
    return os.path.normpath(path)


def filter_output(text, allowed, checked, root):
    """The lines to print, in order: what the baseline does not excuse, then stale entries."""
    out = []
    measured = {}
    for path, message, block in diagnostics(text.splitlines()):
        long = LONG_FUNCTION.search(message)
        if not long:
            if path or any(b.strip() for b in block):
                out.extend(block)
            continue
        key = (relative(path, root), long.group("name"))
        size = next((int(m.group("lines")) for b in block if (m := LINES.search(b))), None)
        if size is not None:
            measured[key] = max(measured.get(key, 0), size)
        limit = allowed.get(key)
        if limit is None:
            out.extend(block)
        elif size is None or size > limit:
            out.extend(block)
            out.append(f"{key[0]}: {key[1]} grew past its listed {limit} lines: cut it into "
                       "named steps")
    checked = {os.path.normpath(c) for c in checked}
    for (path, name), limit in sorted(allowed.items()):
        if path not in checked:
            continue
        now = measured.get((path, name))
        if now is None:
            out.append(f"{path}: {name} is within the size limit now: remove its entry")
        elif now < limit:
            out.append(f"{path}: {name} is {now} lines now: lower its entry from {limit}")
    return out


def main():
    if len(sys.argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    try:
        allowed = read_baseline(sys.argv[1])
    except (OSError, ValueError) as e:
        print(f"tidy-baseline: {e}", file=sys.stderr)
        return 2
    out = filter_output(sys.stdin.read(), allowed, sys.argv[2:], root)
    for line in out:
        print(line)
    return 1 if out else 0


if __name__ == "__main__":
    sys.exit(main())
