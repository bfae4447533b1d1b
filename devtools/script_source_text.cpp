/*
 * Converts script sources between file bytes, checked CP932 lines and the interpreter's NUL-ended
 * form. ReadSourceLines brings either encoding to CP932 and hands it to SplitCp932Source, so both
 * pass the same character check. LineMapOf mirrors the layout ScriptBytesOf produces, and the
 * position lookups work on that map; a change to how lines are ended there must be made in both.
 */
#include "devtools/script_source_text.h"

#include <algorithm>

#include "platform/cp932.h"
#include "platform/cp932_text.h"

namespace qe {

namespace {

// Whether the CP932 character at s[i] is well formed; its length in *len.
bool Cp932CharAt(std::string_view s, size_t i, size_t* len) {
  const auto b = static_cast<unsigned char>(s[i]);
  if (IsCp932LeadByte(b)) {
    if (i + 1 >= s.size()) return false;
    const auto t = static_cast<unsigned char>(s[i + 1]);
    *len = 2;
    // Trail bytes run from 0x40 to 0xFC without 0x7F, so a lead byte followed by 0x7F is refused.
    return t >= 0x40 && t <= 0xFC && t != 0x7F;
  }
  *len = 1;
  return b != 0 && b != 0x80 && b != 0xA0 && b < 0xFD;
}

}  // namespace

Result<std::vector<std::string>> SplitCp932Source(std::string_view bytes) {
  std::vector<std::string> lines;
  size_t lineNo = 0;
  while (!bytes.empty()) {
    ++lineNo;
    // Splitting before checking cannot cut a valid character, because no trail byte is as low as
    // LF; a lead byte right before the line end is reported as malformed.
    const size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    for (size_t i = 0; i < line.size();) {
      size_t len = 1;
      if (!Cp932CharAt(line, i, &len)) {
        return Error{"line " + std::to_string(lineNo) + " is not CP932 text"};
      }
      i += len;
    }
    lines.emplace_back(line);
  }
  return lines;
}

bool SourceSettingsSayUtf8(std::string_view iniText) {
  bool utf8 = true;
  while (!iniText.empty()) {
    const size_t end = iniText.find('\n');
    std::string line(iniText.substr(0, end));
    iniText.remove_prefix(end == std::string_view::npos ? iniText.size() : end + 1);
    std::string compact;
    for (char c : line) {
      if (c == ' ' || c == '\t' || c == '\r') continue;
      compact += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    // Blanks are dropped and letters lowered first, so "Encoding = CP932" matches here. A later
    // encoding line overrides an earlier one, and an unknown value changes nothing.
    if (compact == "encoding=cp932" || compact == "encoding=shift_jis") utf8 = false;
    if (compact == "encoding=utf-8" || compact == "encoding=utf8") utf8 = true;
  }
  return utf8;
}

Result<std::vector<std::string>> ReadSourceLines(std::string_view bytes, bool utf8) {
  if (!utf8) return SplitCp932Source(bytes);
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  std::string cp932;
  size_t bad = 0;
  if (!Utf8ToCp932(bytes, &cp932, &bad)) {
    size_t line = 1;
    for (size_t i = 0; i < bad && i < bytes.size(); ++i) line += bytes[i] == '\n';
    return Error{"line " + std::to_string(line) + " is not UTF-8 text that CP932 can hold"};
  }
  return SplitCp932Source(cp932);
}

std::string SourceFileBytes(const std::vector<std::string>& lines, bool utf8) {
  const std::string cp932 = JoinSourceLines(lines);
  return utf8 ? Cp932ToUtf8(cp932) : cp932;
}

std::string JoinSourceLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

std::string ScriptBytesOf(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) {
    out += line;
    out += '\0';
  }
  return out;
}

std::vector<int32_t> LineMapOf(const std::vector<std::string>& lines) {
  std::vector<int32_t> map;
  int64_t pos = 0;
  for (size_t i = 0; i < lines.size() && i < kLineMapLines; ++i) {
    // Each line takes its bytes plus one for the NUL, so lines "ab", "" and "c" start at 0, 3 and
    // 4. The sum is kept in 64 bits and capped here so that it cannot wrap negative.
    map.push_back(static_cast<int32_t>(std::min<int64_t>(pos, INT32_MAX)));
    pos += static_cast<int64_t>(lines[i].size()) + 1;
  }
  return map;
}

size_t LineAtPosition(const std::vector<int32_t>& map, int32_t position) {
  return static_cast<size_t>(std::lower_bound(map.begin(), map.end(), position) - map.begin());
}

int32_t PositionTenLinesBefore(const std::vector<int32_t>& map, int32_t position) {
  if (map.empty()) return position;
  const size_t line = LineAtPosition(map, position);
  return map[std::min(line > 10 ? line - 10 : 0, map.size() - 1)];
}

}  // namespace qe
