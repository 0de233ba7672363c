#include "common/KWUSEGURDLL.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <functional>
#include <thread>
#include <vector>

#include "KWUSEGURDLLFixture.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"
#include "support/Raises.h"
#include "support/TempDir.h"

namespace marvex {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
using testing::ChavesTest;
using testing::Md5Hex;
using testing::Raises;

// Standard Base64 of bytes, straight from OpenSSL.
std::string Base64(const std::string& pBytes) {
  std::string base64(4 * ((pBytes.size() + 2) / 3) + 1, '\0');
  base64.resize(static_cast<size_t>(EVP_EncodeBlock(
      reinterpret_cast<unsigned char*>(base64.data()),
      reinterpret_cast<const unsigned char*>(pBytes.data()), static_cast<int>(pBytes.size()))));
  return base64;
}

// AES-128-ECB of whole blocks under the first 16 bytes of SHA-256 of the pass
// phrase, done with OpenSSL directly, then Base64.
std::string CifraDeReferencia(const std::string& pBlocos, const std::string& pFrase) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_Digest(pFrase.data(), pFrase.size(), digest, &n, EVP_sha256(), nullptr);
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                      &EVP_CIPHER_CTX_free);
  EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, digest, nullptr);
  EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
  std::string saida(pBlocos.size(), '\0');
  int tamanho = 0;
  EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(saida.data()), &tamanho,
                    reinterpret_cast<const unsigned char*>(pBlocos.data()),
                    static_cast<int>(pBlocos.size()));
  return Base64(saida);
}

using KeyTable = ChavesTest;

TEST_F(KeyTable, CompaniesOutsideOneToThirteenUseEntryZero) {
  for (Integer codigo : {0, -1, 14, 99999}) EXPECT_EQ(ChaveEmpresa(codigo), Chave(0)) << codigo;
  for (Integer codigo = 1; codigo <= 13; ++codigo) EXPECT_EQ(ChaveEmpresa(codigo), Chave(codigo));
  EXPECT_EQ(ChaveEmpresa(10), ChaveEmpresa(12));
  // The table itself has entries 0 to 13 and no other.
  testing::WriteFile(ini_, "[Chaves]\n-1=" + Chave(1) + "\n14=" + Chave(2) + "\n13=" + Chave(13) +
                               "\n0=" + Chave(0) + "\n");
  EXPECT_EQ(TabelaChaves(0), Chave(0));
  EXPECT_EQ(TabelaChaves(13), Chave(13));
  for (Integer indice : {-1, 14}) {
    EXPECT_THAT([&] { TabelaChaves(indice); },
                Raises<Exception>(HasSubstr("Tabela de chaves: não existe a chave \"" +
                                            std::to_string(indice) + "\"")));
  }
}

TEST_F(KeyTable, MissingOrMalformedKeyNamesFileAndKeyButNeverAValue) {
  const std::string ruim = std::string(63, 'x');
  testing::WriteFile(ini_,
                     "[Chaves]\n0=" + Chave(0) + "\n3=" + ruim + "\n4=" + Chave(4) + "\xC3\xA9\n");
  EXPECT_EQ(ChaveEmpresa(0), Chave(0));
  for (Integer codigo : {1, 3, 4}) {
    EXPECT_THAT(
        [&] { ChaveEmpresa(codigo); },
        Raises<Exception>(AllOf(
            HasSubstr(ini_.string()), HasSubstr("\"" + std::to_string(codigo) + "\""),
            HasSubstr("[Chaves]"), Not(HasSubstr(ruim)), Not(HasSubstr(Chave(4).substr(0, 20))))))
        << codigo;
  }
  // Every routine that needs entry 0 fails the same clear way without it.
  testing::WriteFile(ini_, "[Outra]\n");
  for (const auto& acao :
       std::vector<std::function<void()>>{[] { GeraAssinatura("abc", 0); }, [] { HashConexao(1); },
                                          [] { CriptografaTexto("segredo"); },
                                          [] { DescriptografaTexto("AAAAAAAAAAAAAAAAAAAAAA=="); }})
    EXPECT_THAT(acao, Raises<Exception>(HasSubstr("\"0\"")));
}

