#include "model/records/KWUCategoria.h"

namespace marvex {

std::span<const TPropriedade<TCategoria>> TCategoria::Propriedades() {
  using P = TTabelaPropriedades<TCategoria>;
  static constexpr TPropriedade<TCategoria> kTabela[] = {
      P::Campo<&TCategoria::Descricao>("Descricao"),
      P::Campo<&TCategoria::CodigoExterno>("CodigoExterno"),
      TMarvexObject::PropriedadeChave<TCategoria>(),
  };
  return kTabela;
}

}  // namespace marvex
