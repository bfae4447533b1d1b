#include "platform/ini_text.h"

#include <vector>

namespace qe {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

char FoldAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// UTF-8 bytes of non-ASCII characters are all 0x80 or more, so folding ASCII alone is safe.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  }
  return true;
}

struct Line {
  std::string_view text;  // without its line break
  std::string_view end;   // its line break: "\n", "\r\n", "\r", or none at the end of the text
  bool isSection = false;
  bool isEntry = false;
  std::string_view name;   // section name or value name
  std::string_view value;  // raw text after "="
};

Line Classify(std::string_view raw, std::string_view end) {
  Line line;
  line.text = raw;
  line.end = end;
  std::string_view t = Trim(raw);
  if (t.empty() || t[0] == ';' || t[0] == '#') return line;
  if (t[0] == '[') {
    size_t close = t.find(']');
    if (close != std::string_view::npos) {
      line.isSection = true;
      line.name = t.substr(1, close - 1);
    }
    return line;
  }
  size_t eq = t.find('=');
  if (eq == std::string_view::npos || eq == 0) return line;
  line.isEntry = true;
  line.name = Trim(t.substr(0, eq));
  line.value = t.substr(eq + 1);
  return line;
}

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// A file's text split into lines at LF, CR LF or a lone CR, after its byte-order mark.
struct IniLines {
  std::string_view bom;  // kept when the text is written again
  std::vector<Line> lines;
  // The line break new lines get: the file's first one, LF for a file without any.
  std::string_view newLine = "\n";
};

IniLines SplitLines(std::string_view text) {
  IniLines out;
  if (text.starts_with(kUtf8Bom)) {
    out.bom = text.substr(0, kUtf8Bom.size());
    text.remove_prefix(kUtf8Bom.size());
  }
  bool styleKnown = false;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    size_t breakLength = 0;
    if (end < text.size()) breakLength = text.substr(end, 2) == "\r\n" ? 2 : 1;
    std::string_view lineBreak = text.substr(end, breakLength);
    if (!styleKnown && !lineBreak.empty()) {
      out.newLine = lineBreak;
      styleKnown = true;
    }
    out.lines.push_back(Classify(text.substr(start, end - start), lineBreak));
    start = end + breakLength;
  }
  return out;
}

std::string Unquote(std::string_view value) {
  value = Trim(value);
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value);
}

// A value that reading would change (blanks at its ends, enclosing quotes) is quoted.
std::string EntryLine(std::string_view name, std::string_view value) {
  bool quote = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()) ||
                                  (value.front() == '"' && value.back() == '"'));
  std::string out(name);
  out += '=';
  if (quote) out += '"';
  out += value;
  if (quote) out += '"';
  return out;
}

bool HasLineBreak(std::string_view s) {
  return s.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

std::optional<std::string> FindIniValue(std::string_view text, std::string_view section,
                                        std::string_view name) {
  const IniLines file = SplitLines(text);
  bool inSection = false;
  for (const Line& line : file.lines) {
    if (line.isSection) {
      inSection = SameName(line.name, section);
    } else if (inSection && line.isEntry && SameName(line.name, name)) {
      return Unquote(line.value);
    }
  }
  return std::nullopt;
}

bool IsWritableIniEntry(std::string_view section, std::string_view name, std::string_view value) {
  if (HasLineBreak(section) || HasLineBreak(name) || HasLineBreak(value)) return false;
  if (section.find(']') != std::string_view::npos || Trim(section) != section) return false;
  if (name.empty() || Trim(name) != name || name.find('=') != std::string_view::npos) {
    return false;
  }
  return name[0] != '[' && name[0] != ';' && name[0] != '#';
}

std::string SetIniValue(std::string_view text, std::string_view section, std::string_view name,
                        std::string_view value) {
  const IniLines file = SplitLines(text);
  const std::vector<Line>& lines = file.lines;
  const std::string entry = EntryLine(name, value);
  // Where to put the value: the matching line, or after the last entry of the first block of
  // the section.
  std::optional<size_t> replace, insertAfter;
  bool inSection = false, firstBlockDone = false;
  for (size_t i = 0; i < lines.size() && !replace; ++i) {
    const Line& line = lines[i];
    if (line.isSection) {
      if (inSection) firstBlockDone = true;
      inSection = SameName(line.name, section);
      if (inSection && !firstBlockDone) insertAfter = i;
    } else if (inSection && line.isEntry) {
      if (SameName(line.name, name)) replace = i;
      if (!firstBlockDone) insertAfter = i;
    }
  }
  // Every line keeps its own line break; new lines, and a last line that had none, get the
  // file's.
  std::string out(file.bom);
  for (size_t i = 0; i < lines.size(); ++i) {
    out += (replace && *replace == i) ? std::string_view(entry) : lines[i].text;
    out += lines[i].end.empty() ? file.newLine : lines[i].end;
    if (!replace && insertAfter && *insertAfter == i) {
      out += entry;
      out += file.newLine;
    }
  }
  if (!replace && !insertAfter) {
    if (!lines.empty()) out += file.newLine;
    out += "[" + std::string(section) + "]";
    out += file.newLine;
    out += entry;
    out += file.newLine;
  }
  return out;
}

}  // namespace qe
