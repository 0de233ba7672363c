#include "fiscalpack/PackHTTP.h"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <mutex>

#include "platform/Abandon.h"

namespace marvex {
namespace {

struct EasyFree {
  void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
struct ListaFree {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using Easy = std::unique_ptr<CURL, EasyFree>;
using Lista = std::unique_ptr<curl_slist, ListaFree>;

// libcurl's global set-up must not race with other threads' first transfers.
void IniciaCurl() {
  static std::once_flag uma;
  std::call_once(uma, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t Recebe(char* pDados, size_t pTamanho, size_t pQuantidade, void* pDestino) {
  static_cast<std::string*>(pDestino)->append(pDados, pTamanho * pQuantidade);
  return pTamanho * pQuantidade;
}

// Called all along the transfer (about once a second when nothing moves); a
// non-zero answer ends it.
int Progresso(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return platform::ThreadAbandoned() ? 1 : 0;
}

void AcrescentaLinha(Lista& pLista, const std::string& pLinha) {
  curl_slist* nova = curl_slist_append(pLista.get(), pLinha.c_str());
  if (nova == nullptr) throw EACBrHTTPError("Erro HTTP: sem memória para o cabeçalho.");
  pLista.release();
  pLista.reset(nova);
}

void Acrescenta(Lista& pLista, const std::string& pNome, const std::string& pValor) {
  // A value with a line break would start a header of its own.
  if ((pNome + pValor).find_first_of("\r\n") != std::string::npos)
    throw EACBrHTTPError("Erro HTTP: cabeçalho \"" + pNome + "\" com quebra de linha.");
  AcrescentaLinha(pLista, pNome + ": " + pValor);
}

template <class T>
void Opcao(CURL* h, CURLoption pOpcao, T pValor) {
  const CURLcode rc = curl_easy_setopt(h, pOpcao, pValor);
  if (rc != CURLE_OK) throw EACBrHTTPError(std::string("Erro HTTP: ") + curl_easy_strerror(rc));
}

long PortaProxy(const std::string& pPorta) {
  long porta = 0;
  const auto [fim, erro] = std::from_chars(pPorta.data(), pPorta.data() + pPorta.size(), porta);
  return erro == std::errc() && fim == pPorta.data() + pPorta.size() && porta > 0 ? porta : 0;
}

}  // namespace

void TACBrHTTP::HTTPMethod(const std::string& Method, const std::string& AURL) {
  IniciaCurl();
  FRespHTTP.clear();
  FHTTPSend.ResultCode = 0;
  Easy h(curl_easy_init());
  if (!h) throw EACBrHTTPError("Erro HTTP: não foi possível criar o cliente.");
  CURL* e = h.get();

  Lista cabecalhos;
  const bool post = Method == "POST";
  if (post) Acrescenta(cabecalhos, "Content-Type", FHTTPSend.MimeType);
  // No "100-continue" round trip before larger bodies.
  AcrescentaLinha(cabecalhos, "Expect:");
  for (const auto& [nome, valor] : FHTTPSend.Headers) Acrescenta(cabecalhos, nome, valor);

  char erro[CURL_ERROR_SIZE] = "";
  Opcao(e, CURLOPT_ERRORBUFFER, erro);
  Opcao(e, CURLOPT_URL, AURL.c_str());
  Opcao(e, CURLOPT_PROTOCOLS_STR, "http,https");
  if (post) {
    Opcao(e, CURLOPT_POST, 1L);
    Opcao(e, CURLOPT_POSTFIELDS, FHTTPSend.Document.data());
    Opcao(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(FHTTPSend.Document.size()));
  } else if (Method != "GET") {
    Opcao(e, CURLOPT_CUSTOMREQUEST, Method.c_str());
  }
  Opcao(e, CURLOPT_HTTPHEADER, cabecalhos.get());
  Opcao(e, CURLOPT_FOLLOWLOCATION, 0L);
  Opcao(e, CURLOPT_NOSIGNAL, 1L);
  Opcao(e, CURLOPT_WRITEFUNCTION, &Recebe);
  Opcao(e, CURLOPT_WRITEDATA, &FRespHTTP);
  Opcao(e, CURLOPT_NOPROGRESS, 0L);
  Opcao(e, CURLOPT_XFERINFOFUNCTION, &Progresso);

  const long limite = std::max<long>(TimeOut, 1);
  Opcao(e, CURLOPT_CONNECTTIMEOUT_MS, limite);
  // libcurl has no time-out per read: a transfer slower than one byte a
  // second for the whole time-out is one that stopped answering.
  Opcao(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
  Opcao(e, CURLOPT_LOW_SPEED_TIME, std::max<long>((limite + 999) / 1000, 1));

  // An empty proxy (never the environment's) means a direct connection.
  Opcao(e, CURLOPT_PROXY, ProxyHost.c_str());
  if (!ProxyHost.empty()) {
    Opcao(e, CURLOPT_NOPROXY, "");
    if (const long porta = PortaProxy(ProxyPort); porta > 0) Opcao(e, CURLOPT_PROXYPORT, porta);
    if (!ProxyUser.empty()) {
      Opcao(e, CURLOPT_PROXYUSERNAME, ProxyUser.c_str());
      Opcao(e, CURLOPT_PROXYPASSWORD, ProxyPass.c_str());
    }
  }

  const CURLcode rc = curl_easy_perform(e);
  if (rc != CURLE_OK) {
    if (rc == CURLE_ABORTED_BY_CALLBACK && platform::ThreadAbandoned())
      throw EACBrHTTPError("Erro HTTP: transferência abandonada.");
    throw EACBrHTTPError(std::string("Erro HTTP: ") + (erro[0] != '\0' ? erro : curl_easy_strerror(rc)));
  }
  long status = 0;
  curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
  FHTTPSend.ResultCode = static_cast<Integer>(status);
  if (status >= 400) throw EACBrHTTPError("Erro HTTP: " + std::to_string(status));
}

void TACBrHTTP::HTTPGet(const std::string& AURL) { HTTPMethod("GET", AURL); }

void TACBrHTTP::HTTPPost(const std::string& AURL) { HTTPMethod("POST", AURL); }

void TACBrHTTP::HTTPPost(const std::string& AURL, const std::string& ADados) {
  FHTTPSend.Document = ADados;
  HTTPPost(AURL);
}

}  // namespace marvex
