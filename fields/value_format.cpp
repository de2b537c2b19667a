#include "fields/value_format.h"

#include <cstddef>
#include <cstdio>

#include "voice/voice_image.h"
#include "voice/voice_session.h"

// Indexed by semitone above C, with one spelling for each black key: a typed Db4 is accepted by
// parseKey but shows as C#4.
const char noteNames[noteNameCount][3] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};

namespace {

enum { bank1WaveCount = 128, starredWaveCount = 30 };

// Must be constexpr, since buildWaveNames reads it during compilation. The position is the wave
// number, and the longest names take 21 characters and a terminator.
constexpr char bank1WaveNames[bank1WaveCount][waveNameSize] = {
    "Bass Drum 1", "Bass Drum 2", "Bass Drum 3", "Snare Drum 1", "Snare Drum 2", "Snare Drum 3", "Snare Drum 4",
    "Tom Tom 1", "Tom Tom 2", "High-Hat", "High-Hat Loop", "Crash Cymbal 1", "Crash Cymbal 2 Loop", "Ride Cymbal 1",
    "Ride Cymbal 2 Loop", "Cup", "China Cymbal 1", "China Cymbal 2 Loop", "Rim Shot", "Hand Clap", "Mute High Conga",
    "Conga", "Bongo", "Cowbell", "Tambourine", "Agogo", "Claves", "Timbale High", "Timbale Low", "Cabasa",
    "Timpani Attack", "Timpani", "Acoustic Piano High", "Acoustic Piano Low", "Piano Forte Thump", "Organ Percussion",
    "Trumpet", "Lips", "Trombone", "Clarinet", "Flute High", "Flute Low", "Steamer", "Indian Flute", "Breath",
    "Vibraphone High", "Vibraphone Low", "Marimba", "Xylophone High", "Xylophone Low", "Kalimba", "Wind Bell",
    "Chime Bar", "Hammer", "Guiro", "Chink", "Nails", "Fretless Bass", "Pull Bass", "Slap Bass", "Thump Bass",
    "Acoustic Bass", "Electric Bass", "Gut Guitar", "Steel Guitar", "Dirty Guitar", "Pizzicato", "Harp", "ContraBass",
    "Cello", "Violin 1", "Violin 2", "Koto", "Draw Bars Loop", "High Organ Loop", "Low Organ Loop", "Trumpet Loop",
    "Trombone Loop", "Sax 1 Loop", "Sax 2 Loop", "Reed Loop", "Slap Bass Loop", "Acoustic Bass Loop",
    "Electric Bass 1 Loop", "Electric Bass 2 Loop", "Gut Guitar Loop", "Steel Guitar Loop", "Electric Guitar Loop",
    "Clav Loop", "Cello Loop", "Violin Loop", "Electric Piano 1 Loop", "Electric Piano 2 Loop", "Harpsichord 1 Loop",
    "Harpsichord 2 Loop", "Telephone Bell Loop", "Female Voice 1 Loop", "Female Voice 2 Loop", "Male Voice 1 Loop",
    "Male Voice 2 Loop", "Spectrum 1 Loop", "Spectrum 2 Loop", "Spectrum 3 Loop", "Spectrum 4 Loop",
    "Spectrum 5 Loop", "Spectrum 6 Loop", "Spectrum 7 Loop", "Spectrum 8 Loop", "Spectrum 9 Loop", "Spectrum 10 Loop",
    "Noise Loop", "Shot 1", "Shot 2", "Shot 3", "Shot 4", "Shot 5", "Shot 6", "Shot 7", "Shot 8", "Shot 9", "Shot 10",
    "Shot 11", "Shot 12", "Shot 13", "Shot 14", "Shot 15", "Shot 16", "Shot 17"};

// The first waves of bank 2 are those of bank 1 with a "*"; the table is
// built from bank 1 when the program is compiled, so each name is written once.
struct WaveNameTable {
  char names[waveNameCount][waveNameSize];
};

// The empty braces zero the whole table, which is what terminates a starred name: the copy stops
// before the zero and the star takes its place.
constexpr WaveNameTable buildWaveNames() {
  WaveNameTable table{};
  for (int i = 0; i < bank1WaveCount; ++i)
    for (int c = 0; c < waveNameSize; ++c) table.names[i][c] = bank1WaveNames[i][c];
  for (int i = 0; i < starredWaveCount; ++i) {
    int c = 0;
    for (; bank1WaveNames[i][c] != 0; ++c) table.names[bank1WaveCount + i][c] = bank1WaveNames[i][c];
    table.names[bank1WaveCount + i][c] = '*';
  }
  return table;
}

constexpr WaveNameTable waveNameTable = buildWaveNames();

// Past the named waves, index 158 to 221 are "Loop 1" to "Loop 64", and 222 to 255 are "Jam 1
// Loop" to "Jam 34 Loop".
enum { firstBuiltLoop = waveNameCount, firstJamLoop = 222 };

}  // namespace

