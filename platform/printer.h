#pragma once
// The printer: the host's print spooler when it takes the job, otherwise a
// file in the current directory.
#include <string>

enum PrintOutcome { printedToSpooler, printedToFile, printNotAnswered, printFailed };

constexpr const char printFileName[] = "tessaline-print.txt";
// How long the spooler may take to read the text and take the job: it only
// queues it, so a spooler still busy after this does not answer at all.
constexpr unsigned printBoundMs = 10000;

// Runs the spooler "lp" (found on the search path, started directly, no
// shell) with the text on its standard input; if there is none or it refuses
// the job, writes the text to printFileName instead. A spooler that has not
// taken the job within printBoundMs is stopped (printNotAnswered, nothing
// written). When the file cannot be written either, *reason (when given)
// says why ("Permission denied"). An end signal ends the wait as any other.
PrintOutcome printText(const std::string& text, std::string* reason = nullptr);
