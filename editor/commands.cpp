#include "editor/commands.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "editor/area_commands.h"
#include "editor/compare_mode.h"
#include "editor/editor_session.h"
#include "editor/pages.h"
#include "editor/print_voice.h"
#include "editor/startup.h"
#include "editor/undo_history.h"
#include "fields/field_sending.h"
#include "fields/value_entry.h"
#include "operations/area_differences.h"
#include "operations/operations_session.h"
#include "operations/played_areas.h"
#include "operations/copy_restore.h"
#include "operations/difference_list.h"
#include "operations/initialize.h"
#include "operations/instrument_commands.h"
#include "operations/random_voice.h"
#include "operations/setup_screen.h"
#include "operations/source_browser.h"
#include "operations/text_mode.h"
#include "operations/tone_memory_screen.h"
#include "operations/voice_files.h"
#include "platform/cp437.h"
#include "platform/graphics.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/timing.h"
#include "screens/area_pages.h"
#include "screens/common_page.h"
#include "screens/envelope_panels.h"
#include "screens/link_notices.h"
#include "screens/overview_page.h"
#include "screens/partial_page.h"
#include "screens/world_drawing.h"
#include "voice/edited_areas.h"
#include "voice/kept_voice.h"
#include "voice/note_playing.h"
#include "voice/record_name.h"
#include "voice/tone_temporary_sending.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

constexpr unsigned savedNoticeMs = 1500;

// The changed bytes as an undo step keeps them.
struct StepTarget {
  StepForm form;
  int address;
};

StepTarget stepTarget(ChangeKind change) {
  switch (change) {
    case selectedField:
      if (session.pageState.page == partialPage)
        return {parameterStep, partialParameterAddress(voiceSession.currentPartial, fieldOffset[session.pageState.field])};
      return {session.pageState.commonField == nameField ? nameStep : parameterStep, commonFieldOffset[session.pageState.commonField]};
    case switchByte: return {parameterStep, partialSwitchOffset};
    default: return {voiceStep, 0};
  }
}

// The instrument hears the step's bytes as voiceSession.workingVoice now holds them.
LinkResult sendStep(StepForm form, int address) {
  switch (form) {
    case parameterStep: return sendParameter(voiceSession.workingVoice[commonBlockOffset + address], address);
    case nameStep: return sendCommonParameter(nameField);
    case voiceStep: return sendVoice();
    case areaStep: break;  // sent with its area: sendUndoStep
  }
  return linkDone;
}

LinkResult sendUndoStep(const UndoStep& step) {
  if (step.form == areaStep) return sendAreaBytes(step.area, step.address, step.count);
  return sendStep(step.form, step.address);
}

// Undo and redo tell the instrument in the form the change used, and redraw;
// an area that undo takes back to not known tells it nothing.
// Steps one command took together go back and forth together, and the
// instrument hears them in the order they were taken (a patch's tone before
// the tone it loaded).
bool undoOrRedo(bool undo) {
  enum { joinedMost = editedAreaCount + 1 };  // every area and the tone, at the most
  const UndoStep* done[joinedMost] = {};
  int count = 0;
  if (undo) {
    while (count < joinedMost) {
      const UndoStep* step = undoStep();
      if (!step) break;
      done[count++] = step;
      if (!step->joinedToBefore) break;
    }
    std::reverse(done, done + count);
  } else {
    while (count < joinedMost) {
      const UndoStep* step = redoStep();
      if (!step) break;
      done[count++] = step;
      if (!nextRedoJoined()) break;
    }
  }
  if (count == 0) {
    speakerBeep();  // nothing to undo or redo
    return false;
  }
  for (int i = 0; i < count; ++i) {
    // An area undone back to before it was known: what the instrument held then is not known either.
    bool unknown = done[i]->form == areaStep && !voiceSession.areaFetched[done[i]->area];
    if (!(undo && unknown)) saySendResult(sendUndoStep(*done[i]));
  }
  redrawCurrentPage();
  return true;
}

