#include "common/KWUSEGURDLLEAD.h"

#include <openssl/crypto.h>

#include <filesystem>
#include <fstream>

#include "common/EADComponente.h"
#include "common/KWUSEGURDLL.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"

namespace marvex {
namespace {

namespace fs = std::filesystem;

std::string CaminhoDoTexto(const char* pCaminho) {
  return pCaminho ? platform::AnsiToUtf8(pCaminho) : std::string();
}

bool ArquivoExiste(const std::string& pCaminho) {
  std::error_code erro;
  return fs::is_regular_file(pCaminho, erro);
}

// The public key as a list of lines: every line ends with CR LF, whatever
// line ends the file used.
std::string LeLinhas(const std::string& pCaminho) {
  std::ifstream arquivo(pCaminho, std::ios::binary);
  if (!arquivo) throw Exception("Não foi possível abrir o arquivo \"" + pCaminho + "\".");
  std::string texto;
  for (std::string linha; std::getline(arquivo, linha);) {
    if (linha.ends_with('\r')) linha.pop_back();
    texto += linha + "\r\n";
  }
  if (arquivo.bad()) throw Exception("Não foi possível ler o arquivo \"" + pCaminho + "\".");
  return texto;
}

}  // namespace

TEAD::TEAD(const char* pCaminhoChavePrivada, const char* pCaminhoChavePublica) {
  // A failure leaves no signer, and no copy of a key text behind it.
  try {
    const std::string privada = CaminhoDoTexto(pCaminhoChavePrivada);
    if (!platform::Trim(privada).empty()) {
      if (!ArquivoExiste(privada)) throw Exception("Arquivo de chave privada não encontrado.");
      // The reader checks that the deciphered text is a private key; the key
      // object itself is not kept.
      DescriptografaChavePrivada(platform::Utf8ToAnsi(privada).c_str(), FChavePrivada);
    }
    const std::string publica = CaminhoDoTexto(pCaminhoChavePublica);
    if (!platform::Trim(publica).empty()) {
      if (!ArquivoExiste(publica)) throw Exception("Arquivo de chave publica não encontrado.");
      FChavePublica = LeLinhas(publica);
    }
  } catch (...) {
    OPENSSL_cleanse(FChavePrivada.data(), FChavePrivada.size());
    throw;
  }
}

TEAD::~TEAD() { OPENSSL_cleanse(FChavePrivada.data(), FChavePrivada.size()); }

std::string TEAD::AssinarArquivoComEAD(const std::string& pNomeArquivo) {
  TEADComponente componente;
  componente.OnGetChavePrivada = [this](std::string& Chave) { GetChavePrivada(Chave); };
  return componente.AssinarArquivoComEAD(pNomeArquivo, true);
}

std::string TEAD::CalcularEADArquivo(const std::string& pNomeArquivo) {
  // The file's own name, not its 8-bit form: a name with a character that the
  // code page lacks must still lose its EAD line.
  TEADComponente().RemoveEADArquivo(pNomeArquivo);
  TEADComponente componente;
  componente.OnGetChavePrivada = [this](std::string& Chave) { GetChavePrivada(Chave); };
  return "EAD" + componente.CalcularEADArquivo(pNomeArquivo);
}

void TEAD::RemoveEADArquivo(const std::string& NomeArquivo) {
  TEADComponente().RemoveEADArquivo(platform::AnsiToUtf8(NomeArquivo));
}

bool TEAD::VerificarEADArquivo(const std::string& pNomeArquivo) {
  TEADComponente componente;
  componente.OnGetChavePublica = [this](std::string& Chave) { GetChavePublica(Chave); };
  return componente.VerificarEADArquivo(pNomeArquivo);
}

std::string TEAD::MD5FromString(const std::string& AString) {
  return TEADComponente().MD5FromString(platform::Utf8ToAnsi(AString));
}

void TEAD::GetChavePrivada(std::string& Chave) const {
  if (platform::Trim(FChavePrivada).empty()) throw Exception("Chave privada não informada.");
  Chave = FChavePrivada;
}

void TEAD::GetChavePublica(std::string& Chave) const {
  if (platform::Trim(FChavePublica).empty()) throw Exception("Chave publica não informada.");
  Chave = FChavePublica;
}

}  // namespace marvex
