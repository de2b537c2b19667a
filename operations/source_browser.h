#pragma once
// Where the voice to edit comes from: the instrument or a voice file.
#include "voice/voice_image.h"

int chooseVoiceSource(VoiceImage image);  // the chosen entry, or -1 for Esc
