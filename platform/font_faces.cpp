/*
 * Picks an installed font file for a requested family name and lists the installed family names,
 * both through fontconfig. A lookup falls through three stages: the exact family, a substitute
 * chosen from hints in the name, then fontconfig's own nearest match for Japanese. An empty path
 * in the result means a stage found nothing, and it sends the lookup on to the next one. All
 * queries share the one configuration loaded at construction; if that load failed, lookups and
 * lists come back empty.
 */
#include "platform/font_faces.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace qe {

namespace {

// Changes only the bytes A to Z. In UTF-8 every byte of a Japanese character lies outside that
// range, so such names pass through intact.
std::string AsciiLower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

struct ConfigFree {
  void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
struct PatternFree {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct FontSetFree {
  void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
struct ObjectSetFree {
  void operator()(FcObjectSet* s) const { FcObjectSetDestroy(s); }
};

// The strings fontconfig hands out belong to the pattern, so they are copied here and the result
// outlives it. Without a file the result stays empty; a missing index counts as 0.
FontFile FileOf(FcPattern* font) {
  FontFile file;
  FcChar8* path = nullptr;
  FcChar8* family = nullptr;
  int index = 0;
  if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch) return file;
  if (FcPatternGetInteger(font, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
  file.path = reinterpret_cast<const char*>(path);
  file.index = index;
  if (FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch) {
    file.family = reinterpret_cast<const char*>(family);
  }
  return file;
}

// The regular face of an installed family named exactly `family` (any of its names, ASCII
// letters in any case), preferring outline fonts.
FontFile InstalledFamilyFile(FcConfig* config, std::string_view family) {
  if (family.empty()) return {};
  std::unique_ptr<FcPattern, PatternFree> pattern(FcPatternCreate());
  // The empty pattern selects every font, but the listed fonts carry only the properties named
  // here. One read in the loop below must be added to this list too.
  std::unique_ptr<FcObjectSet, ObjectSetFree> objects(
      FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_INDEX, FC_WEIGHT, FC_SLANT, FC_OUTLINE, nullptr));
  std::unique_ptr<FcFontSet, FontSetFree> fonts(FcFontList(config, pattern.get(), objects.get()));
  if (!fonts) return {};
  const std::string wanted = AsciiLower(family);
  FontFile best;
  int best_score = -1;
  for (int i = 0; i < fonts->nfont; ++i) {
    FcPattern* font = fonts->fonts[i];
    bool named = false;
    FcChar8* name = nullptr;
    // A font may have several family names; the loop ends when index n is past the last one.
    for (int n = 0; FcPatternGetString(font, FC_FAMILY, n, &name) == FcResultMatch; ++n) {
      if (AsciiLower(reinterpret_cast<const char*>(name)) == wanted) named = true;
    }
    if (!named) continue;
    FcBool outline = FcFalse;
    FcPatternGetBool(font, FC_OUTLINE, 0, &outline);
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
    int slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(font, FC_SLANT, 0, &slant);
    FontFile file = FileOf(font);
    if (file.path.empty()) continue;
    // Outline first, then upright, then the weight nearest regular, then the path for a
    // stable choice.
    const int score = (outline ? 100000 : 0) + (slant == FC_SLANT_ROMAN ? 10000 : 0) -
                      std::abs(weight - FC_WEIGHT_REGULAR);
    // An upright outline bold (weight 200, regular 80) scores 110000 - 120 = 109880 and beats a
    // slanted outline regular at 100000.
    if (score > best_score || (score == best_score && file.path < best.path)) {
      best = file;
      best_score = score;
    }
  }
  return best;
}

// fontconfig's choice for a Japanese font of the family's kind.
FontFile MatchedJapaneseFile(FcConfig* config, bool mincho) {
  std::unique_ptr<FcPattern, PatternFree> pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY,
                     reinterpret_cast<const FcChar8*>(mincho ? "serif" : "sans-serif"));
  FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
  // Both substitutions must run before FcFontMatch, which expects a completed pattern. The match
  // is the nearest font, not necessarily one of the family asked for.
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  std::unique_ptr<FcPattern, PatternFree> font(FcFontMatch(config, pattern.get(), &result));
  if (!font) return {};
  return FileOf(font.get());
}

}  // namespace

std::string FallbackFamily(std::string_view utf8_name) {
  const std::string name = AsciiLower(utf8_name);
  const bool mincho = Contains(name, "明朝") || Contains(name, "mincho") ||
                      Contains(name, "serif") || Contains(name, "みんちょう");
  // The parts are compared with the lowered name, so their ASCII letters must be lower case: "MS
  // PGothic" becomes "ms pgothic" and gives IPAPGothic. The full-width Ｐ is not lowered and is
  // looked for as it is.
  const bool proportional = Contains(name, "Ｐ") || Contains(name, "pゴシック") ||
                            Contains(name, "p明朝") || Contains(name, "pgothic") ||
                            Contains(name, "pmincho") || Contains(name, "p gothic") ||
                            Contains(name, "p mincho");
  if (mincho) return proportional ? "IPAPMincho" : "IPAMincho";
  return proportional ? "IPAPGothic" : "IPAGothic";
}

struct FontDirectory::Config {
  std::unique_ptr<FcConfig, ConfigFree> fc{FcInitLoadConfigAndFonts()};
};

FontDirectory::FontDirectory() : config_(std::make_unique<Config>()) {}
// Defined here because destroying the owned Config needs its complete type.
FontDirectory::~FontDirectory() = default;

FontFile FontDirectory::Find(std::string_view utf8_name) {
  FcConfig* config = config_->fc.get();
  if (!config) return {};
  if (FontFile file = InstalledFamilyFile(config, utf8_name); !file.path.empty()) return file;
  const std::string fallback = FallbackFamily(utf8_name);
  if (FontFile file = InstalledFamilyFile(config, fallback); !file.path.empty()) return file;
  // The substitute's name already tells the kind, so the hints are not examined again.
  return MatchedJapaneseFile(config, Contains(fallback, "Mincho"));
}

std::vector<std::string> FontDirectory::Families() {
  FcConfig* config = config_->fc.get();
  std::vector<std::string> names;
  if (!config) return names;
  std::unique_ptr<FcPattern, PatternFree> pattern(FcPatternCreate());
  std::unique_ptr<FcObjectSet, ObjectSetFree> objects(FcObjectSetBuild(FC_FAMILY, nullptr));
  std::unique_ptr<FcFontSet, FontSetFree> fonts(FcFontList(config, pattern.get(), objects.get()));
  if (!fonts) return names;
  for (int i = 0; i < fonts->nfont; ++i) {
    // Every name a family goes by: the Latin one and the localised ones (IPAゴシック).
    FcChar8* name = nullptr;
    for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &name) == FcResultMatch;
         ++n) {
      names.emplace_back(reinterpret_cast<const char*>(name));
    }
  }
  // std::unique drops only neighbouring duplicates, so the names must be sorted first.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace qe
