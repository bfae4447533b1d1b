// The message page: what the message window shows, as data. A grid of 20 lines of 100 byte
// columns of CP932 text with a parallel grid of colour indices, the text cursor and the window
// flags. The operations here change only this state; they report what has to be drawn so that
// the window code can draw it.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/page_layout.h"

namespace qe {

struct BacklogStore;

constexpr int kPageLines = 20;
constexpr int kPageColumns = 100;

using PageChars = std::array<std::array<uint8_t, kPageColumns>, kPageLines>;
using PageColours = std::array<std::array<uint8_t, kPageColumns>, kPageLines>;

struct MessagePage {
  // Character page: a two-byte character fills two consecutive bytes, 0 is an empty column.
  // In normal mode line 0 holds the speaker's name and body text starts at line 1.
  PageChars chars{};
  // Colour index of every byte of the character page; body text is written with index 0.
  PageColours colours{};
  int column = 0;  // byte column of the next character
  int line = 0;
  bool wide = false;     // wide spacing: three columns per character
  int charsOnPage = 0;   // characters placed since the page was cleared
  bool wrapped = false;  // the current line was started by a wrap
  int colourTag = 0;     // last colour-tag value, kept for the save data only
  bool windowOpen = false;
  bool pageEmpty = true;  // no character drawn since the last clear
  bool novel = false;     // full-screen novel layout
};

// Zeroes both pages and resets cursor, wide flag, colour tag, counter and wrapped flag.
void ClearPageText(MessagePage& page);

// What the window has to do after NewPage, besides resetting the default text colour to white.
struct NewPageEffect {
  // The window was already open: erase the old text (normal mode: the window background over
  // the window area; novel mode: the dimmed frame and the window again). Otherwise open it
  // (normal mode: show the window; novel mode: cross-fade to the dimmed frame).
  bool wasOpen = false;
  // Normal mode: the current speaker name is cleared.
  bool clearSpeaker = false;
};

// Clears the page and marks the window open.
NewPageEffect NewPage(MessagePage& page);

// What PutCharacter did, for the window code to draw.
struct PutCharacterResult {
  bool newPage = false;         // the window was closed and NewPage ran first
  NewPageEffect newPageEffect;  // valid when newPage is set
  bool lineWrapped = false;     // a new line was started (and the backlog line closed)
  bool placed = false;          // the character was stored: draw it at `at`
  int line = 0;                 // where it was stored
  int column = 0;
  ScreenPoint at;  // top-left of its cell on the screen
};

// True for the characters that may not start a line (small kana, closing brackets,
// punctuation, the full-width space, ...). `code` is first byte * 256 + second byte, the
// second byte being 0 for a one-byte character.
bool IsLineStartProhibited(int code);

// Places one character (byte_count 1 or 2) at the cursor: opens the page if the window is
// closed, wraps at the wrap column (closing the backlog line), indents continuation lines,
// drops a full-width space that would start a wrapped line, stores the bytes and advances the
// cursor. A character that would not fit inside the 20 x 100 page is dropped.
PutCharacterResult PutCharacter(MessagePage& page, BacklogStore& log, const PageLayout& layout,
                                const char* bytes, int byte_count);

// End of a script text line: the backlog line is closed and the cursor moves to column 0 of
// the next line.
void EndTextLine(MessagePage& page, BacklogStore& log);
// An empty script line: the cursor moves down one line (the column stays).
void MoveToNextLine(MessagePage& page);

// Writes the speaker's name into line 0 (cut at a character boundary to the page width).
void SetNameLine(MessagePage& page, std::string_view name);
// The text of line 0 up to its first empty column: the name shown on the name plate.
std::string NameLineText(const PageChars& chars);

// Opening the window: returns false (and changes nothing) when it is already open; otherwise
// marks it open with an empty page. The caller then fades the window in.
bool OpenWindowState(MessagePage& page);
// Closing the window: always resets column, line, wide flag and colour tag; returns false
// when the window was already closed, otherwise marks it closed with an empty page. The
// caller then fades the window out.
bool CloseWindowState(MessagePage& page);
// Switching novel mode: returns true when the mode changed, in which case the page was
// cleared. The caller resets the default colour to white either way.
bool SetNovelModeState(MessagePage& page, bool on);

// Where ruby text goes for the character about to be placed: 3 pixels right of the column's
// left edge and 7 pixels above the line's top. At column 0 the indented column 2 is used; at
// the wrap column or past it (after a hanging character), column 2 of the next line. In normal mode
// the cursor first leaves the name line, as PutCharacter would.
ScreenPoint RubyPosition(MessagePage& page, const PageLayout& layout);

// The page as 20 lines of CP932 bytes for the state dump: empty columns before the last
// character of a line become spaces, trailing empty columns are left out.
std::array<std::string, kPageLines> PageTextLines(const PageChars& chars);

// After loading a page from save data: brings the cursor and counter back inside the page so
// that later characters are stored or dropped, never written outside it.
void RepairPageAfterLoad(MessagePage& page);

}  // namespace qe
