#include "editor/main_loop.h"

#include "editor/editor_state.h"
#include "editor/print_voice.h"
#include "editor/startup.h"
#include "fields/field_sending.h"
#include "fields/value_entry.h"
#include "operations/copy_restore.h"
#include "operations/initialize.h"
#include "operations/random_voice.h"
#include "operations/source_browser.h"
#include "operations/text_mode.h"
#include "operations/voice_files.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "screens/common_page.h"
#include "screens/envelope_panels.h"
#include "screens/overview_page.h"
#include "screens/partial_page.h"
#include "screens/world_drawing.h"
#include "voice/instrument_exchange.h"
#include "voice/send_hooks.h"

EditPage editPage = overviewPage;
PartialField currentField = 0;
CommonField currentCommonField = 0;
PartialField previousField = 0;
CommonField previousCommonField = 0;
bool running = true;

namespace {

enum PlainKey { escKey = 0x1B, spaceKey = 0x20 };
enum ScanCode {
  f1Scan = 0x3B, f4Scan = 0x3E, f5Scan = 0x3F,
  altF1Scan = 0x68, altF4Scan = 0x6B,
  upScan = 0x48, downScan = 0x50, leftScan = 0x4B, rightScan = 0x4D,
  pageUpScan = 0x49, pageDownScan = 0x51,
  altMScan = 0x32, altSScan = 0x1F, altLScan = 0x26, altGScan = 0x22, altIScan = 0x17,
  altRScan = 0x13, altPScan = 0x19, altCScan = 0x2E, altEScan = 0x12
};
enum { partialSwitchField = 3 };

void showPartialPage(int partial) {
  drawPartialPage(partial);
  highlightPartialField(currentField);
  editPage = partialPage;
}

void showCommonPage() {
  drawCommonPage();
  highlightCommonField(currentCommonField);
  editPage = commonPage;
}

// What depends on a changed partial value, then the instrument hears it.
void partialValueFollowUp(int value) {
  if (currentField <= 8) {
    drawTvaEnvelope(currentPartial);
  } else if (currentField >= 17 && currentField <= 25) {
    drawTvfEnvelope(currentPartial);
  } else if (currentField >= 35 && currentField <= 43) {
    drawPitchEnvelope(currentPartial);
  } else if (currentField == 56) {
    unhighlightPartialField(50);  // the wave name depends on the bank
  }
  sendPartialParameter(value, currentField);
}

void typePartialValue(int firstKey) {
  char text[typedTextSize];
  int value = 0;
  unreadKeyCode(firstKey);
  setWorldWindow(0, 0, 600, 400);
  grMoveTo(promptPosition.x, promptPosition.y);
  if (readTypedLine(text) != -1 && applyPartialText(text, currentField, &value)) partialValueFollowUp(value);
  highlightPartialField(currentField);
}

void typeCommonValue(int firstKey) {
  char text[typedTextSize];
  int value = 0;
  unreadKeyCode(firstKey);
  if (readTypedLine(text) != -1 && applyCommonText(text, currentCommonField, &value)) sendCommonParameter(currentCommonField);
  highlightCommonField(currentCommonField);
}

void handlePlainKey(int key) {
  if (key == escKey && editPage != overviewPage) {
    drawOverview();
    editPage = overviewPage;
  } else if (key == escKey) {
    running = false;
  } else if (key == spaceKey) {
    toggleTestNote();
  } else if (editPage == partialPage && (key == '+' || key == '=' || key == '_')) {
    int value = 0;
    if (key == '_') {
      stepValueDown(currentField, &value);
    } else {
      stepValueUp(currentField, &value);
    }
    highlightPartialField(currentField);
    partialValueFollowUp(value);
  } else if (editPage == partialPage) {
    typePartialValue(key);
  } else if (editPage == commonPage) {
    typeCommonValue(key);
  }
}

void flipPartialSwitch(int partial) {
  commonByte(workingVoice, partialSwitchOffset) ^= 1 << partial;
  sendCommonParameter(partialSwitchField);
  if (editPage == commonPage) {
    for (CommonField field = 3; field <= 6; ++field) unhighlightCommonField(field);
    highlightCommonField(currentCommonField);
  } else if (editPage == partialPage) {
    drawPartialSwitchStrip();
  } else {
    drawOverview();
  }
}

void moveSelection(const uint8_t* partialTable, const uint8_t* commonTable) {
  if (editPage == partialPage) {
    currentField = partialTable[currentField];
    unhighlightPartialField(previousField);
    highlightPartialField(currentField);
  } else if (editPage == commonPage && commonTable) {
    currentCommonField = commonTable[currentCommonField];
    unhighlightCommonField(previousCommonField);
    highlightCommonField(currentCommonField);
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
    inTextMode([] {
      chooseVoiceSource(workingVoice);
      sendVoice();
    });
    redrawCurrentPage();
  } else if (scan == altGScan) {
    requestVoice();
    redrawCurrentPage();
  } else if (scan == altIScan) {
    int scope = -1;
    inTextMode([&scope] { scope = askInitializeWhat(); });
    if (scope >= 0) newVoice(scope);
    sendVoice();
    redrawCurrentPage();
  } else if (scan == altRScan) {
    newVoice(0);
    randomVoice();
    sendVoice();
    redrawCurrentPage();
  } else if (scan == altPScan) {
    printVoice();
  } else if (scan == altCScan) {
    copyOrRestore(workingVoice, snapshotVoice, editPage == partialPage ? currentPartial : 0);
    sendVoice();
    redrawCurrentPage();
  } else if (scan == altEScan) {
    running = false;
  }
}

}  // namespace

void redrawCurrentPage() {
  if (editPage == commonPage) {
    drawCommonPage();
    highlightCommonField(currentCommonField);
  } else if (editPage == partialPage) {
    drawPartialPage(currentPartial);
    highlightPartialField(currentField);
  } else {
    drawOverview();
  }
}

void handleKey() {
  while (!keyWaiting()) {
  }
  int key = readKeyCode();
  if (key != 0) {
    handlePlainKey(key);
    return;
  }
  if (!keyWaiting()) return;  // a lone zero is dropped
  previousField = currentField;
  previousCommonField = currentCommonField;
  handleExtendedKey(readKeyCode());
}

int runEditor() {
  for (int i = 0; i < voiceImageSize; ++i) workingVoice[i] = snapshotVoice[i] = 0;
  if (!showTitle()) return 1;
  startEditing();
  while (running) handleKey();
  shutDown();
  return 0;
}
