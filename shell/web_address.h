// Where the `web` command points the desktop: an address or a document of the game.
#pragma once
#include <string>
#include <string_view>

namespace qe {

// The address a script gave (CP932) as the desktop should open it (UTF-8): an address with a
// scheme ("https://…", "mailto:…") or an absolute path as it is; anything else names a
// document in the game folder, never one relative to the user's working directory.
std::string DocumentPathForWeb(const std::string& gameDir, std::string_view addressCp932);

}  // namespace qe
