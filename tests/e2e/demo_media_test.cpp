// scripts/demo-media draws and records the demo's media the same way on every run, so the
// packed demo game is the same on every machine with the same tools.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "tests/support/process.h"
#include "tests/support/temp_dir.h"

namespace qe::testing {
namespace {

// Every file under `root`, by its path relative to it, with its bytes.
std::map<std::string, std::string> Files(const std::filesystem::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) {
      files[std::filesystem::relative(entry.path(), root).string()] = ReadFile(entry.path());
    }
  }
  return files;
}

TEST(DemoMedia, TwoRunsWriteTheSameFilesIntoTheSourceTreeFolders) {
  TempDir first, second;
  const std::string script = std::string(QE_SOURCE_DIR) + "/scripts/demo-media";
  ASSERT_EQ(RunProgram({"/bin/bash", script, first.str()}, std::chrono::seconds(60)), 0);
  ASSERT_EQ(RunProgram({"/bin/bash", script, second.str()}, std::chrono::seconds(60)), 0);
  const std::map<std::string, std::string> a = Files(first.path());
  const std::map<std::string, std::string> b = Files(second.path());
  // The pictures the demo scripts name, and a sound of each kind, in the folders pack converts.
  for (const char* name :
       {"gra/ABG01.png", "gra/BYOTA.png", "gra/BMISAKI.png", "gra/MMISAKI.png", "gra/OSIGN.png",
        "bgm/M01.wav", "se0/SE01.wav", "se2/SL_WIND.wav", "ogg1/V_MISAKI01.wav",
        "ogg1/V_YOTA01.wav", "gra/sys_qbtn.png", "gra/sys_bl_bar.png", "gra/sys_blVR.png",
        "se0/SSE09.wav", "files/panic.bmp"}) {
    EXPECT_TRUE(a.count(name)) << name;
  }
  ASSERT_EQ(a.size(), b.size());
  for (const auto& [name, bytes] : a) {
    EXPECT_FALSE(bytes.empty()) << name;
    EXPECT_TRUE(bytes == b.at(name)) << name << " differs between two runs";
  }
}

}  // namespace
}  // namespace qe::testing
