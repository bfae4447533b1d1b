// The player's side of an engine fuzz run: the saved files kept in memory and a save and load
// list that answers at once. Whatever state a hostile script brings the engine to, a slot the
// engine writes is one its reader accepts (a save that cannot be loaded again is lost play),
// and so are the global data files; the list then loads what was saved.
#pragma once
#include <cstdint>
#include <cstdio>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/file_writer.h"
#include "platform/save_load_dialog.h"
#include "save/global_flags.h"
#include "save/recollection_records.h"
#include "save/save_file.h"
#include "tests/fuzz/fuzz_check.h"

namespace qe::fuzz {

// The folder the engine keeps the player's files in (PlayerFolder).
inline constexpr char kPlayerDir[] = "player";

class MemoryPlayerFiles : public FileWriter {
 public:
  Status Replace(const std::string& path, std::span<const uint8_t> bytes) override {
    CheckReadable(path, bytes);
    files_[path].assign(bytes.begin(), bytes.end());
    return Ok{};
  }
  Status Remove(const std::string& path) override {
    files_.erase(path);
    return Ok{};
  }
  Status MakeFolder(const std::string&) override { return Ok{}; }

  // The file at `path`, or nullptr.
  const std::string* Find(const std::string& path) const {
    auto it = files_.find(path);
    return it == files_.end() ? nullptr : &it->second;
  }

 private:
  // A refusal is printed with its reason before the check stops the run.
  template <typename Decoded>
  static bool Accepted(const Result<Decoded>& decoded, std::string_view path) {
    if (!decoded) {
      std::fprintf(stderr, "%.*s refused: %s\n", static_cast<int>(path.size()), path.data(),
                   decoded.error().c_str());
    }
    return decoded.ok();
  }

  static void CheckReadable(std::string_view path, std::span<const uint8_t> bytes) {
    if (path.ends_with("/save0.dat") || path.ends_with("/save0.bak")) {
      QE_FUZZ_CHECK(Accepted(DecodeGlobalFlags(bytes), path));
    } else if (path.ends_with("/kaiso.dat")) {
      QE_FUZZ_CHECK(Accepted(DecodeRecollectionRecords(bytes), path));
    } else if (path.find("/save/save") != std::string_view::npos) {
      QE_FUZZ_CHECK(Accepted(DecodeSaveFile(bytes), path));
    }
  }

  std::map<std::string, std::string> files_;
};

// The list as a quick player uses it: in the load list (the only one with slot 99) the quick
// save is loaded when there is one, otherwise the first row is chosen, which saves in the save
// list and loads or closes in the load list.
class QuickSaveList : public SaveLoadDialog {
 public:
  void ShowModal(SaveListActions& actions) override {
    ++shown;
    const SaveListView& view = actions.View();
    for (size_t row = 0; row < view.rows.size(); ++row) {
      if (view.rows[row].slot == "99" && !view.rows[row].date.empty()) {
        actions.Select(static_cast<int>(row));
        break;
      }
    }
    actions.Choose("fuzz");
  }
  int shown = 0;
};

}  // namespace qe::fuzz
