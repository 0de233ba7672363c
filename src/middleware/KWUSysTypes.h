#pragma once
// The records the middleware server passes around: a reply ready to send, an
// error reply, the arguments of one REST call and one credential entry. The
// unit's name is the family's (its server helpers, KWUServerUtils.h, take
// their record types from a unit of this name); it holds no system types:
// only these four plain records, which TServerUtils reads and writes.

#include <string>
#include <utility>
#include <vector>

#include "platform/Types.h"

namespace marvex {

// A reply: the text to send or, when `ServeFile` is set, the path of the
// file to send.
struct TResponseInfo {
  std::string Text;
  bool ServeFile = false;
};

// An error reply written as {"STATUS":"<code>","MENSAGEM":"<text>"}.
struct TResultErro {
  Integer STATUS = 0;
  std::string MENSAGEM;
};

// The arguments of one REST call, in the order of the path.
using TArguments = std::vector<std::string>;

// One entry of the middleware's credential table. An entry counts only when
// `HasAuthentication` is set; a new entry has it clear.
class TServerParams {
 public:
  TServerParams() = default;

  const std::string& UserName() const;
  void SetUserName(std::string pUserName) { fUsername = std::move(pUserName); }
  const std::string& Password() const;
  void SetPassword(std::string pPassword) { fPassword = std::move(pPassword); }
  bool HasAuthentication() const { return fHasAuthenticacion; }
  void SetHasAuthentication(bool pHasAuthentication) { fHasAuthenticacion = pHasAuthentication; }

 private:
  std::string fUsername;
  std::string fPassword;
  bool fHasAuthenticacion = false;
};

}  // namespace marvex
