#include "model/records/KWUParceiroChaveCheckout.h"

#include "model/records/KWUMarvexObject.h"
#include "platform/Exception.h"

namespace marvex {

TParceiroChaveCheckout::TParceiroChaveCheckout(const std::string& pChave) {
  if (!pChave.empty()) throw Exception("Não implementado TParceiroChaveCheckout.Create");
}

std::span<const TPropriedade<TParceiroChaveCheckout>> TParceiroChaveCheckout::Propriedades() {
  using P = TTabelaPropriedades<TParceiroChaveCheckout>;
  static constexpr TPropriedade<TParceiroChaveCheckout> kTabela[] = {
      P::Campo<&TParceiroChaveCheckout::Filial>("Filial"),
      P::Campo<&TParceiroChaveCheckout::NumeroECF>("NumeroECF"),
      P::Campo<&TParceiroChaveCheckout::Chave>("Chave"),
  };
  return kTabela;
}

std::unique_ptr<TParceiroChaveCheckout> TParceiroChaveCheckoutHelper::fromJSON(
    const TJSONObject* pJsonObj) {
  if (pJsonObj == nullptr || pJsonObj->is_null()) return nullptr;
  if (!pJsonObj->is_object())
    throw Exception("A chave de checkout do parceiro deve ser um objeto JSON.");
  auto chave = std::make_unique<TParceiroChaveCheckout>();
  chave->Filial = TJSONUtil::GetStr(pJsonObj, "Filial", "", false);
  chave->NumeroECF = TJSONUtil::GetStr(pJsonObj, "NumeroECF", "", false);
  chave->Chave = TJSONUtil::GetInt(pJsonObj, "Chave", 0);
  return chave;
}

std::optional<TJSONObject> TParceiroChaveCheckoutHelper::toJSON(
    const TParceiroChaveCheckout* pObject) {
  if (pObject == nullptr) return std::nullopt;
  TJSONObject objeto = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(objeto, "Filial", TJSONUtil::SetStr(pObject->Filial, false, false));
  TJSONUtil::Add(objeto, "NumeroECF", TJSONUtil::SetStr(pObject->NumeroECF, false, false));
  TJSONUtil::Add(objeto, "Chave", TJSONUtil::SetInt(pObject->Chave, false));
  return objeto;
}

}  // namespace marvex
