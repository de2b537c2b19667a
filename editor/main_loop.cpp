#include "editor/main_loop.h"

#include "editor/compare_mode.h"
#include "editor/editor_session.h"
#include "editor/pages.h"
#include "editor/print_voice.h"
#include "editor/startup.h"
#include "editor/title.h"
#include "editor/voice_steps.h"
#include "fields/field_sending.h"
#include "fields/value_entry.h"
#include "operations/copy_restore.h"
#include "operations/difference_list.h"
#include "operations/initialize.h"
#include "operations/random_voice.h"
#include "operations/source_browser.h"
#include "operations/text_mode.h"
#include "operations/tone_memory_screen.h"
#include "operations/voice_files.h"
#include "platform/graphics.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "screens/common_page.h"
#include "screens/envelope_panels.h"
#include "screens/overview_page.h"
#include "screens/partial_page.h"
#include "screens/world_drawing.h"
#include "voice/instrument_exchange.h"
#include "voice/kept_voice.h"
#include "voice/note_playing.h"
#include "voice/send_hooks.h"

namespace {

// What depends on a changed partial value, then the instrument hears it.
void partialValueFollowUp(int value) {
  if (fieldInByteRun(pageState.field, tvaEnvelopeFirst, tvaEnvelopeLength)) {
    drawTvaEnvelope(currentPartial);
  } else if (fieldInByteRun(pageState.field, tvfEnvelopeFirst, tvfEnvelopeLength)) {
    drawTvfEnvelope(currentPartial);
  } else if (fieldInByteRun(pageState.field, pitchEnvelopeFirst, pitchEnvelopeLength)) {
    drawPitchEnvelope(currentPartial);
  } else if (fieldOffset[pageState.field] == wgWaveformOffset) {
    unhighlightPartialField(fieldOfOffset(wgPcmWaveOffset));  // the wave name depends on the bank
  }
  sendPartialParameter(value, pageState.field);
}

int currentFieldAddress() { return partialParameterAddress(currentPartial, fieldOffset[pageState.field]); }

void typePartialValue(int firstKey) {
  char text[typedTextSize];
  int value = 0;
  unreadKeyCode(firstKey);
  setWorldWindow(0, 0, 600, 400);
  grMoveTo(promptPosition.x, promptPosition.y);
  changeAsStep(parameterStep, currentFieldAddress(), [&] {
    if (readTypedLine(text) != -1 && applyPartialText(text, pageState.field, &value)) partialValueFollowUp(value);
  });
  highlightPartialField(pageState.field);
}

void typeCommonValue(int firstKey) {
  char text[typedTextSize];
  int value = 0;
  unreadKeyCode(firstKey);
  StepForm form = pageState.commonField == nameField ? nameStep : parameterStep;
  changeAsStep(form, commonFieldOffset[pageState.commonField], [&] {
    if (readTypedLine(text) != -1 && applyCommonText(text, pageState.commonField, &value))
      sendCommonParameter(pageState.commonField);
  });
  highlightCommonField(pageState.commonField);
}

void handlePlainKey(int key) {
  if (key == escapeKey && pageState.page != overviewPage) {
    showOverview();
  } else if (key == escapeKey) {
    session.running = false;
  } else if (key == spaceKey) {
    toggleTestNote();
  } else if (key == ctrlZKey) {
    undoLastChange();
  } else if (key == ctrlYKey) {
    redoLastChange();
  } else if (pageState.page == partialPage && (key == '+' || key == '=' || key == '_')) {
    int value = 0;
    changeAsStep(parameterStep, currentFieldAddress(), [&] {
      if (key == '_') {
        stepValueDown(pageState.field, &value);
      } else {
        stepValueUp(pageState.field, &value);
      }
    });
    highlightPartialField(pageState.field);
    partialValueFollowUp(value);
  } else if (pageState.page == partialPage) {
    typePartialValue(key);
  } else if (pageState.page == commonPage) {
    typeCommonValue(key);
  }
}

void flipPartialSwitch(int partial) {
  changeAsStep(parameterStep, partialSwitchOffset, [partial] { commonByte(workingVoice, partialSwitchOffset) ^= 1 << partial; });
  sendCommonParameter(firstSwitchField);  // sends the whole switch byte
  if (pageState.page == commonPage) {
    for (CommonField field = firstSwitchField; field <= lastSwitchField; ++field) unhighlightCommonField(field);
    highlightCommonField(pageState.commonField);
  } else if (pageState.page == partialPage) {
    drawPartialSwitchStrip();
  } else {
    drawOverview();
  }
}

void moveSelection(const uint8_t* partialTable, const uint8_t* commonTable) {
  if (pageState.page == partialPage) {
    pageState.field = partialTable[pageState.field];
    unhighlightPartialField(pageState.previousField);
    highlightPartialField(pageState.field);
  } else if (pageState.page == commonPage && commonTable) {
    pageState.commonField = commonTable[pageState.commonField];
    unhighlightCommonField(pageState.previousCommonField);
    highlightCommonField(pageState.commonField);
  }
}

void handleExtendedKey(int scan) {
  if (scan >= f1Scan && scan <= f4Scan) {
    showPartialPage(scan - f1Scan);
  } else if (scan == f5Scan) {
    showCommonPage();
  } else if (scan >= altF1Scan && scan <= altF4Scan) {
    flipPartialSwitch(scan - altF1Scan);
  } else if (scan == leftScan) {
    moveSelection(fieldLeft, nullptr);
  } else if (scan == rightScan) {
    moveSelection(fieldRight, nullptr);
  } else if (scan == upScan) {
    moveSelection(fieldUp, commonFieldUp);
  } else if (scan == downScan) {
    moveSelection(fieldDown, commonFieldDown);
  } else if (scan == pageUpScan) {
    playNoteRun(true);
  } else if (scan == pageDownScan) {
    playNoteRun(false);
  } else if (scan == altMScan) {
    copyBytes(snapshotVoice, workingVoice, voiceImageSize);
    memorize();
  } else if (scan == altSScan) {
    inTextMode(saveVoiceFile);
    redrawCurrentPage();
  } else if (scan == altLScan) {
    changeAsStep(voiceStep, 0, [] {
      inTextMode([] {
        chooseVoiceSource(workingVoice);
        sendVoice();
      });
    });
    redrawCurrentPage();
  } else if (scan == altGScan) {
    changeAsStep(voiceStep, 0, requestVoice);
    redrawCurrentPage();
  } else if (scan == altBScan) {
    changeAsStep(voiceStep, 0, [] { inTextMode(showToneMemory); });  // a tone taken there is sent already
    redrawCurrentPage();
  } else if (scan == altIScan) {
    changeAsStep(voiceStep, 0, [] {
      int scope = -1;
      inTextMode([&scope] { scope = askInitializeWhat(); });
      if (scope >= 0) newVoice(scope);
    });
    sendVoice();
    redrawCurrentPage();
  } else if (scan == altRScan) {
    changeAsStep(voiceStep, 0, [] {
      newVoice(0);
      randomVoice();
    });
    sendVoice();
    redrawCurrentPage();
  } else if (scan == altPScan) {
    printVoice();
  } else if (scan == altCScan) {
    changeAsStep(voiceStep, 0, [] { copyOrRestore(workingVoice, snapshotVoice, pageState.page == partialPage ? currentPartial : 0); });
    sendVoice();
    redrawCurrentPage();
  } else if (scan == altEScan) {
    session.running = false;
  } else if (scan == altZScan) {
    undoLastChange();
  } else if (scan == altYScan) {
    redoLastChange();
  } else if (scan == altAScan) {
    startComparing();
  } else if (scan == altDScan) {
    inTextMode([] { showDifferences(snapshotVoice, workingVoice); });
    redrawCurrentPage();
  }
}

}  // namespace

// While comparing, any key first brings the working voice back; Alt-A has
// then done all it does.
void handleKey() {
  while (!keyWaiting()) {
  }
  int key = readKeyCode();
  int scan = key == extendedPrefix && keyWaiting() ? readKeyCode() : -1;
  if (session.comparing) {
    stopComparing();
    if (scan == altAScan) return;
  }
  if (takeEndRequest()) {  // the window's close: the key read was its Esc; the end, as Alt-E
    session.running = false;
    return;
  }
  if (key != extendedPrefix) {
    handlePlainKey(key);
    return;
  }
  if (scan < 0) return;  // a lone zero is dropped
  pageState.previousField = pageState.field;
  pageState.previousCommonField = pageState.commonField;
  handleExtendedKey(scan);
}

int runEditor() {
  resetEditorSession();
  if (!showTitle()) return 1;
  startEditing();
  while (session.running) handleKey();
  shutDown();
  return 0;
}
