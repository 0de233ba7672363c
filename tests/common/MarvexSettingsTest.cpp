#include "common/MarvexSettings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <utility>

#include "platform/CodePage.h"
#include "platform/Exception.h"
#include "support/Raises.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace marvex {
namespace {

using testing::Raises;

TEST(MarvexSettings, BesideTheExecutableUnlessTheEnvironmentNamesAnother) {
  testing::TempDir dir;
  testing::FakeModule module(dir.path(), "app");
  unsetenv("MARVEX_CONFIG");
  EXPECT_EQ(MarvexSettingsFileName(), dir.str() + "/marvex.ini");
  EXPECT_FALSE(ReadMarvexSetting("Chaves", "0"));
  EXPECT_EQ(ReadMarvexSetting("Middleware", "usuario", "padrao"), "padrao");

  testing::WriteFile(dir.path() / "marvex.ini", "[Middleware]\nusuario=local\n");
  EXPECT_EQ(ReadMarvexSetting("middleware", "USUARIO"), "local");

  testing::WriteFile(dir.path() / "other.ini", "[Middleware]\nusuario=outro\nsenha=\n");
  setenv("MARVEX_CONFIG", (dir.path() / "other.ini").c_str(), 1);
  EXPECT_EQ(ReadMarvexSetting("Middleware", "usuario", "padrao"), "outro");
  EXPECT_EQ(ReadMarvexSetting("Middleware", "senha", "padrao"), "");  // present but empty
  unsetenv("MARVEX_CONFIG");
}

// Other programs of the family, under other accounts, read the same file:
// one that every user may read is used, and warned about once.
TEST(MarvexSettings, AFileEveryUserMayReadIsUsedAndWarnedAboutOnce) {
  testing::TempDir dir;
  testing::FakeModule module(dir.path(), "app");
  const std::string file = (dir.path() / "marvex.ini").string();
  testing::WriteFile(file, "[Middleware]\nusuario=local\nsenha=s3gr3d0\n");
  const std::string warning = "Aviso: o arquivo de configurações \"" + file +
                              "\" guarda segredos e qualquer usuário pode lê-lo (modo 0644); "
                              "deixe-o legível só pela conta que roda os programas (chmod 0600).";

  std::filesystem::permissions(file, std::filesystem::perms(0640));
  EXPECT_EQ(ReadMarvexSetting("Middleware", "usuario", ""), "local");
  EXPECT_EQ(testing::AllLogs(dir.path()), "");  // readable by its group alone: no warning

  std::filesystem::permissions(file, std::filesystem::perms(0644));
  EXPECT_EQ(ReadMarvexSetting("Middleware", "usuario", ""), "local");
  EXPECT_EQ(testing::Occurrences(testing::AllLogs(dir.path()), warning), 1u);  // at the first read
  EXPECT_EQ(ReadMarvexSetting("Middleware", "senha", ""), "s3gr3d0");
  const std::string log = testing::AllLogs(dir.path());
  EXPECT_EQ(testing::Occurrences(log, warning), 1u) << log;
  EXPECT_EQ(log.find("s3gr3d0"), std::string::npos);

  // Another file is warned about on its own, with every bit of its mode.
  const std::string outro = (dir.path() / "outro.ini").string();
  testing::WriteFile(outro, "[Middleware]\nusuario=outro\n");
  std::filesystem::permissions(outro, std::filesystem::perms(0705));
  const testing::ScopedEnv config("MARVEX_CONFIG", outro);
  EXPECT_EQ(ReadMarvexSetting("Middleware", "usuario", ""), "outro");
  EXPECT_EQ(testing::Occurrences(testing::AllLogs(dir.path()),
                                 "\"" + outro +
                                     "\" guarda segredos e qualquer usuário pode "
                                     "lê-lo (modo 0705)"),
            1u);
}

// A file that is there but cannot be used is never replaced by the
// defaults: every read raises, naming the file and the line but never the
// line itself (it may hold a secret), and the log says so once per reason.
TEST(MarvexSettings, AFileNotUnderstoodWholeOrUnreadableFailsEveryRead) {
  testing::TempDir dir;
  testing::FakeModule module(dir.path(), "app");
  const std::string file = (dir.path() / "marvex.ini").string();
  std::filesystem::create_directory(dir.path() / "pasta.ini");
  const std::string pasta = (dir.path() / "pasta.ini").string();
  const std::string naoEntendido = "Arquivo de configurações \"" + file +
                                   "\" não entendido por inteiro: linha 3 (cabeçalho de seção "
                                   "sem o \"]\" que o fecha).";
  const std::string naoLido =
      "Arquivo de configurações \"" + pasta + "\" não pôde ser lido: Is a directory.";
  const std::string semPadroes =
      " Nenhum valor dele é usado, nem os padrões em seu lugar: o que depende dele falha até que "
      "seja corrigido.";
  testing::WriteFile(file, "[Middleware]\r\nusuario=local\r\n[Chaves s3gr3d0\r\n0=x\r\n");
  std::filesystem::permissions(file, std::filesystem::perms(0600));
  unsetenv("MARVEX_CONFIG");
  for (int vez = 0; vez < 2; ++vez) {
    EXPECT_THAT([] { ReadMarvexSetting("Middleware", "usuario", "padrao"); },
                Raises<Exception>(naoEntendido));
    EXPECT_THAT([] { ReadMarvexSetting("Chaves", "0"); }, Raises<Exception>(naoEntendido));
    EXPECT_THAT([] { OpenMarvexSettings(); }, Raises<Exception>(naoEntendido));
  }
  {
    const testing::ScopedEnv config("MARVEX_CONFIG", pasta);
    EXPECT_THAT([] { ReadMarvexSetting("Middleware", "usuario", "padrao"); },
                Raises<Exception>(naoLido));
  }
  const std::string log = testing::AllLogs(dir.path());
  EXPECT_EQ(testing::Occurrences(log, "\r\n" + naoEntendido + semPadroes + "\r\n"), 1u) << log;
  EXPECT_EQ(testing::Occurrences(log, "\r\n" + naoLido + semPadroes + "\r\n"), 1u) << log;
  EXPECT_EQ(log.find("s3gr3d0"), std::string::npos) << log;

  // Mended, it is read again at once.
  testing::WriteFile(file, "[Middleware]\r\nusuario=local\r\n");
  EXPECT_EQ(ReadMarvexSetting("Middleware", "usuario", "padrao"), "local");
}

// Values that belong together come from one state of the file: while a
// reading lives, its thread reads nothing of the file's later states, and a
// reading made inside it holds it; other threads, and the same thread after
// it, read the file as it is then.
TEST(MarvexSettings, AReadingHoldsOneStateOfTheFileForItsThreadWhileItLives) {
  testing::TempDir dir;
  testing::FakeModule module(dir.path(), "app");
  const testing::ScopedEnv config("MARVEX_CONFIG", std::nullopt);
  const std::string file = (dir.path() / "marvex.ini").string();
  testing::WriteFile(file, "[Middleware]\nusuario=ana\nsenha=um\n");
  std::filesystem::permissions(file, std::filesystem::perms(0600));
  {
    const TLeituraMarvex leitura;
    testing::WriteFile(file, "[Middleware]\nusuario=bia\n");
    EXPECT_EQ(ReadMarvexSetting("Middleware", "usuario", "padrao"), "ana");
    EXPECT_EQ(ReadMarvexSetting("Middleware", "senha", "padrao"), "um");
    std::string outra;
    std::thread([&outra] {
      outra = ReadMarvexSetting("Middleware", "usuario", "padrao") + ":" +
              ReadMarvexSetting("Middleware", "senha", "padrao");
    }).join();
    EXPECT_EQ(outra, "bia:padrao");
    testing::WriteFile(file, "[Middleware]\nusuario bia\n");  // not understood
    {
      const TLeituraMarvex interna;  // holds the outer reading: reads nothing
      EXPECT_EQ(ReadMarvexSetting("Middleware", "senha", "padrao"), "um");
      EXPECT_EQ(interna.Ini().ReadValue("Middleware", "usuario"), "ana");
    }
    EXPECT_EQ(ReadMarvexSetting("Middleware", "usuario", "padrao"), "ana");
  }
  EXPECT_THAT([] { TLeituraMarvex leitura; },
              Raises<Exception>("Arquivo de configurações \"" + file +
                                "\" não entendido por inteiro: linha 2 (não é comentário, "
                                "cabeçalho de seção nem chave=valor)."));
  testing::WriteFile(file, "[Middleware]\nusuario=bia\n");
  EXPECT_EQ(ReadMarvexSetting("Middleware", "usuario", "padrao"), "bia");
}

// A reading during which the file changed (rewritten in place while it was
// read) is read again, three readings in all; the reading of the first
// state that stayed is the one used, and a file that changed during each of
// the three fails, the defaults never standing in for it.
TEST(MarvexSettings, AReadingDuringWhichTheFileChangedIsReadAgain) {
  testing::TempDir dir;
  const std::string file = (dir.path() / "marvex.ini").string();
  for (const int changes : {0, 1, 2, 3}) {
    SCOPED_TRACE(changes);
    testing::WriteFile(file, "[Middleware]\nusuario=estado0\n");
    int readings = 0;
    const platform::Result<platform::IniFile> ini =
        LeEmUmEstado(file, [&](const std::string& pNome) {
          platform::Result<platform::IniFile> lida = platform::IniFile::Open(pNome);
          // A longer text each time: the size moves whatever the clock's grain.
          if (++readings <= changes)
            testing::WriteFile(file, "[Middleware]\nusuario=estado" +
                                         std::string(static_cast<size_t>(readings), 'x') + "\n");
          return lida;
        });
    EXPECT_EQ(readings, std::min(changes + 1, 3));
    if (changes < 3) {
      ASSERT_TRUE(ini.Ok()) << ini.Why();
      // The state the last change left, which the last reading read whole.
      const std::string last[] = {"estado0", "estadox", "estadoxx"};
      EXPECT_EQ(ini.Value().ReadValue("Middleware", "usuario"), last[changes]);
    } else {
      EXPECT_EQ(ini.Why(), "mudou durante cada uma de 3 leituras seguidas (reescrito no lugar?)");
    }
  }
}

// A key nobody declared fails with its name, before the file is read: a
// mistyped one would otherwise read as absent and its default be used unsaid.
TEST(MarvexSettings, AKeyNotDeclaredFailsWithItsName) {
  testing::TempDir dir;
  testing::FakeModule module(dir.path(), "app");
  unsetenv("MARVEX_CONFIG");
  testing::WriteFile(dir.path() / "marvex.ini", "[Middleware]\nusuario=local\nusario=x\n");
  EXPECT_EQ(ReadMarvexSetting("MIDDLEWARE", "Usuario"), "local");
  EXPECT_THAT([] { ReadMarvexSetting("Middleware", "usario", "padrao"); },
              Raises<Exception>("Chave [Middleware] usario não declarada entre as chaves do "
                                "arquivo de configurações da família."));
  EXPECT_THAT([] { ReadMarvexSetting("Chaves", "14"); },
              Raises<Exception>("Chave [Chaves] 14 não declarada entre as chaves do arquivo de "
                                "configurações da família."));
  EXPECT_TRUE(ReadMarvexSetting("Chaves", "13") == std::nullopt);
  EXPECT_TRUE(ReadMarvexSetting("DesenvolvedorPAF", "uf_nfce") == std::nullopt);
}

// The keys of README's family settings table, by section: "a to b" names
// the keys from a to b ("0 to 13", "usuario1 to usuario7").
std::set<std::pair<std::string, std::string>> ReadmeFamilyKeys() {
  const std::string readme =
      testing::ReadFile(std::filesystem::path(MARVEX_TEST_SOURCE_DIR) / ".." / "README.md");
  std::set<std::pair<std::string, std::string>> keys;
  const size_t section = readme.find("### Family settings");
  const size_t header = readme.find("| section | keys | use |", section);
  if (section == std::string::npos || header == std::string::npos) return keys;
  size_t at = readme.find('\n', readme.find('\n', header) + 1) + 1;  // past the rule line
  while (at < readme.size() && readme[at] == '|') {
    const size_t end = readme.find('\n', at);
    const std::string line = readme.substr(at, end - at);
    const size_t second = line.find('|', 1), third = line.find('|', second + 1);
    const std::string name = platform::Trim(line.substr(1, second - 1));
    const std::string cell = line.substr(second + 1, third - second - 1);
    for (size_t from = 0; from < cell.size();) {
      const size_t comma = std::min(cell.find(',', from), cell.size());
      const std::string item = platform::Trim(cell.substr(from, comma - from));
      const size_t to = item.find(" to ");
      if (to == std::string::npos) {
        keys.emplace(name, item);
      } else {
        const std::string first = item.substr(0, to), last = item.substr(to + 4);
        const size_t digits = first.find_first_of("0123456789");
        const std::string stem = first.substr(0, digits);
        for (int n = std::stoi(first.substr(digits)); n <= std::stoi(last.substr(digits)); ++n)
          keys.emplace(name, stem + std::to_string(n));
      }
      from = comma + 1;
    }
    at = end + 1;
  }
  return keys;
}

// README's table of the family settings names every declared key, and no
// key of a declared section that nobody reads.
TEST(MarvexSettingsTable, ReadmeListsEveryDeclaredKey) {
  const auto listed = ReadmeFamilyKeys();
  ASSERT_FALSE(listed.empty());
  std::set<std::pair<std::string, std::string>> declared;
  std::set<std::string> sections;
  for (const TChaveConfiguracao& c : ChavesMarvex()) {
    declared.emplace(std::string(c.Secao), std::string(c.Nome));
    sections.insert(std::string(c.Secao));
    EXPECT_TRUE(listed.count({std::string(c.Secao), std::string(c.Nome)}))
        << "README lacks [" << c.Secao << "] " << c.Nome;
  }
  for (const auto& [section, key] : listed) {
    if (sections.count(section)) {
      EXPECT_TRUE(declared.count({section, key}))
          << "README lists [" << section << "] " << key << ", which nothing declares";
    }
  }
  EXPECT_TRUE(listed.count({"Credenciais", "senha7"})) << "the credential table's row";
}

}  // namespace
}  // namespace marvex
