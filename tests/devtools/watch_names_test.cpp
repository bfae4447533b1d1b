/*
 * Checks the two steps for a watch name: trimming and upper-casing what was typed, then reading a
 * bank letter and a number from it. The second step takes upper case only, so it relies on the
 * first.
 */
#include "devtools/watch_names.h"

#include <gtest/gtest.h>

namespace qe {
namespace {

TEST(WatchNamesTest, NamesAreUpperCasedAsAdded) {
  struct Case {
    const char* typed;
    const char* added;
  };
  // The literals are split because a hex escape would take in the `a` after it.
  const Case cases[] = {
      {"v022", "V022"},
      {" f100 ", "F100"},
      {"S026", "S026"},
      {"", ""},
      {"  ", ""},
      // The second byte of a two-byte character is never changed, whatever it looks like.
      {"\x82\x61"
       "a",
       "\x82\x61"
       "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(WatchNameAsAdded(c.typed), c.added);
  }
}

TEST(WatchNamesTest, WhatANameNames) {
  struct Case {
    const char* name;
    std::optional<WatchTarget> target;
  };
  // The digits needed depend on the bank: one for G, four for T, three for the others here. V22 is
  // therefore too short.
  const Case cases[] = {
      {"V022", WatchTarget{'V', 22}},
      {"S999", WatchTarget{'S', 999}},
      {"G3", WatchTarget{'G', 3}},
      {"E100", WatchTarget{'E', 100}},
      {"F028", WatchTarget{'F', 28}},
      {"T1234", WatchTarget{'T', 1234}},
      {"V0221", WatchTarget{'V', 22}},  // only the bank's digits are read
      {"X001", std::nullopt},
      {"V22", std::nullopt},
      {"V0A2", std::nullopt},
      {"T123", std::nullopt},
      {"", std::nullopt},
      {"v022", std::nullopt},  // names are upper-case
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Result<WatchTarget> target = ParseWatchName(c.name);
    ASSERT_EQ(target.ok(), c.target.has_value()) << target.error();
    if (c.target) {
      EXPECT_EQ(*target, *c.target);
    } else {
      EXPECT_FALSE(target.error().empty());
    }
  }
}

}  // namespace
}  // namespace qe
