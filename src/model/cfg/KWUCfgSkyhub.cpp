#include "model/cfg/KWUCfgSkyhub.h"

#include "model/cfg/KWUCfgComum.h"
#include "model/records/KWUMarvexObject.h"

namespace marvex {

bool TCfgSkyhub::Ativo() const { return cfg::TodosPreenchidos({Email, ApiKey, AccountmanagerKey}); }

std::span<const TPropriedade<TCfgSkyhub>> TCfgSkyhub::Propriedades() {
  using P = TTabelaPropriedades<TCfgSkyhub>;
  static constexpr TPropriedade<TCfgSkyhub> kTabela[] = {
      P::Campo<&TCfgSkyhub::Email>("Email"),
      P::Campo<&TCfgSkyhub::ApiKey>("ApiKey"),
      P::Campo<&TCfgSkyhub::AccountmanagerKey>("AccountmanagerKey"),
      P::Campo<&TCfgSkyhub::TimeOut>("TimeOut"),
      P::Computada<&TCfgSkyhub::Ativo>("Ativo"),
  };
  return kTabela;
}

}  // namespace marvex
