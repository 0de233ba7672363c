#include "model/cfg/KWUCfgImpressaoNFe.h"

#include "model/cfg/KWUCfgComum.h"
#include "model/enum/KWUEnumeradoresNomesFiscalTabelas.h"
#include "model/records/KWUMarvexObject.h"

namespace marvex {

std::span<const TPropriedade<TCfgImpressaoNFe>> TCfgImpressaoNFe::Propriedades() {
  using P = TTabelaPropriedades<TCfgImpressaoNFe>;
  static constexpr TPropriedade<TCfgImpressaoNFe> kTabela[] = {
      cfg::Enumeracao<TCfgImpressaoNFe, &TCfgImpressaoNFe::TipoImpressao>("TipoImpressao"),
      P::Campo<&TCfgImpressaoNFe::LogoMarca>("LogoMarca"),
      P::Campo<&TCfgImpressaoNFe::Impressora>("Impressora"),
      P::Campo<&TCfgImpressaoNFe::ImpressoraOrdemSeparacao>("ImpressoraOrdemSeparacao"),
      P::Campo<&TCfgImpressaoNFe::PathPDF>("PathPDF"),
      P::Campo<&TCfgImpressaoNFe::NumeroVias>("NumeroVias"),
      P::Campo<&TCfgImpressaoNFe::MargemEsquerda>("MargemEsquerda"),
      P::Campo<&TCfgImpressaoNFe::MargemSuperior>("MargemSuperior"),
      P::Campo<&TCfgImpressaoNFe::MargemDireita>("MargemDireita"),
      P::Campo<&TCfgImpressaoNFe::MargemInferior>("MargemInferior"),
      P::Campo<&TCfgImpressaoNFe::UsaCodigoEan>("UsaCodigoEan"),
      P::Campo<&TCfgImpressaoNFe::ImprimeTotalLiquido>("ImprimeTotalLiquido"),
      P::Campo<&TCfgImpressaoNFe::WebSite>("WebSite"),
      cfg::Enumeracao<TCfgImpressaoNFe, &TCfgImpressaoNFe::PosicaoReciboDanfe>(
          "PosicaoReciboDanfe"),
      P::Campo<&TCfgImpressaoNFe::ImprimeDetalhamentoEspecifico>("ImprimeDetalhamentoEspecifico"),
      P::Campo<&TCfgImpressaoNFe::LayoutDANFE>("LayoutDANFE"),
      P::Campo<&TCfgImpressaoNFe::ImprimeLogoExpandida>("ImprimeLogoExpandida"),
  };
  return kTabela;
}

}  // namespace marvex
