#pragma once
// TEmbalagem: a packaging of a unit of measure, with the factor that converts
// one packaging into units.

#include <memory>
#include <span>

#include "common/KWUPropriedades.h"
#include "model/records/KWUMarvexObject.h"
#include "model/records/KWUMedida.h"
#include "model/records/KWUMensagemValidacaoList.h"

namespace marvex {

class TEmbalagem : public TMarvexObject {
 public:
  using TMarvexObject::TMarvexObject;

  double FatconEmb = 0.0;  // units of measure in one packaging
  // The unit of measure the packaging refers to; the packaging never frees it.
  TMedida* Medida = nullptr;

  // Always a list (the caller frees it): one error when FatconEmb is 0 or
  // less, none otherwise.
  std::unique_ptr<TMensagemValidacaoList> Validar() const;

  // FatconEmb, then Chave.
  static std::span<const TPropriedade<TEmbalagem>> Propriedades();
};

}  // namespace marvex
