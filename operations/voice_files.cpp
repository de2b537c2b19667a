#include "operations/voice_files.h"
void saveVoiceFile() {}
