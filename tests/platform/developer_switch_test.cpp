/*
 * Runs WantsDeveloperConfiguration over whole command lines: only an argument that is exactly
 * "--dev", after the program's name, gives true, so longer or single-dash spellings do not.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/qt/qt_host.h"

namespace qe {
namespace {

TEST(DeveloperSwitchTest, OnlyDevAfterTheProgramAsksForADeveloperConfiguration) {
  struct Case {
    std::vector<const char*> argv;
    bool developer;
  };
  const Case cases[] = {
      {{"qengine"}, false},
      {{"qengine", "--dev"}, true},
      {{"qe-play", "/games/one", "--dev"}, true},
      {{"qengine", "--developer"}, false},
      {{"qengine", "-dev"}, false},
      {{"--dev"}, false},  // the program's own name is not an argument
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argv.size());
    // These vectors have no closing null pointer, so the count must bound the search.
    EXPECT_EQ(WantsDeveloperConfiguration(static_cast<int>(c.argv.size()), c.argv.data()),
              c.developer);
  }
}

}  // namespace
}  // namespace qe
