#include "editor/commands.h"

#include <string>

#include "editor/compare_mode.h"
#include "editor/editor_session.h"
#include "editor/pages.h"
#include "editor/print_voice.h"
#include "editor/undo_history.h"
#include "fields/field_sending.h"
#include "fields/value_entry.h"
#include "operations/copy_restore.h"
#include "operations/difference_list.h"
#include "operations/initialize.h"
#include "operations/instrument_commands.h"
#include "operations/random_voice.h"
#include "operations/source_browser.h"
#include "operations/text_mode.h"
#include "operations/tone_memory_screen.h"
#include "operations/voice_files.h"
#include "platform/cp437.h"
#include "platform/graphics.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/timing.h"
#include "screens/common_page.h"
#include "screens/envelope_panels.h"
#include "screens/link_notices.h"
#include "screens/overview_page.h"
#include "screens/partial_page.h"
#include "screens/world_drawing.h"
#include "voice/kept_voice.h"
#include "voice/note_playing.h"
#include "voice/tone_temporary_sending.h"
#include "voice/voice_image.h"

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
      if (pageState.page == partialPage)
        return {parameterStep, partialParameterAddress(currentPartial, fieldOffset[pageState.field])};
      return {pageState.commonField == nameField ? nameStep : parameterStep, commonFieldOffset[pageState.commonField]};
    case switchByte: return {parameterStep, partialSwitchOffset};
    default: return {voiceStep, 0};
  }
}

// The instrument hears the step's bytes as workingVoice now holds them.
void sendStep(StepForm form, int address) {
  switch (form) {
    case parameterStep: sendParameter(workingVoice[commonBlockOffset + address], address); break;
    case nameStep: sendCommonParameter(nameField); break;
    case voiceStep: sendVoice(); break;
  }
}

// Undo and redo tell the instrument in the form the change used, and redraw.
bool followStep(const UndoStep* step) {
  if (!step) {
    speakerBeep();  // nothing to undo or redo
    return false;
  }
  sendStep(step->form, step->address);
  redrawCurrentPage();
  return true;
}

// What the page shows besides a changed partial value: its envelope graph,
// or the wave's name, which depends on the waveform's bank.
void showPartialValueFollowUp() {
  PartialField field = pageState.field;
  if (fieldInByteRun(field, tvaEnvelopeFirst, tvaEnvelopeLength)) {
    drawTvaEnvelope(currentPartial);
  } else if (fieldInByteRun(field, tvfEnvelopeFirst, tvfEnvelopeLength)) {
    drawTvfEnvelope(currentPartial);
  } else if (fieldInByteRun(field, pitchEnvelopeFirst, pitchEnvelopeLength)) {
    drawPitchEnvelope(currentPartial);
  } else if (fieldOffset[field] == wgWaveformOffset) {
    unhighlightPartialField(fieldOfOffset(wgPcmWaveOffset));
  }
}

// "+" and "=" step up, "_" down, wrapping at the ends (fields/value_entry.h).
bool stepPartialValue(int key) {
  int value = 0;
  if (key == '_') {
    stepValueDown(pageState.field, &value);
  } else {
    stepValueUp(pageState.field, &value);
  }
  highlightPartialField(pageState.field);
  showPartialValueFollowUp();
  return true;
}

// Typed entry echoes on the prompt line, after the label.
bool typePartialValue(int firstKey) {
  char text[typedTextSize];
  int value = 0;
  if (firstKey != otherKey) unreadKeyCode(firstKey);  // none when the pointer started the entry
  setWorldWindow(0, 0, 600, 400);
  grMoveTo(promptPosition.x, promptPosition.y);
  bool taken = readTypedLine(text) != -1 && applyPartialText(text, pageState.field, &value);
  if (taken) showPartialValueFollowUp();
  highlightPartialField(pageState.field);
  return taken;
}

bool typeCommonValue(int firstKey) {
  char text[typedTextSize];
  int value = 0;
  if (firstKey != otherKey) unreadKeyCode(firstKey);  // none when the pointer started the entry
  bool taken = readTypedLine(text) != -1 && applyCommonText(text, pageState.commonField, &value);
  highlightCommonField(pageState.commonField);
  return taken;
}

bool flipPartialSwitch(int key) {
  commonByte(workingVoice, partialSwitchOffset) ^= 1 << (key - extendedKey(altF1Scan));
  if (pageState.page == commonPage) {
    for (CommonField field = firstSwitchField; field <= lastSwitchField; ++field) unhighlightCommonField(field);
    highlightCommonField(pageState.commonField);
  } else if (pageState.page == partialPage) {
    drawPartialSwitchStrip();
  } else {
    drawOverview();
  }
  return true;
}

