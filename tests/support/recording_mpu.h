#pragma once
// A scriptable stand-in for the MPU-401 at ports 0x330/0x331, for tests of
// everything that talks to the instrument. It answers at once: never busy
// unless told, every command acknowledged with FE, data bytes recorded.
//
//   RecordingMpu mpu;                       // installed until it goes out of scope
//   sendParameter(60, 171);
//   EXPECT_EQ(mpu.messages().back(), (Bytes{0xF0, 0x41, 0x10, 0x16, 0x12, 0x04, 0x01, 0x2B, 60, 0x14, 0xF7}));
//   EXPECT_EQ(mpu.commands(), (Bytes{0xFF, 0x3F}));
//
// messages(): the data bytes written, one entry for each reset (command FF)
// that was followed by data, so a message sent after its own mpuEnterUart is
// one entry. events(): every port access that matters, in order, as text:
// "cmd FF", "out 90" (a data byte written), "in FE" (a data byte read),
// "busy" (a status read that reported busy). sysExTimes(): when each
// exclusive message's F0 and F7 were written, on the host's clock (virtual
// under the headless host).
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/port_device.h"

using Bytes = std::vector<uint8_t>;

class RecordingMpu : public PortDevice {
 public:
  RecordingMpu();   // replaces the ports' device
  ~RecordingMpu() override;  // puts the emulated interface back

  const std::vector<Bytes>& messages() const { return sent; }
  const Bytes& commands() const { return commandBytes; }
  const std::vector<std::string>& events() const { return log; }
  struct SysExTime {
    uint64_t startMs, endMs;
  };
  const std::vector<SysExTime>& sysExTimes() const { return sysExTimeList; }
  void clear();  // forgets what was recorded (not what is queued)

  // Bytes that wait in the data port now, as if they had arrived already.
  void queueIncoming(const Bytes& bytes);
  // Bytes that arrive once the next F7 has been written (a reply to a request).
  void replyAfterNextSysEx(const Bytes& bytes);
  // One reply for each F7 written from now on, in order (an empty one: none),
  // for exchanges of several messages such as a write and its read-back.
  void replyAfterEachSysEx(const std::vector<Bytes>& replies);
  std::size_t incomingLeft() const { return incoming.size(); }

  void setBusyReads(int count) { busyReads = count; }  // the next count status reads report busy
  void setAcknowledging(bool on) { acknowledging = on; }  // off: commands get no FE
  void setAbsent(bool on) { absent = on; }  // on: every port reads FF, like no card at all

  uint8_t in(uint16_t port) override;
  void out(uint16_t port, uint8_t value) override;

 private:
  std::vector<Bytes> sent;
  Bytes commandBytes;
  std::vector<std::string> log;
  std::vector<SysExTime> sysExTimeList;
  std::deque<uint8_t> incoming;
  Bytes pendingReply;
  std::deque<Bytes> laterReplies;
  bool newMessage = true;
  int busyReads = 0;
  bool acknowledging = true;
  bool absent = false;
};

std::string hexByte(uint8_t byte);  // "F7"
