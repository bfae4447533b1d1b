// The demo's sources pass `qe check`: no errors (a warning only where the demo leaves a
// feature out on purpose), so every name its scripts use is in the game.
#include <gtest/gtest.h>

#include <string>

#include "tests/tools/qe_command.h"

namespace qe::testing {
namespace {

TEST(DemoGame, ItsSourcesPassTheChecks) {
  const QeResult checked = RunQe("check " + Quote(std::string(QE_BINARY_DIR) + "/demo-src"));
  EXPECT_EQ(checked.status, 0) << checked.out << checked.err;
  EXPECT_EQ(checked.out.find(": error: "), std::string::npos) << checked.out;
  EXPECT_NE(checked.err.find("qe check: 0 errors"), std::string::npos) << checked.err;
}

}  // namespace
}  // namespace qe::testing
