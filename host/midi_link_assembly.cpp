/*
 * Turns the MIDI settings into an open link. openBackend picks a backend by the link's text and,
 * for the simulated instrument, fills its memory from the voice, bank and dump files named.
 * openMidiLink closes the current link before it builds the new one, while switchMidiLink builds
 * first and swaps only on success. Both judge failure by the error text, not by the backend
 * pointer, because a null backend is the valid result for "none".
 */
#include "host/midi_link_assembly.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "host/bounded_file.h"
#include "instrument/instrument_link.h"
#include "operations/bank_file_access.h"
#include "operations/memory_dump_file.h"
#include "platform/midi_backend.h"
#include "voice/instrument_model.h"
#include "voice/instrument_unit.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

// The 246 data bytes of a voice file: an ordinary file of exactly 256 bytes,
// the data at 8..253. No more than one byte past that is read.
bool readVoiceData(const std::string& path, std::vector<uint8_t>* data, std::string* error) {
  std::string bytes;
  if (!readFileBounded(path, voiceImageSize, &bytes, error)) return false;
  // Refuses shorter files as well as longer ones, which also guarantees that the range copied
  // below lies inside the bytes read.
  if (bytes.size() != voiceImageSize) {
    *error = "cannot use " + path + " as a voice: it must be a 256-byte voice file";
    return false;
  }
  data->assign(bytes.begin() + commonBlockOffset, bytes.begin() + commonBlockOffset + toneDataSize);
  return true;
}

// The tones of a bank file over the simulated instrument's own, slot by slot.
bool loadInstrumentBank(const std::string& path, SimulatedInstrument* instrument, std::string* error) {
  // Filled through read, used through the const reference.
  auto read = std::make_unique<ToneBank>();  // too large for the stack
  const ToneBank& bank = *read;
  BankReadCounts counts;
  std::string problem;
  std::vector<std::string> converted;
  if (loadBankFile(path.c_str(), read.get(), &counts, &problem, &converted) != bankLoaded) {
    *error = "cannot use " + path + " as a bank: " + problem;
    return false;
  }
  for (const std::string& line : converted) std::fprintf(stderr, "tessaline: %s: %s\n", path.c_str(), line.c_str());
  // Starts from a copy of the instrument's whole tone memory, so that slots the bank does not fill
  // keep their tones when everything is loaded back in one go. Slot 2, if filled, lands at 2 *
  // toneSlotSize.
  std::vector<uint8_t> memory(instrument->toneSlot(0), instrument->toneSlot(0) + toneSlotCount * toneSlotSize);
  for (int slot = 0; slot < toneSlotCount; ++slot)
    if (bank.filled[slot]) std::copy(bank.slot[slot], bank.slot[slot] + toneSlotSize, memory.begin() + slot * toneSlotSize);
  instrument->loadToneMemory(memory.data());
  return true;
}

// What a dump file holds (any of the instrument's memory areas) over the
// simulated instrument's own, byte by byte.
bool loadInstrumentDump(const std::string& path, SimulatedInstrument* instrument, std::string* error) {
  auto read = std::make_unique<MemoryDump>();
  const MemoryDump& dump = *read;
  DumpReadCounts counts;
  std::string problem;
  std::vector<std::string> converted;
  if (!loadDumpFile(path.c_str(), read.get(), &counts, &problem, &converted)) {
    *error = "cannot use " + path + " as a dump: " + problem;
    return false;
  }
  for (const std::string& line : converted) std::fprintf(stderr, "tessaline: %s: %s\n", path.c_str(), line.c_str());
  for (int place = 0; place < dumpAreaCount; ++place) {
    int start = dumpMemoryArea(place).start;
    // The same byte has two positions: start + i in the instrument's address space and
    // dumpAreaOffset(place) + i in the dump. Bytes go over singly because known may have gaps;
    // with only bytes 0 and 2 known, byte 1 keeps the instrument's value.
    for (int i = 0; i < dumpAreaSize(place); ++i)
      if (dump.known[dumpAreaOffset(place) + i]) instrument->loadMemory(start + i, &dump.bytes[dumpAreaOffset(place) + i], 1);
  }
  return true;
}

// The links that are the simulated instrument, and how each behaves.
struct SimulatedLink {
  const char* name;
  SimulatedInstrument::Mode mode;
  bool memoryProtected;  // as an instrument with its memory protect on
};
const SimulatedLink simulatedLinks[] = {
    {"virtual", SimulatedInstrument::quiet, false},
    {"virtual:noisy", SimulatedInstrument::noisy, false},
    {"virtual:protected", SimulatedInstrument::quiet, true},
    {"virtual:oneway", SimulatedInstrument::oneWay, false},  // it never answers
};

// Matches the whole name, so "virtual:silent" and misspelt names give nullptr. The pointer is into
// the constant table and stays valid.
const SimulatedLink* simulatedLinkNamed(const std::string& link) {
  for (const SimulatedLink& simulated : simulatedLinks)
    if (link == simulated.name) return &simulated;
  return nullptr;
}

