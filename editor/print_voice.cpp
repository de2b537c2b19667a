#include "editor/print_voice.h"
void printVoice() {}
