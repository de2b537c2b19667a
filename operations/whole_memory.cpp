#include "operations/whole_memory.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include "operations/memory_dump_file.h"
#include "platform/midi_link.h"
#include "voice/instrument_model.h"
#include "voice/roland_link.h"
#include "voice/voice_session.h"

namespace {

// What a range's read tells progress as its bytes arrive: current, with
// those bytes added to what was done before it; nothing without a hook.
std::function<bool(int)> rangeProgress(MemoryProgressHook progress, MemoryProgress current) {
  if (!progress) return nullptr;
  int doneBefore = current.done;
  return [progress, current, doneBefore](int arrived) mutable {
    current.done = doneBefore + arrived;
    return progress(current);
  };
}

bool anyKnown(const bool* known, int count) {
  for (int i = 0; i < count; ++i)
    if (known[i]) return true;
  return false;
}

// The record of the area at place that the byte at address belongs to.
int recordOf(int place, int address) {
  const MemoryArea& area = dumpMemoryArea(place);
  return (address - area.start) / area.recordStride;
}

// Only the last entry is checked for a duplicate, so records must arrive in order within an area:
// 4, 4, 5 is stored as 4, 5.
void addRecord(RecordList* list, int place, int record) {
  std::vector<int>& records = list->records[place];
  if (records.empty() || records.back() != record) records.push_back(record);
}

// The records of a packet whose bytes in file differ from those in held.
bool addDiffering(const DumpPacket& packet, const MemoryDump& file, const MemoryDump& held, RecordList* list) {
  bool differs = false;
  for (int address = packet.address; address < packet.address + packet.count; ++address) {
    int index = dumpIndexOf(address);
    // A byte the instrument is not known to hold counts as different even when the values happen
    // to match.
    if ((file.bytes[index] & 0x7F) == held.bytes[index] && held.known[index]) continue;
    addRecord(list, packet.place, recordOf(packet.place, address));
    differs = true;
  }
  return differs;
}

}  // namespace

std::string progressText(const MemoryProgress& progress) {
  return std::string(progress.doing) + " " + dumpMemoryArea(progress.place).name + ", " +
         groupedNumber(progress.done) + " of " + groupedNumber(progress.total) + " bytes";
}

namespace {

// A run of addresses to read, within one area.
struct ReadRange {
  int place, address, count;
};

// Reads each range into dump, cleared first. An area the instrument sends
// nothing of is marked and passed over; the read goes on.
MemoryRead readRanges(const std::vector<ReadRange>& ranges, MemoryDump* dump, MemoryProgressHook progress) {
  MemoryRead read = {};
  clearDump(dump);
  if (voiceSession.oneWay) {
    read.result = linkOneWay;  // known not to answer: nothing to wait for
    return read;
  }
  int total = 0;
  for (const ReadRange& range : ranges) total += range.count;
  int doneBefore = 0;  // bytes of the read before the range under way
  bool anyAnswered = false;
  int unansweredCount = 0, rangesLeft[dumpAreaCount] = {};
  for (const ReadRange& range : ranges) ++rangesLeft[range.place];
  for (std::size_t r = 0; r < ranges.size() && read.result == linkDone; ++r) {
    const ReadRange& range = ranges[r];
    if (read.unanswered[range.place]) continue;  // passed over already
    int index = dumpIndexOf(range.address);
    MemoryProgress current = {"Reading", range.place, doneBefore, total};
    if (progress && !progress(current)) read.result = linkStopped;
    if (read.result != linkDone) break;
    LinkResult result = readMemoryRange(range.address, range.count, dump->bytes + index, dump->known + index,
                                        rangeProgress(progress, current));
    if (result == linkNoReply && !anyKnown(dump->known + dumpAreaOffset(range.place), dumpAreaSize(range.place))) {
      // An instrument without this area: the others may still come, unless
      // nothing answers at all. What it will not send leaves the total.
      read.unanswered[range.place] = true;
      for (std::size_t later = r; later < ranges.size(); ++later)
        if (ranges[later].place == range.place) total -= ranges[later].count;
      if (!anyAnswered && ++unansweredCount == 2) break;
      continue;
    }
    doneBefore += range.count;
    if (result != linkDone) {
      read.result = result;
      break;
    }
    anyAnswered = true;
    if (--rangesLeft[range.place] == 0) read.answered[range.place] = true;
  }
  if (read.result == linkDone && !anyAnswered) {
    read.result = linkNoReply;  // not a missing area: a silent instrument
    for (bool& unanswered : read.unanswered) unanswered = false;
  }
  return read;
}

// Known bytes this far apart or nearer are read with the gap between them:
// a request of its own and the framing of its replies cost more.
enum { gapReadThrough = 32 };

}  // namespace

MemoryRead readInstrumentMemory(const bool* wanted, MemoryDump* dump, MemoryProgressHook progress) {
  std::vector<ReadRange> ranges;
  for (int place = 0; place < dumpAreaCount; ++place)
    if ((!wanted || wanted[place]) && dumpAreaSize(place) > 0)  // an area the model has not is not asked for
      ranges.push_back({place, dumpMemoryArea(place).start, dumpAreaSize(place)});
  return readRanges(ranges, dump, progress);
}

