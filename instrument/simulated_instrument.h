#pragma once
// One of the LA family (D-10, D-20, D-5, D-110, MT-32, CM-32L) as far as the
// editor reaches it: device 10h (unit 17) unless set otherwise, model 16h,
// and every area of its memory as its own map gives it
// (instrument/simulated_map.h; the D-10's unless another model is asked for).
// It answers a request (RQ1) for any range within one area with data sets
// (DT1) of at most 256 data bytes, each after the first starting on a
// 256-byte boundary as the instruments' own dumps do; a part's tone
// temporary area is answered within the part, in data sets from the address
// asked for. It stores a data set with a correct checksum and ignores one
// with a wrong checksum, answers its model's write requests (40 xx xx) with
// their result code, loads a patch's changed tone into its part's temporary
// area (upper part 1, lower part 2), and a part's timbre's changed tone into
// that part, as the instrument does, and records the notes it is sent. It
// keeps MIDI wire time on the link clock (microseconds) and answers after a
// short latency. One-way, it sends nothing at all, as an instrument whose
// MIDI OUT is not connected, or an emulator that does not answer.
#include <cstdint>
#include <deque>
#include <vector>

#include "instrument/simulated_map.h"

struct ReceivedNote {
  uint8_t status;  // 8n or 9n
  uint8_t key;
  uint8_t velocity;
};

class SimulatedInstrument {
 public:
  // noisy: active sensing every 300 ms and note messages before each reply;
  // oneWay: nothing comes from it.
  enum Mode { quiet, noisy, oneWay };
  static constexpr uint64_t replyLatencyUs = 5000;

  static constexpr int partCount = simulated::parts;

  // Write requests: DT1 to writeRequestAddress + the request's place, two
  // data bytes [record, 0]; the result comes back as DT1 to writeResultAddress.
  static constexpr int writeRequestAddress = simulated::writeRequestStart;
  static constexpr int writeResultAddress = simulated::writeResultAt;
  enum WriteResult { writeDone = 0, writeProtected = 2 };

  explicit SimulatedInstrument(Mode mode = quiet, simulated::Model model = simulated::d10);
  const simulated::ModelMap& model() const { return *map; }
  void setDeviceId(uint8_t id) { deviceId = id; }  // 10h + unit number - 17
  void loadTone(const uint8_t* data, int part = 1);  // 246 bytes
  const uint8_t* tone(int part = 1) const { return memory(recordStart(simulated::toneTemporary, part - 1)); }
  // Tone memory: 64 slots of 256 bytes from 08 00 00.
  void loadToneMemory(const uint8_t* slots);  // 64 x 256 bytes
  const uint8_t* toneSlot(int slot) const { return memory(recordStart(simulated::toneMemory, slot)); }

  // The byte at an address of any area it has, or nullptr; an area's bytes
  // follow one another up to its end.
  const uint8_t* memory(int address) const;
  // Puts bytes in place as if they had always been there (memory protect
  // does not apply); those outside its areas are passed over.
  void loadMemory(int address, const uint8_t* data, int count);
  // Every memory area, the system and the temporary areas all zero.
  void clearMemory();
  // An instrument without the area that holds address: requests for it go
  // unanswered and data sets to it are ignored.
  void leaveOutAreaAt(int address);
  // Switched off and on again: what the model's battery keeps stays (the
  // D-series' memories and system), every other area holds what it started
  // with (an MT-32 keeps nothing); what was coming in or going out is gone.
  void powerCycle();

  // With memory protect on, as on the instrument's panel, every data set to a
  // memory area (timbres, patches, tones, rhythm setup, rhythm composer, a
  // D-5's patch effects) is ignored and write requests are refused; temporary
  // areas and the system still take them. An MT-32 has no memory protect.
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
  const simulated::ModelMap* map;
  uint8_t deviceId;
  std::vector<uint8_t> areaBytes[simulated::areaCount];  // each area's bytes from its start; empty: not there
  bool memoryProtected = false;
  std::vector<ReceivedNote> receivedNotes;
  int appliedCount = 0;
  int rejectedCount = 0;
  std::vector<uint8_t> message;  // the message coming in
  uint8_t runningStatus = 0;
  std::deque<Timed> output;
  uint64_t outputFreeUs = 0;     // when the last byte queued has left the wire
  uint64_t nextSensingUs = 0;

  int recordStart(simulated::Area area, int record) const;  // of an area it has
  void startArea(simulated::Area area);  // its start contents
  void handleMessage(uint64_t atUs);
  void handleSysEx(uint64_t atUs);
  void applyDataSet(int address, const uint8_t* data, int count, uint64_t atUs);
  void answerRequest(int address, int size, uint64_t atUs);
  void answerWriteRequest(int place, const uint8_t* data, int count, uint64_t atUs);
  void loadNamedTone(const uint8_t* groupAndNumber, int part);  // a patch's or timbre's tone into the part
  uint8_t* byteAt(int address, const simulated::AreaRow** row = nullptr);  // a byte of an area it has, or nullptr
  void queueDataSet(int address, const uint8_t* data, int count, uint64_t fromUs);
  void queueBytes(const std::vector<uint8_t>& bytes, uint64_t fromUs);
};

// The tone the simulated instrument holds in part 1 when it starts; part N
// holds the same tone named "Sim Part N".
extern const uint8_t simulatedStartTone[simulated::toneBytes];
// Fills the tone memory the simulated instrument starts with: 64 tones of its
// own, each with a name of its own.
void makeSimulatedToneMemory(uint8_t* slots);
// Fills the bytes of another area as the simulated model starts with them:
// patches "Sim Patch A11" ... "Sim Patch B88" (a D-110's "Sim Pat 01" ...),
// timbres of tones from every group, a rhythm setup of rhythm tones from key
// 35 on, a system area of its own, rhythm composer bytes that differ from
// byte to byte, patch effects of every mode.
void makeSimulatedArea(const simulated::ModelMap& model, const simulated::AreaRow& row, uint8_t* bytes);
// The model's waveform bytes kept to its range in a tone of the D-10's.
void fitToneToModel(const simulated::ModelMap& model, uint8_t* tone);
// The model of that name ("MT-32"), or modelCount.
simulated::Model simulatedModelNamed(const char* name);
