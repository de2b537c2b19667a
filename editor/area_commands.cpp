#include "editor/area_commands.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "editor/commands.h"
#include "editor/editor_session.h"
#include "editor/pages.h"
#include "editor/undo_history.h"
#include "fields/area_fields.h"
#include "fields/page_rows.h"
#include "fields/value_entry.h"
#include "fields/value_format.h"
#include "operations/area_records.h"
#include "operations/instrument_commands.h"
#include "operations/model_files.h"
#include "operations/played_areas.h"
#include "operations/record_store.h"
#include "operations/text_box.h"
#include "operations/voice_files.h"
#include "platform/dos_files.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/timing.h"
#include "screens/area_pages.h"
#include "screens/link_notices.h"
#include "voice/instrument_model.h"
#include "voice/instrument_unit.h"
#include "voice/kept_voice.h"
#include "voice/memory_exchange.h"
#include "voice/note_playing.h"
#include "voice/record_name.h"
#include "voice/voice_session.h"

namespace {

enum { rhythmPart = 8, rhythmChannelDefault = 10, channelOff = 16 };

bool askOnAreaPrompt(const char* question) {
  showAreaPrompt(question);
  return readYesOrNo();
}

// The value as changed on a copy of the area, checked, and taken.
bool takeValue(const AreaField& field, const uint8_t* changed) {
  if (!mayReplaceEditedTone(field.area, voiceSession.areaWorking[field.area], changed, askOnAreaPrompt)) return false;
  std::memcpy(voiceSession.areaWorking[field.area], changed, editedAreaLargest);
  return true;
}

// The prompt says why before the beep sounds, so that it stands while the beep does.
void refuseOnPrompt(const std::string& why) {
  showAreaPrompt(why.c_str());
  speakerBeep();
}

// The partials no part keeps.
void refuseReserve(int row) {
  const uint8_t* system = voiceSession.areaWorking[editedSystem];
  int unreserved = std::max(0, partialsFree(system, row) - system[systemReserveOffset + row]);
  refuseOnPrompt("Partial Reserve: " + std::to_string(unreserved) + " of " + std::to_string(currentModel().partialReserveSum) +
                 " partials free");
}

int channelOf(int part) {
  if (!voiceSession.areaFetched[editedSystem]) return part == rhythmPart ? rhythmChannelDefault : voiceSession.noteChannel;
  int channel = voiceSession.areaWorking[editedSystem][systemChannelOffset + part];
  return channel < channelOff ? channel + 1 : -1;
}

enum { pageFileMost = 4096 };
constexpr unsigned areaNoticeMs = 1500;

// A question on the prompt line and the line typed after it, its blanks at
// the end taken off; false when the entry was cancelled.
bool askOnPromptLine(const char* question, char* text, int length) {
  showAreaPrompt(question);
  if (readTypedLine(text, length) == -1) return false;
  for (int i = length - 1; i >= 0 && text[i] == ' '; --i) text[i] = 0;
  return text[0] != 0;
}

// The box that says what came of a command, then the page again.
void sayOnPage(const std::string& text) {
  showNoticeBox(text.c_str(), areaNoticeMs);
  redrawCurrentPage();
}

// The file a page's record is loaded from: the name typed, with ".syx"
// added when it has no extension of its own.
std::string pageFileName(const char* typed) {
  std::string name = typed;
  if (name.find('.') == std::string::npos) name += ".syx";
  return name;
}

// The file a page's record is saved in always ends in ".syx", so a record
// never takes the place of a voice file (.p01) or a MIDI file.
std::string pageSaveName(const char* typed) {
  std::string name = typed;
  if (!dosNameEndsWith(typed, ".syx")) name += ".syx";
  return name;
}

void keepPageAreas(const std::string& origin) {
  EditedArea areas[2];
  int count = areasOfPage(pageShown(), areas);
  for (int i = 0; i < count; ++i) keepArea(areas[i], origin);
}

}  // namespace

