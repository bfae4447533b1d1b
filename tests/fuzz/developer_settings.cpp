// Fuzz target: a developer settings file ("developer.ini") of any bytes, read as the developer
// tools read it: every key gives its value or the default, the watch list stays within its
// bound, and a watch list written reads back as written.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "devtools/developer_settings.h"
#include "platform/file_io.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

const std::string& Folder() {
  static const std::string folder = [] {
    qe::Result<std::string> made = qe::CreateUniqueFolder(
        (std::filesystem::temp_directory_path() / "qe-fuzz-dev-XXXXXX").string());
    if (!made) std::abort();
    return *made;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = qe::DeveloperSettingsPath(Folder());
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  qe::DeveloperSettings dev(path, qe::SystemFileWriter());
  (void)dev.EditEnabled();
  (void)dev.ScriptPath();
  (void)dev.EditorPosition();
  (void)dev.EditFontSize();
  for (int n = 0; n < qe::kDeveloperFilterCount; n += 33) (void)dev.Filter(n);
  const std::vector<std::string> watches = dev.Watches("GAME");
  QE_FUZZ_CHECK(watches.size() <= static_cast<size_t>(qe::kMaxStoredWatches));
  const std::vector<std::string> mine = {"V001", "F100"};
  if (dev.SetWatches("GAME", mine)) QE_FUZZ_CHECK(dev.Watches("GAME") == mine);
  return 0;
}
