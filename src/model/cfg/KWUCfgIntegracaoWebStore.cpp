#include "model/cfg/KWUCfgIntegracaoWebStore.h"

#include "model/cfg/KWUCfgComum.h"
#include "model/records/KWUMarvexObject.h"

namespace marvex {

bool TCfgIntegracaoWebStore::Ativo() const { return cfg::TodosPreenchidos({URLBase, StoreToken}); }

std::span<const TPropriedade<TCfgIntegracaoWebStore>> TCfgIntegracaoWebStore::Propriedades() {
  using P = TTabelaPropriedades<TCfgIntegracaoWebStore>;
  static constexpr TPropriedade<TCfgIntegracaoWebStore> kTabela[] = {
      P::Campo<&TCfgIntegracaoWebStore::URLBase>("URLBase"),
      P::Campo<&TCfgIntegracaoWebStore::AcessKey>("AcessKey"),
      P::Campo<&TCfgIntegracaoWebStore::AcessSecret>("AcessSecret"),
      P::Campo<&TCfgIntegracaoWebStore::StoreToken>("StoreToken"),
      P::Campo<&TCfgIntegracaoWebStore::TimeOut>("TimeOut"),
      P::Campo<&TCfgIntegracaoWebStore::DataInicioDaSincronizacao>("DataInicioDaSincronizacao"),
      P::Computada<&TCfgIntegracaoWebStore::Ativo>("Ativo"),
  };
  return kTabela;
}

}  // namespace marvex
