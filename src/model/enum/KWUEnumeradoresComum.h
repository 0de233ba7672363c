#pragma once
// The types that every enumeration conversion shares: the pick-list pair
// `TParLista`, the owning list of pairs that the GetList functions return,
// and the exception `EEnumeradorInvalido`.

#include <memory>
#include <string>
#include <vector>

#include "platform/Exception.h"
#include "platform/Types.h"

namespace marvex {

// One choice of a pick list: its code and the description shown to people.
class TParLista {
 public:
  // Stores both texts unchanged.
  TParLista(std::string pValor, std::string pDescricao);
  // Stores the decimal text of `pValor` ("7", "-1") and the description.
  TParLista(Integer pValor, std::string pDescricao);

  const std::string& Valor() const { return FValor; }
  const std::string& Descricao() const { return FDescricao; }

 private:
  std::string FValor;
  std::string FDescricao;
};

// A pick list: one pair per value, owned by the list. Every GetList call
// returns a new list.
using TParListaList = std::vector<std::unique_ptr<TParLista>>;

// Raised by a conversion that rejects its input; it carries only its message.
class EEnumeradorInvalido : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace marvex
