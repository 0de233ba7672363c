#pragma once
// TCategoria: a category a partner is filed under (a partner holds up to
// three). Its key is its only identity; it has no code of its own.

#include <span>
#include <string>

#include "common/KWUPropriedades.h"
#include "model/records/KWUMarvexObject.h"

namespace marvex {

class TCategoria : public TMarvexObject {
 public:
  using TMarvexObject::TMarvexObject;

  std::string Descricao;
  std::string CodigoExterno;  // code in an outside system

  // Descricao, CodigoExterno, then Chave.
  static std::span<const TPropriedade<TCategoria>> Propriedades();
};

}  // namespace marvex
