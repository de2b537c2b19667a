#pragma once
// Parameter bytes to the instrument's tone temporary area, as data sets (DT1):
// one byte at an address, the whole voice, or the voice and a notice.

// One data byte (its low 7 bits) at a parameter address, counted from the
// first common byte (voice/voice_image.h: partialParameterAddress).
void sendParameter(int value, int address);
// The working voice's 246 parameter bytes at once.
void sendVoice();
// sendVoice with a "Memorizing" notice on screen, during which the part's
// temporary area is read back; "Not verified: ..." follows when it does not
// hold the voice or does not answer.
void memorize();
