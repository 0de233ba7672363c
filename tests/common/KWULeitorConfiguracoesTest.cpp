#include "common/KWULeitorConfiguracoes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace marvex {
namespace {

namespace fs = std::filesystem;

constexpr TChaveConfiguracao kIntervalo{"Geral", "intervalo", TTipoConfiguracao::Inteiro,
                                        1,       100,         "30"};
constexpr TChaveConfiguracao kNome{"Geral", "nome", TTipoConfiguracao::Texto};
constexpr TChaveConfiguracao kSenha{"Geral", "senha", TTipoConfiguracao::Credencial};
constexpr TChaveConfiguracao kChaves[] = {kIntervalo, kNome, kSenha};

// A settings file holding `pTexto`, read whole.
platform::IniFile Arquivo(const fs::path& pCaminho, const std::string& pTexto) {
  testing::WriteFile(pCaminho, pTexto);
  platform::Result<platform::IniFile> ini = platform::IniFile::Open(pCaminho.string());
  EXPECT_TRUE(ini.Ok()) << ini.Why();
  return std::move(ini).Value();
}

// A user and password written into a host show the password as "***",
// however the password is made (a "@" or a "/" in it included); anything
// else is shown as it is.
TEST(HostSemSenha, HidesThePasswordOfAUserWrittenIntoAHost) {
  const struct {
    const char* host;
    const char* shown;
  } casos[] = {
      {"joao:S3nha@proxy.local", "joao:***@proxy.local"},
      {"http://joao:S3nha@proxy.local:3128", "http://joao:***@proxy.local:3128"},
      {"joao:S3@nha@proxy.local", "joao:***@proxy.local"},
      {"joao:S3/nh:a@proxy.local/", "joao:***@proxy.local/"},
      {":S3nha@proxy.local", ":***@proxy.local"},
      {"http://:S3nha@proxy.local", "http://:***@proxy.local"},
      {"joao@proxy.local", "joao@proxy.local"},
      {"http://joao@proxy.local:3128", "http://joao@proxy.local:3128"},
      {"proxy.local:3128", "proxy.local:3128"},
      {"http://proxy.local", "http://proxy.local"},
      {"[::1]", "[::1]"},
      {"", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(HostSemSenha(c.host), c.shown) << c.host;
}

// A default is declared once, in its row: read as a number where the
// readers need one, and checked against the row's range when built.
TEST(PadraoInteiro, IsTheRowsDefaultAsANumber) {
  static_assert(PadraoInteiro(kIntervalo) == 30);
  constexpr TChaveConfiguracao kNegativo{"G", "n", TTipoConfiguracao::Inteiro, -9, 0, "-7"};
  static_assert(PadraoInteiro(kNegativo) == -7);
  static_assert(PadroesInteirosValidos(kChaves));
  constexpr TChaveConfiguracao kFora[] = {{"G", "n", TTipoConfiguracao::Porta, 1, 65535, "0"}};
  static_assert(!PadroesInteirosValidos(kFora));
  constexpr TChaveConfiguracao kAcima[] = {{"G", "n", TTipoConfiguracao::Inteiro, 1, 100, "101"}};
  static_assert(!PadroesInteirosValidos(kAcima));
  constexpr TChaveConfiguracao kNaBorda[] = {{"G", "n", TTipoConfiguracao::Inteiro, 1, 100, "100"},
                                             {"G", "m", TTipoConfiguracao::Booleano, 0, 1, "1"}};
  static_assert(PadroesInteirosValidos(kNaBorda));
  SUCCEED();
}

// A table's rows name each key once: section and name are compared without
// the case of the ASCII letters, as the file's are, and nothing else folds
// (the characters beside A-Z and a-z stay themselves).
TEST(ChavesUnicas, TwoRowsOfOneKeyInAnyLetterCaseAreOneKeyTwice) {
  using C = TChaveConfiguracao;
  constexpr auto T = TTipoConfiguracao::Texto;
  const struct {
    const char* what;
    std::vector<C> rows;
    bool unique;
  } cases[] = {
      {"no row", {}, true},
      {"one row", {{"Geral", "timeout", T}}, true},
      {"one name in two sections", {{"Geral", "timeout", T}, {"Server", "timeout", T}}, true},
      {"a name and a longer one", {{"Geral", "timeout", T}, {"Geral", "timeouts", T}}, true},
      {"the same key", {{"Geral", "timeout", T}, {"Geral", "timeout", T}}, false},
      {"in other letter case", {{"Geral", "timeout", T}, {"GERAL", "TimeOut", T}}, false},
      {"A and a", {{"S", "A", T}, {"S", "a", T}}, false},
      {"Z and z", {{"S", "Z", T}, {"s", "z", T}}, false},
      {"@ and ` (beside A and a)", {{"S", "@", T}, {"S", "`", T}}, true},
      {"[ and { (beside Z and z)", {{"S", "[", T}, {"S", "{", T}}, true},
      {"two apart", {{"S", "a", T}, {"S", "b", T}, {"s", "A", T}}, false},
      {"the last two", {{"S", "a", T}, {"S", "b", T}, {"S", "B", T}}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(ChavesUnicas(c.rows), c.unique) << c.what;
}

// An integer key reads against its declared range, both ends on both sides;
// a text that is no integer tells digits past 32 bits (with or without a
// sign) from anything else, a lone sign included.
TEST(TLeitorConfiguracoes, AnIntegerIsReadAgainstItsDeclaredRange) {
  testing::TempDir dir;
  using S = TInteiroLido;
  const struct {
    const char* escrito;  // nullptr: the key is absent
    S::TSituacao situacao;
    Integer valor;
  } casos[] = {
      {nullptr, S::Ausente, 30},
      {"0", S::Abaixo, 0},
      {"1", S::NaFaixa, 1},
      {"100", S::NaFaixa, 100},
      {"101", S::Acima, 101},
      {"0xFFFFFFFF", S::Abaixo, -1},
      {"2147483647", S::Acima, 2147483647},
      {"10000000000", S::ForaDe32Bits, 0},
      {"99999999999", S::ForaDe32Bits, 0},
      {"-99999999999", S::ForaDe32Bits, 0},
      {"+99999999999", S::ForaDe32Bits, 0},
      {"", S::NaoInteiro, 0},
      {"-", S::NaoInteiro, 0},
      {"+", S::NaoInteiro, 0},
      {"um", S::NaoInteiro, 0},
      {"-1x", S::NaoInteiro, 0},
      {"x99999999999", S::NaoInteiro, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.escrito ? c.escrito : "(ausente)");
    const std::string texto =
        c.escrito ? "[Geral]\nintervalo=" + std::string(c.escrito) + "\n" : "[Geral]\n";
    const platform::IniFile ini = Arquivo(dir.path() / "a.ini", texto);
    const TInteiroLido lido = TLeitorConfiguracoes(ini, kChaves).Inteiro(kIntervalo);
    EXPECT_EQ(lido.Situacao, c.situacao);
    if (c.situacao != S::NaoInteiro && c.situacao != S::ForaDe32Bits) {
      EXPECT_EQ(lido.Valor, c.valor);
    }
  }
}

// A program that reads its file once says a warning at every reading; one
// that reads it on every call says it once per process. A repeated key shows
// its value unless it is a credential.
TEST(TLeitorConfiguracoes, WarningsAreSaidAtEveryReadingOrOncePerProcess) {
  testing::TempDir dir;
  testing::FakeModule modulo(dir.path(), "app");
  const platform::IniFile ini =
      Arquivo(dir.path() / "b.ini", "[Geral]\nintervalo=um\nnome=a\nnome=b\nsenha=s1\nsenha=s2\n");
  const std::string aviso = "[Geral] intervalo=\"um\" (não é um número inteiro); usado: 30.";
  for (const TAvisos avisos : {TAvisos::CadaLeitura, TAvisos::UmaVezPorProcesso}) {
    for (int vez = 0; vez < 2; ++vez) {
      TLeitorConfiguracoes leitor(ini, kChaves, avisos);
      leitor.AvisaLinhasIgnoradas();
      leitor.Avisa(kIntervalo, leitor.Inteiro(kIntervalo), TextoLog("usado: 30"));
    }
  }
  const std::string log = testing::AllLogs(dir.path());
  // Two readings of each kind: two entries from the first, one from the
  // second.
  EXPECT_EQ(testing::Occurrences(log, aviso), 3u) << log;
  EXPECT_EQ(testing::Occurrences(log,
                                 "linha 4: [Geral] nome=b (ignorada: vale a primeira, da "
                                 "linha 3)."),
            3u)
      << log;
  EXPECT_EQ(testing::Occurrences(log,
                                 "linha 6: [Geral] senha, valor não mostrado (ignorada: "
                                 "vale a primeira, da linha 5)."),
            3u)
      << log;
  EXPECT_EQ(log.find("s2"), std::string::npos) << log;
}

}  // namespace
}  // namespace marvex
