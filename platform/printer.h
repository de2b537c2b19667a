#pragma once
// The printer: the host's print spooler when it takes the job, otherwise a
// new file in the current directory.
#include <string>

enum PrintOutcome { printedToSpooler, printedToFile, printNotAnswered, printFailed };

// The first printout file; later ones are tessaline-print-2.txt, -3, ... up
// to lastPrintFileNumber, so a printout never replaces an earlier one.
constexpr const char printFileName[] = "tessaline-print.txt";
enum { lastPrintFileNumber = 999 };
std::string printFileNameNumbered(int number);  // 1 gives printFileName
// How long the spooler may take to read the text and take the job: it only
// queues it, so a spooler still busy after this does not answer at all.
constexpr unsigned printBoundMs = 10000;

// Runs the spooler "lp" (found on the search path, started directly, no
// shell) with the text on its standard input; if there is none or it refuses
// the job, writes the text to the first printout file name that nothing
// stands at, and *fileWritten (when given) holds that name. A spooler that
// has not taken the job within printBoundMs is stopped (printNotAnswered,
// nothing written). When no file can be written either, *reason (when given)
// says why ("Permission denied"). An end signal ends the wait as any other.
PrintOutcome printText(const std::string& text, std::string* reason = nullptr, std::string* fileWritten = nullptr);
