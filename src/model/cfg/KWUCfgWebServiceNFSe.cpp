#include "model/cfg/KWUCfgWebServiceNFSe.h"

#include "model/cfg/KWUCfgComum.h"
#include "model/enum/KWUEnumeradoresNomesFiscalTabelas.h"
#include "model/records/KWUMarvexObject.h"

namespace marvex {

std::span<const TPropriedade<TCfgWebServiceNFSe>> TCfgWebServiceNFSe::Propriedades() {
  using P = TTabelaPropriedades<TCfgWebServiceNFSe>;
  static constexpr TPropriedade<TCfgWebServiceNFSe> kTabela[] = {
      P::Campo<&TCfgWebServiceNFSe::CodigoMunicipioIbge>("CodigoMunicipioIbge"),
      cfg::Enumeracao<TCfgWebServiceNFSe, &TCfgWebServiceNFSe::Ambiente>("Ambiente"),
      P::Campo<&TCfgWebServiceNFSe::Usuario>("Usuario"),
      P::Campo<&TCfgWebServiceNFSe::Senha>("Senha"),
      cfg::Enumeracao<TCfgWebServiceNFSe, &TCfgWebServiceNFSe::ModoEnvio>("ModoEnvio"),
  };
  return kTabela;
}

}  // namespace marvex
