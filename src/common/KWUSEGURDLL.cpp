#include "common/KWUSEGURDLL.h"

#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/pem.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <random>

#include "common/KWUFuncoes.h"
#include "common/KWUSEGURDLLCifra.h"
#include "common/KWUSEGURDLLEAD.h"
#include "common/MarvexSettings.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"
#include "platform/Machine.h"

namespace marvex {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSecaoChaves = "Chaves";
constexpr Integer kChaveGemeaA = 10;  // entries 10 and 12 hold the same key
constexpr Integer kChaveGemeaB = 12;
constexpr size_t kTrailerArquivoChave = 32;
constexpr size_t kLimiteListaID = 100;
constexpr Integer kMaiorID = 999'999'998;

bool ChaveValida(const std::string& pChave) {
  return pChave.size() == TamanhoChave &&
         std::all_of(pChave.begin(), pChave.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

// A copy of a text in a new zero-terminated buffer that the caller owns.
std::unique_ptr<char[]> NovoBuffer(const std::string& pTexto) {
  auto buffer = std::make_unique<char[]>(pTexto.size() + 1);
  std::memcpy(buffer.get(), pTexto.c_str(), pTexto.size() + 1);
  return buffer;
}

std::string Texto(const char* pTexto) { return pTexto ? pTexto : ""; }

// The registry and the lock that serialises every routine using it. The lock
// is recursive because the handshake and cipher calls hold it for their whole
// run while calling the single registry routines, which take it too.
std::recursive_mutex gMutexListaID;
std::optional<std::vector<std::string>> gListaID;

std::optional<TIdConn> LeIdConn(const std::string& pTexto) {
  try {
    return StrToTIdConn(pTexto);
  } catch (const Exception&) {
    return std::nullopt;
  }
}

bool ListaContem(Integer pID, Integer pCodemp) {
  if (!gListaID) return false;
  const TIdConn procurado{pCodemp, pID};
  return std::any_of(gListaID->begin(), gListaID->end(),
                     [&](const std::string& item) { return LeIdConn(item) == procurado; });
}

// The outcome of one cipher call: the result bytes, or the failure's message.
struct ResultadoCifra {
  bool ok = false;
  std::string texto;
};

// The steps that Criptografa and Descriptografa share: the handshake check,
// the cipher under entry 0, and the registry released whatever happened.
ResultadoCifra ExecutaCifra(Integer pID, const char* pHash, const char* pTexto, bool pCifrar) {
  const std::lock_guard trava(gMutexListaID);
  ResultadoCifra resultado;
  try {
    CriaListaID();
    LocalizaIDConexao(pID, 0);
    ConfereHashConexao(pID, pHash, 0);
    const TCifraRijndael cifra(TabelaChaves(0));
    resultado.texto = pCifrar ? cifra.CifraTexto(Texto(pTexto)) : cifra.DecifraTexto(Texto(pTexto));
    resultado.ok = true;
  } catch (const std::exception& e) {
    resultado.texto = ExceptionMessage(e);
  }
  RemoveIDConexao(pID, 0);
  LiberaListaID();
  return resultado;
}

// A buffer for the library interface: the result, or the failure's message
// in the 8-bit code page like every other text of that interface.
std::unique_ptr<char[]> BufferDoResultado(ResultadoCifra pResultado) {
  std::unique_ptr<char[]> buffer =
      NovoBuffer(pResultado.ok ? pResultado.texto : platform::Utf8ToAnsi(pResultado.texto));
  OPENSSL_cleanse(pResultado.texto.data(), pResultado.texto.size());
  return buffer;
}

// The text wrappers run the whole handshake for callers inside the program.
std::string ExecutaCifraTexto(const std::string& pTexto, bool pCifrar) {
  if (pTexto.empty()) return {};
  const Integer id = Conecta(0);
  const std::string hash = HashConexao(id);
  ResultadoCifra resultado = ExecutaCifra(id, hash.c_str(), pTexto.c_str(), pCifrar);
  if (!resultado.ok) throw Exception(resultado.texto);
  // A plain text ends at its first zero byte, as everywhere in this interface.
  std::string texto(resultado.texto.c_str());
  OPENSSL_cleanse(resultado.texto.data(), resultado.texto.size());
  return texto;
}

// Keys are never enciphered PEM: a pass phrase is refused rather than asked
// for on a terminal.
int RecusaFrase(char*, int, int, void*) { return 0; }

std::string CaminhoAoLadoDoExecutavel(const std::string& pNome) {
  std::string caminho = GetDiretorioExecutavel() + "/" + pNome;
  for (size_t pos; (pos = caminho.find("//")) != std::string::npos;) caminho.erase(pos, 1);
  return caminho;
}

}  // namespace

// ---- Key table ---------------------------------------------------------------

std::string TabelaChaves(Integer pIndice) {
  const std::string nome = std::to_string(pIndice);
  const auto local = [&] {
    return "a chave \"" + nome + "\" da seção [" + kSecaoChaves +
           "] do arquivo de configurações \"" + MarvexSettingsFileName() + "\"";
  };
  if (pIndice < 0 || pIndice >= QuantidadeChaves)
    throw Exception("Tabela de chaves: não existe " + local() + ".");
  const std::optional<std::string> chave = ReadMarvexSetting(kSecaoChaves, nome);
  if (!chave) throw Exception("Tabela de chaves: falta " + local() + ".");
  if (!ChaveValida(*chave))
    throw Exception("Tabela de chaves: " + local() + " não tem exatamente " +
                    std::to_string(TamanhoChave) + " caracteres ASCII imprimíveis.");
  // Companies 10 and 12 sign with one key; a table that gives them two would
  // have one of them sign what its peers cannot check, so it is refused.
  if (pIndice == kChaveGemeaA || pIndice == kChaveGemeaB) {
    const std::string gemea = std::to_string(pIndice == kChaveGemeaA ? kChaveGemeaB : kChaveGemeaA);
    const std::optional<std::string> outra = ReadMarvexSetting(kSecaoChaves, gemea);
    if (outra && *outra != *chave)
      throw Exception("Tabela de chaves: as chaves \"" + std::to_string(kChaveGemeaA) + "\" e \"" +
                      std::to_string(kChaveGemeaB) + "\" da seção [" + kSecaoChaves +
                      "] do arquivo de configurações \"" + MarvexSettingsFileName() +
                      "\" devem ser iguais.");
  }
  return *chave;
}

std::string ChaveEmpresa(Integer pCodemp) {
  return TabelaChaves(pCodemp >= 1 && pCodemp < QuantidadeChaves ? pCodemp : 0);
}

// ---- Digests and the request signature -----------------------------------------

std::string MD5(const std::string& pTexto) {
  // The signer takes the family's UTF-8 text and digests its Windows-1252
  // bytes, which gives back exactly the bytes of pTexto.
  TEAD ead(nullptr, nullptr);
  return ead.MD5FromString(platform::AnsiToUtf8(pTexto));
}

std::unique_ptr<char[]> MD5Buffer(const char* pTexto) { return NovoBuffer(MD5(Texto(pTexto))); }

std::string GeraAssinatura(const std::string& pTexto, Integer pCodemp) {
  return MD5(pTexto + ChaveEmpresa(pCodemp));
}

// ---- Connection handshake --------------------------------------------------------

Integer Conecta(Integer pCodemp) {
  const std::lock_guard trava(gMutexListaID);
  Integer id = 0;
  try {
    CriaListaID();
    id = NovoIDConexao(pCodemp);
    IncluiIDConexao(id, pCodemp);
  } catch (...) {
    // A failed handshake only leaves the id at what was drawn (0 before the draw).
  }
  LiberaListaID();
  return id;
}

std::string HashConexao(Integer pID) { return MD5(std::to_string(pID) + TabelaChaves(0)); }

// The digest is compared in constant time, so that how far a guess matches
// never shows in the time the refusal takes.
void ConfereHashConexao(Integer pID, const char* pHash, Integer pCodemp) {
  const std::string esperado = MD5(std::to_string(pID) + ChaveEmpresa(pCodemp));
  const std::string recebido = Texto(pHash);
  if (recebido.size() != esperado.size() ||
      CRYPTO_memcmp(esperado.data(), recebido.data(), esperado.size()) != 0)
    throw Exception("Hash de Conexão não Confere!");
}

// ---- Connection registry -----------------------------------------------------------

std::string TIdConnToStr(const TIdConn& pIdConn) {
  return PreencheEsquerda(std::to_string(pIdConn.iCodemp), '0', 5) + std::to_string(pIdConn.iID);
}

TIdConn StrToTIdConn(const std::string& pTexto) {
  const std::string codemp = pTexto.substr(0, 5);
  const std::string id = pTexto.size() > 5 ? pTexto.substr(5) : std::string();
  if (codemp.empty() || id.empty())
    throw EConvertError("\"" + pTexto + "\" não é uma conexão válida");
  return {StrParaInt(codemp), StrParaInt(id)};
}

bool CriaListaID() {
  const std::lock_guard trava(gMutexListaID);
  gListaID.emplace();
  std::error_code erro;
  return fs::exists(NomArqTemp(), erro);
}

void LiberaListaID() {
  const std::lock_guard trava(gMutexListaID);
  gListaID.reset();
}

void IncluiIDConexao(Integer pID, Integer pCodemp) {
  const std::lock_guard trava(gMutexListaID);
  if (gListaID) gListaID->push_back(TIdConnToStr({pCodemp, pID}));
}

Integer NovoIDConexao(Integer pCodemp) {
  const std::lock_guard trava(gMutexListaID);
  std::mt19937 gerador(static_cast<std::mt19937::result_type>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count()));
  std::uniform_int_distribution<Integer> sorteio(0, kMaiorID);
  Integer id = sorteio(gerador);
  while (ListaContem(id, pCodemp)) id = sorteio(gerador);
  return id;
}

void LocalizaIDConexao(Integer pID, Integer pCodemp) {
  const std::lock_guard trava(gMutexListaID);
  // The cipher calls look their connection up but bind to it by the hash check
  // alone, so the answer is not used.
  static_cast<void>(ListaContem(pID, pCodemp));
}

bool RemoveIDConexao(Integer pID, Integer pCodemp) {
  const std::lock_guard trava(gMutexListaID);
  if (!gListaID || gListaID->empty()) return true;
  // The registry keeps at most its 100 newest entries: the oldest gives way
  // first, even when it is the one sought.
  if (gListaID->size() >= kLimiteListaID) gListaID->erase(gListaID->begin());
  const TIdConn procurado{pCodemp, pID};
  const auto item = std::find_if(gListaID->begin(), gListaID->end(), [&](const std::string& texto) {
    return LeIdConn(texto) == procurado;
  });
  if (item == gListaID->end()) return false;
  gListaID->erase(item);
  return true;
}

std::optional<std::vector<std::string>> ListaID() {
  const std::lock_guard trava(gMutexListaID);
  return gListaID;
}

std::string NomArqTemp() { return DiretorioTemporario() + "dllcomv2.arq"; }

std::string DiretorioTemporario() {
  std::string pasta = platform::TempFolder();
  if (pasta.back() != '/') pasta += '/';
  return pasta;
}

// ---- String cipher -------------------------------------------------------------------

std::unique_ptr<char[]> Criptografa(Integer pID, const char* pHash, const char* pTexto) {
  return BufferDoResultado(ExecutaCifra(pID, pHash, pTexto, true));
}

std::unique_ptr<char[]> Descriptografa(Integer pID, const char* pHash, const char* pTexto) {
  return BufferDoResultado(ExecutaCifra(pID, pHash, pTexto, false));
}

std::string CriptografaTexto(const std::string& pTexto) { return ExecutaCifraTexto(pTexto, true); }

std::string DescriptografaTexto(const std::string& pTexto) {
  return ExecutaCifraTexto(pTexto, false);
}

// ---- Enciphered private-key file ----------------------------------------------------------

void TChavePrivadaFree::operator()(EVP_PKEY* pChave) const { EVP_PKEY_free(pChave); }

TChavePrivada DescriptografaChavePrivada(const char* pCaminho, std::string& pDestino) {
  const std::string caminho = platform::AnsiToUtf8(Texto(pCaminho));
  std::ifstream arquivo(caminho, std::ios::binary);
  if (!arquivo) throw Exception("Não foi possível abrir o arquivo \"" + caminho + "\".");
  std::string cifrado((std::istreambuf_iterator<char>(arquivo)), std::istreambuf_iterator<char>());
  if (arquivo.bad()) throw Exception("Não foi possível ler o arquivo \"" + caminho + "\".");
  // The last 32 bytes are a trailer of the file's writer; a file no longer
  // than that has none.
  if (cifrado.size() > kTrailerArquivoChave) cifrado.resize(cifrado.size() - kTrailerArquivoChave);
  const TCifraRijndael cifra(TabelaChaves(0));
  pDestino = cifra.DecifraBytes(cifrado);
  return LeChavePrivada(pDestino);
}

TChavePrivada LeChavePrivada(const std::string& pChave) {
  ERR_clear_error();
  std::unique_ptr<BIO, decltype(&BIO_free)> bio(
      BIO_new_mem_buf(pChave.data(), static_cast<int>(pChave.size())), &BIO_free);
  TChavePrivada chave(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, RecusaFrase, nullptr)
                          : nullptr);
  if (!chave) {
    const std::string erro = ErroOpenSSL();
    ERR_clear_error();
    throw Exception("Não foi possível ler a chave privada." + erro);
  }
  return chave;
}

std::string ErroOpenSSL() {
  char texto[256] = {};
  ERR_error_string_n(ERR_get_error(), texto, sizeof texto);
  return texto;
}

std::string CaminhoChavePrivada() { return CaminhoAoLadoDoExecutavel("chvasn1.prv"); }

std::string CaminhoChavePublica() { return CaminhoAoLadoDoExecutavel("chvasn1.pub"); }

}  // namespace marvex
