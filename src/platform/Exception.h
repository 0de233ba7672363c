#pragma once
// The family's exception base: every failure carries one message text.

#include <stdexcept>
#include <string>

namespace marvex {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// A text that does not convert to a number or a date.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace marvex