// A key is exactly 64 characters from space to '~'; either side of each
// bound is tried, in the middle of the key, where the ini reader trims nothing.
TEST_F(KeyTable, AKeyIsExactlySixtyFourPrintableAsciiCharacters) {
  struct Caso {
    std::string chave;
    bool aceita;
  };
  const std::string meio(31, 'k');
  const Caso casos[] = {
      {meio + " ~" + meio, true},     {meio + "\x1F~" + meio, false},
      {meio + " \x7F" + meio, false}, {meio + " \xC3\xA9" + meio.substr(1), false},
      {std::string(64, 'k'), true},   {std::string(65, 'k'), false},
      {std::string(63, 'k'), false},
  };
  for (const Caso& caso : casos) {
    testing::WriteFile(ini_, "[Chaves]\n7=" + caso.chave + "\n");
    if (caso.aceita) {
      EXPECT_EQ(ChaveEmpresa(7), caso.chave);
    } else {
      EXPECT_THAT(
          [] { ChaveEmpresa(7); },
          Raises<Exception>(HasSubstr("não tem exatamente 64 caracteres ASCII imprimíveis")));
    }
  }
}

// Companies 10 and 12 share one key: a table that gives them two different
// keys is refused wherever either is used, and says so without a value.
TEST_F(KeyTable, EntriesTenAndTwelveThatDifferAreRefused) {
  std::string texto = "[Chaves]\n";
  for (int i = 0; i < 14; ++i)
    texto += std::to_string(i) + "=" + (i == 12 ? Chave(11) : Chave(i)) + "\n";
  testing::WriteFile(ini_, texto);
  for (const auto& acao : std::vector<std::function<void()>>{
           [] { ChaveEmpresa(10); }, [] { ChaveEmpresa(12); }, [] { TabelaChaves(12); },
           [] { GeraAssinatura("abc", 12); }}) {
    EXPECT_THAT(acao, Raises<Exception>(AllOf(HasSubstr(ini_.string()), HasSubstr("\"10\""),
                                              HasSubstr("\"12\""), HasSubstr("[Chaves]"),
                                              Not(HasSubstr(Chave(10).substr(0, 20))),
                                              Not(HasSubstr(Chave(11).substr(0, 20))))));
  }
  // The other companies keep their keys.
  EXPECT_EQ(ChaveEmpresa(0), Chave(0));
  EXPECT_EQ(ChaveEmpresa(11), Chave(11));
  EXPECT_EQ(ChaveEmpresa(13), Chave(13));

  // An entry 12 that is missing is reported as missing; entry 10 alone serves.
  testing::WriteFile(ini_, "[Chaves]\n10=" + Chave(10) + "\n");
  EXPECT_EQ(ChaveEmpresa(10), Chave(10));
  EXPECT_THAT([] { ChaveEmpresa(12); }, Raises<Exception>(HasSubstr("falta")));
}

