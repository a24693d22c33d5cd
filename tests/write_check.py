#!/usr/bin/env python3
"""Hostile targets for every writer of the program: one table of names (a pipe,
a socket, a device node, a folder, links to each, another user's link in a
shared sticky folder, a name too long, a read-only file system, a full disk,
a name that is not UTF-8, an old file whose mode and owner must stay), run
against the command line's --pdf and --ics and against the writers called in
process (write_probe), as the user running the tests and, when that is root,
once more as an ordinary user (nobody) from a copy of the build that user can
read.

Each case runs in a folder of its own. The folder is recorded (every entry's
kind, mode, owner, contents, link target) before the writer runs and compared
after: a refusal must leave it exactly as it was (nothing written through,
nothing replaced, no temporary file left), a write must change the one file
it names and nothing else.

A device node is only ever one this script makes with mknod in its own
folder (a node of the null device, so that even a faulty writer writes
nowhere). The read-only and the full file systems are small tmpfs mounts in a
mount namespace of this script's own (unshare -m, root only), gone when it
ends; without root those cases are skipped.
    write_check.py PROGRAM PROBE
"""
import concurrent.futures
import hashlib
import os
import pwd
import re
import shutil
import socket
import stat
import subprocess
import sys
import tempfile

INSIDE = "TARVEL_WRITE_CHECK_NAMESPACE"

program, probe = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
root = os.geteuid() == 0

# Mounts need a namespace of our own: the whole check runs in one.
if root and os.environ.get(INSIDE) != "1" and shutil.which("unshare"):
    env = dict(os.environ, **{INSIDE: "1"})
    try:
        sys.exit(subprocess.run(["unshare", "-m", "--propagation", "private", sys.executable, *sys.argv],
                                env=env).returncode)
    except OSError:
        pass
mounts = root and os.environ.get(INSIDE) == "1"

# Owners that are neither the writer nor root.
STRANGER, STRANGERS_GROUP = 4242, 4343


class Runner:
    def __init__(self, name, uid, gid, program, probe):
        self.name, self.uid, self.gid, self.program, self.probe = name, uid, gid, program, probe


PDF = b"%PDF-"
ICS = b"BEGIN:VCALENDAR\r\n"
TEXT = b"written by the safe writer\n"

# name: (command for a runner and a target, what the written file starts with)
WRITERS = {
    "--pdf": (lambda r, t: [r.program, "--pdf", t, "--year", "2027"], PDF),
    "--ics": (lambda r, t: [r.program, "--ics", t, "--from", "2026", "--to", "2026"], ICS),
    "WriteFileSafely": (lambda r, t: [r.probe, "file", t], TEXT),
    "WriteYearPdf": (lambda r, t: [r.probe, "pdf", t], PDF),
    "WriteIcsCalendar": (lambda r, t: [r.probe, "ics", t], ICS),
}


def make_socket(path):
    s = socket.socket(socket.AF_UNIX)
    s.bind(path)
    s.close()


def write(path, data, mode=0o644, owner=None):
    with open(path, "wb") as f:
        f.write(data)
    os.chmod(path, mode)
    if owner:
        os.chown(path, *owner)


def link(target, path, owner=None):
    os.symlink(target, path)
    if owner:
        os.lchown(path, *owner)


def shared_folder(d, owner):
    path = os.path.join(d, "shared")
    os.mkdir(path)
    os.chown(path, owner, owner)
    os.chmod(path, 0o1777)
    write(os.path.join(d, "victim"), b"the file another user wants overwritten\n", 0o666)
    return path


def mount_tmpfs(path, r, options):
    os.mkdir(path)
    subprocess.run(["mount", "-t", "tmpfs", "-o", f"{options},uid={r.uid},gid={r.gid},mode=0755", "tmpfs", path],
                   check=True)


def full_disk(d, r):
    disk = os.path.join(d, "small")
    mount_tmpfs(disk, r, "size=16k")
    write(os.path.join(disk, "cal.out"), b"the old calendar\n", 0o644, (r.uid, r.gid))
    try:  # the rest of it taken: even a line of text does not fit
        with open(os.path.join(disk, "filler"), "wb") as f:
            while True:
                f.write(b"\0" * 512)
                f.flush()
    except OSError:
        pass
    return os.path.join(disk, "cal.out")


def read_only(d, r):
    disk = os.path.join(d, "ro")
    mount_tmpfs(disk, r, "size=64k")
    write(os.path.join(disk, "cal.out"), b"the old calendar\n", 0o644, (r.uid, r.gid))
    subprocess.run(["mount", "-o", "remount,ro", disk], check=True)
    return os.path.join(disk, "cal.out")


