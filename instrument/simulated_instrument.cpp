/*
 * Plays one model of the family at the far end of a MIDI cable, with its memory held as one byte
 * vector per area of the model's map. receive assembles messages, and handleSysEx sends an
 * exclusive on to be stored, to be carried out as a write request or to be answered. byteAt is the
 * common way from an address to a byte, and an empty vector there means that the area is absent.
 * Answers are queued with their wire times, and transmit hands them out one byte per call as the
 * caller's clock passes them.
 */
#include "instrument/simulated_instrument.h"

#include <algorithm>
#include <string>

#include "platform/midi_bytes.h"

using namespace simulated;

namespace {

constexpr uint64_t sensingPeriodUs = 300000;
constexpr std::size_t longestMessage = 512;  // the exclusive buffer; longer messages are dropped

// The model's area an address lies in, or nullptr.
const AreaRow* areaHolding(const ModelMap& model, int at) {
  for (const AreaRow& row : model.areas)
    if (at >= row.start && at < row.start + areaBytes(row)) return &row;
  return nullptr;
}

bool checksumGood(const std::vector<uint8_t>& m, std::size_t first, std::size_t end) {
  unsigned sum = 0;
  for (std::size_t i = first; i <= end; ++i) sum += m[i];  // the checksum byte included
  return sum % 128 == 0;
}

}  // namespace

SimulatedInstrument::SimulatedInstrument(Mode startMode, Model model)
    : mode(startMode), map(&modelMaps[model]), deviceId(factoryDeviceId) {
  // Areas that the model lacks keep their empty vectors, which is how byteAt knows them as absent.
  for (const AreaRow& row : map->areas) startArea(row.area);
}

// The -1 for a missing area lies below the start of every area, so a lookup with it finds nothing.
int SimulatedInstrument::recordStart(Area area, int record) const {
  const AreaRow* row = areaRow(*map, area);
  return row ? simulated::recordStart(*row, record) : -1;
}

// The model must have the area, as the row is used without a test. Zeroing first gives a known
// value to bytes that the fill leaves alone.
void SimulatedInstrument::startArea(Area area) {
  const AreaRow& row = *areaRow(*map, area);
  std::vector<uint8_t>& bytes = areaBytes[area];
  bytes.assign(static_cast<std::size_t>(simulated::areaBytes(row)), 0);
  if (area == toneTemporary) {
    for (int part = 0; part < row.recordCount; ++part) {
      uint8_t* tone = &bytes[static_cast<std::size_t>(part * row.recordStride)];
      std::copy_n(simulatedStartTone, toneBytes, tone);
      fitToneToModel(*map, tone);
      if (part > 0) {
        std::string name = "Sim Part " + std::to_string(part + 1);
        std::copy_n(name.c_str(), toneNameBytes, tone);
      }
    }
  } else if (area == toneMemory) {
    makeSimulatedToneMemory(bytes.data());
    // The tones are made alike for all models, then brought within this model's waveform range
    // slot by slot.
    for (int slot = 0; slot < row.recordCount; ++slot) fitToneToModel(*map, &bytes[static_cast<std::size_t>(slot * row.recordStride)]);
  } else {
    makeSimulatedArea(*map, row, bytes.data());
  }
}

void SimulatedInstrument::powerCycle() {
  // An area taken out by leaveOutAreaAt is empty and is skipped, so it stays out after the
  // restart. Recorded notes, counters, device id and memory protect are not touched.
  for (const AreaRow& row : map->areas)
    if (!row.kept && !areaBytes[row.area].empty()) startArea(row.area);
  message.clear();
  runningStatus = 0;
  output.clear();
}

void SimulatedInstrument::loadTone(const uint8_t* data, int part) { loadMemory(recordStart(toneTemporary, part - 1), data, toneBytes); }

void SimulatedInstrument::loadToneMemory(const uint8_t* slots) { loadMemory(recordStart(toneMemory, 0), slots, toneSlots * toneSlotBytes); }

