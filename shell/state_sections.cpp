/*
 * Collects the parts of a state dump and holds each to the keys it declared. Add refuses a section
 * whose keys clash with those registered before, so WriteAll can merge the parts without one
 * overwriting another. WriteAll has a writer fill an object of its own, compares that with the
 * declaration and only then moves it into the output.
 */
#include "shell/state_sections.h"

#include <algorithm>
#include <stdexcept>

namespace qe {

namespace {

std::string JoinKeys(const std::vector<std::string>& keys) {
  std::string text;
  for (const std::string& key : keys) text += (text.empty() ? "" : ", ") + key;
  return text;
}

}  // namespace

void StateSections::Add(StateSection section) {
  if (section.keys.empty() || !section.write) {
    throw std::logic_error("a state section needs its keys and a writer");
  }
  std::vector<std::string> taken;
  const std::vector<std::string> existing = Keys();
  for (const std::string& key : section.keys) {
    // A key repeated inside the new section is caught too: keys a, a count 2 for both, and the
    // message reads "a, a".
    if (std::count(existing.begin(), existing.end(), key) > 0 ||
        std::count(section.keys.begin(), section.keys.end(), key) > 1) {
      taken.push_back(key);
    }
  }
  // Thrown before the push, so a refused section leaves the registry as it was.
  if (!taken.empty()) throw std::logic_error("state keys declared twice: " + JoinKeys(taken));
  sections_.push_back(std::move(section));
}

void StateSections::WriteAll(nlohmann::json& out) const {
  for (const StateSection& section : sections_) {
    // A fresh object per section shows exactly which keys this writer set.
    nlohmann::json part = nlohmann::json::object();
    section.write(part);
    if (!part.is_object()) {
      throw std::logic_error("state section [" + JoinKeys(section.keys) + "] replaced its object");
    }
    std::vector<std::string> missing;
    for (const std::string& key : section.keys) {
      if (!part.contains(key)) missing.push_back(key);
    }
    std::vector<std::string> undeclared;
    for (const auto& item : part.items()) {
      const std::vector<std::string>& keys = section.keys;
      if (std::find(keys.begin(), keys.end(), item.key()) == keys.end()) {
        undeclared.push_back(item.key());
      }
    }
    if (!missing.empty() || !undeclared.empty()) {
      throw std::logic_error("state section [" + JoinKeys(section.keys) + "] left out: " +
                             JoinKeys(missing) + "; wrote undeclared: " + JoinKeys(undeclared));
    }
    // If a later section throws, the parts merged before it remain in out.
    for (auto& item : part.items()) out[item.key()] = std::move(item.value());
  }
}

std::vector<std::string> StateSections::Keys() const {
  std::vector<std::string> keys;
  for (const StateSection& section : sections_) {
    keys.insert(keys.end(), section.keys.begin(), section.keys.end());
  }
  return keys;
}

}  // namespace qe
