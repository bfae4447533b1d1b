/*
 * Builds and parses the texts that a save leaves behind, without touching any file. HistoryEntry
 * makes one line, HistoryEntriesIn reads older ones back from a source, and WithHistoryBlock puts
 * the chosen entries at its end. Both block functions find the block by comparing whole lines with
 * the two markers, so a changed marker text would orphan blocks already written. BackupRotation
 * only lists the steps, and its caller carries them out.
 */
#include "devtools/edit_history.h"

#include <array>
#include <cstdio>

#include "platform/cp932.h"
#include "platform/cp932_text.h"

namespace qe {

namespace {

constexpr size_t kUserNameMaxBytes = 256;
constexpr size_t kLogNameWidth = 12;

const std::array<const char*, kEditCategoryCount> kCategoryNames = {"絵",   "コマンド", "変数",
                                                                    "文章", "分岐等",   "その他"};

}  // namespace

std::string EditCategoryName(int index) {
  if (index < 0 || index >= kEditCategoryCount) return {};
  return Sjis(kCategoryNames[static_cast<size_t>(index)]);
}

int EditCategoryOfLine(std::string_view line) {
  // The code below takes the first byte and the text after it, which an empty line does not have.
  if (line.empty()) return 0;
  const std::string upper = UpperSjis(line);
  const std::string_view rest = std::string_view(upper).substr(1);
  switch (upper[0]) {
    case '!':
      return kEditVariables;
    case '*':
    case '@':
      // For example "*spr01" leaves "SPR01" and counts as pictures, while "@if" counts as a
      // branch.
      if (rest.starts_with("SPR") || rest.starts_with("GR") || rest.starts_with("BG"))
        return kEditPictures;
      return rest.starts_with("IF") ? kEditBranches : kEditCommands;
    case ';':
      return kEditOther;
    case '{':
    case '}':
      return kEditBranches;
    default:
      return kEditText;
  }
}

std::string DefaultHandOverNote() {
  return Sjis("申し送り事項");
}

std::string HistoryEntry(const CalendarTime& time, const std::string& user, int lastLine,
                         int categories, const std::string& note) {
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, ";%04d/%02d/%02d %02d:%02d:%02d ", time.year, time.month,
                time.day, time.hour, time.minute, time.second);
  std::string entry = stamp;
  entry += TruncateSjis(user, kUserNameMaxBytes);
  entry += Sjis(" [行:") + std::to_string(lastLine) + "]";
  for (int i = 0; i < kEditCategoryCount; ++i) {
    // Bit i selects name i, so categories 5 (1 + 4) adds "[絵][変数]".
    if ((categories & (1 << i)) != 0) entry += "[" + EditCategoryName(i) + "]";
  }
  if (!note.empty() && note != DefaultHandOverNote()) entry += " " + note;
  return entry;
}

std::string HistoryStartMarker() {
  return Sjis(";◇◆編集履歴ここから◆◇");
}
std::string HistoryEndMarker() {
  return Sjis(";◇◆編集履歴ここまで◆◇");
}

std::vector<std::string> HistoryEntriesIn(const std::vector<std::string>& lines, size_t max) {
  const std::string start = HistoryStartMarker();
  const std::string end = HistoryEndMarker();
  size_t i = 0;
  while (i < lines.size() && lines[i] != start) ++i;
  std::vector<std::string> entries;
  size_t j = i + 1;
  while (j < lines.size() && lines[j] != end) ++j;
  // Without a start marker i is already lines.size(), so j begins past the end and the result is
  // empty.
  if (i >= lines.size() || j >= lines.size()) return entries;
  for (size_t k = i + 1; k < j && entries.size() < max; ++k) entries.push_back(lines[k]);
  return entries;
}

std::vector<std::string> WithHistoryBlock(const std::vector<std::string>& lines,
                                          const std::vector<std::string>& entries) {
  const std::string start = HistoryStartMarker();
  const std::string end = HistoryEndMarker();
  std::vector<std::string> out;
  size_t i = 0;
  while (i < lines.size()) {
    if (lines[i] == start) {
      size_t j = i + 1;
      while (j < lines.size() && lines[j] != end) ++j;
      // Only a complete block is skipped, and every such block goes, not just the first. A start
      // marker without an end falls through and is copied like any other line.
      if (j < lines.size()) {
        i = j + 1;
        continue;
      }
    }
    out.push_back(lines[i++]);
  }
  out.push_back(start);
  out.insert(out.end(), entries.begin(), entries.end());
  out.push_back(end);
  return out;
}

std::string EditLogLine(const std::string& scriptName, const std::string& entry) {
  std::string name = scriptName;
  // The width counts bytes: "a.txt" gets 7 spaces, and a name of 12 bytes or more is left whole.
  if (name.size() < kLogNameWidth) name.append(kLogNameWidth - name.size(), ' ');
  return name + ": " + entry;
}

std::string BackupPath(const std::string& sourcePath, int n) {
  const size_t dot = sourcePath.rfind('.');
  const size_t slash = sourcePath.rfind('/');
  // A dot in a folder name must not be cut at: "a.b/main" gives "a.b/main.BK1", while "s/main.txt"
  // gives "s/main.BK1".
  const bool hasDot = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasDot ? sourcePath.substr(0, dot) : sourcePath) + ".BK" + std::to_string(n);
}

std::vector<RenameStep> BackupRotation(const std::string& sourcePath) {
  std::vector<RenameStep> steps;
  steps.push_back({"", BackupPath(sourcePath, kBackupCount)});
  // Runs from the oldest down, so each backup has been passed on before its own name is
  // overwritten.
  for (int n = kBackupCount - 1; n >= 1; --n)
    steps.push_back({BackupPath(sourcePath, n), BackupPath(sourcePath, n + 1)});
  steps.push_back({sourcePath, BackupPath(sourcePath, 1)});
  return steps;
}

}  // namespace qe
