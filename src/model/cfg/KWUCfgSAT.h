#pragma once
// TCfgSAT: the company's SAT fiscal device (handed to the component factory
// on its own). The activation code is never written to a log line or an
// exception text.

#include <span>
#include <string>

#include "common/KWUPropriedades.h"
#include "model/enum/KWUEnumeradoresFiscal.h"
#include "model/enum/KWUEnumeradoresSistema.h"
#include "platform/Currency.h"
#include "platform/Types.h"

namespace marvex {

class TCfgSAT {
 public:
  Integer NumeroSerie = 0;
  bool Ativo = false;
  std::string CodigoAtivacao;                           // activation code of the device
  std::string LocalDLL;                                 // path of the device's library
  TEnumAcessoDLL AcessoDLL = TEnumAcessoDLL::adNenhum;  // calling convention of that library
  Currency VersaoLayout;
  bool UsaUTF8 = false;
  Integer PaginaCodigoUTF8 = 0;
  std::string AssinaturaAC;  // signature of the software house
  TEnumTipoSAT TipoSAT = TEnumTipoSAT::tsAparelhoSAT;

  // The properties above, in their order.
  static std::span<const TPropriedade<TCfgSAT>> Propriedades();
};

}  // namespace marvex
