// Which installed font file serves a face name. A name that is an installed family is used as
// it is; any other name, such as the Windows names games carry ("ＭＳ ゴシック",
// "ＭＳ Ｐ明朝"), goes to the IPA font of its kind (gothic or mincho, fixed or proportional),
// and when that is missing too, to fontconfig's best Japanese font.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qe {

struct FontFile {
  std::string path;
  int index = 0;       // face index inside the file
  std::string family;  // UTF-8
};

// The IPA family that stands in for a face name (UTF-8): "IPAGothic", "IPAPGothic",
// "IPAMincho" or "IPAPMincho".
std::string FallbackFamily(std::string_view utf8_name);

// The installed fonts as fontconfig sees them, with a configuration of its own that lives as
// long as the object (so nothing of it outlives the fonts' owner).
class FontDirectory {
 public:
  FontDirectory();
  ~FontDirectory();
  FontDirectory(const FontDirectory&) = delete;
  FontDirectory& operator=(const FontDirectory&) = delete;

  // The file for a face name (UTF-8). Empty path when the machine has no usable font at all.
  FontFile Find(std::string_view utf8_name);
  // Every name of every installed family (UTF-8; localised names too), each once, sorted.
  std::vector<std::string> Families();

 private:
  struct Config;
  std::unique_ptr<Config> config_;
};

}  // namespace qe
