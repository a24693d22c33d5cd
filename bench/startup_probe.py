#!/usr/bin/env python3
"""Start-up probe: how soon a program shows its main window, and its memory.

For every start it measures
  * the time from starting the process until its main window is mapped and
    painted, that is, the window's pixels are no longer one flat colour;
  * the peak resident memory of the process (VmHWM) once the window has been
    painted and left idle for a moment; then the process is ended.

The programs given with --program are started alternately, pair by pair, and
a table of medians, minima and maxima follows, with the first program's
figures set against the second's pair by pair.

With --count-runs, each program is then also started under callgrind, and its
instructions are counted from the start to its exit: once its main window is
painted and the process has used no processor time for a second, the window
is asked to close. Unlike wall time on a shared machine, the count holds from
one round to the next.

The X server is asked through libX11 with ctypes (standard library only), so
one look costs a few requests on the open connection, not a process start.
Another window of the program that shows up first (a greeting box before the
main window, say) is closed the way a window manager closes it, and the runs
in which that happened are counted.
"""

import argparse
import ctypes
import ctypes.util
import os
import signal
import statistics
import subprocess
import sys
import time

# --- libX11 -----------------------------------------------------------------

Window = ctypes.c_ulong
Atom = ctypes.c_ulong

IS_VIEWABLE = 2        # XWindowAttributes.map_state
Z_PIXMAP = 2           # XGetImage format
ALL_PLANES = ctypes.c_ulong(~0 & 0xFFFFFFFFFFFFFFFF)
CLIENT_MESSAGE = 33    # event type
ANY_PROPERTY_TYPE = 0


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int),
                ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
                ("visual", ctypes.c_void_p), ("root", Window),
                ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int),
                ("all_event_masks", ctypes.c_long), ("your_event_mask", ctypes.c_long),
                ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class XImage(ctypes.Structure):
    # Only the leading fields are read; the image is freed by XDestroyImage.
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int),
                ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", Window), ("message_type", Atom),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
IO_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p)

# The process being measured, for the one exit that skips every clean-up.
running = None


def on_lost_server(_display):
    # Xlib ends the probe when this handler returns: end the program first.
    if running is not None:
        end_process(running)
    print("startup_probe: the X server went away", file=sys.stderr, flush=True)
    os._exit(1)


