#include "model/cfg/KWUCfgDadosNFSe.h"

#include "model/cfg/KWUCfgComum.h"
#include "model/enum/KWUEnumeradoresNomesTributosTabelas.h"
#include "model/records/KWUMarvexObject.h"

namespace marvex {

std::span<const TPropriedade<TCfgDadosNFSe>> TCfgDadosNFSe::Propriedades() {
  using P = TTabelaPropriedades<TCfgDadosNFSe>;
  static constexpr TPropriedade<TCfgDadosNFSe> kTabela[] = {
      P::Campo<&TCfgDadosNFSe::InscricaoMunicipal>("InscricaoMunicipal"),
      P::Campo<&TCfgDadosNFSe::NaturezaDaOperacao>("NaturezaDaOperacao"),
      P::Campo<&TCfgDadosNFSe::EnviaAtividadeEconomica>("EnviaAtividadeEconomica"),
      P::Campo<&TCfgDadosNFSe::AtividadeEconomicaMunicipio>("AtividadeEconomicaMunicipio"),
      cfg::Enumeracao<TCfgDadosNFSe, &TCfgDadosNFSe::RegimeTributarioEspecial>(
          "RegimeTributarioEspecial"),
      P::Campo<&TCfgDadosNFSe::CodigoTributacaoMunicipio>("CodigoTributacaoMunicipio"),
  };
  return kTabela;
}

}  // namespace marvex
