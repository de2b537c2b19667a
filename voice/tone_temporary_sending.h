#pragma once
// The edited part's tone temporary area on the instrument: parameter bytes
// sent to it as data sets (DT1), one byte at an address or the whole voice,
// and the whole area read back to see that it holds what was sent.
#include "voice/link_result.h"
#include "voice/voice_image.h"

// One data byte (its low 7 bits) at a parameter address, counted from the
// first common byte (voice/voice_image.h: partialParameterAddress): a data
// set of its own, paced as every data set is.
LinkResult sendParameter(int value, int address);
// The voice's 246 parameter bytes at once.
LinkResult sendVoice(const VoiceImage voice);
// Reads the area back: linkDone when it holds the voice as sendVoice sends
// it, linkNotStored when it holds something else, or what kept the answer
// from coming.
LinkResult readBackVoice(const VoiceImage voice);
