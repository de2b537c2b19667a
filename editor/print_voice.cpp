#include "editor/print_voice.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "fields/field_tables.h"
#include "fields/value_format.h"
#include "platform/cp437.h"
#include "platform/graphics.h"
#include "platform/printer.h"
#include "screens/area_pages.h"
#include "screens/link_notices.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

constexpr unsigned printBoxMs = 2000;

enum { labelColumn = 2, valueColumn = 33 };

// One line: the label, then the value in a column of its own, in UTF-8 from
// the screen's code page 437. The label goes without the blanks that place it
// on its page, so every label starts in the same column; the columns count
// characters, not bytes.
void addLine(std::string* text, const char* label, const char* value) {
  while (*label == ' ') ++label;
  int width = static_cast<int>(std::strlen(label));  // one character a byte in code page 437
  *text += std::string(labelColumn, ' ') + cp437ToUtf8(label);
  *text += std::string(std::max(1, valueColumn - labelColumn - width), ' ') + cp437ToUtf8(value) + "\n";
}

std::string commonListing() {
  std::string text;
  char value[valueTextSize];
  for (CommonField field = 0; field < commonFieldCount; ++field) {
    commonValueText(value, voiceSession.workingVoice, field);
    addLine(&text, commonFieldParameter(field).prompt, value);
  }
  return text;
}

}  // namespace

std::string voiceListing() {
  std::string text = "Tessaline voice listing\n\n" + commonListing();
  for (int partial = 0; partial < partialCount; ++partial) {
    text += "\nPartial " + std::to_string(partial + 1) + "\n";
    for (const auto& section : partialSections) {
      text += std::string(" ") + section.name + "\n";  // tells apart labels such as "Level1:" of several sections
      for (PartialField field = 0; field < partialFieldCount; ++field) {
        if (!fieldInByteRun(field, section.first, section.length)) continue;
        char value[valueTextSize];
        partialValueText(value, partial, field);
        addLine(&text, partialFieldParameter(field).prompt, value);
      }
    }
  }
  return text;
}

std::string areaPageListing(EditPage page) {
  const AreaPageFields& fields = pageFields(page);
  std::string text = std::string("Tessaline ") + areaPageTitle(page) + " listing\n\n";
  char value[valueTextSize];
  for (int item = 0; item < fields.singleCount; ++item) {
    const AreaField& field = fields.singles[item];
    areaValueText(value, voiceSession.areaWorking[field.area], field, 0);
    addLine(&text, areaFieldPrompt(field), value);
  }
  for (int row = 0; row < areaGridRows(page); ++row) {
    char heading[areaRowHeadingSize];
    areaRowHeading(page, row, heading);
    if (row > 0 || fields.singleCount > 0) text += "\n";  // the title's blank line stands before the first
    text += std::string(heading) + "\n";
    for (int column = 0; column < fields.columnCount; ++column) {
      const AreaField& field = fields.columns[column];
      if (!areaFieldHasRow(page, field, row)) continue;
      areaValueText(value, voiceSession.areaWorking[field.area], field, row);
      addLine(&text, areaFieldPrompt(field), value);
    }
  }
  return text;
}

void printListing(const std::string& listing) {
  std::string reason, file;
  PrintOutcome outcome = printText(listing, &reason, &file);
  std::string said = outcome == printedToSpooler   ? std::string("Listing sent to the printer")
                     : outcome == printedToFile    ? "Listing written to " + file
                     : outcome == printNotAnswered ? std::string("Not printed: the printer did not answer")
                                                   : "Not printed: " + reason;
  showNoticeBox(said.c_str(), printBoxMs);
}