bool stepAreaField(int key) {
  const AreaField& field = selectedAreaField();
  int row = selectedAreaRow();
  // A name is typed, never stepped; a value the model's record has not is neither.
  if (areaFieldKind(field) == patchNameKind || !areaFieldHasRow(pageShown(), field, row)) {
    speakerBeep();
    return false;
  }
  uint8_t changed[editedAreaLargest];
  std::memcpy(changed, voiceSession.areaWorking[field.area], editedAreaLargest);
  if (!stepAreaValue(changed, field, row, key != '_')) {
    refuseReserve(row);
    return false;
  }
  bool taken = takeValue(field, changed);
  highlightAreaField(session.pageState.areaItem[pageShown()], row);
  return taken;
}

bool typeAreaField(int firstKey) {
  const AreaField& field = selectedAreaField();
  int row = selectedAreaRow();
  int item = session.pageState.areaItem[pageShown()];
  if (!areaFieldHasRow(pageShown(), field, row)) {  // not in the model's record
    speakerBeep();
    return false;
  }
  highlightAreaField(item, row);  // the position after the prompt
  if (firstKey != otherKey) unreadKeyCode(firstKey);
  // The line takes the field's longest text: whatever the page shows can be typed back.
  char text[valueTextSize];
  bool isName = areaFieldKind(field) == patchNameKind;
  if (readTypedLine(text, valueKinds[areaFieldKind(field)].barCharacters) == -1) {
    highlightAreaField(item, row);
    return false;
  }
  uint8_t changed[editedAreaLargest];
  std::memcpy(changed, voiceSession.areaWorking[field.area], editedAreaLargest);
  bool taken = false;
  if (isName) {
    typedNameBytes(text, changed + areaFieldOffset(field, row), patchNameLength);
    taken = takeValue(field, changed);
  } else if (int value = parseCodedText(text, areaFieldKind(field)); value >= 0) {
    if (areaFieldKind(field) == reserveKind && value > partialsFree(voiceSession.areaWorking[editedSystem], row)) {
      redrawCurrentPage();  // the typed text off the page
      refuseReserve(row);
      return false;
    }
    setAreaValue(changed, field, row, value);
    taken = takeValue(field, changed);
  } else {
    redrawCurrentPage();
    refuseOnPrompt(areaFieldName(field) + ": " + areaRangeText(areaFieldKind(field)));
    return false;
  }
  redrawCurrentPage();
  return taken;
}

// Up and Down go through the grid's rows and, past its ends, to the singles
// above it; Left and Right through the singles or the grid's columns. On the patch page the grid is turned:
// Up and Down go through its fields, Left and Right between upper and lower.
bool moveAreaSelection(int key) {
  EditPage page = pageShown();
  const AreaPageFields& fields = pageFields(page);
  int item = session.pageState.areaItem[page], row = session.pageState.areaRow[page];
  bool grid = isGridItem(page, item);
  int column = item - fields.singleCount;
  bool up = key == extendedKey(upScan), down = key == extendedKey(downScan);
  bool left = key == extendedKey(leftScan);
  if (areaGridTurned(page)) {
    if (up || down) {
      int count = grid ? fields.columnCount : fields.singleCount, at = grid ? column : item;
      at = (at + (down ? 1 : count - 1)) % count;
      item = grid ? fields.singleCount + at : at;
    } else if (grid) {
      if (left && row == 0) item = column < fields.singleCount ? column : fields.singleCount - 1;
      else row = left ? 0 : 1;
    } else if (!left) {
      item = fields.singleCount + (item < fields.columnCount ? item : fields.columnCount - 1), row = 0;
    }
  } else if (up || down) {
    // The singles stand on one line above the grid.
    if (!grid) {
      item = fields.singleCount, row = down ? 0 : areaGridRows(page) - 1;
    } else if (fields.singleCount && ((up && row == 0) || (down && row == areaGridRows(page) - 1))) {
      item = 0;
    } else {
      row = (row + (down ? 1 : areaGridRows(page) - 1)) % areaGridRows(page);
    }
    // A column that stops short (no pan for part R) gives its last row.
    const AreaField& field = areaItemField(page, item);
    for (int tries = areaGridRows(page); tries > 0 && isGridItem(page, item) && !areaFieldHasRow(page, field, row); --tries)
      row = down ? 0 : row > 0 ? row - 1 : areaGridRows(page) - 1;
  } else if (grid) {
    // Past the columns without this row; none with it leaves the column as it was.
    for (int tries = fields.columnCount; tries > 0; --tries) {
      int next = (column + (left ? fields.columnCount - 1 : 1)) % fields.columnCount;
      column = next;
      if (areaFieldHasRow(page, fields.columns[column], row)) break;
    }
    item = fields.singleCount + column;
  } else {
    item = (item + (left ? fields.singleCount - 1 : 1)) % fields.singleCount;
  }
  selectAreaField(item, row);
  return true;
}

