#pragma once
// TClientWS: the family's client of the middleware's REST interface. Every
// request is a POST of a UTF-8 JSON body with content type
// "application/json;charset=UTF-8" and basic authentication, made by a fresh
// HTTP client that is freed after the call (see KWUClientWSHttp.h).
//
// The credentials come from section "Middleware" of the family settings file
// (keys "usuario" and "senha" for basic authentication, "usuario_token" and
// "senha_token" for the header mode), the built-in ones when the file or the
// key is absent. A file that is there but cannot be used (unreadable, or not
// understood whole) fails the call with a message naming the file and the
// line, never the built-in credentials in its place. They are never written
// to a log or an error text.
//
// pEnderecoWS is the middleware's base address ("http://host:port/datasnap/
// rest/"); pTimeOut the read time-out in seconds, 0 or less for 600 seconds;
// pCfgProxy may be null for a direct connection.
//
// Each call accepts a reply body up to a size that fits its replies, and a
// longer one fails the call as a connection error does: the about call and
// the simple session reply, a few hundred bytes at most, up to
// kLimiteRespostaCurta (64 KiB); the service calls and the complete session
// reply, which may carry lists of records, up to platform::kHttpReplyLimit
// (64 MiB). The limit bounds the memory a reply may take once decoded: a
// JSON text costs up to some sixty times its size as values.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/KWUCfgProxy.h"
#include "common/KWUJSONUtil.h"
#include "middleware/KWUAPIResult.h"
#include "middleware/KWUClientWSHttp.h"
#include "middleware/KWUSobreMercalo.h"
#include "platform/Exception.h"
#include "platform/HttpTransfer.h"
#include "platform/Types.h"

namespace marvex {

class TSessaoMiddleware;

// The largest reply accepted from a call whose replies are a small record.
inline constexpr Int64 kLimiteRespostaCurta = 64 * 1024;

// A failure raised for a call that got no answer, carrying apart from its
// message the one line that says what came instead (see TClientWS::Sobre).
class ESemResposta : public Exception {
 public:
  ESemResposta(std::string pMensagem, std::string pMotivo)
      : Exception(std::move(pMensagem)), Motivo(std::move(pMotivo)) {}
  std::string Motivo;
};

class TClientWS {
 public:
  TClientWS() = delete;

  // The middleware's about answer, or nothing when the reply is empty, has a
  // status other than 200, is not JSON or is JSON but not an object. A
  // UTF-8 byte-order mark in front of the JSON text is skipped, as RFC 8259
  // lets a reader do. A field that cannot be read raises the family's
  // reader's error ("Erro ao acessar o valor do parametro ..."). A
  // failed connection raises "Erro ao realizar conexão com o Middleware: ...";
  // std::bad_alloc passes as it is, since it says nothing of the middleware.
  static std::unique_ptr<TSobreMercalo> Sobre(const std::string& pEnderecoWS, Int64 pTimeOut,
                                              const TCfgProxy* pCfgProxy);
  // The same; when it answers nothing, `pMotivo` says why in one line: the
  // status, what the reply was, and the address called without any user or
  // password it held, as in "Resposta HTTP 401 (esperado 200) de
  // http://host:8080/datasnap/rest/TConexaoAPI/Sobre". Empty otherwise.
  static std::unique_ptr<TSobreMercalo> Sobre(const std::string& pEnderecoWS, Int64 pTimeOut,
                                              const TCfgProxy* pCfgProxy, std::string& pMotivo);
  // For a watchdog, to whom an answer is what counts: the same, but a 200
  // reply that is a JSON object is an answer whatever its fields hold. A
  // field that cannot be read reads as empty or 0 and is put in
  // `pIlegiveis` (see TSobreMercaloHelper::fromJSON) instead of raising.
  static std::unique_ptr<TSobreMercalo> SobreTolerante(const std::string& pEnderecoWS,
                                                       Int64 pTimeOut, const TCfgProxy* pCfgProxy,
                                                       std::string& pMotivo,
                                                       std::vector<TCampoIlegivel>& pIlegiveis);
  // The address the about request goes to, without any user or password the
  // base address held.
  static std::string EnderecoSobre(const std::string& pEnderecoWS);
  // The raw about reply to "{}", or "" when the status is not 200.
  static std::string SobreMiddleware(const std::string& pEnderecoWS, Int64 pTimeOut,
                                     const TCfgProxy* pCfgProxy);

