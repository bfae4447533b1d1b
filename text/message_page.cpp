/*
 * Moves a text cursor over the page grid and keeps the window and mode flags, returning what the
 * caller must draw instead of drawing it. PutCharacter may first run NewPage, then wraps, indents,
 * stores the bytes and advances the cursor; EndTextLine and MoveToNextLine move it between script
 * lines. Wraps and line ends also close the backlog entry through EndLogEntry. The line may rest
 * one past the grid, at kPageLines, where characters are dropped until the cursor is reset.
 */
#include "text/message_page.h"

#include <algorithm>

#include "platform/cp932_text.h"
#include "text/backlog_store.h"

namespace qe {
namespace {

constexpr int kFullWidthSpace = 0x8140;
constexpr int kIndentColumns = 2;  // one full-width cell

// Sorted, so that a binary search finds a code.
constexpr std::array<uint16_t, 33> kLineStartProhibited = {
    0x8140, 0x8141, 0x8142, 0x8148, 0x8149, 0x815B, 0x8160, 0x816A, 0x8176, 0x8178, 0x8193,
    0x81F4, 0x829F, 0x82A1, 0x82A3, 0x82A5, 0x82A7, 0x82C1, 0x82E1, 0x82E3, 0x82E5, 0x82EC,
    0x8340, 0x8342, 0x8344, 0x8346, 0x8348, 0x8362, 0x8383, 0x8385, 0x8387, 0x838E, 0x8396};
static_assert(std::is_sorted(kLineStartProhibited.begin(), kLineStartProhibited.end()));

// Opening brackets that keep a line at column 0 instead of indenting it: 「 （ 『.
bool IsOpeningBracket(int code) {
  return code == 0x8175 || code == 0x8169 || code == 0x8177;
}

// A one-byte character goes in the high half, so 'A' (0x41) gives 0x4100 and matches none of the
// codes tested here; the casts keep bytes from 0x80 up from turning negative where char is signed.
int CharacterCode(const char* bytes, int byte_count) {
  int first = static_cast<uint8_t>(bytes[0]);
  int second = byte_count == 2 ? static_cast<uint8_t>(bytes[1]) : 0;
  return first * 256 + second;
}

// The line below, never counting past the end of the page.
int NextLine(int line) {
  return line < kPageLines ? line + 1 : kPageLines;
}

}  // namespace

bool IsLineStartProhibited(int code) {
  return std::binary_search(kLineStartProhibited.begin(), kLineStartProhibited.end(), code);
}

void ClearPageText(MessagePage& page) {
  page.chars = {};
  page.colours = {};
  page.column = 0;
  page.line = 0;
  page.wide = false;
  page.colourTag = 0;
  page.charsOnPage = 0;
  page.wrapped = false;
  page.pageEmpty = true;
}

NewPageEffect NewPage(MessagePage& page) {
  NewPageEffect effect;
  // Read before windowOpen is set below, or the window would always seem to have been open.
  effect.wasOpen = page.windowOpen;
  effect.clearSpeaker = !page.novel;
  ClearPageText(page);
  page.windowOpen = true;
  return effect;
}

PutCharacterResult PutCharacter(MessagePage& page, BacklogStore& log, const PageLayout& layout,
                                const char* bytes, int byte_count) {
  PutCharacterResult result;
  if (bytes == nullptr || (byte_count != 1 && byte_count != 2)) return result;

  if (!page.windowOpen) {
    result.newPage = true;
    result.newPageEffect = NewPage(page);
  }
  if (!page.novel && page.line == 0 && page.column == 0) page.line = 1;

  const int code = CharacterCode(bytes, byte_count);
  const int wrap_column = WrapColumn(layout, page.novel);
  // A prohibited character may hang past the wrap. With a wrap column of 50 and normal spacing,
  // 0x8142 at column 50 fills 50 and 51 and leaves the cursor at 52, where whatever follows wraps.
  if (page.column >= wrap_column &&
      !(IsLineStartProhibited(code) && page.column < wrap_column + 2)) {
    page.column = 0;
    page.line = NextLine(page.line);
    EndLogEntry(log, page);
    page.wrapped = true;
    result.lineWrapped = true;
  }

  if (!page.novel && page.column == 0 && page.line != 0 && !IsOpeningBracket(code)) {
    page.column = kIndentColumns;
  }
  // The cursor stays at column 2, so a run of such spaces is swallowed whole; lineWrapped may
  // already be set although nothing is placed.
  if (!page.novel && page.column == kIndentColumns && page.wrapped && code == kFullWidthSpace) {
    return result;
  }

  // The page is a fixed grid: a character that would leave it is dropped.
  if (page.line < 0 || page.line >= kPageLines || page.column < 0 ||
      page.column > kPageColumns - byte_count) {
    return result;
  }
  for (int i = 0; i < byte_count; ++i) {
    page.chars[page.line][page.column + i] = static_cast<uint8_t>(bytes[i]);
    page.colours[page.line][page.column + i] = 0;
  }
  result.placed = true;
  result.line = page.line;
  result.column = page.column;
  result.at = CellPosition(layout, page.novel, page.line, page.column);
  page.pageEmpty = false;

  ++page.charsOnPage;
  // Wide spacing takes a two-byte character from column 2 to 5; the skipped column, left at 0,
  // reads as empty.
  page.column += (page.wide && !page.novel) ? 3 : byte_count;
  return result;
}

void EndTextLine(MessagePage& page, BacklogStore& log) {
  EndLogEntry(log, page);
  page.column = 0;
  page.line = NextLine(page.line);
}

void MoveToNextLine(MessagePage& page) {
  page.line = NextLine(page.line);
}

void SetNameLine(MessagePage& page, std::string_view name) {
  // Cleared first so that a shorter name leaves no tail of a longer one.
  page.chars[0] = {};
  page.colours[0] = {};
  size_t length = Cp932PrefixLength(name, kPageColumns);
  // The name is read back up to its first empty column, so it ends at an embedded NUL.
  length = std::min(length, name.find('\0'));
  std::copy_n(name.begin(), length, page.chars[0].begin());
}

std::string NameLineText(const PageChars& chars) {
  const auto& line = chars[0];
  auto end = std::find(line.begin(), line.end(), 0);
  return std::string(line.begin(), end);
}

bool OpenWindowState(MessagePage& page) {
  if (page.windowOpen) return false;
  page.windowOpen = true;
  page.pageEmpty = true;
  return true;
}

// The grids keep their text; if the window is still closed at the next PutCharacter, NewPage
// clears them.
bool CloseWindowState(MessagePage& page) {
  page.column = 0;
  page.line = 0;
  page.wide = false;
  page.colourTag = 0;
  if (!page.windowOpen) return false;
  page.windowOpen = false;
  page.pageEmpty = true;
  return true;
}

bool SetNovelModeState(MessagePage& page, bool on) {
  if (page.novel == on) return false;
  ClearPageText(page);
  page.novel = on;
  return true;
}

ScreenPoint RubyPosition(MessagePage& page, const PageLayout& layout) {
  if (!page.novel && page.line == 0 && page.column == 0) page.line = 1;
  int line = page.line;
  int column = page.column;
  if (column == 0) {
    column = kIndentColumns;
  } else if (column >= WrapColumn(layout, page.novel)) {
    // At the wrap column, or past it after a hanging character, the base starts the next line.
    column = kIndentColumns;
    line = NextLine(line);
  }
  ScreenPoint cell = CellPosition(layout, page.novel, line, column);
  return {cell.x + 3, cell.y - 7};
}

std::array<std::string, kPageLines> PageTextLines(const PageChars& chars) {
  std::array<std::string, kPageLines> lines;
  for (int l = 0; l < kPageLines; ++l) {
    const auto& row = chars[l];
    // last.base() is one past the last non-zero byte, so 'A', 0, 'B', 0 gives "A B" and an
    // all-zero row gives an empty string.
    auto last = std::find_if(row.rbegin(), row.rend(), [](uint8_t b) { return b != 0; });
    std::string& text = lines[l];
    for (auto it = row.begin(); it != last.base(); ++it) text.push_back(*it ? char(*it) : ' ');
  }
  return lines;
}

void RepairPageAfterLoad(MessagePage& page) {
  // The upper bounds are inclusive because the cursor may rest just past the grid, where
  // PutCharacter wraps or drops.
  page.line = std::clamp(page.line, 0, kPageLines);
  page.column = std::clamp(page.column, 0, kPageColumns);
  page.charsOnPage = std::clamp(page.charsOnPage, 0, kPageLines * kPageColumns);
}

}  // namespace qe
