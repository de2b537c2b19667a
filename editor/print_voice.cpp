#include "editor/print_voice.h"

#include <string>

#include "fields/field_tables.h"
#include "fields/value_format.h"
#include "platform/graphics.h"
#include "platform/printer.h"
#include "voice/link_message.h"
#include "voice/voice_image.h"

namespace {

enum { printBoxHeight = 24, printBoxMargin = 8 };
constexpr unsigned printBoxMs = 2000;

// One line: the label in a column of 30, then the value.
void addLine(std::string* text, const char* label, const char* value) {
  std::string line = std::string("  ") + label;
  line.resize(33, ' ');
  *text += line + value + "\n";
}

std::string commonListing() {
  std::string text;
  char value[valueTextSize];
  for (CommonField field = 0; field < commonFieldCount; ++field) {
    commonValueText(value, workingVoice, field);
    addLine(&text, commonFieldLabel[field], value);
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
        addLine(&text, fieldLabel[field], value);
      }
    }
  }
  return text;
}

void printVoice() {
  std::string reason;
  PrintOutcome outcome = printText(voiceListing(), &reason);
  std::string said = outcome == printedToSpooler ? std::string("Listing sent to the printer")
                     : outcome == printedToFile  ? std::string("Listing written to ") + printFileName
                                                 : "Not printed: " + reason;
  showCentredBox(said.c_str(), grTextWidth(said.c_str()) + 2 * printBoxMargin, printBoxHeight, printBoxMs);
}
