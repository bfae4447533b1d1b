// Opening an address or a document (the `web` command) with the desktop's default handler.
#pragma once
#include <string>
#include <vector>

namespace qe {

class DocumentOpener {
 public:
  virtual ~DocumentOpener() = default;
  // `address` is UTF-8: the engine converts what scripts write. False when no handler could
  // be started.
  virtual bool Open(const std::string& address) = 0;
};

// Starts xdg-open with the address as its only argument (never through a shell).
class DesktopDocumentOpener : public DocumentOpener {
 public:
  bool Open(const std::string& address) override;
};

// Records the addresses instead of opening them, so headless runs never start a browser.
class RecordingDocumentOpener : public DocumentOpener {
 public:
  bool Open(const std::string& address) override;
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace qe
