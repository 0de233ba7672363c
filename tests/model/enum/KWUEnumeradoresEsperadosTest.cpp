// Every row of enumeradores-esperados.tsv is checked: each theme's values run
// against their rows here, and a type that has rows, or is declared in any
// folder of src/model/, but that no theme registers fails by its name, as does
// a type registered twice or in another theme's test than its header's. A file
// that does not read fails one test, alone, naming its malformed row.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest-spi.h>

#include "model/enum/KWUEnumeradores.h"
#include "model/enum/KWUEnumeradoresIdaEVolta.h"
#include "model/enum/KWUEnumeradoresNomesBancarioTabelas.h"
#include "support/TempDir.h"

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

// The kinds of a record, declared with it in src/model/records/ and checked by
// its own test: no conversion of TEnum reads them, so they have no rows.
const std::set<std::string, std::less<>> kTiposDeRegistros = {"TEnumRetorno", "TEnumTipMsg"};

// The enumeration types declared in the headers of `pModelo` (src/model/) and
// of every folder under it, each with its header's path from there
// ("enum/KWUEnumeradoresUF.h"): a type declared in a folder of its own is found
// like one of a theme. The engine's header is left out: its enumerations are
// its rules' own (Forma, Caixa...), no family's type.
std::map<std::string, std::string> TiposDeclarados(const std::filesystem::path& pModelo) {
  namespace fs = std::filesystem;
  const std::regex declaracao(R"(^enum class (\w+))");
  std::map<std::string, std::string> tipos;
  for (const auto& e : fs::recursive_directory_iterator(pModelo)) {
    if (!e.is_regular_file() || e.path().extension() != ".h" ||
        e.path().filename() == "KWUEnumeradoresEngine.h")
      continue;
    std::ifstream in(e.path());
    std::smatch m;
    for (std::string linha; std::getline(in, linha);)
      if (std::regex_search(linha, m, declaracao))
        tipos[m[1]] = fs::relative(e.path(), pModelo).generic_string();
  }
  return tipos;
}

std::filesystem::path PastaDoModelo() {
  return std::filesystem::path(MARVEX_TEST_SOURCE_DIR) / ".." / "src" / "model";
}

// The types each theme's test registers, by the file of the test.
using Registros = std::map<std::string, std::set<std::string, std::less<>>>;

// The test of the theme whose header is `pCabecalho` ("enum/KWUEnumeradoresUF.h"
// gives "KWUEnumeradoresUFTest.cpp").
std::string TesteDoTema(const std::string& pCabecalho) {
  return std::filesystem::path(pCabecalho).stem().string() + "Test.cpp";
}

// What is wrong with the registrations, one message per fault: a type
// registered by two themes or by another theme's test than that of the header
// declaring it, a type with rows that no theme registers, a type declared with
// no rows (but a record's kind).
std::vector<std::string> FalhasDoRegistro(const Registros& pRegistros,
                                          const std::map<std::string, std::string>& pDeclarados,
                                          const std::set<std::string, std::less<>>& pEsperados) {
  std::vector<std::string> falhas;
  std::set<std::string, std::less<>> registrados;
  for (const auto& [arquivo, tipos] : pRegistros) {
    for (const auto& tipo : tipos) {
      if (!registrados.insert(tipo).second)
        falhas.push_back(tipo + " is registered twice, again in " + arquivo);
      const auto declarado = pDeclarados.find(tipo);
      if (declarado != pDeclarados.end() && TesteDoTema(declarado->second) != arquivo)
        falhas.push_back(tipo + " is registered in " + arquivo + ", but its theme's test is " +
                         TesteDoTema(declarado->second) + " (it is declared in src/model/" +
                         declarado->second + ")");
    }
  }
  for (const auto& tipo : pEsperados)
    if (!registrados.contains(tipo))
      falhas.push_back(tipo +
                       " has rows in tests/model/enum/enumeradores-esperados.tsv, but no theme's "
                       "test registers it: add v.Acrescenta<" +
                       tipo + ">(\"" + tipo +
                       "\", {...}) to its theme's TodosOsValores (tests/model/enum/"
                       "KWUEnumeradores<Theme>Test.cpp)");
  for (const auto& [tipo, cabecalho] : pDeclarados)
    if (!pEsperados.contains(tipo) && !kTiposDeRegistros.contains(tipo))
      falhas.push_back(tipo + " is declared in src/model/" + cabecalho +
                       " but has no rows in tests/model/enum/enumeradores-esperados.tsv");
  return falhas;
}

