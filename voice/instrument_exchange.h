#pragma once
// Everything said to the instrument and the one thing asked of it.

extern bool testNoteSounding;

void requestVoice();              // Get: replaces workingVoice with the instrument's timbre
void toggleTestNote();
void playNote(int key);
void playNoteRun(bool rising);
void sendParameter(int value, int address);
void sendPartialParameter(int value, int field);
void sendCommonParameter(int field);
void sendVoice();
void memorize();
