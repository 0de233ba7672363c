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
