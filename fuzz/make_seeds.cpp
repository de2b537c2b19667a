// Writes the seed inputs of every fuzz target into DIR/<target>/, made from
// the simulated instrument's start tone and the key script's own forms, so the
// repository keeps no binary seeds. Usage: fuzz_seeds DIR
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/key_script.h"
#include "instrument/simulated_instrument.h"
#include "operations/bank_files.h"
#include "voice/roland_messages.h"
#include "voice/tone_memory.h"
#include "voice/voice_image.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The start tone as a voice file holds it: a data set to part 1's tone temporary area.
Bytes voiceImage() {
  Bytes image(voiceImageSize);
  buildRolandDataSet(image.data(), d10DeviceId, toneTemporaryAddress(), simulatedStartTone, toneDataSize);
  return image;
}

Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// The console codes of a key script's keys, in order.
Bytes keyCodes(const std::string& script) {
  std::vector<ScriptStep> steps;
  std::string error;
  Bytes codes;
  // A script that does not parse ends the run with status 1, so a mistake in a seed below shows at
  // once.
  if (!parseKeyScript(script, &steps, &error)) {
    std::fprintf(stderr, "fuzz_seeds: %s\n", error.c_str());
    std::exit(1);
  }
  // A key of two codes becomes two bytes in a row, and the boundaries between keys are lost.
  for (const ScriptStep& step : steps) codes.insert(codes.end(), step.codes.begin(), step.codes.end());
  return codes;
}

