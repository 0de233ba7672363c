#pragma once
// TCfgPosControle: the POS control service. Ativo tells whether the record is
// complete enough to be used. Its credentials and tokens are never written to
// a log line or an exception text.

#include <span>
#include <string>

#include "common/KWUPropriedades.h"
#include "platform/DateTime.h"
#include "platform/Types.h"

namespace marvex {

class TCfgPosControle {
 public:
  std::string OcpApimSubscriptionKey;  // subscription key of the service's gateway
  std::string Usuario;
  std::string Senha;
  Integer TimeOut = 30;
  // True when Senha, Usuario and OcpApimSubscriptionKey are all not blank.
  bool Ativo() const;
  std::string AuthToken_JWT;     // token of the last login
  TDateTime AuthToken_DataHora;  // when that token was obtained

  // The properties above, in their order.
  static std::span<const TPropriedade<TCfgPosControle>> Propriedades();
};

}  // namespace marvex
