#include "model/cfg/KWUCfgSAT.h"

#include "model/cfg/KWUCfgComum.h"
#include "model/enum/KWUEnumeradoresNomesFiscalTabelas.h"
#include "model/enum/KWUEnumeradoresNomesSistemaTabelas.h"
#include "model/records/KWUMarvexObject.h"

namespace marvex {

std::span<const TPropriedade<TCfgSAT>> TCfgSAT::Propriedades() {
  using P = TTabelaPropriedades<TCfgSAT>;
  static constexpr TPropriedade<TCfgSAT> kTabela[] = {
      P::Campo<&TCfgSAT::NumeroSerie>("NumeroSerie"),
      P::Campo<&TCfgSAT::Ativo>("Ativo"),
      P::Campo<&TCfgSAT::CodigoAtivacao>("CodigoAtivacao"),
      P::Campo<&TCfgSAT::LocalDLL>("LocalDLL"),
      cfg::Enumeracao<TCfgSAT, &TCfgSAT::AcessoDLL>("AcessoDLL"),
      P::Campo<&TCfgSAT::VersaoLayout>("VersaoLayout"),
      P::Campo<&TCfgSAT::UsaUTF8>("UsaUTF8"),
      P::Campo<&TCfgSAT::PaginaCodigoUTF8>("PaginaCodigoUTF8"),
      P::Campo<&TCfgSAT::AssinaturaAC>("AssinaturaAC"),
      cfg::Enumeracao<TCfgSAT, &TCfgSAT::TipoSAT>("TipoSAT"),
  };
  return kTabela;
}

}  // namespace marvex
