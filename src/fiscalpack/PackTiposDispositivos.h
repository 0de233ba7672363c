#pragma once
// Types of the fiscal pack's serial devices and the instruments built on them:
// the serial line's flow control, parity and stop bits, and the scale and
// cheque-printer models.

#include <cstdint>

namespace marvex {

// The flow control of a serial line.
enum class TACBrHandShake : uint8_t { hsNenhum, hsXON_XOFF, hsRTS_CTS, hsDTR_DSR };

// The parity of a serial line.
enum class TACBrSerialParity : uint8_t { pNone, pOdd, pEven, pMark, pSpace };

// The stop bits of a serial line: 1, 1.5 or 2.
enum class TACBrSerialStop : uint8_t { s1, s1eMeio, s2 };

// The model of a scale; balNenhum means none chosen.
enum class TACBrBALModelo : uint8_t { balNenhum, balToledo };

// The model of a cheque printer; chqNenhuma means none chosen, chqImpressoraECF prints through a
// fiscal printer.
enum class TACBrCHQModelo : uint8_t { chqNenhuma, chqImpressoraECF, chqBematech };

}  // namespace marvex