// What the page shows besides a changed partial value: its envelope graph,
// or the wave's name, which depends on the waveform's bank.
void showPartialValueFollowUp() {
  PartialField field = session.pageState.field;
  if (fieldInByteRun(field, tvaEnvelopeFirst, tvaEnvelopeLength)) {
    drawTvaEnvelope(voiceSession.currentPartial);
  } else if (fieldInByteRun(field, tvfEnvelopeFirst, tvfEnvelopeLength)) {
    drawTvfEnvelope(voiceSession.currentPartial);
  } else if (fieldInByteRun(field, pitchEnvelopeFirst, pitchEnvelopeLength)) {
    drawPitchEnvelope(voiceSession.currentPartial);
  } else if (fieldOffset[field] == wgWaveformOffset) {
    unhighlightPartialField(fieldOfOffset(wgPcmWaveOffset));
  }
}

// "+" and "=" step up, "_" down, wrapping at the ends (fields/value_entry.h).
bool stepPartialValue(int key) {
  int value = 0;
  if (key == '_') {
    stepValueDown(session.pageState.field, &value);
  } else {
    stepValueUp(session.pageState.field, &value);
  }
  highlightPartialField(session.pageState.field);
  showPartialValueFollowUp();
  return true;
}

// Typed entry echoes on the prompt line, after the label.
bool typePartialValue(int firstKey) {
  char text[typedTextSize];
  int value = 0;
  if (firstKey != otherKey) unreadKeyCode(firstKey);  // none when the pointer started the entry
  setWorldWindow(0, 0, 600, 400);
  grMoveTo(drawing.promptPosition.x, drawing.promptPosition.y);
  bool taken = readTypedLine(text) != -1 && applyPartialText(text, session.pageState.field, &value);
  if (taken) showPartialValueFollowUp();
  highlightPartialField(session.pageState.field);
  return taken;
}

bool typeCommonValue(int firstKey) {
  char text[typedTextSize];
  int value = 0;
  if (firstKey != otherKey) unreadKeyCode(firstKey);  // none when the pointer started the entry
  bool taken = readTypedLine(text) != -1 && applyCommonText(text, session.pageState.commonField, &value);
  highlightCommonField(session.pageState.commonField);
  return taken;
}

bool flipPartialSwitch(int key) {
  commonByte(voiceSession.workingVoice, partialSwitchOffset) ^= 1 << (key - extendedKey(altF1Scan));
  if (session.pageState.page == commonPage) {
    for (CommonField field = firstSwitchField; field <= lastSwitchField; ++field) unhighlightCommonField(field);
    highlightCommonField(session.pageState.commonField);
  } else if (session.pageState.page == partialPage) {
    drawPartialSwitchStrip();
  } else {
    drawOverview();
  }
  return true;
}

bool moveSelection(int key) {
  switch (key) {
    case extendedKey(leftScan): selectField(fieldLeft[session.pageState.field]); break;
    case extendedKey(rightScan): selectField(fieldRight[session.pageState.field]); break;
    case extendedKey(upScan):
      selectField(session.pageState.page == partialPage ? fieldUp[session.pageState.field] : commonFieldUp[session.pageState.commonField]);
      break;
    default:
      selectField(session.pageState.page == partialPage ? fieldDown[session.pageState.field] : commonFieldDown[session.pageState.commonField]);
      break;
  }
  return true;
}

bool initialize(int) {
  int scope = -1;
  inTextMode([&scope] { scope = askInitializeWhat(); });
  if (scope >= 0) newVoice(scope);
  return scope >= 0;
}

bool copyOrRestoreItem(int) {
  return copyOrRestore(voiceSession.workingVoice, voiceSession.snapshotVoice, session.pageState.page == partialPage ? voiceSession.currentPartial : 0);
}

// The Save box; a voice written is confirmed on the page, drawn again, for a moment.
bool saveAndConfirm(int) {
  std::string saved;
  inTextMode([&saved] { saved = saveVoiceFile(); });
  redrawCurrentPage();
  if (saved.empty()) return true;
  std::string said = "Saved " + utf8ToCp437(saved, '?');
  showNoticeBox(said.c_str(), savedNoticeMs);
  return true;
}

