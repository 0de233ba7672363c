#include "platform/HttpTransfer.h"

#include <curl/curl.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>

#include "platform/Abandon.h"
#include "platform/Clock.h"
#include "platform/ResourceExhausted.h"

static_assert(LIBCURL_VERSION_NUM >= 0x075700, "CURLOPT_QUICK_EXIT needs libcurl 7.87 or later");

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

// Where the answer's body goes, and how much of it may still come.
struct Destino {
  std::string& corpo;
  size_t resta;
  bool excedido = false;
};

// Makes room in `pCorpo` for `pMais` more bytes, within `pTeto`. The room
// doubles, as a string's does, until doubling would reach half the limit;
// then it takes the limit at once. So the last copy is of less than half
// the limit, and a body at the limit has taken at most the limit, where
// plain doubling can end by copying nearly the limit into the limit (twice
// the limit at that moment). A fresh string is reserved exactly what it is
// asked; reserve() on a string that has room already would double it anyway.
void Cresce(std::string& pCorpo, size_t pMais, size_t pTeto) {
  const size_t falta = pCorpo.size() + pMais;
  if (falta <= pCorpo.capacity()) return;
  const size_t dobro = 2 * pCorpo.capacity();
  std::string maior;
  maior.reserve(std::max(falta, dobro >= pTeto / 2 ? pTeto : dobro));
  maior.append(pCorpo);
  pCorpo.swap(maior);
}

// A piece that would pass the limit ends the transfer (libcurl takes a short
// count as a write error) before it is kept.
size_t Recebe(char* pDados, size_t pTamanho, size_t pQuantidade, void* pDestino) {
  Destino& destino = *static_cast<Destino*>(pDestino);
  const size_t tamanho = pTamanho * pQuantidade;
  if (tamanho > destino.resta) {
    destino.excedido = true;
    return 0;
  }
  Cresce(destino.corpo, tamanho, destino.corpo.size() + destino.resta);
  destino.resta -= tamanho;
  destino.corpo.append(pDados, tamanho);
  return tamanho;
}

// The reply's head as it arrives, every response's (a proxy's answer to
// CONNECT and interim ones included). The head may take at most
// CURL_MAX_HTTP_HEADER bytes in all, the most libcurl lets one line of it
// take, so that one limit holds whether one line or many make it long.
struct Cabeca {
  size_t bytes = 0;
  bool excedida = false;
};

size_t RecebeCabeca(char*, size_t pTamanho, size_t pQuantidade, void* pCabeca) {
  Cabeca& cabeca = *static_cast<Cabeca*>(pCabeca);
  const size_t tamanho = pTamanho * pQuantidade;
  cabeca.bytes += tamanho;
  if (cabeca.bytes > CURL_MAX_HTTP_HEADER) {
    cabeca.excedida = true;
    return 0;  // libcurl ends the transfer
  }
  return tamanho;
}

