#include "model/cfg/KWUCfgIntegracaoFRAGA.h"

#include "model/cfg/KWUCfgComum.h"

namespace marvex {

bool TCfgIntegracaoFRAGA::Ativo() const {
  return cfg::TodosPreenchidos({URLBase, URLLogin, ClientID, ClientSecret, GrantType});
}

}  // namespace marvex
