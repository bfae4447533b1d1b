// The number of characters on a message page loaded from a save, which the file does not
// keep: auto-advance waits by it.
#pragma once
#include "text/message_page.h"

namespace qe {

// Characters stored on the page: a two-byte character counts once; in normal mode the name
// line (line 0) is not story text and does not count.
int CountPageCharacters(const MessagePage& page);

}  // namespace qe
