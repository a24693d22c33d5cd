#!/usr/bin/env python3
"""The command line, as a script meets it: a table of argument lists with the
status, standard output, standard error and files each must give. Every case
runs with no display at all (no DISPLAY, no WAYLAND_DISPLAY, no platform
chosen), so an option that tried to open a window would fail here, and with
no XDG_RUNTIME_DIR (as from cron or ssh), which Qt warns of. Then Qt's own
options, which start the windows; then the text answers into a full disk, a
file past the size allowed and a closed standard output.
    cli_check.py PROGRAM VERSION
"""
import os
import re
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import time

program, version = sys.argv[1], sys.argv[2]
failures = []

USAGE = 2
FAILURE = 1


def small_disk():
    # No file may grow past 4 KB: the kernel refuses the write that would.
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (4096, 4096))


# (name, arguments with {d} for the case's folder, status, stdout pattern,
#  stderr pattern, files the folder holds afterwards, options)
CASES = [
    ("help", ["--help"], 0, r"^Использование: tarvel-calendar \[ПАРАМЕТР\]\.\.\.\n(.*\n)*.*--ics ФАЙЛ --from ГОД --to ГОД"
     r"(.*\n)*.*годы от 1 до 9999, не больше 1000 лет\n"
     r"(.*\n)*.*--pdf ФАЙЛ \[--year ГОД\](.*\n)*.*-h, --help(.*\n)*.*-v, --version(.*\n)*Код выхода", r"^$", []),
    ("help, short", ["-h"], 0, r"^Использование: tarvel-calendar", r"^$", []),
    ("help wins over the rest", ["--ics", "{d}/x.ics", "--help"], 0, r"^Использование", r"^$", []),
    ("version", ["--version"], 0, r"^tarvel-calendar \(«\"Тарвель\" календарь»\) " + re.escape(version) + r"\n$",
     r"^$", []),
    ("version, short", ["-v"], 0, r"^tarvel-calendar .* " + re.escape(version) + r"\n$", r"^$", []),
    ("unknown option", ["--frobnicate"], USAGE, r"^$",
     r"^tarvel-calendar: неизвестный параметр «--frobnicate»\. Справка: tarvel-calendar --help\n$", []),
    ("unknown short option", ["-x"], USAGE, r"^$", r"^tarvel-calendar: неизвестный параметр «-x»", []),
    ("a stray argument", ["2026"], USAGE, r"^$", r"^tarvel-calendar: лишний аргумент «2026»", []),
    ("no file after --ics", ["--ics"], USAGE, r"^$", r"^tarvel-calendar: после «--ics» нет значения", []),
    ("no year after --to", ["--ics", "{d}/x.ics", "--from", "2026", "--to"], USAGE, r"^$",
     r"после «--to» нет значения", []),
    ("no --to", ["--ics", "{d}/x.ics", "--from", "2026"], USAGE, r"^$", r"не задан «--to ГОД»", []),
    ("no --from", ["--ics", "{d}/x.ics", "--to", "2026"], USAGE, r"^$", r"не задан «--from ГОД»", []),
    ("empty file name", ["--ics", "", "--from", "2026", "--to", "2026"], USAGE, r"^$", r"пустое имя файла", []),
    ("letters for a year", ["--ics", "{d}/x.ics", "--from", "20x6", "--to", "2027"], USAGE, r"^$",
     r"неверный год в «--from»: «20x6»", []),
    ("a signed year", ["--ics", "{d}/x.ics", "--from", "2026", "--to", "+2027"], USAGE, r"^$",
     r"неверный год в «--to»: «\+2027»", []),
    ("a hexadecimal year", ["--ics", "{d}/x.ics", "--from", "0x7EA", "--to", "2027"], USAGE, r"^$",
     r"неверный год в «--from»", []),
    ("year 0", ["--ics", "{d}/x.ics", "--from", "0", "--to", "10"], USAGE, r"^$",
     r"от 1 до 9999: даты iCalendar записываются по григорианскому календарю", []),
    ("year 10000", ["--ics", "{d}/x.ics", "--from", "9999", "--to", "10000"], USAGE, r"^$",
     r"^tarvel-calendar: Годы — от 1 до 9999: .*год пишется четырьмя цифрами\. Справка", []),
    ("year 3001, past libical's own dates", ["--ics", "{d}/x.ics", "--from", "2999", "--to", "3001"], 0, r"^$",
     r"^$", ["x.ics"]),
    ("the last year", ["--ics", "{d}/last.ics", "--from", "9999", "--to", "9999"], 0, r"^$", r"^$", ["last.ics"]),
    ("the last 1000 years", ["--ics", "{d}/last.ics", "--from", "9000", "--to", "9999"], 0, r"^$", r"^$",
     ["last.ics"]),
    ("the years reversed", ["--ics", "{d}/x.ics", "--from", "2027", "--to", "2026"], USAGE, r"^$",
     r"Начальный год \(2027\) позже конечного \(2026\)", []),
    ("1001 years", ["--ics", "{d}/x.ics", "--from", "1000", "--to", "2000"], USAGE, r"^$",
     r"не больше 1000 лет, а выбрано 1001", []),
    ("a year given twice", ["--ics", "{d}/x.ics", "--from", "2026", "--from", "2027", "--to", "2027"], USAGE,
     r"^$", r"«--from» задан больше одного раза", []),
    ("--year is for --pdf", ["--ics", "{d}/x.ics", "--from", "2026", "--to", "2027", "--year", "2026"], USAGE,
     r"^$", r"«--year» относится к «--pdf»", []),
    ("--from is for --ics", ["--pdf", "{d}/x.pdf", "--from", "2026"], USAGE, r"^$", r"относятся к «--ics»", []),
    ("both files at once", ["--ics", "{d}/x.ics", "--pdf", "{d}/x.pdf", "--from", "1", "--to", "2"], USAGE,
     r"^$", r"«--ics» и «--pdf»", []),
    ("years alone", ["--from", "2026", "--to", "2027"], USAGE, r"^$", r"вместе с «--ics» или «--pdf»", []),
    ("no file after --pdf", ["--pdf"], USAGE, r"^$", r"после «--pdf» нет значения", []),
    ("a year", ["--ics", "{d}/year.ics", "--from", "2026", "--to", "2026"], 0, r"^$", r"^$", ["year.ics"]),
    ("GNU's = form, blanks around a year", ["--ics={d}/two.ics", "--from= 2026", "--to=2027 "], 0, r"^$", r"^$",
     ["two.ics"]),
    ("1000 years", ["--ics", "{d}/long.ics", "--from", "1001", "--to", "2000"], 0, r"^$", r"^$", ["long.ics"]),
    ("a folder that is not there", ["--ics", "{d}/none/x.ics", "--from", "2026", "--to", "2026"], FAILURE, r"^$",
     r"^tarvel-calendar: Не удалось записать файл «.*/none/x\.ics»: папки «.*/none» нет\.\n$", []),
    ("a file for a folder", ["--ics", "{d}/plain/x.ics", "--from", "2026", "--to", "2026"], FAILURE, r"^$",
     r"Не удалось записать файл «.*/plain/x\.ics»: «.*/plain» — не папка\.\n$", ["plain"], "plain"),
    ("a folder without the right to write", ["--ics", "{d}/ro/x.ics", "--from", "2026", "--to", "2026"], FAILURE,
     r"^$", r"Не удалось записать файл «.*/ro/x\.ics»: нет права записи в папку «.*/ro»\.\n$", ["ro"], "readonly"),
    ("a file past the size allowed", ["--ics", "{d}/full.ics", "--from", "2026", "--to", "2035"], FAILURE, r"^$",
     r"^tarvel-calendar: Не удалось записать файл «.*full\.ics»: файл больше, чем разрешено записывать\.\n$", [], "full"),
    ("a file past the size allowed keeps the old one", ["--ics", "{d}/old.ics", "--from", "2026", "--to", "2035"], FAILURE, r"^$",
     r"Не удалось записать файл", ["old.ics"], "old"),
    ("a value --help does not take", ["--help=yes"], USAGE, r"^$",
     r"^tarvel-calendar: у «--help» не бывает значения\. Справка: tarvel-calendar --help\n$", []),
    # Text answers make no application for a display: a platform plugin that
    # is not there stops nothing.
    ("help, the platform not there", ["--help"], 0, r"^Использование: tarvel-calendar", r"^$", [], "noplugin"),
    ("version, the platform not there", ["--version"], 0, r"^tarvel-calendar ", r"^$", [], "noplugin"),
    ("a usage error, the platform not there", ["--to"], USAGE, r"^$", r"после «--to» нет значения", [], "noplugin"),
    # The page is drawn offscreen whatever platform the session chose, and
    # what Qt says of the session without XDG_RUNTIME_DIR is not shown.
    ("a page of the clock's year", ["--pdf", "{d}/y.pdf"], 0, r"^$", r"^$", ["y.pdf"], "noplugin"),
    # None of the faces the page asks for, but another with Russian letters.
    ("a page in the only font there is", ["--pdf", "{d}/y.pdf", "--year", "2027"], 0, r"^$", r"^$", ["y.pdf"],
     "dejavu"),
    # No font at all: every letter would be an empty box. The old file stays,
    # and Qt's warnings of the run follow the program's own line.
    ("a page without fonts", ["--pdf", "{d}/old.pdf"], FAILURE, r"^$",
     r"^tarvel-calendar: Страница PDF не записана: в системе нет шрифта с русскими буквами и цифрами, все надписи "
     r"вышли бы пустыми квадратами\.\nQStandardPaths: ", ["old.pdf"], "nofonts"),
    # Qt's own options with a command of ours are named as given, not as the
    # short options they would spell.
    ("Qt's style with a command", ["--ics", "{d}/x.ics", "--from", "1", "--to", "2", "-style=fusion"], USAGE, r"^$",
     r"^tarvel-calendar: «-style» — параметр Qt для окон программы, а «--ics» окон не открывает\. "
     r"Справка: tarvel-calendar --help\n$", []),
    ("a session with a page", ["-session", "1a2b", "--pdf", "{d}/x.pdf"], USAGE, r"^$",
     r"«-session» — параметр Qt для окон программы, а «--pdf» окон не открывает", []),
    ("help beside Qt's options", ["-reverse", "--help"], 0, r"^Использование", r"^$", []),
    ("a file named like Qt's option", ["--ics", "-reverse", "--from", "2026", "--to", "2026"], 0, r"^$", r"^$",
     ["-reverse"]),
    # The program copied away from its modules' folder: the export says so and writes nothing.
    ("the export's module missing", ["--ics", "{d}/x.ics", "--from", "2026", "--to", "2026"], FAILURE, r"^$",
     r"^tarvel-calendar: Не удалось загрузить модуль экспорта в iCalendar: файла «/[^«»]*/tarvel-calendar/tarvel-ics\.so» "
     r"нет\. Файл не записан\.\n$",
     [], "alone"),
]

