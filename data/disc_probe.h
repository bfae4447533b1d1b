// The disc directory: a second place for media archives, normally a mounted game disc.
#pragma once
#include <string>
#include <string_view>

namespace qe {

// Turns the CDDir setting (CP932) into a native directory path: "NULL" or an empty value
// means no disc directory (""); backslashes become slashes and one trailing separator is
// removed.
std::string DiscDirectoryFromSetting(std::string_view cddirCp932);

// True when `path` lies on a mounted optical-disc file system (ISO 9660 or UDF) whose volume
// information can be read. Tested once at start-up.
bool IsOnOpticalDisc(const std::string& path);

}  // namespace qe
