#!/usr/bin/env python3
"""Plants faults in a copy of the tree, one at a time, and checks that the unit tests catch each.

    tools/plant_faults.py                 every fault of tools/faults.txt
    tools/plant_faults.py ID...           only the faults named
    tools/plant_faults.py --check         only checks that every fault's text is found, no build

The copy lives in a temporary folder with one build folder of its own, so each
fault costs an incremental build of the files it touches. In the copy the
program's libraries are built shared and the test programs are not linked again
when only a library changed, so a fault in a source file costs one compile and
one library link. The tree itself is never changed.

A fault is caught when a named test fails (a crash, an abort or ctest's own
time-out inside the test counts) and fails again when it is run a second time.
Prints one line per fault with the test that caught it, or why it was not
caught: missed (every test passed), unsteady (the test failed once, then
passed), not built, timed out (the whole run passed this script's own limit)
or no test failed (ctest failed without naming a test that ran and failed).
Ends with a summary line; exits 1 unless every fault was caught.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FAULTS = os.path.join(ROOT, "tools", "faults.txt")

# The install, package and X session checks guard no rule of the program,
# the interrupted-run check guards the tests' own print server, and
# faults_apply fails on every planted fault by its nature (the fault's text is
# no longer found): they are left out. Everything else is built and run, the
# print tests and the large-file measurements included.
SKIPPED_TESTS = r"^(install_check|deb_check|drive_check|print_interrupted_run|faults_apply)$"

# ctest's summary line for a test that did not pass: "NN - name (why)".
# "Not Run" and "Disabled" name tests that never ran, so they catch nothing;
# every other reason (Failed, Timeout, SEGFAULT, Subprocess aborted, ...) is
# the test's own.
FAILED = re.compile(r"^\s*\d+ - (\S+) \(([^)]+)\)\s*$")
NOT_RUN = ("Not Run", "Disabled")

# This script's own limit on one ctest run, far above ctest's per-test limit.
RUN_LIMIT = 1800


class Fault:
    def __init__(self, ident, where):
        self.ident = ident
        self.where = where
        self.fields = {}


def unescape(text):
    return text.replace("{NL}", "\n")


def read_faults(path):
    faults = []
    current = None
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            m = re.fullmatch(r"\[([a-z0-9-]+)\]", line)
            if m:
                current = Fault(m.group(1), f"{path}:{number}")
                faults.append(current)
                continue
            key, sep, value = line.partition(":")
            if current is None or not sep or key not in ("file", "in", "find", "replace", "means"):
                sys.exit(f"{path}:{number}: expected [id] or file/in/find/replace/means: value")
            current.fields[key] = unescape(value[1:] if value.startswith(" ") else value)
    for fault in faults:
        missing = [k for k in ("file", "in", "find", "replace", "means") if k not in fault.fields]
        if missing:
            sys.exit(f"{fault.where}: [{fault.ident}] lacks {', '.join(missing)}")
    ids = [f.ident for f in faults]
    for ident in ids:
        if ids.count(ident) > 1:
            sys.exit(f"{path}: fault {ident} is listed twice")
    return faults


def matching_brace(text, open_at):
    depth = 0
    for i in range(open_at, len(text)):
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
            if depth == 0:
                return i
    return -1


def bodies(text, name):
    """The spans where the name is defined: from the name to the end of its
    braces when a '{' comes before any ';', else to the end of its statement."""
    spans = []
    for m in re.finditer(r"\b" + re.escape(name) + r"\b", text):
        brace = text.find("{", m.end())
        semicolon = text.find(";", m.end())
        if brace < 0 or (0 <= semicolon < brace):
            if semicolon >= 0:
                spans.append((m.start(), semicolon + 1))
            continue
        end = matching_brace(text, brace)
        if end > 0:
            spans.append((m.start(), end + 1))
    return spans


def locate(fault, source):
    """The offset of the fault's text inside its named function, or an error message."""
    find = fault.fields["find"]
    hits = set()
    for start, end in bodies(source, fault.fields["in"]):
        at = source.find(find, start, end)
        while at >= 0:
            if at + len(find) <= end:
                hits.add(at)
            at = source.find(find, at + 1, end)
    if len(hits) != 1:
        return None, f"the text is found {len(hits)} times in {fault.fields['in']}, not once"
    return hits.pop(), None


