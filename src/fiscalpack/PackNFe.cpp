/*
 * Converts the NF-e pack's model and version enums to and from their layout strings; a string with
 * no matching value throws an Exception that quotes it.
 */
#include "fiscalpack/PackNFe.h"

#include "platform/Exception.h"

namespace marvex {

std::string ModeloDFToStr(TpcnModeloDF pModelo) {
  // Any model other than moNFCe gives "55".
  return pModelo == TpcnModeloDF::moNFCe ? "65" : "55";
}

// Every version gives "4.00", the only string StrToVersaoDF accepts.
std::string VersaoDFToStr(TpcnVersaoDF /*pVersao*/) { return "4.00"; }

TpcnVersaoDF StrToVersaoDF(const std::string& pVersao) {
  if (pVersao == "4.00") return TpcnVersaoDF::ve400;
  throw Exception("Versão do layout desconhecida: \"" + pVersao + "\"");
}

TpcnVersaoQrCode StrToVersaoQrCode(const std::string& pVersao) {
  if (pVersao == "0") return TpcnVersaoQrCode::veqr000;
  if (pVersao == "1") return TpcnVersaoQrCode::veqr100;
  if (pVersao == "2") return TpcnVersaoQrCode::veqr200;
  throw Exception("Versão do QR-Code desconhecida: \"" + pVersao + "\"");
}

}  // namespace marvex
