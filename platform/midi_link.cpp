#include "platform/midi_link.h"

#include "platform/midi_log.h"
#include "platform/mpu401_emulation.h"

namespace {

// The link's name; the rest of the link's state is the MPU-401 emulation's
// and the log's, which it opens and closes with it.
std::string linkName;

}  // namespace

bool connectMidiLink(std::unique_ptr<MidiBackend> backend, const std::string& name, const std::string& logPath,
                     std::string* error) {
  if (!logPath.empty() && !openMidiLog(logPath, error)) return false;
  attachMpuBackend(std::move(backend));
  linkName = name;
  return true;
}

void closeMidiLink() {
  attachMpuBackend(nullptr);
  closeMidiLog();
  linkName.clear();
}

void switchMidiBackend(std::unique_ptr<MidiBackend> backend, const std::string& name) {
  attachMpuBackend(std::move(backend));
  linkName = name;
}

const std::string& midiLinkName() { return linkName; }
