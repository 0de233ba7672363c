#include "model/cfg/KWUCfgManifestacao.h"

#include "model/records/KWUMarvexObject.h"

namespace marvex {

std::span<const TPropriedade<TCfgManifestacao>> TCfgManifestacao::Propriedades() {
  using P = TTabelaPropriedades<TCfgManifestacao>;
  static constexpr TPropriedade<TCfgManifestacao> kTabela[] = {
      P::Campo<&TCfgManifestacao::ManifestaAutomaticamente>("ManifestaAutomaticamente"),
  };
  return kTabela;
}

}  // namespace marvex
