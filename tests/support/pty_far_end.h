#pragma once
// The simulated D-10 at the far end of a pseudo-terminal, for the real
// program on `--midi raw:PATH`: a thread of the test answers what the program
// sends, on the wire's time, and a test may spoil chosen replies on their way
// out (a wrong checksum, a shifted address), as a faulty cable or interface does.
//
//   PtyFarEnd far;
//   ASSERT_TRUE(far.start([](Bytes* reply) { ... })) << far.failure();
//   ... tessaline --midi raw:<far.path()> ...
//   far.stop();
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

class PtyFarEnd {
 public:
  using Bytes = std::vector<uint8_t>;
  // Sees each whole exclusive message the instrument sends, and may change it.
  using Spoiler = std::function<void(Bytes* reply)>;

  ~PtyFarEnd();
  bool start(Spoiler spoil = nullptr);
  void stop();  // idempotent
  const std::string& path() const { return slavePath; }
  const std::string& failure() const { return reason; }

 private:
  int master = -1, slave = -1;
  std::string slavePath, reason;
  Spoiler spoiler;
  std::atomic<bool> stopping{false};
  std::thread answering;
  void run();
};

// A data set's address digits and checksum as they stand in it.
int dataSetAddress(const std::vector<uint8_t>& message);
void setDataSetAddress(std::vector<uint8_t>* message, int address);  // keeps the checksum right
