#pragma once
// What the operations keep of a session, in one struct with the one reset a
// session starts with: what the session has read of the instrument's memory,
// and what each of the librarian's screens and the source browser shows, so
// that a later visit finds it as it was left.
#include <string>
#include <vector>

#include "operations/bank_files.h"
#include "operations/memory_dump.h"

// The source browser's entries: as shown (see shownFileName) and the real
// file name of each; entry 0 stands for the instrument, entries
// 1..lastEntry are the voice files of the current directory.
struct SourceBrowserState {
  std::vector<std::string> sourceList;
  std::vector<std::string> sourceFile;
  int lastEntry = 0;
  bool operator==(const SourceBrowserState&) const = default;
};

// The tone memory screen: the tones shown, where they came from (the
// instrument or a bank file's name), whether they were read whole this
// session (a later visit shows them as they were, the cursor where it was).
struct ToneMemoryState {
  ToneBank shownBank = {};
  std::string shownTitle;
  std::string shownSource;
  bool shownThisSession = false;
  int cursor = 0;
  bool operator==(const ToneMemoryState&) const = default;
};

// The patch and timbre memory screens: both areas in one dump, each the
// instrument's as this session has read it, or a file's (its name in
// shownSource), each screen's cursor, and the screen shown.
struct RecordMemoryState {
  MemoryDump shown = {};
  std::string shownSource[2];
  int cursors[2] = {};
  int screenIndex = 0;
  bool operator==(const RecordMemoryState&) const = default;
};

// "The Whole D-10": what the last command said below the areas, and the
// file last chosen to restore or compare, with its name.
struct WholeD10State {
  std::vector<std::string> notes;
  MemoryDump chosenFile = {};
  std::string chosenName;
  bool operator==(const WholeD10State&) const = default;
};

struct OperationsSession {
  // What this session has read of the instrument's memory (session_memory.h).
  MemoryDump sessionMemory = {};
  bool sessionAreaRead[dumpAreaCount] = {};
  bool sessionAreaUnanswered[dumpAreaCount] = {};
  SourceBrowserState browser;
  ToneMemoryState toneMemory;
  RecordMemoryState recordMemory;
  WholeD10State wholeD10;
  bool operator==(const OperationsSession&) const = default;
};
extern OperationsSession operations;

// A session's start: nothing read of the instrument, nothing shown.
void resetOperationsSession();