// Binds the public name to the array inside the private table, so the names are not stored twice.
const char (&waveNames)[waveNameCount][waveNameSize] = waveNameTable.names;

namespace {

// The writers below take the room left in the caller's buffer, so that a
// text composed of parts never runs past valueTextSize.
void writeKey(char* buffer, std::size_t room, unsigned key) {
  // Keeping the low byte bounds the octave: even 255 gives just "Eb22".
  key &= 0xFF;
  std::snprintf(buffer, room, "%s%u", noteNames[key % 12], key / 12 + 1);
}

// Waveforms 2 and 3 play bank 2, whose waves follow bank 1's 128; the sum
// is taken as a byte like every other value.
void writeWaveName(char* buffer, std::size_t room, unsigned waveform, unsigned wave) {
  // Waveform 2 with wave 5 gives 133, "Snare Drum 3*". A wave over 127 in bank 2 wraps: 200 + 128
  // becomes 72.
  unsigned index = (wave + ((waveform & 0xFF) >= 2 ? 128 : 0)) & 0xFF;
  if (index < firstBuiltLoop) {
    std::snprintf(buffer, room, "%s", waveNames[index]);
  } else if (index < firstJamLoop) {
    std::snprintf(buffer, room, "Loop %u", index - (firstBuiltLoop - 1));
  } else {
    std::snprintf(buffer, room, "Jam %u Loop", index - (firstJamLoop - 1));
  }
}

}  // namespace

void formatKey(char* buffer, int key) { writeKey(buffer, valueTextSize, unsigned(key)); }

void formatBiasPoint(char* buffer, int value) {
  uint8_t point = uint8_t(value);
  codedValueText(buffer, &point, biasPointKind);
}

// An index past the table only arrives with a voice from outside; one that
// is no byte at all is said as the number it is.
void formatKeyfollow(char* buffer, int index) {
  uint8_t stored = uint8_t(index);
  if (stored == index) codedValueText(buffer, &stored, pitchKeyfollowKind);
  else std::snprintf(buffer, valueTextSize, "?%d", index);
}

void formatWaveName(char* buffer, int waveform, int wave) {
  writeWaveName(buffer, valueTextSize, unsigned(waveform), unsigned(wave));
}

// The word a byte of the kind shows.
namespace {
const char* kindWord(ValueKind kind, int value) {
  const ValueKindRow& coding = valueKinds[kind];
  return coding.words[value >= 0 && value < coding.wordCount ? value : coding.otherWord];
}
}  // namespace

const char* switchWord(int value) { return kindWord(switchKind, value); }

const char* waveformName(int value) { return kindWord(waveformKind, value); }

void partialValueText(char* buffer, int partial, PartialField field, ValueTextStyle style) {
  partialValueText(buffer, voiceSession.workingVoice, partial, field, style);
}

void partialValueText(char* buffer, const uint8_t* image, int partial, PartialField field, ValueTextStyle style) {
  parameterText(buffer, image + partialImageOffset(partial, 0), partialFieldParameter(field), style);
}

void commonValueText(char* buffer, const uint8_t* image, CommonField field) {
  parameterText(buffer, image + commonBlockOffset, commonFieldParameter(field));
}
