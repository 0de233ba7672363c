// Every row of enumeradores-esperados.tsv is checked: each theme's values run
// against their rows here, and a type that has rows, or is declared in
// src/model/enum/, but that no theme registers fails by its name.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "model/enum/KWUEnumeradoresIdaEVolta.h"

namespace marvex::testing {
namespace {

INSTANTIATE_TEST_SUITE_P(Bancario, TodoValorEnum, ::testing::ValuesIn(ValoresBancario().Valores()),
                         NomeDoValor);
INSTANTIATE_TEST_SUITE_P(Dispositivos, TodoValorEnum,
                         ::testing::ValuesIn(ValoresDispositivos().Valores()), NomeDoValor);
INSTANTIATE_TEST_SUITE_P(Fiscal, TodoValorEnum, ::testing::ValuesIn(ValoresFiscal().Valores()),
                         NomeDoValor);
INSTANTIATE_TEST_SUITE_P(Integracao, TodoValorEnum,
                         ::testing::ValuesIn(ValoresIntegracao().Valores()), NomeDoValor);
INSTANTIATE_TEST_SUITE_P(Middleware, TodoValorEnum,
                         ::testing::ValuesIn(ValoresMiddleware().Valores()), NomeDoValor);
INSTANTIATE_TEST_SUITE_P(Pagamento, TodoValorEnum,
                         ::testing::ValuesIn(ValoresPagamento().Valores()), NomeDoValor);
INSTANTIATE_TEST_SUITE_P(Parceiro, TodoValorEnum, ::testing::ValuesIn(ValoresParceiro().Valores()),
                         NomeDoValor);
INSTANTIATE_TEST_SUITE_P(Sistema, TodoValorEnum, ::testing::ValuesIn(ValoresSistema().Valores()),
                         NomeDoValor);
INSTANTIATE_TEST_SUITE_P(Tributos, TodoValorEnum, ::testing::ValuesIn(ValoresTributos().Valores()),
                         NomeDoValor);
INSTANTIATE_TEST_SUITE_P(UF, TodoValorEnum, ::testing::ValuesIn(ValoresUF().Valores()),
                         NomeDoValor);
INSTANTIATE_TEST_SUITE_P(Vendas, TodoValorEnum, ::testing::ValuesIn(ValoresVendas().Valores()),
                         NomeDoValor);

// The themes, by the file of their test.
const std::map<std::string, std::function<ValoresEnum()>> kTemas = {
    {"KWUEnumeradoresBancarioTest.cpp", ValoresBancario},
    {"KWUEnumeradoresDispositivosTest.cpp", ValoresDispositivos},
    {"KWUEnumeradoresFiscalTest.cpp", ValoresFiscal},
    {"KWUEnumeradoresIntegracaoTest.cpp", ValoresIntegracao},
    {"KWUEnumeradoresMiddlewareTest.cpp", ValoresMiddleware},
    {"KWUEnumeradoresPagamentoTest.cpp", ValoresPagamento},
    {"KWUEnumeradoresParceiroTest.cpp", ValoresParceiro},
    {"KWUEnumeradoresSistemaTest.cpp", ValoresSistema},
    {"KWUEnumeradoresTributosTest.cpp", ValoresTributos},
    {"KWUEnumeradoresUFTest.cpp", ValoresUF},
    {"KWUEnumeradoresVendasTest.cpp", ValoresVendas},
};

// The enumeration types declared in the theme headers of src/model/enum/, each
// with the header that declares it.
std::map<std::string, std::string> TiposDeclarados() {
  namespace fs = std::filesystem;
  const fs::path pasta = fs::path(MARVEX_TEST_SOURCE_DIR) / ".." / "src" / "model" / "enum";
  const std::regex declaracao(R"(^enum class (\w+))");
  std::map<std::string, std::string> tipos;
  for (const auto& e : fs::directory_iterator(pasta)) {
    const std::string nome = e.path().filename().string();
    if (!nome.starts_with("KWUEnumeradores") || !nome.ends_with(".h") ||
        nome == "KWUEnumeradoresEngine.h")
      continue;
    std::ifstream in(e.path());
    std::smatch m;
    for (std::string linha; std::getline(in, linha);)
      if (std::regex_search(linha, m, declaracao)) tipos[m[1]] = nome;
  }
  return tipos;
}

TEST(EnumeradoresEsperados, TodoTipoDoArquivoEDasDeclaracoesEstaRegistrado) {
  std::set<std::string, std::less<>> registrados;
  for (const auto& [arquivo, valores] : kTemas) {
    const ValoresEnum tema = valores();
    for (const auto& tipo : tema.Tipos()) {
      EXPECT_TRUE(registrados.insert(tipo).second)
          << tipo << " is registered twice, again in " << arquivo;
    }
  }
  const auto esperados = TiposEsperados();
  ASSERT_FALSE(esperados.empty()) << ErroDoArquivo();
  for (const auto& tipo : esperados)
    EXPECT_TRUE(registrados.contains(tipo))
        << tipo << " has rows in tests/model/enum/enumeradores-esperados.tsv, but no theme's test "
        << "registers it: add v.Acrescenta<" << tipo << ">(\"" << tipo
        << "\", {...}) to its theme's TodosOsValores (tests/model/enum/"
           "KWUEnumeradores<Theme>Test.cpp)";
  const auto declarados = TiposDeclarados();
  ASSERT_FALSE(declarados.empty());
  for (const auto& [tipo, cabecalho] : declarados)
    EXPECT_TRUE(esperados.contains(tipo))
        << tipo << " is declared in src/model/enum/" << cabecalho
        << " but has no rows in tests/model/enum/enumeradores-esperados.tsv";
}

}  // namespace
}  // namespace marvex::testing
