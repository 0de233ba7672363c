#include "model/cfg/KWUCfgWebServiceCTe.h"

#include "model/records/KWUMarvexObject.h"

namespace marvex {

std::span<const TPropriedade<TCfgWebServiceCTe>> TCfgWebServiceCTe::Propriedades() {
  using P = TTabelaPropriedades<TCfgWebServiceCTe>;
  static constexpr TPropriedade<TCfgWebServiceCTe> kTabela[] = {
      P::Campo<&TCfgWebServiceCTe::Ambiente>("Ambiente"),
  };
  return kTabela;
}

}  // namespace marvex
