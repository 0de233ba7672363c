// The checks that keep a conversion table honest, against tables that break
// them (every table of ours passes them, so only a faulty one shows a check
// that lets a fault through).

#include "fiscal/KWUConversoesACBrMotor.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string_view>

namespace marvex::conversao {
namespace {

enum class Letra : uint8_t { a, b, c };

template <class De, std::size_t N>
Tabela<De, int, N> ComAsChaves(const std::array<De, N>& pChaves) {
  Tabela<De, int, N> tabela{};
  for (std::size_t i = 0; i < N; ++i) tabela.pares[i] = {pChaves[i], static_cast<int>(i)};
  return tabela;
}

// Keys ascend strictly, from the first pair to the last.
TEST(ConversaoTabela, CrescenteHoldsEveryPairStrictlyAscending) {
  const struct {
    const char* what;
    std::array<Integer, 3> chaves;
    bool crescente;
  } cases[] = {
      {"ascending", {1, 2, 5}, true},
      {"negative first", {-3, 0, 2}, true},
      {"the first two equal", {1, 1, 2}, false},
      {"the last two equal", {1, 2, 2}, false},
      {"the first pair descending", {2, 1, 3}, false},
      {"the last pair descending", {1, 3, 2}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(Crescente(ComAsChaves(c.chaves)), c.crescente) << c.what;
  EXPECT_TRUE(Crescente(ComAsChaves(std::array{Letra::a, Letra::c})));
  EXPECT_FALSE(Crescente(ComAsChaves(std::array{Letra::b, Letra::a})));
}

// Text keys are distinct and none is empty, wherever the fault sits.
TEST(ConversaoTabela, DistintasRefusesAnEmptyKeyAndAKeyNamedTwice) {
  using T = std::string_view;
  const struct {
    const char* what;
    std::array<T, 3> chaves;
    bool distintas;
  } cases[] = {
      {"distinct", {T("00"), T("10"), T("20")}, true},
      {"the first empty", {T(""), T("10"), T("20")}, false},
      {"the last empty", {T("00"), T("10"), T("")}, false},
      {"the first and the last alike", {T("00"), T("10"), T("00")}, false},
      {"the last two alike", {T("00"), T("10"), T("10")}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(Distintas(ComAsChaves(c.chaves)), c.distintas) << c.what;
}

}  // namespace
}  // namespace marvex::conversao
