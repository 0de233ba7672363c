#pragma once
// TCfgIntegracaoR7Server: the R7 server of the sibling product. Ativo tells
// whether the record is complete enough to be used. Its credentials and
// tokens are never written to a log line or an exception text.

#include <span>
#include <string>

#include "common/KWUPropriedades.h"
#include "platform/Types.h"

namespace marvex {

class TCfgIntegracaoR7Server {
 public:
  std::string URL;
  std::string UserName;
  std::string Password;
  Integer Company = 0;  // company number on that server
  // True when URL is not blank.
  bool Ativo() const;

  // The properties above, in their order.
  static std::span<const TPropriedade<TCfgIntegracaoR7Server>> Propriedades();
};

}  // namespace marvex