def run(command, cwd, log, timeout=None):
    with open(log, "w") as out:
        try:
            return subprocess.run(command, cwd=cwd, stdout=out, stderr=subprocess.STDOUT, timeout=timeout).returncode
        except subprocess.TimeoutExpired:
            return 124


def build(build_dir, log, jobs):
    return run(["cmake", "--build", build_dir, "--parallel", str(jobs)], None, log)


def failed_tests(log):
    """The tests that ctest's closing summary says ran and did not pass, in
    its order (the tests' own output above it is not read)."""
    failed = []
    in_summary = False
    with open(log, errors="replace") as f:
        for line in f:
            if line.startswith("The following tests FAILED:"):
                in_summary = True
                continue
            m = FAILED.match(line) if in_summary else None
            if m and m.group(2) not in NOT_RUN and m.group(1) not in failed:
                failed.append(m.group(1))
    return failed


def test(build_dir, log, only=None):
    """Runs the tests (or only the one named, with the fixtures it needs) and
    returns ctest's exit code, 124 on this script's own time-out, and the
    tests that failed."""
    select = ["-R", "^" + re.escape(only) + "$"] if only else ["-E", SKIPPED_TESTS, "--stop-on-failure"]
    rc = run(["ctest", "--test-dir", build_dir, *select, "--parallel", "2", "--timeout", "300",
              "--output-on-failure"], None, log, timeout=RUN_LIMIT)
    return rc, failed_tests(log)


def verdict_of_run(build_dir, logs, ident):
    """What the tests make of the planted fault: (kind, text), kind being
    caught, missed, unsteady, timeout or unnamed."""
    rc, failed = test(build_dir, os.path.join(logs, ident + "-test.log"))
    if rc == 124:
        return "timeout", "TIMED OUT"
    if rc == 0:
        return "missed", "MISSED"
    if not failed:
        return "unnamed", "NO TEST FAILED"
    name = failed[0]
    again_rc, again = test(build_dir, os.path.join(logs, ident + "-again.log"), only=name)
    if again_rc != 124 and name in again:
        return "caught", f"caught   by {name}"
    return "unsteady", f"UNSTEADY {name}"


# The program's libraries, built shared in the copy.
LIBRARIES = {"engine/CMakeLists.txt": "tarvel_engine", "almanac/CMakeLists.txt": "tarvel_almanac",
             "platform/CMakeLists.txt": "tarvel_platform", "app/CMakeLists.txt": "tarvel_windows"}


def share_libraries(tree):
    for name, library in LIBRARIES.items():
        path = os.path.join(tree, name)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        shared = text.replace(f"add_library({library} STATIC", f"add_library({library} SHARED")
        if shared == text:
            sys.exit(f"{name}: no static library {library} to build shared")
        with open(path, "w", encoding="utf-8") as f:
            f.write(shared)


