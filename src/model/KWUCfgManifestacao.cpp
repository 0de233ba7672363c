#include "model/KWUCfgManifestacao.h"

#include "model/KWUMarvexObject.h"

namespace marvex {

std::span<const TPropriedade<TCfgManifestacao>> TCfgManifestacao::Propriedades() {
  using P = TTabelaPropriedades<TCfgManifestacao>;
  static constexpr TPropriedade<TCfgManifestacao> kTabela[] = {
      P::Campo<&TCfgManifestacao::ManifestaAutomaticamente>("ManifestaAutomaticamente"),
  };
  return kTabela;
}

}  // namespace marvex
