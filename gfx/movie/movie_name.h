// The file a `movie` line names, as a path relative to the game folder: the argument without
// the blanks around it, converted to UTF-8, with the script's backslashes (folder separators
// on the system the scripts were written for) turned into '/'. A backslash that is the second
// byte of a double-byte character stays part of that character.
#pragma once
#include <string>
#include <string_view>

namespace qe {

// `text` without the spaces, tabs and line ends around it.
std::string_view TrimBlanks(std::string_view text);

std::string MovieFileName(std::string_view argumentCp932);

}  // namespace qe
