#include "common/KWUSEGURDLLEAD.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "KWUSEGURDLLFixture.h"
#include "common/EADComponente.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"
#include "support/Raises.h"

namespace marvex {
namespace {

using ::testing::EndsWith;
using ::testing::MatchesRegex;
using ::testing::StartsWith;
using testing::Raises;
using testing::ReadFile;
using testing::WriteFile;

class FileSigner : public testing::ChavesTest {
 protected:
  void SetUp() override {
    ChavesTest::SetUp();
    par_ = testing::GeraParDeChaves();
    privada_ = (dir_.path() / "chvasn1.prv").string();
    publica_ = (dir_.path() / "chvasn1.pub").string();
    testing::GravaArquivoDeChave(privada_, par_.privada, Chave(0));
    WriteFile(publica_, par_.publica);
    arquivo_ = (dir_.path() / "fiscal.txt").string();
    WriteFile(arquivo_, "A0001|registro um\r\nE0002|registro dois\r\n");
  }

  testing::ParDeChaves par_;
  std::string privada_;
  std::string publica_;
  std::string arquivo_;
};

TEST_F(FileSigner, SignsAFileThatThenVerifiesUntilItChanges) {
  TEAD ead(privada_.c_str(), publica_.c_str());
  const std::string conteudo = ReadFile(arquivo_);
  const std::string assinatura = ead.AssinarArquivoComEAD(arquivo_);
  EXPECT_THAT(assinatura, MatchesRegex("[0-9A-F]{256}"));  // a 1024-bit key
  EXPECT_EQ(ReadFile(arquivo_), conteudo + "EAD" + assinatura + "\r\n");
  EXPECT_TRUE(ead.VerificarEADArquivo(arquivo_));

  // Signing again replaces the EAD line instead of adding one.
  EXPECT_EQ(ead.AssinarArquivoComEAD(arquivo_), assinatura);
  EXPECT_EQ(ReadFile(arquivo_), conteudo + "EAD" + assinatura + "\r\n");

  std::string alterado = ReadFile(arquivo_);
  alterado[3] = '9';
  WriteFile(arquivo_, alterado);
  EXPECT_FALSE(ead.VerificarEADArquivo(arquivo_));

  // Another key pair's public key does not confirm it either.
  WriteFile(arquivo_, conteudo + "EAD" + assinatura + "\r\n");
  WriteFile(publica_, testing::GeraParDeChaves().publica);
  EXPECT_FALSE(TEAD(nullptr, publica_.c_str()).VerificarEADArquivo(arquivo_));
}

// A key and the EAD line of the fixture's file, made apart from this code
// with the openssl command line:
//   openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:512 -out key.pem
//   openssl dgst -md5 -sign key.pem fiscal.txt | xxd -p -u
// A PKCS #1 v1.5 signature is the same each time, so the EAD is fixed: it pins
// the digest (MD5), the signed bytes and the way the EAD is written.
constexpr char kChavePrivadaFixa[] =
    "-----BEGIN PRIVATE KEY-----\n"
    "MIIBVgIBADANBgkqhkiG9w0BAQEFAASCAUAwggE8AgEAAkEA2rTxuIs+JvlGiOd4\n"
    "YCKjepdmvU01/M6YhQlJrK7SphUjrL4a+Ng9rqZu8sZzCoGGZAio+9KEg+2JDK1T\n"
    "O5+N+QIDAQABAkBLVg75wcUsCav5VrqJawUjImn6hVE2fzfcg8GEIUhger6Beide\n"
    "znpL/cXrjkYTlbjPhyHRZFMP6WzXwepF3/dNAiEA9sIrHDE3InQbOSxOCXko9H7N\n"
    "KsZBRD2E5HdRG80JBc8CIQDi5dOctk22A5nOPM/qcr3djY1l0oW8YIfRvLZyya3p\n"
    "twIhAKgq/CZihCi+6C62uxhJsleuczTLmH9hTchGaMiBm7yRAiEA3ZuNH+1qXxCL\n"
    "Q0Rf6eNhj6d2Z/HDDubVIMOJCvnx82cCIQDHH3rmzNoQs4czKoMoM8x2QgSp7JJD\n"
    "XaV0bVL/M0QfOg==\n"
    "-----END PRIVATE KEY-----\n";
constexpr char kChavePublicaFixa[] =
    "-----BEGIN PUBLIC KEY-----\n"
    "MFwwDQYJKoZIhvcNAQEBBQADSwAwSAJBANq08biLPib5RojneGAio3qXZr1NNfzO\n"
    "mIUJSayu0qYVI6y+GvjYPa6mbvLGcwqBhmQIqPvShIPtiQytUzufjfkCAwEAAQ==\n"
    "-----END PUBLIC KEY-----\n";
constexpr char kLinhaEadFixa[] =
    "EAD067F90811D31848DDB65C30769AD57629844AE4209B068E23BEAF7952FFD2B6337345BC05D84C414C7A42"
    "536B88B4B33D22D67C4F0104870AB30B5B4ED967D8C\r\n";

TEST_F(FileSigner, TheEadOfAKnownFileAndKeyIsTheOneOpensslComputes) {
  testing::GravaArquivoDeChave(privada_, kChavePrivadaFixa, Chave(0));
  WriteFile(publica_, kChavePublicaFixa);
  const std::string conteudo = ReadFile(arquivo_);
  TEAD ead(privada_.c_str(), publica_.c_str());
  ead.AssinarArquivoComEAD(arquivo_);
  EXPECT_EQ(ReadFile(arquivo_), conteudo + kLinhaEadFixa);

  // The file signed elsewhere checks out here.
  WriteFile(arquivo_, conteudo + kLinhaEadFixa);
  EXPECT_TRUE(TEAD(nullptr, publica_.c_str()).VerificarEADArquivo(arquivo_));
}

// Any change to a signed file breaks its EAD: a digit of the EAD line, a line
// slipped in before the EAD line, a line added after it.
TEST_F(FileSigner, TamperingWithTheEadLineOrAroundItFailsTheCheck) {
  TEAD ead(privada_.c_str(), publica_.c_str());
  const std::string conteudo = ReadFile(arquivo_);
  const std::string assinatura = ead.AssinarArquivoComEAD(arquivo_);
  ASSERT_TRUE(ead.VerificarEADArquivo(arquivo_));

  std::string digitoTrocado = assinatura;
  digitoTrocado[100] = digitoTrocado[100] == '7' ? '8' : '7';
  const std::string linhaEad = "EAD" + assinatura + "\r\n";
  const struct {
    const char* nome;
    std::string texto;
  } casos[] = {
      {"a digit of the EAD changed", conteudo + "EAD" + digitoTrocado + "\r\n"},
      {"its last digit changed", conteudo + "EAD" + assinatura.substr(0, 255) +
                                     (assinatura[255] == '0' ? "1" : "0") + "\r\n"},
      {"a line added before the EAD line", conteudo + "X0003|inserida\r\n" + linhaEad},
      {"a line added after the EAD line", conteudo + linhaEad + "X0003|depois\r\n"},
      {"a line added at the start", "X0000|antes\r\n" + conteudo + linhaEad},
  };
  for (const auto& c : casos) {
    WriteFile(arquivo_, c.texto);
    EXPECT_FALSE(ead.VerificarEADArquivo(arquivo_)) << c.nome;
  }
  WriteFile(arquivo_, conteudo + linhaEad);
  EXPECT_TRUE(ead.VerificarEADArquivo(arquivo_));
}

TEST_F(FileSigner, CalculatingTakesTheEadOutOfTheFileItself) {
  TEAD ead(privada_.c_str(), publica_.c_str());
  const std::string conteudo = ReadFile(arquivo_);
  const std::string assinatura = ead.AssinarArquivoComEAD(arquivo_);
  EXPECT_EQ(ead.CalcularEADArquivo(arquivo_), "EAD" + assinatura);
  EXPECT_EQ(ReadFile(arquivo_), conteudo);
  EXPECT_FALSE(ead.VerificarEADArquivo(arquivo_));  // no EAD line any more

  ead.AssinarArquivoComEAD(arquivo_);
  ead.RemoveEADArquivo(platform::Utf8ToAnsi(arquivo_));
  EXPECT_EQ(ReadFile(arquivo_), conteudo);
}

// Only a last line of "EAD" and whole pairs of hexadecimal digits is an EAD
// line; any other last line is content and stays in the file.
TEST_F(FileSigner, OnlyALastLineOfEadAndHexadecimalPairsIsAnEadLine) {
  const std::string conteudo = "A0001|registro um\r\n";
  const struct {
    std::string ultima;
    bool ead;
  } casos[] = {
      {"EAD09AF3C\r\n", true}, {"EAD09AF3C", true},     {"EAD09AF3C\n", true},
      {"EAD\r\n", false},      {"EAD09A\r\n", false},   {"EAD09AG\r\n", false},
      {"EADG9AF\r\n", false},  {"XEAD09AF\r\n", false}, {"EAD 09AF\r\n", false},
      {"EAD09AF \r\n", false}, {"XYZ09AF\r\n", false},  {"EAD09AF\r\n\r\n", false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.ultima);
    WriteFile(arquivo_, conteudo + caso.ultima);
    EXPECT_EQ(TEADComponente().RemoveEADArquivo(arquivo_), caso.ead);
    EXPECT_EQ(ReadFile(arquivo_), caso.ead ? conteudo : conteudo + caso.ultima);
  }
  // A file that is only its EAD line is left empty.
  WriteFile(arquivo_, "EAD09AF\r\n");
  EXPECT_TRUE(TEADComponente().RemoveEADArquivo(arquivo_));
  EXPECT_EQ(ReadFile(arquivo_), "");
}

// A key text that holds no key fails with the crypto library's reason.
TEST_F(FileSigner, AKeyTextThatHoldsNoKeyFailsWithTheLibrarysReason) {
  TEADComponente componente;
  componente.OnGetChavePrivada = [](std::string& pChave) {
    pChave = "-----BEGIN PRIVATE KEY-----\nlixo\n-----END PRIVATE KEY-----\n";
  };
  componente.OnGetChavePublica = [](std::string& pChave) { pChave = "lixo"; };
  WriteFile(arquivo_, "A0001|registro um\r\nEAD09AF\r\n");
  EXPECT_THAT([&] { componente.CalcularEADArquivo(arquivo_); },
              Raises<Exception>(StartsWith("Chave privada inválida: error:")));
  EXPECT_THAT([&] { componente.VerificarEADArquivo(arquivo_); },
              Raises<Exception>(StartsWith("Chave pública inválida: error:")));
}

TEST_F(FileSigner, AFileWithoutAFinalLineBreakGainsOneBeforeItsEad) {
  WriteFile(arquivo_, "A0001|sem quebra");
  TEAD ead(privada_.c_str(), publica_.c_str());
  const std::string assinatura = ead.AssinarArquivoComEAD(arquivo_);
  EXPECT_EQ(ReadFile(arquivo_), "A0001|sem quebra\r\nEAD" + assinatura + "\r\n");
  EXPECT_TRUE(ead.VerificarEADArquivo(arquivo_));
}

// A link planted beside the file, at the name an earlier signer used for its
// temporary copy, is neither written through nor put in the file's place.
TEST_F(FileSigner, RewritingAFileIgnoresALinkPlantedBesideIt) {
  namespace fs = std::filesystem;
  const fs::path alvo = dir_.path() / "alvo.txt";
  WriteFile(alvo, "intocado");
  fs::create_symlink(alvo, arquivo_ + ".ead-tmp");
  fs::permissions(arquivo_, fs::perms::owner_read | fs::perms::owner_write);
  TEAD ead(privada_.c_str(), publica_.c_str());
  const std::string conteudo = ReadFile(arquivo_);

  const std::string assinatura = ead.AssinarArquivoComEAD(arquivo_);
  ead.CalcularEADArquivo(arquivo_);  // takes the EAD out of the file again
  ead.AssinarArquivoComEAD(arquivo_);
  ead.RemoveEADArquivo(platform::Utf8ToAnsi(arquivo_));

  EXPECT_EQ(ReadFile(alvo), "intocado");
  EXPECT_TRUE(fs::is_symlink(arquivo_ + ".ead-tmp"));
  EXPECT_FALSE(fs::is_symlink(arquivo_));
  EXPECT_EQ(ReadFile(arquivo_), conteudo);
  // The rewritten file keeps its permissions, and nothing else is left behind.
  EXPECT_EQ(fs::status(arquivo_).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()), 6);
}

TEST_F(FileSigner, WithoutKeyFilesOnlyTheDigestWorks) {
  for (const char* vazio : {"", "   ", static_cast<const char*>(nullptr)}) {
    TEAD ead(vazio, vazio);
    EXPECT_EQ(ead.MD5FromString("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_THAT([&] { ead.AssinarArquivoComEAD(arquivo_); },
                Raises<Exception>("Chave privada não informada."));
    EXPECT_THAT([&] { ead.CalcularEADArquivo(arquivo_); },
                Raises<Exception>("Chave privada não informada."));
    EXPECT_THAT([&] { ead.VerificarEADArquivo(arquivo_); },
                Raises<Exception>("Chave publica não informada."));
  }
  // The digest is of the Windows-1252 bytes of the text.
  EXPECT_EQ(TEAD("", "").MD5FromString("é"), testing::Md5Hex("\xE9"));
}

TEST_F(FileSigner, CreationChecksTheKeyFilesPrivateFirst) {
  const std::string falta = (dir_.path() / "falta").string();
  EXPECT_THAT([&] { TEAD(falta.c_str(), falta.c_str()); },
              Raises<Exception>("Arquivo de chave privada não encontrado."));
  EXPECT_THAT([&] { TEAD(privada_.c_str(), falta.c_str()); },
              Raises<Exception>("Arquivo de chave publica não encontrado."));
  EXPECT_THAT([&] { TEAD("", falta.c_str()); },
              Raises<Exception>("Arquivo de chave publica não encontrado."));

  // A key file that deciphers to something other than a private key.
  testing::GravaArquivoDeChave(privada_, "-----BEGIN NOTHING-----\n", Chave(0));
  EXPECT_THAT([&] { TEAD(privada_.c_str(), publica_.c_str()); },
              Raises<Exception>(StartsWith("Não foi possível ler a chave privada.error:")));
}

TEST_F(FileSigner, ThePublicKeyIsKeptAsLinesEndingInCrLf) {
  WriteFile(publica_, "primeira linha\nsegunda linha");
  std::string chave;
  TEAD("", publica_.c_str()).GetChavePublica(chave);
  EXPECT_EQ(chave, "primeira linha\r\nsegunda linha\r\n");

  TEAD(privada_.c_str(), "").GetChavePrivada(chave);
  EXPECT_EQ(chave, par_.privada);
}

}  // namespace
}  // namespace marvex
