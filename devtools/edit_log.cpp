/*
 * Carries one save from the preview to the disk. The constructor puts the new entry first in the
 * preview and older ones from the source after it, and the setters rebuild only that first entry.
 * Save writes the preview into the source as its history block, after rotating the backups, and
 * then prepends a line to the shared log. A failure up to the source's replacement makes Save
 * return false; a later one is kept in logProblem_ and the save still counts.
 */
#include "devtools/edit_log.h"

#include <filesystem>

#include "devtools/edit_history.h"
#include "devtools/script_source_text.h"
#include "platform/cp932.h"
#include "platform/file_io.h"

namespace qe {

namespace {

constexpr uint64_t kMaxSourceBytes = UINT64_C(64) << 20;

bool Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

Status ReplaceWith(FileWriter& writer, const std::string& path, const std::string& bytes) {
  return writer.Replace(path, {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

}  // namespace

Status RotateBackups(FileWriter& writer, const std::string& sourcePath) {
  for (const RenameStep& step : BackupRotation(sourcePath)) {
    if (step.from.empty()) continue;  // the oldest backup is replaced (or removed) next
    // A gap moves up with the rest: if BK2 is absent, BK3 is removed once its content has gone to
    // BK4.
    if (!Exists(step.from)) {
      Status removed = writer.Remove(step.to);
      if (!removed) return removed;
      continue;
    }
    Result<std::string> bytes = ReadWholeFile(step.from, kMaxSourceBytes);
    if (!bytes) return Error{bytes.error()};
    // Copying leaves `from` in place, so the source still exists if a later step fails.
    Status copied = ReplaceWith(writer, step.to, *bytes);
    if (!copied) return copied;
  }
  return Ok{};
}

EditLog::EditLog(EditLogInput input, FileWriter& writer, std::function<CalendarTime()> now)
    : input_(std::move(input)), writer_(writer), now_(std::move(now)) {
  // Entry reads the categories and the note from view_, so both must be set before the first call.
  view_.categories = input_.categories;
  view_.note = DefaultHandOverNote();
  view_.preview.push_back(Entry());
  // Nine old entries and the new one make the ten that are kept.
  for (std::string& old : HistoryEntriesIn(input_.lines, kHistoryEntriesKept - 1))
    view_.preview.push_back(std::move(old));
}

std::string EditLog::Entry() const {
  return HistoryEntry(now_(), input_.user, input_.lastLine, view_.categories, view_.note);
}

void EditLog::SetCategory(int index, bool checked) {
  if (index < 0 || index >= kEditCategoryCount) return;
  if (checked) {
    view_.categories |= 1 << index;
  } else {
    view_.categories &= ~(1 << index);
  }
  // Index 0 always exists, since the constructor pushes the new entry first.
  view_.preview[0] = Entry();
}

void EditLog::SetNote(const std::string& note) {
  view_.note = note;
  view_.preview[0] = Entry();
}

bool EditLog::Save() {
  view_.problem.clear();
  std::vector<std::string> lines = WithHistoryBlock(input_.lines, view_.preview);
  const std::string bytes = SourceFileBytes(lines, input_.utf8);
  // The source must be a file we may replace before any backup moves.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(input_.sourcePath, ec))) {
    view_.problem =
        Utf8ToPrintableCp932(input_.sourcePath) + Sjis(" は置き換えられるファイルではありません");
    return false;
  }
  Status rotated = RotateBackups(writer_, input_.sourcePath);
  // A failed rotation passes its error on, and the source is not replaced.
  Status written = rotated ? ReplaceWith(writer_, input_.sourcePath, bytes) : rotated;
  if (!written) {
    view_.problem = Utf8ToPrintableCp932(written.error());
    return false;
  }
  saved_ = true;
  written_ = std::move(lines);
  // The shared log: newest first.
  const std::string logPath = (std::filesystem::path(input_.folder) / kEditLogFileName).string();
  std::string log;
  if (Exists(logPath)) {
    Result<std::string> old = ReadWholeFile(logPath, kMaxSourceBytes);
    if (!old) {
      // An unreadable log is left alone, since replacing it would lose its earlier lines.
      logProblem_ = old.error();
      return true;
    }
    log = *old;
  }
  log = EditLogLine(input_.scriptName, Entry()) + "\r\n" + log;
  Status logged = ReplaceWith(writer_, logPath, log);
  if (!logged) logProblem_ = logged.error();
  return true;
}

}  // namespace qe