// The map keeps its row; only the bytes go. Later loads cannot bring the area back, since they too
// go through byteAt.
void SimulatedInstrument::leaveOutAreaAt(int address) {
  if (const AreaRow* row = areaHolding(*map, address)) areaBytes[row->area].clear();
}

// rowHolding is written only when a byte is found. The pointer may be read on to the end of its
// area but not beyond, as the next area is a separate vector.
uint8_t* SimulatedInstrument::byteAt(int address, const AreaRow** rowHolding) {
  const AreaRow* row = areaHolding(*map, address);
  if (!row) return nullptr;
  std::vector<uint8_t>& bytes = areaBytes[row->area];
  if (bytes.empty()) return nullptr;
  if (rowHolding) *rowHolding = row;
  return &bytes[static_cast<std::size_t>(address - row->start)];
}

// The cast lets const callers share the lookup, which changes nothing itself.
const uint8_t* SimulatedInstrument::memory(int address) const { return const_cast<SimulatedInstrument*>(this)->byteAt(address); }

// Goes around applyDataSet, so putting a patch or timbre in place this way does not load its tone
// into a part.
void SimulatedInstrument::loadMemory(int address, const uint8_t* data, int count) {
  for (int i = 0; i < count; ++i)
    if (uint8_t* target = byteAt(address + i)) *target = data[i];
}

void SimulatedInstrument::clearMemory() {
  // Filling keeps the sizes, so an absent area stays absent and the others stay present.
  for (std::vector<uint8_t>& bytes : areaBytes) std::fill(bytes.begin(), bytes.end(), 0);
}

void SimulatedInstrument::receive(uint8_t byte, uint64_t atUs) {
  if (byte >= firstRealTime) return;  // real-time bytes may come anywhere
  if (byte == sysExStart) {
    message = {byte};
    return;
  }
  // An open exclusive takes data bytes until F7. Its length is tested only there, so an overlong
  // one is swallowed whole and its tail is not read as notes.
  bool inSysEx = !message.empty() && message[0] == sysExStart;
  if (inSysEx) {
    if (byte == sysExEnd || byte < 0x80) message.push_back(byte);
    else message.clear();  // a status byte cuts the message off
    if (byte == sysExEnd) {
      if (message.size() <= longestMessage) handleSysEx(atUs);
      message.clear();
    }
    return;
  }
  if (byte >= 0x80) {
    runningStatus = byte < sysExStart ? byte : 0;
    message.clear();
    return;
  }
  if (runningStatus == 0) return;
  // With running status a message may begin with a data byte, so the remembered status is put in
  // front: 90 3C 40 3C 00 gives two note messages.
  if (message.empty()) message.push_back(runningStatus);
  message.push_back(byte);
  std::size_t length = (runningStatus & 0xE0) == 0xC0 ? 2 : 3;
  if (message.size() == length) {
    handleMessage(atUs);
    message.clear();
  }
}

void SimulatedInstrument::handleMessage(uint64_t) {
  uint8_t kind = message[0] & 0xF0;
  if (kind == noteOffStatus || kind == noteOnStatus) receivedNotes.push_back({message[0], message[1], message[2]});
}

void SimulatedInstrument::handleSysEx(uint64_t atUs) {
  const std::vector<uint8_t>& m = message;
  // Ten bytes are the eight of the header, a checksum and F7, so the fixed positions read below
  // exist.
  if (m.size() < 10 || m[idAt] != rolandId || m[deviceAt] != deviceId || m[modelAt] != modelId) return;
  std::size_t last = m.size() - 2;  // the checksum byte
  int address = number(&m[addressAt]);
  if (m[commandAt] == dataSetCommand) {
    if (!checksumGood(m, addressAt, last)) {
      ++rejectedCount;
      return;
    }
    // A 12-byte message has its checksum at 10, leaving 10 - 8 = 2 data bytes.
    int count = static_cast<int>(last) - headerLength;
    // Addresses from 40 00 00 up to 40 10 00 are commands, not memory. Either way the message
    // counts as applied, even when protection or a missing area kept it from storing anything.
    if (address >= writeRequestStart && address < writeResultAt)
      answerWriteRequest(address - writeRequestStart, &m[headerLength], count, atUs);
    else
      applyDataSet(address, &m[headerLength], count, atUs);
    ++appliedCount;
    return;
  }
  if (m[commandAt] != requestCommand || m.size() != requestLength || !checksumGood(m, addressAt, last)) return;
  answerRequest(address, number(&m[headerLength]), atUs);
}

