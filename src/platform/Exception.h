#pragma once
// The family's exception base: every failure carries one message text, kept
// whole. A message may quote a caller's text, zero bytes included, so
// Message() is the one to read; what() gives the same text as a C string for
// std::exception users (cut at its first zero byte by its nature).
// An exception's text is fixed when it is made, so one object may be read from
// several threads at once.

#include <exception>
#include <string>
#include <utility>

namespace marvex {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// The whole text of any exception: Message() for the family's own, what()
// for the others. Code that rewraps a caught error reads it through this so
// that a quoted zero byte does not cut the message.
inline std::string ExceptionMessage(const std::exception& e) {
  if (const auto* own = dynamic_cast<const Exception*>(&e)) return own->Message();
  return e.what();
}

// A text that does not convert to a number or a date.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace marvex
