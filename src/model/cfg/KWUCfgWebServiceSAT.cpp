#include "model/cfg/KWUCfgWebServiceSAT.h"

#include "model/records/KWUMarvexObject.h"

namespace marvex {

std::span<const TPropriedade<TCfgWebServiceSAT>> TCfgWebServiceSAT::Propriedades() {
  using P = TTabelaPropriedades<TCfgWebServiceSAT>;
  static constexpr TPropriedade<TCfgWebServiceSAT> kTabela[] = {
      P::Campo<&TCfgWebServiceSAT::ChaveDeSeguranca>("ChaveDeSeguranca"),
      P::Campo<&TCfgWebServiceSAT::UF>("UF"),
  };
  return kTabela;
}

}  // namespace marvex
