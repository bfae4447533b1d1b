// The edit log's logic: the categories and the hand-over note, the history preview, and the
// save — the source with its history block written in place (after its five backups were
// rotated) and one line prepended to "_EDITLOG.TXT" in the script folder.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/edit_log_dialog.h"
#include "platform/file_writer.h"
#include "platform/local_time.h"

namespace qe {

// What the editor hands the edit log.
struct EditLogInput {
  std::vector<std::string> lines;  // the editor's text
  int categories = 0;
  int lastLine = 0;
  std::string scriptName;
  std::string sourcePath;
  std::string folder;  // the script folder, where "_EDITLOG.TXT" lives
  std::string user;    // the operating system's user name
  bool utf8 = false;   // the source file is UTF-8 text (the lines are CP932 all the same)
};

// The file of the shared log.
constexpr const char* kEditLogFileName = "_EDITLOG.TXT";

class EditLog final : public EditLogActions {
 public:
  // `now` gives the moment of each entry.
  EditLog(EditLogInput input, FileWriter& writer, std::function<CalendarTime()> now);

  const EditLogView& View() const override { return view_; }
  void SetCategory(int index, bool checked) override;
  void SetNote(const std::string& note) override;
  bool Save() override;

  bool saved() const { return saved_; }
  // The lines written to the source.
  const std::vector<std::string>& written() const { return written_; }
  // A failure after the source was written (the edit log file), empty when none.
  const std::string& logProblem() const { return logProblem_; }

 private:
  std::string Entry() const;
  EditLogInput input_;
  FileWriter& writer_;
  std::function<CalendarTime()> now_;
  EditLogView view_;
  bool saved_ = false;
  std::vector<std::string> written_;
  std::string logProblem_;
};

// Rotates the five backups of `sourcePath` (BK5 the oldest goes, BK1 becomes the source's copy)
// by whole-file replaces, so no step leaves a half-written file and the source itself is never
// moved. An Error names the file that failed.
Status RotateBackups(FileWriter& writer, const std::string& sourcePath);

}  // namespace qe
