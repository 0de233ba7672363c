#pragma once
// TCfgWebServiceSAT: the web service that queries CF-e SAT documents. The
// security key is never written to a log line or an exception text.

#include <span>
#include <string>

#include "common/KWUPropriedades.h"
#include "platform/Types.h"

namespace marvex {

class TCfgWebServiceSAT {
 public:
  std::string ChaveDeSeguranca;  // security key of the query
  std::string UF;                // two-letter state code

  // The properties above, in their order.
  static std::span<const TPropriedade<TCfgWebServiceSAT>> Propriedades();
};

}  // namespace marvex
