#include "model/cfg/KWUCfgIntegracaoGIMPLUS.h"

#include "model/cfg/KWUCfgComum.h"

namespace marvex {

bool TCfgIntegracaoGIMPLUS::Ativo() const {
  return cfg::TodosPreenchidos({URLBase, ClientID, ClientSecret});
}

}  // namespace marvex
