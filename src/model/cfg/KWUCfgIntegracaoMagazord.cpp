#include "model/cfg/KWUCfgIntegracaoMagazord.h"

#include "model/cfg/KWUCfgComum.h"
#include "model/records/KWUMarvexObject.h"

namespace marvex {

bool TCfgIntegracaoMagazord::Ativo() const { return cfg::TodosPreenchidos({URLBase, Usuario}); }

std::span<const TPropriedade<TCfgIntegracaoMagazord>> TCfgIntegracaoMagazord::Propriedades() {
  using P = TTabelaPropriedades<TCfgIntegracaoMagazord>;
  static constexpr TPropriedade<TCfgIntegracaoMagazord> kTabela[] = {
      P::Campo<&TCfgIntegracaoMagazord::URLBase>("URLBase"),
      P::Campo<&TCfgIntegracaoMagazord::Usuario>("Usuario"),
      P::Campo<&TCfgIntegracaoMagazord::Senha>("Senha"),
      P::Campo<&TCfgIntegracaoMagazord::IdFilial>("IdFilial"),
      P::Campo<&TCfgIntegracaoMagazord::TimeOut>("TimeOut"),
      P::Campo<&TCfgIntegracaoMagazord::DataInicioDaSincronizacao>("DataInicioDaSincronizacao"),
      P::Computada<&TCfgIntegracaoMagazord::Ativo>("Ativo"),
      P::Campo<&TCfgIntegracaoMagazord::BuscarCategoriaEm>("BuscarCategoriaEm"),
  };
  return kTabela;
}

}  // namespace marvex
