#include "model/cfg/KWUCfgImpressaoNFSe.h"

#include "model/records/KWUMarvexObject.h"

namespace marvex {

std::span<const TPropriedade<TCfgImpressaoNFSe>> TCfgImpressaoNFSe::Propriedades() {
  using P = TTabelaPropriedades<TCfgImpressaoNFSe>;
  static constexpr TPropriedade<TCfgImpressaoNFSe> kTabela[] = {
      P::Campo<&TCfgImpressaoNFSe::LogoMarcaPrefeitura>("LogoMarcaPrefeitura"),
      P::Campo<&TCfgImpressaoNFSe::LogoMarcaPrestador>("LogoMarcaPrestador"),
  };
  return kTabela;
}

}  // namespace marvex
