/*
 * Turns a file's data sets into one value per address, works out which model they belong to, and
 * writes the records out again as another model's data sets. The path is readAddressedBytes,
 * recogniseModel, then convertFile, and carryToModel runs them in that order. laRecordAreas is
 * shared by both ends of the conversion: it says where the source keeps its records and where the
 * target has room. A value below 0 marks an address that no data set gave, and such a byte is not
 * sent.
 */
#include "operations/model_files.h"

#include "operations/file_data_sets.h"
#include "voice/memory_areas.h"
#include "voice/roland_messages.h"

namespace {

constexpr unsigned bit(int model) { return 1u << model; }
constexpr unsigned keyboards = bit(laD10) | bit(laD20) | bit(laD5);
constexpr unsigned mtFamily = bit(laMt32) | bit(laCm32l);
constexpr unsigned anyModel = (1u << laModelCount) - 1;
constexpr int at(int a, int b, int c) { return sevenBitAddress(a, b, c); }

}  // namespace

// A record lies at start + record * stride. A model can have two rows of one kind, as for tones,
// and then their order counts, since targetArea falls back on the first that fits. The 64 slots of
// 256 bytes make 16384, which is 128 * 128, so the tones at 08 end just where 09 begins.
const LaRecordArea laRecordAreas[] = {
    {anyModel, toneRecord, at(0x04, 0, 0), 8, 246, 246},  // tone temporary, the MT-32's timbre temporary
    {anyModel, timbreRecord, at(0x05, 0, 0), 128, 8, 8},
    {bit(laD110), multiPatchRecord, at(0x06, 0, 0), 64, 128, 128},
    {keyboards, patchRecord, at(0x07, 0, 0), 128, 38, 38},
    {anyModel, toneRecord, at(0x08, 0, 0), 64, 256, 256},  // a slot: 246 bytes and 10 spare
    {keyboards, rhythmKeyRecord, at(0x09, 0, 0), 85, 4, 4},
    {bit(laD110) | bit(laCm32l), rhythmKeyRecord, at(0x03, 0x01, 0x10), 85, 4, 4},
    {bit(laMt32), rhythmKeyRecord, at(0x03, 0x01, 0x10), 64, 4, 4},  // keys 24-87
    {bit(laD10) | bit(laD20), rhythmPatternsRecord, at(0x0A, 0, 0), 1, 16384, 16384},
    {bit(laD10) | bit(laD20), rhythmTrackRecord, at(0x0B, 0, 0), 1, 2432, 2432},
    {bit(laD10) | bit(laD20), rhythmHeaderRecord, at(0x0C, 0, 0), 1, 502, 502},
    {bit(laD5), patchFxRecord, at(0x0D, 0, 0), 128, 6, 6},
    {keyboards, systemRecord, at(0x10, 0, 0), 1, 50, 50},
    {bit(laD110), systemRecord, at(0x10, 0, 0), 1, 33, 33},  // 23 and the current patch's name
    {mtFamily, systemRecord, at(0x10, 0, 0), 1, 23, 23},
};
const int laRecordAreaCount = sizeof laRecordAreas / sizeof laRecordAreas[0];

namespace {

// An address outside the array is refused; when two data sets give the same address, the later
// byte stands.
bool takeByte(int address, uint8_t byte, void* reader) {
  auto* file = static_cast<AddressedBytes*>(reader);
  if (address < 0 || address >= static_cast<int>(file->at.size())) return false;
  file->at[address] = byte;
  return true;
}

bool anyKnown(const AddressedBytes& file, int from, int to) {
  for (int a = from; a < to; ++a)
    if (file.at[a] >= 0) return true;
  return false;
}

// The known bytes from start on, up to the first unknown one.
int bytesKnownFrom(const AddressedBytes& file, int start, int most) {
  int n = 0;
  while (n < most && file.at[start + n] >= 0) ++n;
  return n;
}

// What a file's areas say of its model: the models that have them.
struct Evidence {
  unsigned models;
  std::string said;
};

std::vector<Evidence> evidenceOf(const AddressedBytes& file) {
  std::vector<Evidence> found;
  struct AreaSign {
    int start, end;
    unsigned models;
    const char* said;
  };
  static const AreaSign areaSigns[] = {
      {at(0x06, 0, 0), at(0x07, 0, 0), bit(laD110), "a patch at 06 00 00"},
      {at(0x07, 0, 0), at(0x08, 0, 0), keyboards, "patches at 07 00 00"},
      {at(0x09, 0, 0), at(0x0A, 0, 0), keyboards, "a rhythm setup at 09 00 00"},
      {at(0x0A, 0, 0), at(0x0D, 0, 0), bit(laD10) | bit(laD20), "rhythm composer data at 0A-0C"},
      {at(0x0D, 0, 0), at(0x0E, 0, 0), bit(laD5), "patch FX at 0D 00 00"},
  };
  for (const AreaSign& sign : areaSigns)
    if (anyKnown(file, sign.start, sign.end)) found.push_back({sign.models, sign.said});
  // Only a run of exactly 23, 33 or 50 known bytes is a sign. The limit of 128 lies above all
  // three, so that a longer run is not cut down to 50 and mistaken for a keyboard's. A gap ends
  // the run.
  int system = bytesKnownFrom(file, at(0x10, 0, 0), 128);
  unsigned systemModels = system == 23 ? mtFamily : system == 33 ? bit(laD110) : system == 50 ? keyboards : 0;
  if (systemModels) found.push_back({systemModels, "a system area of " + std::to_string(system) + " bytes"});
  // The MT-32's rhythm setup has keys 24-87, every other model's 24-108.
  int keys = bytesKnownFrom(file, at(0x03, 0x01, 0x10), 85 * 4 + 1) / 4;
  // 256 known bytes make 64 keys and 340 make 85; other counts say nothing. Together with a system
  // area of 23 bytes, 85 keys leave the CM-32L alone.
  unsigned keyModels = keys == 64 ? bit(laMt32) : keys == 85 ? anyModel & ~bit(laMt32) : 0;
  if (keyModels) found.push_back({keyModels, "a rhythm setup of " + std::to_string(keys) + " keys at 03 01 10"});
  return found;
}

std::string modelsText(unsigned models) {
  std::vector<std::string> names;
  for (int model = 0; model < laModelCount; ++model)
    if (models & bit(model)) names.push_back(withArticle(model) + "'s");
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i)
    text += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
  return text;
}

