// Typed entry in any partial or common field, through the key loop and the
// scripted keyboard, with the simulated instrument listening. Input: the
// field (byte 0: partial fields 0..57, then common fields), the partial
// (byte 1), then the key codes typed; Enter follows them. Only the field's
// own bytes change, to a value in the field's range (a name to printable
// ASCII), and the instrument holds what the voice holds.
#include <cstring>

#include "editor/editor_session.h"
#include "editor/pages.h"
#include "editor/main_loop.h"
#include "editor/startup.h"
#include "fields/field_tables.h"
#include "fuzz/fuzz_platform.h"
#include "host/host_runner.h"
#include "instrument/instrument_link.h"
#include "platform/graphics.h"
#include "platform/midi_link.h"
#include "screens/world_drawing.h"
#include "voice/roland_messages.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

enum { enterKey = 13, escKey = 27 };
constexpr uint8_t toneHeader[8] = {0xF0, 0x41, 0x10, 0x16, 0x12, 0x04, 0x00, 0x00};

// A first key that the key loop takes as the start of typed entry, not as a command.
uint8_t firstTypedKey(uint8_t code) {
  bool command = code == 0 || code == escKey || code == ' ' || code == '+' || code == '=' || code == '_';
  return command ? static_cast<uint8_t>('0' + code % 10) : code;
}

// Which image bytes the field may change, and whether the new value is one it may hold.
bool allowedChange(int field, int partial, int offset, uint8_t before, uint8_t after) {
  if (before == after) return true;
  if (field < partialFieldCount) {
    const RecordParameter& parameter = partialFieldParameter(field);
    return offset == partialImageOffset(partial, parameter.offset) && after <= valueKinds[parameter.kind].maximum;
  }
  const RecordParameter& common = commonFieldParameter(field - partialFieldCount);
  int own = commonBlockOffset + common.offset;
  switch (common.kind) {
    case nameKind:  // only what the instrument's display shows
      return offset >= commonBlockOffset && offset < commonBlockOffset + nameLength && after >= 0x20 && after <= 0x7E;
    case structureKind: return offset == own && after <= 12;
    case partialSwitchKind: {
      uint8_t differs = before ^ after;
      return offset == own && (differs & (differs - 1)) == 0 && differs <= 8;  // one switch bit
    }
    default: return offset == own && after <= 1;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 3) return -1;
  resetFuzzPlatform();
  resetEditorSession();
  int field = data[0] % (partialFieldCount + commonFieldCount);
  int partial = data[1] % partialCount;

  copyBytes(voiceSession.workingVoice, toneHeader, 8);
  copyBytes(voiceSession.workingVoice + commonBlockOffset, simulatedStartTone, toneDataSize);
  voiceSession.workingVoice[checksumOffset] = rolandChecksum(voiceSession.workingVoice + 5, int{checksumOffset} - 5);
  voiceSession.workingVoice[255] = 0xF7;
  copyBytes(voiceSession.snapshotVoice, voiceSession.workingVoice, voiceImageSize);
  std::string error;
  if (!connectMidiLink(makeSimulatedInstrumentBackend(SimulatedInstrument::quiet, simulatedStartTone), "", "", &error))
    fuzzFailure("no link");

  grChooseAdapter(vgaDriver, vgaHiMode);
  if (!startGraphics()) fuzzFailure("graphics did not start");
  grGetViewport(&drawing.screenViewport);
  drawing.windowViewport = drawing.screenViewport;
  voiceSession.currentPartial = partial;
  session.pageState.field = field < partialFieldCount ? field : 0;
  session.pageState.commonField = field < partialFieldCount ? 0 : field - partialFieldCount;
  session.pageState.page = field < partialFieldCount ? partialPage : commonPage;
  redrawCurrentPage();

  uint8_t first = firstTypedKey(data[2]);
  const uint8_t enter = enterKey;
  typeFuzzCodes(&first, 1);
  typeFuzzCodes(data + 3, size - 3);
  typeFuzzCodes(&enter, 1);
  runUntilHostExit([] {
    handleKey();
    return 0;
  });

  for (int i = 0; i < voiceImageSize; ++i)
    if (!allowedChange(field, partial, i, voiceSession.snapshotVoice[i], voiceSession.workingVoice[i])) fuzzFailure("a byte changed that the field does not own");
  const uint8_t* heard = attachedSimulatedInstrument()->tone();
  for (int i = 0; i < toneDataSize; ++i)
    if (heard[i] != (voiceSession.workingVoice[commonBlockOffset + i] & 0x7F)) fuzzFailure("the instrument holds another value");
  closeMidiLink();
  grClose();
  return 0;
}
