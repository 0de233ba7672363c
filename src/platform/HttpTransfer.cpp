#include "platform/HttpTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "platform/Abandon.h"

namespace marvex::platform {
namespace {

using TFalha = EHttpTransfer::TFalha;

struct EasyFree {
  void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
struct MultiFree {
  void operator()(CURLM* m) const { curl_multi_cleanup(m); }
};
struct ListaFree {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using Easy = std::unique_ptr<CURL, EasyFree>;
using Multi = std::unique_ptr<CURLM, MultiFree>;
using Lista = std::unique_ptr<curl_slist, ListaFree>;

// libcurl's global set-up is not safe to race with the first transfers of
// other threads, so it runs once, before the first handle.
void IniciaCurl() {
  static std::once_flag uma;
  std::call_once(uma, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t Recebe(char* pDados, size_t pTamanho, size_t pQuantidade, void* pDestino) {
  static_cast<std::string*>(pDestino)->append(pDados, pTamanho * pQuantidade);
  return pTamanho * pQuantidade;
}

void AcrescentaLinha(Lista& pLista, const std::string& pLinha) {
  curl_slist* nova = curl_slist_append(pLista.get(), pLinha.c_str());
  if (nova == nullptr) throw EHttpTransfer(TFalha::Memoria, "");
  pLista.release();
  pLista.reset(nova);
}

void Acrescenta(Lista& pLista, const std::string& pNome, const std::string& pValor) {
  // A value with a line break would start a header of its own.
  if ((pNome + pValor).find_first_of("\r\n") != std::string::npos)
    throw EHttpTransfer(TFalha::Cabecalho, pNome);
  AcrescentaLinha(pLista, pNome + ": " + pValor);
}

template <class T>
void Opcao(CURL* h, CURLoption pOpcao, T pValor) {
  const CURLcode rc = curl_easy_setopt(h, pOpcao, pValor);
  if (rc != CURLE_OK) throw EHttpTransfer(TFalha::Opcao, curl_easy_strerror(rc));
}

void Verifica(CURLMcode pCodigo) {
  if (pCodigo != CURLM_OK) throw EHttpTransfer(TFalha::Transferencia, curl_multi_strerror(pCodigo));
}

// The easy handle's stay in the multi handle, for the length of one transfer.
class Anexo {
 public:
  Anexo(CURLM* pMulti, CURL* pEasy) : multi_(pMulti), easy_(pEasy) {
    Verifica(curl_multi_add_handle(multi_, easy_));
  }
  ~Anexo() { curl_multi_remove_handle(multi_, easy_); }
  Anexo(const Anexo&) = delete;
  Anexo& operator=(const Anexo&) = delete;

 private:
  CURLM* multi_;
  CURL* easy_;
};

// Drives the one transfer of `pMulti` to its end and answers its result.
// The wait between steps lasts until a socket or one of libcurl's own timers
// (connect and stall limits) needs it, or until the thread's abandon wakes it.
CURLcode Conduz(CURLM* pMulti) {
  const AbandonWake acorda([pMulti] { curl_multi_wakeup(pMulti); });
  for (;;) {
    int ativas = 0;
    Verifica(curl_multi_perform(pMulti, &ativas));
    if (ativas == 0) break;
    if (ThreadAbandoned()) throw EHttpTransfer(TFalha::Abandonada, "");
    // libcurl shortens this wait to its next timer.
    constexpr int kEsperaMaximaMs = 60 * 60 * 1000;
    Verifica(curl_multi_poll(pMulti, nullptr, 0, kEsperaMaximaMs, nullptr));
  }
  int restantes = 0;
  while (const CURLMsg* mensagem = curl_multi_info_read(pMulti, &restantes)) {
    if (mensagem->msg == CURLMSG_DONE) return mensagem->data.result;
  }
  return CURLE_FAILED_INIT;  // not reached: an ended transfer leaves its message
}

}  // namespace

THttpResultado TransfereHttp(const THttpPedido& pPedido, std::string& pResposta) {
  IniciaCurl();
  Easy h(curl_easy_init());
  Multi multi(curl_multi_init());
  if (!h || !multi) throw EHttpTransfer(TFalha::Cliente, "");
  CURL* e = h.get();

  Lista cabecalhos;
  const bool post = pPedido.Metodo == "POST";
  if (post) Acrescenta(cabecalhos, "Content-Type", pPedido.ContentType);
  // No "100-continue" round trip before larger bodies.
  AcrescentaLinha(cabecalhos, "Expect:");
  for (const auto& [nome, valor] : pPedido.Cabecalhos) Acrescenta(cabecalhos, nome, valor);

  char erro[CURL_ERROR_SIZE] = "";
  Opcao(e, CURLOPT_ERRORBUFFER, erro);
  Opcao(e, CURLOPT_URL, pPedido.URL.c_str());
  Opcao(e, CURLOPT_PROTOCOLS_STR, "http,https");
  if (post) {
    Opcao(e, CURLOPT_POST, 1L);
    Opcao(e, CURLOPT_POSTFIELDS, pPedido.Corpo.data());
    Opcao(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(pPedido.Corpo.size()));
  } else if (pPedido.Metodo != "GET") {
    Opcao(e, CURLOPT_CUSTOMREQUEST, pPedido.Metodo.c_str());
  }
  Opcao(e, CURLOPT_HTTPHEADER, cabecalhos.get());
  Opcao(e, CURLOPT_FOLLOWLOCATION, 0L);
  Opcao(e, CURLOPT_NOSIGNAL, 1L);
  Opcao(e, CURLOPT_WRITEFUNCTION, &Recebe);
  Opcao(e, CURLOPT_WRITEDATA, &pResposta);

  Opcao(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::max<Int64>(pPedido.ConnectTimeoutMs, 1)));
  // libcurl has no time-out per read: a transfer slower than one byte a
  // second for the whole read time-out is one that stopped answering.
  const Int64 segundos = std::max<Int64>((pPedido.ReadTimeoutMs + 999) / 1000, 1);
  Opcao(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
  Opcao(e, CURLOPT_LOW_SPEED_TIME, static_cast<long>(segundos));

  if (pPedido.BasicAuth) {
    Opcao(e, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
    Opcao(e, CURLOPT_USERNAME, pPedido.Usuario.c_str());
    Opcao(e, CURLOPT_PASSWORD, pPedido.Senha.c_str());
  }

  // An empty proxy (never the environment's) means a direct connection.
  Opcao(e, CURLOPT_PROXY, pPedido.ProxyHost.c_str());
  if (!pPedido.ProxyHost.empty()) {
    Opcao(e, CURLOPT_NOPROXY, "");
    if (pPedido.ProxyPorta > 0) Opcao(e, CURLOPT_PROXYPORT, static_cast<long>(pPedido.ProxyPorta));
    if (!pPedido.ProxyUsuario.empty()) {
      Opcao(e, CURLOPT_PROXYUSERNAME, pPedido.ProxyUsuario.c_str());
      Opcao(e, CURLOPT_PROXYPASSWORD, pPedido.ProxySenha.c_str());
    }
  }

  CURLcode rc;
  {
    const Anexo anexo(multi.get(), e);
    rc = Conduz(multi.get());
  }
  if (rc != CURLE_OK)
    throw EHttpTransfer(TFalha::Transferencia, erro[0] != '\0' ? erro : curl_easy_strerror(rc));
  THttpResultado resultado;
  curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &resultado.Status);
  const char* tipo = nullptr;
  if (curl_easy_getinfo(e, CURLINFO_CONTENT_TYPE, &tipo) == CURLE_OK && tipo != nullptr)
    resultado.ContentType = tipo;
  return resultado;
}

}  // namespace marvex::platform
