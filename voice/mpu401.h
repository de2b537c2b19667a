#pragma once
// The MPU-401 MIDI interface in UART mode, reached through its two ports.
#include <cstdint>

uint8_t mpuReadByte();
void mpuWriteByte(uint8_t byte);
void mpuCommand(uint8_t command);
void mpuEnterUart();
void mpuShutdown();
// Stores received bytes (active sensing dropped) until an F7 is stored or
// capacity bytes are held; returns how many were stored.
int mpuReceiveSysEx(uint8_t* buffer, int capacity);