bool pageAreaRows(int key) {
  EditPage page = pageShown();
  int shown = areaRowsShown(page), rows = areaGridRows(page);
  int top = session.pageState.areaTop[page] + (key == extendedKey(pageUpScan) ? -shown : shown);
  if (top < 0 || top >= rows) {
    speakerBeep();
    return false;
  }
  session.pageState.areaTop[page] = top;
  int row = session.pageState.areaRow[page] % shown + top;
  session.pageState.areaRow[page] = row < rows ? row : rows - 1;
  showPage(page);
  return true;
}

bool fetchPageAreas(int) {
  EditedArea areas[2];
  int count = areasOfPage(pageShown(), areas);
  for (int i = 0; i < count; ++i) {
    LinkResult result = fetchArea(areas[i]);
    if (result != linkDone) {
      showLinkResult(result);
      return false;
    }
  }
  return true;
}

bool playOnPage(int) {
  EditPage page = pageShown();
  int row = session.pageState.areaRow[page];
  switch (pageRows[page].play) {
    case playRowKey: {
      int channel = channelOf(rhythmPart);
      if (channel > 0) saySendResult(playNoteOnChannel(firstKeyNote + row, channel));
      break;
    }
    case playRowPart: {
      int channel = channelOf(row);
      if (channel > 0) saySendResult(playNoteOnChannel(middleKey, channel));
      break;
    }
    case playTestNote: saySendResult(toggleTestNote()); break;
  }
  return true;
}

void fetchToneAfterChange() {
  holdVoiceBeforeChange();
  if (fetchVoice()) takeUndoStep(voiceStep, 0, true);
}

bool memorizeAreaPage(int) {
  EditPage page = pageShown();
  const PageRow& rowOfPage = pageRows[page];
  int part = session.pageState.areaRow[page], slot = -1;
  char text[typedTextSize], question[64];
  if (modelArea(rowOfPage.storeArea).recordCount == 0) {  // a model without that memory (an MT-32's rhythm setup)
    showAreaPrompt(("The " + std::string(modelName()) + " has no " + modelArea(rowOfPage.storeArea).name).c_str());
    speakerBeep();
    return false;
  }
  if (rowOfPage.store == storeWholeMemory) {
    // The rhythm setup memory holds one setup: storing replaces all of it.
    showAreaPrompt(("Write the rhythm setup over " + theInstrument() + "'s rhythm setup memory? (Y/N)").c_str());
    if (!readYesOrNo()) {
      showPage(page);
      return false;
    }
  } else {
    if (rowOfPage.store == storePartInSlot && part >= reserveParts - 1) {  // part R plays the rhythm setup, not a timbre
      showAreaPrompt("Part R's timbre cannot be memorized");
      speakerBeep();
      return false;
    }
    const MemoryArea& memory = modelArea(rowOfPage.storeArea);
    char first[recordLabelSize], last[recordLabelSize];
    recordLabel(memory, 0, first);
    recordLabel(memory, memory.recordCount - 1, last);
    if (rowOfPage.store == storeInSlot)
      std::snprintf(question, sizeof question, "Memorize the %s into (%s:%s): ", rowOfPage.recordNoun, first, last);
    else std::snprintf(question, sizeof question, "Memorize part %d's timbre into (%s:%s): ", part + 1, first, last);
    bool typed = askOnPromptLine(question, text, typedLineLength);
    slot = typed ? parseMemorySlot(memory, text) : -1;
    if (slot < 0) {
      if (typed) speakerBeep();
      showPage(page);
      return false;
    }
  }
  LinkResult result = memorizePageRecord(page, part, slot);
  char label[recordLabelSize] = "";
  if (slot >= 0) recordLabel(modelArea(rowOfPage.storeArea), slot, label);
  std::string where = slot >= 0 ? std::string(label) : std::string("the rhythm setup memory");
  if (result == linkDone) keepPageAreas(slot >= 0 ? where + " of " + theInstrument() : theInstrument() + "'s rhythm setup");
  sayOnPage(storeOutcomeText(result, where));
  return result == linkDone;
}

