// Pictures held to stored PNG files byte for byte (tests/gfx/baselines/,
// tests/settings/baselines/). A change of a stored picture is a change of what the engine
// draws: rebaseline only on purpose, by running the test with QE_REBASELINE=1 (the pictures
// are then written instead of compared) and looking at the new files before committing them.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace qe::testing {

// Whether this run writes the stored pictures (QE_REBASELINE is set).
bool Rebaselining();

// The blue-green-red picture at `pixels` (`stride` bytes a row) against the stored picture at
// `path`: the same width, height and bytes, or the reason it differs (the first row that
// differs). When rebaselining, the picture is written to `path` instead.
::testing::AssertionResult MatchesBaseline(const std::string& path, const uint8_t* pixels,
                                           int width, int height, int stride);

}  // namespace qe::testing
