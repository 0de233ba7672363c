#pragma once
// TCfgWebServiceCTe: the environment of the tax authority's CT-e web
// services.

#include <span>

#include "common/KWUPropriedades.h"
#include "platform/Types.h"

namespace marvex {

class TCfgWebServiceCTe {
 public:
  Integer Ambiente = 0;  // 0 production, 1 homologation

  // The properties above, in their order.
  static std::span<const TPropriedade<TCfgWebServiceCTe>> Propriedades();
};

}  // namespace marvex