// Where the kept bytes of the area page shown came from (its first area's).
const char* pageKeptOrigin() {
  EditedArea areas[2];
  areasOfPage(areaPageShown(), areas);
  return voiceSession.areaKeptOrigin[areas[0]].c_str();
}

// The tone fields of the area pages name the tone memory's tones as last
// read: a 0 byte as a blank, as the tone memory screen shows it, and any other
// byte the instrument's display has no letter for as "?", as the patch's own
// name is shown; the blanks at the end off.
void noteToneNames() {
  for (int slot = 0; slot < memoryToneCount; ++slot) {
    char* name = fieldsState.memoryToneName[slot];
    name[0] = 0;
    if (!operations.toneMemory.shownBank.filled[slot]) continue;
    std::snprintf(name, toneNameLength + 1, "%s", shownName(operations.toneMemory.shownBank.slot[slot] + nameOffset, toneNameLength).c_str());
  }
}

bool endSession(int) {
  session.running = false;
  return true;
}

// Each row is one command; the first row that names the key on the page
// shown runs. Typed entry takes the plain keys no row before it names.
const Command commands[] = {
    // key                        pages          routine                                      change       sent   redrawn
    {escapeKey, onPartialPage | onCommonPage | onAreaPages, [](int) { showOverview(); return true; }, noChange, false, false},
    {escapeKey, onOverview, endSession, noChange, false, false},
    {extendedKey(altEScan), onEveryPage, endSession, noChange, false, false},
    {spaceKey, onRhythmPage | onPartsPage, playAreaRow, noChange, false, false},
    {spaceKey, onEveryPage, [](int) { saySendResult(toggleTestNote()); return true; }, noChange, false, false},
    {ctrlZKey, onEveryPage, [](int) { return undoOrRedo(true); }, noChange, false, false},
    {extendedKey(altZScan), onEveryPage, [](int) { return undoOrRedo(true); }, noChange, false, false},
    {ctrlYKey, onEveryPage, [](int) { return undoOrRedo(false); }, noChange, false, false},
    {extendedKey(altYScan), onEveryPage, [](int) { return undoOrRedo(false); }, noChange, false, false},
    {'+', onPartialPage, stepPartialValue, selectedField, true, false},
    {'=', onPartialPage, stepPartialValue, selectedField, true, false},
    {'_', onPartialPage, stepPartialValue, selectedField, true, false},
    {otherKey, onPartialPage, typePartialValue, selectedField, true, false},
    {otherKey, onCommonPage, typeCommonValue, selectedField, true, false},
    {'+', onAreaPages, stepAreaField, areaField, true, false},
    {'=', onAreaPages, stepAreaField, areaField, true, false},
    {'_', onAreaPages, stepAreaField, areaField, true, false},
    {otherKey, onAreaPages, typeAreaField, areaField, true, false},

    {extendedKey(f1Scan), onEveryPage, [](int) { showPartialPage(0); return true; }, noChange, false, false},
    {extendedKey(f2Scan), onEveryPage, [](int) { showPartialPage(1); return true; }, noChange, false, false},
    {extendedKey(f3Scan), onEveryPage, [](int) { showPartialPage(2); return true; }, noChange, false, false},
    {extendedKey(f4Scan), onEveryPage, [](int) { showPartialPage(3); return true; }, noChange, false, false},
    {extendedKey(f5Scan), onEveryPage, [](int) { showCommonPage(); return true; }, noChange, false, false},
    {extendedKey(f6Scan), onEveryPage, [](int) { showAreaPage(patchPage); return true; }, noChange, false, false},
    {extendedKey(f7Scan), onEveryPage, [](int) { showAreaPage(rhythmPage); return true; }, noChange, false, false},
    {extendedKey(f8Scan), onEveryPage, [](int) { showAreaPage(partsPage); return true; }, noChange, false, false},
    {extendedKey(altF1Scan), onTonePages, flipPartialSwitch, switchByte, true, false},
    {extendedKey(altF1Scan + 1), onTonePages, flipPartialSwitch, switchByte, true, false},
    {extendedKey(altF1Scan + 2), onTonePages, flipPartialSwitch, switchByte, true, false},
    {extendedKey(altF4Scan), onTonePages, flipPartialSwitch, switchByte, true, false},
    {extendedKey(leftScan), onAreaPages, moveAreaSelection, noChange, false, false},
    {extendedKey(rightScan), onAreaPages, moveAreaSelection, noChange, false, false},
    {extendedKey(upScan), onAreaPages, moveAreaSelection, noChange, false, false},
    {extendedKey(downScan), onAreaPages, moveAreaSelection, noChange, false, false},
    {extendedKey(pageUpScan), onRhythmPage, pageAreaRows, noChange, false, false},
    {extendedKey(pageDownScan), onRhythmPage, pageAreaRows, noChange, false, false},
    {extendedKey(altGScan), onAreaPages, fetchPageAreas, pageAreas, false, true},
    {extendedKey(altMScan), onAreaPages, memorizeAreaPage, noChange, false, false},
    {extendedKey(altSScan), onAreaPages, saveAreaPage, noChange, false, false},
    {extendedKey(altLScan), onAreaPages, loadAreaPage, pageAreasSent, false, true},
    {extendedKey(altDScan), onAreaPages,
     [](int) { inTextMode([] { showDifferenceList(pageKeptOrigin(), areaDifferenceEntries(areaPageShown())); }); return true; },
     noChange, false, true},
    {extendedKey(leftScan), onPartialPage, moveSelection, noChange, false, false},
    {extendedKey(rightScan), onPartialPage, moveSelection, noChange, false, false},
    {extendedKey(upScan), onPartialPage | onCommonPage, moveSelection, noChange, false, false},
    {extendedKey(downScan), onPartialPage | onCommonPage, moveSelection, noChange, false, false},
    {extendedKey(pageUpScan), onEveryPage, [](int) { saySendResult(playNoteRun(true)); return true; }, noChange, false, false},
    {extendedKey(pageDownScan), onEveryPage, [](int) { saySendResult(playNoteRun(false)); return true; }, noChange, false, false},

    // Memorize stores the working voice in the instrument and makes it the snapshot.
    {extendedKey(altMScan), onEveryPage, [](int) { copyBytes(voiceSession.snapshotVoice, voiceSession.workingVoice, voiceImageSize); memorize(); return true; },
     noChange, false, false},
    {extendedKey(altSScan), onEveryPage, saveAndConfirm, noChange, false, false},
    // The chosen voice is sent while the text screen is still up, so a notice
    // of the link shows there.
    {extendedKey(altLScan), onEveryPage,
     [](int) {
       inTextMode([] {
         chooseVoiceSource(voiceSession.workingVoice);
         saySendResult(sendVoice());
       });
       startGraphicsOnChosenAdapter();  // F10 in the browser may have chosen another
       return true;
     },
     wholeVoice, false, true},
    {extendedKey(altGScan), onEveryPage, [](int) { return fetchVoice(); }, wholeVoice, false, true},
    {extendedKey(f10Scan), onEveryPage, [](int) { inTextMode(runSetupScreen); startGraphicsOnChosenAdapter(); return true; }, noChange, false, true},
    // A tone, patch or timbre taken on the librarian's screens is sent from there; one undo takes it back.
    {extendedKey(altBScan), onEveryPage, [](int) { inTextMode(showToneMemory); noteToneNames(); return true; }, voiceAndAreas, false, true},
    {extendedKey(altIScan), onTonePages, initialize, wholeVoice, true, true},
    {extendedKey(altRScan), onTonePages, [](int) { newVoice(0); randomVoice(); return true; }, wholeVoice, true, true},
    {extendedKey(altCScan), onTonePages, copyOrRestoreItem, wholeVoice, true, true},
    {extendedKey(altPScan), onTonePages, [](int) { printVoice(); return true; }, noChange, false, false},
    {extendedKey(altPScan), onAreaPages, [](int) { printListing(areaPageListing(areaPageShown())); return true; }, noChange, false, false},
    {extendedKey(altAScan), onEveryPage, [](int) { startComparing(); return true; }, noChange, false, false},
    {extendedKey(altDScan), onEveryPage,
     [](int) { inTextMode([] { showDifferences(voiceSession.keptVoiceOrigin.c_str(), voiceSession.keptVoice, voiceSession.workingVoice); }); return true; },
     noChange, false, true},
};

