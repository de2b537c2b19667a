#include "voice/voice_session.h"

#include "voice/roland_link.h"

VoiceSession voiceSession;

void resetVoiceSession() {
  InstrumentUnit unit = voiceSession;
  voiceSession = VoiceSession{};
  static_cast<InstrumentUnit&>(voiceSession) = unit;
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
  voiceSession.instrumentAnswered = fresh.instrumentAnswered;
  voiceSession.oneWay = fresh.oneWay;
  voiceSession.oneWaySaid = fresh.oneWaySaid;
  forgetMessagesInFlight();
}
