#include "platform/midi_log.h"

#include <cstdio>
#include <vector>

namespace {

FILE* logFile = nullptr;
MidiMessageAssembler outgoing;
MidiMessageAssembler incoming;

void writeLine(const char* direction, const MidiMessage& bytes) {
  std::fputs(direction, logFile);
  for (uint8_t byte : bytes) std::fprintf(logFile, " %02X", byte);
  std::fputc('\n', logFile);
  std::fflush(logFile);  // the log is read while the program still runs
}

void logByte(MidiMessageAssembler* assembler, const char* direction, uint8_t byte) {
  if (!logFile) return;
  std::vector<MidiMessage> messages;
  assembler->feed(byte, &messages);
  for (const MidiMessage& message : messages) writeLine(direction, message);
}

}  // namespace

bool openMidiLog(const std::string& path, std::string* error) {
  closeMidiLog();
  logFile = std::fopen(path.c_str(), "w");
  if (!logFile) {
    *error = "cannot write the MIDI log " + path;
    return false;
  }
  outgoing = MidiMessageAssembler();
  incoming = MidiMessageAssembler();
  return true;
}

void closeMidiLog() {
  if (logFile) std::fclose(logFile);
  logFile = nullptr;
}

void logMidiCommand(uint8_t command) {
  if (logFile) writeLine("cmd", {command});
}

void logMidiOut(uint8_t byte) { logByte(&outgoing, "out", byte); }
void logMidiIn(uint8_t byte) { logByte(&incoming, "in", byte); }
