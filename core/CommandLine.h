// The program's command line, for scripts: --help, --version, --ics and --pdf
// run without a window and without a display and end the program; with no
// arguments at all the windows start as they always have.
#pragma once

#include <optional>

// Runs what the arguments ask for and gives the exit status: 0 done,
// 1 a failure (a file that could not be written), 2 a usage error (one
// Russian line on stderr). Empty when there are no arguments: the caller
// then starts the windows.
std::optional<int> RunCommandLine(int argc, char** argv);
