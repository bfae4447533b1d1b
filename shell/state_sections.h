// The parts of the `qe run` state dump, each registered by the folder that owns its state:
// the top-level keys a part writes and the writer that fills them in.
#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace qe {

struct StateSection {
  // The top-level keys the writer sets, every one of them and no other.
  std::vector<std::string> keys;
  // Sets those keys in `out`, an object of this section alone.
  std::function<void(nlohmann::json& out)> write;
};

class StateSections {
 public:
  // Throws std::logic_error for a section without keys or writer, or for a key another
  // section already declares: a key has one owner.
  void Add(StateSection section);
  // Every section's keys into the object `out`. Throws std::logic_error, naming the keys, when a
  // writer leaves out one of its keys or sets one it has not declared.
  void WriteAll(nlohmann::json& out) const;
  // The declared keys of every section, in the order of registration.
  std::vector<std::string> Keys() const;

 private:
  std::vector<StateSection> sections_;
};

}  // namespace qe
