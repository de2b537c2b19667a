#include "editor/commands.h"

#include <algorithm>
#include <array>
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
#include "operations/played_areas.h"
#include "operations/copy_restore.h"
#include "operations/difference_list.h"
#include "operations/initialize.h"
#include "operations/library_screen.h"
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
    case partialField: return {parameterStep, partialParameterAddress(voiceSession.currentPartial, fieldOffset[session.pageState.field])};
    case commonField:
      return {session.pageState.commonField == nameField ? nameStep : parameterStep, commonFieldParameter(session.pageState.commonField).offset};
    case switchByte: return {parameterStep, partialSwitchOffset};
    default: return {voiceStep, 0};
  }
}

// The instrument hears the step's bytes as voiceSession.workingVoice now holds them.
LinkResult sendStep(StepForm form, int address) {
  switch (form) {
    case parameterStep: return sendParameter(voiceSession.workingVoice[commonBlockOffset + address], address);
    case nameStep: return sendCommonParameter(nameField);
    case voiceStep: return sendVoice(voiceSession.workingVoice);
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
    stepValueDown(voiceSession.currentPartial, session.pageState.field, &value);
  } else {
    stepValueUp(voiceSession.currentPartial, session.pageState.field, &value);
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
  bool taken = readTypedLine(text) != -1 && applyPartialText(text, voiceSession.currentPartial, session.pageState.field, &value);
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
  showPartialSwitches();
  return true;
}

bool movePartialSelection(int key) {
  switch (key) {
    case extendedKey(leftScan): selectField(fieldLeft[session.pageState.field]); break;
    case extendedKey(rightScan): selectField(fieldRight[session.pageState.field]); break;
    case extendedKey(upScan): selectField(fieldUp[session.pageState.field]); break;
    default: selectField(fieldDown[session.pageState.field]); break;
  }
  return true;
}

bool moveCommonSelection(int key) {
  selectField(key == extendedKey(upScan) ? commonFieldUp[session.pageState.commonField] : commonFieldDown[session.pageState.commonField]);
  return true;
}

bool initialize(int) {
  int scope = -1;
  inTextMode([&scope] { scope = askInitializeWhat(); });
  if (scope >= 0) newVoice(scope);
  return scope >= 0;
}

bool copyOrRestoreItem(int) {
  // Its first target is the partial the page edits, if it edits one.
  return copyOrRestore(voiceSession.workingVoice, voiceSession.snapshotVoice, pageRows[pageShown()].edits == editsOnePartial ? voiceSession.currentPartial : 0);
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
  areasOfPage(pageShown(), areas);
  return voiceSession.areaKeptOrigin[areas[0]].c_str();
}

// The tone fields of the area pages name the tone memory's tones as last
// read: a 0 byte as a blank, as the tone memory screen shows it, and any other
// byte the instrument's display has no letter for as "?", as the patch's own
// name is shown; the blanks at the end off.
void noteToneNames(const ToneBank& bank) {
  for (int slot = 0; slot < memoryToneCount; ++slot) {
    char* name = fieldsState.memoryToneName[slot];
    name[0] = 0;
    if (!bank.filled[slot]) continue;
    std::snprintf(name, toneNameLength + 1, "%s", shownName(bank.slot[slot] + nameOffset, toneNameLength).c_str());
  }
}

bool endSession(int) {
  session.running = false;
  return true;
}

// Each row is one command; the first row that names the key on the page
// shown runs, and typed entry takes the plain keys no row names there. The
// help lines say the rows' words in the rows' order: the keys', then the Alt
// commands', then Esc's.
constexpr PageSet besideOverview = everyPage & PageSet(~pageBit(overviewPage));  // where Esc goes back to it

const Command commands[] = {
    // key                        pages          routine                                      change       sent   redrawn  help
    {spaceKey, everyPage, playOnPage, noChange, false, false},
    {ctrlZKey, everyPage, [](int) { return undoOrRedo(true); }, noChange, false, false},
    {extendedKey(altZScan), everyPage, [](int) { return undoOrRedo(true); }, noChange, false, false},
    {ctrlYKey, everyPage, [](int) { return undoOrRedo(false); }, noChange, false, false},
    {extendedKey(altYScan), everyPage, [](int) { return undoOrRedo(false); }, noChange, false, false},
    {'+', pageBit(partialPage), stepPartialValue, partialField, true, false},
    {'=', pageBit(partialPage), stepPartialValue, partialField, true, false},
    {'_', pageBit(partialPage), stepPartialValue, partialField, true, false},
    {otherKey, pageBit(partialPage), typePartialValue, partialField, true, false},
    {otherKey, pageBit(commonPage), typeCommonValue, commonField, true, false},
    {'+', areaPages, stepAreaField, areaField, true, false},
    {'=', areaPages, stepAreaField, areaField, true, false},
    {'_', areaPages, stepAreaField, areaField, true, false},
    {otherKey, areaPages, typeAreaField, areaField, true, false},

    {extendedKey(f1Scan), everyPage, [](int) { showPartialPage(0); return true; }, noChange, false, false,
     {{"F1-F4=Parts 1-4", pageBit(partialPage), false}, {"F1-F4=Parts", pageBit(overviewPage), false}}},
    {extendedKey(f2Scan), everyPage, [](int) { showPartialPage(1); return true; }, noChange, false, false},
    {extendedKey(f3Scan), everyPage, [](int) { showPartialPage(2); return true; }, noChange, false, false},
    {extendedKey(f4Scan), everyPage, [](int) { showPartialPage(3); return true; }, noChange, false, false},
    {extendedKey(f5Scan), everyPage, [](int) { showPage(commonPage); return true; }, noChange, false, false,
     {{"F5=Com", tonePages, false}}},
    {extendedKey(f6Scan), everyPage, [](int) { showPage(patchPage); return true; }, noChange, false, false,
     {{"F6=Patch", areaPages, false}}},
    {extendedKey(f7Scan), everyPage, [](int) { showPage(rhythmPage); return true; }, noChange, false, false,
     {{"F7=Rhythm", areaPages, false}}},
    {extendedKey(f8Scan), everyPage, [](int) { showPage(partsPage); return true; }, noChange, false, false,
     {{"F8=Parts", areaPages, false}}},
    {extendedKey(f10Scan), everyPage, [](int) { inTextMode(runSetupScreen); startGraphicsOnChosenAdapter(); return true; },
     noChange, false, true, {{"F10=Setup", pageBit(overviewPage), false}}},
    {extendedKey(altF1Scan), tonePages, flipPartialSwitch, switchByte, true, false},
    {extendedKey(altF1Scan + 1), tonePages, flipPartialSwitch, switchByte, true, false},
    {extendedKey(altF1Scan + 2), tonePages, flipPartialSwitch, switchByte, true, false},
    {extendedKey(altF4Scan), tonePages, flipPartialSwitch, switchByte, true, false},
    {extendedKey(leftScan), areaPages, moveAreaSelection, noChange, false, false},
    {extendedKey(rightScan), areaPages, moveAreaSelection, noChange, false, false},
    {extendedKey(upScan), areaPages, moveAreaSelection, noChange, false, false},
    {extendedKey(downScan), areaPages, moveAreaSelection, noChange, false, false},
    {extendedKey(leftScan), pageBit(partialPage), movePartialSelection, noChange, false, false},
    {extendedKey(rightScan), pageBit(partialPage), movePartialSelection, noChange, false, false},
    {extendedKey(upScan), pageBit(partialPage), movePartialSelection, noChange, false, false},
    {extendedKey(downScan), pageBit(partialPage), movePartialSelection, noChange, false, false},
    {extendedKey(upScan), pageBit(commonPage), moveCommonSelection, noChange, false, false},
    {extendedKey(downScan), pageBit(commonPage), moveCommonSelection, noChange, false, false},
    {extendedKey(pageUpScan), pageBit(rhythmPage), pageAreaRows, noChange, false, false},
    {extendedKey(pageDownScan), pageBit(rhythmPage), pageAreaRows, noChange, false, false},
    {extendedKey(pageUpScan), everyPage, [](int) { saySendResult(playNoteRun(true)); return true; }, noChange, false, false},
    {extendedKey(pageDownScan), everyPage, [](int) { saySendResult(playNoteRun(false)); return true; }, noChange, false, false},

    {extendedKey(altCScan), tonePages, copyOrRestoreItem, wholeVoice, true, true, {{"Copy", tonePages, true}}},
    {extendedKey(altGScan), areaPages, fetchPageAreas, pageAreas, false, true, {{"Get", areaPages, true}}},
    {extendedKey(altGScan), tonePages, [](int) { return fetchVoice(); }, wholeVoice, false, true, {{"Get", tonePages, true}}},
    {extendedKey(altIScan), tonePages, initialize, wholeVoice, true, true, {{"Init", tonePages, true}}},
    {extendedKey(altMScan), areaPages, memorizeAreaPage, noChange, false, false, {{"Memorize", areaPages, true}}},
    // Memorize stores the working voice in the instrument and makes it the snapshot.
    {extendedKey(altMScan), tonePages, [](int) { copyBytes(voiceSession.snapshotVoice, voiceSession.workingVoice, voiceImageSize); memorize(); return true; },
     noChange, false, false, {{"Mem", tonePages, true}}},
    {extendedKey(altSScan), areaPages, saveAreaPage, noChange, false, false, {{"Save", areaPages, true}}},
    {extendedKey(altLScan), areaPages, loadAreaPage, pageAreasSent, false, true, {{"Load", areaPages, true}}},
    {extendedKey(altPScan), areaPages, [](int) { printListing(areaPageListing(pageShown())); return true; }, noChange, false, false,
     {{"Print", areaPages, true}}},
    {extendedKey(altPScan), tonePages, [](int) { printVoice(); return true; }, noChange, false, false, {{"Print", tonePages, true}}},
    {extendedKey(altRScan), tonePages, [](int) { newVoice(0); randomVoice(); return true; }, wholeVoice, true, true,
     {{"Random", tonePages, true}}},
    // The chosen voice is sent while the text screen is still up, so a notice
    // of the link shows there.
    {extendedKey(altLScan), tonePages,
     [](int) {
       inTextMode([] {
         chooseVoiceSource(voiceSession.workingVoice);
         saySendResult(sendVoice(voiceSession.workingVoice));
       });
       startGraphicsOnChosenAdapter();  // F10 in the browser may have chosen another
       return true;
     },
     wholeVoice, false, true, {{"Load", tonePages, true}}},
    {extendedKey(altSScan), tonePages, saveAndConfirm, noChange, false, false, {{"Save", tonePages, true}}},
    {extendedKey(altEScan), everyPage, endSession, noChange, false, false, {{"Exit", tonePages, true}}},
    // A tone, patch or timbre taken on the librarian's screens is sent from there; one undo takes it back.
    {extendedKey(altBScan), everyPage, [](int) { inTextMode([] { noteToneNames(showToneMemory()); }); return true; }, voiceAndAreas, false, true},
    {extendedKey(altKScan), everyPage, [](int) { inTextMode([] { showLibrary(); }); return true; }, voiceAndAreas, false, true},
    {extendedKey(altAScan), everyPage, [](int) { startComparing(); return true; }, noChange, false, false},
    {extendedKey(altDScan), areaPages,
     [](int) { inTextMode([] { showDifferenceList(pageKeptOrigin(), areaDifferenceEntries(pageShown())); }); return true; },
     noChange, false, true},
    {extendedKey(altDScan), tonePages,
     [](int) { inTextMode([] { showDifferences(voiceSession.keptVoiceOrigin.c_str(), voiceSession.keptVoice, voiceSession.workingVoice); }); return true; },
     noChange, false, true},
    {escapeKey, besideOverview, [](int) { showPage(overviewPage); return true; }, noChange, false, false,
     {{"[ESC]=Main", besideOverview, false}}},
    {escapeKey, pageBit(overviewPage), endSession, noChange, false, false},
};

// The row the key runs on the page: the first that names the key there, else
// for a plain key the first that takes typed entry there.
const Command* commandOn(EditPage page, int key) {
  for (const Command& command : commands)
    if ((command.pages & pageBit(page)) && command.key == key) return &command;
  if (key >= extendedKey(0)) return nullptr;
  for (const Command& command : commands)
    if ((command.pages & pageBit(page)) && command.key == otherKey) return &command;
  return nullptr;
}

std::string buildHelpLine(EditPage page) {
  PageHelp layout = pageRows[page].help;
  std::string line;
  if (layout == noHelpLine) return line;
  bool afterCommand = false;
  for (const Command& command : commands) {
    if (commandOn(page, command.key) != &command) continue;  // the page runs another row for the key
    for (const HelpWord& help : command.help) {
      if (!help.word || !(help.pages & pageBit(page))) continue;
      if (help.altCommand && afterCommand) {
        line += '/';
      } else {
        if (!line.empty()) line += ' ';
        if (help.altCommand && layout == helpAltCommands) line += "Alt: ";
      }
      line += help.word;
      afterCommand = help.altCommand;
    }
  }
  return line;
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
    areaCount = areasOfPage(pageShown(), areas);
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
  const Command* command = commandOn(pageShown(), key);
  if (command) runCommand(*command, key);
  return command != nullptr;
}

void stepSelectedField(bool up) { runKeyCommand(up ? '+' : '_'); }

const char* pageHelpLine(EditPage page) {
  static const std::array<std::string, editPageCount> lines = [] {
    std::array<std::string, editPageCount> built;
    for (int each = 0; each < editPageCount; ++each) built[each] = buildHelpLine(EditPage(each));
    return built;
  }();
  return lines[page].c_str();
}
