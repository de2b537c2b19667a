#pragma once
// Talking to a simulated instrument directly, byte by byte, without the
// editor: requests written out as the instrument's documents give them, and
// what it sends back split into its data sets.
#include <vector>

#include "instrument/simulated_instrument.h"
#include "tests/support/roland_data_set.h"

// A request (RQ1) of model 16h to device 10h for size bytes from address.
Bytes rolandRequest(int address, int size);
void sendBytes(SimulatedInstrument* instrument, const Bytes& bytes);

// A data set it has sent: its address and its data.
struct Reply {
  int address;
  Bytes data;
};
// Every data set it has sent so far, each with its checksum checked (a failure where one is wrong).
std::vector<Reply> repliesFrom(SimulatedInstrument* instrument);
// The data of all of them, one after another.
Bytes repliedData(const std::vector<Reply>& replies);
