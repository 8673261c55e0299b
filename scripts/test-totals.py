#!/usr/bin/env python3
"""Counts the test cases of CTest runs from their JUnit files (ctest
--output-junit): each Qt Test program by its own closing line ("Totals: N
passed, N failed, N skipped, ..."), so the skips inside a program count too;
a program that printed none (it crashed, timed out or did not start) counts
once by its CTest outcome, and a program that CTest saw fail counts as
failed at least once. Prints one line: "tests: N passed, N failed, N skipped".
"""
import re
import sys
import xml.etree.ElementTree as ElementTree

TOTALS = re.compile(r"^Totals: (\d+) passed, (\d+) failed, (\d+) skipped", re.MULTILINE)


def program_counts(case):
    """(passed, failed, skipped) of one test program."""
    output = case.findtext("system-out") or ""
    status = case.get("status")
    failed_in_ctest = case.find("failure") is not None
    skipped = case.find("skipped")
    # CTest lists a program it could not start as not run, with that reason.
    if skipped is not None and "Unable to find executable" in (skipped.get("message") or ""):
        failed_in_ctest = True
    totals = TOTALS.findall(output)
    if totals:
        passed, failed, skips = (int(n) for n in totals[-1])
        return passed, max(failed, 1) if failed_in_ctest else failed, skips
    if failed_in_ctest:
        return 0, 1, 0
    if status in ("notrun", "disabled") or skipped is not None:
        return 0, 0, 1
    return 1, 0, 0


def main(paths):
    passed = failed = skipped = 0
    for path in paths:
        for case in ElementTree.parse(path).getroot().iter("testcase"):
            p, f, s = program_counts(case)
            passed, failed, skipped = passed + p, failed + f, skipped + s
    print(f"tests: {passed} passed, {failed} failed, {skipped} skipped")


if __name__ == "__main__":
    main(sys.argv[1:])
