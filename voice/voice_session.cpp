/*
 * Holds the one session object and clears it, whole or link only.
 */
#include "voice/voice_session.h"

#include "voice/roland_link.h"

VoiceSession voiceSession;

void resetVoiceSession() {
  // Copied out because the next assignment clears the unit too.
  InstrumentUnit unit = voiceSession;
  voiceSession = VoiceSession{};
  static_cast<InstrumentUnit&>(voiceSession) = unit;
  forgetTheLink();
}

void forgetTheLink() {
  static_cast<LinkFindings&>(voiceSession) = LinkFindings{};
  forgetMessagesInFlight();
}
