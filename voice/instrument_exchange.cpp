#include "voice/instrument_exchange.h"
bool testNoteSounding = false;
void requestVoice() {}
void toggleTestNote() { testNoteSounding = !testNoteSounding; }
void playNote(int) {}
void playNoteRun(bool) {}
void sendParameter(int, int) {}
void sendPartialParameter(int, int) {}
void sendCommonParameter(int) {}
void sendVoice() {}
void memorize() {}
