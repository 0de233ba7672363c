#include "model/KWUCfgIntegracaoFRAGA.h"

#include "model/KWUCfgComum.h"

namespace marvex {

bool TCfgIntegracaoFRAGA::Ativo() const {
  return cfg::TodosPreenchidos({URLBase, URLLogin, ClientID, ClientSecret, GrantType});
}

}  // namespace marvex
