#!/usr/bin/env python3
"""Plants faults in a copy of the tree, one at a time, and checks that the unit tests catch each.

    tools/plant_faults.py                 every fault of tools/faults.txt
    tools/plant_faults.py ID...           only the faults named
    tools/plant_faults.py --check         only checks that every fault's text is found, no build

The copy lives in a temporary folder with one build folder of its own, so each
fault costs an incremental build of the files it touches. In the copy the
program's libraries are built shared and the test programs are not linked again
when only a library changed, so a fault in a source file costs one compile and
one library link. The tree itself is never changed. Prints one line per fault,
"caught" (with the first test that failed) or "missed", and a summary line;
exits 1 when a fault is missed or does not build.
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

# The print, install, package and X session checks and the large-file
# measurements guard no calendar rule and take minutes, so they are left out;
# everything else is built and run.
SKIPPED_TESTS = r"^(print_|tst_print|install_check|deb_check|drive_check|tst_hostile_(line_ends|short_lines|long_line|over_limit|sparse))"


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


def test(build_dir, log):
    rc = run(["ctest", "--test-dir", build_dir, "-E", SKIPPED_TESTS, "--stop-on-failure", "--parallel", "2", "--timeout", "300",
              "--output-on-failure"], None, log, timeout=1800)
    failed = ""
    with open(log, errors="replace") as f:
        for line in f:
            m = re.search(r"\d+ - (\S+) \((Failed|Timeout|SEGFAULT|Subprocess aborted|Exception)", line)
            if m:
                failed = m.group(1)
                break
    return rc, failed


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
            print(f"the unchanged copy fails {failed or 'its tests'}: {logs}/baseline-test.log")
            args.keep = True
            return 2
        print(f"unchanged copy: built and passed in {time.monotonic() - began:.0f} s", flush=True)

        caught, missed, unbuilt = [], [], []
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
                    unbuilt.append(fault)
                    verdict = "NO BUILD"
                else:
                    rc, failed = test(build_dir, os.path.join(logs, fault.ident + "-test.log"))
                    if rc != 0:
                        caught.append(fault)
                        verdict = f"caught   by {failed or '?'}"
                    else:
                        missed.append(fault)
                        verdict = "MISSED  "
            finally:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(original)
            print(f"{verdict:<32} {fault.ident:<34} {time.monotonic() - started:4.0f} s  {fault.fields['means']}",
                  flush=True)

        minutes = (time.monotonic() - began) / 60
        print(f"faults: {len(faults)}, caught: {len(caught)}, missed: {len(missed)}, "
              f"not built: {len(unbuilt)}; {minutes:.1f} min")
        if missed or unbuilt:
            args.keep = True
            print(f"logs in {logs}")
        return 0 if not missed and not unbuilt else 1
    finally:
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
