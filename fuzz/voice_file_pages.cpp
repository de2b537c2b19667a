// A voice file of any length up to 1000 bytes, read as the voice; then every
// page is drawn on every display adapter, every field highlighted and
// un-highlighted, and the print listing made. Reading takes 256 bytes (0xFF
// past the file's end), and nothing that is drawn changes the voice.
#include <cstdio>
#include <cstring>
#include <string>

#include "editor/commands.h"
#include "editor/editor_session.h"
#include "editor/print_voice.h"
#include "editor/startup.h"
#include "fuzz/fuzz_platform.h"
#include "operations/voice_files.h"
#include "platform/graphics.h"
#include "screens/common_page.h"
#include "screens/overview_page.h"
#include "screens/partial_page.h"
#include "screens/world_drawing.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

constexpr std::size_t longestFile = 1000;

struct Adapter {
  int driver, mode;
};
constexpr Adapter adapters[] = {{vgaDriver, vgaHiMode}, {egaDriver, egaHiMode}, {ega64Driver, ega64LoMode},
                                {cgaDriver, cgaHiMode}, {hercDriver, hercMode}};

void writeFile(const std::string& path, const uint8_t* data, std::size_t size) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) fuzzFailure("cannot write the voice file");
}

void drawEveryPage() {
  drawOverview(pageHelpLine(overviewPage));
  for (int partial = 0; partial < partialCount; ++partial) {
    drawPartialPage(partial, pageHelpLine(partialPage));
    for (PartialField field = 0; field < partialFieldCount; ++field) {
      highlightPartialField(field);
      unhighlightPartialField(field);
    }
  }
  drawCommonPage();
  for (CommonField field = 0; field < commonFieldCount; ++field) {
    highlightCommonField(field);
    unhighlightCommonField(field);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size > longestFile) return -1;  // not an input of this target
  resetFuzzPlatform();
  resetEditorSession();
  std::string path = fuzzScratchDirectory() + "/voice.p01";
  writeFile(path, data, size);
  std::memset(voiceSession.workingVoice, 0x55, voiceImageSize);
  readVoiceFile(path.c_str(), voiceSession.workingVoice);
  for (std::size_t i = 0; i < voiceImageSize; ++i)
    if (voiceSession.workingVoice[i] != (i < size ? data[i] : 0xFF)) fuzzFailure("the voice is not the file's first 256 bytes");
  copyBytes(voiceSession.snapshotVoice, voiceSession.workingVoice, voiceImageSize);

  for (const Adapter& adapter : adapters) {
    grChooseAdapter(adapter.driver, adapter.mode);
    if (!startGraphics()) fuzzFailure("graphics did not start");
    grGetViewport(&drawing.screenViewport);
    drawing.windowViewport = drawing.screenViewport;
    drawEveryPage();
    grClose();
  }
  if (voiceListing().empty()) fuzzFailure("empty listing");
  if (std::memcmp(voiceSession.workingVoice, voiceSession.snapshotVoice, voiceImageSize) != 0) fuzzFailure("drawing changed the voice");
  return 0;
}
