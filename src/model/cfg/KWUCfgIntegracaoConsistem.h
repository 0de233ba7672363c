#pragma once
// TCfgIntegracaoConsistem: the Consistem ERP integration. Ativo tells whether
// the record is complete enough to be used. Its credentials and tokens are
// never written to a log line or an exception text.

#include <span>
#include <string>

#include "common/KWUPropriedades.h"
#include "platform/DateTime.h"
#include "platform/Types.h"

namespace marvex {

class TCfgIntegracaoConsistem {
 public:
  std::string URLBase;
  std::string URLComercial;
  std::string CodigoEmpresa;
  std::string ApplicationToken;
  Integer TimeOut = 0;
  // True when URLBase and ApplicationToken are all not blank.
  bool Ativo() const;
  TDateTime DataInicioDaSincronizacao;  // data from this date on are synchronised

  // The properties above, in their order.
  static std::span<const TPropriedade<TCfgIntegracaoConsistem>> Propriedades();
};

}  // namespace marvex
