#include "model/KWUCfgIntegracaoGIMPLUS.h"

#include "model/KWUCfgComum.h"

namespace marvex {

bool TCfgIntegracaoGIMPLUS::Ativo() const {
  return cfg::TodosPreenchidos({URLBase, ClientID, ClientSecret});
}

}  // namespace marvex