// The transfer's sockets are made here rather than by libcurl, which shows
// a socket it could not make only as "Couldn't connect to server": the
// system's reason is kept, so that the monitor's own lack of descriptors is
// never taken for the peer's silence. They are closed on exec, so that no
// program a command starts holds a connection of this process.
curl_socket_t AbreSocket(void* pFalta, curlsocktype, curl_sockaddr* pEndereco) {
  const int fd =
      ::socket(pEndereco->family, pEndereco->socktype | SOCK_CLOEXEC, pEndereco->protocol);
  if (fd < 0 && IsDescriptorExhaustion(errno)) *static_cast<int*>(pFalta) = errno;
  return fd < 0 ? CURL_SOCKET_BAD : fd;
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

// Bytes the transfer has moved so far, both ways, headers included.
curl_off_t Movidos(CURL* pEasy) {
  curl_off_t recebidos = 0, enviados = 0;
  long cabecalhos = 0;
  curl_easy_getinfo(pEasy, CURLINFO_SIZE_DOWNLOAD_T, &recebidos);
  curl_easy_getinfo(pEasy, CURLINFO_SIZE_UPLOAD_T, &enviados);
  curl_easy_getinfo(pEasy, CURLINFO_HEADER_SIZE, &cabecalhos);
  return recebidos + enviados + cabecalhos;
}

bool Conectado(CURL* pEasy) {
  curl_off_t conexao = 0;
  curl_easy_getinfo(pEasy, CURLINFO_CONNECT_TIME_T, &conexao);
  return conexao > 0;
}

// The longest one wait between steps lasts; libcurl shortens it to its next
// timer.
constexpr Int64 kEsperaMaximaMs = 60 * 60 * 1000;

// Drives the one transfer of `pMulti` to its end and answers its result.
// The wait between steps lasts until a socket or one of libcurl's own timers
// (the connect limit) needs it, the stall limit or the whole transfer's limit
// (`pPrazoTotalMs`, none when 0 or less) runs out, or the thread's abandon
// wakes it. The stall limit is kept here rather than by libcurl's
// low-speed check, which averages over a window that still counts the
// request just sent, and so gives a short limit up to six seconds late.
// Both limits are measured on the clock in force, so that a test's clock
// runs them out when it moves; the connect limit is libcurl's, on the
// machine's time.
CURLcode Conduz(CURLM* pMulti, CURL* pEasy, Int64 pLimiteParadoMs, Int64 pPrazoTotalMs) {
  Clock& relogio = CurrentClock();
  const AbandonWake acorda([pMulti] { curl_multi_wakeup(pMulti); });
  const std::chrono::milliseconds limite(pLimiteParadoMs);
  const auto inicio = relogio.SteadyNow();
  const bool comPrazo = pPrazoTotalMs > 0;
  const auto fimPrazo = inicio + std::chrono::milliseconds(comPrazo ? pPrazoTotalMs : 0);
  curl_off_t movidos = -1;
  auto ultimoMovimento = inicio;
  for (;;) {
    int ativas = 0;
    Verifica(curl_multi_perform(pMulti, &ativas));
    if (ativas == 0) break;
    if (ThreadAbandoned()) throw EHttpTransfer(TFalha::Abandonada, "");
    Int64 esperaMs = kEsperaMaximaMs;
    if (comPrazo) {
      const auto resta =
          std::chrono::ceil<std::chrono::milliseconds>(fimPrazo - relogio.SteadyNow());
      if (resta.count() <= 0)
        throw EHttpTransfer(TFalha::Transferencia,
                            "Tempo total esgotado: resposta incompleta após " +
                                std::to_string(pPrazoTotalMs) + " ms");
      esperaMs = std::min<Int64>(resta.count(), esperaMs);
    }
    if (Conectado(pEasy)) {
      const auto agora = relogio.SteadyNow();
      if (const curl_off_t agoraMovidos = Movidos(pEasy); agoraMovidos != movidos) {
        movidos = agoraMovidos;
        ultimoMovimento = agora;
      }
      const auto resta =
          std::chrono::ceil<std::chrono::milliseconds>(ultimoMovimento + limite - agora);
      if (resta.count() <= 0)
        throw EHttpTransfer(TFalha::Transferencia, "Tempo de leitura esgotado: nada recebido em " +
                                                       std::to_string(pLimiteParadoMs) + " ms");
      esperaMs = std::min<Int64>(resta.count(), esperaMs);
    }
    relogio.WaitWakeable(
        std::chrono::milliseconds(esperaMs),
        [pMulti](std::chrono::milliseconds pReal) {
          const Int64 ms = std::clamp<Int64>(pReal.count(), 0, kEsperaMaximaMs);
          Verifica(curl_multi_poll(pMulti, nullptr, 0, static_cast<int>(ms), nullptr));
        },
        [pMulti] { curl_multi_wakeup(pMulti); });
  }
  int restantes = 0;
  while (const CURLMsg* mensagem = curl_multi_info_read(pMulti, &restantes)) {
    if (mensagem->msg == CURLMSG_DONE) return mensagem->data.result;
  }
  return CURLE_FAILED_INIT;  // not reached: an ended transfer leaves its message
}

// The proxy's address as the log may show it, with the port libcurl uses:
// one written in the host wins over the one given apart.
std::string EnderecoProxy(const THttpPedido& pPedido) {
  std::string endereco = EnderecoSemCredenciais(pPedido.ProxyHost);
  const size_t esquema = endereco.find("://");
  const size_t inicio = esquema == std::string::npos ? 0 : esquema + 3;
  const std::string autoridade = endereco.substr(inicio, endereco.find('/', inicio) - inicio);
  const size_t colchete = autoridade.rfind(']');
  const bool temPorta =
      autoridade.find(':', colchete == std::string::npos ? 0 : colchete) != std::string::npos;
  if (!temPorta && pPedido.ProxyPorta > 0) endereco += ":" + std::to_string(pPedido.ProxyPorta);
  return endereco;
}

bool CorpoComecou(CURL* pEasy) {
  curl_off_t recebidos = 0;
  curl_easy_getinfo(pEasy, CURLINFO_SIZE_DOWNLOAD_T, &recebidos);
  return recebidos > 0;
}

// The error of a transfer that libcurl ended with `pCodigo`, named by where
// it failed. Through a proxy, libcurl's only connection is to the proxy: a
// failure before that connection (and the tunnel through it) is made is the
// proxy's, whatever libcurl's text calls it.
EHttpTransfer Falhou(CURL* pEasy, CURLcode pCodigo, const char* pTexto, const Cabeca& pCabeca,
                     const THttpPedido& pPedido) {
  if (pCabeca.excedida ||
      // libcurl reports a line of the head longer than its limit as "out of
      // memory"; while the head arrives, nothing else it does takes more
      // than a few bytes.
      (pCodigo == CURLE_OUT_OF_MEMORY && (pCabeca.bytes > 0 || Conectado(pEasy)) &&
       !CorpoComecou(pEasy)))
    return EHttpTransfer(TFalha::Transferencia, "cabeçalho da resposta grande demais");
  if (pPedido.ProxyHost.empty()) return EHttpTransfer(TFalha::Transferencia, pTexto);
  const std::string proxy = EnderecoProxy(pPedido);
  long resposta = 0;
  curl_easy_getinfo(pEasy, CURLINFO_HTTP_CONNECTCODE, &resposta);
  if (resposta >= 300)
    return EHttpTransfer(TFalha::Transferencia,
                         "Resposta HTTP " + std::to_string(resposta) + " do proxy " + proxy +
                             " ao pedido de túnel (CONNECT)",
                         proxy);
  // A tunnel made: what fails through it (the TLS handshake, the reply) is
  // the server's.
  if (resposta >= 200) return EHttpTransfer(TFalha::Transferencia, pTexto);
  if (pCodigo == CURLE_COULDNT_RESOLVE_PROXY || pCodigo == CURLE_PROXY || !Conectado(pEasy))
    return EHttpTransfer(TFalha::Transferencia,
                         "Falha na conexão com o proxy " + proxy + ": " + pTexto, proxy);
  return EHttpTransfer(TFalha::Transferencia, pTexto);
}

}  // namespace

