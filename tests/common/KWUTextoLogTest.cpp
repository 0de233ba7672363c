// The one way text reaches the log: what each kind of argument becomes in
// its "{}", and the rules that hold when the program is built.

#include "common/KWUTextoLog.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>
#include <vector>

namespace marvex {
namespace {

// What may stand in a "{}" is fixed when the program is built: own text, text
// made here, integers and what reads as a string; never a Boolean or a
// character, which would print as a number or a byte without a word.
static_assert(ArgumentoLog<TTextoProprio> && ArgumentoLog<TTextoLog>);
static_assert(ArgumentoLog<int> && ArgumentoLog<long long> && ArgumentoLog<unsigned char>);
static_assert(ArgumentoLog<std::string> && ArgumentoLog<std::string_view> &&
              ArgumentoLog<const char*>);
static_assert(!ArgumentoLog<bool> && !ArgumentoLog<char> && !ArgumentoLog<char8_t> &&
              !ArgumentoLog<char16_t> && !ArgumentoLog<char32_t> && !ArgumentoLog<wchar_t>);
static_assert(!ArgumentoLog<double> && !ArgumentoLog<std::vector<char>>);

// The places an argument takes are the "{}" pairs alone, counted left to right.
static_assert(detalhe_log::Lacunas("") == 0 && detalhe_log::Lacunas("{ }") == 0 &&
              detalhe_log::Lacunas("}{") == 0);
static_assert(detalhe_log::Lacunas("{}") == 1 && detalhe_log::Lacunas("{{}") == 1 &&
              detalhe_log::Lacunas("{}}") == 1);
static_assert(detalhe_log::Lacunas("{}{}") == 2 && detalhe_log::Lacunas("a {} b {} c") == 2);

// Each argument goes to its "{}" in order; outside text is escaped, the
// system's own text and integers are written as they are, and every other
// brace stays as it is.
TEST(TextoLog, EachArgumentTakesItsPlaceEscapedUnlessItIsTheSystemsOwn) {
  const std::string comando = "kill\r\nFalso: entrada";
  const std::string_view vista = "a\tb\x01";
  const TTextoLog antes = TextoLog("linha\r\n{}", comando);
  const struct {
    const char* what;
    TTextoLog made;
    std::string text;
  } cases[] = {
      {"outside text", TextoLog("Executa o comando kill: {}", comando),
       "Executa o comando kill: kill\\r\\nFalso: entrada"},
      {"a string view and a C string", TextoLog("{}|{}", vista, "c\nd"), "a\tb\\x01|c\\nd"},
      {"own text", TextoLog("[{}]", TTextoProprio("linha\r\nsegunda")), "[linha\r\nsegunda]"},
      {"text made before", TextoLog("<{}>", antes), "<linha\r\nkill\\r\\nFalso: entrada>"},
      {"integers", TextoLog("{} {} {}", 0, -42, LLONG_MIN), "0 -42 -9223372036854775808"},
      {"in order, braces kept", TextoLog("{x} {} { } {}{}", 1, 2, 3), "{x} 1 { } 23"},
      {"no argument", TextoLog("sem {lacuna}"), "sem {lacuna}"},
      {"at both ends", TextoLog("{}meio{}", "a", "b"), "ameiob"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.made.Texto(), c.text) << c.what;
}

}  // namespace
}  // namespace marvex
