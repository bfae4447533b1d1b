// What a reader of outside bytes gives back: the value it read, or the text of what is wrong.
// Every reader of files, archives, settings and game data uses this one shape, so callers
// check and report failures the same way everywhere.
#pragma once
#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace qe {

// The error side of a Result; `Error{"what is wrong"}` converts to any Result.
struct Error {
  std::string text;
};

// The value of a reader that produces nothing but success.
struct Ok {};

template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : v_(std::in_place_index<0>, std::move(value)) {}  // NOLINT: implicit on purpose
  Result(Error error) : v_(std::in_place_index<1>, std::move(error)) {}  // NOLINT

  bool ok() const { return v_.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& value() & {
    assert(ok());
    return std::get<0>(v_);
  }
  const T& value() const& {
    assert(ok());
    return std::get<0>(v_);
  }
  T&& value() && {
    assert(ok());
    return std::get<0>(std::move(v_));
  }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

  // The text of what is wrong; empty for a success.
  const std::string& error() const {
    static const std::string kNone;
    return ok() ? kNone : std::get<1>(v_).text;
  }

 private:
  std::variant<T, Error> v_;
};

using Status = Result<Ok>;

}  // namespace qe