void SimulatedInstrument::applyDataSet(int address, const uint8_t* data, int count, uint64_t) {
  for (int i = 0; i < count; ++i) {
    // The row is found anew for each byte because a data set can run from one area into the next,
    // and protection goes by the area.
    const AreaRow* row = nullptr;
    uint8_t* target = byteAt(address + i, &row);
    if (target && !(memoryProtected && row->guarded)) *target = data[i];
  }
  // A patch's tone that changes is loaded into its part's temporary area:
  // the upper tone into part 1, the lower into part 2; a part's timbre's
  // tone into its own part.
  auto toneChanged = [&](int tone) { return tone >= 0 && address <= tone + 1 && address + count > tone && memory(tone); };
  // Written counts as changed, even with the same value. The tone is two bytes, group and number,
  // and a data set touching either one loads it: one byte sent to patch + 5 is enough for the
  // upper tone. This comes after the storing loop so that both bytes are current. A model without
  // a patch gives -1 and skips the loop.
  int patch = recordStart(patchTemporary, 0);
  for (int part = 1; part <= 2 && patch >= 0; ++part) {
    int tone = patch + (part == 1 ? patchUpperToneAt : patchLowerToneAt);
    if (toneChanged(tone)) loadNamedTone(memory(tone), part);
  }
  // Stops at part 8: part R, the ninth record where there is one, has no tone area to load.
  for (int part = 1; part <= partCount; ++part) {
    int tone = recordStart(timbreTemporary, part - 1) + timbreToneAt;
    if (toneChanged(tone)) loadNamedTone(memory(tone), part);
  }
}

// Tone memory tones (group i) as they are in memory; the preset tones
// (groups a and b), which it has no sounds for, as its start tone named
// after them ("Preset a11"); a rhythm tone (group r) leaves the part as it was.
void SimulatedInstrument::loadNamedTone(const uint8_t* groupAndNumber, int part) {
  // The remainder keeps the number within the 64 slots. For group 0 and number 10, the name digits
  // are 1 + 10 / 8 = 2 and 1 + 10 % 8 = 3, giving "Preset a23", which fills the ten name bytes.
  int group = groupAndNumber[0], slot = groupAndNumber[1] % toneSlots;
  if (group == 2) {
    loadTone(toneSlot(slot), part);
  } else if (group < 2) {
    uint8_t tone[toneBytes];
    std::copy_n(simulatedStartTone, toneBytes, tone);
    fitToneToModel(*map, tone);
    std::string name = std::string("Preset ") + "ab"[group] + char('1' + slot / 8) + char('1' + slot % 8);
    std::copy_n(name.c_str(), toneNameBytes, tone);
    loadTone(tone, part);
  }
}

void SimulatedInstrument::answerRequest(int first, int size, uint64_t atUs) {
  const AreaRow* row = nullptr;
  // An empty range or a start outside the areas present gets no answer at all, so the asker has to
  // time out.
  if (size <= 0 || !byteAt(first, &row)) return;
  // The range asked for within the area it starts in; a part's tone within the part.
  Area area = row->area;
  int areaStart = row->start, end = areaStart + simulated::areaBytes(*row);
  // A start 300 bytes into the tone area lies in part 2 and ends at 492. A part's answer is thus
  // at most 246 bytes and fits one data set.
  if (area == toneTemporary) end = areaStart + ((first - areaStart) / toneBytes + 1) * toneBytes;
  end = std::min(end, first + size);
  uint64_t fromUs = atUs + replyLatencyUs;
  if (mode == noisy) queueBytes({0x90, 0x30, 0x40, 0x30, 0x00, 0xB0, 0x40, 0x00}, fromUs);
  for (int start = first; start < end;) {
    // From 08 00 64, which is 100 past a boundary, the first data set carries 156 bytes and the
    // following ones up to 256.
    int count = area == toneTemporary ? std::min(end - start, int(mostDataSetBytes))
                                      : std::min(end - start, mostDataSetBytes - start % mostDataSetBytes);
    queueDataSet(start, byteAt(start), count, fromUs);
    start += count;
  }
}

