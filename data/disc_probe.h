// The disc directory: a second place for media archives, normally a mounted game disc.
#pragma once
#include <string>
#include <string_view>

namespace qe {

// Turns the CDDir setting (CP932) into a native directory path: "NULL" or an empty value
// means no disc directory (""); backslashes become slashes and one trailing separator is
// removed.
std::string DiscDirectoryFromSetting(std::string_view cddirCp932);

// Whether the directory lies on a game disc is GameFiles::IsOnOpticalDisc, tested once at
// start-up.

}  // namespace qe