def p(*parts):
    return os.path.join(*parts)


# (case, setup(folder, runner) -> the target's name, status, stderr pattern,
#  the file written (relative to the folder) with its mode and owner as a
#  function of the runner, or None; what the case needs: root, mounts)
REFUSED = 1
CASES = [
    ("a pipe", lambda d, r: (os.mkfifo(p(d, "cal.out")), p(d, "cal.out"))[1], REFUSED,
     r"«[^«»]*/cal\.out»: это именованный канал, а не обычный файл\.$", None, ()),
    ("a socket", lambda d, r: (make_socket(p(d, "cal.out")), p(d, "cal.out"))[1], REFUSED,
     r"«[^«»]*/cal\.out»: это сокет, а не обычный файл\.$", None, ()),
    ("a device node made here", lambda d, r: (os.mknod(p(d, "cal.out"), 0o666 | stat.S_IFCHR, os.makedev(1, 3)),
                                              p(d, "cal.out"))[1], REFUSED,
     r"это устройство, а не обычный файл\.$", None, ("root",)),
    ("a folder", lambda d, r: (os.mkdir(p(d, "cal.out")), p(d, "cal.out"))[1], REFUSED, r"«[^«»]*/cal\.out»: это папка\.$",
     None, ()),
    ("a name ending in a slash", lambda d, r: d + "/", REFUSED, r"это имя папки, а не файла\.$", None, ()),
    ("a link to a pipe", lambda d, r: (os.mkfifo(p(d, "pipe")), link("pipe", p(d, "cal.out")), p(d, "cal.out"))[2],
     REFUSED, r"ссылка ведёт к «[^«»]*/pipe»: это именованный канал, а не обычный файл\.$", None, ()),
    ("a link to a socket", lambda d, r: (make_socket(p(d, "sock")), link(p(d, "sock"), p(d, "cal.out")),
                                         p(d, "cal.out"))[2], REFUSED, r"ссылка ведёт к «[^«»]*/sock»: это сокет", None, ()),
    ("a link to a device node made here",
     lambda d, r: (os.mknod(p(d, "null"), 0o666 | stat.S_IFCHR, os.makedev(1, 3)), link("null", p(d, "cal.out")),
                   p(d, "cal.out"))[2], REFUSED, r"ссылка ведёт к «[^«»]*/null»: это устройство", None, ("root",)),
    ("a link to a folder", lambda d, r: (os.mkdir(p(d, "sub")), link("sub", p(d, "cal.out")), p(d, "cal.out"))[2],
     REFUSED, r"ссылка ведёт к «[^«»]*/sub»: это папка\.$", None, ()),
    ("a link to a link to a pipe",
     lambda d, r: (os.mkfifo(p(d, "pipe")), link("pipe", p(d, "second")), link("second", p(d, "cal.out")),
                   p(d, "cal.out"))[3], REFUSED, r"ссылка ведёт к «[^«»]*/pipe»: это именованный канал", None, ()),
    ("links in a loop", lambda d, r: (link("b", p(d, "a")), link("a", p(d, "b")), p(d, "a"))[2], REFUSED,
     r"слишком много символических ссылок подряд\.$", None, ()),
    ("another user's link in a shared sticky folder",
     lambda d, r: (shared_folder(d, 0), link("../victim", p(d, "shared", "cal.out"), (STRANGER, STRANGER)),
                   p(d, "shared", "cal.out"))[2], REFUSED,
     r"«[^«»]*/shared/cal\.out» — символическая ссылка другого пользователя в общей папке «[^«»]*/shared»", None,
     ("root",)),
    ("one's own link leading to another user's link in a shared sticky folder",
     lambda d, r: (shared_folder(d, 0), link("../victim", p(d, "shared", "cal.out"), (STRANGER, STRANGER)),
                   link("shared/cal.out", p(d, "mine"), (r.uid, r.gid)), p(d, "mine"))[3], REFUSED,
     r"символическая ссылка другого пользователя в общей папке", None, ("root",)),
    ("a name too long", lambda d, r: p(d, "к" * 200 + ".out"), REFUSED, r"имя файла слишком длинное\.$", None, ()),
    ("a folder that is not there", lambda d, r: p(d, "none", "cal.out"), REFUSED, r"папки «[^«»]*/none» нет\.$", None,
     ()),
    ("a file for a folder", lambda d, r: (write(p(d, "plain"), b"plain\n"), p(d, "plain", "cal.out"))[1], REFUSED,
     r"«[^«»]*/plain» — не папка\.$", None, ()),
    # Root passes both through its capabilities.
    ("a folder one may not enter", lambda d, r: (os.mkdir(p(d, "locked"), 0o700), os.chown(p(d, "locked"), STRANGER, STRANGER)
                                                 if root else os.chmod(p(d, "locked"), 0), p(d, "locked", "cal.out"))[2],
     REFUSED, r"нет доступа к папке «[^«»]*/locked»\.$", None, ("unprivileged",)),
    ("a folder one may not write in", lambda d, r: (os.mkdir(p(d, "ro"), 0o555), p(d, "ro", "cal.out"))[1], REFUSED,
     r"нет права записи в папку «[^«»]*/ro»\.$", None, ("unprivileged",)),
    ("a read-only file system", read_only, REFUSED, r"файловая система только для чтения\.$", None, ("mounts",)),
    ("a full disk", full_disk, REFUSED, r"«[^«»]*/small/cal\.out»: на диске нет места\.$", None, ("mounts",)),
    ("a name that is not UTF-8", lambda d, r: p(d, "\udcff\udcfe.out"), 2, r"не в кодировке UTF-8", None, ()),
    # What must be written.
    ("a new name", lambda d, r: p(d, "cal.out"), 0, r"^$", ("cal.out", lambda r: (0o644, r.uid, r.gid)), ()),
    ("an old file keeps its mode", lambda d, r: (write(p(d, "cal.out"), b"old\n", 0o640, (r.uid, r.gid)),
                                                 p(d, "cal.out"))[1], 0, r"^$",
     ("cal.out", lambda r: (0o640, r.uid, r.gid)), ()),
    ("root keeps another user's file that user's",
     lambda d, r: (write(p(d, "cal.out"), b"old\n", 0o604, (STRANGER, STRANGERS_GROUP)), p(d, "cal.out"))[1], 0, r"^$",
     ("cal.out", lambda r: (0o604, STRANGER, STRANGERS_GROUP)), ("root", "as root")),
    ("a link to a file in one's own folder",
     lambda d, r: (write(p(d, "real.out"), b"old\n", 0o600, (r.uid, r.gid)), link("real.out", p(d, "cal.out")),
                   p(d, "cal.out"))[2], 0, r"^$", ("real.out", lambda r: (0o600, r.uid, r.gid)), ()),
    ("one's own link in a shared sticky folder",
     lambda d, r: (shared_folder(d, 0), link("../victim", p(d, "shared", "cal.out"), (r.uid, r.gid)),
                   p(d, "shared", "cal.out"))[2], 0, r"^$", ("victim", lambda r: (0o666, 0, 0) if r.uid == 0 else
                                                           (0o666, r.uid, r.gid)), ("root",)),
    ("the shared folder's owner's link",
     lambda d, r: (shared_folder(d, STRANGER), link("../victim", p(d, "shared", "cal.out"), (STRANGER, STRANGER)),
                   p(d, "shared", "cal.out"))[2], 0, r"^$", ("victim", lambda r: (0o666, 0, 0) if r.uid == 0 else
                                                           (0o666, r.uid, r.gid)), ("root",)),
]


