/*
 * Turns CP932 face names into opened FreeType faces and renders from them, either one character at
 * a time as 65-level glyphs or a whole text as a stamp of 8-bit coverage. Both ways get their face
 * through OpenFace, share one decoder and load glyphs through LoadGrey. A face has one glyph slot
 * and one current pixel size, so each load overwrites the one before. Rasterise therefore copies
 * its result into last_, and RenderText drops that cached glyph and puts the selected face's size
 * back.
 */
#include "platform/freetype_fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>

#include "platform/cp932.h"

namespace qe {

// Owns the FreeType instance; ft stays null when initialisation fails, and OpenFace then returns
// null for every name. Faces must be released before it, which holds because faces_ is declared
// after library_ and so is destroyed first.
struct FreeTypeFonts::Library {
  FT_Library ft = nullptr;
  Library() {
    if (FT_Init_FreeType(&ft) != 0) ft = nullptr;
  }
  ~Library() {
    if (ft) FT_Done_FreeType(ft);
  }
};

struct FreeTypeFonts::Face {
  FT_Face ft = nullptr;
  std::string family;
  int em = 0;  // the pixel size last set
  ~Face() {
    if (ft) FT_Done_Face(ft);
  }
  // The size is clamped to 1..1000, so a request for 0 gives 1. em changes only when FreeType
  // accepts the size, so metrics computed from it match the glyphs rendered.
  void SetEm(int pixels) {
    pixels = std::clamp(pixels, 1, 1000);
    if (pixels != em && FT_Set_Pixel_Sizes(ft, 0, static_cast<FT_UInt>(pixels)) == 0) em = pixels;
  }
  // Ascent and descent in font units: the Windows metrics of the OS/2 table when present.
  std::pair<int, int> LineUnits() const {
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2));
    // FreeType marks a missing OS/2 table with version 0xFFFF. A table whose two values are both
    // zero is passed over too, since it would give a line of no height.
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
      return {os2->usWinAscent, os2->usWinDescent};
    }
    return {ft->ascender, -ft->descender};
  }
  int AscentPixels() const {
    const int units = std::max(1, static_cast<int>(ft->units_per_EM));
    return (LineUnits().first * em + units / 2) / units;
  }
};

namespace {

// The Unicode code point of CP932 character `code`, or 0 when it has none.
char32_t CodePointOf(Cp932Decoder& decoder, uint16_t code) {
  char bytes[2];
  size_t count = 0;
  if (code > 0xFF) bytes[count++] = static_cast<char>(code >> 8);
  bytes[count++] = static_cast<char>(code & 0xFF);
  const std::string utf8 = decoder.ToUtf8(std::string_view(bytes, count));
  if (utf8.empty()) return 0;
  const auto* u = reinterpret_cast<const unsigned char*>(utf8.data());
  char32_t cp = 0;
  size_t length = 1;
  if (u[0] < 0x80) {
    cp = u[0];
  } else if ((u[0] & 0xE0) == 0xC0) {
    cp = u[0] & 0x1F;
    length = 2;
  } else if ((u[0] & 0xF0) == 0xE0) {
    cp = u[0] & 0x0F;
    length = 3;
  } else {
    cp = u[0] & 0x07;
    length = 4;
  }
  if (utf8.size() != length) return 0;  // more than one character: not one CP932 code
  // Each continuation byte adds six bits: code 0x82A0 becomes E3 81 82, whose lead byte leaves 3,
  // then 0xC1, then 0x3042.
  for (size_t i = 1; i < length; ++i) cp = (cp << 6) | (u[i] & 0x3F);
  return cp == 0xFFFD ? 0 : cp;
}

// The code points of a CP932 text.
std::u32string CodePoints(Cp932Decoder& decoder, std::string_view cp932) {
  std::u32string out;
  for (size_t i = 0; i < cp932.size(); ++i) {
    const auto lead = static_cast<uint8_t>(cp932[i]);
    uint16_t code = lead;
    // Bytes 0xA1 to 0xDF are single-byte katakana and stay alone. A lead byte that ends the text
    // has no trail byte to read and is looked up as a single byte.
    if (((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)) &&
        i + 1 < cp932.size()) {
      code = static_cast<uint16_t>(lead << 8 | static_cast<uint8_t>(cp932[++i]));
    }
    if (char32_t cp = CodePointOf(decoder, code)) out.push_back(cp);
  }
  return out;
}

// Loads and renders the glyph of `cp` into the face's slot as 8-bit grey; false when the face
// has no glyph for it or the glyph is blank.
bool LoadGrey(FT_Face face, char32_t cp, bool bold, int em) {
  const FT_UInt index = FT_Get_Char_Index(face, cp);
  if (index == 0) return false;
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL) != 0) return false;
  if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return false;
  // The strength is in 1/64 pixel: em 48 gives 128, two pixels, while em 10 gives 26 and is raised
  // to 32, half a pixel. Only the outline grows, so the advance stays that of the regular weight.
  if (bold) {
    // A synthetic bold about one pixel wider at the game font's sizes.
    const FT_Pos strength = std::max<FT_Pos>(32, em * 64 / 24);
    FT_Outline_EmboldenXY(&face->glyph->outline, strength, strength / 2);
  }
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  return bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && bitmap.width > 0 && bitmap.rows > 0;
}

}  // namespace

