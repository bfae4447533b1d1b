// Opening an address or a document with the desktop's default handler.
#pragma once
#include <string>

namespace qe {

// Starts `opener` (looked up in PATH when it has no slash) with `address` as its only
// argument, detached from the engine, and returns without waiting for it. The address is
// handed over as one argument vector entry, never through a shell, so no character in it has
// a meaning. False when the opener cannot be found or started.
bool OpenWithDefaultHandler(const std::string& address, const std::string& opener = "xdg-open");

}  // namespace qe
