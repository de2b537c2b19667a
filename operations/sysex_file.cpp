/*
 * Reads a whole file into the caller's buffer and, when it is a Standard MIDI File, swaps in the
 * exclusive bytes taken from it; other content passes through unchecked.
 */
#include "operations/sysex_file.h"

#include "platform/dos_files.h"
#include "platform/midi_file.h"

SysExFileRead readSysExFile(const char* name, std::size_t limit, std::vector<uint8_t>* bytes, std::string* problem) {
  if (!dosReadFile(name, limit, bytes, problem)) return sysExFileUnreadable;
  // The limit applies to the file's own size, before MIDI unpacking.
  if (bytes->size() > limit) return sysExFileTooBig;
  if (isStandardMidiFile(bytes->data(), bytes->size())) {
    std::vector<uint8_t> sysex;
    if (!midiFileSystemExclusive(bytes->data(), bytes->size(), &sysex)) {
      *problem = "not a readable MIDI file";
      return sysExFileUnreadable;
    }
    bytes->swap(sysex);
  }
  return sysExFileRead;
}
