#include "platform/document_opener.h"

#include <cstdio>

#include "platform/cp932.h"
#include "platform/open_document.h"

namespace qe {

bool DesktopDocumentOpener::Open(const std::string& address) {
  return OpenWithDefaultHandler(Cp932ToUtf8(address));
}

bool RecordingDocumentOpener::Open(const std::string& address) {
  opened_.push_back(address);
  std::fprintf(stderr, "open document: %s\n", Cp932ToUtf8(address).c_str());
  return true;
}

}  // namespace qe
