#pragma once
// TACBrValidador: the pack's document validator. It checks a state
// registration (Inscrição Estadual) of any of the 27 states by its length, the
// leading digits the state fixes and its check digits, the rules each state
// publishes. A number of zeros alone is no registration in any state.
//
// The number may carry the separators ".", "-", "/" and blanks; any other
// character but digits (and the "P" that opens a rural producer's number in
// SP) makes it invalid. "ISENTO" (any case) is the registration of an exempt
// taxpayer and is valid in every state.

#include <cstdint>
#include <string>

#include "fiscalpack/PackBase.h"
#include "platform/Exception.h"

namespace marvex {

// The kinds of document the validator knows.
enum class TACBrValTipoDocto : uint8_t { docInscEst };

// A document that Validar refused while RaiseExcept was on; the message is MsgErro.
class EACBrValidadorException : public Exception {
 public:
  using Exception::Exception;
};

class TACBrValidador : public TComponent {
 public:
  using TComponent::TComponent;

  // Raise EACBrValidadorException on a refused document, beside answering False.
  bool RaiseExcept = true;
  // Fill a number shorter than its state's length with zeros on the left.
  bool AjustarTamanho = false;
  // A blank document is valid (and validated as the empty text).
  bool PermiteVazio = false;
  TACBrValTipoDocto TipoDocto = TACBrValTipoDocto::docInscEst;
  std::string Documento;
  // For docInscEst: the two-letter code of the state (any case, blanks around).
  std::string Complemento;

  // Checks Documento. True fills DoctoValidado (the digits alone, after the
  // adjustment; "ISENTO" as such) and clears MsgErro; False fills MsgErro
  // and clears DoctoValidado.
  bool Validar();
  const std::string& DoctoValidado() const { return FDoctoValidado; }
  const std::string& MsgErro() const { return FMsgErro; }

 private:
  std::string FDoctoValidado;
  std::string FMsgErro;
};

}  // namespace marvex
