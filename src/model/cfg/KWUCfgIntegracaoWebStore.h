#pragma once
// TCfgIntegracaoWebStore: the web store integration. Ativo tells whether the
// record is complete enough to be used. Its credentials and tokens are never
// written to a log line or an exception text.

#include <span>
#include <string>

#include "common/KWUPropriedades.h"
#include "platform/DateTime.h"
#include "platform/Types.h"

namespace marvex {

class TCfgIntegracaoWebStore {
 public:
  std::string URLBase;
  std::string AcessKey;
  std::string AcessSecret;
  std::string StoreToken;
  Integer TimeOut = 0;
  TDateTime DataInicioDaSincronizacao;  // data from this date on are synchronised
  // True when URLBase and StoreToken are all not blank.
  bool Ativo() const;

  // The properties above, in their order.
  static std::span<const TPropriedade<TCfgIntegracaoWebStore>> Propriedades();
};

}  // namespace marvex
