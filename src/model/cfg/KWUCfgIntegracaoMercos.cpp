#include "model/cfg/KWUCfgIntegracaoMercos.h"

#include "model/cfg/KWUCfgComum.h"
#include "model/records/KWUMarvexObject.h"

namespace marvex {

bool TCfgIntegracaoMercos::Ativo() const {
  return cfg::TodosPreenchidos({URLBase, ApplicationToken, CompanyToken});
}

std::span<const TPropriedade<TCfgIntegracaoMercos>> TCfgIntegracaoMercos::Propriedades() {
  using P = TTabelaPropriedades<TCfgIntegracaoMercos>;
  static constexpr TPropriedade<TCfgIntegracaoMercos> kTabela[] = {
      P::Campo<&TCfgIntegracaoMercos::URLBase>("URLBase"),
      P::Campo<&TCfgIntegracaoMercos::ApplicationToken>("ApplicationToken"),
      P::Campo<&TCfgIntegracaoMercos::CompanyToken>("CompanyToken"),
      P::Campo<&TCfgIntegracaoMercos::TimeOut>("TimeOut"),
      P::Computada<&TCfgIntegracaoMercos::Ativo>("Ativo"),
      P::Campo<&TCfgIntegracaoMercos::DataInicioDaSincronizacao>("DataInicioDaSincronizacao"),
  };
  return kTabela;
}

}  // namespace marvex
