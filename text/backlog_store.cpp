/*
 * Builds a text log inside a fixed array of 201 lines, one more than it keeps. Characters go into
 * the line at index count; closing that line advances count or, once 200 are complete, shifts the
 * array down by one. Count and write position must agree, so code that writes through them first
 * runs the range check. BacklogLine trusts count as it stands, so loaded data needs the repair
 * before it is read.
 */
#include "text/backlog_store.h"

#include <algorithm>
#include <cstring>

#include "platform/cp932_text.h"
#include "text/message_page.h"

namespace qe {
namespace {

// The count and write position travel with the save data; every writer checks them first so
// that a bad pair can never index outside the store.
void KeepInRange(BacklogStore& log) {
  if (log.count < 0 || log.count > kBacklogLines) return RepairBacklogAfterLoad(log);
  const int line_start = log.count * kBacklogLineBytes;
  if (log.writePos < line_start || log.writePos > line_start + kBacklogTextBytes) {
    RepairBacklogAfterLoad(log);
  }
}

}  // namespace

void ClearBacklog(BacklogStore& log) {
  log = BacklogStore{};
}

int BacklogPendingBytes(const BacklogStore& log) {
  return log.writePos - log.count * kBacklogLineBytes;
}

void AppendLogCharacter(BacklogStore& log, const char* bytes, int byte_count) {
  if (bytes == nullptr || byte_count < 1 || byte_count > 2 || log.lineFull) return;
  KeepInRange(log);
  int used = BacklogPendingBytes(log);
  // With 68 bytes used, a two-byte character would need 70 and is refused, although a single byte
  // would still fit.
  if (used + byte_count > kBacklogTextBytes) {
    log.lineFull = true;
    return;
  }
  auto& line = log.lines[log.count];
  std::memcpy(line.data() + used, bytes, byte_count);
  line[used + byte_count] = '\0';
  log.writePos += byte_count;
}

void AppendLogText(BacklogStore& log, std::string_view text) {
  size_t pos = 0;
  while (pos < text.size() && text[pos] != '\0') {
    const bool lead = IsCp932LeadByte(static_cast<uint8_t>(text[pos]));
    if (lead && pos + 1 >= text.size()) break;  // a lead byte without its second byte
    const int width = lead ? 2 : 1;
    AppendLogCharacter(log, text.data() + pos, width);
    pos += width;
  }
}

void EndLogEntry(BacklogStore& log, MessagePage& page) {
  KeepInRange(log);
  // At most 69 bytes are pending after the check, so the NUL lands on index 69 at the latest.
  log.lines[log.count][BacklogPendingBytes(log)] = '\0';
  if (log.count == kBacklogLines) {
    std::move(log.lines.begin() + 1, log.lines.end(), log.lines.begin());
  } else {
    ++log.count;
  }
  log.lines[log.count] = {};
  log.writePos = log.count * kBacklogLineBytes;
  log.lineFull = false;
  page.wrapped = false;
}

void WriteLogLine(BacklogStore& log, MessagePage& page, std::string_view text) {
  if (BacklogPendingBytes(log) > 0) EndLogEntry(log, page);
  AppendLogText(log, text);
  // An empty text still takes up a line.
  EndLogEntry(log, page);
}

std::string BacklogLine(const BacklogStore& log, int index) {
  if (index < 0 || index >= log.count) return {};
  const auto& line = log.lines[index];
  return std::string(line.data(), strnlen(line.data(), line.size()));
}

std::vector<std::string> BacklogCompletedLines(const BacklogStore& log) {
  std::vector<std::string> lines;
  lines.reserve(log.count);
  for (int i = 0; i < log.count; ++i) lines.push_back(BacklogLine(log, i));
  return lines;
}

BacklogStore BacklogForSave(const BacklogStore& log) {
  BacklogStore saved = log;
  KeepInRange(saved);
  // Count 200 with writePos 14005 becomes count 199 with 13935: the same 5 pending bytes, now
  // inside the saved lines. With nothing pending, no line has to be given up.
  if (saved.count == kBacklogLines && BacklogPendingBytes(saved) > 0) {
    std::move(saved.lines.begin() + 1, saved.lines.end(), saved.lines.begin());
    saved.lines[kBacklogLines] = {};
    --saved.count;
    saved.writePos -= kBacklogLineBytes;
  }
  return saved;
}

void RepairBacklogAfterLoad(BacklogStore& log) {
  // Count is settled first because the write range depends on it: 250 becomes 200, which allows
  // positions 14000 to 14069.
  log.count = std::clamp(log.count, 0, kBacklogLines);
  const int line_start = log.count * kBacklogLineBytes;
  log.writePos = std::clamp(log.writePos, line_start, line_start + kBacklogTextBytes);
  for (auto& line : log.lines) line.back() = '\0';
  // Bytes past the write position are not part of the line in progress.
  auto& pending = log.lines[log.count];
  std::fill(pending.begin() + BacklogPendingBytes(log), pending.end(), '\0');
  log.lineFull = false;
}

}  // namespace qe