def snapshot(folder):
    """Every entry under the folder, links not followed: what a write may change."""
    entries = {}
    for base, dirs, files in os.walk(folder):
        for name in dirs + files:
            path = os.path.join(base, name)
            info = os.lstat(path)
            entry = [stat.S_IFMT(info.st_mode), stat.S_IMODE(info.st_mode), info.st_uid, info.st_gid]
            if stat.S_ISREG(info.st_mode):
                with open(path, "rb") as f:
                    entry.append(hashlib.sha256(f.read()).hexdigest())
            elif stat.S_ISLNK(info.st_mode):
                entry.append(os.readlink(path))
            elif stat.S_ISCHR(info.st_mode) or stat.S_ISBLK(info.st_mode):
                entry.append(info.st_rdev)
            entries[os.path.relpath(path, folder)] = tuple(entry)
    return entries


def run_case(case, writer, r):
    name, setup, status, pattern, written, needs = case
    command, start = WRITERS[writer]
    problems = []
    with tempfile.TemporaryDirectory() as top:
        os.chmod(top, 0o755)
        home = os.path.join(top, "home")
        os.mkdir(home, 0o700)
        folder = os.path.join(top, "case")
        os.mkdir(folder, 0o755)
        if root:
            for path in (home, folder):
                os.chown(path, r.uid, r.gid)
        target = setup(folder, r)
        before = snapshot(folder)
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", INSIDE)}
        env.update(HOME=home, XDG_RUNTIME_DIR=home, XDG_CACHE_HOME=home, LC_ALL="C.UTF-8")
        prefix = [] if r.uid == os.geteuid() else ["setpriv", f"--reuid={r.uid}", f"--regid={r.gid}", "--clear-groups",
                                                   "--"]
        run = subprocess.run(prefix + command(r, os.fsencode(target)), capture_output=True, env=env, timeout=60,
                             preexec_fn=lambda: os.umask(0o022))
        after = snapshot(folder)
        first = None
        if written and os.path.isfile(os.path.join(folder, written[0])):
            with open(os.path.join(folder, written[0]), "rb") as f:
                first = f.read(len(start))
        for path in [p for p in (os.path.join(folder, "small"), os.path.join(folder, "ro")) if os.path.ismount(p)]:
            subprocess.run(["umount", path], check=True)
    stderr = run.stderr.decode(errors="replace")
    if run.returncode != status:
        problems.append(f"status {run.returncode}, expected {status}")
    if not re.search(pattern, stderr.rstrip("\n")):
        problems.append(f"stderr {stderr!r} does not match {pattern!r}")
    if status != 0:
        if stderr.count("\n") != 1:
            problems.append(f"stderr is not one line: {stderr!r}")
        # The names stand in «»; what is left is the program's own words.
        words = re.sub(r"«[^«»]*»", "", stderr.split(": ", 1)[-1])
        if status == REFUSED and re.search(r"[A-Za-z]{2,}", words):
            problems.append(f"stderr has words that are not Russian: {stderr!r}")
    expected = dict(before)
    if written:
        path, attributes = written
        mode, uid, gid = attributes(r)
        got = after.get(path)
        if not got or got[0] != stat.S_IFREG:
            problems.append(f"{path} is not a regular file after the write: {got}")
        else:
            if got[1:4] != (mode, uid, gid):
                problems.append(f"{path} has mode {got[1]:o}, owner {got[2]}:{got[3]}, expected {mode:o}, {uid}:{gid}")
            expected[path] = got
        if first != start:
            problems.append(f"{path} does not hold what {writer} writes: it starts {first!r}")
    if after != expected:
        changed = sorted(set(after.items()) ^ set(expected.items()))
        problems.append(f"the folder changed otherwise than by the write: {changed}")
    return [f"{r.name}, {writer}, {name}: {p}" for p in problems]


