#include "model/cfg/KWUCfgWebServiceMDFe.h"

#include "model/records/KWUMarvexObject.h"

namespace marvex {

std::span<const TPropriedade<TCfgWebServiceMDFe>> TCfgWebServiceMDFe::Propriedades() {
  using P = TTabelaPropriedades<TCfgWebServiceMDFe>;
  static constexpr TPropriedade<TCfgWebServiceMDFe> kTabela[] = {
      P::Campo<&TCfgWebServiceMDFe::Ambiente>("Ambiente"),
  };
  return kTabela;
}

}  // namespace marvex
