// The emulated MPU-401 behind ports 0x330 and 0x331, as a new link finds it.
#include "platform/mpu401_emulation.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/io_ports.h"
#include "platform/midi_backend.h"
#include "platform/midi_link.h"
#include "tests/support/headless_fixture.h"

namespace {

// The interface's two status bits and its commands, from the MPU-401's own
// documents: bit 7 set while nothing waits at the data port, bit 6 while it
// takes no byte; FF resets it, 3F puts it in UART mode, FE acknowledges.
constexpr uint8_t receiveEmpty = 0x80, transmitBusy = 0x40;
constexpr uint8_t reset = 0xFF, uartMode = 0x3F, acknowledge = 0xFE;

struct Cable {
  std::vector<uint8_t> sent;
  std::deque<uint8_t> coming;  // arrived at MIDI IN, for the interface to take
};

class CableBackend : public MidiBackend {
 public:
  explicit CableBackend(Cable* wire) : cable(wire) {}
  void send(uint8_t byte, uint64_t) override { cable->sent.push_back(byte); }
  bool receive(uint64_t, uint8_t* byte) override {
    if (cable->coming.empty()) return false;
    *byte = cable->coming.front();
    cable->coming.pop_front();
    return true;
  }

 private:
  Cable* cable;
};

class Mpu401EmulationTest : public HeadlessTest {
 protected:
  void TearDown() override {
    closeMidiLink();
    HeadlessTest::TearDown();
  }
};

void connect(Cable* cable, const std::string& name) {
  std::string error;
  ASSERT_TRUE(connectMidiLink(std::make_unique<CableBackend>(cable), name, "", &error)) << error;
}

}  // namespace

// Whatever the link before left in the interface (UART mode, acknowledges
// nobody read, a system-exclusive message still on the wire and the pause
// behind it), the next one finds it as at power-on.
TEST_F(Mpu401EmulationTest, ANewLinkFindsTheInterfaceAsAtPowerOn) {
  Cable before;
  connect(&before, "jack:UM-ONE");
  portOut(mpuStatusPort, reset);
  portOut(mpuStatusPort, uartMode);
  for (uint8_t byte : {0xF0, 0x41, 0x10, 0x16, 0x12, 0xF7}) portOut(mpuDataPort, byte);
  ASSERT_EQ(portIn(mpuStatusPort), transmitBusy) << "an acknowledge waits, and the wire is busy";
  EXPECT_EQ(before.sent.size(), 6u);

  closeMidiLink();
  EXPECT_EQ(midiLinkName(), "");
  Cable after;
  after.coming = {0x90, 0x3C, 0x40};
  connect(&after, "virtual");
  EXPECT_EQ(midiLinkName(), "virtual");
  EXPECT_EQ(portIn(mpuStatusPort), receiveEmpty) << "free, and nothing to read: no acknowledge, no input out of UART mode";
  portOut(mpuDataPort, 0x90);
  EXPECT_TRUE(after.sent.empty()) << "a data byte before the UART command is not passed on";

  portOut(mpuStatusPort, uartMode);
  EXPECT_EQ(portIn(mpuDataPort), acknowledge);
  EXPECT_EQ(portIn(mpuDataPort), 0x90) << "in UART mode what came in is read";
  portOut(mpuDataPort, 0xFE);
  EXPECT_EQ(after.sent, std::vector<uint8_t>{0xFE});
}