class Display:
    """The few Xlib calls the probe needs, on one connection."""

    def __init__(self, name, wait_seconds=10.0):
        path = ctypes.util.find_library("X11") or "libX11.so.6"
        x = ctypes.CDLL(path)
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XDefaultRootWindow.restype = Window
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XInternAtom.restype = Atom
        x.XQueryTree.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(Window), ctypes.POINTER(Window),
                                 ctypes.POINTER(ctypes.POINTER(Window)), ctypes.POINTER(ctypes.c_uint)]
        x.XGetWindowProperty.argtypes = [ctypes.c_void_p, Window, Atom, ctypes.c_long, ctypes.c_long,
                                         ctypes.c_int, Atom, ctypes.POINTER(Atom), ctypes.POINTER(ctypes.c_int),
                                         ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                         ctypes.POINTER(ctypes.c_void_p)]
        x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(XWindowAttributes)]
        x.XGetImage.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x.XGetImage.restype = ctypes.POINTER(XImage)
        x.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        x.XSendEvent.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]
        x.XFlush.argtypes = [ctypes.c_void_p]
        x.XFree.argtypes = [ctypes.c_void_p]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self._x = x

        # A window may vanish between two requests; the default handler would
        # end the probe, this one lets the request just report failure.
        self._on_error = ERROR_HANDLER(lambda display, event: 0)
        x.XSetErrorHandler(self._on_error)
        self._on_io_error = IO_ERROR_HANDLER(on_lost_server)
        x.XSetIOErrorHandler(self._on_io_error)

        # The server may still be starting: try for a while.
        deadline = time.monotonic() + wait_seconds
        self._dpy = x.XOpenDisplay(name.encode())
        while not self._dpy and time.monotonic() < deadline:
            time.sleep(0.05)
            self._dpy = x.XOpenDisplay(name.encode())
        if not self._dpy:
            raise RuntimeError(f"cannot open X display {name}")
        self._root = x.XDefaultRootWindow(self._dpy)
        atom = lambda n: x.XInternAtom(self._dpy, n, 0)
        self._pid_atom = atom(b"_NET_WM_PID")
        self._name_atom = atom(b"_NET_WM_NAME")
        self._protocols_atom = atom(b"WM_PROTOCOLS")
        self._delete_atom = atom(b"WM_DELETE_WINDOW")

    def close(self):
        if self._dpy:
            self._x.XCloseDisplay(self._dpy)
            self._dpy = None

    def _property(self, window, atom, length):
        """(format, item count, raw bytes) of a window property, or None."""
        kind, fmt = Atom(), ctypes.c_int()
        count, after = ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.c_void_p()
        if self._x.XGetWindowProperty(self._dpy, window, atom, 0, length, 0, ANY_PROPERTY_TYPE,
                                      ctypes.byref(kind), ctypes.byref(fmt), ctypes.byref(count),
                                      ctypes.byref(after), ctypes.byref(data)) != 0:
            return None
        try:
            if not data.value or count.value == 0:
                return None
            # Xlib hands 32-bit items as C longs.
            item = {8: 1, 16: ctypes.sizeof(ctypes.c_short), 32: ctypes.sizeof(ctypes.c_long)}[fmt.value]
            return fmt.value, count.value, ctypes.string_at(data.value, count.value * item)
        finally:
            if data.value:
                self._x.XFree(data)

    def _top_windows(self):
        root, parent = Window(), Window()
        children = ctypes.POINTER(Window)()
        count = ctypes.c_uint()
        if not self._x.XQueryTree(self._dpy, self._root, ctypes.byref(root), ctypes.byref(parent),
                                  ctypes.byref(children), ctypes.byref(count)):
            return []
        try:
            return [children[i] for i in range(count.value)]
        finally:
            if children:
                self._x.XFree(children)

    def viewable_windows_of(self, pid):
        """[(window, title, width, height)] of the process's shown top-level windows."""
        found = []
        for window in self._top_windows():
            prop = self._property(window, self._pid_atom, 1)
            if not prop or prop[0] != 32 or ctypes.c_long.from_buffer_copy(prop[2]).value != pid:
                continue
            attributes = XWindowAttributes()
            if not self._x.XGetWindowAttributes(self._dpy, window, ctypes.byref(attributes)):
                continue
            if attributes.map_state != IS_VIEWABLE:
                continue
            name = self._property(window, self._name_atom, 256)
            title = name[2].decode("utf-8", "replace") if name else ""
            found.append((window, title, attributes.width, attributes.height))
        return found

    def is_painted(self, window, width, height):
        """True once the window shows more than one colour."""
        image = self._x.XGetImage(self._dpy, window, 0, 0, width, height, ALL_PLANES, Z_PIXMAP)
        if not image:
            return False
        try:
            im = image.contents
            pixel = im.bits_per_pixel // 8
            if pixel == 0:
                return True  # a depth below 8 bits is not what Xvfb is started with; do not wait forever
            data = ctypes.string_at(im.data, im.bytes_per_line * im.height)
            row = data[:pixel] * im.width
            used = pixel * im.width
            stride = im.bytes_per_line
            return any(data[y * stride:y * stride + used] != row for y in range(im.height))
        finally:
            self._x.XDestroyImage(image)

    def ask_to_close(self, window):
        """Sends WM_DELETE_WINDOW, as a window manager's close button does."""
        event = XEvent()
        message = event.xclient
        message.type = CLIENT_MESSAGE
        message.window = window
        message.message_type = self._protocols_atom
        message.format = 32
        message.data[0] = self._delete_atom
        self._x.XSendEvent(self._dpy, window, 0, 0, ctypes.byref(event))
        self._x.XFlush(self._dpy)


