#pragma once
// TCfgBoleto: how the company prints its boletos.

#include <span>
#include <string>

#include "common/KWUPropriedades.h"
#include "platform/Types.h"

namespace marvex {

class TCfgBoleto {
 public:
  std::string Impressora;
  bool LogoColorido = true;

  // The properties above, in their order.
  static std::span<const TPropriedade<TCfgBoleto>> Propriedades();
};

}  // namespace marvex