// The same start is preferred, so that temporary tones at 04 go to 04 and not to the slots at 08.
// Where the starts differ, as for rhythm keys at 09 00 00 on a D-10 and 03 01 10 on an MT-32, the
// first row of the kind serves. Null means the target keeps no such records.
const LaRecordArea* targetArea(int kind, int to, int start) {
  const LaRecordArea* byKind = nullptr;
  for (int i = 0; i < laRecordAreaCount; ++i) {
    const LaRecordArea& area = laRecordAreas[i];
    if (area.kind != kind || !(area.models & bit(to))) continue;
    if (area.start == start) return &area;
    if (!byKind) byKind = &area;
  }
  return byKind;
}

bool inSourceArea(int address, int from) {
  for (int i = 0; i < laRecordAreaCount; ++i) {
    const LaRecordArea& area = laRecordAreas[i];
    if ((area.models & bit(from)) && address >= area.start && address < area.start + area.count * area.stride)
      return true;
  }
  return false;
}

// Each run of known bytes becomes one or more messages in rising address order, and a gap ends the
// run, so that no made-up value is sent for it. The inner loop relies on dataSetBytesFrom giving
// at least 1 byte, or it would not advance, and at most dataSetMostBytes, the room in data.
void writeDataSets(const AddressedBytes& out, uint8_t deviceId, FileConversion* conversion) {
  int end = static_cast<int>(out.at.size());
  uint8_t data[dataSetMostBytes], message[rolandDataSetLongest];
  for (int address = 0; address < end;) {
    if (out.at[address] < 0) {
      ++address;
      continue;
    }
    int runEnd = address;
    while (runEnd < end && out.at[runEnd] >= 0) ++runEnd;
    while (address < runEnd) {
      int count = dataSetBytesFrom(address, runEnd);
      for (int i = 0; i < count; ++i) data[i] = static_cast<uint8_t>(out.at[address + i]);
      int length = buildRolandDataSet(message, deviceId, address, data, count);
      conversion->dataSets.insert(conversion->dataSets.end(), message, message + length);
      ++conversion->dataSetCount;
      address += count;
    }
  }
}

}  // namespace

// The addresses are not cleared here, so a second file read into the same AddressedBytes would mix
// with the first. The counts per reason are summed into one number for the report.
void readAddressedBytes(const uint8_t* bytes, std::size_t length, AddressedBytes* file) {
  int passed[passedOverCount];
  file->dataSets = walkFileDataSets(bytes, length, 1 << 20, takeByte, file, passed);
  file->passed = 0;
  for (int reason = 0; reason < passedOverCount; ++reason) file->passed += passed[reason];
}

ModelRecognition recogniseModel(const AddressedBytes& file, int fallback, const char* fallbackSource) {
  unsigned candidates = anyModel;
  std::string said;
  // Each sign strikes out the models that lack it. Patches at 07 leave the three keyboards, and an
  // 0D area then leaves the D-5; a D-110 patch beside keyboard patches leaves none.
  for (const Evidence& evidence : evidenceOf(file)) {
    candidates &= evidence.models;
    said += (said.empty() ? "" : ", ") + evidence.said;
  }
  for (int model = 0; model < laModelCount; ++model)
    if (candidates == bit(model)) return {model, false, withArticle(model) + " file (" + said + ")"};
  std::string assumed = "taken as " + withArticle(fallback) + " file, as " + fallbackSource + " says (";
  if (candidates == 0) return {fallback, true, assumed + "its areas fit no one model: " + said + ")"};
  if (candidates == anyModel) return {fallback, true, assumed + "nothing in it tells the models apart)"};
  int model = fallback;
  if (!(candidates & bit(fallback))) {  // the areas rule the fallback out: the first model they fit
    // The search ends because an empty set has already returned above. With 23 system bytes and a
    // D-10 as fallback, it stops at the MT-32, which comes before the CM-32L.
    model = 0;
    while (!(candidates & bit(model))) ++model;
    assumed = "taken as " + withArticle(model) + " file (";
  }
  return {model, true, assumed + said + ": it could be " + modelsText(candidates) + ")"};
}