# --- one start --------------------------------------------------------------


class ProbeError(RuntimeError):
    pass


def peak_rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise ProbeError(f"no VmHWM for process {pid}")


def end_process(process):
    """Ends the process and whatever it started in its session."""
    if process.poll() is not None:
        return
    for sig, grace in ((signal.SIGTERM, 2.0), (signal.SIGKILL, 5.0)):
        try:
            os.killpg(process.pid, sig)
        except ProcessLookupError:
            pass
        try:
            process.wait(timeout=grace)
            return
        except subprocess.TimeoutExpired:
            continue


def wait_until_painted(display, process, label, title, options, timeout):
    """Waits for the process's window titled so to be painted: (monotonic ns then, window, another closed).

    Another window of the process that is shown first is asked to close.
    """
    interval = options.interval_ms / 1000.0
    deadline = time.monotonic_ns() + int(timeout * 1e9)
    closed = set()
    while True:
        if process.poll() is not None:
            raise ProbeError(f"{label} ended with code {process.returncode} before its window was painted")
        if time.monotonic_ns() > deadline:
            raise ProbeError(f"{label} showed no painted window titled {title!r} in {timeout} s")
        for window, name, width, height in display.viewable_windows_of(process.pid):
            if name == title:
                if display.is_painted(window, width, height):
                    return time.monotonic_ns(), window, bool(closed)
            elif window not in closed:
                display.ask_to_close(window)
                closed.add(window)
        time.sleep(interval)


def measure(display, program, options, env, log):
    """One start of the program: (milliseconds to painted, peak RSS in KiB, box closed)."""
    label, title, path = program
    started = time.monotonic_ns()
    global running
    process = subprocess.Popen([path], cwd=options.workdir, env=env, stdin=subprocess.DEVNULL,
                               stdout=log, stderr=log, start_new_session=True)
    running = process
    try:
        painted, _, boxed = wait_until_painted(display, process, label, title, options, options.timeout)
        time.sleep(options.idle_ms / 1000.0)
        if process.poll() is not None:
            raise ProbeError(f"{label} ended with code {process.returncode} while idle")
        rss = peak_rss_kib(process.pid)
        return (painted - started) / 1e6, rss, boxed
    finally:
        end_process(process)
        running = None


def measure_again_once(display, program, options, env, log):
    """measure(), tried a second time when the first start failed.

    A process ended from outside (another user's kill, say) should not cost
    the whole benchmark; a program that fails twice in a row is broken.
    """
    try:
        return measure(display, program, options, env, log)
    except ProbeError as error:
        print(f"  {error}; starting it once more", flush=True)
        return measure(display, program, options, env, log)


# --- instructions, under callgrind ---------------------------------------


def cpu_ticks(pid):
    """User and system time the process has used so far, in clock ticks."""
    with open(f"/proc/{pid}/stat") as stat:
        # The command name, in parentheses, may hold spaces: count from after it.
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def wait_until_idle(process, label, quiet_seconds, timeout):
    """Waits until the process has used no processor time for quiet_seconds on end."""
    step = 0.05
    deadline = time.monotonic() + timeout
    last, quiet_since = cpu_ticks(process.pid), time.monotonic()
    while time.monotonic() - quiet_since < quiet_seconds:
        if process.poll() is not None:
            raise ProbeError(f"{label} ended with code {process.returncode} before it was idle")
        if time.monotonic() > deadline:
            raise ProbeError(f"{label} did not come to rest within {timeout} s of its painted window")
        time.sleep(step)
        now = cpu_ticks(process.pid)
        if now != last:
            last, quiet_since = now, time.monotonic()


def callgrind_total(path):
    """The instructions a callgrind output file counts (its summary, or its totals)."""
    total = None
    with open(path) as out:
        for line in out:
            if line.startswith("summary:") or (total is None and line.startswith("totals:")):
                total = int(line.split()[1])
    if total is None:
        raise ProbeError(f"{path} holds no summary of instructions")
    return total


