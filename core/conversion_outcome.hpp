#pragma once
// What a conversion gives back: its result, or the refusal with the one
// message the user is told and what that message names. A conversion shows
// nothing itself; the worksheet shows the message and writes nothing, the
// list converter writes it beside the row.

#include <cassert>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "core/projection_parameters.hpp"

namespace quorvane {

// The coordinate texts a conversion is given.
enum class Coordinate { Latitude, Longitude, X, Y };

struct Refusal {
  // The message, e.g. The Latitude "12a" is not a number.
  std::string message;
  // What it names: a coordinate, a setting of the parameters, or neither
  // (the point as a whole, when the projection gives no finite result).
  std::variant<std::monostate, Coordinate, Setting> subject;
};

// A result of type T, or a refusal.
template <typename T>
class Outcome {
 public:
  Outcome(T value) : value_(std::move(value)) {}  // NOLINT: a result converts implicitly
  Outcome(Refusal refusal) : refusal_(std::move(refusal)) {}  // NOLINT: so does a refusal

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  const T& value() const {
    assert(ok());
    return *value_;
  }
  const T& operator*() const { return value(); }
  const T* operator->() const { return &value(); }
  // Only for an outcome that is not ok().
  const Refusal& refusal() const {
    assert(!ok());
    return refusal_;
  }

 private:
  std::optional<T> value_;
  Refusal refusal_;
};

}  // namespace quorvane
