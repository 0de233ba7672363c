#include "model/cfg/KWUCfgEmail.h"

#include "model/cfg/KWUCfgComum.h"
#include "model/enum/KWUEnumeradoresNomesDispositivosTabelas.h"
#include "model/records/KWUMarvexObject.h"

namespace marvex {

bool TCfgEmail::FalhaNaAutenticacao() const {
  if (DataDaFalhaNaAutenticacao.IsZero()) return false;
  constexpr Int64 kEspera = 240 * cfg::kMsPorMinuto;
  const std::optional<Int64> falha = cfg::MilissegundosLocais(DataDaFalhaNaAutenticacao);
  const std::optional<Int64> agora = cfg::MilissegundosLocais(Now());
  return falha && agora && *agora < *falha + kEspera;
}

std::span<const TPropriedade<TCfgEmail>> TCfgEmail::Propriedades() {
  using T = TCfgEmail;
  using P = TTabelaPropriedades<T>;
  static constexpr TPropriedade<T> kTabela[] = {
      P::Campo<&T::Host>("Host"),
      P::Campo<&T::Porta>("Porta"),
      cfg::Enumeracao<T, &T::Criptografia>("Criptografia"),
      P::Campo<&T::Usuario>("Usuario"),
      P::Campo<&T::Senha>("Senha"),
      P::Campo<&T::Endereco>("Endereco"),
      P::Campo<&T::Remetente>("Remetente"),
      P::Campo<&T::EmailCCO>("EmailCCO"),
      P::Computada<&T::FalhaNaAutenticacao>("FalhaNaAutenticacao"),
      P::Campo<&T::DataDaFalhaNaAutenticacao>("DataDaFalhaNaAutenticacao"),
      P::Campo<&T::AssuntoDFe>("AssuntoDFe"),
      P::Campo<&T::MensagemNFCe>("MensagemNFCe"),
      P::Campo<&T::MensagemNFe>("MensagemNFe"),
      P::Campo<&T::MensagemCCe>("MensagemCCe"),
      P::Campo<&T::MensagemSAT>("MensagemSAT"),
      P::Campo<&T::MensagemCTe>("MensagemCTe"),
      P::Campo<&T::MensagemMDFe>("MensagemMDFe"),
      cfg::Enumeracao<T, &T::EnviaEmail>("EnviaEmail"),
      P::Campo<&T::EnvioUnico>("EnvioUnico"),
      P::Campo<&T::AssuntoBoleto>("AssuntoBoleto"),
      P::Campo<&T::MensagemBoleto>("MensagemBoleto"),
      P::Campo<&T::AssuntoCotacao>("AssuntoCotacao"),
      P::Campo<&T::AssuntoCotacaoVencedora>("AssuntoCotacaoVencedora"),
      P::Campo<&T::MensagemCotacao>("MensagemCotacao"),
      P::Campo<&T::MensagemCotacaoVencedora>("MensagemCotacaoVencedora"),
      P::Campo<&T::AssuntoCancelamentoDFe>("AssuntoCancelamentoDFe"),
      P::Campo<&T::MensagemCancelamentoNFCe>("MensagemCancelamentoNFCe"),
      P::Campo<&T::MensagemCancelamentoNFe>("MensagemCancelamentoNFe"),
      P::Campo<&T::MensagemCancelamentoSAT>("MensagemCancelamentoSAT"),
      P::Campo<&T::MensagemCancelamentoCTe>("MensagemCancelamentoCTe"),
      P::Campo<&T::MensagemCancelamentoMDFe>("MensagemCancelamentoMDFe"),
  };
  return kTabela;
}

}  // namespace marvex
