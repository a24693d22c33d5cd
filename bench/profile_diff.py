#!/usr/bin/env python3
"""Where one program's instructions go beyond another's, function by function.

    python3 bench/profile_diff.py CALENDAR.callgrind FLOOR.callgrind [--self] [--top N]

Reads two callgrind output files (bench/startup.sh keeps them in
build-bench/callgrind/) through callgrind_annotate and prints the functions
whose cost differs most: the difference, then each program's own figure, in
millions of instructions. Inclusive cost by default (a function with all it
calls), --self for the cost of the function's own code.

Recursion levels (name'2) are merged; so are a library's unnamed internal
functions (???:0x...) for --self, and the inclusive view leaves them out,
since they call each other and their inclusive costs overlap.
"""

import argparse
import collections
import re
import subprocess
import sys

LINE = re.compile(r"\s*([\d,]+)\s+\([^)]*\)\s+(.*)$")


def costs(path, inclusive):
    output = subprocess.run(
        ["callgrind_annotate", "--threshold=100", f"--inclusive={'yes' if inclusive else 'no'}", path],
        capture_output=True, text=True, check=True).stdout
    result = collections.Counter()
    for line in output.splitlines():
        # What follows the table is source annotated line by line.
        if "Auto-annotated source" in line or "User-annotated source" in line:
            break
        match = LINE.match(line)
        # "=>" lines are the calls of a source line, not functions.
        if not match or "PROGRAM TOTALS" in line or "=>" in line:
            continue
        name = re.sub(r"'\d+", "", match.group(2))
        name = re.sub(r"\?\?\?:0x[0-9a-f]+", "???:(unnamed)", name)
        # Both programs' main differ by name only; the unnamed functions of
        # a library call each other, so their inclusive costs overlap.
        if ":main" in name or "(below main)" in name or (inclusive and "(unnamed)" in name):
            continue
        # A function is listed once with its library and again, without it,
        # for code inlined from another file: the first is the one to keep.
        if not name.endswith("]"):
            continue
        name = re.sub(r"^\S*?\.(?:cpp|cc|h|c|S):", "", name)
        cost = int(match.group(1).replace(",", ""))
        # Inclusive: a deeper level of recursion is part of the outer one.
        result[name] = max(result[name], cost) if inclusive else result[name] + cost
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program", help="callgrind file of the program")
    parser.add_argument("floor", help="callgrind file of the program it is set against")
    parser.add_argument("--self", action="store_true", help="the functions' own cost, not inclusive")
    parser.add_argument("--top", type=int, default=40, help="how many functions to print")
    options = parser.parse_args()
    try:
        program = costs(options.program, not options.self)
        floor = costs(options.floor, not options.self)
    except (OSError, subprocess.CalledProcessError) as error:
        print(f"profile_diff: callgrind_annotate failed: {error}", file=sys.stderr)
        return 1
    differences = {name: program[name] - floor[name] for name in program.keys() | floor.keys()}
    print(f"{'difference':>10} {'program':>9} {'floor':>9}   M instructions, {'self' if options.self else 'inclusive'}")
    for name, difference in sorted(differences.items(), key=lambda item: -abs(item[1]))[:options.top]:
        print(f"{difference / 1e6:10.2f} {program[name] / 1e6:9.2f} {floor[name] / 1e6:9.2f}   {name}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