MemoryRead readWhatTheFileHolds(const MemoryDump& file, MemoryDump* dump, MemoryProgressHook progress) {
  std::vector<ReadRange> ranges;
  for (int place = 0; place < dumpAreaCount; ++place) {
    const bool* known = file.known + dumpAreaOffset(place);
    int start = dumpMemoryArea(place).start, size = dumpAreaSize(place);
    for (int i = 0; i < size;) {
      if (!known[i]) {
        ++i;
        continue;
      }
      int end = i;
      for (int gap = 0; end + gap < size && gap <= gapReadThrough;) {
        if (known[end + gap]) end += gap + 1, gap = 0;
        else ++gap;
      }
      ranges.push_back({place, start + i, end - i});
      i = end;
    }
  }
  return readRanges(ranges, dump, progress);
}

RestoreReport restoreMemory(const MemoryDump& file, MemoryProgressHook progress, MemoryDump* instrument) {
  std::unique_ptr<MemoryDump> own = instrument ? nullptr : std::make_unique<MemoryDump>();  // off the stack
  MemoryDump& held = instrument ? *instrument : *own;
  RestoreReport report = {};
  report.holding = dumpHolding(file);
  for (int place = 0; place < dumpAreaCount; ++place) report.fileHolds[place] = report.holding.bytes[place] > 0;
  report.read = readWhatTheFileHolds(file, &held, progress);
  report.result = report.read.result;
  // An instrument that does not answer is sent all the file holds, and nothing is read back.
  bool oneWay = report.result == linkOneWay;
  if (report.result != linkDone && !oneWay) return report;

  std::vector<DumpPacket> toSend;
  for (const DumpPacket& packet : dumpPackets(file))
    if ((oneWay || report.read.answered[packet.place]) && addDiffering(packet, file, held, &report.differing))
      toSend.push_back(packet);
  int total = 0, done = 0;
  for (const DumpPacket& packet : toSend) total += packet.count;

  std::vector<DumpPacket> sent;
  for (const DumpPacket& packet : toSend) {
    if (progress && !progress({"Sending", packet.place, done, total})) {
      report.result = linkStopped;
      break;
    }
    LinkResult sentResult = sendRolandDataSet(packet.address, file.bytes + dumpIndexOf(packet.address), packet.count);
    if (sentResult != linkDone) report.result = sentResult;
    if (sentResult != linkDone) break;
    sent.push_back(packet);
    addDiffering(packet, file, held, &report.sent);
    ++report.dataSetsSent;
    done += packet.count;
  }

  // What was sent, read back into what the instrument is known to hold; data
  // sets that follow one another in an area are asked for as one range.
  int doneBefore = 0;
  for (std::size_t first = 0; first < sent.size() && report.result == linkDone;) {
    std::size_t last = first;
    while (last + 1 < sent.size() && sent[last + 1].place == sent[first].place &&
           sent[last + 1].address == sent[last].address + sent[last].count)
      ++last;
    int address = sent[first].address, count = sent[last].address + sent[last].count - address;
    int index = dumpIndexOf(address);
    std::memset(held.known + index, 0, static_cast<std::size_t>(count));
    MemoryProgress current = {"Checking", sent[first].place, doneBefore, done};
    report.result = readMemoryRange(address, count, held.bytes + index, held.known + index, rangeProgress(progress, current));
    doneBefore += count;
    first = last + 1;
  }
  if (report.result == linkDone)
    for (const DumpPacket& packet : sent) addDiffering(packet, file, held, &report.notTaken);
  return report;
}

bool restoreVerified(const RestoreReport& report) {
  if (report.result != linkDone || !report.notTaken.empty()) return false;
  // An area that did not answer has nothing sent and nothing refused, so it must be checked on its
  // own. A restore that found nothing to send can still be verified.
  for (int place = 0; place < dumpAreaCount; ++place)
    if (report.fileHolds[place] && !report.read.answered[place]) return false;
  return true;
}

std::string recordsCountText(const RecordList& list, const DumpHolding* holding) {
  std::string text;
  auto add = [&text](const std::string& part) { text += (text.empty() ? "" : ", ") + part; };
  for (int place = 0; place < dumpAreaCount; ++place) {
    int whole = 0, inPart = 0;
    for (int record : list.records[place]) (holding && holding->inPart.holds(place, record) ? inPart : whole)++;
    const DumpArea area = dumpAreaWords(place);
    auto counted = [&area](int n) { return std::to_string(n) + " " + (n == 1 ? area.one : area.several); };
    if (area.several) {
      if (whole > 0) add(counted(whole));
      if (inPart > 0) add(counted(inPart) + " in part");
    } else if (inPart == 0) {
      if (whole > 0) add(area.one);
    } else if (modelArea(area.area).recordCount == 1) {
      add(groupedNumber(holding->bytes[place]) + " of " + groupedNumber(dumpAreaSize(place)) + " bytes of " + area.one);
    } else {
      add(std::string(area.one) + " in part");  // the rhythm setup: some of its keys
    }
  }
  return text;
}

