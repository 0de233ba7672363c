#pragma once
// TCfgImpressaoNFSe: the logos printed on the company's NFS-e.

#include <span>
#include <string>

#include "common/KWUPropriedades.h"
#include "platform/Types.h"

namespace marvex {

class TCfgImpressaoNFSe {
 public:
  std::string LogoMarcaPrefeitura;  // logo of the city hall
  std::string LogoMarcaPrestador;   // logo of the service provider

  // The properties above, in their order.
  static std::span<const TPropriedade<TCfgImpressaoNFSe>> Propriedades();
};

}  // namespace marvex