  // Opens a new session (every call does) and answers its id; 0 for an empty
  // reply. A reply other than {"result":{"SessaoID":n}} raises the number
  // conversion's error. `pForcaConexao` and `pSessao` are not used.
  static Int64 Conecta(const std::string& pEnderecoWS, bool pForcaConexao,
                       TSessaoMiddleware* pSessao, Int64 pTimeOut, const TCfgProxy* pCfgProxy);
  // The raw reply to the session request for reply type `pTipoRetorno`
  // ("S" or "C"), or "" when the status is not 200.
  static std::string ConectaMiddleware(const std::string& pEnderecoWS,
                                       const std::string& pTipoRetorno, Int64 pTimeOut,
                                       const TCfgProxy* pCfgProxy);

  // Posts `pDados` in a signed envelope to the service `pMetodo` and answers
  // the raw reply, whatever its status. Opens a session first when
  // `pForcaConexao` is set or `pIdConexao` is 0 or less, updating the
  // caller's id. A reply saying the session expired is repeated with a new
  // session, at most 3 times. Failures are logged and raised as
  // "Erro ao executar serviço [<pMetodo>] : <message>".
  static std::string _ExecutaServico(const std::string& pEnderecoWS, const std::string& pMetodo,
                                     Int64& pIdConexao, const TJSONValue& pDados,
                                     bool pForcaConexao, TSessaoMiddleware* pSessao, Int64 pTimeOut,
                                     const TCfgProxy* pCfgProxy);
  // The same with the read time-out of 600 seconds, the reply turned into an
  // answer by TrataRetorno; an answer whose message says the session expired
  // is repeated with a new session, at most 3 times. Failures are logged and
  // raised as above (so a failure of the raw call arrives wrapped twice).
  static std::unique_ptr<TAPIResult> ExecutaServico(const std::string& pEnderecoWS,
                                                    const std::string& pMetodo, Int64& pIdConexao,
                                                    const TJSONValue& pDados, bool pForcaConexao,
                                                    const TCfgProxy* pCfgProxy);
  // The answer in the reply text: an error answer for a text that is not
  // JSON or for {"error": text}, else the answer read with its content when
  // `pLeConteudo`. A failure (also a JSON value that is not an object) is
  // logged and raised with " [TClientWS.TrataRetorno]" appended.
  static std::unique_ptr<TAPIResult> TrataRetorno(const std::string& pRetorno, bool pLeConteudo);

  // Tests only: `pFalha` runs on the calling thread as each request's HTTP
  // client is made, inside the request, so that a test can make a request
  // fail from within, as the process's own lack of memory would
  // (std::bad_alloc); an empty function restores plain requests.
  static void InjetaNoPedido(std::function<void()> pFalha);

 private:
  friend struct TClientWSTestes;

  // A new HTTP client: basic authentication (`pBasico`) or the header mode
  // with an optional bearer token; connect time-out 30 s; the read time-out;
  // the whole request limited to both time-outs together; replies up to
  // `pLimiteResposta` bytes.
  static std::unique_ptr<THttpCliente> CriaIdHTTP(
      bool pBasico, const std::string& pToken, Int64 pTimeOut, const TCfgProxy* pCfgProxy,
      Int64 pLimiteResposta = platform::kHttpReplyLimit);
  // The base address and the path joined by one "/", then the parameter.
  static std::string MontaURL(const std::string& pBase, const std::string& pPath,
                              const std::string& pParametro);
  static TJSONObject GetJSONSessao(const std::string& pTipoRetorno);
  // {"Parametros":{"Id":id,"Dados":data},"Assinatura":signature}, the
  // signature taken over the alphanumerics of the "Parametros" text.
  static TJSONObject GetJSONParametros(const TJSONValue& pDados, Int64 pIdConexao);
  static std::string MensagemErroConexao(const std::string& pMensagem,
                                         const std::string& pEnderecoWS,
                                         const std::string& pOrigem);
  static std::unique_ptr<TAPIResult> APIResultErro(const std::string& pMensagem);
  // The reply to `pCorpo` posted to the path, whatever its status, its body
  // at most `pLimiteResposta` bytes; a failure raises the connection error
  // text naming `pOrigem`.
  static THttpResposta PostaConexao(const std::string& pEnderecoWS, const std::string& pPath,
                                    const std::string& pCorpo, Int64 pTimeOut,
                                    const TCfgProxy* pCfgProxy, const std::string& pOrigem,
                                    Int64 pLimiteResposta);
  // The about request's reply, whatever its status.
  static THttpResposta PostaSobre(const std::string& pEnderecoWS, Int64 pTimeOut,
                                  const TCfgProxy* pCfgProxy);
  // Sobre, read by the family's readers when `pIlegiveis` is null, else as
  // SobreTolerante reads it.
  static std::unique_ptr<TSobreMercalo> LeSobre(const std::string& pEnderecoWS, Int64 pTimeOut,
                                                const TCfgProxy* pCfgProxy, std::string& pMotivo,
                                                std::vector<TCampoIlegivel>* pIlegiveis);
};

}  // namespace marvex
