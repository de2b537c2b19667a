#include "voice/voice_session.h"

#include "voice/edited_areas.h"
#include "voice/kept_voice.h"
#include "voice/note_playing.h"
#include "voice/roland_link.h"
#include "voice/voice_image.h"

VoiceSession voiceSession;

void resetVoiceSession() {
  voiceSession = VoiceSession{};
  for (int i = 0; i < voiceImageSize; ++i) workingVoice[i] = snapshotVoice[i] = 0;
  forgetKeptVoice();
  resetEditedAreas();
  currentPartial = 0;
  testNoteSounding = false;
  forgetTheLink();
}

void forgetTheLink() {
  VoiceSession fresh;
  voiceSession.interfaceSilent = fresh.interfaceSilent;
  voiceSession.lostPortSaid = fresh.lostPortSaid;
  voiceSession.echoes = fresh.echoes;
  voiceSession.echoSaid = fresh.echoSaid;
  voiceSession.dataSetSent = fresh.dataSetSent;
  voiceSession.sendFaultSaid = fresh.sendFaultSaid;
  forgetMessagesInFlight();
}
