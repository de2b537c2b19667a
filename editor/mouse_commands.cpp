#include "editor/mouse_commands.h"

#include <algorithm>
#include <cmath>

#include "editor/compare_mode.h"
#include "editor/editor_session.h"
#include "editor/pages.h"
#include "editor/undo_history.h"
#include "fields/field_sending.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "screens/area_pages.h"
#include "screens/common_page.h"
#include "screens/envelope_panels.h"
#include "screens/page_hit_testing.h"
#include "screens/partial_page.h"
#include "voice/mpu401.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

enum { grabPixels = 4 };  // how near a breakpoint a press takes hold of it

void putScan(int scan) {
  keyboardPut(extendedPrefix);
  keyboardPut(static_cast<unsigned char>(scan));
}

void drawEnvelope(Envelope envelope) {
  if (envelope == tvaEnvelope) drawTvaEnvelope(voiceSession.currentPartial);
  else if (envelope == tvfEnvelope) drawTvfEnvelope(voiceSession.currentPartial);
  else drawPitchEnvelope(voiceSession.currentPartial);
}

void drawField(PartialField field) {
  if (field == session.pageState.field) highlightPartialField(field);
  else unhighlightPartialField(field);
}

// One data set for each changed byte (the time, then the level) as long as
// the interface takes them without a wait; all of them when the drag ends.
// The emulated interface's pause after an exclusive message is longer than
// the gap data sets keep, so a drag never waits for the gap either. A fault
// is said once and ends the drag's sending.
void sendUnsent(bool waitForTheWire) {
  for (int i = 0; i < 2 && !session.drag.sendFailed; ++i) {
    if (!session.drag.unsent[i] || (!waitForTheWire && !mpuReadyToWrite())) continue;
    session.drag.unsent[i] = false;
    int partial = voiceSession.currentPartial;
    LinkResult result = sendPartialParameter(partialByte(voiceSession.workingVoice, partial, session.drag.offsets[i]), partial,
                                             fieldOfOffset(session.drag.offsets[i]));
    saySendResult(result);
    session.drag.sendFailed = result != linkDone;
  }
}

bool takeBreakpoint(int x, int y) {
  for (Envelope envelope : {pitchEnvelope, tvfEnvelope, tvaEnvelope}) {
    EnvelopeGraph graph = partialPageEnvelope(envelope, voiceSession.currentPartial);
    // The last of several points drawn on one spot is the one on top.
    for (int i = graph.count - 1; i >= 0; --i) {
      const EnvelopeHandle& handle = graph.handles[i];
      if (std::abs(handle.x - x) > grabPixels || std::abs(handle.y - y) > grabPixels) continue;
      session.drag = Drag{};
      session.drag.active = true;
      session.drag.envelope = envelope;
      session.drag.pressX = x;
      session.drag.pressY = y;
      session.drag.pixelsPerTime = graph.pixelsPerTime;
      session.drag.pixelsPerLevel = graph.pixelsPerLevel;
      session.drag.offsets[0] = handle.timeOffset;
      session.drag.offsets[1] = handle.levelOffset;
      for (int b = 0; b < 2; ++b)
        if (session.drag.offsets[b] >= 0) session.drag.original[b] = partialByte(voiceSession.workingVoice, voiceSession.currentPartial, session.drag.offsets[b]);
      holdVoiceBeforeChange();
      return true;
    }
  }
  return false;
}

// Each byte as far from its value at the press as the pointer has moved, in
// the graph's scale, within the field's range.
void moveBreakpoint(int x, int y) {
  const int moved[2] = {static_cast<int>(std::lround((x - session.drag.pressX) / session.drag.pixelsPerTime)),
                        static_cast<int>(std::lround((session.drag.pressY - y) / session.drag.pixelsPerLevel))};
  bool changed = false;
  for (int b = 0; b < 2; ++b) {
    if (session.drag.offsets[b] < 0) continue;
    PartialField field = fieldOfOffset(session.drag.offsets[b]);
    int value = std::clamp(session.drag.original[b] + moved[b], 0, int(valueKinds[partialFieldParameter(field).kind].maximum));
    uint8_t& byte = partialByte(voiceSession.workingVoice, voiceSession.currentPartial, session.drag.offsets[b]);
    if (byte == value) continue;
    byte = static_cast<uint8_t>(value);
    session.drag.unsent[b] = session.drag.moved[b] = changed = true;
    drawField(field);
  }
  if (changed) drawEnvelope(session.drag.envelope);
  sendUnsent(false);
}

// The drag is one step of the history: one parameter, or the voice when it
// moved both a time and a level.
void endDrag() {
  sendUnsent(true);
  int changedBytes = 0, address = 0;
  for (int b = 0; b < 2; ++b)
    if (session.drag.offsets[b] >= 0 && partialByte(voiceSession.workingVoice, voiceSession.currentPartial, session.drag.offsets[b]) != session.drag.original[b]) {
      ++changedBytes;
      address = partialParameterAddress(voiceSession.currentPartial, session.drag.offsets[b]);
    }
  if (changedBytes == 2) takeUndoStep(voiceStep);
  else takeUndoStep(parameterStep, address);
  session.drag = Drag{};
}