std::vector<std::string> recordsLabelLines(const RecordList& list) {
  std::vector<std::string> lines;
  for (int place = 0; place < dumpAreaCount; ++place) {
    if (list.records[place].empty()) continue;
    const MemoryArea& area = dumpMemoryArea(place);
    std::string line = dumpAreaWords(place).prefix;
    for (std::size_t i = 0; i < list.records[place].size(); ++i) {
      char label[recordLabelSize];
      recordLabel(area, list.records[place][i], label);
      if (label[0]) line += std::string(i == 0 ? " " : ", ") + label;
    }
    std::vector<std::string> wrapped = wrappedLines(line, reportLineWidth, int(std::strlen(dumpAreaWords(place).prefix)) + 1);
    lines.insert(lines.end(), wrapped.begin(), wrapped.end());
  }
  return lines;
}

std::vector<std::string> wrappedLines(const std::string& text, int width, int indent) {
  std::vector<std::string> lines;
  std::string line = text;
  while (int(line.size()) > width) {
    std::size_t cut = line.rfind(' ', static_cast<std::size_t>(width));
    if (cut == std::string::npos || int(cut) <= indent) cut = static_cast<std::size_t>(width);
    lines.push_back(line.substr(0, cut));
    std::size_t next = line.find_first_not_of(' ', cut);
    line = std::string(static_cast<std::size_t>(indent), ' ') + (next == std::string::npos ? "" : line.substr(next));
  }
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

namespace {

// "Restored and verified: ", or with the instrument named "Restored to the D-10 on jack:UM-ONE and verified: ".
std::string restoredText(const std::string& instrument) {
  return "Restored" + (instrument.empty() ? "" : " to " + instrument) + " and verified: ";
}

}  // namespace

std::string restoreOutcomeText(const RestoreReport& report, const std::string& instrument) {
  if (report.result == linkOneWay) return sentNotVerifiedText();
  if (report.result != linkDone)
    return "Not restored" + (instrument.empty() ? "" : " to " + instrument) + ": " + memoryLinkProblem(report.result);
  if (!report.notTaken.empty())
    return "Not stored" + (instrument.empty() ? "" : " in " + instrument) + ": " +
           recordsCountText(report.notTaken, &report.holding) + " (is " + theInstrument() + "'s memory protect on?)";
  if (report.differing.empty())
    return "Nothing to restore: " + (instrument.empty() ? theInstrument() : instrument) + " holds what the file holds";
  return restoredText(instrument) + recordsCountText(report.differing, &report.holding);
}

std::string linkedInstrumentText() {
  if (midiLinkName().empty()) return "";
  if (midiLinkName().rfind("virtual", 0) == 0) return "the simulated " + std::string(modelName()) + " (no instrument)";
  return theInstrument() + " on " + midiLinkName();
}

std::string memoryLinkProblem(LinkResult result) {
  std::string text = result == linkDone     ? "done"
                     : result == linkOneWay ? theInstrument() + " does not answer requests"
                                            : linkNoticeInSentence(result);
  if (result == linkBadReply && voiceSession.badReplyAt >= 0) {
    char at[16];
    int address = voiceSession.badReplyAt;
    std::snprintf(at, sizeof at, " at %02X %02X %02X", rolandDigit(address, 0), rolandDigit(address, 1), rolandDigit(address, 2));
    text += at;
  }
  return text;
}

std::vector<std::string> restoreReportLines(const RestoreReport& report, const std::string& instrument) {
  std::vector<std::string> lines;
  for (int place = 0; place < dumpAreaCount; ++place)
    if (report.read.unanswered[place])
      lines.push_back("The " + std::string(modelName()) + " did not answer for the " + dumpMemoryArea(place).name + ": not restored");
  lines.push_back(restoreOutcomeText(report, instrument));
  if (report.result == linkOneWay) {
    lines.push_back("Sent" + (instrument.empty() ? "" : " to " + instrument) + ": " + recordsCountText(report.sent, &report.holding));
    return lines;
  }
  if (report.result != linkDone) {
    if (!report.sent.empty()) lines.push_back("Sent before that: " + recordsCountText(report.sent, &report.holding));
    return lines;
  }
  if (!report.notTaken.empty()) {
    // The records that did not take, an area a line, then those that did.
    std::vector<std::string> labels = recordsLabelLines(report.notTaken);
    lines.insert(lines.end(), labels.begin(), labels.end());
    RecordList taken;
    for (int place = 0; place < dumpAreaCount; ++place)
      for (int record : report.sent.records[place])
        if (!report.notTaken.holds(place, record)) taken.records[place].push_back(record);
    if (!taken.empty()) lines.push_back(restoredText(instrument) + recordsCountText(taken, &report.holding));
  }
  return lines;
}

std::string backupRefusalText(LinkResult result) {
  if (result == linkOneWay) return "Not backed up: a backup needs an instrument that answers requests";
  return std::string("Not backed up: ") + memoryLinkProblem(result);
}
