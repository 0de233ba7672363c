#pragma once
// TServicoSO: the machine's printers for the printed forms of the fiscal
// components. Which printers are installed, whether one is, whether it prints
// to a virtual port (a software printer such as a PDF or XPS writer), adding
// a printer connection, and the choice of a printer that really prints.
//
// Only ConsultaImpressora lets an error out. Every other routine turns a
// failure into False or an empty name and writes one log entry for it; a
// failed add program's own output goes to the log just before, as an entry of
// its own. Printer names, ports and what the print system's programs wrote
// stand in the entries as text from outside (TextoExterno): none of them can
// end an entry or fake another.
// Every call blocks its caller; an installation can take the add program's
// time plus up to 30 seconds of waiting for the printer to be listed.

#include <string>

#include "model/records/KWUImpressora.h"

namespace marvex {

class TServicoSO {
 public:
  TServicoSO() = delete;

  // One printer record per installed printer, in the print system's order,
  // with only Nome set. Raises when the printer list cannot be read.
  static TImpressoraList ConsultaImpressora();

  // True when the printer is installed (the name compared without case). A
  // blank name is False without a log entry; an unknown printer or a list
  // that cannot be read is False with one.
  static bool ImpressoraValida(const std::string& pNomeImpressora);

  // True, with a log entry naming the port, when the printer prints to one
  // of the family's virtual printer ports, or to a device of the print
  // system's own software printers (platform::VirtualPrinterDevice).
  static bool ImpressoraComPortaVirtual(const std::string& pNomeImpressora);

  // Adds a connection to the network printer of that name, then checks up to
  // ten times, three seconds apart, whether it is listed; True once it is.
  static bool InstalarImpressora(const std::string& pNomeImpressora);

  // The asked printer when it is installed or can be installed, else the
  // fallback printer under the same rule; "" when neither can be used or the
  // one chosen prints to a virtual port. Names come back untrimmed.
  static std::string GetNomeImpressoraValida(const std::string& pNomeImpressora,
                                             const std::string& pNomeImpressoraDefault);

 private:
  // The name when the printer is installed or could be installed, else "".
  static std::string GetImpressoraValidaOuInstalada(const std::string& pNomeImpressora);
};

}  // namespace marvex
