#pragma once
// A D-10 as far as the editor reaches it: device 10h (unit 17) unless set
// otherwise, model 16h, the tone temporary areas of its eight parts (246
// bytes each, part 1 at 04 00 00, part N at 04 00 00 + (N - 1) x 246 in
// 7-bit address digits). It answers a request (RQ1) for any range of one
// part's area with data sets (DT1) of at most 256 data
// bytes, stores a data set with a correct checksum and ignores one with a
// wrong checksum, and records the notes it is sent. It holds the tone memory
// too (64 slots from 08 00 00), answered and written the same way. It keeps MIDI wire time
// on the link clock (microseconds) and answers after a short latency.
#include <cstdint>
#include <deque>
#include <vector>

#include "voice/tone_memory.h"

struct ReceivedNote {
  uint8_t status;  // 8n or 9n
  uint8_t key;
  uint8_t velocity;
};

class SimulatedD10 {
 public:
  enum Mode { quiet, noisy };  // noisy: active sensing every 300 ms and note messages before each reply
  static constexpr uint64_t replyLatencyUs = 5000;

  static constexpr int partCount = toneTemporaryParts;

  explicit SimulatedD10(Mode mode = quiet);
  void setDeviceId(uint8_t id) { deviceId = id; }  // 10h + unit number - 17
  void loadTone(const uint8_t* data, int part = 1);  // toneDataSize bytes
  const uint8_t* tone(int part = 1) const { return toneAreas + (part - 1) * toneDataSize; }
  // Tone memory: 64 slots of 256 bytes from 08 00 00. A protected memory
  // ignores every data set to it, as with the D-10's memory protect on.
  void loadToneMemory(const uint8_t* slots);  // toneSlotCount x toneSlotSize bytes
  const uint8_t* toneSlot(int slot) const { return toneMemory + slot * toneSlotSize; }
  void setMemoryProtect(bool on) { memoryProtected = on; }
  const std::vector<ReceivedNote>& notes() const { return receivedNotes; }
  int dataSetsApplied() const { return appliedCount; }
  int dataSetsRejected() const { return rejectedCount; }

  void receive(uint8_t byte, uint64_t atUs);      // a byte that has arrived at its MIDI IN
  bool transmit(uint64_t nowUs, uint8_t* byte);   // the next byte its MIDI OUT has sent by nowUs

 private:
  struct Timed {
    uint8_t byte;
    uint64_t dueUs;  // when it has arrived at the other end
  };
  Mode mode;
  uint8_t deviceId;
  uint8_t toneAreas[partCount * toneDataSize];  // part after part, as they lie in the address space
  uint8_t toneMemory[toneSlotCount * toneSlotSize];
  bool memoryProtected = false;
  std::vector<ReceivedNote> receivedNotes;
  int appliedCount = 0;
  int rejectedCount = 0;
  std::vector<uint8_t> message;  // the message coming in
  uint8_t runningStatus = 0;
  std::deque<Timed> output;
  uint64_t outputFreeUs = 0;     // when the last byte queued has left the wire
  uint64_t nextSensingUs = 0;

  void handleMessage(uint64_t atUs);
  void handleSysEx(uint64_t atUs);
  uint8_t* byteAt(int address);  // a byte of either area, or nullptr
  void queueBytes(const std::vector<uint8_t>& bytes, uint64_t fromUs);
};

// The tone the simulated instrument holds in part 1 when it starts; part N
// holds the same tone named "Sim Part N".
extern const uint8_t simulatedStartTone[toneDataSize];
// Fills the tone memory the simulated instrument starts with: 64 tones of its
// own, each with a name of its own.
void makeSimulatedToneMemory(uint8_t* slots);
