// Reading and changing one value of INI text ("[section]" headers, "name=value" lines).
// Section and value names match ignoring ASCII case, as registry names do. Lines that are
// neither are ignored when reading and kept as they are when writing, so a damaged or
// hand-edited file loses nothing but never confuses the reader. Lines end in LF, CR LF or a lone
// CR; a UTF-8 byte-order mark at the start is skipped when reading and kept when writing.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace qe {

// The value of `name` in `section`: the text after "=", without surrounding blanks and
// without one pair of enclosing double quotes. The first occurrence wins.
std::optional<std::string> FindIniValue(std::string_view text, std::string_view section,
                                        std::string_view name);
// Whether a section, name and value can be written as INI text and read back unchanged.
bool IsWritableIniEntry(std::string_view section, std::string_view name, std::string_view value);
// The text with `name` in `section` set to `value`: the first such line is replaced, or the
// line is added at the end of the section's first block, or a new section is appended. Every
// line keeps its line break; new lines get the text's first one (LF when it has none).
std::string SetIniValue(std::string_view text, std::string_view section, std::string_view name,
                        std::string_view value);

}  // namespace qe
