#pragma once
// TCfgManifestacao: whether the company answers the NF-e issued against it on
// its own.

#include <span>

#include "common/KWUPropriedades.h"
#include "platform/Types.h"

namespace marvex {

class TCfgManifestacao {
 public:
  bool ManifestaAutomaticamente = false;

  // The properties above, in their order.
  static std::span<const TPropriedade<TCfgManifestacao>> Propriedades();
};

}  // namespace marvex
