#include "common/KWUSEGURDLLCifra.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>
#include <memory>

#include "platform/Exception.h"

namespace marvex {
namespace {

constexpr size_t kBloco = 16;
constexpr const char* kFormatoInvalido = "Invalid file format";

struct CtxFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

[[noreturn]] void FalhaOpenSSL(const char* pOperacao) {
  char texto[256] = {};
  ERR_error_string_n(ERR_get_error(), texto, sizeof texto);
  ERR_clear_error();
  throw Exception(std::string(pOperacao) + ": " + texto);
}

// Base64 without line breaks; "" for invalid text (the caller then sees too
// few bytes and reports the damaged cipher text).
std::string DecodificaBase64(std::string_view pTexto) {
  if (pTexto.empty() || pTexto.size() % 4 != 0) return {};
  std::string saida(pTexto.size() / 4 * 3, '\0');
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(saida.data()),
                                reinterpret_cast<const unsigned char*>(pTexto.data()),
                                static_cast<int>(pTexto.size()));
  if (n < 0) return {};
  // EVP_DecodeBlock counts the bytes that the padding stands for.
  size_t tamanho = static_cast<size_t>(n);
  for (size_t i = pTexto.size(); i > 0 && pTexto[i - 1] == '='; --i) --tamanho;
  saida.resize(tamanho);
  return saida;
}

std::string CodificaBase64(std::string_view pBytes) {
  std::string saida(4 * ((pBytes.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(saida.data()),
                                reinterpret_cast<const unsigned char*>(pBytes.data()),
                                static_cast<int>(pBytes.size()));
  saida.resize(static_cast<size_t>(n));
  return saida;
}

}  // namespace

// The key is the first 16 bytes of the SHA-256 digest of the pass phrase's
// bytes. Cipher texts made with another derivation do not decipher here; the
// pass phrases are long random secrets, so one digest is all the stretching
// they need.
TCifraRijndael::TCifraRijndael(std::string_view pFrase) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int tamanho = 0;
  ERR_clear_error();
  if (EVP_Digest(pFrase.data(), pFrase.size(), digest, &tamanho, EVP_sha256(), nullptr) != 1)
    FalhaOpenSSL("SHA-256");
  std::copy_n(digest, FChave.size(), FChave.begin());
  OPENSSL_cleanse(digest, sizeof digest);
}

TCifraRijndael::~TCifraRijndael() { OPENSSL_cleanse(FChave.data(), FChave.size()); }

// Every block goes through AES on its own (ECB, no padding of OpenSSL's): the
// last-block layout is ours and is laid out by the callers below.
std::string TCifraRijndael::Executa(std::string_view pEntrada, bool pCifrar) const {
  std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
  ERR_clear_error();
  if (!ctx ||
      EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, FChave.data(), nullptr,
                        pCifrar ? 1 : 0) != 1 ||
      EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1)
    FalhaOpenSSL("AES-128");
  std::string saida(pEntrada.size() + kBloco, '\0');
  int n = 0;
  int fim = 0;
  auto* destino = reinterpret_cast<unsigned char*>(saida.data());
  if (EVP_CipherUpdate(ctx.get(), destino, &n,
                       reinterpret_cast<const unsigned char*>(pEntrada.data()),
                       static_cast<int>(pEntrada.size())) != 1 ||
      EVP_CipherFinal_ex(ctx.get(), destino + n, &fim) != 1)
    FalhaOpenSSL("AES-128");
  saida.resize(static_cast<size_t>(n + fim));
  return saida;
}

std::string TCifraRijndael::CifraBytes(std::string_view pPlano) const {
  const size_t inteiros = pPlano.size() / kBloco * kBloco;
  std::string plano(pPlano.substr(0, inteiros));
  std::string ultimo(pPlano.substr(inteiros));
  const auto resto = static_cast<char>(ultimo.size());
  ultimo.resize(kBloco, '\0');
  ultimo[kBloco - 1] = resto;
  plano += ultimo;
  std::string cifrado = Executa(plano, true);
  OPENSSL_cleanse(plano.data(), plano.size());
  OPENSSL_cleanse(ultimo.data(), ultimo.size());
  return cifrado;
}

std::string TCifraRijndael::DecifraBytes(std::string_view pCifrado) const {
  const size_t inteiros = pCifrado.size() / kBloco * kBloco;
  if (inteiros == 0) throw Exception(kFormatoInvalido);
  std::string plano = Executa(pCifrado.substr(0, inteiros), false);
  const auto resto = static_cast<unsigned char>(plano.back());
  if (resto >= kBloco) {
    OPENSSL_cleanse(plano.data(), plano.size());
    throw Exception(kFormatoInvalido);
  }
  plano.resize(inteiros - kBloco + resto);
  return plano;
}

std::string TCifraRijndael::CifraTexto(std::string_view pPlano) const {
  return CodificaBase64(CifraBytes(pPlano));
}

std::string TCifraRijndael::DecifraTexto(std::string_view pBase64) const {
  return DecifraBytes(DecodificaBase64(pBase64));
}

}  // namespace marvex
