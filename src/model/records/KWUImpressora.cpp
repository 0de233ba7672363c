#include "model/records/KWUImpressora.h"

#include "model/enum/KWUEnumeradoresNomesDispositivosTabelas.h"
#include "model/enum/KWUPropriedadeEnumerador.h"

namespace marvex {

std::span<const TPropriedade<TImpressora>> TImpressora::Propriedades() {
  using P = TTabelaPropriedades<TImpressora>;
  using E = TPropriedadeEnumerador<TImpressora>;
  static constexpr TPropriedade<TImpressora> kTabela[] = {
      P::Campo<&TImpressora::Nome>("Nome"),
      E::Campo<&TImpressora::Tipo>("Tipo"),
      P::Campo<&TImpressora::Porta>("Porta"),
      P::Campo<&TImpressora::Velocidade>("Velocidade"),
      P::Campo<&TImpressora::Temperatura>("Temperatura"),
      E::Campo<&TImpressora::DPI>("DPI"),
      E::Campo<&TImpressora::Unidade>("Unidade"),
      P::Campo<&TImpressora::Ativo>("Ativo"),
      TMarvexObject::PropriedadeChave<TImpressora>(),
  };
  return kTabela;
}

}  // namespace marvex
