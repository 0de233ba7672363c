#pragma once
// TCfgDadosNFSe: what the company declares about itself on its NFS-e.

#include <span>
#include <string>

#include "common/KWUPropriedades.h"
#include "model/enum/KWUEnumeradoresTributos.h"
#include "platform/Types.h"

namespace marvex {

class TCfgDadosNFSe {
 public:
  std::string InscricaoMunicipal;  // municipal registration
  std::string NaturezaDaOperacao;
  bool EnviaAtividadeEconomica = false;
  std::string AtividadeEconomicaMunicipio;
  TEnumRegTriEspNFSe RegimeTributarioEspecial = TEnumRegTriEspNFSe::TEnumRegTriEspNFSe_Nenhum;
  std::string CodigoTributacaoMunicipio;

  // The properties above, in their order.
  static std::span<const TPropriedade<TCfgDadosNFSe>> Propriedades();
};

}  // namespace marvex
