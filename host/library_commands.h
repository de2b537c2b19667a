#pragma once
// The library from the command line. --import PATH...: every record of every
// file under the paths into the library, one transaction a file, files
// unchanged since their last import passed over; progress on standard error,
// the summary on standard output. --library-search TEXT: the entries found,
// with their sources and the user tones they play, on standard output.
#include <memory>
#include <string>
#include <vector>

#include "platform/library_store.h"

struct LibrarySearchOptions {
  std::string text, kind, model;
  bool favouritesOnly = false;
};

// The library --library names, or the default one.
std::string chosenLibraryPath(const std::string& named);

// The library opened, or null once why not has been said on standard error;
// a copy kept before it was brought up to date is said too.
std::unique_ptr<LibraryStore> openLibraryOrSay(const std::string& path, bool forReading);

// The exit status: 0 done, 1 when a file could not be stored, 2 when there is
// no library to import into.
int runLibraryImport(const std::string& libraryPath, const std::vector<std::string>& paths);

// 0 when an entry is found, 1 when none is, 2 for a bad filter or no library.
int runLibrarySearch(const std::string& libraryPath, const LibrarySearchOptions& options);

// --library-export QUERY FILE: the entries found as a .syx of data sets,
// with the user tones they play carried along, what was carried said on
// standard output. 0 when written, 1 when nothing is found, the entries do
// not fit or the file cannot be written, 2 for a bad filter or no library.
int runLibraryExport(const std::string& libraryPath, const LibrarySearchOptions& options, const std::string& file);
