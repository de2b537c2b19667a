#include "operations/source_browser.h"
int chooseVoiceSource(VoiceImage) { return -1; }