HERE = os.path.dirname(os.path.abspath(__file__))
# A desktop without a single font: fontconfig is given no folder to look in.
NO_FONTS = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><cachedir>{cache}</cachedir></fontconfig>
"""


def session_env():
    # No display, and none of the session's runtime folder.
    return {k: v for k, v in os.environ.items()
            if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR")}


for case in CASES:
    name, args, status, out, err, files = case[:6]
    setup = case[6] if len(case) > 6 else None
    with tempfile.TemporaryDirectory() as folder, tempfile.TemporaryDirectory() as aside:
        old = b"the calendar the user had before\n"
        old_name = "old.pdf" if setup == "nofonts" else "old.ics"
        if setup == "plain":
            open(os.path.join(folder, "plain"), "w").close()
        if setup == "readonly":
            os.mkdir(os.path.join(folder, "ro"), 0o555)
        if setup in ("old", "nofonts"):
            with open(os.path.join(folder, old_name), "wb") as f:
                f.write(old)
        env = session_env()
        if setup == "noplugin":
            env["QT_QPA_PLATFORM"] = "nonexistent"
        if setup == "dejavu":
            env["FONTCONFIG_FILE"] = os.path.join(HERE, "fonts-minimal.conf")
        if setup == "nofonts":
            env["FONTCONFIG_FILE"] = os.path.join(aside, "fonts.conf")
            with open(env["FONTCONFIG_FILE"], "w") as f:
                f.write(NO_FONTS.format(cache=os.path.join(aside, "cache")))
        # Root writes anywhere through two capabilities: that case runs without them.
        prefix = []
        if setup == "readonly" and os.geteuid() == 0:
            caps = "-dac_override,-dac_read_search"
            prefix = ["setpriv", f"--bounding-set={caps}", f"--inh-caps={caps}"]
        command = program
        if setup == "alone":
            alone = tempfile.TemporaryDirectory()
            command = shutil.copy2(program, alone.name)
        run = subprocess.run(prefix + [command] + [a.replace("{d}", folder) for a in args], capture_output=True,
                             env=env, timeout=60, cwd=folder, preexec_fn=small_disk if setup in ("full", "old") else None)
        if setup == "alone":
            alone.cleanup()
        stdout, stderr = run.stdout.decode(), run.stderr.decode()
        problems = []
        if run.returncode != status:
            problems.append(f"status {run.returncode}, expected {status}")
        if not re.search(out, stdout):
            problems.append(f"stdout {stdout!r} does not match {out!r}")
        if not re.search(err, stderr):
            problems.append(f"stderr {stderr!r} does not match {err!r}")
        if status == 0 and stderr:
            problems.append(f"a successful run wrote on stderr: {stderr!r}")
        # One line of the program's own; Qt's warnings may follow it.
        lines = stderr.splitlines()
        if status != 0 and (not stderr.endswith("\n") or not lines[0].startswith("tarvel-calendar: ")
                            or any(line.startswith("tarvel-calendar: ") for line in lines[1:])):
            problems.append(f"stderr is not one line of the program's own: {stderr!r}")
        left = sorted(os.listdir(folder))
        if left != sorted(files):
            problems.append(f"the folder holds {left}, expected {sorted(files)}")
        if setup in ("old", "nofonts"):
            with open(os.path.join(folder, old_name), "rb") as f:
                if f.read() != old:
                    problems.append("the old file was changed")
        for f in files:
            if f.endswith(".pdf") and setup != "nofonts":
                with open(os.path.join(folder, f), "rb") as g:
                    page = g.read()
                if not page.startswith(b"%PDF-"):
                    problems.append(f"{f} is not a PDF")
                # Letters drawn as empty boxes embed no font at all.
                if b"/FontFile2" not in page:
                    problems.append(f"{f} embeds no font")
            if f.endswith(".ics") or f == "-reverse":
                with open(os.path.join(folder, f), "rb") as g:
                    text = g.read()
                if setup != "old" and not (text.startswith(b"BEGIN:VCALENDAR\r\n") and text.endswith(b"END:VCALENDAR\r\n")):
                    problems.append(f"{f} is not a whole calendar")
                if b":00000000" in text:
                    problems.append(f"{f} has a date written as zeros")
        for p in problems:
            failures.append(f"{name}: {p}")

# Qt's own options start the windows, and Qt reads them as it reads any Qt
# program's: a style or a platform that is not there is Qt's to report.
# (name, arguments with {d}, what Qt must say on stderr (or None), whether
# the program is still running after a while, else the status Qt ends with)
RUNNING = None
QT_CASES = [
    ("a session to restore", ["-platform", "offscreen", "-session", "1a2b3c", "-reverse"], None, RUNNING),
    ("a style Qt does not have", ["-platform", "offscreen", "-style", "nonexistent"],
     r"invalid style override 'nonexistent'", RUNNING),
    ("a style after =", ["-platform", "offscreen", "-style=nonexistent"], r"invalid style override 'nonexistent'",
     RUNNING),
    ("two dashes", ["--platform", "offscreen", "--style", "nonexistent"], r"invalid style override 'nonexistent'",
     RUNNING),
    ("a style sheet that is not there", ["-platform", "offscreen", "-stylesheet", "{d}/none.qss"],
     r"Failed to load file +\"[^\"]*/none\.qss\"", RUNNING),
    ("a window's geometry", ["-platform", "offscreen", "-qwindowgeometry", "400x300+10+10"], None, RUNNING),
    ("a platform that is not there", ["-platform", "nonexistent"], r"platform plugin \"nonexistent\"", -signal.SIGABRT),
    ("a display that is not there", ["-display", ":4711"], r"could not connect to display :4711", -signal.SIGABRT),
]

runs = []
for name, args, said, ends in QT_CASES:
    folder = tempfile.TemporaryDirectory()
    env = session_env()
    # Whatever the windows keep, they keep in the case's own home.
    env.update(HOME=folder.name, XDG_CONFIG_HOME=os.path.join(folder.name, ".config"),
               XDG_DATA_HOME=os.path.join(folder.name, ".local/share"))
    process = subprocess.Popen([program] + [a.replace("{d}", folder.name) for a in args], cwd=folder.name, env=env,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    runs.append((name, said, ends, folder, process))
time.sleep(4)
for name, said, ends, folder, process in runs:
    running = process.poll() is None
    if running:
        process.terminate()
    try:
        stdout, stderr = process.communicate(timeout=30)
    except subprocess.TimeoutExpired:
        process.kill()
        stdout, stderr = process.communicate()
    stdout, stderr = stdout.decode(errors="replace"), stderr.decode(errors="replace")
    folder.cleanup()
    if ends is RUNNING and not running:
        failures.append(f"Qt's options, {name}: the windows did not stay (status {process.returncode}): {stderr!r}")
    if ends is not RUNNING and process.returncode != ends:
        failures.append(f"Qt's options, {name}: status {process.returncode}, expected {ends}: {stderr!r}")
    if "tarvel-calendar:" in stderr or stdout:
        failures.append(f"Qt's options, {name}: the program answered itself: {stdout!r} {stderr!r}")
    if said and not re.search(said, stderr):
        failures.append(f"Qt's options, {name}: stderr {stderr!r} does not match {said!r}")


# The text answers, where they cannot be written: a script that saves them
# must not take an empty or cut file for the answer.
def full_disk(folder, command):
    # A tmpfs of one page, filled, in a mount namespace of the case's own
    # (gone with it): the answer meets a full disk.
    disk = os.path.join(folder, "disk")
    os.mkdir(disk)
    script = 'mount -t tmpfs -o size=4k tmpfs "$1" && dd if=/dev/zero of="$1/fill" bs=4k 2>/dev/null; ' \
             'shift; exec "$@" > "$0/answer"'
    return ["unshare", "-m", "--propagation", "private", "sh", "-c", script, disk, disk] + command, {}


def small_file(folder, command):
    def limit():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (16, 16))
    return command, {"stdout": open(os.path.join(folder, "answer"), "wb"), "preexec_fn": limit}


def closed_output(folder, command):
    return command, {"preexec_fn": lambda: os.close(1)}


can_mount = os.geteuid() == 0 and shutil.which("unshare") and subprocess.run(
    ["unshare", "-m", "true"], capture_output=True).returncode == 0
ANSWER_CASES = [
    ("help", "--help", "Справка", full_disk, "на диске нет места"),
    ("version", "--version", "Версия", full_disk, "на диске нет места"),
    ("help", "-h", "Справка", small_file, "файл больше, чем разрешено записывать"),
    ("version", "-v", "Версия", small_file, "файл больше, чем разрешено записывать"),
    ("help", "--help", "Справка", closed_output, "стандартный вывод закрыт"),
    ("version", "--version", "Версия", closed_output, "стандартный вывод закрыт"),
]
for name, option, what, device, reason in ANSWER_CASES:
    if device is full_disk and not can_mount:
        print(f"skipped: {name} into a full disk (needs root and unshare)")
        continue
    with tempfile.TemporaryDirectory() as folder:
        command, options = device(folder, [program, option])
        run = subprocess.run(command, stderr=subprocess.PIPE, env=session_env(), timeout=60, **options)
        stderr = run.stderr.decode()
        expected = f"tarvel-calendar: {what} не выведена: {reason}.\n"
        if run.returncode != FAILURE or stderr != expected:
            failures.append(f"{name} {device.__name__}: status {run.returncode}, stderr {stderr!r}; "
                            f"expected {FAILURE}, {expected!r}")

for line in failures:
    print("FAIL:", line)
if failures:
    sys.exit(1)
print(f"{len(CASES)} command lines, {len(QT_CASES)} with Qt's options, {len(ANSWER_CASES)} answers not written: passed")
