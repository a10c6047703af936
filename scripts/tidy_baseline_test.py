#!/usr/bin/env python3
"""Tests of tidy-baseline.py over a small clang-tidy output: the listed long functions pass at
their length, a grown or new one fails, other warnings stay, and a listed function that
shrank asks for its entry to be lowered or removed."""
import importlib.util
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "tidy-baseline.py")
spec = importlib.util.spec_from_file_location("tidy_baseline", SCRIPT)
tidy_baseline = importlib.util.module_from_spec(spec)
spec.loader.exec_module(tidy_baseline)

ROOT = "/repo"


def long_function(path, name, lines):
    return (
        f"{path}:10:6: warning: function '{name}' exceeds recommended size/complexity "
        "thresholds [readability-function-size]\n"
        f"void {name.split('::')[-1]}() {{\n"
        "     ^\n"
        f"{path}:10:6: note: {lines} lines including whitespace and comments (threshold 120)\n"
    )


INDENT = (
    "/repo/app/src/a.cpp:40:9: warning: different indentation for 'if' and corresponding "
    "'else' [readability-misleading-indentation]\n"
    "        else\n"
    "        ^\n"
)

ALLOWED = {
    ("app/src/a.cpp", "moriv::a::show"): 300,
    ("app/src/b.h", "moriv::b::paint"): 150,
    ("app/src/c.cpp", "moriv::c::run"): 200,
}


class Filter(unittest.TestCase):
    def run_filter(self, text, checked):
        return tidy_baseline.filter_output(text, ALLOWED, checked, ROOT)

    def test_listed_functions_pass_at_their_length_or_as_long_as_listed(self):
        text = (
            long_function("/repo/app/src/a.cpp", "moriv::a::show", 300)
            # A header's function comes once from each source that includes it.
            + long_function("/repo/app/src/b.h", "moriv::b::paint", 150)
            + long_function("/repo/app/src/b.h", "moriv::b::paint", 150)
        )
        self.assertEqual(self.run_filter(text, ["app/src/a.cpp", "app/src/b.h"]), [])

    def test_a_grown_or_new_long_function_and_other_warnings_fail(self):
        cases = [
            ("grown", long_function("/repo/app/src/a.cpp", "moriv::a::show", 301),
             "app/src/a.cpp: moriv::a::show grew past its listed 300 lines"),
            ("new", long_function("/repo/app/src/a.cpp", "moriv::a::other", 121),
             "'moriv::a::other' exceeds"),
            ("other file", long_function("app/src/d.cpp", "moriv::a::show", 130),
             "app/src/d.cpp:10:6: warning"),
            ("other check", INDENT + long_function("/repo/app/src/a.cpp", "moriv::a::show", 300),
             "readability-misleading-indentation"),
        ]
        for name, text, expected in cases:
            with self.subTest(name):
                out = "\n".join(self.run_filter(text, ["app/src/a.cpp"]))
                self.assertIn(expected, out)
                # The warning's own lines come with it.
                self.assertIn("warning:", out)

    def test_a_listed_function_that_shrank_asks_for_its_entry_to_shrink(self):
        text = long_function("/repo/app/src/a.cpp", "moriv::a::show", 250)
        out = self.run_filter(text, ["app/src/a.cpp", "app/src/c.cpp"])
        self.assertEqual(
            out,
            [
                "app/src/a.cpp: moriv::a::show is 250 lines now: lower its entry from 300",
                "app/src/c.cpp: moriv::c::run is within the size limit now: remove its entry",
            ],
        )
        # An entry of a file this run did not check says nothing.
        self.assertEqual(self.run_filter("", []), [])


class Command(unittest.TestCase):
    def test_the_command_prints_what_is_left_and_fails_only_then(self):
        with tempfile.TemporaryDirectory() as folder:
            baseline = os.path.join(folder, "long-functions.txt")
            with open(baseline, "w", encoding="utf-8") as f:
                f.write("# file function lines\n\napp/src/a.cpp moriv::a::show 300\n")
            passing = long_function("app/src/a.cpp", "moriv::a::show", 300)
            failing = long_function("app/src/a.cpp", "moriv::a::show", 310)
            for text, code in [(passing, 0), (failing, 1)]:
                run = subprocess.run(
                    [sys.executable, SCRIPT, baseline, "app/src/a.cpp"],
                    input=text, capture_output=True, text=True, check=False)
                self.assertEqual(run.returncode, code, run.stdout + run.stderr)
                self.assertEqual(run.stdout == "", code == 0)
            with open(baseline, "a", encoding="utf-8") as f:
                f.write("app/src/a.cpp moriv::a::show\n")
            run = subprocess.run([sys.executable, SCRIPT, baseline], input="",
                                 capture_output=True, text=True, check=False)
            self.assertNotEqual(run.returncode, 0)
            self.assertIn("expected 'file function lines'", run.stderr)


if __name__ == "__main__":
    unittest.main()
