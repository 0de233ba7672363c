#include "model/cfg/KWUCfgIntegracaoV49.h"

#include "model/cfg/KWUCfgComum.h"
#include "model/records/KWUMarvexObject.h"

namespace marvex {

bool TCfgIntegracaoV49::Ativo() const { return cfg::TodosPreenchidos({URLBase, ApplicationToken}); }

std::span<const TPropriedade<TCfgIntegracaoV49>> TCfgIntegracaoV49::Propriedades() {
  using P = TTabelaPropriedades<TCfgIntegracaoV49>;
  static constexpr TPropriedade<TCfgIntegracaoV49> kTabela[] = {
      P::Campo<&TCfgIntegracaoV49::URLBase>("URLBase"),
      P::Campo<&TCfgIntegracaoV49::ApplicationToken>("ApplicationToken"),
      P::Campo<&TCfgIntegracaoV49::TimeOut>("TimeOut"),
      P::Computada<&TCfgIntegracaoV49::Ativo>("Ativo"),
      P::Campo<&TCfgIntegracaoV49::DataInicioDaSincronizacao>("DataInicioDaSincronizacao"),
  };
  return kTabela;
}

}  // namespace marvex
