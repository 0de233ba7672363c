#pragma once
// Types of the fiscal pack's label printer: its command language, resolution,
// unit of measure, label orientation, bar-code kinds and whether a bar code
// shows its digits.

#include <cstdint>

namespace marvex {

// The command language of a label printer (none, PPLA, PPLB, ZPL II, EPL2, ESC/Label).
enum class TACBrETQModelo : uint8_t { etqNenhum, etqPpla, etqPplb, etqZPLII, etqEpl2, etqEscLabel };

// The resolution of a label printer in dots per inch.
enum class TACBrETQDPI : uint8_t { dpi203, dpi300, dpi600 };

// The unit in which label positions and sizes are given.
enum class TACBrETQUnidade : uint8_t {
  etqMilimetros,
  etqPolegadas,
  etqDots,
  etqDecimoDeMilimetros,
};

// The rotation of what is printed on a label.
enum class TACBrETQOrientacao : uint8_t { orNormal, or270, or180, or90 };

// The bar-code symbologies a label printer draws.
enum class TACBrTipoCodBarra : uint8_t {
  barEAN13,
  barEAN8,
  barSTANDARD,
  barINTERLEAVED,
  barCODE128,
  barCODE39,
  barCODE93,
  barUPCA,
  barCODABAR,
  barMSI,
  barCODE11,
};

// Whether a printed bar code shows its digits: the printer's default, yes or no.
enum class TACBrETQBarraExibeCodigo : uint8_t { becPadrao, becSIM, becNAO };

}  // namespace marvex
