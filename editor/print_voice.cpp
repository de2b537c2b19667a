#include "editor/print_voice.h"

#include <string>

#include "fields/field_tables.h"
#include "fields/value_format.h"
#include "platform/printer.h"
#include "voice/voice_image.h"

namespace {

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
    for (PartialField field = 0; field < partialFieldCount; ++field) {
      char value[valueTextSize];
      partialValueText(value, partial, field);
      addLine(&text, fieldLabel[field], value);
    }
  }
  return text;
}

void printVoice() { printText(voiceListing()); }
