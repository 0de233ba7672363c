#include "model/cfg/KWUCfgPosControle.h"

#include "model/cfg/KWUCfgComum.h"
#include "model/records/KWUMarvexObject.h"

namespace marvex {

bool TCfgPosControle::Ativo() const {
  return cfg::TodosPreenchidos({Senha, Usuario, OcpApimSubscriptionKey});
}

std::span<const TPropriedade<TCfgPosControle>> TCfgPosControle::Propriedades() {
  using P = TTabelaPropriedades<TCfgPosControle>;
  static constexpr TPropriedade<TCfgPosControle> kTabela[] = {
      P::Campo<&TCfgPosControle::OcpApimSubscriptionKey>("OcpApimSubscriptionKey"),
      P::Campo<&TCfgPosControle::Usuario>("Usuario"),
      P::Campo<&TCfgPosControle::Senha>("Senha"),
      P::Campo<&TCfgPosControle::TimeOut>("TimeOut"),
      P::Computada<&TCfgPosControle::Ativo>("Ativo"),
      P::Campo<&TCfgPosControle::AuthToken_JWT>("AuthToken_JWT"),
      P::Campo<&TCfgPosControle::AuthToken_DataHora>("AuthToken_DataHora"),
  };
  return kTabela;
}

}  // namespace marvex