def count_instructions(display, program, options, env, log, out_file):
    """Instructions from the process's start to its exit, the main window closed once painted and idle.

    The program runs under callgrind; once its main window is painted and the
    process has used no processor time for a while, the window is asked to
    close, as a window manager's close button does, and the count is read
    from callgrind's output when the process has ended. Starting and ending
    are the same for every program, so the difference lies in what they do
    before their window is idle.
    """
    label, title, path = program
    global running
    command = [options.valgrind, "--tool=callgrind", f"--callgrind-out-file={out_file}", path]
    process = subprocess.Popen(command, cwd=options.workdir, env=env, stdin=subprocess.DEVNULL,
                               stdout=log, stderr=log, start_new_session=True)
    running = process
    try:
        # Under callgrind a program runs some fifty times slower.
        slow = options.timeout * 10
        _, window, boxed = wait_until_painted(display, process, label, title, options, slow)
        wait_until_idle(process, label, options.quiet_ms / 1000.0, slow)
        display.ask_to_close(window)
        try:
            code = process.wait(timeout=slow)
        except subprocess.TimeoutExpired:
            raise ProbeError(f"{label} did not end within {slow} s of being asked to close") from None
        if code != 0:
            raise ProbeError(f"{label} under callgrind ended with code {code}")
        return callgrind_total(out_file), boxed
    finally:
        end_process(process)
        running = None


def print_instructions(programs, counts):
    first, second = programs[0][0], programs[1][0]
    print()
    print(f"Instructions from start to the idle, painted main window and exit (callgrind), "
          f"{len(counts[first])} runs each")
    print(f"{'program':<10} {'median, M':>10} {'min, M':>9} {'max, M':>9}")
    for label, _, _ in programs:
        values = [c / 1e6 for c in counts[label]]
        print(f"{label:<10} {statistics.median(values):10.1f} {min(values):9.1f} {max(values):9.1f}")
    ratio = statistics.median(counts[first]) / statistics.median(counts[second])
    extra = (statistics.median(counts[first]) - statistics.median(counts[second])) / 1e6
    print(f"{first} / {second}: instructions x{ratio:.3f} ({extra:+.1f} M)")


# --- the table --------------------------------------------------------------


def summary_line(label, times, rss_kib):
    mib = [k / 1024 for k in rss_kib]
    return (f"{label:<10} {statistics.median(times):9.1f} {min(times):8.1f} {max(times):8.1f}"
            f"    {statistics.median(mib):9.1f} {min(mib):7.1f} {max(mib):7.1f}")


