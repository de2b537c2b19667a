#pragma once
// A bank that differs from the simulated instrument's own tone memory in
// every slot, for tests that load or send one: the instrument's 64 tones,
// renamed "File 1" ... "File 64".
#include "instrument/simulated_instrument.h"
#include "operations/bank_files.h"

void fillFileBank(ToneBank* bank, const SimulatedInstrument& d10);
