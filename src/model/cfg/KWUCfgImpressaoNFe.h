#pragma once
// TCfgImpressaoNFe: how the company prints its DANFE and DANFCE (the NF-e's
// and NFC-e's printed forms).

#include <span>
#include <string>

#include "common/KWUPropriedades.h"
#include "model/enum/KWUEnumeradoresFiscal.h"
#include "platform/Types.h"

namespace marvex {

class TCfgImpressaoNFe {
 public:
  TEnumTipoImpressao TipoImpressao =
      TEnumTipoImpressao::TEnumTipoImpressao_Retrato;  // portrait or landscape
  std::string LogoMarca;                               // logo file
  std::string Impressora;                              // printer name
  std::string ImpressoraOrdemSeparacao;                // printer of the separation order
  std::string PathPDF;                                 // folder of the PDF files
  Integer NumeroVias = 0;                              // number of copies
  std::string MargemEsquerda;                          // margins as decimal texts
  std::string MargemSuperior;
  std::string MargemDireita;
  std::string MargemInferior;
  bool UsaCodigoEan = false;
  bool ImprimeTotalLiquido = false;
  std::string WebSite;
  TEnumPosicaoReciboDanfe PosicaoReciboDanfe =
      TEnumPosicaoReciboDanfe::TEnumPosicaoReciboDanfe_Cabecalho;
  bool ImprimeDetalhamentoEspecifico = false;
  std::string LayoutDANFE;  // report layout file
  bool ImprimeLogoExpandida = false;

  // The properties above, in their order.
  static std::span<const TPropriedade<TCfgImpressaoNFe>> Propriedades();
};

}  // namespace marvex
