// FromStr of the largest method type through its compile-time index, against
// a plain linear scan over the same table in ordinal order.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "model/enum/KWUEnumeradores.h"
#include "model/enum/KWUEnumeradoresMiddlewareTabelas.h"

namespace {

using namespace marvex;
using namespace marvex::enumeracao;

// Every method name as written, in capitals, and a few names of no method.
std::vector<std::string> Nomes() {
  std::vector<std::string> nomes;
  for (const auto& l : kServicos_TMercaloAPI.linhas) {
    if (l.codigo.empty()) continue;
    nomes.emplace_back(l.codigo);
    std::string maiusculas(l.codigo);
    for (char& c : maiusculas) c = static_cast<char>(MaiusculaAscii(static_cast<unsigned char>(c)));
    nomes.push_back(maiusculas);
  }
  nomes.insert(nomes.end(), {"", "Sobre", "ConsultaRetaguardaX", "ImportaXMLNFe"});
  // A fixed shuffle, so that no branch learns the order of the names.
  std::shuffle(nomes.begin(), nomes.end(), std::mt19937(12345));
  return nomes;
}

TEnumServicos_TMercaloAPI Linear(std::string_view pValor) {
  for (const auto& l : kServicos_TMercaloAPI.linhas)
    if (!(l.marcas & kCodigoNaoLido) && Compara(Caixa::SemCaixaAscii, l.codigo, pValor) == 0)
      return l.valor;
  for (const auto& x : kServicos_TMercaloAPIExtras)
    if (Compara(Caixa::SemCaixaAscii, x.texto, pValor) == 0) return x.valor;
  return TEnumServicos_TMercaloAPI::TMercaloAPI_NaoEncontrado;
}

// The rule as first written: both texts upper-cased into new strings, then
// compared, value after value.
std::string Maiusculas(std::string_view pTexto) {
  std::string r(pTexto);
  for (char& c : r) c = static_cast<char>(MaiusculaAscii(static_cast<unsigned char>(c)));
  return r;
}

TEnumServicos_TMercaloAPI LinearComCopias(const std::string& pValor) {
  const std::string valor = Maiusculas(pValor);
  for (const auto& l : kServicos_TMercaloAPI.linhas)
    if (!(l.marcas & kCodigoNaoLido) && Maiusculas(l.codigo) == valor) return l.valor;
  for (const auto& x : kServicos_TMercaloAPIExtras)
    if (Maiusculas(x.texto) == valor) return x.valor;
  return TEnumServicos_TMercaloAPI::TMercaloAPI_NaoEncontrado;
}

void BM_FromStrIndice(benchmark::State& state) {
  const auto nomes = Nomes();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(TEnum::ServicosMercaloAPIFromStr(nomes[i]));
    if (++i == nomes.size()) i = 0;
  }
}
BENCHMARK(BM_FromStrIndice);

void BM_FromStrLinear(benchmark::State& state) {
  const auto nomes = Nomes();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Linear(nomes[i]));
    if (++i == nomes.size()) i = 0;
  }
}
BENCHMARK(BM_FromStrLinear);

void BM_FromStrLinearComCopias(benchmark::State& state) {
  const auto nomes = Nomes();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LinearComCopias(nomes[i]));
    if (++i == nomes.size()) i = 0;
  }
}
BENCHMARK(BM_FromStrLinearComCopias);

}  // namespace

BENCHMARK_MAIN();
