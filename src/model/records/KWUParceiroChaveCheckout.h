#pragma once
// TParceiroChaveCheckout: the key a partner has in a checkout (a point of
// sale): the branch, the number of its fiscal printer and a number. It is no
// keyed record; its `Chave` is a number of its own. TParceiroChaveCheckoutHelper
// converts it to and from its JSON form.

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "common/KWUJSONUtil.h"
#include "common/KWUPropriedades.h"
#include "platform/Types.h"

namespace marvex {

class TParceiroChaveCheckout {
 public:
  // An empty key. Any other `pChave` raises Exception "Não implementado
  // TParceiroChaveCheckout.Create": a checkout key is never made from a text.
  explicit TParceiroChaveCheckout(const std::string& pChave = {});

  std::string Filial;
  std::string NumeroECF;  // number of the fiscal printer (ECF)
  Integer Chave = 0;

  // Filial, NumeroECF, Chave.
  static std::span<const TPropriedade<TParceiroChaveCheckout>> Propriedades();
};

class TParceiroChaveCheckoutHelper {
 public:
  TParceiroChaveCheckoutHelper() = delete;

  // A new key read from "Filial", "NumeroECF" (texts, empty when absent) and
  // "Chave" (an integer number, 0 when absent), each key as given, in lower
  // case or in upper case. Nothing for a missing value or JSON null; a value
  // of another kind that is not an object raises Exception.
  static std::unique_ptr<TParceiroChaveCheckout> fromJSON(const TJSONObject* pJsonObj);
  // {"Filial": string, "NumeroECF": string, "Chave": number}, in this order.
  // Nothing for a missing key.
  static std::optional<TJSONObject> toJSON(const TParceiroChaveCheckout* pObject);
};

}  // namespace marvex
