#include "fiscalpack/PackMascara.h"

#include <string>

#include "fiscalpack/PackMascaraDocumento.h"

namespace marvex {

TMascara OcultaSegredosDocumento(std::string_view pCorpo, std::string_view pContentType) {
  if (pCorpo.size() > kCorpoMaximoMascara)
    return TMascara::Retido("corpo maior que o limite de " + std::to_string(kCorpoMaximoMascara) +
                            " bytes da leitura");
  if (pCorpo.empty()) return TMascara::Mostrado("");
  mascara::TMascarador mascarador(pCorpo.size());
  return mascarador.Documento(pCorpo, 0, pContentType, true);
}

std::string CorpoParaLog(std::string_view pCorpo, std::string_view pContentType) {
  const TMascara mascara = OcultaSegredosDocumento(pCorpo, pContentType);
  if (!mascara.Entendido)
    return "(corpo retido: " + std::to_string(pCorpo.size()) + " bytes, tipo " +
           (pContentType.empty() ? std::string("não informado") : std::string(pContentType)) +
           "; " + mascara.Motivo + ")";
  if (mascara.Texto.size() <= kCorpoNoLog) return mascara.Texto;
  size_t corte = kCorpoNoLog;
  while (corte > 0 && (static_cast<unsigned char>(mascara.Texto[corte]) & 0xC0) == 0x80) --corte;
  return mascara.Texto.substr(0, corte) + " (mais " + std::to_string(mascara.Texto.size() - corte) +
         " bytes omitidos)";
}

}  // namespace marvex
