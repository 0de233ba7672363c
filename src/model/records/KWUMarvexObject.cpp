#include "model/records/KWUMarvexObject.h"

#include "platform/CodePage.h"

namespace marvex {

namespace {

// A pick list's "choose one" entry arrives as this key; storing it empty keeps
// the placeholder from ever passing for a real record's key.
constexpr const char* kChaveEscolha = "CHECKOUT:ESCOLHA";

}  // namespace

TMarvexObject::TMarvexObject(const std::string& pChave) { Chave(pChave); }

void TMarvexObject::Chave(const std::string& value) {
  FChave = platform::Trim(value) == kChaveEscolha ? std::string() : value;
}

std::span<const TPropriedade<TMarvexObject>> TMarvexObject::Propriedades() {
  static constexpr TPropriedade<TMarvexObject> kTabela[] = {
      PropriedadeChave<TMarvexObject>(),
  };
  return kTabela;
}

}  // namespace marvex
