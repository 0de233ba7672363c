#include "platform/IniFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Exception.h"
#include "support/Raises.h"
#include "support/TempDir.h"

namespace marvex::platform {
namespace {

using testing::Raises;
using testing::TempDir;

TEST(IniFile, ReadsWithTheProfileRules) {
  TempDir dir;
  const auto file = dir.path() / "app.ini";
  testing::WriteFile(file,
                     "[Geral]\r\n"
                     "Timeout = 45 \r\n"
                     "timeout=99\r\n"
                     "hex=0x1F\r\n"
                     "neg=-3\r\n"
                     "junk=12abc\r\n"
                     "flag=true\r\n"
                     "on=2\r\n"
                     "off=0\r\n"
                     "quoted=\" a b \"\r\n"
                     "empty=\r\n"
                     "texto=São Paulo\r\n");
  IniFile ini(file.string());
  EXPECT_TRUE(ini.SectionExists("GERAL"));
  EXPECT_FALSE(ini.SectionExists("Server"));
  EXPECT_TRUE(ini.ValueExists("geral", "TIMEOUT"));
  EXPECT_EQ(ini.ReadInteger("geral", "TIMEOUT", 0), 45);  // first duplicate wins
  EXPECT_EQ(ini.ReadInteger("Geral", "hex", 0), 31);
  EXPECT_EQ(ini.ReadInteger("Geral", "neg", 0), -3);
  EXPECT_EQ(ini.ReadInteger("Geral", "junk", 7), 7);
  EXPECT_EQ(ini.ReadInteger("Geral", "absent", 8), 8);
  EXPECT_TRUE(ini.ReadBool("Geral", "flag", true));
  EXPECT_FALSE(ini.ReadBool("Geral", "flag", false));  // a word reads as the default
  EXPECT_TRUE(ini.ReadBool("Geral", "on", false));
  EXPECT_FALSE(ini.ReadBool("Geral", "off", true));
  EXPECT_EQ(ini.ReadString("Geral", "quoted", "x"), " a b ");
  EXPECT_EQ(ini.ReadString("Geral", "empty", "x"), "");
  EXPECT_EQ(ini.ReadString("Geral", "texto", ""), "São Paulo");
  EXPECT_EQ(ini.ReadString("Nada", "texto", "padrão"), "padrão");
}

TEST(IniFile, MissingFileReadsEmptyAndWritesCreateIt) {
  TempDir dir;
  const auto file = dir.path() / "novo.ini";
  {
    IniFile ini(file.string());
    EXPECT_FALSE(ini.SectionExists("GuardaLocal"));
    ini.WriteBool("GuardaLocal", "gerar_trace", false);
    ini.WriteInteger("GuardaLocal", "porta", 8080);
  }
  IniFile again(file.string());
  EXPECT_EQ(again.ReadString("guardalocal", "gerar_trace", "x"), "0");
  EXPECT_EQ(again.ReadInteger("GuardaLocal", "porta", 0), 8080);
}

TEST(IniFile, UnwritableFileRaises) {
  TempDir dir;
  IniFile ini((dir.path() / "no" / "such" / "folder.ini").string());
  EXPECT_THAT([&] { ini.WriteString("a", "b", "c"); }, Raises<Exception>());
}

}  // namespace
}  // namespace marvex::platform
