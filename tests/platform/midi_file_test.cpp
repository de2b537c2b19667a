/*
 * Builds Standard MIDI Files byte by byte in memory and checks which system exclusive bytes
 * midiFileSystemExclusive takes out of them. The builders nest: events go into a track, tracks go
 * behind a file header, and read() hands the result over and keeps both the answer and the bytes.
 * Messages are expected back whole, from F0 to F7, one after the other.
 */
#include "platform/midi_file.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Seven bits a byte, highest first; every byte but the last has its top bit set. The last byte is
// made first and the others are put before it: 200 gives 81 48, and 0 still gives one byte.
Bytes variableLength(uint32_t value) {
  Bytes out = {static_cast<uint8_t>(value & 0x7F)};
  while (value >>= 7) out.insert(out.begin(), static_cast<uint8_t>(0x80 | (value & 0x7F)));
  return out;
}

// One event of a track: delta time 0, then the event's bytes.
Bytes event(const Bytes& bytes) {
  Bytes out = {0x00};
  out.insert(out.end(), bytes.begin(), bytes.end());
  return out;
}

// An F0 or F7 event: its status, the length, the bytes after it.
Bytes exclusiveEvent(uint8_t status, const Bytes& body) {
  Bytes out = {0x00, status};
  Bytes length = variableLength(static_cast<uint32_t>(body.size()));
  out.insert(out.end(), length.begin(), length.end());
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

// The chunk length is big-endian and counts the end-of-track event too. Without endOfTrack the
// chunk stops right after the last event's bytes.
Bytes track(const std::vector<Bytes>& events, bool endOfTrack = true) {
  Bytes body;
  for (const Bytes& e : events) body.insert(body.end(), e.begin(), e.end());
  if (endOfTrack) body.insert(body.end(), {0x00, 0xFF, 0x2F, 0x00});
  uint32_t n = static_cast<uint32_t>(body.size());
  Bytes out = {'M', 'T', 'r', 'k', static_cast<uint8_t>(n >> 24), static_cast<uint8_t>(n >> 16), static_cast<uint8_t>(n >> 8),
               static_cast<uint8_t>(n)};
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

// After the length 6 come three 16-bit values, high byte first: format, number of tracks, 96 ticks
// a quarter note. Only the low byte of the first two is filled in, so at most 255 tracks fit.
Bytes midiFile(int format, const std::vector<Bytes>& tracks) {
  Bytes out = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, static_cast<uint8_t>(format), 0, static_cast<uint8_t>(tracks.size()), 0, 96};
  for (const Bytes& t : tracks) out.insert(out.end(), t.begin(), t.end());
  return out;
}

// The byte before F7 brings the sum of those after 12 to a multiple of 128: here 08 + 01 + 02 + 03
// is 0E, and 72 makes it 80.
const Bytes sysExA = {0xF0, 0x41, 0x10, 0x16, 0x12, 0x08, 0x00, 0x00, 0x01, 0x02, 0x03, 0x72, 0xF7};
const Bytes sysExB = {0xF0, 0x41, 0x11, 0x16, 0x12, 0x08, 0x02, 0x00, 0x7F, 0x77, 0xF7};

struct Found {
  bool ok;
  Bytes sysex;
};

Found read(const Bytes& file) {
  Found f;
  f.ok = midiFileSystemExclusive(file.data(), file.size(), &f.sysex);
  return f;
}

Bytes joined(const Bytes& a, const Bytes& b) {
  Bytes out = a;
  out.insert(out.end(), b.begin(), b.end());
  return out;
}

TEST(MidiFile, FormatZeroGivesItsExclusiveEventsAmongTheOthers) {
  // exclusiveEvent writes the F0 itself as the event's status, so the message is passed from its
  // second byte on.
  Bytes file = midiFile(0, {track({event({0xFF, 0x03, 0x04, 'B', 'a', 'n', 'k'}), event({0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}),
                                   exclusiveEvent(0xF0, Bytes(sysExA.begin() + 1, sysExA.end())), event({0x90, 0x3C, 0x40}),
                                   event({0x3C, 0x00}),  // running status
                                   exclusiveEvent(0xF0, Bytes(sysExB.begin() + 1, sysExB.end()))})});
  ASSERT_TRUE(isStandardMidiFile(file.data(), file.size()));
  Found f = read(file);
  EXPECT_TRUE(f.ok);
  EXPECT_EQ(f.sysex, joined(sysExA, sysExB));
}

// The F7 that opens a continuation event is no part of the message, so only the bodies are joined.
// The last event's body brings its own F0 and therefore starts a new message.
TEST(MidiFile, SplitMessageIsJoinedFromItsContinuationEvents) {
  // F0 41 10 16 | 12 08 00 | 00 01 02 03 72 F7: a first packet without F7, then two continuations.
  Bytes file = midiFile(1, {track({event({0xFF, 0x58, 0x04, 0x04, 0x02, 0x18, 0x08})}),
                            track({exclusiveEvent(0xF0, {0x41, 0x10, 0x16}), exclusiveEvent(0xF7, {0x12, 0x08, 0x00}),
                                   exclusiveEvent(0xF7, {0x00, 0x01, 0x02, 0x03, 0x72, 0xF7}),
                                   // a whole message kept as an escape event
                                   exclusiveEvent(0xF7, sysExB)})});
  Found f = read(file);
  EXPECT_TRUE(f.ok);
  EXPECT_EQ(f.sysex, joined(sysExA, sysExB));
}

TEST(MidiFile, BrokenFilesAreRefusedWithoutHarm) {
  Bytes good = midiFile(0, {track({exclusiveEvent(0xF0, Bytes(sysExA.begin() + 1, sysExA.end()))})});
  Bytes truncatedHeader = Bytes(good.begin(), good.begin() + 10);
  // An empty tempo event first: the library reads a buffer it has not made yet.
  Bytes emptyTempo = midiFile(0, {track({event({0xFF, 0x51, 0x00})})});
  Bytes noTrack = midiFile(0, {});
  Bytes notMidi = {'R', 'I', 'F', 'F', 0, 0, 0, 0};
  // 3C is a data byte, and no earlier event in the track has given it a status to repeat.
  Bytes runningStatusFirst = midiFile(0, {track({event({0x3C, 0x40})})});
  struct Case {
    const char* what;
    Bytes file;
  } cases[] = {{"cut inside the header", truncatedHeader},
               {"an empty tempo event", emptyTempo},
               {"no track", noTrack},
               {"not a MIDI file", notMidi},
               {"running status with no status", runningStatusFirst},
               {"empty", {}}};
  for (const Case& c : cases) {
    Found f = read(c.file);
    EXPECT_FALSE(f.ok) << c.what;
    EXPECT_TRUE(f.sysex.empty()) << c.what;
  }
}

// The cut takes 00 7F 77 F7 off the second message, while its event and the chunk still state the
// full lengths. The file is accepted all the same, and nothing of the unfinished message comes
// out.
TEST(MidiFile, TrackCutShortKeepsWhatCameBefore) {
  Bytes file = midiFile(0, {track({exclusiveEvent(0xF0, Bytes(sysExA.begin() + 1, sysExA.end())),
                                   exclusiveEvent(0xF0, Bytes(sysExB.begin() + 1, sysExB.end()))},
                                  false)});
  file.resize(file.size() - 4);  // the second message is cut off, and there is no end of track
  Found f = read(file);
  EXPECT_TRUE(f.ok);
  EXPECT_EQ(f.sysex, sysExA);
}

}  // namespace
