// Any key codes through the whole editor, from the title to the end, with
// the noisy simulated instrument behind the interface, in a directory of its
// own holding two voice files (one whole, one short). Whatever the keys do,
// every voice file left there is a whole data set (256 bytes, a checksum
// that adds up, F7 at the end), and every .syx file (a bank, a page's
// record, a backup) whole data sets to the D-10's memory. Input: the display
// adapter (byte 0), then the console codes typed (an extended key is 0 and
// its scan code).
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "editor/main_loop.h"
#include "fuzz/fuzz_platform.h"
#include "host/host_runner.h"
#include "instrument/instrument_link.h"
#include "platform/graphics.h"
#include "platform/midi_link.h"
#include "voice/instrument_model.h"
#include "voice/memory_areas.h"
#include "voice/roland_messages.h"
#include "voice/tone_memory.h"
#include "voice/voice_image.h"

namespace {

namespace fs = std::filesystem;

struct Adapter {
  int driver, mode;
};
constexpr Adapter adapters[] = {{vgaDriver, vgaHiMode}, {egaDriver, egaHiMode}, {ega64Driver, ega64LoMode},
                                {cgaDriver, cgaHiMode}, {hercDriver, hercMode}};

std::vector<uint8_t> wholeVoice() {
  std::vector<uint8_t> image(voiceImageSize);
  buildRolandDataSet(image.data(), d10DeviceId, toneTemporaryAddress(), simulatedStartTone, toneDataSize);
  return image;
}

// The directory the fuzzer runs in, to come back to after each input.
const fs::path startDirectory = fs::current_path();

// A fresh directory with the two voice files, made the current one: the
// program's own files land here.
void freshDirectory() {
  static const fs::path directory = fs::path(fuzzScratchDirectory()) / "editor";
  static const std::vector<uint8_t> voice = wholeVoice();
  std::error_code ignored;
  fs::remove_all(directory, ignored);
  fs::create_directories(directory);
  if (chdir(directory.c_str()) != 0) fuzzFailure("cannot enter the scratch directory");
  std::ofstream("WHOLE.p01", std::ios::binary).write(reinterpret_cast<const char*>(voice.data()), 256);
  std::ofstream("SHORT.p01", std::ios::binary).write(reinterpret_cast<const char*>(voice.data()), 100);
}

std::vector<uint8_t> fileBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// A .syx file the editor wrote: nothing but data sets the D-10 accepts, each
// within one of its memory areas.
bool isWholeDataSetFile(const fs::path& path) {
  std::vector<uint8_t> bytes = fileBytes(path);
  if (bytes.empty()) return false;
  for (std::size_t at = 0; at < bytes.size();) {
    std::size_t end = at;
    while (end < bytes.size() && bytes[end] != 0xF7) ++end;
    if (end == bytes.size()) return false;
    RolandMessage message;
    if (parseRolandMessage(bytes.data() + at, static_cast<int>(end + 1 - at), &message) != rolandAccepted ||
        message.command != dt1Command)
      return false;
    if (message.dataLength == 0 || !areaAt(message.address) || !areaAt(message.address + message.dataLength - 1))
      return false;
    at = end + 1;
  }
  return true;
}

bool isWholeVoiceFile(const fs::path& path) {
  std::vector<uint8_t> bytes = fileBytes(path);
  if (bytes.size() != 256 || bytes[0] != 0xF0 || bytes[1] != 0x41 || bytes[3] != 0x16 || bytes[4] != 0x12 ||
      bytes[255] != 0xF7)
    return false;
  unsigned sum = 0;
  for (int i = 5; i <= 254; ++i) sum += bytes[i];
  return sum % 128 == 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("PATH", "/nonexistent", 1);  // no print spooler: a listing goes to a file in the directory
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 1) return -1;
  resetFuzzPlatform();
  freshDirectory();
  std::string error;
  if (!connectMidiLink(makeSimulatedInstrumentBackend(SimulatedInstrument::noisy, nullptr), "", "", &error)) fuzzFailure("no link");
  const Adapter& adapter = adapters[data[0] % 5];
  grChooseAdapter(adapter.driver, adapter.mode);
  typeFuzzCodes(data + 1, size - 1);
  runUntilHostExit(runEditor);
  closeMidiLink();
  grClose();

  for (const fs::directory_entry& entry : fs::directory_iterator(".")) {
    std::string name = entry.path().filename();
    bool printout = name.rfind("tessaline-print", 0) == 0 && entry.path().extension() == ".txt";  // -2, -3, ... each its own
    if (printout || (name == "SHORT.p01" && fs::file_size(entry.path()) == 100)) continue;
    if (entry.path().extension() == ".syx") {
      if (!isWholeDataSetFile(entry.path())) fuzzFailure(("a .syx file that is not whole data sets of " + theInstrument()).c_str());
      continue;
    }
    if (entry.path().extension() != ".p01") fuzzFailure("a file that is neither a voice file nor a bank file");
    if (!isWholeVoiceFile(entry.path())) fuzzFailure("a voice file that is not a whole data set");
  }
  fs::current_path(startDirectory);
  return 0;
}
