// The edit log's texts: the history entry of one save, the block of the last ten entries kept
// at the end of a script source, the line of the shared edit log file, and the names of a
// source's five backups. Pure functions over CP932 text.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/local_time.h"

namespace qe {

// The categories of a change (bits), in the order the entry lists them.
enum EditCategory : int {
  kEditPictures = 1,   // "絵"
  kEditCommands = 2,   // "コマンド"
  kEditVariables = 4,  // "変数"
  kEditText = 8,       // "文章"
  kEditBranches = 16,  // "分岐等"
  kEditOther = 32,     // "その他"
};
constexpr int kEditCategoryCount = 6;
// The check box caption of category i (0-5), CP932.
std::string EditCategoryName(int index);

// The category a typed change of `line` adds (0 for an empty line): "!" variables; "*" or "@"
// pictures when "SPR", "GR" or "BG" follows, branching for "IF", else commands; ";" other;
// "{" or "}" branching; anything else text. Letters compare upper-cased.
int EditCategoryOfLine(std::string_view line);

// The hand-over note's starting text, "申し送り事項": left as it is, it adds nothing.
std::string DefaultHandOverNote();

// One history line: ";YYYY/MM/DD hh:mm:ss USER [行:LINE]", then "[絵]"... for each category bit
// set, then " NOTE" unless the note is empty or the starting text. The user name is cut to 256
// bytes.
std::string HistoryEntry(const CalendarTime& time, const std::string& user, int lastLine,
                         int categories, const std::string& note);

// The markers of the history block.
std::string HistoryStartMarker();
std::string HistoryEndMarker();
constexpr size_t kHistoryEntriesKept = 10;

// The entries between the markers when `lines` hold both (the start marker first): at most
// `max` of them, in order. Nothing when either marker is missing.
std::vector<std::string> HistoryEntriesIn(const std::vector<std::string>& lines, size_t max);

// `lines` with the history block replaced: the lines from the start marker through the end
// marker go (a start marker without an end marker stays, with all after it), and the block of
// `entries` is appended.
std::vector<std::string> WithHistoryBlock(const std::vector<std::string>& lines,
                                          const std::vector<std::string>& entries);

// The edit log file's line of one save: the script name padded with spaces to 12 characters,
// ": " and the entry.
std::string EditLogLine(const std::string& scriptName, const std::string& entry);

// The backup n (1 newest to 5 oldest) of a source: the text after the path's last "." becomes
// "BK<n>" (a path without "." gets ".BK<n>").
std::string BackupPath(const std::string& sourcePath, int n);
constexpr int kBackupCount = 5;

// The file steps of a rotation: delete BK5, then rename BK4 -> BK5, ... BK1 -> BK2 and the
// source -> BK1, in that order.
struct RenameStep {
  std::string from;  // empty: delete `to`
  std::string to;
};
std::vector<RenameStep> BackupRotation(const std::string& sourcePath);

}  // namespace qe
