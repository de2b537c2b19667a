#include "voice/mpu401.h"
uint8_t mpuReadByte() { return 0; }
void mpuWriteByte(uint8_t) {}
void mpuCommand(uint8_t) {}
void mpuEnterUart() {}
void mpuShutdown() {}
int mpuReceiveSysEx(uint8_t*, int) { return 0; }