uint8_t pageShown() {
  if (onAreaPage()) return uint8_t(onPatchPage << int(areaPageShown()));  // the area pages' bits stand in their order
  switch (session.pageState.page) {
    case partialPage: return onPartialPage;
    case commonPage: return onCommonPage;
    default: return onOverview;
  }
}

// An area page's change: one undo step an area changed, and the bytes the
// selected field is sent as; a patch or timbre whose tone of the part being
// edited changed has the instrument load that tone, which the tone pages fetch.
void runAreaCommand(const Command& command, int key) {
  EditedArea areas[2];
  int first = 0, count = 0, areaCount = 1;
  if (command.change == areaField) {
    const AreaField& field = selectedAreaField();
    areas[0] = field.area;
    areaSentRun(field, selectedAreaRow(), &first, &count);
  } else {
    areaCount = areasOfPage(areaPageShown(), areas);
  }
  uint8_t before[editedAreaLargest];
  std::memcpy(before, voiceSession.areaWorking[areas[0]], editedAreaLargest);
  for (int i = 0; i < areaCount; ++i) holdAreaBeforeChange(areas[i]);
  bool done = command.routine(key);
  bool taken = false;
  for (int i = 0; i < areaCount; ++i) {
    int size = editedAreaSize(areas[i]);
    taken = takeAreaUndoStep(areas[i], command.change == areaField ? first : 0, command.change == areaField ? count : size,
                             taken) || taken;
  }
  if (done && command.sendsChange) saySendResult(sendAreaBytes(areas[0], first, count));
  if (done && (command.sendsChange || command.change == pageAreasSent) &&
      changesEditedTone(areas[0], before, voiceSession.areaWorking[areas[0]]))
    fetchToneAfterChange();
}

