#pragma once
// TCfgIntegracaoGIMPLUS: the GIMPLUS integration. Ativo tells whether the
// record is complete enough to be used. Its properties are public only: a
// reader that works by published property does not see it. Its credentials
// and tokens are never written to a log line or an exception text.

#include <string>

#include "platform/DateTime.h"
#include "platform/Types.h"

namespace marvex {

class TCfgIntegracaoGIMPLUS {
 public:
  std::string URLBase;
  Integer TimeOut = 0;
  std::string ClientID;
  std::string ClientSecret;
  // True when URLBase, ClientID and ClientSecret are all not blank.
  bool Ativo() const;
  std::string AuthToken_JWT;      // token of the last login
  std::string AuthToken_Refresh;  // token that renews it
  TDateTime AuthToken_DataHoraLogin;
  TDateTime AuthToken_DataHoraExpiracao;
  TDateTime AuthToken_DataHoraValidade;
};

}  // namespace marvex
