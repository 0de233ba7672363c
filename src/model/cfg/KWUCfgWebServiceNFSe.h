#pragma once
// TCfgWebServiceNFSe: the NFS-e web service of the municipality where the
// company renders its services. The password is never written to a log line
// or an exception text.

#include <span>
#include <string>

#include "common/KWUPropriedades.h"
#include "model/enum/KWUEnumeradoresFiscal.h"
#include "platform/Types.h"

namespace marvex {

class TCfgWebServiceNFSe {
 public:
  std::string CodigoMunicipioIbge;  // IBGE code of the municipality
  TEnumAmbienteSEFAZ Ambiente = TEnumAmbienteSEFAZ::amProducao;
  std::string Usuario;
  std::string Senha;
  TEnumModoEnvioNFSe ModoEnvio = TEnumModoEnvioNFSe::TEnumModoEnvioNFSe_Automatico;

  // The properties above, in their order.
  static std::span<const TPropriedade<TCfgWebServiceNFSe>> Propriedades();
};

}  // namespace marvex