def copy_tree(dest):
    files = subprocess.run(["git", "-C", ROOT, "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                           check=True, stdout=subprocess.PIPE).stdout.decode().split("\0")
    for name in filter(None, files):
        source = os.path.join(ROOT, name)
        if not os.path.isfile(source):
            continue
        target = os.path.join(dest, name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copy2(source, target)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("ids", nargs="*", help="faults to plant (default: all)")
    parser.add_argument("--check", action="store_true", help="only check that each fault's text is found")
    parser.add_argument("--jobs", type=int, default=2, help="build jobs (default 2)")
    parser.add_argument("--keep", action="store_true", help="keep the temporary copy and its logs")
    args = parser.parse_args()

    faults = read_faults(FAULTS)
    if args.ids:
        unknown = set(args.ids) - {f.ident for f in faults}
        if unknown:
            sys.exit("unknown faults: " + ", ".join(sorted(unknown)))
        faults = [f for f in faults if f.ident in args.ids]

    broken = False
    for fault in faults:
        with open(os.path.join(ROOT, fault.fields["file"]), encoding="utf-8") as f:
            _, error = locate(fault, f.read())
        if error:
            print(f"{fault.where}: [{fault.ident}] {fault.fields['file']}: {error}")
            broken = True
    if broken:
        return 2
    if args.check:
        print(f"{len(faults)} faults, each found once")
        return 0

    began = time.monotonic()
    work = tempfile.mkdtemp(prefix="tarvel-faults.")
    os.chmod(work, 0o755)  # the unreadable-file test runs the copy as another user
    source_dir = os.path.join(work, "src")
    build_dir = os.path.join(work, "build")
    logs = os.path.join(work, "logs")
    os.makedirs(logs)
    copy_tree(source_dir)
    share_libraries(source_dir)

    env_note = ""
    configure = ["cmake", "-S", source_dir, "-B", build_dir, "-DCMAKE_BUILD_TYPE=Debug", "-DCMAKE_CXX_FLAGS_DEBUG=-O1",
                 "-DTARVEL_WERROR=ON", "-DTARVEL_TESTS=ON", "-DCMAKE_LINK_DEPENDS_NO_SHARED=ON"]
    if shutil.which("ccache"):
        configure.append("-DCMAKE_CXX_COMPILER_LAUNCHER=ccache")
        os.environ.setdefault("CCACHE_BASEDIR", work)
        os.environ.setdefault("CCACHE_NOHASHDIR", "1")
        env_note = ", with ccache"
    os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
    print(f"copy in {work}{env_note}; building and testing the unchanged copy first", flush=True)
    try:
        if run(configure, None, os.path.join(logs, "configure.log")) != 0:
            print(f"the copy does not configure: {logs}/configure.log")
            args.keep = True
            return 2
        if build(build_dir, os.path.join(logs, "baseline-build.log"), args.jobs) != 0:
            print(f"the unchanged copy does not build: {logs}/baseline-build.log")
            args.keep = True
            return 2
        rc, failed = test(build_dir, os.path.join(logs, "baseline-test.log"))
        if rc != 0:
            print(f"the unchanged copy fails {', '.join(failed) or 'its tests'}: {logs}/baseline-test.log")
            args.keep = True
            return 2
        print(f"unchanged copy: built and passed in {time.monotonic() - began:.0f} s", flush=True)

        kinds = ("caught", "missed", "unsteady", "unbuilt", "timeout", "unnamed")
        results = {kind: [] for kind in kinds}
        for fault in faults:
            started = time.monotonic()
            path = os.path.join(source_dir, fault.fields["file"])
            with open(path, encoding="utf-8") as f:
                original = f.read()
            at, _ = locate(fault, original)
            find = fault.fields["find"]
            with open(path, "w", encoding="utf-8") as f:
                f.write(original[:at] + fault.fields["replace"] + original[at + len(find):])
            try:
                if build(build_dir, os.path.join(logs, fault.ident + "-build.log"), args.jobs) != 0:
                    kind, verdict = "unbuilt", "NO BUILD"
                else:
                    kind, verdict = verdict_of_run(build_dir, logs, fault.ident)
            finally:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(original)
            results[kind].append(fault)
            print(f"{verdict:<40} {fault.ident:<34} {time.monotonic() - started:4.0f} s  {fault.fields['means']}",
                  flush=True)

        minutes = (time.monotonic() - began) / 60
        print(f"faults: {len(faults)}, caught: {len(results['caught'])}, missed: {len(results['missed'])}, "
              f"unsteady: {len(results['unsteady'])}, not built: {len(results['unbuilt'])}, "
              f"timed out: {len(results['timeout'])}, no test failed: {len(results['unnamed'])}; {minutes:.1f} min")
        everything_caught = len(results["caught"]) == len(faults)
        if not everything_caught:
            args.keep = True
            print(f"logs in {logs}")
        return 0 if everything_caught else 1
    finally:
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
