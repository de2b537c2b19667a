#include "fuzz/fuzz_platform.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "host/headless_host.h"
#include "platform/mpu401_emulation.h"
#include "voice/instrument_model.h"

void resetFuzzPlatform() {
  chooseModelNamed(defaultModelName);
  installHeadlessHost(fuzzScratchDirectory());  // and with it the PC's devices as a session finds them
  attachMpuBackend(nullptr);
}

const std::string& fuzzScratchDirectory() {
  // Never destroyed: the exit handler that removes the directory still needs its name.
  static const std::string* directory = [] {
    std::filesystem::path path = std::filesystem::temp_directory_path() / ("tessaline-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(fuzzScratchDirectory(), ignored);
    });
    return new std::string(path.string());
  }();
  return *directory;
}

void fuzzFailure(const char* what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  // abort() runs no exit handlers, so the scratch directory outlives a failed check.
  std::abort();
}

void typeFuzzCodes(const uint8_t* codes, std::size_t count) {
  std::vector<ScriptStep> steps(count);
  for (std::size_t i = 0; i < count; ++i) {
    steps[i].kind = ScriptStep::keyCodes;
    steps[i].codes = {codes[i]};
  }
  appendHeadlessScript(steps);
}
