#pragma once
// TCfgSkyhub: the Skyhub marketplace service. Ativo tells whether the record
// is complete enough to be used. Its credentials and tokens are never written
// to a log line or an exception text.

#include <span>
#include <string>

#include "common/KWUPropriedades.h"
#include "platform/Types.h"

namespace marvex {

class TCfgSkyhub {
 public:
  std::string Email;
  std::string ApiKey;
  std::string AccountmanagerKey;
  Integer TimeOut = 0;
  // True when Email, ApiKey and AccountmanagerKey are all not blank.
  bool Ativo() const;

  // The properties above, in their order.
  static std::span<const TPropriedade<TCfgSkyhub>> Propriedades();
};

}  // namespace marvex
