#include "platform/midi_link.h"

#include "platform/midi_log.h"
#include "platform/mpu401_emulation.h"

std::string midiLinkName;

bool connectMidiLink(std::unique_ptr<MidiBackend> backend, const std::string& logPath, std::string* error) {
  if (!logPath.empty() && !openMidiLog(logPath, error)) return false;
  attachMpuBackend(std::move(backend));
  return true;
}

void closeMidiLink() {
  attachMpuBackend(nullptr);
  closeMidiLog();
  midiLinkName.clear();
}

void switchMidiBackend(std::unique_ptr<MidiBackend> backend, const std::string& name) {
  attachMpuBackend(std::move(backend));
  midiLinkName = name;
}
