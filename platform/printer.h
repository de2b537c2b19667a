#pragma once
// The printer: the host's print spooler when it takes the job, otherwise a
// file in the current directory.
#include <string>

enum PrintOutcome { printedToSpooler, printedToFile, printFailed };

constexpr const char printFileName[] = "tessaline-print.txt";

// Runs the spooler "lp" (found on the search path, started directly, no
// shell) with the text on its standard input; if there is none or it refuses
// the job, writes the text to printFileName instead. When that fails too,
// *reason (when given) says why ("Permission denied").
PrintOutcome printText(const std::string& text, std::string* reason = nullptr);
