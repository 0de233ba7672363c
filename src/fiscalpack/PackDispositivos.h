#pragma once
// The fiscal pack's device components: the serial device and the instruments
// built on it (scale, cheque printer, bar-code reader), the label printer and
// the non-fiscal POS printer. They hold settings only: nothing opens a port
// or prints. Each instrument owns its serial device (`Device`).

#include <cstdint>
#include <string>

#include "fiscalpack/PackBase.h"
#include "fiscalpack/PackTiposDispositivos.h"
#include "fiscalpack/PackTiposEtiqueta.h"
#include "platform/Types.h"

namespace marvex {

// The command language a POS printer speaks (ppTexto: plain text; ppExterno:
// an outside driver does the printing).
enum class TACBrPosPrinterModelo : uint8_t {
  ppTexto,
  ppEscPosEpson,
  ppEscBematech,
  ppEscDaruma,
  ppEscVox,
  ppEscDiebold,
  ppEscEpsonP2,
  ppCustomPos,
  ppEscPosStar,
  ppEscZJiang,
  ppEscGPrinter,
  ppEscDatecs,
  ppEscSunmi,
  ppExterno,
};

// The code page a POS printer is told to print in.
enum class TACBrPosPaginaCodigo : uint8_t { pcNone, pc437, pc850, pc852, pc860, pcUTF8, pc1252 };

// A serial line and its log: port, speed, framing, flow control, pacing of
// what is sent, time-out (seconds) and the log file.
class TACBrDevice : public TComponent {
 public:
  using TComponent::TComponent;

  std::string Porta;
  Integer Baud = 9600;
  Integer Data = 8;  // data bits
  TACBrSerialParity Parity = TACBrSerialParity::pNone;
  TACBrSerialStop Stop = TACBrSerialStop::s1;
  TACBrHandShake HandShake = TACBrHandShake::hsNenhum;
  bool SoftFlow = false;
  bool HardFlow = false;
  Integer MaxBandwidth = 0;       // bytes per second; 0 is no limit
  Integer SendBytesCount = 0;     // bytes sent between pauses; 0 is all at once
  Integer SendBytesInterval = 0;  // pause in milliseconds
  Integer TimeOut = 3;
  std::string ArqLOG;
};

// A scale on a serial line.
class TACBrBAL : public TComponent {
 public:
  using TComponent::TComponent;

  TACBrBALModelo Modelo = TACBrBALModelo::balNenhum;
  std::string Porta;
  TACBrDevice Device{this};
};

// A cheque printer on a serial line; some models read their settings from a
// settings file of their maker's driver (`ArquivoBemaFiINI`).
class TACBrCHQ : public TComponent {
 public:
  using TComponent::TComponent;

  TACBrCHQModelo Modelo = TACBrCHQModelo::chqNenhuma;
  std::string Porta;
  std::string ArquivoBemaFiINI;
  TACBrDevice Device{this};
};

// A serial bar-code reader: the suffix that ends a reading (8-bit text) and
// whether it is cut off, and the prefixes removed from or added to a reading.
class TACBrLCB : public TComponent {
 public:
  using TComponent::TComponent;

  std::string Sufixo;
  bool ExcluirSufixo = false;
  std::string PrefixoAExcluir;
  std::string PrefixoAIncluir;
  std::string Porta;
  TACBrDevice Device{this};
};

// A label printer: its language, port, memory clearing, print temperature
// and speed, resolution and unit of measure.
class TACBrETQ : public TComponent {
 public:
  using TComponent::TComponent;

  TACBrETQModelo Modelo = TACBrETQModelo::etqNenhum;
  std::string Porta;
  bool LimparMemoria = false;
  Integer Temperatura = 10;
  Integer Velocidade = -1;  // the printer's own speed
  TACBrETQDPI DPI = TACBrETQDPI::dpi203;
  TACBrETQUnidade Unidade = TACBrETQUnidade::etqMilimetros;
};

// How a POS printer draws bar codes.
struct TACBrConfigBarras {
  bool MostrarCodigo = false;  // the digits under the bars
  Integer LarguraLinha = 0;    // 0: the printer's own
  Integer Altura = 0;          // 0: the printer's own
};

// How a POS printer draws QR codes.
struct TACBrConfigQRCode {
  Integer Tipo = 2;
  Integer LarguraModulo = 4;
  Integer ErrorLevel = 0;
};

// A non-fiscal receipt printer (ESC/POS and its relatives) on its own serial
// or printer port (`Porta`, which the caller sets), with its log file.
class TACBrPosPrinter : public TComponent {
 public:
  using TComponent::TComponent;

  TACBrPosPrinterModelo Modelo = TACBrPosPrinterModelo::ppTexto;
  TACBrPosPaginaCodigo PaginaDeCodigo = TACBrPosPaginaCodigo::pc850;
  std::string Porta;
  TACBrConfigBarras ConfigBarras;
  TACBrConfigQRCode ConfigQRCode;
  Integer LinhasEntreCupons = 21;
  std::string ArqLOG;
  TACBrDevice Device{this};
};

}  // namespace marvex
