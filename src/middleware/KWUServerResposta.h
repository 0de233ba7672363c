#pragma once
// The HTTP server's response object and the connection a request came in
// on, as the middleware server helpers use them: small interfaces, with an
// adapter over cpp-httplib. A handler fills the response and then asks it to
// write its content; the body and headers are handed over only then.

#include <memory>
#include <string>
#include <utility>

#include "platform/OpenBeneath.h"
#include "platform/Types.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace marvex {

// The text with its percent escapes decoded as the HTTP server decodes a
// path ("+" stays "+"); the escaped bytes are read as UTF-8, a malformed
// sequence as U+FFFD.
std::string DecodificaURL(const std::string& pTexto);

// The connection a request came in on. Serving a file needs it.
class TServerContexto {
 public:
  virtual ~TServerContexto() = default;
};

class TServerResposta {
 public:
  virtual ~TServerResposta() = default;

  // The status code of the reply; a new response answers 200.
  virtual Integer ResponseNo() const = 0;
  virtual void SetResponseNo(Integer pCodigo) = 0;
  // The reply's body as text; it replaces a file being served.
  virtual void SetContentText(const std::string& pTexto) = 0;
  // The realm of basic authentication, announced in "WWW-Authenticate"; an
  // empty realm announces nothing.
  virtual void SetAuthRealm(const std::string& pRealm) = 0;
  // Makes the file `pArquivo` the reply's body, through the connection
  // `AContext`. Only a regular file is served, from the descriptor it was
  // checked through: one that cannot be opened, or anything else (a folder,
  // a device, a pipe), raises Exception.
  virtual void ServeFile(TServerContexto& AContext, const std::string& pArquivo) = 0;
  // Writes the status, the headers and the body to the client.
  virtual void WriteContent() = 0;
};

// The connection of one cpp-httplib request.
class THttplibContexto : public TServerContexto {
 public:
  explicit THttplibContexto(const httplib::Request& pRequest) : fRequest(pRequest) {}
  const httplib::Request& Request() const { return fRequest; }

 private:
  const httplib::Request& fRequest;
};

// The response of one cpp-httplib handler. cpp-httplib sends the response
// when the handler returns; WriteContent hands it the status, headers and
// body set so far.
class THttplibResposta : public TServerResposta {
 public:
  explicit THttplibResposta(httplib::Response& pResponse);

  // The media type of a text body; JSON in UTF-8 unless told otherwise.
  void SetContentType(std::string pTipo) { fContentType = std::move(pTipo); }
  // The folder the handler serves files from. Once given, ServeFile serves
  // only a file whose path, as written, lies below that folder, opened
  // without ever leaving it: a relative link that stays inside is followed,
  // while "..", a link that climbs out and any absolute link are refused, so
  // that no link inside it leads a client elsewhere, even one swapped in
  // while the request is served.
  void SetPastaArquivos(std::string pPasta) { fPastaArquivos = std::move(pPasta); }

  Integer ResponseNo() const override;
  void SetResponseNo(Integer pCodigo) override;
  void SetContentText(const std::string& pTexto) override;
  void SetAuthRealm(const std::string& pRealm) override;
  void ServeFile(TServerContexto& AContext, const std::string& pArquivo) override;
  void WriteContent() override;

 private:
  httplib::Response& fResponse;
  std::string fContentType = "application/json; charset=utf-8";
  std::string fContentText;
  std::string fAuthRealm;
  std::string fPastaArquivos;  // no folder given when empty
  std::string fArquivo;        // the file being served, when not empty
  // Opened when the file is accepted, so what is sent is what was checked.
  std::shared_ptr<platform::OpenedFile> fArquivoAberto;
};

}  // namespace marvex
