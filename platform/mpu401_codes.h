#pragma once
// What the MPU-401 interface speaks on its status and command port: the two
// status bits, the commands the program gives, and the acknowledge that
// answers each command at the data port.
#include <cstdint>

constexpr uint8_t mpuReceiveEmpty = 0x80;  // status: no byte waits at the data port
constexpr uint8_t mpuTransmitBusy = 0x40;  // status: no room for a byte or a command
constexpr uint8_t mpuResetCommand = 0xFF, mpuUartCommand = 0x3F, mpuThruCommand = 0x89;
constexpr uint8_t mpuAcknowledge = 0xFE;
