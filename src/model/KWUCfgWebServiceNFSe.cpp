#include "model/KWUCfgWebServiceNFSe.h"

#include "model/KWUMarvexObject.h"

namespace marvex {

std::span<const TPropriedade<TCfgWebServiceNFSe>> TCfgWebServiceNFSe::Propriedades() {
  using P = TTabelaPropriedades<TCfgWebServiceNFSe>;
  static constexpr TPropriedade<TCfgWebServiceNFSe> kTabela[] = {
      P::Campo<&TCfgWebServiceNFSe::CodigoMunicipioIbge>("CodigoMunicipioIbge"),
      P::Campo<&TCfgWebServiceNFSe::Usuario>("Usuario"),
      P::Campo<&TCfgWebServiceNFSe::Senha>("Senha"),
  };
  return kTabela;
}

}  // namespace marvex
