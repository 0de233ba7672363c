#include "model/cfg/KWUCfgIntegracaoR7Server.h"

#include "model/cfg/KWUCfgComum.h"
#include "model/records/KWUMarvexObject.h"

namespace marvex {

bool TCfgIntegracaoR7Server::Ativo() const { return cfg::TodosPreenchidos({URL}); }

std::span<const TPropriedade<TCfgIntegracaoR7Server>> TCfgIntegracaoR7Server::Propriedades() {
  using P = TTabelaPropriedades<TCfgIntegracaoR7Server>;
  static constexpr TPropriedade<TCfgIntegracaoR7Server> kTabela[] = {
      P::Campo<&TCfgIntegracaoR7Server::URL>("URL"),
      P::Campo<&TCfgIntegracaoR7Server::UserName>("UserName"),
      P::Campo<&TCfgIntegracaoR7Server::Password>("Password"),
      P::Campo<&TCfgIntegracaoR7Server::Company>("Company"),
      P::Computada<&TCfgIntegracaoR7Server::Ativo>("Ativo"),
  };
  return kTabela;
}

}  // namespace marvex