FreeTypeFonts::FreeTypeFonts() : library_(std::make_unique<Library>()) {}
FreeTypeFonts::~FreeTypeFonts() = default;

FreeTypeFonts::Face* FreeTypeFonts::OpenFace(std::string_view cp932_name) {
  if (!library_->ft) return nullptr;
  // Failures are stored as null entries too, so a name without a usable font is searched for only
  // once.
  if (auto it = faces_.find(cp932_name); it != faces_.end()) return it->second.get();
  auto face = std::make_unique<Face>();
  const FontFile file = directory_.Find(Cp932ToUtf8(cp932_name));
  if (file.path.empty() ||
      FT_New_Face(library_->ft, file.path.c_str(), file.index, &face->ft) != 0) {
    face->ft = nullptr;
  }
  face->family = file.family;
  Face* opened = face->ft ? face.get() : nullptr;
  faces_.emplace(std::string(cp932_name), opened ? std::move(face) : nullptr);
  return opened;
}

void FreeTypeFonts::SelectFace(std::string_view name, int emPixels, bool bold) {
  Face* face = OpenFace(name);
  if (face) face->SetEm(emPixels);
  // The cached glyph depends on face, em and weight; selecting the same three again keeps it.
  if (face != selected_ || emPixels != emPixels_ || bold != bold_) lastValid_ = false;
  selected_ = face;
  selectedFamily_ = face ? face->family : std::string();
  emPixels_ = emPixels;
  bold_ = bold;
}

int FreeTypeFonts::Ascent() {
  return selected_ ? selected_->AscentPixels() : 0;
}

bool FreeTypeFonts::Rasterise(uint16_t code) {
  if (lastValid_ && lastCode_ == code) return lastRendered_;
  lastValid_ = true;
  lastCode_ = code;
  lastRendered_ = false;
  last_ = GlyphImage{};
  if (!selected_) return false;
  selected_->SetEm(emPixels_);
  const char32_t cp = CodePointOf(decoder_, code);
  if (cp == 0 || !LoadGrey(selected_->ft, cp, bold_, selected_->em)) return false;
  const FT_GlyphSlot slot = selected_->ft->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  last_.width = static_cast<int>(bitmap.width);
  last_.height = static_cast<int>(bitmap.rows);
  // Rounds up to a multiple of four: width 13 gives 16, width 16 stays 16. The padding bytes keep
  // level 0.
  last_.stride = (last_.width + 3) & ~3;
  last_.originX = slot->bitmap_left;
  last_.originY = slot->bitmap_top;
  last_.levels.assign(static_cast<size_t>(last_.stride) * last_.height, 0);
  for (int j = 0; j < last_.height; ++j) {
    const uint8_t* src = bitmap.buffer + static_cast<ptrdiff_t>(j) * bitmap.pitch;
    uint8_t* dst = last_.levels.data() + static_cast<size_t>(j) * last_.stride;
    // 0..255 coverage to the 65 levels 0..64, rounded.
    for (int k = 0; k < last_.width; ++k) dst[k] = static_cast<uint8_t>((src[k] * 64 + 127) / 255);
  }
  lastRendered_ = true;
  return true;
}

