// The backlog store: the last 200 lines of text the player has read, kept as fixed 70-byte
// CP932 lines (69 bytes of text and a NUL) plus the line being written. Story text is
// appended a character at a time; speaker names and voice lines ("@" and the voice name) are
// lines of their own.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qe {

struct MessagePage;

constexpr int kBacklogLines = 200;
constexpr int kBacklogLineBytes = 70;
constexpr int kBacklogTextBytes = kBacklogLineBytes - 1;

struct BacklogStore {
  // Lines 0 .. count-1 are complete, oldest first; line `count` is the line in progress. The
  // first kBacklogLines lines are the store's part of the save data.
  std::array<std::array<char, kBacklogLineBytes>, kBacklogLines + 1> lines{};
  int count = 0;
  // count * 70 plus the bytes written into the line in progress.
  int writePos = 0;
  // A character of the line in progress did not fit: the rest of that line is dropped too, so
  // a cut line never skips a character in its middle.
  bool lineFull = false;
};

void ClearBacklog(BacklogStore& log);

// Bytes of the line in progress.
int BacklogPendingBytes(const BacklogStore& log);

// Appends one character (byte_count 1 or 2) to the line in progress; a character that does not
// fit in the 69 text bytes is dropped with everything after it on that line.
void AppendLogCharacter(BacklogStore& log, const char* bytes, int byte_count);
// Appends a text (a speaker name) character by character, cut at a character boundary.
void AppendLogText(BacklogStore& log, std::string_view text);

// Closes the line in progress: when 200 lines are complete the oldest is dropped. Clears the
// page's wrapped-line flag, which marks a line started by a wrap.
void EndLogEntry(BacklogStore& log, MessagePage& page);

// Writes `text` as a line of its own (a speaker name, or "@" and a voice name). Text already
// in progress is closed first, so the new line always starts with `text`.
void WriteLogLine(BacklogStore& log, MessagePage& page, std::string_view text);

// Completed line i (0 = oldest) without its NUL; empty for an index outside the store.
std::string BacklogLine(const BacklogStore& log, int index);
// All completed lines, oldest first (for the state dump).
std::vector<std::string> BacklogCompletedLines(const BacklogStore& log);

// The store as save data holds it: the first kBacklogLines lines with the count and write
// position. With all 200 lines complete the line in progress lies past them, so the oldest
// line makes room for it, as the line's end will drop it anyway.
BacklogStore BacklogForSave(const BacklogStore& log);

// After loading the store from save data: the line count and write position are brought back
// into range and every line is NUL-terminated.
void RepairBacklogAfterLoad(BacklogStore& log);

}  // namespace qe
