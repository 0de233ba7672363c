#pragma once
// TCfgIntegracaoFRAGA: the FRAGA integration (OAuth 2). Ativo tells whether
// the record is complete enough to be used. Its properties are public only: a
// reader that works by published property does not see it. Its credentials
// and tokens are never written to a log line or an exception text.

#include <string>

#include "platform/Types.h"

namespace marvex {

class TCfgIntegracaoFRAGA {
 public:
  std::string URLBase;
  std::string URLLogin;
  Integer TimeOut = 0;
  std::string GrantType;
  std::string ClientID;
  std::string ClientSecret;
  // True when URLBase, URLLogin, ClientID, ClientSecret and GrantType are all
  // not blank.
  bool Ativo() const;
  std::string Access_Token;  // the token of the last login and its terms
  Integer Expires_In = 0;
  std::string Token_Type;
  std::string Scope;
};

}  // namespace marvex
