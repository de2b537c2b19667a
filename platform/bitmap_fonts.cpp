// The two console fonts, decoded once from the embedded .psf.gz files. The
// glyphs are put in CP437 order by their Unicode table, so a font file that
// lists its glyphs in another order still gives the PC character set.
#include <zlib.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/fonts.h"

extern const unsigned char font8x8Gz[];
extern const std::size_t font8x8GzSize;
extern const unsigned char font8x16Gz[];
extern const std::size_t font8x16GzSize;

namespace {

// The Unicode character each CP437 code shows (0 shows nothing and has no entry).
constexpr uint16_t cp437Unicode[256] = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047, 0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067, 0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077, 0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

std::vector<unsigned char> gunzip(const unsigned char* data, std::size_t size) {
  std::vector<unsigned char> out;
  z_stream stream{};
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) return out;
  stream.next_in = const_cast<unsigned char*>(data);
  stream.avail_in = static_cast<uInt>(size);
  int status = Z_OK;
  while (status == Z_OK) {
    std::size_t used = out.size();
    out.resize(used + 16384);
    stream.next_out = out.data() + used;
    stream.avail_out = 16384;
    status = inflate(&stream, Z_NO_FLUSH);
    out.resize(out.size() - stream.avail_out);
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END) out.clear();
  return out;
}

// A parsed PSF file: glyph bitmaps one byte per row, and the Unicode
// characters each glyph stands for (empty lists when the file has no table).
struct PsfFont {
  std::size_t glyphCount = 0, height = 0;
  const unsigned char* glyphs = nullptr;
  std::vector<std::vector<uint32_t>> unicode;
};

uint32_t readLe32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }

// PSF1: 16-bit little-endian code points, FFFE starts a combining sequence, FFFF ends the glyph's list.
void readPsf1Table(const unsigned char* p, const unsigned char* end, PsfFont& font) {
  for (std::size_t g = 0; g < font.glyphCount && p + 1 < end; ++g) {
    bool inSequence = false;
    for (; p + 1 < end; p += 2) {
      uint32_t value = p[0] | p[1] << 8;
      if (value == 0xFFFF) { p += 2; break; }
      if (value == 0xFFFE) inSequence = true;
      else if (!inSequence) font.unicode[g].push_back(value);
    }
  }
}

// PSF2: UTF-8, FE starts a combining sequence, FF ends the glyph's list.
void readPsf2Table(const unsigned char* p, const unsigned char* end, PsfFont& font) {
  for (std::size_t g = 0; g < font.glyphCount && p < end; ++g) {
    bool inSequence = false;
    while (p < end && *p != 0xFF) {
      if (*p == 0xFE) { inSequence = true; ++p; continue; }
      unsigned length = *p < 0x80 ? 1 : *p >= 0xF0 ? 4 : *p >= 0xE0 ? 3 : 2;
      if (p + length > end) return;
      uint32_t value = length == 1 ? *p : *p & (0x3F >> (length - 1));
      for (unsigned i = 1; i < length; ++i) value = value << 6 | (p[i] & 0x3F);
      if (!inSequence) font.unicode[g].push_back(value);
      p += length;
    }
    ++p;
  }
}

// Only fonts 8 pixels wide are accepted; anything else leaves the font empty.
PsfFont parsePsf(const std::vector<unsigned char>& file) {
  PsfFont font;
  const unsigned char* data = file.data();
  const unsigned char* end = data + file.size();
  bool hasTable = false;
  std::size_t headerSize = 0;
  bool psf1 = file.size() >= 4 && data[0] == 0x36 && data[1] == 0x04;
  bool psf2 = file.size() >= 32 && readLe32(data) == 0x864AB572;
  if (psf1) {
    font.glyphCount = (data[2] & 1) ? 512 : 256;
    font.height = data[3];
    hasTable = (data[2] & 6) != 0;
    headerSize = 4;
  } else if (psf2) {
    headerSize = readLe32(data + 8);
    hasTable = readLe32(data + 12) & 1;
    font.glyphCount = readLe32(data + 16);
    font.height = readLe32(data + 24);
    if (readLe32(data + 20) != font.height || readLe32(data + 28) != 8) return {};
  } else {
    return {};
  }
  if (headerSize > file.size() || font.height == 0 || font.glyphCount > (file.size() - headerSize) / font.height) return {};
  font.glyphs = data + headerSize;
  font.unicode.resize(font.glyphCount);
  const unsigned char* table = font.glyphs + font.glyphCount * font.height;
  if (hasTable) (psf1 ? readPsf1Table : readPsf2Table)(table, end, font);
  return font;
}

bool glyphShows(const PsfFont& font, std::size_t glyph, uint32_t unicode) {
  for (uint32_t u : font.unicode[glyph])
    if (u == unicode) return true;
  return false;
}

// The glyph that shows CP437 code c: glyph c itself when the table agrees or
// says nothing about c, otherwise the glyph the table names for c's character.
std::size_t cp437Glyph(const PsfFont& font, unsigned c) {
  uint32_t unicode = cp437Unicode[c];
  if (unicode == 0 || (c < font.glyphCount && glyphShows(font, c, unicode))) return c;
  for (std::size_t g = 0; g < font.glyphCount; ++g)
    if (glyphShows(font, g, unicode)) return g;
  return c;
}

// Rows 0..Rows-1 of each glyph, 256 glyphs in CP437 order; blank where the font has nothing.
template <std::size_t Rows>
std::array<unsigned char, 256 * Rows> loadFont(const unsigned char* gz, std::size_t gzSize) {
  std::array<unsigned char, 256 * Rows> glyphs{};
  std::vector<unsigned char> file = gunzip(gz, gzSize);
  PsfFont font = parsePsf(file);
  for (unsigned c = 0; c < 256; ++c) {
    std::size_t g = cp437Glyph(font, c);
    if (g >= font.glyphCount) continue;
    std::memcpy(&glyphs[c * Rows], font.glyphs + g * font.height, Rows < font.height ? Rows : font.height);
  }
  return glyphs;
}

}  // namespace

const unsigned char* bitmapGlyph8x8(unsigned char c) {
  static const auto glyphs = loadFont<8>(font8x8Gz, font8x8GzSize);
  return &glyphs[c * 8];
}

const unsigned char* textGlyph8x16(unsigned char c) {
  static const auto glyphs = loadFont<16>(font8x16Gz, font8x16GzSize);
  return &glyphs[c * 16];
}