FileConversion convertFile(const AddressedBytes& file, int from, int to, uint8_t deviceId) {
  FileConversion conversion;
  ConversionTally tally;
  AddressedBytes out;
  // Counted by kind and not by row, so tones from the temporary area and from the slots share one
  // line of the report.
  int leftOut[recordKindCount] = {}, beyond[recordKindCount] = {}, room[recordKindCount] = {};
  for (int i = 0; i < laRecordAreaCount; ++i) {
    const LaRecordArea& area = laRecordAreas[i];
    if (!(area.models & bit(from))) continue;
    const LaRecordArea* target = targetArea(area.kind, to, area.start);
    for (int record = 0; record < area.count; ++record) {
      int start = area.start + record * area.stride;
      KnownBytes bytes{std::vector<uint8_t>(area.size, 0), std::vector<bool>(area.size, false)};
      bool any = false;
      for (int b = 0; b < area.size; ++b) {
        int16_t value = file.at[start + b];
        if (value < 0) continue;
        bytes.bytes[b] = static_cast<uint8_t>(value);
        bytes.known[b] = any = true;
      }
      if (!any) continue;
      if (!target) {
        ++leftOut[area.kind];
        continue;
      }
      // Records keep their number. Of a D-10's 85 rhythm keys, an MT-32 has room for 0 to 63, so
      // up to 21 are left out.
      if (record >= target->count) {
        ++beyond[area.kind];
        room[area.kind] = target->count;
        continue;
      }
      KnownBytes converted = convertRecord(area.kind, from, to, bytes, target->size, &tally);
      int targetStart = target->start + record * target->stride;
      // An address skipped here stays at -1 in out, and writeDataSets passes over it.
      for (int b = 0; b < target->size; ++b)
        if (converted.known[b]) out.at[targetStart + b] = converted.bytes[b];
    }
  }
  conversion.report = conversionReport(tally, from, to);
  for (int kind = 0; kind < recordKindCount; ++kind) {
    if (leftOut[kind])
      conversion.report.push_back("Left out: " + std::to_string(leftOut[kind]) + " " +
                                  recordWord(kind, from, leftOut[kind] != 1) + " (no " + laModelName(to) +
                                  " counterpart)");
    if (beyond[kind])
      conversion.report.push_back("Left out: " + std::to_string(beyond[kind]) + " " +
                                  recordWord(kind, from, beyond[kind] != 1) + " (the " + laModelName(to) +
                                  " has " + std::to_string(room[kind]) + ")");
  }
  int outside = 0;
  for (int address = 0; address < static_cast<int>(file.at.size()); ++address)
    outside += file.at[address] >= 0 && !inSourceArea(address, from);
  if (outside)
    conversion.report.push_back("Left out: " + std::to_string(outside) + (outside == 1 ? " byte" : " bytes") +
                                " outside the areas carried (temporary areas but the tones', the display ...)");
  writeDataSets(out, deviceId, &conversion);
  return conversion;
}

// An empty report means that the bytes are untouched: the model name is unknown, no data set was
// read, or the file passes for the target's own.
std::vector<std::string> carryToModel(std::vector<uint8_t>* bytes, const char* modelName) {
  int to = laModelNamed(modelName);
  if (to < 0) return {};
  AddressedBytes file;  // its bytes are on the heap
  readAddressedBytes(bytes->data(), bytes->size(), &file);
  if (file.dataSets == 0) return {};
  // The target is also the fallback, so a file that might be its own is not converted. One whose
  // only sign is a system area of 23 bytes stays as it is on an MT-32, though it could be a
  // CM-32L's.
  ModelRecognition recognised = recogniseModel(file, to, "the editor's model");
  if (recognised.model == to) return {};
  FileConversion conversion = convertFile(file, recognised.model, to, 0x10);
  std::string first = recognised.text + ", converted for the " + laModelName(to);
  first[0] = static_cast<char>(first[0] - 'a' + 'A');
  std::vector<std::string> report = {first};
  report.insert(report.end(), conversion.report.begin(), conversion.report.end());
  if (file.passed)
    report.push_back("Left out: " + std::to_string(file.passed) + " other message" + (file.passed == 1 ? "" : "s") +
                     " and bytes (other makers', bad checksums, requests)");
  bytes->swap(conversion.dataSets);
  return report;
}