// "Save the patch as (.syx): " and the like, and the name typed after it, as
// long as the file system's names, its blanks at the end taken off; false,
// the page shown again, when nothing was typed, or after a box that says why
// the name cannot be a file here ("Not saved: No "/" in a file name").
bool askPageFileName(const char* verb, const char* preposition, const char* failed, char* text) {
  char question[48];
  std::snprintf(question, sizeof question, "%s the %s %s (.syx): ", verb, pageRows[pageShown()].recordNoun, preposition);
  showAreaPrompt(question);
  bool typed = readTypedName(text, fileNameSize - 1, areaPromptColumnsLeft()) != -1;
  for (int i = int(std::strlen(text)) - 1; typed && i >= 0 && text[i] == ' '; --i) text[i] = 0;
  if (!typed || text[0] == 0) {
    redrawCurrentPage();
    return false;
  }
  if (const char* refusal = fileNameRefusal(text)) {
    sayOnPage(std::string(failed) + refusal);
    return false;
  }
  return true;
}

bool saveAreaPage(int) {
  char text[fileNameSize];
  if (!askPageFileName("Save", "as", "Not saved: ", text)) return false;
  std::string name = pageSaveName(text), reason;
  if (dosFileExists(name.c_str())) {
    showAreaPrompt(overwriteQuestion);
    if (!readYesOrNo()) {
      redrawCurrentPage();
      return false;
    }
  }
  std::vector<uint8_t> file = areaPageFile(pageShown());
  if (!dosReplaceFile(name.c_str(), file.data(), file.size(), &reason)) {
    sayOnPage("Not saved: " + reason);
    return false;
  }
  keepPageAreas(name);
  sayOnPage("Saved " + name);
  return true;
}

bool loadAreaPage(int) {
  char text[fileNameSize];
  if (!askPageFileName("Load", "from", "Not loaded: ", text)) return false;
  std::string name = pageFileName(text), reason;
  std::vector<uint8_t> file;
  EditedArea areas[2];
  int count = areasOfPage(pageShown(), areas);
  uint8_t before[2][editedAreaLargest];
  for (int i = 0; i < count; ++i) std::memcpy(before[i], voiceSession.areaWorking[areas[i]], editedAreaLargest);
  std::vector<std::string> converted;
  if (!dosReadFile(name.c_str(), pageFileMost, &file, &reason) || file.size() > pageFileMost ||
      (converted = carryToModel(&file, modelName()), !takeAreaPageFile(pageShown(), file, &reason))) {
    if (file.size() > pageFileMost) reason = "The file is too long for one record";
    sayOnPage("Not loaded: " + reason);
    return false;
  }
  // The page's areas stay as they were while the question stands.
  uint8_t loaded[2][editedAreaLargest];
  for (int i = 0; i < count; ++i) {
    std::memcpy(loaded[i], voiceSession.areaWorking[areas[i]], editedAreaLargest);
    std::memcpy(voiceSession.areaWorking[areas[i]], before[i], editedAreaLargest);
  }
  if (!mayReplaceEditedTone(areas[0], before[0], loaded[0], askOnAreaPrompt)) {
    redrawCurrentPage();
    return false;
  }
  for (int i = 0; i < count; ++i) std::memcpy(voiceSession.areaWorking[areas[i]], loaded[i], editedAreaLargest);
  for (int i = 0; i < count; ++i) {
    LinkResult result = sendAreaBytes(areas[i], 0, editedAreaSize(areas[i]));
    saySendResult(result);
    if (result == linkDone) voiceSession.areaFetched[areas[i]] = true;  // the instrument holds what the page shows
  }
  keepPageAreas(name);
  // A file of another model: what its conversion changed, the kind's own line where there is one.
  if (!converted.empty()) sayOnPage(converted[converted.size() > 1 ? 1 : 0]);
  return true;
}
