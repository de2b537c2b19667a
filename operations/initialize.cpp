#include "operations/initialize.h"
int askInitializeWhat() { return -1; }
void newVoice(int) {}
