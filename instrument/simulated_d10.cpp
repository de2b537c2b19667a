/*
 * Takes MIDI bytes in through receive and gives bytes out through transmit, both timed by the
 * caller's microsecond clock. receive gathers bytes into a message and passes a finished one to
 * handleMessage, which records notes, or to handleSysEx, which stores a data set or builds the
 * answer to a request. Answers wait in a queue with the time at which each byte is due, and
 * transmit releases a byte once that time has come. Addresses in messages are resolved by byteAt,
 * so the tone areas and the tone memory share one path.
 */
#include "instrument/simulated_d10.h"

#include <algorithm>
#include <string>

#include "voice/roland_messages.h"
#include "voice/tone_memory.h"

namespace {

constexpr unsigned wireByteUs = 320;  // 3125 bytes a second
constexpr uint64_t sensingPeriodUs = 300000;
constexpr std::size_t longestMessage = 512;  // the exclusive buffer; longer messages are dropped
constexpr int maxDataSetBytes = 256;
constexpr int partsEnd = toneTemporaryAddress + SimulatedD10::partCount * toneDataSize;

// Address, data and checksum together must come to a multiple of 128: digits 04 00 00 with data 01
// sum to 5, so a checksum of 123 passes.
bool checksumGood(const std::vector<uint8_t>& m, std::size_t first, std::size_t end) {
  unsigned sum = 0;
  for (std::size_t i = first; i <= end; ++i) sum += m[i];  // the checksum byte included
  return sum % 128 == 0;
}

}  // namespace

SimulatedD10::SimulatedD10(Mode startMode) : mode(startMode), deviceId(d10DeviceId) {
  for (int part = 1; part <= partCount; ++part) {
    loadTone(simulatedStartTone, part);
    // "Sim Part 2" is exactly the 10 bytes copied; a two-digit part number would lose its last
    // digit.
    if (part > 1) std::copy_n(("Sim Part " + std::to_string(part)).c_str(), 10, toneAreas + (part - 1) * toneDataSize);
  }
  makeSimulatedToneMemory(toneMemory);
}

void SimulatedD10::loadTone(const uint8_t* data, int part) {
  std::copy(data, data + toneDataSize, toneAreas + (part - 1) * toneDataSize);
}

void SimulatedD10::loadToneMemory(const uint8_t* slots) { std::copy(slots, slots + sizeof toneMemory, toneMemory); }

uint8_t* SimulatedD10::byteAt(int address) {
  if (address >= toneTemporaryAddress && address < partsEnd) return toneAreas + (address - toneTemporaryAddress);
  if (address >= toneMemoryAddress && address < toneMemoryEnd) return toneMemory + (address - toneMemoryAddress);
  return nullptr;
}

void SimulatedD10::receive(uint8_t byte, uint64_t atUs) {
  if (byte >= firstRealTime) return;  // real-time bytes may come anywhere
  if (byte == sysExStart) {
    message = {byte};
    return;
  }
  // The message buffer is also the state: F0 in front means an exclusive is open, empty means the
  // next data byte begins a message.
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
    // Only channel statuses run on; after F1 to F7 the status is 0 and stray data bytes are
    // dropped.
    runningStatus = byte < sysExStart ? byte : 0;
    message.clear();
    return;
  }
  if (runningStatus == 0) return;
  if (message.empty()) message.push_back(runningStatus);
  message.push_back(byte);
  // The mask catches Cn and Dn, which have one data byte; the other channel messages have two.
  std::size_t length = (runningStatus & 0xE0) == 0xC0 ? 2 : 3;
  if (message.size() == length) {
    handleMessage(atUs);
    message.clear();
  }
}

void SimulatedD10::handleMessage(uint64_t) {
  uint8_t kind = message[0] & 0xF0;
  if (kind == noteOffStatus || kind == noteOnStatus) receivedNotes.push_back({message[0], message[1], message[2]});
}

