#pragma once
// The whole instrument at once: every area read into a dump (a backup), a
// dump restored (only the data sets that differ sent, then read back), and
// how it went in words. The screens and the command line report through
// these routines alike.
#include <string>
#include <vector>

#include "operations/memory_dump.h"
#include "voice/memory_exchange.h"

// Where a long exchange has got to: "Reading patch memory, 12,288 of 23,662 bytes".
struct MemoryProgress {
  const char* doing;  // "Reading", "Sending", "Checking"
  int place;          // in dumpAreas
  int done, total;    // bytes
  bool operator==(const MemoryProgress&) const = default;
};
std::string progressText(const MemoryProgress& progress);
// Called as the bytes come and go; false asks to stop (at the end of a request).
using MemoryProgressHook = bool (*)(const MemoryProgress&);

struct MemoryRead {
  LinkResult result;
  bool answered[dumpAreaCount];     // all that was asked of it came
  bool unanswered[dumpAreaCount];   // asked for, and the instrument sent none of it
};

// Reads each area whose place is set in wanted (all when nullptr) into dump,
// cleared first. An area the instrument does not answer is marked and passed
// over; the read goes on. linkNoReply when it answered none.
MemoryRead readInstrumentMemory(const bool* wanted, MemoryDump* dump, MemoryProgressHook progress);
// Reads, as readInstrumentMemory does, only the addresses the file holds
// (with the short gaps between them), for a comparison or a restore.
MemoryRead readWhatTheFileHolds(const MemoryDump& file, MemoryDump* dump, MemoryProgressHook progress);

struct RestoreReport {
  MemoryRead read;                 // the instrument before anything was sent
  LinkResult result;         // of the whole restore
  bool fileHolds[dumpAreaCount];
  DumpHolding holding;             // of the file
  RecordList differing;            // what the instrument held otherwise before
  RecordList sent;                 // what went out (all of differing, unless something stopped it)
  RecordList notTaken;             // sent and read back otherwise
  int dataSetsSent;
};

// Restores what file holds: reads those areas of the instrument first, sends
// only the data sets whose bytes differ, then reads those back. To an
// instrument that does not answer, all the file holds is sent and nothing is
// read back (linkOneWay: "Sent, not verified: ..."). What the instrument
// holds as the restore leaves it goes into instrument when given: the areas
// it read before, with the data sets it sent read back where the restore got
// that far (an area sent to by a restore that did not end is not known whole).
RestoreReport restoreMemory(const MemoryDump& file, MemoryProgressHook progress, MemoryDump* instrument = nullptr);
// True when everything the file holds is in the instrument now.
bool restoreVerified(const RestoreReport& report);
// The report in lines: "Restored and verified: 3 patches, 1 tone, the
// rhythm setup", or what did not take and why, then its records by label;
// with the instrument named ("Restored to the D-10 on jack:UM-ONE and
// verified: ...") when instrument is given.
std::vector<std::string> restoreReportLines(const RestoreReport& report, const std::string& instrument = "");
// The instrument the link reaches, as the results name it: "the D-10 on
// jack:UM-ONE", "the simulated D-10 (no instrument)"; "" while no link is named.
std::string linkedInstrumentText();

// "3 patches, 1 tone, the rhythm setup"; with what a file holds, the
// records it holds in part are counted as such: "2 patches, 1 patch in
// part, 256 of 16,384 bytes of the rhythm patterns".
std::string recordsCountText(const RecordList& list, const DumpHolding* holding = nullptr);
// The records by label, an area a line ("Patch A12, A13", "Tone i23",
// "System"), a long line wrapped at reportLineWidth.
enum { reportLineWidth = 68 };
std::vector<std::string> recordsLabelLines(const RecordList& list);
// The text cut at its last blank within width and continued on lines
// indented by indent, until each line fits.
std::vector<std::string> wrappedLines(const std::string& text, int width, int indent);
// The restore's outcome in one line, as its report begins it.
std::string restoreOutcomeText(const RestoreReport& report, const std::string& instrument = "");
// "no reply from the D-10", "bad reply from the D-10 at 07 02 00" (where the
// last read found one), "the D-10 does not answer requests", "MIDI port lost" ...
std::string memoryLinkProblem(LinkResult result);
// Why a backup did not come about: "Not backed up: no reply from the D-10";
// from one that does not answer, plainly: "Not backed up: a backup needs an
// instrument that answers requests".
std::string backupRefusalText(LinkResult result);
