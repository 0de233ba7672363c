#pragma once
// TCfgIntegracaoMagazord: the Magazord store integration. Ativo tells whether
// the record is complete enough to be used. Its credentials and tokens are
// never written to a log line or an exception text.

#include <span>
#include <string>

#include "common/KWUPropriedades.h"
#include "platform/DateTime.h"
#include "platform/Types.h"

namespace marvex {

class TCfgIntegracaoMagazord {
 public:
  std::string URLBase;
  std::string Usuario;
  std::string Senha;
  std::string IdFilial;  // branch id at Magazord
  Integer TimeOut = 0;
  TDateTime DataInicioDaSincronizacao;  // data from this date on are synchronised
  // True when URLBase and Usuario are all not blank.
  bool Ativo() const;
  std::string BuscarCategoriaEm;  // where categories are looked up

  // The properties above, in their order.
  static std::span<const TPropriedade<TCfgIntegracaoMagazord>> Propriedades();
};

}  // namespace marvex
