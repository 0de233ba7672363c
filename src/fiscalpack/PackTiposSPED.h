#pragma once
// Types of the fiscal pack's SPED files that the family fills.

#include <cstdint>

namespace marvex {

// The kind of a new-vehicle sale in the SPED files (dealer, direct invoicing, direct sale, sale by
// dealer, other).
enum class TACBrIndVeicOper : uint8_t {
  tovVendaPConcess,
  tovFaturaDireta,
  tovVendaDireta,
  tovVendaDConcess,
  tovVendaOutros,
};

}  // namespace marvex
