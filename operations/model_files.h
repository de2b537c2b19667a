#pragma once
// A file of any model of the LA family, its data sets read into the address
// space, told apart by the areas and sizes where the models differ, and
// written out again as another model's data sets, every record converted
// (operations/model_conversion.h) and what changed said.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "operations/model_conversion.h"

// Where a model keeps records of a kind: the conversion's own view of each
// model's areas (those of the records it carries; temporary areas but the
// tones' are not carried).
struct LaRecordArea {
  unsigned models;  // bit per LaModel
  RecordKind kind;
  int start, count, stride, size;
};
extern const LaRecordArea laRecordAreas[];
extern const int laRecordAreaCount;

// Every byte of the 7-bit address space a file's data sets set, or -1.
struct AddressedBytes {
  std::vector<int16_t> at = std::vector<int16_t>(1 << 21, -1);
  int dataSets = 0;  // data sets of model 16h read, a byte of each kept
  int passed = 0;    // messages and bytes passed over: other makers', bad checksums, junk
};
void readAddressedBytes(const uint8_t* bytes, std::size_t length, AddressedBytes* file);

// The model a file is of: told by its areas and sizes where they differ (a
// patch at 06 00 00: a D-110; the 0D area: a D-5; a system of 23 bytes: an
// MT-32 or a CM-32L), otherwise the fallback, and said which.
struct ModelRecognition {
  int model;
  bool assumed;      // the areas did not settle it
  std::string text;  // "an MT-32 file (its system area is 23 bytes)", "taken as a D-10 file, as --model says (...)"
};
ModelRecognition recogniseModel(const AddressedBytes& file, int fallback, const char* fallbackSource);

// The file's records as the target model's data sets from deviceId, with the
// report: a line per kind converted, then what was left out and why.
struct FileConversion {
  std::vector<uint8_t> dataSets;
  int dataSetCount = 0;
  std::vector<std::string> report;
};
FileConversion convertFile(const AddressedBytes& file, int from, int to, uint8_t deviceId);

// A file's bytes carried to the model named modelName (the one the editor
// runs on) when its areas say it is another model's: the data sets become
// the converted ones, and the report comes back, its first line the file's
// model ("An MT-32 file (a system area of 23 bytes), converted for the
// D-10"). Nothing, and the bytes as they were, when the file is taken for
// that model's own.
std::vector<std::string> carryToModel(std::vector<uint8_t>* bytes, const char* modelName);
