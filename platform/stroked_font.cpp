// The stroked Gothic font, parsed once from the embedded Hershey JHF text.
// Each glyph record: a 5-character number, a 3-character count of coordinate
// pairs (the first pair being the left and right extent), then the pairs as
// characters offset by 'R'; the pair " R" lifts the pen. Long records may
// continue on the next line.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "platform/fonts.h"

extern const unsigned char gothicJhf[];
extern const std::size_t gothicJhfSize;

namespace {

constexpr unsigned firstChar = 32, lastChar = 126;

struct GothicFont {
  std::array<StrokedGlyph, lastChar - firstChar + 1> glyphs{};
  int top = 0, bottom = 0;
};

// Reads one record starting at pos; false at the end of the text or on a malformed record.
bool readRecord(const std::string& text, std::size_t& pos, StrokedGlyph& glyph) {
  while (pos < text.size() && (text[pos] == '\n' || text[pos] == '\r')) ++pos;
  if (pos + 8 > text.size()) return false;
  int pairs = 0;
  for (std::size_t i = pos + 5; i < pos + 8; ++i) {
    if (text[i] == ' ') continue;
    if (text[i] < '0' || text[i] > '9') return false;
    pairs = pairs * 10 + (text[i] - '0');
  }
  pos += 8;
  std::string body;
  while (body.size() < 2u * pairs && pos < text.size()) {
    if (text[pos] != '\n' && text[pos] != '\r') body += text[pos];
    ++pos;
  }
  if (pairs < 1 || body.size() < 2u * pairs) return false;
  glyph.left = body[0] - 'R';
  glyph.right = body[1] - 'R';
  glyph.strokes.assign(1, {});
  for (std::size_t i = 2; i + 1 < body.size(); i += 2) {
    if (body[i] == ' ' && body[i + 1] == 'R') {
      glyph.strokes.emplace_back();
      continue;
    }
    glyph.strokes.back().push_back({static_cast<int8_t>(body[i] - 'R'), static_cast<int8_t>(body[i + 1] - 'R')});
  }
  std::erase_if(glyph.strokes, [](const auto& stroke) { return stroke.size() < 2; });
  return true;
}

int extremeY(const StrokedGlyph& glyph, bool highest) {
  int result = 0;
  for (const auto& stroke : glyph.strokes)
    for (StrokePoint p : stroke) result = highest ? std::min(result, int{p.y}) : std::max(result, int{p.y});
  return result;
}

GothicFont parseGothic() {
  GothicFont font;
  std::string text(reinterpret_cast<const char*>(gothicJhf), gothicJhfSize);
  std::size_t pos = 0;
  for (StrokedGlyph& glyph : font.glyphs)
    if (!readRecord(text, pos, glyph)) break;
  for (unsigned c = 'A'; c <= 'Z'; ++c) font.top = std::min(font.top, extremeY(font.glyphs[c - firstChar], true));
  for (unsigned c = 'a'; c <= 'z'; ++c) font.bottom = std::max(font.bottom, extremeY(font.glyphs[c - firstChar], false));
  if (font.bottom <= font.top) font.bottom = font.top + 1;
  return font;
}

const GothicFont& gothic() {
  static const GothicFont font = parseGothic();
  return font;
}

}  // namespace

const StrokedGlyph& gothicGlyph(unsigned char c) {
  if (c < firstChar || c > lastChar) c = ' ';
  return gothic().glyphs[c - firstChar];
}

int gothicTop() { return gothic().top; }
int gothicBottom() { return gothic().bottom; }
