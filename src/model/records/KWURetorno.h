#pragma once
// TRetorno: the result of a check (its kind, an id and a message).

#include <cstdint>
#include <string>

#include "platform/Types.h"

namespace marvex {

enum class TEnumRetorno : uint8_t { tfErro, tfErroRegistrado, tfOk, tfJaExiste, tfNaoExiste };

struct TRetorno {
  TEnumRetorno Tipo = TEnumRetorno::tfErro;
  Int64 Id = 0;
  std::string Mensagem;
};

}  // namespace marvex
