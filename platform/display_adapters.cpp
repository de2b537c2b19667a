// The emulated display adapters: the modes each one offers and their colours,
// and which adapter detection reports.
#include <cstdint>
#include <iterator>

#include "platform/graphics.h"
#include "platform/graphics_state.h"

namespace {

// Rows are keyed by driver and mode together, because mode numbers repeat: mode 1 has 16 colours
// under egaDriver but 4 under ega64Driver. Keep each pair unique, as a lookup stops at the first
// match.
constexpr DisplayMode displayModes[] = {
    {cgaDriver, cgaHiMode, 640, 200, 2},
    {mcgaDriver, 4, 640, 200, 2},
    {mcgaDriver, 5, 640, 480, 2},
    {egaDriver, egaLoMode, 640, 200, 16},
    {egaDriver, egaHiMode, 640, 350, 16},
    {ega64Driver, ega64LoMode, 640, 200, 16},
    {ega64Driver, ega64HiMode, 640, 350, 4},
    {hercDriver, hercMode, 720, 348, 2},
    {vgaDriver, 0, 640, 200, 16},
    {vgaDriver, 1, 640, 350, 16},
    {vgaDriver, vgaHiMode, 640, 480, 16},
};

// The standard PC colours.
constexpr uint32_t sixteenColours[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                                         0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
// Only the first 4 or 2 entries are ever drawn; the rest repeat white so no index shows garbage.
constexpr uint32_t fourColours[16] = {0x000000, 0x55FFFF, 0xFF55FF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                                      0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
constexpr uint32_t twoColours[16] = {0x000000, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                                     0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};

// The adapter detection reports: the process's, chosen at start and on the
// setup screen, and kept while graphics opens and closes.
struct ChosenAdapter {
  int driver = vgaDriver;
  int mode = vgaHiMode;
};
ChosenAdapter chosenAdapter;

}  // namespace

// The result points into the static table, so it stays valid and is not the caller's to free. An
// unlisted pair, such as cgaDriver with mode 0, gives null.
const DisplayMode* findDisplayMode(int driver, int mode) {
  for (const DisplayMode& m : displayModes)
    if (m.driver == driver && m.mode == mode) return &m;
  return nullptr;
}

// Matches on the driver alone, so a true result does not mean that findDisplayMode accepts a given
// mode with it; detectDriver has no row and gives false.
bool knownDriver(int driver) {
  for (const DisplayMode& m : displayModes)
    if (m.driver == driver) return true;
  return false;
}

// Any count other than 16 or 4 gets the two-colour palette.
const uint32_t* paletteFor(int colours) {
  return colours == 16 ? sixteenColours : colours == 4 ? fourColours : twoColours;
}

void grChooseAdapter(int driver, int mode) {
  chosenAdapter.driver = driver;
  chosenAdapter.mode = mode;
}

void grDetect(int* driver, int* mode) {
  *driver = chosenAdapter.driver;
  *mode = chosenAdapter.mode;
}

int grDetectedModeWidth() {
  const DisplayMode* display = findDisplayMode(chosenAdapter.driver, chosenAdapter.mode);
  return display ? display->width : 640;
}
