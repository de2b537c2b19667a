#include "operations/copy_restore.h"
void copyOrRestore(VoiceImage, VoiceImage, int) {}
void copyPartialItem(int, int, int, VoiceImage, VoiceImage) {}
