/*
 * Implements two ways to open an address: handing it to the desktop, or logging it and always
 * reporting success.
 */
#include "platform/document_opener.h"

#include <cstdio>

#include "platform/open_document.h"

namespace qe {

bool DesktopDocumentOpener::Open(const std::string& address) {
  return OpenWithDefaultHandler(address);
}

bool RecordingDocumentOpener::Open(const std::string& address) {
  opened_.push_back(address);
  std::fprintf(stderr, "open document: %s\n", address.c_str());
  return true;
}

}  // namespace qe
