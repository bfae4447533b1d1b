#include "data/name_case.h"

namespace qe {

std::string UpperCaseName(std::string_view cp932) {
  std::string out(cp932);
  UpperCaseNameInPlace(out);
  return out;
}

void UpperCaseNameInPlace(std::string& out) {
  for (size_t i = 0; i < out.size(); ++i) {
    auto b = static_cast<unsigned char>(out[i]);
    if (IsCp932LeadByte(b)) {
      ++i;  // the trail byte may look like a letter; it is not one
    } else if (b >= 'a' && b <= 'z') {
      out[i] = static_cast<char>(b - 'a' + 'A');
    }
  }
}

}  // namespace qe
