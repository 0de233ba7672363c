#pragma once
// Seeded choices for the generated tests: std::mt19937's sequence is fixed by
// the standard, and every choice is taken from it by remainder, so a seed
// gives the same cases on every platform.

#include <cstddef>
#include <cstdint>
#include <random>

namespace marvex::testing {

class Escolhas {
 public:
  explicit Escolhas(uint32_t pSemente) : aleatorio_(pSemente) {}

  uint32_t Proximo() { return aleatorio_(); }
  // A number below n.
  uint32_t Ate(uint32_t n) { return aleatorio_() % n; }
  bool Chance(uint32_t pPorCento) { return Ate(100) < pPorCento; }
  template <class T, std::size_t N>
  const T& Um(const T (&pOpcoes)[N]) {
    return pOpcoes[Ate(N)];
  }

 private:
  std::mt19937 aleatorio_;
};

}  // namespace marvex::testing
