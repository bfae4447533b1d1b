// The registry of state-dump sections: each writer is held to its declared keys, a key has
// one owner.
#include "shell/state_sections.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace qe::testing {
namespace {

// The message of the std::logic_error `action` throws, or "" when it throws none.
template <typename Action>
std::string LogicErrorOf(Action action) {
  // Only std::logic_error is caught; an exception of another type goes on to the test framework
  // and fails the test.
  try {
    action();
  } catch (const std::logic_error& e) {
    return e.what();
  }
  return "";
}

TEST(StateSections, WriteAllMergesEverySectionsKeys) {
  StateSections sections;
  int calls = 0;
  sections.Add({{"a", "b"}, [&](nlohmann::json& out) {
                  ++calls;
                  out["a"] = 1;
                  // The doubled braces make an object with the single member "x", not an array of
                  // two strings.
                  out["b"] = {{"x", "text"}};
                }});
  sections.Add({{"c"}, [&](nlohmann::json& out) { out["c"] = nlohmann::json::array({2, 3}); }});
  // Keys come back in the order the sections were added, and within a section in the order it
  // declared them.
  EXPECT_EQ(sections.Keys(), (std::vector<std::string>{"a", "b", "c"}));
  nlohmann::json out = nlohmann::json::object();
  sections.WriteAll(out);
  // Asking for the keys did not run the writer; WriteAll ran it exactly once.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(out, (nlohmann::json{{"a", 1}, {"b", {{"x", "text"}}}, {"c", {2, 3}}}));
}

TEST(StateSections, WriteAllRefusesAWriterThatStraysFromItsKeys) {
  struct Case {
    const char* name;
    std::function<void(nlohmann::json&)> write;
    std::vector<std::string> named;  // the keys the message must name
  };
  const std::vector<Case> cases = {
      {"leaves one out", [](nlohmann::json& out) { out["a"] = 1; }, {"left out: b"}},
      {"writes an undeclared key",
       [](nlohmann::json& out) {
         out["a"] = 1;
         out["b"] = 2;
         out["extra"] = 3;
       },
       {"undeclared: extra"}},
      {"replaces its object", [](nlohmann::json& out) { out = 5; }, {"replaced"}},
  };
  // Every case declares "a" and "b" in a fresh registry and differs only in what its writer does.
  // The second case writes both declared keys, so the extra one is its only offence.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StateSections sections;
    sections.Add({{"a", "b"}, c.write});
    nlohmann::json out = nlohmann::json::object();
    const std::string message = LogicErrorOf([&] { sections.WriteAll(out); });
    for (const std::string& part : c.named)
      EXPECT_NE(message.find(part), std::string::npos) << message;
  }
}

TEST(StateSections, AddRefusesAKeyWithTwoOwnersOrASectionWithoutKeysOrWriter) {
  // Does nothing, since WriteAll is not called here: Add must judge a section by its declaration
  // alone.
  auto write = [](nlohmann::json&) {};
  StateSections sections;
  sections.Add({{"page", "glyphCache"}, write});
  // "backlog" is free but "page" is taken, so the whole section is refused. The final list of keys
  // shows that "backlog" was not kept either.
  EXPECT_NE(LogicErrorOf([&] {
              sections.Add({{"backlog", "page"}, write});
            }).find("page"),
            std::string::npos);
  EXPECT_NE(LogicErrorOf([&] {
              // A key repeated within one section counts as a clash too, although no other section
              // has it.
              sections.Add({{"sound", "sound"}, write});
            }).find("sound"),
            std::string::npos);
  // For a section without keys or without a writer, only a std::logic_error with some text is
  // required; the wording is left open.
  EXPECT_NE(LogicErrorOf([&] { sections.Add({{}, write}); }), "");
  EXPECT_NE(LogicErrorOf([&] { sections.Add({{"layers"}, nullptr}); }), "");
  // The refused sections left nothing behind.
  EXPECT_EQ(sections.Keys(), (std::vector<std::string>{"page", "glyphCache"}));
}

}  // namespace
}  // namespace qe::testing