// First, and alone when it fails: every other test of the file needs its rows.
TEST(EnumeradoresEsperados, TheFileOfExpectedRowsReads) { EXPECT_EQ(ErroDoArquivo(), ""); }

// What each theme's test registers.
Registros RegistrosDosTemas() {
  Registros registros;
  for (const auto& [arquivo, valores] : kTemas) {
    const ValoresEnum tema = valores();
    const auto& tipos = tema.Tipos();
    registros[arquivo].insert(tipos.begin(), tipos.end());
  }
  return registros;
}

TEST(EnumeradoresEsperados, EveryTypeOfTheFileAndOfTheDeclarationsIsRegisteredByItsThemesTest) {
  if (!ErroDoArquivo().empty()) GTEST_SKIP() << "the file of expected rows does not read";
  const auto esperados = TiposEsperados();
  ASSERT_FALSE(esperados.empty());
  const auto declarados = TiposDeclarados(PastaDoModelo());
  ASSERT_FALSE(declarados.empty());
  for (const auto& falha : FalhasDoRegistro(RegistrosDosTemas(), declarados, esperados))
    ADD_FAILURE() << falha;
}

// A theme of kTemas that no INSTANTIATE_TEST_SUITE_P line above runs would have
// its values registered and never checked.
TEST(EnumeradoresEsperados, TheValuesOfEveryThemeRun) {
  if (!ErroDoArquivo().empty()) GTEST_SKIP() << "the file of expected rows does not read";
  const ::testing::UnitTest& programa = *::testing::UnitTest::GetInstance();
  std::set<std::string, std::less<>> suites;
  for (int i = 0; i < programa.total_test_suite_count(); ++i)
    suites.insert(programa.GetTestSuite(i)->name());
  const std::string prefixo = "KWUEnumeradores", sufixo = "Test.cpp";
  for (const auto& [arquivo, valores] : kTemas) {
    const std::string tema =
        arquivo.substr(prefixo.size(), arquivo.size() - prefixo.size() - sufixo.size());
    EXPECT_TRUE(suites.contains(tema + "/TodoValorEnum"))
        << "the values of " << arquivo << " never run: add INSTANTIATE_TEST_SUITE_P(" << tema
        << ", TodoValorEnum, ::testing::ValuesIn(Valores" << tema
        << "().Valores()), NomeDoValor); to this file";
  }
}

// A type declared without rows in a copy of src/model/, in a folder that is no
// theme's (a new one, or one of records), fails by its name and its header.
TEST(EnumeradoresEsperados, ATypeWithoutRowsInAnyFolderOfTheModelFails) {
  if (!ErroDoArquivo().empty()) GTEST_SKIP() << "the file of expected rows does not read";
  namespace fs = std::filesystem;
  const auto esperados = TiposEsperados();
  const Registros registros = RegistrosDosTemas();
  for (const char* cabecalho : {"enums/KWUEnumeradoresNovo.h", "records/novos/KWUNovo.h"}) {
    TempDir dir;
    const fs::path modelo = dir.path() / "model";
    fs::copy(PastaDoModelo(), modelo, fs::copy_options::recursive);
    fs::create_directories((modelo / cabecalho).parent_path());
    WriteFile(
        modelo / cabecalho,
        "#pragma once\nnamespace marvex {\n\nenum class TEnumNovo : uint8_t { nvA, nvB };\n\n}\n");
    EXPECT_EQ(
        FalhasDoRegistro(registros, TiposDeclarados(modelo), esperados),
        std::vector<std::string>{"TEnumNovo is declared in src/model/" + std::string(cabecalho) +
                                 " but has no rows in "
                                 "tests/model/enum/enumeradores-esperados.tsv"});
  }
}

