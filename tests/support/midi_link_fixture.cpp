/*
 * Opens a MIDI link from three strings by way of the host's own settings and assembly.
 */
#include "tests/support/midi_link_fixture.h"

#include <gtest/gtest.h>

#include "host/midi_link_assembly.h"

void openTestMidiLink(const std::string& link, const std::string& logPath, const std::string& voicePath) {
  MidiSettings settings;
  settings.link = link;
  settings.logPath = logPath;
  settings.instrumentVoicePath = voicePath;
  std::string error;
  // A failed assertion returns from this function only; the calling test runs on.
  ASSERT_TRUE(openMidiLink(settings, &error)) << error;
}