std::string EnderecoSemCredenciais(const std::string& pEndereco) {
  const size_t esquema = pEndereco.find("://");
  const size_t inicio = esquema == std::string::npos ? 0 : esquema + 3;
  const size_t fim = std::min(pEndereco.find_first_of("/?#", inicio), pEndereco.size());
  const size_t arroba = pEndereco.rfind('@', fim == 0 ? 0 : fim - 1);
  if (arroba == std::string::npos || arroba < inicio) return pEndereco;
  return pEndereco.substr(0, inicio) + pEndereco.substr(arroba + 1);
}

THttpResultado TransfereHttp(const THttpPedido& pPedido, std::string& pResposta) {
  IniciaCurl();
  // A handle that libcurl could not make for want of a descriptor (the
  // multi handle's wake-up pair) leaves the system's reason in errno. A
  // multi handle made without its wake-up pair fails the wake-up that an
  // abandon needs: it is no handle either.
  errno = 0;
  Easy h(curl_easy_init());
  Multi multi(curl_multi_init());
  const int falhaInicio = errno;
  const bool acordavel = multi && curl_multi_wakeup(multi.get()) == CURLM_OK;
  if ((!h || !acordavel) && IsDescriptorExhaustion(falhaInicio))
    RaiseResourceExhausted(falhaInicio, "criar o cliente HTTP");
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
  // A transfer dropped while libcurl's resolver thread still waits on a name
  // server that does not answer leaves that thread to end by itself when the
  // system's look-up gives up, rather than waiting for it: an abandon or a
  // time-out then ends the transfer at once, whatever the name server does.
  Opcao(e, CURLOPT_QUICK_EXIT, 1L);
  const Int64 limite = std::max<Int64>(pPedido.LimiteResposta, 0);
  Destino destino{pResposta, static_cast<size_t>(limite)};
  Opcao(e, CURLOPT_WRITEFUNCTION, &Recebe);
  Opcao(e, CURLOPT_WRITEDATA, &destino);
  Cabeca cabeca;
  Opcao(e, CURLOPT_HEADERFUNCTION, &RecebeCabeca);
  Opcao(e, CURLOPT_HEADERDATA, &cabeca);

  int faltaSocket = 0;
  Opcao(e, CURLOPT_OPENSOCKETFUNCTION, &AbreSocket);
  Opcao(e, CURLOPT_OPENSOCKETDATA, &faltaSocket);

  Opcao(e, CURLOPT_CONNECTTIMEOUT_MS,
        static_cast<long>(std::max<Int64>(pPedido.ConnectTimeoutMs, 1)));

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
    rc = Conduz(multi.get(), e, std::max<Int64>(pPedido.ReadTimeoutMs, 1), pPedido.PrazoTotalMs);
  }
  if (destino.excedido) throw EHttpTransfer(TFalha::Limite, std::to_string(limite));
  if (rc != CURLE_OK && faltaSocket != 0)
    RaiseResourceExhausted(faltaSocket, "abrir a conexão HTTP");
  if (rc != CURLE_OK)
    throw Falhou(e, rc, erro[0] != '\0' ? erro : curl_easy_strerror(rc), cabeca, pPedido);
  THttpResultado resultado;
  curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &resultado.Status);
  // Only a proxy asks for the proxy's credentials; a proxy that forwards
  // plain HTTP gives its answer as the transfer's own (through a tunnel,
  // the answers are the server's).
  long tunel = 0;
  curl_easy_getinfo(e, CURLINFO_HTTP_CONNECTCODE, &tunel);
  if (resultado.Status == 407 && !pPedido.ProxyHost.empty() && tunel == 0)
    resultado.Proxy = EnderecoProxy(pPedido);
  const char* tipo = nullptr;
  if (curl_easy_getinfo(e, CURLINFO_CONTENT_TYPE, &tipo) == CURLE_OK && tipo != nullptr)
    resultado.ContentType = tipo;
  return resultado;
}

}  // namespace marvex::platform
