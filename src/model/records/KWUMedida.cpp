#include "model/records/KWUMedida.h"

#include "model/records/KWUIdentificacoes.h"

namespace marvex {

TMedida::TMedida(const std::string& pChave) : TMarvexObject(pChave), UniMed(Chave()) {}

std::unique_ptr<TMensagemValidacaoList> TMedida::Validar() const {
  if (Desmed != UniMed) return nullptr;
  auto lista = std::make_unique<TMensagemValidacaoList>();
  lista->AddNew(TEnumTipMsg::tpErro, TIdentificacoes::GetIdentificacao(*this),
                "A descrição da Unidade de Medida deve ser diferente da sigla.");
  return lista;
}

std::span<const TPropriedade<TMedida>> TMedida::Propriedades() {
  using P = TTabelaPropriedades<TMedida>;
  static constexpr TPropriedade<TMedida> kTabela[] = {
      P::Campo<&TMedida::Medati>("Medati"),
      P::Campo<&TMedida::UniMed>("UniMed"),
      P::Campo<&TMedida::Desmed>("Desmed"),
      TMarvexObject::PropriedadeChave<TMedida>(),
  };
  return kTabela;
}

}  // namespace marvex