TEST_F(KeyTable, DigestsAreUpperCaseMd5OfTheEightBitBytes) {
  EXPECT_EQ(MD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_STREQ(MD5Buffer("abc").get(), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_STREQ(MD5Buffer(nullptr).get(), MD5("").c_str());
  const std::string acentuado = platform::Utf8ToAnsi("ação €");
  ASSERT_EQ(acentuado, "a\xE7\xE3o \x80");
  EXPECT_EQ(MD5(acentuado), Md5Hex(acentuado));
  EXPECT_EQ(GeraAssinatura("abc", 5), Md5Hex("abc" + Chave(5)));
  EXPECT_EQ(GeraAssinatura("abc", 14), Md5Hex("abc" + Chave(0)));
}

TEST_F(KeyTable, ConnectionHashMatchesOnlyExactly) {
  EXPECT_EQ(HashConexao(42), Md5Hex("42" + Chave(0)));
  EXPECT_EQ(HashConexao(-7), Md5Hex("-7" + Chave(0)));
  EXPECT_NO_THROW(ConfereHashConexao(42, HashConexao(42).c_str(), 0));
  EXPECT_NO_THROW(ConfereHashConexao(-7, HashConexao(-7).c_str(), 0));

  std::string quase = HashConexao(42);
  quase.back() = quase.back() == '0' ? '1' : '0';
  std::string minusculas = HashConexao(42);
  for (char& c : minusculas) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const std::string& errado : {quase, minusculas, std::string(), HashConexao(43)})
    EXPECT_THAT([&] { ConfereHashConexao(42, errado.c_str(), 0); },
                Raises<Exception>("Hash de Conexão não Confere!"));
  // The company's own key makes its own hash.
  EXPECT_NO_THROW(ConfereHashConexao(9, Md5Hex("9" + Chave(3)).c_str(), 3));
}

TEST(ConnectionRegistry, TextFormPadsTheCompanyToFiveDigits) {
  EXPECT_EQ(TIdConnToStr({7, 123}), "00007123");
  EXPECT_EQ(TIdConnToStr({0, 0}), "000000");
  EXPECT_EQ(TIdConnToStr({123456, 1}), "1234561");
  EXPECT_EQ(StrToTIdConn("00007123"), (TIdConn{7, 123}));
  EXPECT_EQ(StrToTIdConn(TIdConnToStr({99999, 999999998})), (TIdConn{99999, 999999998}));
  EXPECT_THAT([] { StrToTIdConn("00007"); },
              Raises<EConvertError>("\"00007\" não é uma conexão válida"));
  EXPECT_THAT([] { StrToTIdConn("0000x12"); },
              Raises<EConvertError>("'0000x' is not a valid integer value"));
}

TEST(ConnectionRegistry, KeepsAtMostItsHundredNewestEntries) {
  LiberaListaID();
  EXPECT_FALSE(ListaID());
  EXPECT_TRUE(RemoveIDConexao(1, 0));  // no registry at all
  CriaListaID();
  EXPECT_TRUE(RemoveIDConexao(1, 0));  // an empty one
  for (Integer id = 0; id < 100; ++id) IncluiIDConexao(id, 0);
  ASSERT_EQ(ListaID()->size(), 100u);
  // The sought entry is the oldest: it gives way first, then is not found.
  EXPECT_FALSE(RemoveIDConexao(0, 0));
  EXPECT_EQ(ListaID()->size(), 99u);
  EXPECT_EQ(ListaID()->front(), "000001");
  EXPECT_TRUE(RemoveIDConexao(50, 0));
  EXPECT_FALSE(RemoveIDConexao(50, 0));
  EXPECT_FALSE(RemoveIDConexao(51, 1));  // same id, other company
  EXPECT_EQ(ListaID()->size(), 98u);
  CriaListaID();
  EXPECT_TRUE(ListaID()->empty());
  LiberaListaID();
}

TEST(ConnectionRegistry, NewIdsAreInRangeAndNotAlreadyHeld) {
  CriaListaID();
  for (int i = 0; i < 50; ++i) {
    const Integer id = NovoIDConexao(3);
    EXPECT_GE(id, 0);
    EXPECT_LE(id, 999'999'998);
    EXPECT_THAT(*ListaID(), Not(::testing::Contains(TIdConnToStr({3, id}))));
    IncluiIDConexao(id, 3);
  }
  LiberaListaID();
  EXPECT_THAT(NomArqTemp(), ::testing::EndsWith("/dllcomv2.arq"));
  EXPECT_THAT(NomArqTemp(), StartsWith(DiretorioTemporario()));
}

using StringCipher = ChavesTest;

TEST_F(StringCipher, LastBlockCarriesTheCountOfItsBytes) {
  struct Caso {
    std::string plano;
    size_t base64;
    std::string blocos;
  };
  const std::string quinze = "123456789012345";
  const std::string dezesseis = "1234567890123456";
  const std::vector<Caso> casos = {
      {quinze, 24, quinze + '\x0F'},
      {dezesseis, 44, dezesseis + std::string(15, '\0') + '\0'},
      {"abc", 24, "abc" + std::string(12, '\0') + '\x03'},
  };
  for (const Caso& caso : casos) {
    const std::string cifrado = CriptografaTexto(caso.plano);
    EXPECT_EQ(cifrado.size(), caso.base64) << caso.plano;
    EXPECT_EQ(cifrado, CifraDeReferencia(caso.blocos, Chave(0))) << caso.plano;
    EXPECT_EQ(cifrado.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(DescriptografaTexto(cifrado), caso.plano);
  }
}

TEST_F(StringCipher, WorksOnEightBitBytesAndCutsAtAZeroByte) {
  const std::string senha = platform::Utf8ToAnsi("São Paulo — ação");
  ASSERT_EQ(senha.size(), 16u);  // one byte for each character
  const std::string cifrado = CriptografaTexto(senha);
  EXPECT_EQ(cifrado, CifraDeReferencia(senha + std::string(16, '\0'), Chave(0)));
  EXPECT_EQ(DescriptografaTexto(cifrado), senha);
  EXPECT_EQ(platform::AnsiToUtf8(DescriptografaTexto(cifrado)), "São Paulo — ação");

  EXPECT_EQ(CriptografaTexto(std::string("abc\0def", 7)), CriptografaTexto("abc"));
  EXPECT_EQ(CriptografaTexto(""), "");
  EXPECT_EQ(DescriptografaTexto(""), "");
}

TEST_F(StringCipher, DamagedCipherTextIsAFailureNeverAPlainText) {
  const std::string bom = CriptografaTexto("segredo");
  // A last block whose count byte is above 15: a wrong key or damage.
  const std::string contagemRuim = CifraDeReferencia(std::string(15, 'x') + '\x20', Chave(0));
  // 15 is the last count a block can hold, 16 the first it cannot.
  EXPECT_EQ(DescriptografaTexto(CifraDeReferencia(std::string(15, 'x') + '\x0F', Chave(0))),
            std::string(15, 'x'));
  const std::string contagem16 = CifraDeReferencia(std::string(15, 'x') + '\x10', Chave(0));
  for (const std::string& ruim : {std::string("abc"), std::string("AAAA"), bom.substr(0, 20),
                                  std::string("****") + bom.substr(4), contagemRuim, contagem16}) {
    EXPECT_THAT([&] { DescriptografaTexto(ruim); }, Raises<Exception>("Invalid file format"))
        << ruim;
    // The library interface keeps its contract: the message is its result.
    const Integer id = Conecta(0);
    EXPECT_STREQ(Descriptografa(id, HashConexao(id).c_str(), ruim.c_str()).get(),
                 "Invalid file format");
  }
  // Bytes after the last whole block are ignored.
  EXPECT_EQ(DescriptografaTexto(bom + "QUJD"), "segredo");
}

// The cipher's text form is exactly the Base64 of its bytes, with nothing
// after it; bytes after the last whole block are ignored whatever Base64
// padding they bring; anything but Base64 (a blank, a line break) is damage.
TEST_F(StringCipher, TheTextFormIsExactlyBase64OfWholeBlocks) {
  const TCifraRijndael cifra(Chave(0));
  const std::string bytes = cifra.CifraBytes("abc");
  const std::string cifrado = cifra.CifraTexto("abc");
  EXPECT_EQ(cifrado, Base64(bytes));
  EXPECT_EQ(cifrado.size(), 24u);
  EXPECT_EQ(cifra.DecifraTexto(cifrado), "abc");
  for (const size_t sobra : {1u, 14u, 15u}) {
    EXPECT_EQ(cifra.DecifraTexto(Base64(bytes + std::string(sobra, 'x'))), "abc") << sobra;
  }
  for (const char* depois : {" ", "\n", "\r\n"}) {
    EXPECT_THAT([&] { cifra.DecifraTexto(cifrado + depois); },
                Raises<Exception>("Invalid file format"));
  }
}

TEST_F(StringCipher, EntryPointsCheckTheHandshakeAndReleaseTheRegistry) {
  const Integer id = Conecta(0);
  EXPECT_GE(id, 0);
  EXPECT_FALSE(ListaID());  // the entry does not outlive Conecta
  const std::string hash = HashConexao(id);
  const auto cifrado = Criptografa(id, hash.c_str(), "segredo");
  EXPECT_STREQ(Descriptografa(id, hash.c_str(), cifrado.get()).get(), "segredo");
  EXPECT_FALSE(ListaID());

  const std::string outro = HashConexao(id + 1);
  EXPECT_STREQ(Criptografa(id, outro.c_str(), "segredo").get(),
               platform::Utf8ToAnsi("Hash de Conexão não Confere!").c_str());
  EXPECT_STREQ(Descriptografa(id, nullptr, cifrado.get()).get(),
               platform::Utf8ToAnsi("Hash de Conexão não Confere!").c_str());
  // Only the whole digest opens: not one character off, nor a digest cut or lengthened.
  std::string ultimoTrocado = hash;
  ultimoTrocado.back() = ultimoTrocado.back() == '0' ? '1' : '0';
  for (const std::string& quase :
       {ultimoTrocado, hash.substr(0, hash.size() - 1), hash + "0", std::string()})
    EXPECT_STREQ(Criptografa(id, quase.c_str(), "segredo").get(),
                 platform::Utf8ToAnsi("Hash de Conexão não Confere!").c_str())
        << quase;
  EXPECT_FALSE(ListaID());
}

TEST_F(StringCipher, ConcurrentCallersEachGetTheirOwnText) {
  std::vector<std::thread> threads;
  std::vector<int> erros(8, 0);
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([t, &erros] {
      for (int i = 0; i < 40; ++i) {
        const std::string plano = "senha " + std::to_string(t) + "/" + std::to_string(i);
        try {
          if (DescriptografaTexto(CriptografaTexto(plano)) != plano) ++erros[t];
        } catch (const std::exception&) {
          ++erros[t];
        }
      }
    });
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(erros, std::vector<int>(8, 0));
}

using PrivateKey = ChavesTest;

TEST_F(PrivateKey, ReadsThePemTextOfTheKeyFileWithoutItsTrailer) {
  const testing::ParDeChaves par = testing::GeraParDeChaves();
  const auto arquivo = dir_.path() / "chave.prv";
  testing::GravaArquivoDeChave(arquivo, par.privada, Chave(0));
  std::string destino;
  EXPECT_TRUE(DescriptografaChavePrivada(arquivo.c_str(), destino));
  EXPECT_EQ(destino, par.privada);
  EXPECT_TRUE(LeChavePrivada(par.privada));
}

TEST_F(PrivateKey, AKeyFileOfThirtyTwoBytesOrFewerIsDecipheredWhole) {
  // 20 plain bytes make exactly 32 cipher bytes; cutting a trailer would leave nothing.
  const auto arquivo = dir_.path() / "curta.prv";
  testing::WriteFile(arquivo, TCifraRijndael(Chave(0)).CifraBytes("nada de chave aqui!!"));
  ASSERT_EQ(std::filesystem::file_size(arquivo), 32u);
  std::string destino;
  EXPECT_THAT([&] { DescriptografaChavePrivada(arquivo.c_str(), destino); },
              Raises<Exception>(StartsWith("Não foi possível ler a chave privada.error:")));
  EXPECT_EQ(destino, "nada de chave aqui!!");
}

TEST_F(PrivateKey, NotAKeyOrAnEncipheredPemFailsWithoutPrompting) {
  EXPECT_THAT([] { LeChavePrivada("isto não é uma chave"); },
              Raises<Exception>(StartsWith("Não foi possível ler a chave privada.error:")));

  // A PEM key under a pass phrase: OpenSSL would ask on the terminal; we refuse.
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> chave(EVP_RSA_gen(1024), &EVP_PKEY_free);
  std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
  static char frase[] = "frase secreta";
  PEM_write_bio_PrivateKey(bio.get(), chave.get(), EVP_aes_128_cbc(), nullptr, 0, nullptr, frase);
  const std::string cifrada = testing::TextoDoBio(bio.get());
  EXPECT_THAT([&] { LeChavePrivada(cifrada); },
              Raises<Exception>(AllOf(StartsWith("Não foi possível ler a chave privada."),
                                      Not(HasSubstr("frase")))));

  std::string destino;
  EXPECT_THAT(
      [&] { DescriptografaChavePrivada((dir_.path() / "nao-existe.prv").c_str(), destino); },
      Raises<Exception>(HasSubstr("nao-existe.prv")));
}

TEST(KeyPaths, SitBesideTheExecutable) {
  testing::TempDir dir;
  testing::FakeModule module(dir.path(), "app");
  EXPECT_EQ(CaminhoChavePrivada(), dir.str() + "/chvasn1.prv");
  EXPECT_EQ(CaminhoChavePublica(), dir.str() + "/chvasn1.pub");
}

}  // namespace
}  // namespace marvex