def runners():
    me = pwd.getpwuid(os.geteuid())
    yield Runner(me.pw_name, me.pw_uid, me.pw_gid, program, probe)
    if not root:
        return
    nobody = pwd.getpwnam("nobody")
    # The build copied where nobody can read it, the modules beside the program as in the build.
    copy = tempfile.mkdtemp(prefix="write-check-build-")
    os.chmod(copy, 0o755)
    build = os.path.dirname(os.path.dirname(program))
    os.makedirs(os.path.join(copy, "app"))
    shutil.copy2(program, os.path.join(copy, "app"))
    shutil.copytree(os.path.join(build, "lib", "tarvel-calendar"), os.path.join(copy, "lib", "tarvel-calendar"))
    os.makedirs(os.path.join(copy, "tests"))
    shutil.copy2(probe, os.path.join(copy, "tests"))
    for base, dirs, files in os.walk(copy):
        for name in dirs:
            os.chmod(os.path.join(base, name), 0o755)
    try:
        yield Runner("nobody", nobody.pw_uid, nobody.pw_gid, os.path.join(copy, "app", os.path.basename(program)),
                     os.path.join(copy, "tests", os.path.basename(probe)))
    finally:
        shutil.rmtree(copy)


failures, skipped, ran = [], set(), 0
for r in runners():
    jobs = []
    with concurrent.futures.ThreadPoolExecutor(4) as pool:
        for case in CASES:
            needs = case[5]
            if ("root" in needs and not root) or ("mounts" in needs and not mounts) or \
                    ("as root" in needs and r.uid != 0) or ("unprivileged" in needs and r.uid == 0):
                skipped.add(f"{case[0]} (as {r.name})")
                continue
            for writer in WRITERS:
                jobs.append(pool.submit(run_case, case, writer, r))
        for job in jobs:
            failures += job.result()
            ran += 1

for line in sorted(skipped):
    print("skipped:", line)
for line in failures:
    print("FAIL:", line)
if failures:
    sys.exit(1)
print(f"{ran} writes of hostile targets: passed")