bool moveSelection(int key) {
  switch (key) {
    case extendedKey(leftScan): selectField(fieldLeft[pageState.field]); break;
    case extendedKey(rightScan): selectField(fieldRight[pageState.field]); break;
    case extendedKey(upScan):
      selectField(pageState.page == partialPage ? fieldUp[pageState.field] : commonFieldUp[pageState.commonField]);
      break;
    default:
      selectField(pageState.page == partialPage ? fieldDown[pageState.field] : commonFieldDown[pageState.commonField]);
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
  return copyOrRestore(workingVoice, snapshotVoice, pageState.page == partialPage ? currentPartial : 0);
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

bool endSession(int) {
  session.running = false;
  return true;
}

// Each row is one command; the first row that names the key on the page
// shown runs. Typed entry takes the plain keys no row before it names.
const Command commands[] = {
    // key                        pages          routine                                      change       sent   redrawn
    {escapeKey, onPartialPage | onCommonPage, [](int) { showOverview(); return true; }, noChange, false, false},
    {escapeKey, onOverview, endSession, noChange, false, false},
    {extendedKey(altEScan), onEveryPage, endSession, noChange, false, false},
    {spaceKey, onEveryPage, [](int) { toggleTestNote(); return true; }, noChange, false, false},
    {ctrlZKey, onEveryPage, [](int) { return followStep(undoStep()); }, noChange, false, false},
    {extendedKey(altZScan), onEveryPage, [](int) { return followStep(undoStep()); }, noChange, false, false},
    {ctrlYKey, onEveryPage, [](int) { return followStep(redoStep()); }, noChange, false, false},
    {extendedKey(altYScan), onEveryPage, [](int) { return followStep(redoStep()); }, noChange, false, false},
    {'+', onPartialPage, stepPartialValue, selectedField, true, false},
    {'=', onPartialPage, stepPartialValue, selectedField, true, false},
    {'_', onPartialPage, stepPartialValue, selectedField, true, false},
    {otherKey, onPartialPage, typePartialValue, selectedField, true, false},
    {otherKey, onCommonPage, typeCommonValue, selectedField, true, false},

    {extendedKey(f1Scan), onEveryPage, [](int) { showPartialPage(0); return true; }, noChange, false, false},
    {extendedKey(f2Scan), onEveryPage, [](int) { showPartialPage(1); return true; }, noChange, false, false},
    {extendedKey(f3Scan), onEveryPage, [](int) { showPartialPage(2); return true; }, noChange, false, false},
    {extendedKey(f4Scan), onEveryPage, [](int) { showPartialPage(3); return true; }, noChange, false, false},
    {extendedKey(f5Scan), onEveryPage, [](int) { showCommonPage(); return true; }, noChange, false, false},
    {extendedKey(altF1Scan), onEveryPage, flipPartialSwitch, switchByte, true, false},
    {extendedKey(altF1Scan + 1), onEveryPage, flipPartialSwitch, switchByte, true, false},
    {extendedKey(altF1Scan + 2), onEveryPage, flipPartialSwitch, switchByte, true, false},
    {extendedKey(altF4Scan), onEveryPage, flipPartialSwitch, switchByte, true, false},
    {extendedKey(leftScan), onPartialPage, moveSelection, noChange, false, false},
    {extendedKey(rightScan), onPartialPage, moveSelection, noChange, false, false},
    {extendedKey(upScan), onPartialPage | onCommonPage, moveSelection, noChange, false, false},
    {extendedKey(downScan), onPartialPage | onCommonPage, moveSelection, noChange, false, false},
    {extendedKey(pageUpScan), onEveryPage, [](int) { playNoteRun(true); return true; }, noChange, false, false},
    {extendedKey(pageDownScan), onEveryPage, [](int) { playNoteRun(false); return true; }, noChange, false, false},

    // Memorize stores the working voice in the instrument and makes it the snapshot.
    {extendedKey(altMScan), onEveryPage, [](int) { copyBytes(snapshotVoice, workingVoice, voiceImageSize); memorize(); return true; },
     noChange, false, false},
    {extendedKey(altSScan), onEveryPage, saveAndConfirm, noChange, false, false},
    // The chosen voice is sent while the text screen is still up, so a notice
    // of the link shows there.
    {extendedKey(altLScan), onEveryPage,
     [](int) {
       inTextMode([] {
         chooseVoiceSource(workingVoice);
         sendVoice();
       });
       return true;
     },
     wholeVoice, false, true},
    {extendedKey(altGScan), onEveryPage, [](int) { return fetchVoice(); }, wholeVoice, false, true},
    // A tone taken on the tone memory screen is sent from there.
    {extendedKey(altBScan), onEveryPage, [](int) { inTextMode(showToneMemory); return true; }, wholeVoice, false, true},
    {extendedKey(altIScan), onEveryPage, initialize, wholeVoice, true, true},
    {extendedKey(altRScan), onEveryPage, [](int) { newVoice(0); randomVoice(); return true; }, wholeVoice, true, true},
    {extendedKey(altCScan), onEveryPage, copyOrRestoreItem, wholeVoice, true, true},
    {extendedKey(altPScan), onEveryPage, [](int) { printVoice(); return true; }, noChange, false, false},
    {extendedKey(altAScan), onEveryPage, [](int) { startComparing(); return true; }, noChange, false, false},
    {extendedKey(altDScan), onEveryPage,
     [](int) { inTextMode([] { showDifferences(keptVoiceOrigin.c_str(), keptVoice, workingVoice); }); return true; },
     noChange, false, true},
};

uint8_t pageShown() {
  switch (pageState.page) {
    case partialPage: return onPartialPage;
    case commonPage: return onCommonPage;
    default: return onOverview;
  }
}

const Command* commandFor(int key) {
  bool plain = key < extendedKey(0);
  for (const Command& command : commands)
    if ((command.pages & pageShown()) && (command.key == key || (plain && command.key == otherKey))) return &command;
  return nullptr;
}

// The rule for every command, stated once here.
void runCommand(const Command& command, int key) {
  if (command.change == noChange) {
    command.routine(key);
  } else {
    StepTarget target = stepTarget(command.change);
    holdVoiceBeforeChange();
    bool done = command.routine(key);
    takeUndoStep(target.form, target.address);
    if (done && command.sendsChange) sendStep(target.form, target.address);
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
