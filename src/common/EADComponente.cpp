#include "common/EADComponente.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include "platform/AtomicFile.h"
#include "platform/Exception.h"

namespace marvex {
namespace {

struct BioFree {
  void operator()(BIO* bio) const { BIO_free(bio); }
};
struct PKeyFree {
  void operator()(EVP_PKEY* chave) const { EVP_PKEY_free(chave); }
};
struct MdCtxFree {
  void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
using Chave = std::unique_ptr<EVP_PKEY, PKeyFree>;

std::string TextoErroOpenSSL() {
  char texto[256] = {};
  ERR_error_string_n(ERR_get_error(), texto, sizeof texto);
  ERR_clear_error();
  return texto;
}

// Keys come from our owner and are never enciphered: a pass phrase is refused.
int RecusaFrase(char*, int, int, void*) { return 0; }

Chave LeChave(const std::string& pTexto, bool pPrivada) {
  ERR_clear_error();
  std::unique_ptr<BIO, BioFree> bio(
      BIO_new_mem_buf(pTexto.data(), static_cast<int>(pTexto.size())));
  Chave chave(bio ? (pPrivada ? PEM_read_bio_PrivateKey(bio.get(), nullptr, RecusaFrase, nullptr)
                              : PEM_read_bio_PUBKEY(bio.get(), nullptr, RecusaFrase, nullptr))
                  : nullptr);
  if (!chave)
    throw Exception(
        std::string(pPrivada ? "Chave privada inválida: " : "Chave pública inválida: ") +
        TextoErroOpenSSL());
  return chave;
}

std::string LeArquivo(const std::string& pNome) {
  std::ifstream arquivo(pNome, std::ios::binary);
  if (!arquivo) throw Exception("Não foi possível abrir o arquivo \"" + pNome + "\".");
  std::string conteudo((std::istreambuf_iterator<char>(arquivo)), std::istreambuf_iterator<char>());
  if (arquivo.bad()) throw Exception("Não foi possível ler o arquivo \"" + pNome + "\".");
  return conteudo;
}

bool EhHexadecimal(std::string_view pTexto) {
  if (pTexto.empty() || pTexto.size() % 2 != 0) return false;
  for (char c : pTexto)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// A file split at its EAD line: the signed content before it and the EAD.
struct Partes {
  std::string conteudo;
  std::optional<std::string> ead;
};

Partes SeparaEAD(const std::string& pArquivo) {
  std::string_view corpo(pArquivo);
  if (corpo.ends_with('\n')) corpo.remove_suffix(1);
  if (corpo.ends_with('\r')) corpo.remove_suffix(1);
  const size_t quebra = corpo.rfind('\n');
  const size_t inicio = quebra == std::string_view::npos ? 0 : quebra + 1;
  const std::string_view linha = corpo.substr(inicio);
  if (!linha.starts_with("EAD") || !EhHexadecimal(linha.substr(3))) return {pArquivo, std::nullopt};
  return {pArquivo.substr(0, inicio), std::string(linha.substr(3))};
}

std::string Hexadecimal(const unsigned char* pBytes, size_t pTamanho) {
  static constexpr char kDigitos[] = "0123456789ABCDEF";
  std::string texto;
  texto.reserve(pTamanho * 2);
  for (size_t i = 0; i < pTamanho; ++i) {
    texto += kDigitos[pBytes[i] >> 4];
    texto += kDigitos[pBytes[i] & 0x0F];
  }
  return texto;
}

std::string Bytes(std::string_view pHexadecimal) {
  std::string bytes;
  for (size_t i = 0; i + 1 < pHexadecimal.size(); i += 2)
    bytes += static_cast<char>(std::stoi(std::string(pHexadecimal.substr(i, 2)), nullptr, 16));
  return bytes;
}

std::string Assina(const std::string& pConteudo, const std::string& pChavePrivada) {
  const Chave chave = LeChave(pChavePrivada, true);
  std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
  size_t tamanho = 0;
  ERR_clear_error();
  if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, EVP_md5(), nullptr, chave.get()) != 1 ||
      EVP_DigestSign(ctx.get(), nullptr, &tamanho,
                     reinterpret_cast<const unsigned char*>(pConteudo.data()),
                     pConteudo.size()) != 1)
    throw Exception("Não foi possível gerar o EAD: " + TextoErroOpenSSL());
  std::string assinatura(tamanho, '\0');
  if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(assinatura.data()), &tamanho,
                     reinterpret_cast<const unsigned char*>(pConteudo.data()),
                     pConteudo.size()) != 1)
    throw Exception("Não foi possível gerar o EAD: " + TextoErroOpenSSL());
  return Hexadecimal(reinterpret_cast<const unsigned char*>(assinatura.data()), tamanho);
}

