#include "interpreter_test_host.h"

namespace qe::testing {
namespace {

std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

bool LineStartAt(const std::string& s, size_t p) {
  return p == 0 || s[p - 1] == '\0';
}

}  // namespace

std::string ScriptBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += line;
    bytes.push_back('\0');
  }
  return bytes;
}

void RecordingHost::AddScript(const std::string& name, const std::vector<std::string>& lines) {
  scripts[Upper(name)] = ScriptBytes(lines);
}

bool RecordingHost::LoadMainScript(std::string_view name) {
  const auto it = scripts.find(Upper(name));
  events.push_back("load " + std::string(name));
  if (it == scripts.end()) return false;
  loaded = it->second;
  lastLoaded = std::string(name);
  readPos = 0;
  return true;
}

// Label lines only (the store's own search is tested with the store).
int64_t RecordingHost::FindLabel(std::string_view name) const {
  const std::string wanted = ":" + Upper(name);
  for (size_t p = 0; p < loaded.size(); p = loaded.find('\0', p) + 1) {
    const size_t end = loaded.find('\0', p);
    if (Upper(std::string_view(loaded).substr(p, end - p)) == wanted) return end + 1;
    if (end == std::string::npos) break;
  }
  return -1;
}

size_t RecordingHost::FindLineStart(size_t from, char c) const {
  for (size_t p = from; p < loaded.size(); ++p) {
    if (loaded[p] == c && LineStartAt(loaded, p)) return p;
  }
  return 16777215;
}

size_t RecordingHost::FindBlockEnd(size_t from, std::string_view name) const {
  const std::string wanted = "}:" + Upper(name);
  for (size_t p = from; p < loaded.size(); ++p) {
    if (!LineStartAt(loaded, p)) continue;
    const size_t end = loaded.find('\0', p);
    if (Upper(std::string_view(loaded).substr(p, end - p)) == wanted) return p;
  }
  return 16777215;
}

}  // namespace qe::testing
