#pragma once
// The one check of a raised error: a gmock matcher that runs a callable and
// passes only when it raises an exception whose dynamic type is exactly E (a
// type derived from E fails: callers catch the family's types by name) and
// whose whole message (Message() for the family's exceptions, so a quoted zero
// byte does not cut it) is the text given:
//
//   EXPECT_THAT([] { TParceiroChaveCheckout("1"); },
//               Raises<Exception>("Não implementado TParceiroChaveCheckout.Create"));
//
// Raises<E>(matcher) takes a gmock string matcher, for the few messages that
// quote something varying (a path, an OS reason); Raises<E>() checks the type
// alone, for errors whose text nobody fixes; RaisesWhere<E>(matcher) checks
// the type and what else the exception carries (a gmock matcher of const E&).
// A failure names what was raised: its type and its message, or that nothing
// was. Under EXPECT_THAT, as with gmock's own matchers, a failing call runs a
// second time to explain the failure.

#include <cxxabi.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <concepts>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "platform/Exception.h"

namespace marvex::testing {

namespace raises_detail {

// A type's name as written in code ("marvex::EConvertError").
inline std::string TypeName(const std::type_info& type) {
  struct Free {
    void operator()(char* p) const { std::free(p); }
  };
  int status = 0;
  const std::unique_ptr<char, Free> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status));
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

// What a raised E must also satisfy, each part optional.
template <typename E>
struct Requirements {
  std::optional<::testing::Matcher<const std::string&>> message = std::nullopt;
  // Set when the message must be exactly this text: a failure then also says
  // where the message departs from it.
  std::optional<std::string> text = std::nullopt;
  std::optional<::testing::Matcher<const E&>> exception = std::nullopt;
};

template <typename E>
class RaisesMatcher {
 public:
  explicit RaisesMatcher(Requirements<E> wanted) : wanted_(std::move(wanted)) {}

  template <typename F>
  bool MatchAndExplain(const F& call, ::testing::MatchResultListener* listener) const {
    try {
      call();
    } catch (const std::exception& e) {
      return Check(e, listener);
    } catch (...) {
      const std::type_info* type = abi::__cxa_current_exception_type();
      *listener << "raised " << (type ? TypeName(*type) : "an unknown type")
                << ", which is no std::exception";
      return false;
    }
    *listener << "raised nothing";
    return false;
  }

  void DescribeTo(std::ostream* os) const { Describe("raises", os); }
  void DescribeNegationTo(std::ostream* os) const { Describe("does not raise", os); }

 private:
  void Describe(const char* verb, std::ostream* os) const {
    *os << verb << " exactly " << TypeName(typeid(E));
    if (wanted_.message) {
      *os << " whose whole message ";
      wanted_.message->DescribeTo(os);
    }
    if (wanted_.exception) {
      *os << " that ";
      wanted_.exception->DescribeTo(os);
    }
  }

  // The verdict comes first and the message last, where gtest may add the
  // message's UTF-8 text on a line of its own.
  bool Check(const std::exception& raised, ::testing::MatchResultListener* listener) const {
    const std::string message = ExceptionMessage(raised);
    const std::string text = ::testing::PrintToString(message);
    *listener << "raised " << TypeName(typeid(raised));
    if (typeid(raised) != typeid(E)) {
      *listener << ", not exactly " << TypeName(typeid(E)) << ", with the message " << text;
      return false;
    }
    ::testing::StringMatchResultListener why;
    if (wanted_.message && !wanted_.message->MatchAndExplain(message, &why)) {
      *listener << ", but its message " << Departure(message);
      if (!why.str().empty()) *listener << " (" << why.str() << ")";
      *listener << ": " << text;
      return false;
    }
    if (wanted_.exception &&
        !wanted_.exception->MatchAndExplain(dynamic_cast<const E&>(raised), &why)) {
      *listener << ", but it ";
      // A listener that keeps no explanation has no stream to describe into.
      if (std::ostream* stream = listener->stream()) wanted_.exception->DescribeNegationTo(stream);
      if (!why.str().empty()) *listener << " (" << why.str() << ")";
      *listener << "; its message: " << text;
      return false;
    }
    *listener << " with the message " << text;
    return true;
  }

  // How a message that fails differs from the expected one.
  std::string Departure(const std::string& message) const {
    if (!wanted_.text) return "does not match";
    const std::string& expected = *wanted_.text;
    const auto at =
        std::mismatch(message.begin(), message.end(), expected.begin(), expected.end()).first;
    return "departs from the expected text at byte " + std::to_string(at - message.begin());
  }

  Requirements<E> wanted_;
};

}  // namespace raises_detail

// Raises exactly E with exactly this message.
template <typename E>
requires std::derived_from<E, std::exception>
auto Raises(std::string message) {
  ::testing::Matcher<const std::string&> equal = ::testing::Eq(message);
  return ::testing::MakePolymorphicMatcher(
      raises_detail::RaisesMatcher<E>({.message = std::move(equal), .text = std::move(message)}));
}

// Raises exactly E with a message that `matcher` (a gmock string matcher)
// accepts; only for a message that quotes something varying.
template <typename E, typename M>
requires std::derived_from<E, std::exception> &&
    (!std::convertible_to<M, std::string_view>)auto Raises(M matcher) {
  return ::testing::MakePolymorphicMatcher(raises_detail::RaisesMatcher<E>(
      {.message = ::testing::Matcher<const std::string&>(std::move(matcher))}));
}

// Raises exactly E, whatever its message; only where no text is fixed.
template <typename E>
requires std::derived_from<E, std::exception>
auto Raises() { return ::testing::MakePolymorphicMatcher(raises_detail::RaisesMatcher<E>({})); }

// Raises exactly E, which `matcher` (a gmock matcher of const E&, such as
// Field(&E::Falha, ...)) accepts; for errors that carry more than a text.
template <typename E, typename M>
requires std::derived_from<E, std::exception>
auto RaisesWhere(M matcher) {
  return ::testing::MakePolymorphicMatcher(raises_detail::RaisesMatcher<E>(
      {.exception = ::testing::Matcher<const E&>(std::move(matcher))}));
}

}  // namespace marvex::testing