TEST(EnumeradoresEsperados, EachRegistrationFaultHasItsOwnMessage) {
  const std::map<std::string, std::string> declarados = {
      {"TEnumA", "enum/KWUEnumeradoresBancario.h"}, {"TEnumB", "enum/KWUEnumeradoresUF.h"}};
  const std::set<std::string, std::less<>> esperados = {"TEnumA", "TEnumB"};
  struct Caso {
    const char* nome;
    Registros registros;
    std::map<std::string, std::string> declarados;
    std::vector<std::string> falhas;
  };
  const Caso casos[] = {
      {"each in its theme",
       {{"KWUEnumeradoresBancarioTest.cpp", {"TEnumA"}}, {"KWUEnumeradoresUFTest.cpp", {"TEnumB"}}},
       declarados,
       {}},
      {"registered in another theme's test",
       {{"KWUEnumeradoresBancarioTest.cpp", {"TEnumA", "TEnumB"}}},
       declarados,
       {"TEnumB is registered in KWUEnumeradoresBancarioTest.cpp, but its theme's test is "
        "KWUEnumeradoresUFTest.cpp (it is declared in src/model/enum/KWUEnumeradoresUF.h)"}},
      {"registered by two themes",
       {{"KWUEnumeradoresBancarioTest.cpp", {"TEnumA"}},
        {"KWUEnumeradoresUFTest.cpp", {"TEnumA", "TEnumB"}}},
       declarados,
       {"TEnumA is registered twice, again in KWUEnumeradoresUFTest.cpp",
        "TEnumA is registered in KWUEnumeradoresUFTest.cpp, but its theme's test is "
        "KWUEnumeradoresBancarioTest.cpp (it is declared in src/model/enum/"
        "KWUEnumeradoresBancario.h)"}},
      {"registered nowhere",
       {{"KWUEnumeradoresBancarioTest.cpp", {"TEnumA"}}},
       declarados,
       {"TEnumB has rows in tests/model/enum/enumeradores-esperados.tsv, but no theme's test "
        "registers it: add v.Acrescenta<TEnumB>(\"TEnumB\", {...}) to its theme's TodosOsValores "
        "(tests/model/enum/KWUEnumeradores<Theme>Test.cpp)"}},
      {"declared without rows, beside a record's kind, which has none",
       {{"KWUEnumeradoresBancarioTest.cpp", {"TEnumA"}}, {"KWUEnumeradoresUFTest.cpp", {"TEnumB"}}},
       {{"TEnumA", "enum/KWUEnumeradoresBancario.h"},
        {"TEnumB", "enum/KWUEnumeradoresUF.h"},
        {"TEnumC", "enum/KWUEnumeradoresUF.h"},
        {"TEnumRetorno", "records/KWURetorno.h"}},
       {"TEnumC is declared in src/model/enum/KWUEnumeradoresUF.h but has no rows in "
        "tests/model/enum/enumeradores-esperados.tsv"}},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(FalhasDoRegistro(c.registros, c.declarados, esperados), c.falhas) << c.nome;
}

// A registration line copied from another type and only half changed: the
// theme's values keep distinct test names (gtest would abort the whole
// program on a name given twice), and one value fails, saying what happened.
TEST(EnumeradoresEsperados, ANameCopiedFromAnotherTypeFailsAsAValueOfItsOwn) {
  if (!ErroDoArquivo().empty()) GTEST_SKIP() << "the file of expected rows does not read";
  ValoresEnum v;
  v.Acrescenta<TEnumTipoConta>("TEnumTipoConta", {.descricao = TEnum::TipoConta,
                                                  .toStr = TEnum::TipoContaToStr,
                                                  .fromStr = TEnum::TipoContaFromStr});
  v.Acrescenta<TEnumLayoutBoleto>("TEnumTipoConta", {.descricao = TEnum::LayoutBoleto});
  v.Acrescenta<TEnumTipoDeMulta>("TEnumLayoutBoleto", {.descricao = TEnum::TipoDeMulta});
  v.Acrescenta<TEnumTipoDiasProtesto>("TEnumLayoutBoleto", {.descricao = TEnum::TipoDiasProtesto});
  std::set<std::string> nomes;
  std::map<std::string, std::function<void()>> falhas;
  for (const auto& valor : v.Valores()) {
    EXPECT_TRUE(nomes.insert(valor.nome).second) << valor.nome << " twice";
    if (!valor.nome.starts_with("TEnumTipoConta_tt")) falhas[valor.nome] = valor.verifica;
  }
  EXPECT_EQ(v.Tipos(), (std::set<std::string, std::less<>>{"TEnumTipoConta"}));
  ASSERT_EQ(falhas.size(), 3u);
  EXPECT_NONFATAL_FAILURE(falhas.at("TEnumTipoConta_RegistradoDuasVezes1")(),
                          "TEnumTipoConta: is registered twice in this theme's TodosOsValores, "
                          "again for type TEnumLayoutBoleto: give each type its own name");
  EXPECT_NONFATAL_FAILURE(falhas.at("TEnumLayoutBoleto_RegistradoParaOutroTipo2")(),
                          "TEnumLayoutBoleto: is the name under which type TEnumTipoDeMulta is "
                          "registered: register each type by its own name");
  EXPECT_NONFATAL_FAILURE(falhas.at("TEnumLayoutBoleto_RegistradoParaOutroTipo3")(),
                          "TEnumLayoutBoleto: is the name under which type TEnumTipoDiasProtesto "
                          "is registered");
}

// A row whose fields are parted by blanks, or whose ordinal is no number, stops
// the reading there: the error names the file, the line and the row.
TEST(EnumeradoresEsperados, AMalformedRowIsNamedWithItsLineNumber) {
  TempDir dir;
  const std::string arquivo = (dir.path() / "esperados.tsv").string();
  const std::string boa = "TEnumX\t0\txA\t\"A\"\t-\t-";
  struct Caso {
    std::string linha;
    std::string erro;  // after "<file>:3: "
  };
  const Caso casos[] = {
      {"TEnumX 1 xB \"B\" - -",
       "malformed row: 1 tab-separated field(s) where at least 6 are expected (blanks written "
       "instead of tabs?): TEnumX 1 xB \"B\" - -"},
      {"TEnumX\t1\txB\t\"B\"\t-",
       "malformed row: 5 tab-separated field(s) where at least 6 are expected: "
       "TEnumX\t1\txB\t\"B\"\t-"},
      {"TEnumX\t1 \txB\t\"B\"\t-\t-",
       "malformed row: its ordinal \"1 \" is no integer: TEnumX\t1 \txB\t\"B\"\t-\t-"},
  };
  for (const Caso& c : casos) {
    WriteFile(arquivo, "# comment\n" + boa + "\n" + c.linha + "\n" + boa + "\n");
    const Esperados e = LeEsperados(arquivo);
    EXPECT_EQ(e.erro, arquivo + ":3: " + c.erro);
    EXPECT_TRUE(e.tipos.empty()) << c.linha;
  }
  WriteFile(arquivo, boa + "\n" + "TEnumX\t1\txB\t\"B\"\t-\t-\tExtra=\"e\"\n");
  const Esperados e = LeEsperados(arquivo);
  EXPECT_EQ(e.erro, "");
  ASSERT_EQ(e.tipos.count("TEnumX"), 1u);
  ASSERT_EQ(e.tipos.at("TEnumX").size(), 2u);
  EXPECT_EQ(e.tipos.at("TEnumX")[1].valor, "xB");
  EXPECT_EQ(CelulaDe(e.tipos.at("TEnumX")[1], "Extra"), "\"e\"");
}

// The cells of a raising function: with the whole message where it is known.
TEST(EnumeradoresEsperados, ARaisesCellCarriesTheWholeMessage) {
  std::optional<std::string> mensagem;
  EXPECT_TRUE(LevantaDaCelula("raises \"Enumerador inválido para TEnumX.\"", mensagem));
  EXPECT_EQ(mensagem, "Enumerador inválido para TEnumX.");
  EXPECT_TRUE(LevantaDaCelula("raises", mensagem));
  EXPECT_EQ(mensagem, std::nullopt);
  for (const char* celula : {"\"raises\"", "raises \"x", "raises x", "raised \"x\"", "-"})
    EXPECT_FALSE(LevantaDaCelula(celula, mensagem)) << celula;
}

}  // namespace
}  // namespace marvex::testing
