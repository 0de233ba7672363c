#pragma once
// TMedida: a unit of measure, keyed by its symbol.

#include <memory>
#include <span>
#include <string>

#include "common/KWUPropriedades.h"
#include "model/records/KWUMarvexObject.h"
#include "model/records/KWUMensagemValidacaoList.h"

namespace marvex {

class TMedida : public TMarvexObject {
 public:
  // The key after the key rule; UniMed is the stored key, so a key the rule
  // empties gives an empty symbol.
  explicit TMedida(const std::string& pChave = {});

  bool Medati = false;  // active flag
  std::string UniMed;   // symbol of the unit
  std::string Desmed;   // description of the unit

  // One error when the description equals the symbol exactly (two empty
  // texts are equal); nothing when all is well.
  std::unique_ptr<TMensagemValidacaoList> Validar() const;

  // Medati, UniMed, Desmed, then Chave.
  static std::span<const TPropriedade<TMedida>> Propriedades();
};

}  // namespace marvex
