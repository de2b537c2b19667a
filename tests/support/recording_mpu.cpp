/*
 * Takes the place of the port device while it exists and records what the program writes to it.
 * Status writes are commands and other writes are data, grouped into messages that a reset command
 * separates. Reads take bytes from one incoming queue, which acknowledgements and scripted replies
 * fill.
 */
#include "tests/support/recording_mpu.h"

#include <cstdio>

#include "platform/io_ports.h"
#include "platform/timing.h"

namespace {
constexpr uint8_t receivedClear = 0x80;  // status bit 7 set: nothing to read
constexpr uint8_t busyBit = 0x40;
}  // namespace

std::string hexByte(uint8_t byte) {
  char text[3];
  std::snprintf(text, sizeof text, "%02X", byte);
  return text;
}

RecordingMpu::RecordingMpu() { replacePortDevice(this); }
RecordingMpu::~RecordingMpu() { replacePortDevice(nullptr); }

void RecordingMpu::clear() {
  sent.clear();
  commandBytes.clear();
  log.clear();
  sysExTimeList.clear();
  // The next data byte must open a new entry, because sent is now empty and out appends to its
  // last one.
  newMessage = true;
}

void RecordingMpu::queueIncoming(const Bytes& bytes) { incoming.insert(incoming.end(), bytes.begin(), bytes.end()); }
void RecordingMpu::replyAfterNextSysEx(const Bytes& bytes) { pendingReply = bytes; }
void RecordingMpu::replyAfterEachSysEx(const std::vector<Bytes>& replies) { laterReplies.assign(replies.begin(), replies.end()); }

uint8_t RecordingMpu::in(uint16_t port) {
  if (absent) return 0xFF;
  if (port == mpuStatusPort) {
    uint8_t status = incoming.empty() ? receivedClear : 0;
    if (busyReads > 0) {
      --busyReads;
      status |= busyBit;
      log.push_back("busy");
    }
    return status;
  }
  if (incoming.empty()) return 0xFF;
  uint8_t byte = incoming.front();
  incoming.pop_front();
  log.push_back("in " + hexByte(byte));
  return byte;
}

void RecordingMpu::out(uint16_t port, uint8_t value) {
  if (absent) return;
  if (port == mpuStatusPort) {
    commandBytes.push_back(value);
    log.push_back("cmd " + hexByte(value));
    if (value == 0xFF) newMessage = true;
    // Goes in front of waiting data, so the next data read finds the acknowledgement first.
    if (acknowledging) incoming.push_front(0xFE);
    return;
  }
  log.push_back("out " + hexByte(value));
  if (newMessage) sent.emplace_back();
  newMessage = false;
  sent.back().push_back(value);
  // The end equals the start until the F7 arrives.
  if (value == 0xF0) sysExTimeList.push_back({monotonicMs(), monotonicMs()});
  if (value == 0xF7 && !sysExTimeList.empty()) sysExTimeList.back().endMs = monotonicMs();
  // A single pending reply goes first and leaves the list untouched for this F7. An empty entry in
  // the list still uses up one F7.
  if (value == 0xF7 && !pendingReply.empty()) {
    queueIncoming(pendingReply);
    pendingReply.clear();
  } else if (value == 0xF7 && !laterReplies.empty()) {
    queueIncoming(laterReplies.front());
    laterReplies.pop_front();
  }
}