// The instrument hears the values as they were, for each byte it may have
// heard changed.
void cancelDrag() {
  for (int b = 0; b < 2; ++b) {
    if (!session.drag.moved[b]) continue;
    partialByte(voiceSession.workingVoice, voiceSession.currentPartial, session.drag.offsets[b]) = static_cast<uint8_t>(session.drag.original[b]);
    session.drag.unsent[b] = true;
    drawField(fieldOfOffset(session.drag.offsets[b]));
  }
  drawEnvelope(session.drag.envelope);
  sendUnsent(true);
  takeUndoStep(parameterStep);  // the voice is as it was: no step
  session.drag = Drag{};
}

PointerOutcome pressOnPartialPage(const MouseEvent& event) {
  if (event.clicks == 1 && takeBreakpoint(event.x, event.y)) return pointerDone;
  PartialField field = partialFieldAt(event.x, event.y);
  if (field < 0) return pointerDone;
  if (field == session.pageState.field) return pointerStartsTypedEntry;
  selectField(field);
  return pointerDone;
}

PointerOutcome pressOnCommonPage(const MouseEvent& event) {
  CommonField field = commonFieldAt(event.x, event.y);
  if (field < 0) return pointerDone;
  if (field == session.pageState.commonField) return pointerStartsTypedEntry;
  selectField(field);
  return pointerDone;
}

// The area pages: a value of the page drawn last, by item and row.
bool areaValueAt(const MouseEvent& event, int* item, int* row) { return areaFieldAt(event.x, event.y, item, row); }
bool isSelectedAreaValue(int item, int row) {
  EditPage page = pageShown();
  return item == session.pageState.areaItem[page] && (!isGridItem(page, item) || row == session.pageState.areaRow[page]);
}

PointerOutcome pressOnAreaPage(const MouseEvent& event) {
  int item, row;
  if (!areaValueAt(event, &item, &row)) return pointerDone;
  if (isSelectedAreaValue(item, row)) return pointerStartsTypedEntry;
  selectAreaField(item, row);
  return pointerDone;
}

void wheelOnAreaPage(const MouseEvent& event) {
  int item, row;
  if (!areaValueAt(event, &item, &row)) return;
  if (!isSelectedAreaValue(item, row)) selectAreaField(item, row);
  for (int n = event.notches; n != 0; n += n > 0 ? -1 : 1) keyboardPut(n > 0 ? '+' : '_');
}

// The key of what lies under the press, the first that does.
int overviewKeyAt(const MouseEvent& event) {
  for (int partial = 0; partial < partialCount; ++partial)
    if (drawing.overviewSwitchBox[partial].contains(event.x, event.y)) return altF1Scan + partial;
  if (drawing.overviewCommonBox.contains(event.x, event.y)) return f5Scan;
  for (int partial = 0; partial < partialCount; ++partial)
    if (drawing.overviewPartialBox[partial].contains(event.x, event.y)) return f1Scan + partial;
  return 0;
}

PointerOutcome pressOnOverview(const MouseEvent& event) {
  if (int scan = overviewKeyAt(event)) putScan(scan);
  return pointerDone;
}

void wheelOnPartialPage(const MouseEvent& event) {
  PartialField field = partialFieldAt(event.x, event.y);
  if (field < 0) return;
  if (field != session.pageState.field) selectField(field);
  for (int n = event.notches; n != 0; n += n > 0 ? -1 : 1) keyboardPut(n > 0 ? '+' : '_');
}

// What a press and the wheel do on a page, by what the page edits.
struct PagePointer {
  PageEdits edits;
  PointerOutcome (*press)(const MouseEvent& event);
  void (*wheel)(const MouseEvent& event);  // nullptr where the wheel does nothing
};

constexpr PagePointer pagePointers[] = {
    {editsWholeTone, pressOnOverview, nullptr},
    {editsOnePartial, pressOnPartialPage, wheelOnPartialPage},
    {editsToneCommon, pressOnCommonPage, nullptr},
    {editsAreas, pressOnAreaPage, wheelOnAreaPage},
};

const PagePointer& pointerOnPageShown() {
  for (const PagePointer& pointer : pagePointers)
    if (pointer.edits == pageRows[pageShown()].edits) return pointer;
  return pagePointers[0];
}

}  // namespace

bool dragTakesKey(int key) {
  if (!session.drag.active) return false;
  if (key == escapeKey) {
    cancelDrag();
    return true;
  }
  endDrag();
  return false;
}

PointerOutcome handlePagePointer() {
  if (session.drag.active) sendUnsent(false);
  MouseEvent event;
  if (!takeMouseEvent(&event)) return pointerDone;
  // While comparing, a press first brings the working voice back, as a key
  // does, and does nothing else: nothing is edited while comparing.
  if (session.comparing) {
    if (event.kind == MouseEvent::press || event.kind == MouseEvent::wheel) stopComparing();
    return pointerDone;
  }
  if (session.drag.active) {
    if (event.kind == MouseEvent::motion) moveBreakpoint(event.x, event.y);
    else if (event.kind == MouseEvent::release && event.button == leftButton) endDrag();
    else if (event.kind == MouseEvent::press && event.button == rightButton) cancelDrag();
    return pointerDone;
  }
  if (event.kind == MouseEvent::press && event.button == rightButton) {
    keyboardPut(escapeKey);
  } else if (event.kind == MouseEvent::press && event.button == leftButton) {
    return pointerOnPageShown().press(event);
  } else if (event.kind == MouseEvent::wheel && pointerOnPageShown().wheel) {
    pointerOnPageShown().wheel(event);
  }
  return pointerDone;
}