// The backend the settings name; nullptr with *error empty stands for no interface.
std::unique_ptr<MidiBackend> openBackend(const MidiSettings& settings, std::string* error) {
  const std::string& link = settings.link;
  const SimulatedLink* simulated = simulatedLinkNamed(link);
  // Only serves the refusal below: the first start file set, in the order voice, bank, dump, is
  // the one it names.
  const char* startFile = !settings.instrumentVoicePath.empty()  ? "--instrument-voice"
                          : !settings.instrumentBankPath.empty() ? "--instrument-bank"
                          : !settings.instrumentDumpPath.empty() ? "--instrument-dump"
                                                                 : nullptr;
  if (startFile && !simulated) {
    *error = std::string(startFile) + " needs the simulated " + settings.instrumentModel +
             " (--midi virtual, virtual:noisy, virtual:protected or virtual:oneway)";
    return nullptr;
  }
  if (simulated) {
    simulated::Model model = simulatedModelNamed(settings.instrumentModel.c_str());
    // modelCount is the answer for a name that is no simulated model.
    if (model == simulated::modelCount) {
      *error = "there is no simulated " + settings.instrumentModel;
      return nullptr;
    }
    std::vector<uint8_t> tone;
    // Read before the backend is made, so an unusable voice file ends here without a simulated
    // instrument being built.
    if (!settings.instrumentVoicePath.empty() && !readVoiceData(settings.instrumentVoicePath, &tone, error)) return nullptr;
    std::unique_ptr<MidiBackend> backend = makeSimulatedInstrumentBackend(simulated->mode, tone.empty() ? nullptr : tone.data(), model);
    // Fetched after the backend is made, since the files are to go into that instrument. The bank
    // is loaded before the dump, so where both cover the same memory the dump's bytes remain. If
    // either fails, the backend is destroyed on return.
    SimulatedInstrument* instrument = attachedSimulatedInstrument();
    if (!settings.instrumentBankPath.empty() && !loadInstrumentBank(settings.instrumentBankPath, instrument, error))
      return nullptr;
    if (!settings.instrumentDumpPath.empty() && !loadInstrumentDump(settings.instrumentDumpPath, instrument, error))
      return nullptr;
    instrument->setMemoryProtect(simulated->memoryProtected);
    return backend;
  }
  if (link == "virtual:silent") return makeSilentBackend();
  // Leaves *error empty, which is what tells this null from a failure.
  if (link == "none") return nullptr;
  // Drops the four characters of the prefix: "raw:/tmp/out" opens "/tmp/out".
  if (link.rfind("raw:", 0) == 0) return openRawMidiBackend(link.substr(4), error);
  // The valid virtual names have been handled above, so what is left with that prefix is a
  // mistake, such as "virtual:loud", and is refused rather than looked up as a host port.
  if (link.empty() || link.rfind("virtual", 0) == 0) {
    *error = "unknown MIDI link '" + link + "'";
    return nullptr;
  }
  return openHostPortBackend(link, error);
}

}  // namespace

// Uses the same prefix test as openBackend, so a misspelt virtual name does not count as a host
// port either.
bool isHostMidiLink(const MidiSettings& settings) {
  const std::string& link = settings.link;
  return !link.empty() && link != "none" && link.rfind("virtual", 0) != 0;
}

namespace {

bool setUnitPartAndChannel(const MidiSettings& settings, std::string* error) {
  if (setUnitNumber(settings.unit) && setEditedPart(settings.part) && setNoteChannel(settings.channel)) return true;
  *error = "the unit number is 17 to 32, the part 1 to 8 and the channel 1 to 16";
  return false;
}

}  // namespace

bool switchMidiLink(const MidiSettings& settings, std::string* error) {
  // The start files are cleared in a copy, both so that they are not loaded again and because
  // openBackend would refuse a host port while one of them is still set.
  MidiSettings wanted = settings;
  wanted.instrumentVoicePath.clear();
  wanted.instrumentBankPath.clear();
  wanted.instrumentDumpPath.clear();
  std::string reason;
  std::unique_ptr<MidiBackend> backend = openBackend(wanted, &reason);
  if (!reason.empty()) {
    *error = reason;
    return false;
  }
  if (!setUnitPartAndChannel(settings, error)) return false;
  // Reached only once the backend is open and the unit, part and channel are accepted; an earlier
  // return destroys the new backend and leaves the old one connected.
  switchMidiBackend(std::move(backend), settings.link);
  forgetTheLink();
  return true;
}

bool openMidiLink(const MidiSettings& settings, std::string* error, bool* logRefused) {
  // Unlike switchMidiLink, this gives up the old link first, so after a failure none is open.
  closeMidiLink();
  if (!setUnitPartAndChannel(settings, error)) return false;
  std::string reason;
  std::unique_ptr<MidiBackend> backend = openBackend(settings, &reason);
  if (!reason.empty()) {
    *error = reason;
    return false;
  }
  // The log path is used only here, so a failure at this step is put down to the log. *logRefused
  // is not written on the other paths; the caller must set it to false beforehand.
  if (!connectMidiLink(std::move(backend), settings.link, settings.logPath, error)) {
    if (logRefused) *logRefused = true;
    return false;
  }
  forgetTheLink();
  return true;
}
