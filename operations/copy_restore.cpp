/*
 * Asks in three menus what to copy, from where and to which partial, then copies that byte range
 * within the working voice or restores it from the snapshot. The menu indexes are used directly as
 * table indexes and partial numbers, so the order of the items matters.
 */
#include "operations/copy_restore.h"

#include "operations/boxed_menu.h"
#include "operations/text_mode.h"

namespace {

struct ByteRange {
  uint8_t offset, length;
};
// The partial bytes each item of the item menu covers.
const ByteRange copyItemRanges[] = {
    {0, partialBlockSize},
    {tvaSectionFirst, tvaSectionLength},
    {tvaEnvelopeFirst, tvaEnvelopeLength},
    {tvfSectionFirst, tvfSectionLength},
    {tvfEnvelopeFirst, tvfEnvelopeLength},
    {pitchSectionFirst, pitchSectionLength},
    {pitchEnvelopeFirst, pitchEnvelopeLength},
    {waveGeneratorFirst, waveGeneratorLength}};

const MenuItem copyItems[] = {"Entire Partial", "TVA   - All",      "TVA   - Envelope", "TVF   - All",
                              "TVF   - Envelope", "Pitch - All",    "Pitch - Envelope", "Wave   (General)"};
const MenuItem sourceItems[] = {"Partial 1", "Partial 2", "Partial 3", "Partial 4", "Restore"};
const MenuItem targetItems[] = {"Partial 1", "Partial 2", "Partial 3", "Partial 4"};

// The index of "Restore" in sourceItems, just after the four partials.
enum { restoreSource = 4 };

}  // namespace

int askCopyItem() { return runBoxedMenu("Select Item to Copy/Restore:", 25, copyItems, 8, 0); }
int askCopySource() { return runBoxedMenu("Select Partial to Copy From:", 25, sourceItems, 5, 0); }
int askCopyTarget(int start) { return runBoxedMenu("Select Partial to Copy To:", 25, targetItems, 4, start); }

void copyPartialItem(int target, int item, int source, VoiceImage working, VoiceImage snapshot) {
  const ByteRange& range = copyItemRanges[item];
  // A restore reads the target's own partial from the snapshot, while a copy reads another index
  // of the working voice at the same offset.
  const uint8_t* from = source == restoreSource ? &partialByte(snapshot, target, range.offset)
                                                : &partialByte(working, source, range.offset);
  copyBytes(&partialByte(working, target, range.offset), from, range.length);
}

bool copyOrRestore(VoiceImage working, VoiceImage snapshot, int startTarget) {
  int target = -1;
  inTextMode([&] {
    int item = askCopyItem();
    // Esc in one menu gives -1, which skips the menus after it and the copy, so the voice stays
    // unchanged and the result is false.
    int source = item >= 0 ? askCopySource() : -1;
    target = source >= 0 ? askCopyTarget(startTarget) : -1;
    if (target >= 0) copyPartialItem(target, item, source, working, snapshot);
  });
  return target >= 0;
}
