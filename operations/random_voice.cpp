#include "operations/random_voice.h"
void randomVoice() {}
void randomizePartial(int) {}