// The record sent to a temporary area is stored in memory; the result code
// comes back either way. A place the model has no write request for is
// passed over.
void SimulatedInstrument::answerWriteRequest(int place, const uint8_t* data, int count, uint64_t atUs) {
  if (count != 2) return;
  int record = data[0];
  for (const WriteRequestRow& write : map->writeRequests) {
    // Counts parts from 0, two places apart: place 84h is the timbre write, (84h - 80h) / 2 = 2,
    // so part 3. The value means something only if the next test holds.
    int part = (place - write.place) / 2;
    bool ours = place >= write.place && place < write.place + 2 * write.parts && (place - write.place) % 2 == 0;
    const AreaRow* to = areaRow(*map, write.to);
    // A record number past the end of the memory, such as 64 for a tone, matches no row and brings
    // no result code.
    if (!ours || !to || record >= to->recordCount) continue;
    const AreaRow* from = areaRow(*map, write.from);
    const uint8_t* source = from && part < from->recordCount ? byteAt(simulated::recordStart(*from, part)) : nullptr;
    uint8_t* target = byteAt(simulated::recordStart(*to, record));
    if (!source || !target) return;
    // A refusal still sends its code, so the sender can tell a protected memory from an instrument
    // that does not answer.
    uint8_t result = memoryProtected && to->guarded ? writeProtected : writeDone;
    // Only the record's own bytes are copied: 8 of a part's 16 for a timbre, and 246 of a 256-byte
    // tone slot, whose last ten stay as they were.
    if (result == writeDone) std::copy_n(source, write.recordBytes, target);
    queueDataSet(writeResultAt, &result, 1, atUs + replyLatencyUs);
    return;
  }
}

void SimulatedInstrument::queueDataSet(int address, const uint8_t* data, int count, uint64_t fromUs) {
  std::vector<uint8_t> reply = {sysExStart,       rolandId,         deviceId,        modelId,
                                dataSetCommand,   digit(address, 0), digit(address, 1), digit(address, 2)};
  reply.insert(reply.end(), data, data + count);
  unsigned sum = 0;
  // The checksum covers the address and data, not the header before them, matching what
  // checksumGood adds up on the way in.
  for (std::size_t i = addressAt; i < reply.size(); ++i) sum += reply[i];
  reply.push_back(static_cast<uint8_t>((128 - sum % 128) % 128));
  reply.push_back(sysExEnd);
  queueBytes(reply, fromUs);
}

void SimulatedInstrument::queueBytes(const std::vector<uint8_t>& bytes, uint64_t fromUs) {
  // Requests and writes are still carried out in this mode; just the answers are dropped.
  if (mode == oneWay) return;  // its MIDI OUT reaches nobody
  for (uint8_t byte : bytes) {
    // outputFreeUs carries over between calls, so answers to close requests line up behind one
    // another instead of overlapping on the wire.
    outputFreeUs = std::max(outputFreeUs, fromUs) + wireByteUs;
    output.push_back({byte, outputFreeUs});
  }
}

bool SimulatedInstrument::transmit(uint64_t nowUs, uint8_t* byte) {
  if (mode == noisy) {
    // At 1000000 with sensing last due at 0, the due time jumps to now: one byte goes out and the
    // next is due at 1300000.
    if (nextSensingUs + sensingPeriodUs < nowUs) nextSensingUs = nowUs;  // no catching up after a long silence
    bool beforeQueued = output.empty() || output.front().dueUs > nextSensingUs;
    if (nextSensingUs <= nowUs && beforeQueued) {
      nextSensingUs += sensingPeriodUs;
      *byte = activeSensing;
      return true;
    }
  }
  if (output.empty() || output.front().dueUs > nowUs) return false;
  *byte = output.front().byte;
  output.pop_front();
  return true;
}
