#include "platform/open_document.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "tests/support/temp_dir.h"

namespace qe {
namespace {

// The opener receives the address as one argument, unchanged, with no shell in between.
TEST(OpenDocument, PassesTheAddressAsOneArgument) {
  testing::TempDir dir;
  const std::string out = (dir.path() / "args").string();
  const std::string opener =
      dir.Write("opener", "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"" + out + ".tmp\"\nmv \"" +
                              out + ".tmp\" \"" + out + "\"\n");
  std::filesystem::permissions(opener, std::filesystem::perms(0755));
  const std::string marker = (dir.path() / "x").string();
  const std::string address =
      "http://example.com/?a=1&b=$(touch " + marker + ");touch " + marker + " `id` 'q' \"d\"";
  ASSERT_TRUE(OpenWithDefaultHandler(address, opener));
  // The opener runs detached; wait until it has written what it got.
  for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(testing::ReadFile(out), "1|" + address + "|");
  EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(OpenDocument, FailsWhenTheOpenerIsMissing) {
  EXPECT_FALSE(OpenWithDefaultHandler("http://example.com/", "/nonexistent/opener"));
  EXPECT_FALSE(OpenWithDefaultHandler("http://example.com/", "qe-no-such-opener-program"));
}

}  // namespace
}  // namespace qe
