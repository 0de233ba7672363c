#pragma once
// TCfgImpressaoMDFe: how the company prints its DAMDFE (the MDF-e's printed
// form).

#include <span>
#include <string>

#include "common/KWUPropriedades.h"
#include "model/enum/KWUEnumeradoresFiscal.h"
#include "platform/Types.h"

namespace marvex {

class TCfgImpressaoMDFe {
 public:
  TEnumTipoImpressao TipoImpressao =
      TEnumTipoImpressao::TEnumTipoImpressao_Retrato;  // portrait or landscape
  std::string LogoMarca;                               // logo file
  std::string Impressora;                              // printer name
  std::string PathPDF;                                 // folder of the PDF files
  Integer NumeroVias = 0;                              // number of copies
  std::string MargemEsquerda;                          // margins as decimal texts
  std::string MargemSuperior;
  std::string MargemDireita;
  std::string MargemInferior;
  std::string WebSite;

  // The properties above, in their order.
  static std::span<const TPropriedade<TCfgImpressaoMDFe>> Propriedades();
};

}  // namespace marvex
