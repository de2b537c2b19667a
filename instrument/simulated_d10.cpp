#include "instrument/simulated_d10.h"

#include <algorithm>

namespace {

enum : uint8_t { roland = 0x41, deviceId = 0x10, modelId = 0x16, rq1 = 0x11, dt1 = 0x12 };
constexpr unsigned wireByteUs = 320;  // 3125 bytes a second
constexpr uint64_t sensingPeriodUs = 300000;
constexpr std::size_t longestMessage = 512;  // the exclusive buffer; longer messages are dropped
constexpr int maxDataSetBytes = 256;
// The area as one number in the 7-bit digits of Roland addresses.
constexpr int areaStart = 0x04 << 14;
constexpr int toneMemoryAddress = 0x08 << 14, toneMemoryEnd = toneMemoryAddress + memorySlotCount * memorySlotSize;

int address21(const uint8_t* a) { return a[0] << 14 | a[1] << 7 | a[2]; }

bool checksumGood(const std::vector<uint8_t>& m, std::size_t first, std::size_t end) {
  unsigned sum = 0;
  for (std::size_t i = first; i <= end; ++i) sum += m[i];  // the checksum byte included
  return sum % 128 == 0;
}

}  // namespace

SimulatedD10::SimulatedD10(Mode startMode) : mode(startMode) {
  loadTone(simulatedStartTone);
  makeSimulatedToneMemory(toneMemory);
}

void SimulatedD10::loadTone(const uint8_t* data) { std::copy(data, data + toneAreaSize, toneArea); }

void SimulatedD10::loadToneMemory(const uint8_t* slots) { std::copy(slots, slots + sizeof toneMemory, toneMemory); }

uint8_t* SimulatedD10::byteAt(int address) {
  if (address >= areaStart && address < areaStart + toneAreaSize) return toneArea + (address - areaStart);
  if (address >= toneMemoryAddress && address < toneMemoryEnd) return toneMemory + (address - toneMemoryAddress);
  return nullptr;
}

void SimulatedD10::receive(uint8_t byte, uint64_t atUs) {
  if (byte >= 0xF8) return;  // real-time bytes may come anywhere
  if (byte == 0xF0) {
    message = {byte};
    return;
  }
  bool inSysEx = !message.empty() && message[0] == 0xF0;
  if (inSysEx) {
    if (byte == 0xF7 || byte < 0x80) message.push_back(byte);
    else message.clear();  // a status byte cuts the message off
    if (byte == 0xF7) {
      if (message.size() <= longestMessage) handleSysEx(atUs);
      message.clear();
    }
    return;
  }
  if (byte >= 0x80) {
    runningStatus = byte < 0xF0 ? byte : 0;
    message.clear();
    return;
  }
  if (runningStatus == 0) return;
  if (message.empty()) message.push_back(runningStatus);
  message.push_back(byte);
  std::size_t length = (runningStatus & 0xE0) == 0xC0 ? 2 : 3;
  if (message.size() == length) {
    handleMessage(atUs);
    message.clear();
  }
}

void SimulatedD10::handleMessage(uint64_t) {
  uint8_t kind = message[0] & 0xF0;
  if (kind == 0x80 || kind == 0x90) receivedNotes.push_back({message[0], message[1], message[2]});
}

void SimulatedD10::handleSysEx(uint64_t atUs) {
  const std::vector<uint8_t>& m = message;
  if (m.size() < 10 || m[1] != roland || m[2] != deviceId || m[3] != modelId) return;
  std::size_t last = m.size() - 2;  // the checksum byte
  if (m[4] == dt1) {
    if (!checksumGood(m, 5, last)) {
      ++rejectedCount;
      return;
    }
    int offset = address21(&m[5]) - areaStart;
    for (std::size_t i = 8; i < last; ++i, ++offset) {
      int address = areaStart + offset;
      bool isProtected = memoryProtected && address >= toneMemoryAddress && address < toneMemoryEnd;
      if (uint8_t* target = byteAt(address); target && !isProtected) *target = m[i];
    }
    ++appliedCount;
    return;
  }
  if (m[4] != rq1 || m.size() != 13 || !checksumGood(m, 5, last)) return;
  // The range asked for, within the area it starts in.
  int first = address21(&m[5]) - areaStart;
  int areaEnd = first >= 0 && first < toneAreaSize ? toneAreaSize : 0;
  if (first + areaStart >= toneMemoryAddress && first + areaStart < toneMemoryEnd) areaEnd = toneMemoryEnd - areaStart;
  int end = std::min(first + address21(&m[8]), areaEnd);
  if (first < 0 || first >= end) return;
  uint64_t fromUs = atUs + replyLatencyUs;
  if (mode == noisy) queueBytes({0x90, 0x30, 0x40, 0x30, 0x00, 0xB0, 0x40, 0x00}, fromUs);
  for (int start = first; start < end; start += maxDataSetBytes) {
    int count = std::min(end - start, maxDataSetBytes);
    int at = areaStart + start;
    std::vector<uint8_t> reply = {0xF0, roland, deviceId, modelId, dt1,
                                  static_cast<uint8_t>(at >> 14 & 0x7F), static_cast<uint8_t>(at >> 7 & 0x7F),
                                  static_cast<uint8_t>(at & 0x7F)};
    for (int i = 0; i < count; ++i) reply.push_back(*byteAt(at + i));
    unsigned sum = 0;
    for (std::size_t i = 5; i < reply.size(); ++i) sum += reply[i];
    reply.push_back(static_cast<uint8_t>((128 - sum % 128) % 128));
    reply.push_back(0xF7);
    queueBytes(reply, fromUs);
  }
}

void SimulatedD10::queueBytes(const std::vector<uint8_t>& bytes, uint64_t fromUs) {
  for (uint8_t byte : bytes) {
    outputFreeUs = std::max(outputFreeUs, fromUs) + wireByteUs;
    output.push_back({byte, outputFreeUs});
  }
}

bool SimulatedD10::transmit(uint64_t nowUs, uint8_t* byte) {
  if (mode == noisy) {
    if (nextSensingUs + sensingPeriodUs < nowUs) nextSensingUs = nowUs;  // no catching up after a long silence
    bool beforeQueued = output.empty() || output.front().dueUs > nextSensingUs;
    if (nextSensingUs <= nowUs && beforeQueued) {
      nextSensingUs += sensingPeriodUs;
      *byte = 0xFE;
      return true;
    }
  }
  if (output.empty() || output.front().dueUs > nowUs) return false;
  *byte = output.front().byte;
  output.pop_front();
  return true;
}