Bytes join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Makes the target's directory when needed and replaces a seed of the same name. The stream is a
// temporary, so the file is closed when the statement ends.
void write(const std::filesystem::path& dir, const std::string& target, const std::string& name, const Bytes& bytes) {
  std::filesystem::create_directories(dir / target);
  std::ofstream(dir / target / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds DIR\n");
    return 2;
  }
  std::filesystem::path dir = argv[1];
  Bytes voice = voiceImage();

  write(dir, "voice_file_pages", "voice", voice);
  write(dir, "voice_file_pages", "empty", {});
  // 100 bytes, so the target expects 0xFF in the remaining 156 bytes of the voice.
  write(dir, "voice_file_pages", "short", Bytes(voice.begin(), voice.begin() + 100));
  // 256 + 44 = 300 bytes: more than a voice takes, yet below the 1000 at which the target turns an
  // input away.
  write(dir, "voice_file_pages", "long", join({voice, Bytes(44, 0x7F)}));
  write(dir, "voice_file_pages", "all-ff", Bytes(256, 0xFF));
  write(dir, "voice_file_pages", "all-zero", Bytes(256, 0));

  write(dir, "key_script", "example", text("F3 Down Down shot:a Esc shot:b Esc\n"));
  write(dir, "key_script", "every-form",
        text("wait:100 Esc Enter Space Backspace Tab Up Down Left Right PgUp PgDn Home End Ins Del F1 F10\n"
             "Alt-A Alt-Z Alt-F1 Shift-F2 Ctrl-F3 Ctrl-C \"a \\\"b\\\\\" code:0 code:255 shot:x.y-z_1 # note\n"));
  // The misspelt key stands on the second line, for the branch where the target checks the wording
  // of the error.
  write(dir, "key_script", "bad-token", text("F3\nDwn\n"));

  // Active sensing, a note on, the same note again by running status with velocity 0, and a
  // controller message: traffic that may precede a reply.
  Bytes noisy = {0xFE, 0x90, 0x30, 0x40, 0x30, 0x00, 0xB0, 0x40, 0x00};
  write(dir, "midi_stream", "reply", voice);
  // 3E 40 repeats the note-on status and 06 the program change. F8 is a real-time byte and leaves
  // running status alone, so 3C and 00 are two more program changes.
  write(dir, "midi_stream", "running-status", {0x90, 0x3C, 0x40, 0x3E, 0x40, 0xC0, 0x05, 0x06, 0xF8, 0x3C, 0x00});
  write(dir, "midi_stream", "real-time-in-sysex", {0xF0, 0x41, 0xF8, 0x10, 0xFE, 0x16, 0xF7, 0xF2, 0x01, 0x02, 0xF6});
  // The last three bytes before the checksum are the size: 01 76 is 1 * 128 + 118 = 246 bytes, one
  // tone. Address and size sum to 4 + 1 + 118 = 123, hence the checksum 5.
  write(dir, "midi_stream", "request", {0xF0, 0x41, 0x10, 0x16, 0x11, 0x04, 0x00, 0x00, 0x00, 0x01, 0x76, 0x05, 0xF7});

  Bytes badChecksum = voice;
  // Flipping the lowest bit keeps the byte within 7 bits, so the sum alone makes the data set
  // invalid.
  badChecksum[254] ^= 1;
  Bytes highByte = voice;
  highByte[100] = 0x80;
  write(dir, "get_reply", "reply", voice);
  write(dir, "get_reply", "noisy-reply", join({noisy, voice, {0xFE}}));
  write(dir, "get_reply", "bad-checksum", badChecksum);
  write(dir, "get_reply", "high-byte", highByte);
  // A message broken off after 50 bytes, then a whole one whose F0 arrives where data was due.
  write(dir, "get_reply", "two-replies", join({Bytes(voice.begin(), voice.begin() + 50), voice}));

  // Field (partial fields 0..57, then the common fields), partial, keys.
  write(dir, "typed_entry", "level", join({{9, 0}, text("50")}));
  // The second byte counts partials from 0, so this is the second partial.
  write(dir, "typed_entry", "pitch-key", join({{54, 1}, text("C#4")}));
  write(dir, "typed_entry", "bias-point", join({{31, 2}, text("<A1")}));
  write(dir, "typed_entry", "fine-pitch", join({{55, 3}, text("-50")}));
  write(dir, "typed_entry", "pcm-wave", join({{50, 0}, text("128")}));
  // Three backspaces after two digits: the last one meets an entry that is already empty.
  write(dir, "typed_entry", "backspace", join({{12, 0}, text("12"), {8, 8, 8}, text("3")}));
  write(dir, "typed_entry", "too-long", join({{0, 0}, text("12345678901234")}));
  // 58 is the first number past the partial fields, so it selects common field 0.
  write(dir, "typed_entry", "name", join({{58, 0}, text("New Tone")}));
  write(dir, "typed_entry", "structure", join({{59, 0}, text("13")}));
  write(dir, "typed_entry", "switch", join({{63, 0}, text("0")}));
  write(dir, "typed_entry", "envelope-mode", join({{65, 0}, text("1")}));
  // A digit, then the two codes of the up arrow, which the target queues as two separate keys.
  write(dir, "typed_entry", "extended-key", join({{20, 1}, {0x31, 0x00, 0x48}}));
  // Sessions: the display adapter, then keys.
  write(dir, "editor_keys", "pages", join({{0}, keyCodes("Esc F1 Right Down \"50\" Enter \"+\" F5 Down \"3\" Enter Esc Esc Enter")}));
  write(dir, "editor_keys", "save-load", join({{1}, keyCodes("Right Enter Alt-S \"NEW\" Enter Alt-L Right Right Enter Alt-E Enter \"y\"")}));
  write(dir, "editor_keys", "init-copy", join({{3}, keyCodes("Space F2 Alt-I Down Space Alt-C Down Space Space Down Space Alt-R Alt-M Esc Esc Enter")}));
  write(dir, "editor_keys", "get-notes", join({{4}, keyCodes("Enter Alt-G Space Space PgUp Home Alt-F2 Alt-P Alt-E \"WHOLE\" Enter \"y\"")}));

  // Banks: two tones to tone memory as we write them, a temporary-area tone,
  // both with junk and real-time bytes around, and a broken checksum.
  static ToneBank bank;
  clearBank(&bank);
  // Two slots far apart, so the bank has empty slots between filled ones.
  for (int slot : {0, 37}) {
    std::copy(simulatedStartTone, simulatedStartTone + toneDataSize, bank.slot[slot]);
    bank.filled[slot] = true;
  }
  Bytes written(bankFileSize);
  // The buffer has room for a full bank and is then cut to the length that was really written.
  written.resize(writeBankBytes(bank, 0x11, written.data()));
  Bytes broken = written;
  // One bit changes while the checksums stay as they were written.
  broken[100] ^= 1;
  write(dir, "bank_bytes", "two-tones", written);
  write(dir, "bank_bytes", "temporary-tone", join({{0x90, 0x40, 0x40, 0xFE}, voice, {0xF8, 0x12}}));
  write(dir, "bank_bytes", "broken-checksum", broken);
  write(dir, "bank_bytes", "cut-off", join({Bytes(voice.begin(), voice.begin() + 120), voice}));

  // Bank files: the above, and a Standard MIDI File of format 0 with the
  // voice in one system-exclusive event and a bank split over an F0 event
  // and an F7 continuation event.
  auto varLength = [](std::size_t n) {
    // Seven bits a byte, highest first, with the top bit set on all but the last. 255 gives 7F,
    // then 1 is left and goes in front as 81: 81 7F.
    Bytes v = {static_cast<uint8_t>(n & 0x7F)};
    for (n >>= 7; n > 0; n >>= 7) v.insert(v.begin(), static_cast<uint8_t>(0x80 | (n & 0x7F)));
    return v;
  };
  // In a MIDI file F0 is the event's own first byte, and the length counts what follows it. So the
  // voice goes in without its F0, as 255 bytes after a delta time of 0.
  Bytes events = join({{0x00, 0xF0}, varLength(voice.size() - 1), Bytes(voice.begin() + 1, voice.end())});
  // The split is at byte 200, so the first event carries 199 bytes, length 81 47, and the F7 event
  // the rest.
  Bytes firstHalf(written.begin() + 1, written.begin() + 200), rest(written.begin() + 200, written.end());
  events = join({events, {0x00, 0xF0}, varLength(firstHalf.size()), firstHalf, {0x10, 0xF7}, varLength(rest.size()), rest,
                 {0x00, 0xFF, 0x2F, 0x00}});
  // The track length is four bytes, highest first, and counts the events with the end-of-track
  // event included.
  Bytes trackLength = {static_cast<uint8_t>(events.size() >> 24), static_cast<uint8_t>(events.size() >> 16),
                       static_cast<uint8_t>(events.size() >> 8), static_cast<uint8_t>(events.size())};
  // The header is 6 bytes long: format 0, one track, 96 ticks to a quarter note.
  Bytes midiFile = join({text("MThd"), {0, 0, 0, 6, 0, 0, 0, 1, 0, 96}, text("MTrk"), trackLength, events});
  write(dir, "bank_file", "two-tones.syx", written);
  write(dir, "bank_file", "voice.p01", voice);
  write(dir, "bank_file", "split.mid", midiFile);
  write(dir, "bank_file", "junk", text("not a bank at all"));
  return 0;
}
