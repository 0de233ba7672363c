#include "model/cfg/KWUCfgImpressaoCTe.h"

#include "model/cfg/KWUCfgComum.h"
#include "model/enum/KWUEnumeradoresNomesFiscalTabelas.h"
#include "model/records/KWUMarvexObject.h"

namespace marvex {

std::span<const TPropriedade<TCfgImpressaoCTe>> TCfgImpressaoCTe::Propriedades() {
  using P = TTabelaPropriedades<TCfgImpressaoCTe>;
  static constexpr TPropriedade<TCfgImpressaoCTe> kTabela[] = {
      cfg::Enumeracao<TCfgImpressaoCTe, &TCfgImpressaoCTe::TipoImpressao>("TipoImpressao"),
      P::Campo<&TCfgImpressaoCTe::LogoMarca>("LogoMarca"),
      P::Campo<&TCfgImpressaoCTe::Impressora>("Impressora"),
      P::Campo<&TCfgImpressaoCTe::PathPDF>("PathPDF"),
      P::Campo<&TCfgImpressaoCTe::NumeroVias>("NumeroVias"),
      P::Campo<&TCfgImpressaoCTe::MargemEsquerda>("MargemEsquerda"),
      P::Campo<&TCfgImpressaoCTe::MargemSuperior>("MargemSuperior"),
      P::Campo<&TCfgImpressaoCTe::MargemDireita>("MargemDireita"),
      P::Campo<&TCfgImpressaoCTe::MargemInferior>("MargemInferior"),
      P::Campo<&TCfgImpressaoCTe::WebSite>("WebSite"),
      cfg::Enumeracao<TCfgImpressaoCTe, &TCfgImpressaoCTe::PosicaoReciboDacte>(
          "PosicaoReciboDacte"),
  };
  return kTabela;
}

}  // namespace marvex
