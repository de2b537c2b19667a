#pragma once
// The fields of the patch, rhythm setup and parts pages: what each one
// edits in which area (voice/edited_areas.h), how its value is stepped, typed
// and shown. A page has single fields and a grid: columns of a field each,
// rows of records (the patch's upper and lower tone, the rhythm keys, the
// parts); a grid field's byte of row r lies at offset + r x rowStride, where
// eachRecord is the stride of its area's records (a rhythm key's 4 bytes, a
// part's timbre's 16).
#include <cstdint>
#include <string>

#include "fields/page_rows.h"
#include "fields/value_text.h"
#include "voice/edited_areas.h"
#include "voice/instrument_model.h"
#include "voice/record_maps.h"

struct AreaField {
  const char* label;   // on the page: a single's row, a grid's column heading
  const char* prompt;  // on the prompt line, with the range typed entry takes
  EditedArea area;
  int16_t offset;      // of row 0
  int16_t rowStride;
  ValueKind kind;       // the record map's, for the parameter at offset
  uint8_t rows;        // a grid column that stops short (the pans: no part R); 0 all the page's rows
  bool fromRecordMap = false;  // its kind and prompt are the current model's map's for the offset
};

enum : int16_t { eachRecord = -0x8000 };

struct AreaPageFields {
  const AreaField* singles;
  int singleCount;
  const AreaField* columns;
  int columnCount;
  int fixedRows;               // grid rows, or 0 for a row each record of the grid's area
  const char* const* rowName;  // each row's name, or nullptr where the area's record labels name them
  const char* rowWord;         // what a row is, said before its name ("Key", "Part"), or nullptr
};
// The fields of a page of areas (its row's); the parts page's level and pan
// are the parts' own where the model keeps them there rather than in its system.
const AreaPageFields& pageFields(EditPage page);
extern const AreaPageFields partLevelPageFields;

// The kind and prompt of the parameter at the field's offset in the current
// model's record map (an MT-32's reverb mode has four values, a D-110's
// timbre an output assign where the D-10 has a reverb switch); the D-10's
// where the model's map has none there.
ValueKind areaFieldKind(const AreaField& field);
const char* areaFieldPrompt(const AreaField& field);

// The field of item n of a page: the singles, then the grid's columns.
const AreaField& areaItemField(EditPage page, int item);
int areaItemCount(EditPage page);
bool isGridItem(EditPage page, int item);
// The grid's rows on the model the editor runs on.
int areaGridRows(EditPage page);
bool areaFieldHasRow(EditPage page, const AreaField& field, int row);
int areaFieldOffset(const AreaField& field, int row);

// A grid row's name as the grid shows it ("Upper", "C#1", "R"), and with the
// word for what it is before it ("Upper", "Key C#1", "Part R"), as the prompt
// and the printed listing name it.
enum { areaRowHeadingSize = 16 };
void areaRowName(EditPage page, int row, char* name);  // recordLabelSize bytes
void areaRowHeading(EditPage page, int row, char* heading);  // areaRowHeadingSize bytes

// The value as stored (group x 64 + number for a tone), and storing one.
int areaValue(const uint8_t* bytes, const AreaField& field, int row);
void setAreaValue(uint8_t* bytes, const AreaField& field, int row, int value);
// The bytes a change of the field is sent as: its own, and for a partial
// reserve the group of nine, which the instrument takes only as a whole.
void areaSentRun(const AreaField& field, int row, int* first, int* count);

enum { reserveParts = systemParts };
// The partials the other parts leave for this part's reserve.
int partialsFree(const uint8_t* system, int part);

// What the fields layer keeps of a session: the names of the tone memory's
// tones as last read (empty where unknown), which the tone fields show beside
// the tone's number.
enum { memoryToneCount = 64, toneNameLength = 10 };
struct FieldsState {
  char memoryToneName[memoryToneCount][toneNameLength + 1] = {};
  bool operator==(const FieldsState&) const = default;
};
extern FieldsState fieldsState;

// The value as the page shows it (at most valueTextSize bytes with the
// terminator), by the one text routine (value_text.h); typed entry reads a
// value with parseCodedText, a tone as it shows: its reference, with or
// without its name.
void areaValueText(char* buffer, const uint8_t* bytes, const AreaField& field, int row);
// The values typed entry takes, in the kind's own words, for the prompt
// line when a typed value is refused: "Room 1 ... Off or 0 ... 8".
std::string areaRangeText(ValueKind kind);
// The parameter's name as the prompt says it ("Reverb Mode"), without its range.
std::string areaFieldName(const AreaField& field);
// The field's label on its page: the page's own, but the model's name for
// the parameter where its map names it otherwise than the D-10's (an
// MT-32's rhythm key plays a "Timbre", a D-110's part has an "Output
// Assign"), cut to its first word where room characters do not hold it.
std::string areaFieldLabel(const AreaField& field, int room);
// Steps the value up or down, wrapping; a partial reserve stays within what
// is free, and false means the step was refused and nothing changed.
bool stepAreaValue(uint8_t* bytes, const AreaField& field, int row, bool up);
