/*
 * Turns script source into its stored form one line at a time: a line is cut at its line feed,
 * converted to CP932 or verified as such, measured, and appended with a NUL. The first fault ends
 * the work, and the caller gets only the error. Columns are counted just when an error is built.
 */
#include "tools/lib/script_source.h"

#include <cstdio>

#include "data/archive_directory.h"
#include "platform/cp932.h"
#include "platform/cp932_text.h"

namespace qe {

namespace {

// Length of the UTF-8 sequence starting at s[i] and its code point; 0 when malformed.
size_t DecodeUtf8(std::string_view s, size_t i, uint32_t* cp) {
  auto b = static_cast<unsigned char>(s[i]);
  // The top bits of the first byte give the length: 0xE3 is 1110 0011, so 3. A continuation byte
  // fits no pattern and gives 0.
  size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
  if (len == 0 || i + len > s.size()) return 0;
  // The mask keeps the payload bits of the first byte: for length 3 it is 0x0F, which leaves 3 of
  // 0xE3.
  uint32_t value = len == 1 ? b : b & (0x7F >> len);
  for (size_t k = 1; k < len; ++k) {
    auto c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0) != 0x80) return 0;
    value = value << 6 | (c & 0x3F);
  }
  *cp = value;
  return len;
}

size_t Utf8Column(std::string_view line, size_t byteOffset) {
  size_t column = 1;
  for (size_t i = 0; i < byteOffset && i < line.size(); ++column) {
    uint32_t cp = 0;
    size_t len = DecodeUtf8(line, i, &cp);
    // A malformed byte counts as one column, so the count can go on past it.
    i += len ? len : 1;
  }
  return column;
}

// Byte length of the CP932 character at s[i]; 0 when malformed.
size_t Cp932CharLength(std::string_view s, size_t i) {
  auto b = static_cast<unsigned char>(s[i]);
  if (IsCp932LeadByte(b)) {
    if (i + 1 >= s.size()) return 0;
    auto t = static_cast<unsigned char>(s[i + 1]);
    return (t >= 0x40 && t <= 0xFC && t != 0x7F) ? 2 : 0;
  }
  if (b == 0x80 || b == 0xA0 || b >= 0xFD) return 0;
  return 1;
}

// Column (from 1) of the character holding byte `byteOffset` of a well-formed CP932 line.
size_t Cp932Column(std::string_view line, size_t byteOffset) {
  size_t column = 1;
  for (size_t i = 0; i < line.size();) {
    size_t len = Cp932CharLength(line, i);
    if (len == 0) len = 1;
    // Stops at the character that contains the byte, so the second byte of a character gives the
    // same column as its first.
    if (byteOffset < i + len) break;
    i += len;
    ++column;
  }
  return column;
}

Error LineError(size_t line, size_t column, const std::string& message) {
  return Error{std::to_string(line) + ":" + std::to_string(column) + ": " + message};
}

std::string Hex(uint32_t cp) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", cp);
  return buf;
}

Status ConvertLine(std::string_view line, SourceEncoding encoding, size_t lineNo,
                   std::string* cp932) {
  for (size_t i = 0; i < line.size(); ++i) {
    // A NUL inside a line would split it in two in the stored text. The CR of a CR LF is already
    // gone, so one found here stands alone.
    if (line[i] == '\0' || line[i] == '\r') {
      size_t column =
          encoding == SourceEncoding::kUtf8 ? Utf8Column(line, i) : Cp932Column(line, i);
      return LineError(
          lineNo, column,
          line[i] == '\0' ? "NUL byte in a script line" : "carriage return without a line feed");
    }
  }
  if (encoding == SourceEncoding::kUtf8) {
    size_t bad = 0;
    if (!Utf8ToCp932(line, cp932, &bad)) {
      uint32_t cp = 0;
      // A sequence that decodes is a real character that CP932 lacks; one that does not is broken
      // UTF-8.
      std::string what = DecodeUtf8(line, bad, &cp) ? "character " + Hex(cp) + " has no CP932 code"
                                                    : "malformed UTF-8";
      return LineError(lineNo, Utf8Column(line, bad), what);
    }
  } else {
    for (size_t i = 0; i < line.size();) {
      size_t len = Cp932CharLength(line, i);
      if (len == 0) return LineError(lineNo, Cp932Column(line, i), "malformed CP932 byte sequence");
      i += len;
    }
    cp932->assign(line);
  }
  // Measured after conversion, because sizes differ: a kana takes three bytes in UTF-8 and two in
  // CP932.
  if (cp932->size() > kMaxScriptLineBytes) {
    // Offsets count from 0, so byte kMaxScriptLineBytes is the first that does not fit.
    return LineError(lineNo, Cp932Column(*cp932, kMaxScriptLineBytes),
                     "line is " + std::to_string(cp932->size()) + " bytes in CP932; at most " +
                         std::to_string(kMaxScriptLineBytes) + " fit");
  }
  return Ok{};
}

}  // namespace

Result<std::string> ConvertScriptSource(std::string_view source, SourceEncoding encoding) {
  if (encoding == SourceEncoding::kUtf8 && source.starts_with("\xEF\xBB\xBF"))
    source.remove_prefix(3);
  std::string result;
  std::string cp932;
  size_t lineNo = 0;
  while (!source.empty()) {
    ++lineNo;
    size_t end = source.find('\n');
    std::string_view line = source.substr(0, end);
    // The last line may have no line feed, and a final line feed adds no empty line after it.
    source.remove_prefix(end == std::string_view::npos ? source.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    Status converted = ConvertLine(line, encoding, lineNo, &cp932);
    if (!converted) return Error{converted.error()};
    result += cp932;
    result += '\0';
  }
  // The size includes the NUL of every line.
  if (result.size() > kScriptBufferBytes) {
    return Error{"script is " + std::to_string(result.size()) +
                 " bytes once converted; the script buffer holds " +
                 std::to_string(kScriptBufferBytes)};
  }
  return result;
}

}  // namespace qe