def print_table(programs, results):
    first, second = programs[0][0], programs[1][0]
    print()
    print(f"{len(results[first])} runs each, alternating pair by pair")
    print(f"{'':<10} {'time to painted window, ms':>27}    {'peak RSS (VmHWM), MiB':>25}")
    print(f"{'program':<10} {'median':>9} {'min':>8} {'max':>8}    {'median':>9} {'min':>7} {'max':>7}")
    for label, _, _ in programs:
        times = [r[0] for r in results[label]]
        rss = [r[1] for r in results[label]]
        print(summary_line(label, times, rss))
    pairs = list(zip(results[first], results[second]))
    time_ratio = statistics.median(a[0] / b[0] for a, b in pairs)
    rss_ratio = statistics.median(a[1] / b[1] for a, b in pairs)
    time_diff = statistics.median(a[0] - b[0] for a, b in pairs)
    rss_diff = statistics.median((a[1] - b[1]) / 1024 for a, b in pairs)
    print()
    print(f"{first} / {second}, median of per-pair ratios:      time x{time_ratio:.2f}   peak RSS x{rss_ratio:.2f}")
    print(f"{first} - {second}, median of per-pair differences: time {time_diff:+.1f} ms   "
          f"peak RSS {rss_diff:+.1f} MiB")
    for label, _, _ in programs:
        boxes = sum(1 for r in results[label] if r[2])
        if boxes:
            print(f"{label}: another window came first and was closed in {boxes} runs; their times include it")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--display", required=True, help="X display, e.g. :97")
    parser.add_argument("--program", nargs=3, action="append", required=True, metavar=("LABEL", "TITLE", "PATH"),
                        help="a program and its main window's title; give two, the first is set against the second")
    parser.add_argument("--runs", type=int, default=20, help="measured starts of each program")
    parser.add_argument("--warmup", type=int, default=1, help="unmeasured pairs first, to fill the file cache")
    parser.add_argument("--workdir", default=".", help="folder the programs start in")
    parser.add_argument("--log", default=os.devnull, help="file for the programs' output")
    # The difference measured is a few milliseconds: a pause of 2 ms between
    # two looks placed each start anywhere within a step as large as it.
    parser.add_argument("--interval-ms", type=float, default=0.5, help="pause between two looks")
    parser.add_argument("--idle-ms", type=float, default=300.0, help="idle time before memory is read")
    parser.add_argument("--timeout", type=float, default=30.0, help="seconds a window may take")
    parser.add_argument("--count-runs", type=int, default=0,
                        help="starts of each program under callgrind, counting instructions (0: none)")
    parser.add_argument("--count-dir", default=None,
                        help="folder for callgrind's output files, PROGRAM.N.callgrind (kept for callgrind_annotate)")
    parser.add_argument("--valgrind", default="valgrind", help="the valgrind to count instructions with")
    parser.add_argument("--quiet-ms", type=float, default=1000.0,
                        help="under callgrind, how long the process must use no processor time to count as idle")
    options = parser.parse_args()
    if len(options.program) != 2:
        parser.error("give exactly two --program")
    if options.runs < 0 or options.warmup < 0 or options.count_runs < 0:
        parser.error("--runs, --warmup and --count-runs must not be negative")
    if options.runs == 0 and options.count_runs == 0:
        parser.error("nothing to measure: --runs and --count-runs are both 0")
    if options.count_runs and not options.count_dir:
        parser.error("--count-runs needs --count-dir")

    # SIGTERM ends the probe through the same clean-up as Ctrl+C.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))

    env = dict(os.environ, DISPLAY=options.display, QT_QPA_PLATFORM="xcb")
    env.pop("WAYLAND_DISPLAY", None)
    display = Display(options.display)
    results = {label: [] for label, _, _ in options.program}
    counts = {label: [] for label, _, _ in options.program}
    try:
        with open(options.log, "ab") as log:
            for pair in range(-options.warmup if options.runs else 0, options.runs):
                line = []
                for program in options.program:
                    ms, rss, boxed = measure_again_once(display, program, options, env, log)
                    if pair >= 0:
                        results[program[0]].append((ms, rss, boxed))
                    line.append(f"{program[0]} {ms:7.1f} ms {rss / 1024:6.1f} MiB{' (box closed)' if boxed else ''}")
                tag = "warm-up" if pair < 0 else f"{pair + 1:>3}/{options.runs}"
                print(f"  {tag}: " + "  |  ".join(line), flush=True)
            for run in range(options.count_runs):
                line = []
                for program in options.program:
                    out_file = os.path.join(options.count_dir, f"{program[0]}.{run + 1}.callgrind")
                    count, boxed = count_instructions(display, program, options, env, log, out_file)
                    counts[program[0]].append(count)
                    line.append(f"{program[0]} {count / 1e6:8.1f} M instructions{' (box closed)' if boxed else ''}")
                print(f"  callgrind {run + 1}/{options.count_runs}: " + "  |  ".join(line), flush=True)
    except ProbeError as error:
        print(f"startup_probe: {error}", file=sys.stderr)
        return 1
    finally:
        display.close()
    if options.runs:
        print_table(options.program, results)
    if options.count_runs:
        print_instructions(options.program, counts)
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except KeyboardInterrupt:
        sys.exit(130)
