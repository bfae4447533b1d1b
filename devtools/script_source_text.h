// A script source as the editor holds it: CP932 lines. Reading checks the bytes, since the
// source comes from the author's disk; writing ends every line with CR LF.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace qe {

// The lines of a source whose lines end in LF or CR LF (a last line without one counts). An
// Error naming the line (from 1) when a byte sequence is not CP932 or a line holds a NUL.
Result<std::vector<std::string>> SplitCp932Source(std::string_view bytes);

// Whether the "qe-source.ini" text names UTF-8 sources ("encoding = utf-8", also when it names
// none); false for "encoding = cp932" or "shift_jis", as `qe pack` reads it.
bool SourceSettingsSayUtf8(std::string_view iniText);

// A source file's bytes as CP932 lines: UTF-8 sources (a byte-order mark allowed) are converted
// first; an Error names the line that cannot be held.
Result<std::vector<std::string>> ReadSourceLines(std::string_view bytes, bool utf8);
// The bytes of a source file: the lines with CR LF, converted to UTF-8 for UTF-8 sources.
std::string SourceFileBytes(const std::vector<std::string>& lines, bool utf8);

// The lines joined with CR LF after each.
std::string JoinSourceLines(const std::vector<std::string>& lines);

// The script as the interpreter holds it: each line ended by a NUL byte.
std::string ScriptBytesOf(const std::vector<std::string>& lines);

// For each line, the read position at which it starts in ScriptBytesOf(lines), for at most
// kLineMapLines lines.
constexpr size_t kLineMapLines = 5000;
std::vector<int32_t> LineMapOf(const std::vector<std::string>& lines);

// The first line (from 0) whose mapped position is not below `position`; the map's size when
// none is.
size_t LineAtPosition(const std::vector<int32_t>& map, int32_t position);

// "10行前からスタート": the position of the line ten before the one at `position` (line 0 at
// the least); `position` when the map is empty.
int32_t PositionTenLinesBefore(const std::vector<int32_t>& map, int32_t position);

// The first line shown when the editor opens at line `line`: four lines above it, 0 for the
// first four lines.
inline size_t TopLineFor(size_t line) {
  return line > 4 ? line - 4 : 0;
}

}  // namespace qe