const Command* commandFor(int key) {
  bool plain = key < extendedKey(0);
  for (const Command& command : commands)
    if ((command.pages & pageShown()) && (command.key == key || (plain && command.key == otherKey))) return &command;
  return nullptr;
}

// The rule for every command, stated once here.
void runCommand(const Command& command, int key) {
  if (command.change == areaField || command.change == pageAreas || command.change == pageAreasSent) {
    runAreaCommand(command, key);
  } else if (command.change == noChange) {
    command.routine(key);
  } else if (command.change == voiceAndAreas) {
    // One undo step of everything the routine changed, the areas before the tone they brought.
    holdVoiceBeforeChange();
    for (int area = 0; area < editedAreaCount; ++area) holdAreaBeforeChange(EditedArea(area));
    command.routine(key);
    bool taken = false;
    for (int area = 0; area < editedAreaCount; ++area)
      taken = takeAreaUndoStep(EditedArea(area), 0, editedAreaSize(EditedArea(area)), taken) || taken;
    takeUndoStep(voiceStep, 0, taken);
  } else {
    StepTarget target = stepTarget(command.change);
    holdVoiceBeforeChange();
    bool done = command.routine(key);
    takeUndoStep(target.form, target.address);
    if (done && command.sendsChange) saySendResult(sendStep(target.form, target.address));
  }
  if (command.redraws) redrawCurrentPage();
}

}  // namespace

bool runKeyCommand(int key) {
  const Command* command = commandFor(key);
  if (command) runCommand(*command, key);
  return command != nullptr;
}

void stepSelectedField(bool up) { runKeyCommand(up ? '+' : '_'); }
