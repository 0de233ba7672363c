#pragma once
// A family settings file with a key table of test keys, in force for the life
// of the fixture, and independent OpenSSL helpers to check results against.

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "common/KWUSEGURDLLCifra.h"
#include "support/TempDir.h"

namespace marvex::testing {

class ChavesTest : public ::testing::Test {
 protected:
  // 64 printable characters, different for each entry but 10 and 12.
  static std::string Chave(int pIndice) {
    if (pIndice == 12) pIndice = 10;
    static const std::string kAlfabeto = "abcXYZ0123456789!@$%&*()_+-=[]{}<>?/|~.,:^";
    std::string chave = "K" + std::to_string(100 + pIndice) + "-";
    for (size_t i = 0; chave.size() < 64; ++i)
      chave += kAlfabeto[(i * 7 + pIndice) % kAlfabeto.size()];
    return chave;
  }

  void SetUp() override {
    ini_ = dir_.path() / "marvex.ini";
    std::string texto = "[Chaves]\r\n";
    for (int i = 0; i < 14; ++i) texto += std::to_string(i) + "=" + Chave(i) + "\r\n";
    WriteFile(ini_, texto);
    setenv("MARVEX_CONFIG", ini_.c_str(), 1);
  }
  void TearDown() override { unsetenv("MARVEX_CONFIG"); }

  TempDir dir_;
  std::filesystem::path ini_;
};

// MD5 of bytes as upper-case hex, straight from OpenSSL.
inline std::string Md5Hex(const std::string& pBytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int tamanho = 0;
  EVP_Digest(pBytes.data(), pBytes.size(), digest, &tamanho, EVP_md5(), nullptr);
  std::string hex;
  for (unsigned i = 0; i < tamanho; ++i) {
    static constexpr char kDigitos[] = "0123456789ABCDEF";
    hex += kDigitos[digest[i] >> 4];
    hex += kDigitos[digest[i] & 15];
  }
  return hex;
}

// A fresh RSA key pair as PEM texts (private PKCS #8, public SubjectPublicKeyInfo).
struct ParDeChaves {
  std::string privada;
  std::string publica;
};

inline std::string TextoDoBio(BIO* bio) {
  char* dados = nullptr;
  const long tamanho = BIO_get_mem_data(bio, &dados);
  return std::string(dados, static_cast<size_t>(tamanho));
}

inline ParDeChaves GeraParDeChaves() {
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> chave(EVP_RSA_gen(1024), &EVP_PKEY_free);
  std::unique_ptr<BIO, decltype(&BIO_free)> privada(BIO_new(BIO_s_mem()), &BIO_free);
  std::unique_ptr<BIO, decltype(&BIO_free)> publica(BIO_new(BIO_s_mem()), &BIO_free);
  PEM_write_bio_PrivateKey(privada.get(), chave.get(), nullptr, nullptr, 0, nullptr, nullptr);
  PEM_write_bio_PUBKEY(publica.get(), chave.get());
  return {TextoDoBio(privada.get()), TextoDoBio(publica.get())};
}

// A key file as the signer reads it: the text enciphered under entry 0,
// followed by a 32-byte trailer.
inline void GravaArquivoDeChave(const std::filesystem::path& pArquivo, const std::string& pTexto,
                                const std::string& pChave0) {
  WriteFile(pArquivo, TCifraRijndael(pChave0).CifraBytes(pTexto) + std::string(32, 'T'));
}

}  // namespace marvex::testing
