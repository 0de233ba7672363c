#include "model/cfg/KWUCfgIntegracaoConsistem.h"

#include "model/cfg/KWUCfgComum.h"
#include "model/records/KWUMarvexObject.h"

namespace marvex {

bool TCfgIntegracaoConsistem::Ativo() const {
  return cfg::TodosPreenchidos({URLBase, ApplicationToken});
}

std::span<const TPropriedade<TCfgIntegracaoConsistem>> TCfgIntegracaoConsistem::Propriedades() {
  using P = TTabelaPropriedades<TCfgIntegracaoConsistem>;
  static constexpr TPropriedade<TCfgIntegracaoConsistem> kTabela[] = {
      P::Campo<&TCfgIntegracaoConsistem::URLBase>("URLBase"),
      P::Campo<&TCfgIntegracaoConsistem::URLComercial>("URLComercial"),
      P::Campo<&TCfgIntegracaoConsistem::CodigoEmpresa>("CodigoEmpresa"),
      P::Campo<&TCfgIntegracaoConsistem::ApplicationToken>("ApplicationToken"),
      P::Campo<&TCfgIntegracaoConsistem::TimeOut>("TimeOut"),
      P::Computada<&TCfgIntegracaoConsistem::Ativo>("Ativo"),
      P::Campo<&TCfgIntegracaoConsistem::DataInicioDaSincronizacao>("DataInicioDaSincronizacao"),
  };
  return kTabela;
}

}  // namespace marvex
