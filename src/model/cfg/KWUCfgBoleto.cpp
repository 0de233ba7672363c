#include "model/cfg/KWUCfgBoleto.h"

#include "model/records/KWUMarvexObject.h"

namespace marvex {

std::span<const TPropriedade<TCfgBoleto>> TCfgBoleto::Propriedades() {
  using P = TTabelaPropriedades<TCfgBoleto>;
  static constexpr TPropriedade<TCfgBoleto> kTabela[] = {
      P::Campo<&TCfgBoleto::Impressora>("Impressora"),
      P::Campo<&TCfgBoleto::LogoColorido>("LogoColorido"),
  };
  return kTabela;
}

}  // namespace marvex
