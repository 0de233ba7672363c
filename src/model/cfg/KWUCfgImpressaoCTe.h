#pragma once
// TCfgImpressaoCTe: how the company prints its DACTE (the CT-e's printed
// form).

#include <span>
#include <string>

#include "common/KWUPropriedades.h"
#include "model/enum/KWUEnumeradoresFiscal.h"
#include "platform/Types.h"

namespace marvex {

class TCfgImpressaoCTe {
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
  TEnumPosicaoReciboDacte PosicaoReciboDacte =
      TEnumPosicaoReciboDacte::TEnumPosicaoReciboDacte_Cabecalho;

  // The properties above, in their order.
  static std::span<const TPropriedade<TCfgImpressaoCTe>> Propriedades();
};

}  // namespace marvex
