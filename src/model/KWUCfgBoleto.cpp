#include "model/KWUCfgBoleto.h"

#include "model/KWUMarvexObject.h"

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
