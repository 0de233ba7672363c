#include "model/records/KWUEmbalagem.h"

#include "model/records/KWUIdentificacoes.h"

namespace marvex {

std::unique_ptr<TMensagemValidacaoList> TEmbalagem::Validar() const {
  auto lista = std::make_unique<TMensagemValidacaoList>();
  if (FatconEmb <= 0)
    lista->AddNew(TEnumTipMsg::tpErro, TIdentificacoes::GetIdentificacao(*this),
                  "Fator de Conversão deve ser maior que zero.");
  return lista;
}

std::span<const TPropriedade<TEmbalagem>> TEmbalagem::Propriedades() {
  using P = TTabelaPropriedades<TEmbalagem>;
  static constexpr TPropriedade<TEmbalagem> kTabela[] = {
      P::Campo<&TEmbalagem::FatconEmb>("FatconEmb"),
      TMarvexObject::PropriedadeChave<TEmbalagem>(),
  };
  return kTabela;
}

}  // namespace marvex
