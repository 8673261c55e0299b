#!/usr/bin/env python3
"""Runs every CTest test of a build folder, a few at a time, and prints the
CPU time (user + system, its child processes included) that each took,
heaviest first, with its outcome. The time limit of CTest is wall time,
which a loaded machine stretches; CPU time is what a test costs whatever the
load, so the heaviest here are the ones to keep well below the limit.

    python3 scripts/test-cpu-times.py BUILD_FOLDER [PARALLEL] [REGEX]
"""
import json
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor


def listed_tests(build):
    """Each test's name, command, environment and working folder."""
    listing = subprocess.run(["ctest", "--show-only=json-v1"], cwd=build, check=True,
                             capture_output=True, text=True).stdout
    tests = []
    for test in json.loads(listing)["tests"]:
        # A test whose program is not built has no command: nothing to run.
        if "command" not in test:
            continue
        properties = {p["name"]: p["value"] for p in test.get("properties", [])}
        environment = dict(os.environ)
        for setting in properties.get("ENVIRONMENT", []):
            name, _, value = setting.partition("=")
            environment[name] = value
        tests.append((test["name"], test["command"], environment,
                      properties.get("WORKING_DIRECTORY", build)))
    return tests


def cpu_seconds(test):
    """(name, CPU seconds, exit status) of one test run to its end, also
    printed to the standard error as it ends."""
    name, command, environment, folder = test
    process = subprocess.Popen(command, env=environment, cwd=folder,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    result = name, usage.ru_utime + usage.ru_stime, process.returncode
    print(line(result), file=sys.stderr, flush=True)
    return result


def line(result):
    name, seconds, status = result
    return f"{seconds:8.1f} s  {'passed' if status == 0 else f'failed ({status})'}  {name}"


def main(arguments):
    if not arguments:
        print(__doc__.strip())
        return 2
    build = os.path.abspath(arguments[0])
    parallel = int(arguments[1]) if len(arguments) > 1 else 4
    chosen = re.compile(arguments[2] if len(arguments) > 2 else "")
    tests = [t for t in listed_tests(build) if chosen.search(t[0])]
    with ThreadPoolExecutor(parallel) as pool:
        results = list(pool.map(cpu_seconds, tests))
    print("heaviest first:")
    for result in sorted(results, key=lambda r: -r[1]):
        print(line(result))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
