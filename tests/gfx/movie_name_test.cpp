// The file a `movie` line names: blanks around it dropped, the script's backslashes turned
// into folder separators, and a backslash byte inside a double-byte character left alone.
#include "gfx/movie/movie_name.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp932.h"

namespace qe {
namespace {

TEST(MovieNameTest, BackslashesSeparateFoldersOutsideDoubleByteCharacters) {
  struct Case {
    std::string argument;  // UTF-8, converted to CP932 for the line
    std::string name;
  };
  const Case cases[] = {
      {"op.mp4", "op.mp4"},
      {"  op.mp4 \t", "op.mp4"},
      {"movie\\op.mp4", "movie/op.mp4"},
      {"a\\b\\c.mpg", "a/b/c.mpg"},
      // "ソ" and "表" end in the byte of a backslash.
      {"ソ表\\ソ.mp4", "ソ表/ソ.mp4"},
      {"", ""},
      {"   ", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    EXPECT_EQ(MovieFileName(Sjis(c.argument)), c.name);
  }
}

}  // namespace
}  // namespace qe
