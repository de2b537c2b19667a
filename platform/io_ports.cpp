/*
 * Passes every port read and write to one device, chosen anew at each call: the replacement while
 * one is set, otherwise the emulated interface.
 */
#include "platform/io_ports.h"

#include "platform/mpu401_emulation.h"
#include "platform/port_device.h"

namespace {

PortDevice* replacement = nullptr;  // a test's own device, while it has one

PortDevice& answeringDevice() { return replacement ? *replacement : emulatedMpuPorts(); }

}  // namespace

void replacePortDevice(PortDevice* device) { replacement = device; }

uint8_t portIn(uint16_t port) { return answeringDevice().in(port); }
void portOut(uint16_t port, uint8_t value) { answeringDevice().out(port, value); }
