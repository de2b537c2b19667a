/*
 * Swaps the current host's tone output for one that logs each frequency with the copied host's
 * clock.
 */
#include "tests/support/speaker_recording.h"

#include "platform/host.h"

SpeakerTones speakerTones;

namespace {

Host recordingHost;
void recordTone(unsigned hz) { speakerTones.push_back({hz, recordingHost.monotonicMs()}); }

}  // namespace

void recordSpeaker() {
  recordingHost = host();
  recordingHost.setTone = recordTone;
  installHost(&recordingHost);
  speakerTones.clear();
}
