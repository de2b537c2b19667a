/*
 * Opens a pseudo-terminal pair and lets a thread play the instrument on the master side, while the
 * program opens the slave by its path. The thread feeds incoming bytes to a simulated instrument
 * of its own, gathers outgoing exclusive messages so that the spoiler can alter them whole, and
 * writes the result back. start sets up what the thread uses before launching it, and stop joins
 * it before closing the descriptors.
 */
#include "tests/support/pty_far_end.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <deque>

#include "instrument/simulated_instrument.h"

namespace {

uint64_t nowUs() {
  using namespace std::chrono;
  return static_cast<uint64_t>(duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
}

// Address digits at 5..7, checksum before the F7, as a data set has them.
constexpr int addressAt = 5, headerLength = 8;

}  // namespace

int dataSetAddress(const std::vector<uint8_t>& m) {
  return m.size() < headerLength ? -1 : (m[addressAt] << 14) | (m[addressAt + 1] << 7) | m[addressAt + 2];
}

void setDataSetAddress(std::vector<uint8_t>* m, int address) {
  std::vector<uint8_t>& message = *m;
  message[addressAt] = static_cast<uint8_t>(address >> 14 & 0x7F);
  message[addressAt + 1] = static_cast<uint8_t>(address >> 7 & 0x7F);
  message[addressAt + 2] = static_cast<uint8_t>(address & 0x7F);
  int sum = 0;
  for (std::size_t i = addressAt; i + 2 < message.size(); ++i) sum += message[i];
  // The sum runs from the address to the last data byte. For 04 01 2B 05 it is 53, so the checksum
  // is 75 (4B); the outer modulo turns 128 into 0 when the sum is a multiple of 128.
  message[message.size() - 2] = static_cast<uint8_t>((128 - sum % 128) % 128);
}

PtyFarEnd::~PtyFarEnd() { stop(); }

bool PtyFarEnd::start(Spoiler spoil) {
  spoiler = std::move(spoil);
  // Non-blocking, so that the read loop in run ends when no input is left and stopping is looked
  // at again.
  master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0 || !ptsname(master)) {
    reason = "no pseudo-terminal";
    return false;
  }
  slavePath = ptsname(master);
  // Held open so that the terminal stays up between the program's runs, and
  // raw from the start: no echo, no line editing.
  slave = open(slavePath.c_str(), O_RDWR | O_NOCTTY);
  termios settings;
  if (slave < 0 || tcgetattr(slave, &settings) != 0) {
    reason = "cannot open " + slavePath;
    return false;
  }
  cfmakeraw(&settings);
  tcsetattr(slave, TCSANOW, &settings);
  answering = std::thread([this] { run(); });
  return true;
}

void PtyFarEnd::stop() {
  stopping = true;
  if (answering.joinable()) answering.join();
  if (slave >= 0) close(slave);
  if (master >= 0) close(master);
  slave = master = -1;
}

void PtyFarEnd::run() {
  SimulatedInstrument d10;
  std::deque<uint8_t> toSend;
  Bytes message;  // the instrument's exclusive message coming out
  while (!stopping) {
    pollfd wait{master, static_cast<short>(POLLIN | (toSend.empty() ? 0 : POLLOUT)), 0};
    // The short timeout lets replies that fall due by time go out even when no input arrives.
    poll(&wait, 1, 1);
    uint8_t in[256];
    for (ssize_t got; (got = read(master, in, sizeof in)) > 0;)
      for (ssize_t i = 0; i < got; ++i) d10.receive(in[i], nowUs());
    for (uint8_t byte; d10.transmit(nowUs(), &byte);) {
      // An exclusive message is held from F0 to F7 for the spoiler; bytes outside one pass
      // straight on.
      if (byte == 0xF0) message.clear();
      if (byte == 0xF0 || !message.empty()) message.push_back(byte);
      else toSend.push_back(byte);
      if (byte != 0xF7 || message.empty()) continue;
      if (spoiler) spoiler(&message);
      toSend.insert(toSend.end(), message.begin(), message.end());
      message.clear();
    }
    while (!toSend.empty()) {
      uint8_t chunk[256];
      std::size_t count = 0;
      for (; count < sizeof chunk && count < toSend.size(); ++count) chunk[count] = toSend[count];
      ssize_t written = write(master, chunk, count);
      // What the terminal does not take now stays queued, and the next poll also waits for room.
      if (written <= 0) break;
      toSend.erase(toSend.begin(), toSend.begin() + written);
    }
  }
}
