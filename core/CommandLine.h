// The program's command line, for scripts: --help, --version, --ics and --pdf
// run without a window and without a display and end the program; with no
// arguments at all the windows start as they always have.
#pragma once

#include "CommandRequest.h"

#include <optional>

// Parses the arguments once (core::ParseCommandLine), then runs what they ask
// for and gives the exit status: 0 done, 1 a failure (a file that could not
// be written, an answer that could not be given), 2 a usage error (one
// Russian line on stderr). Empty when the windows are to start (no
// arguments, or only Qt's own): the caller then starts them, its
// application object taking Qt's options from argc and argv.
std::optional<int> RunCommandLine(int argc, char** argv);

// The year of a --pdf page: the one asked for, or today's in the program's
// calendar (the Julian year before 1918), as the year window opens on; a
// clock outside the calendar's years says so instead.
platform::Result<int> PdfYear(const core::PdfRequest& request);
