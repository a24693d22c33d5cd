#!/usr/bin/env python3
"""Fails when a word that has one home in the program is spelt outside it.

    tools/words_check.py ROOT          checks the program's sources under ROOT
    tools/words_check.py --self-test   checks that each kind of slip is caught

A weekday heading («Пн» .. «Вс») belongs to engine/RussianWords.h, and so does
the era's «до н. э.»; the program's title belongs to Identity.cmake. A copy
elsewhere drifts from its home the first time one of them is mended. Only the
program's own sources are read: the tests, the fuzzers, the benchmarks and
the tools hold expected texts, which are meant to repeat what the program
says. The almanac's events write «до н.э.» as their sources do; that is data,
and the pattern (with its blank) does not take it.
"""

import os
import re
import sys
import tempfile

# The folders of the program and the files at the top that build it.
PROGRAM_DIRS = ("engine", "almanac", "platform", "core", "app", "desktop", "docs", "resources")
TOP_FILES = ("CMakeLists.txt", "Identity.cmake", "TarvelIdentity.h.in")
TEXT_ENDINGS = (".cpp", ".h", ".in", ".txt", ".cmake", ".bash", ".qrc", ".py", ".sh")

RULES = (
    ("weekday heading", re.compile(r'"(Пн|Вт|Ср|Чт|Пт|Сб|Вс)"'), "engine/RussianWords.h"),
    ("the era's words", re.compile(r"н\.[\s\u00a0]+э\."), "engine/RussianWords.h"),
    ("the program's title", re.compile(r"Тарвел"), "Identity.cmake"),
)


def program_files(root):
    for name in TOP_FILES:
        if os.path.isfile(os.path.join(root, name)):
            yield name
    for top in PROGRAM_DIRS:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(TEXT_ENDINGS):
                    yield os.path.relpath(os.path.join(folder, name), root)


def violations(root):
    found = []
    for path in program_files(root):
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                for what, pattern, home in RULES:
                    if path != home and pattern.search(line):
                        found.append(f"{path}:{number}: {what} outside {home}: {line.strip()}")
    return found


def self_test():
    """Each slip in a small tree of its own must be found, and each allowed form left alone."""
    clean = {
        "engine/RussianWords.h": 'auto h = {"Пн", "Вс"};\nauto era = "до н. э.";\n',
        "Identity.cmake": 'set(TARVEL_TITLE [["Тарвель" календарь]])\n',
        "almanac/content/04.txt": "21 события: 753 до н.э.-по преданию, основан Рим.\n",
        "tests/tst_year.cpp": 'QCOMPARE(x, "Пн"); QCOMPARE(y, "2 года до н. э."); "\\"Тарвель\\" календарь";\n',
        "core/MonthSheet.cpp": 'auto h = engine::WeekdayHeadings; // "Пнд" is no heading\n',
    }
    slips = {
        "a heading in the year page": ("core/YearPage.cpp", 'constexpr const char* h[] = {"Пн", "Вт"};\n'),
        "a heading in a window": ("app/YearUnit.cpp", 'label->setText(QStringLiteral("Сб"));\n'),
        "the era in the card": ("core/DayCard.cpp", 'return text + QStringLiteral(" до н. э.");\n'),
        "the era with a fixed blank": ("platform/Clock.cpp", "// 5 год до н.\u00a0э.\n"),
        "the title in a window": ("app/AboutUnit.cpp", 'label->setText(QStringLiteral("«Тарвель» календарь"));\n'),
        "the title in the launcher": ("desktop/org.example.TarvelCalendar.desktop.in", 'Name[ru]="Тарвель" календарь\n'),
        "the title in the top CMakeLists.txt": ("CMakeLists.txt", 'set(CPACK_PACKAGE_VENDOR "Тарвель")\n'),
    }
    failures = []

    def tree(extra):
        folder = tempfile.TemporaryDirectory()
        for path, text in {**clean, **extra}.items():
            os.makedirs(os.path.dirname(os.path.join(folder.name, path)) or folder.name, exist_ok=True)
            with open(os.path.join(folder.name, path), "a", encoding="utf-8") as f:
                f.write(text)
        return folder

    with tree({}) as root:
        if violations(root):
            failures.append("the clean tree is refused: " + "; ".join(violations(root)))
    for name, (path, text) in slips.items():
        with tree({path: text}) as root:
            found = violations(root)
            if len(found) != 1 or not found[0].startswith(path + ":"):
                failures.append(f"{name}: expected one finding in {path}, got {found}")
    for failure in failures:
        print("FAIL:", failure)
    print(f"self-test: {len(slips)} slips, {len(failures)} failures")
    return 1 if failures else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) != 2:
        sys.exit(__doc__)
    found = violations(argv[1])
    for line in found:
        print(line, file=sys.stderr)
    if found:
        print(f"words_check: {len(found)} word(s) spelt outside their home", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
