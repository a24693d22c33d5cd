#!/usr/bin/env python3
"""The largest export the program takes (1000 years, 18 MB of iCalendar) from
its command line, under a measure of the peak resident memory of the program:
written event by event, the export holds about what a one-year export holds,
never the whole file. Its time is told as a figure and not checked: a busy
machine would fail such a check for nothing.

    export_memory_check.py PROGRAM LIMIT_MB
"""
import os
import subprocess
import sys
import tempfile
import time


def fail(message):
    print(f"export_memory_check: {message}", file=sys.stderr)
    sys.exit(1)


def export(program, path, first, last):
    """Runs one export; its exit status, stderr, seconds and peak resident MB
    (the child's own, from wait4, not the largest of all children)."""
    start = time.monotonic()
    child = subprocess.Popen([program, "--ics", path, "--from", str(first), "--to", str(last)],
                             stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    stderr = child.stderr.read()
    child.stderr.close()
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    return child.returncode, stderr.decode(errors="replace"), time.monotonic() - start, usage.ru_maxrss / 1024


def main():
    program, limit = sys.argv[1], float(sys.argv[2])
    with tempfile.TemporaryDirectory() as folder:
        # Both runs come before this script reads the file: a child's peak
        # counts the parent it was forked from, which must stay small.
        one = os.path.join(folder, "one.ics")
        status, stderr, _, usual = export(program, one, 2026, 2026)
        if status != 0 or stderr:
            fail(f"the export of 2026 ended with {status}: {stderr.strip()}")
        # The name the export's dialog offers, blanks and dash included.
        path = os.path.join(folder, "Православный календарь 1001–2000.ics")
        status, stderr, seconds, peak = export(program, path, 1001, 2000)
        if status != 0 or stderr:
            fail(f"the export of 1001..2000 ended with {status}: {stderr.strip()}")
        with open(path, "rb") as f:
            text = f.read()
        # A run that stopped early would hold less and prove nothing.
        events = text.count(b"BEGIN:VEVENT\r\n")
        if not (text.startswith(b"BEGIN:VCALENDAR\r\n") and text.endswith(b"END:VCALENDAR\r\n")) \
                or events < 40000 or events != text.count(b"END:VEVENT\r\n"):
            fail(f"the file of 1001..2000 is not a whole calendar ({len(text)} bytes, {events} events)")

    print(f"1000 years: {events} events, {len(text) / 2**20:.1f} MB written in {seconds:.2f} s, "
          f"peak {peak:.1f} MB resident (one year: {usual:.1f} MB); limit {limit:.0f} MB")
    if peak > limit:
        fail(f"the export of 1000 years peaked at {peak:.1f} MB resident, over {limit:.0f} MB")


if __name__ == "__main__":
    main()