size_t FreeTypeFonts::GlyphBytes(uint16_t code) {
  return Rasterise(code) ? last_.levels.size() : 0;
}

bool FreeTypeFonts::RenderGlyph(uint16_t code, GlyphImage& out) {
  if (!Rasterise(code)) {
    out = GlyphImage{};
    return false;
  }
  out = last_;
  return true;
}

void FreeTypeFonts::DrawText(PixelRows target, int x, int y, std::string_view text,
                             const PlainTextStyle& style) {
  if (!target.pixels) return;
  TextStamp stamp;
  RenderText(text, style, stamp);
  PaintTextStamp(target, x, y, stamp, style.colour);
}

void FreeTypeFonts::RenderText(std::string_view text, const PlainTextStyle& style, TextStamp& out) {
  out.glyphs.clear();
  Face* face = OpenFace(style.face);
  if (!face || style.cellHeight <= 0) return;
  // The cell height is ascent plus descent; the em follows from the face's proportions.
  const auto [ascent_units, descent_units] = face->LineUnits();
  const int line_units = std::max(1, ascent_units + descent_units);
  const int units = std::max(1, static_cast<int>(face->ft->units_per_EM));
  // With 1000 units per em, ascent 1000 and descent 200, a cell of 24 pixels gives (24000 + 600) /
  // 1200 = 20.
  const int em = std::max(1, (style.cellHeight * units + line_units / 2) / line_units);
  face->SetEm(em);
  lastValid_ = false;  // the glyph slot and maybe the size of the selected face change
  const int64_t baseline = (ascent_units * face->em + line_units / 2) / units;
  int64_t pen = 0;
  for (char32_t cp : CodePoints(decoder_, text)) {
    const FT_UInt index = FT_Get_Char_Index(face->ft, cp);
    if (index == 0) continue;
    // LoadGrey also fails for a blank glyph such as a space, which has no bitmap but still moves
    // the pen, so the glyph is then loaded again just for its advance.
    if (LoadGrey(face->ft, cp, style.bold, face->em)) {
      const FT_GlyphSlot slot = face->ft->glyph;
      const FT_Bitmap& bitmap = slot->bitmap;
      TextStamp::Glyph& glyph = out.glyphs.emplace_back();
      glyph.pen = pen;
      glyph.left = slot->bitmap_left;
      // bitmap_top counts up from the baseline while top counts down from the cell's top: baseline
      // 20 and bitmap_top 17 give row 3.
      glyph.top = baseline - slot->bitmap_top;
      glyph.width = static_cast<int>(bitmap.width);
      glyph.height = static_cast<int>(bitmap.rows);
      glyph.coverage.resize(static_cast<size_t>(bitmap.width) * bitmap.rows);
      for (unsigned j = 0; j < bitmap.rows; ++j) {
        const uint8_t* src = bitmap.buffer + static_cast<ptrdiff_t>(j) * bitmap.pitch;
        std::copy(src, src + bitmap.width, glyph.coverage.data() + size_t{j} * bitmap.width);
      }
    } else if (FT_Load_Glyph(face->ft, index, FT_LOAD_NO_BITMAP) != 0) {
      continue;
    }
    pen += face->ft->glyph->advance.x;
  }
  // Ascent reads the face's current size without setting it, so the selected em has to be back
  // before returning.
  if (selected_ == face) face->SetEm(emPixels_);
}

std::vector<std::string> FreeTypeFonts::InstalledFonts() {
  std::vector<std::string> names;
  for (const std::string& family : directory_.Families()) {
    std::string cp932;
    if (Utf8ToCp932(family, &cp932)) names.push_back(std::move(cp932));
  }
  // Byte order in CP932 can differ from that of the UTF-8 names, so sorting comes after the
  // conversion.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace qe
