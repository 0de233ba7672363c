#pragma once
// TACBrHTTP: the pack's HTTP component, a real client (over libcurl) that the
// factory's TMarvexACBrHTTP refines. It sends the request document of its
// sender (`HTTPSend()->Document`) and keeps the answer in `RespHTTP`.
//
// Every transfer is direct unless ProxyHost is given (the environment's
// http_proxy is never used), follows no redirect, and ends at once when the
// calling thread is abandoned.

#include <string>
#include <utility>
#include <vector>

#include "fiscalpack/PackBase.h"
#include "platform/Exception.h"
#include "platform/Types.h"

namespace marvex {

// A request that failed: the transfer did not complete, or the server
// answered with a status of 400 or more.
class EACBrHTTPError : public Exception {
 public:
  using Exception::Exception;
};

// The sender of the requests: the request document (its bytes go out as the
// body of a POST), its content type and further headers, and the status of
// the last answer.
class THTTPSend {
 public:
  std::string Document;
  std::string MimeType = "application/x-www-form-urlencoded";
  // Further request headers, name and value.
  std::vector<std::pair<std::string, std::string>> Headers;
  Integer ResultCode = 0;
};

// A request's texts fit for a log, where nobody may read a secret: the
// URL's user information and the values of names like passwords, tokens,
// secrets or keys ("senha", "password", "token", "client_secret", "api_key",
// "auth"... in any case) become "***". In the URL this is its query's pairs.
// A document is read by its structure, chosen by its first character that is
// not blank:
// - XML ("<", read by libxml2 without the network, a DTD or expanding any
//   entity): everything inside an element of a secret name (children, CDATA,
//   comments) and the value of every attribute of a secret name, the prefix
//   no part of the name; text or CDATA that carries a document (escaped, as
//   a SOAP element carries a fiscal payload) is masked as one;
// - JSON ("{", "["): the value of every member whose key, its escapes read,
//   is secret; a string that carries an XML, a JSON or a form is masked as
//   one;
// - a multipart form ("--<boundary>"): the body of every part whose field
//   name is secret, other bodies masked as documents;
// - else a form, pairs separated by "&" or ";": the values of secret keys,
//   other values (percent escapes read) masked as documents.
// A document that held no secret is kept exactly as written; one that did is
// written again (JSON compact in its members' order, XML as libxml2 writes
// it, with the blanks around it kept). A document that does not read so (a
// fragment, text cut short, JSON deeper than 256 levels, XML deeper than
// libxml2's 256, or any document over 4 MiB) is masked as written: the values
// of secret names, and all that follows a secret element's opening tag up to
// its own closing tag, are hidden all the same. A document carried eight
// documents deep is still read; one carried deeper is hidden whole. Nothing
// is ever written to standard error.
std::string OcultaSegredosURL(const std::string& pURL);
std::string OcultaSegredosDocumento(const std::string& pDocumento);

class TACBrHTTP : public TComponent {
 public:
  using TComponent::TComponent;

  // The sender; there always is one.
  THTTPSend* HTTPSend() { return &FHTTPSend; }
  const THTTPSend* HTTPSend() const { return &FHTTPSend; }

  // An empty host means a direct connection; the port is text.
  std::string ProxyHost;
  std::string ProxyPort;
  std::string ProxyUser;
  std::string ProxyPass;
  // Connect time-out, and the longest time the transfer may go without
  // receiving anything, in milliseconds; the whole request, however slowly
  // the bytes trickle, ends after twice this time.
  Integer TimeOut = 90000;

  // The body and status of the last answer.
  const std::string& RespHTTP() const { return FRespHTTP; }
  Integer HTTPResultCode() const { return FHTTPSend.ResultCode; }

  // Sends `Method` ("GET" or "POST") to `AURL`; a POST carries the request
  // document. Keeps the answer (also one of 400 or more) and then raises
  // EACBrHTTPError when the transfer failed ("Erro HTTP: <the transfer's
  // error text>") or the status is 400 or more ("Erro HTTP: <status>").
  void HTTPMethod(const std::string& Method, const std::string& AURL);

  // HTTPMethod with "GET".
  virtual void HTTPGet(const std::string& AURL);
  // HTTPMethod with "POST": the request document as it stands.
  virtual void HTTPPost(const std::string& AURL);
  // Makes `ADados` the request document, then the one-argument HTTPPost.
  void HTTPPost(const std::string& AURL, const std::string& ADados);

 private:
  THTTPSend FHTTPSend;
  std::string FRespHTTP;
};

}  // namespace marvex
