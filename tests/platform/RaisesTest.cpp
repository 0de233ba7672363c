#include "support/Raises.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/Exception.h"

namespace marvex {
namespace {

using namespace std::string_literals;
using ::testing::Field;
using ::testing::HasSubstr;
using testing::Raises;
using testing::RaisesWhere;

using Chamada = std::function<void()>;

// An error that carries more than its text.
class ECodigo : public Exception {
 public:
  ECodigo(int pCodigo, std::string pMensagem) : Exception(std::move(pMensagem)), Codigo(pCodigo) {}
  int Codigo;
};

// Whether `pMatcher` accepts `pChamada`, and what it says about it.
template <typename M>
std::pair<bool, std::string> Confere(const M& pMatcher, const Chamada& pChamada) {
  ::testing::StringMatchResultListener ouvinte;
  const bool passa = ::testing::ExplainMatchResult(pMatcher, pChamada, &ouvinte);
  return {passa, ouvinte.str()};
}

TEST(Raises, PassesOnTheExactTypeAndTheWholeExactText) {
  EXPECT_THAT([] { throw EConvertError("Valor inválido"); },
              Raises<EConvertError>("Valor inválido"));
  EXPECT_THAT([] { throw Exception("Valor inválido"); }, Raises<Exception>("Valor inválido"));
  // The whole message counts, past a zero byte that what() stops at.
  EXPECT_THAT([] { throw Exception("a\0b"s); }, Raises<Exception>("a\0b"s));
  EXPECT_THAT([] { throw std::out_of_range("fora"); }, Raises<std::out_of_range>("fora"));
  EXPECT_THAT([] { throw Exception("em /tmp/x"); }, Raises<Exception>(HasSubstr("/tmp/")));
  EXPECT_THAT([] { throw Exception("qualquer"); }, Raises<Exception>());
  EXPECT_THAT([] { throw ECodigo(7, "x"); }, RaisesWhere<ECodigo>(Field(&ECodigo::Codigo, 7)));
}

// Each failure says what was raised, so a broken test reads at once.
TEST(Raises, FailsSayingWhatWasRaised) {
  struct Caso {
    const char* quando;
    Chamada chamada;
    ::testing::Matcher<Chamada> matcher;
    std::string explicacao;
  };
  const Caso casos[] = {
      {"nothing raised", [] {}, Raises<Exception>("x"), "raised nothing"},
      {"a derived type", [] { throw EConvertError("x"); }, Raises<Exception>("x"),
       R"(raised marvex::EConvertError, not exactly marvex::Exception, with the message "x")"},
      {"the base type", [] { throw Exception("x"); }, Raises<EConvertError>("x"),
       R"(raised marvex::Exception, not exactly marvex::EConvertError, with the message "x")"},
      {"a type-only check", [] { throw EConvertError("x"); }, Raises<Exception>(),
       R"(raised marvex::EConvertError, not exactly marvex::Exception, with the message "x")"},
      {"another text", [] { throw Exception("Valor errado"); }, Raises<Exception>("Valor certo"),
       R"(raised marvex::Exception, but its message departs from the expected text at byte 6: )"
       R"("Valor errado")"},
      {"a longer text", [] { throw Exception("abc."); }, Raises<Exception>("abc"),
       R"(raised marvex::Exception, but its message departs from the expected text at byte 3: )"
       R"("abc.")"},
      {"past a zero byte", [] { throw Exception("a\0b"s); }, Raises<Exception>("a\0c"s),
       R"(raised marvex::Exception, but its message departs from the expected text at byte 2: )"
       R"("a\0b")"},
      {"a varying text", [] { throw Exception("em /var"); }, Raises<Exception>(HasSubstr("/tmp/")),
       R"(raised marvex::Exception, but its message does not match: "em /var")"},
      {"no std::exception", [] { throw 42; }, Raises<Exception>("x"),
       "raised int, which is no std::exception"},
      {"another field", [] { throw ECodigo(8, "x"); },
       RaisesWhere<ECodigo>(Field(&ECodigo::Codigo, 7)),
       "raised marvex::(anonymous namespace)::ECodigo, but it is an object whose given field "
       R"(isn't equal to 7 (whose given field is 8 (of type int)); its message: "x")"},
  };
  for (const Caso& caso : casos) {
    const auto [passa, explicacao] = Confere(caso.matcher, caso.chamada);
    EXPECT_FALSE(passa) << caso.quando;
    EXPECT_EQ(explicacao, caso.explicacao) << caso.quando;
  }
}

TEST(Raises, DescribesWhatItExpects) {
  EXPECT_EQ(::testing::DescribeMatcher<Chamada>(Raises<EConvertError>("x")),
            R"(raises exactly marvex::EConvertError whose whole message is equal to "x")");
  EXPECT_EQ(::testing::DescribeMatcher<Chamada>(Raises<Exception>()),
            "raises exactly marvex::Exception");
  EXPECT_EQ(::testing::DescribeMatcher<Chamada>(RaisesWhere<ECodigo>(Field(&ECodigo::Codigo, 7))),
            "raises exactly marvex::(anonymous namespace)::ECodigo that is an object whose given "
            "field is equal to 7");
  EXPECT_EQ(::testing::DescribeMatcher<Chamada>(Raises<Exception>(HasSubstr("/")), true),
            R"(does not raise exactly marvex::Exception whose whole message has substring "/")");
}

}  // namespace
}  // namespace marvex
