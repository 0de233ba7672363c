#include "model/cfg/KWUCfgImpressaoMDFe.h"

#include "model/cfg/KWUCfgComum.h"
#include "model/enum/KWUEnumeradoresNomesFiscalTabelas.h"
#include "model/records/KWUMarvexObject.h"

namespace marvex {

std::span<const TPropriedade<TCfgImpressaoMDFe>> TCfgImpressaoMDFe::Propriedades() {
  using P = TTabelaPropriedades<TCfgImpressaoMDFe>;
  static constexpr TPropriedade<TCfgImpressaoMDFe> kTabela[] = {
      cfg::Enumeracao<TCfgImpressaoMDFe, &TCfgImpressaoMDFe::TipoImpressao>("TipoImpressao"),
      P::Campo<&TCfgImpressaoMDFe::LogoMarca>("LogoMarca"),
      P::Campo<&TCfgImpressaoMDFe::Impressora>("Impressora"),
      P::Campo<&TCfgImpressaoMDFe::PathPDF>("PathPDF"),
      P::Campo<&TCfgImpressaoMDFe::NumeroVias>("NumeroVias"),
      P::Campo<&TCfgImpressaoMDFe::MargemEsquerda>("MargemEsquerda"),
      P::Campo<&TCfgImpressaoMDFe::MargemSuperior>("MargemSuperior"),
      P::Campo<&TCfgImpressaoMDFe::MargemDireita>("MargemDireita"),
      P::Campo<&TCfgImpressaoMDFe::MargemInferior>("MargemInferior"),
      P::Campo<&TCfgImpressaoMDFe::WebSite>("WebSite"),
  };
  return kTabela;
}

}  // namespace marvex