void SimulatedD10::handleSysEx(uint64_t atUs) {
  const std::vector<uint8_t>& m = message;
  if (m.size() < 10 || m[rolandIdAt] != rolandId || m[rolandDeviceAt] != deviceId || m[rolandModelAt] != d10ModelId)
    return;
  std::size_t last = m.size() - 2;  // the checksum byte
  if (m[rolandCommandAt] == dt1Command) {
    if (!checksumGood(m, rolandAddressAt, last)) {
      ++rejectedCount;
      return;
    }
    int offset = rolandNumber(&m[rolandAddressAt]) - toneTemporaryAddress;
    for (std::size_t i = rolandHeaderLength; i < last; ++i, ++offset) {
      // The address is looked up byte by byte, so a data set running past an area still stores the
      // bytes that fall inside. It counts as applied even if none did.
      int address = toneTemporaryAddress + offset;
      bool isProtected = memoryProtected && address >= toneMemoryAddress && address < toneMemoryEnd;
      if (uint8_t* target = byteAt(address); target && !isProtected) *target = m[i];
    }
    ++appliedCount;
    return;
  }
  if (m[rolandCommandAt] != rq1Command || m.size() != rolandRequestLength || !checksumGood(m, rolandAddressAt, last))
    return;
  // The range asked for, within the area it starts in (one part's, or the tone memory).
  int first = rolandNumber(&m[rolandAddressAt]) - toneTemporaryAddress;
  // Rounds up to the end of the part: offset 300 gives (300 / 246 + 1) x 246 = 492. An areaEnd of
  // 0 means no area, and the test below then ends the request unanswered.
  int areaEnd = first >= 0 && first < partCount * toneDataSize ? (first / toneDataSize + 1) * toneDataSize : 0;
  int address = toneTemporaryAddress + first;
  if (address >= toneMemoryAddress && address < toneMemoryEnd) areaEnd = toneMemoryEnd - toneTemporaryAddress;
  int end = std::min(first + rolandNumber(&m[rolandHeaderLength]), areaEnd);
  if (first < 0 || first >= end) return;
  uint64_t fromUs = atUs + replyLatencyUs;
  if (mode == noisy) queueBytes({0x90, 0x30, 0x40, 0x30, 0x00, 0xB0, 0x40, 0x00}, fromUs);
  for (int start = first; start < end; start += maxDataSetBytes) {
    int count = std::min(end - start, maxDataSetBytes);
    int at = toneTemporaryAddress + start;
    std::vector<uint8_t> reply = {sysExStart, rolandId,           deviceId,        d10ModelId,
                                  dt1Command, rolandDigit(at, 0), rolandDigit(at, 1), rolandDigit(at, 2)};
    for (int i = 0; i < count; ++i) reply.push_back(*byteAt(at + i));
    unsigned sum = 0;
    for (std::size_t i = rolandAddressAt; i < reply.size(); ++i) sum += reply[i];
    // The outer remainder turns 128 into 0 when the sum is already a multiple of 128, as a data
    // byte must stay below 80h.
    reply.push_back(static_cast<uint8_t>((128 - sum % 128) % 128));
    reply.push_back(sysExEnd);
    queueBytes(reply, fromUs);
  }
}

void SimulatedD10::queueBytes(const std::vector<uint8_t>& bytes, uint64_t fromUs) {
  for (uint8_t byte : bytes) {
    // A byte starts when the wire is free or at fromUs, whichever is later: on an idle wire from
    // 5000 the bytes are due at 5320, 5640 and so on.
    outputFreeUs = std::max(outputFreeUs, fromUs) + wireByteUs;
    output.push_back({byte, outputFreeUs});
  }
}

bool SimulatedD10::transmit(uint64_t nowUs, uint8_t* byte) {
  if (mode == noisy) {
    if (nextSensingUs + sensingPeriodUs < nowUs) nextSensingUs = nowUs;  // no catching up after a long silence
    // Active sensing slips in between queued bytes, but a byte due at the same time or earlier
    // goes first, so the output stays in time order.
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