bool Confere(const std::string& pConteudo, const std::string& pEAD,
             const std::string& pChavePublica) {
  const Chave chave = LeChave(pChavePublica, false);
  const std::string assinatura = Bytes(pEAD);
  std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
  ERR_clear_error();
  if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_md5(), nullptr, chave.get()) != 1)
    throw Exception("Não foi possível verificar o EAD: " + TextoErroOpenSSL());
  // Anything but 1 is a signature that does not match (or is not one).
  const bool valido =
      EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(assinatura.data()),
                       assinatura.size(), reinterpret_cast<const unsigned char*>(pConteudo.data()),
                       pConteudo.size()) == 1;
  ERR_clear_error();
  return valido;
}

}  // namespace

std::string TEADComponente::ChavePrivada() {
  std::string chave;
  if (OnGetChavePrivada) OnGetChavePrivada(chave);
  if (chave.empty()) throw Exception("Chave privada não informada.");
  return chave;
}

std::string TEADComponente::ChavePublica() {
  std::string chave;
  if (OnGetChavePublica) OnGetChavePublica(chave);
  if (chave.empty()) throw Exception("Chave publica não informada.");
  return chave;
}

std::string TEADComponente::AssinarArquivoComEAD(const std::string& NomeArquivo,
                                                 bool RemoveEADSeExistir) {
  const std::string chave = ChavePrivada();
  std::string conteudo = LeArquivo(NomeArquivo);
  if (RemoveEADSeExistir) {
    Partes partes = SeparaEAD(conteudo);
    if (partes.ead) conteudo = std::move(partes.conteudo);
  }
  if (!conteudo.empty() && !conteudo.ends_with('\n')) conteudo += "\r\n";
  const std::string ead = Assina(conteudo, chave);
  platform::ReplaceFileContents(NomeArquivo, conteudo + "EAD" + ead + "\r\n");
  return ead;
}

std::string TEADComponente::CalcularEADArquivo(const std::string& NomeArquivo) {
  const std::string chave = ChavePrivada();
  return Assina(LeArquivo(NomeArquivo), chave);
}

bool TEADComponente::RemoveEADArquivo(const std::string& NomeArquivo) {
  Partes partes = SeparaEAD(LeArquivo(NomeArquivo));
  if (!partes.ead) return false;
  platform::ReplaceFileContents(NomeArquivo, partes.conteudo);
  return true;
}

bool TEADComponente::VerificarEADArquivo(const std::string& NomeArquivo) {
  const std::string chave = ChavePublica();
  const Partes partes = SeparaEAD(LeArquivo(NomeArquivo));
  return partes.ead && Confere(partes.conteudo, *partes.ead, chave);
}

std::string TEADComponente::MD5FromString(const std::string& AString) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int tamanho = 0;
  ERR_clear_error();
  if (EVP_Digest(AString.data(), AString.size(), digest, &tamanho, EVP_md5(), nullptr) != 1)
    throw Exception("Não foi possível calcular o MD5: " + TextoErroOpenSSL());
  return Hexadecimal(digest, tamanho);
}

}  // namespace marvex
