// The version readers of the NF-e and MDF-e (VersaoNfeFromStr,
// VersaoMDFeFromStr) read the first four characters in place: whatever the
// text, they allocate nothing. Every allocation of this test program passes
// through the counter below, which counts only while a reader runs.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "model/enum/KWUEnumeradores.h"

namespace {

thread_local bool gContando = false;
thread_local long gAlocacoes = 0;

}  // namespace

// The replacements take their memory from malloc, so free is the match of
// every delete here, whatever the compiler assumes of operator new.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t pTamanho) {
  if (gContando) ++gAlocacoes;
  if (void* p = std::malloc(pTamanho == 0 ? 1 : pTamanho)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace marvex {
namespace {

// The allocations that `pChamada` makes on this thread.
template <class Chamada>
long Alocacoes(Chamada pChamada) {
  gAlocacoes = 0;
  gContando = true;
  pChamada();
  gContando = false;
  return gAlocacoes;
}

TEST(VersaoLeitura, ReadersAllocateNothingWhateverTheText) {
  const struct {
    std::string texto;
    TEnumVersaoNfe nfe;
    TEnumVersaoMDFe mdfe;
  } casos[] = {
      {"4.00", TEnumVersaoNfe::vn400, TEnumVersaoMDFe::vmNaoDefinido},
      {"3.10", TEnumVersaoNfe::vn310, TEnumVersaoMDFe::vmNaoDefinido},
      {"3.00", TEnumVersaoNfe::vnNaoDefinido, TEnumVersaoMDFe::vm300},
      {"4.00" + std::string(100000, 'x'), TEnumVersaoNfe::vn400, TEnumVersaoMDFe::vmNaoDefinido},
      {"3.00 versão com acentuação " + std::string(5000, 'a'), TEnumVersaoNfe::vnNaoDefinido,
       TEnumVersaoMDFe::vm300},
      {"日本語版本", TEnumVersaoNfe::vnNaoDefinido, TEnumVersaoMDFe::vmNaoDefinido},
      {"\xFF\xFE\xFD\xFC\xFB", TEnumVersaoNfe::vnNaoDefinido, TEnumVersaoMDFe::vmNaoDefinido},
      {"", TEnumVersaoNfe::vnNaoDefinido, TEnumVersaoMDFe::vmNaoDefinido},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto.substr(0, 30));
    TEnumVersaoNfe nfe{};
    TEnumVersaoMDFe mdfe{};
    EXPECT_EQ(Alocacoes([&] { nfe = TEnum::VersaoNfeFromStr(caso.texto); }), 0);
    EXPECT_EQ(Alocacoes([&] { mdfe = TEnum::VersaoMDFeFromStr(caso.texto); }), 0);
    EXPECT_EQ(nfe, caso.nfe);
    EXPECT_EQ(mdfe, caso.mdfe);
  }
}

TEST(VersaoLeitura, TheCounterSeesAnAllocation) {
  EXPECT_GT(Alocacoes([] {
              const std::string texto(1000, 'x');
              volatile char ultimo = texto.back();
              (void)ultimo;
            }),
            0);
}

}  // namespace
}  // namespace marvex
