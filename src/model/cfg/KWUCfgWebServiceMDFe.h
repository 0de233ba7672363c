#pragma once
// TCfgWebServiceMDFe: the environment of the tax authority's MDF-e web
// services.

#include <span>

#include "common/KWUPropriedades.h"
#include "platform/Types.h"

namespace marvex {

class TCfgWebServiceMDFe {
 public:
  Integer Ambiente = 0;  // 0 production, 1 homologation

  // The properties above, in their order.
  static std::span<const TPropriedade<TCfgWebServiceMDFe>> Propriedades();
};

}  // namespace marvex
