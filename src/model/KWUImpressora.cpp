#include "model/KWUImpressora.h"

namespace marvex {

std::span<const TPropriedade<TImpressora>> TImpressora::Propriedades() {
  using P = TTabelaPropriedades<TImpressora>;
  static constexpr TPropriedade<TImpressora> kTabela[] = {
      P::Campo<&TImpressora::Nome>("Nome"),
      P::Campo<&TImpressora::Porta>("Porta"),
      P::Campo<&TImpressora::Velocidade>("Velocidade"),
      P::Campo<&TImpressora::Temperatura>("Temperatura"),
      P::Campo<&TImpressora::Ativo>("Ativo"),
      TMarvexObject::PropriedadeChave<TImpressora>(),
  };
  return kTabela;
}

}  // namespace marvex
