#include "shell/web_address.h"

#include <gtest/gtest.h>

#include "platform/cp932.h"

namespace qe {
namespace {

TEST(WebAddress, AddressesStayAsTheyAreAndDocumentsLieInTheGameFolder) {
  struct Case {
    std::string address;
    std::string opened;
  } const cases[] = {
      {"https://example.org/a?b=c", "https://example.org/a?b=c"},
      {"mailto:team@example.org", "mailto:team@example.org"},
      {"/usr/share/doc/readme", "/usr/share/doc/readme"},
      {"readme.html", "/games/demo/readme.html"},
      {"manual/index.html", "/games/demo/manual/index.html"},
      {"C:manual.txt", "/games/demo/C:manual.txt"},    // a drive letter is no scheme
      {"1x:doc", "/games/demo/1x:doc"},                // nor a word that starts with a digit
      {Sjis("説明書.txt"), "/games/demo/説明書.txt"},  // converted from the script's text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(DocumentPathForWeb("/games/demo", c.address), c.opened);
  }
}

}  // namespace
}  // namespace qe
