#include "model/cfg/KWUCfgCertificado.h"

#include "model/cfg/KWUCfgComum.h"
#include "model/records/KWUMarvexObject.h"
#include "platform/DateTimeFormat.h"

namespace marvex {

std::string TCfgCertificado::NumSerie() const {
  return cfg::TodosPreenchidos({FNumSerie}) ? FNumSerie : "0000000000";
}

std::string TCfgCertificado::DataVencimentoStr() const {
  // The family's short date form is the Brazilian one, whatever the locale.
  return DataVencimento.IsZero() ? "00/00/0000"
                                 : platform::FormatDateTime("dd/mm/yyyy", DataVencimento);
}

std::span<const TPropriedade<TCfgCertificado>> TCfgCertificado::Propriedades() {
  using P = TTabelaPropriedades<TCfgCertificado>;
  static constexpr TPropriedade<TCfgCertificado> kTabela[] = {
      P::Campo<&TCfgCertificado::Caminho>("Caminho"),
      P::Campo<&TCfgCertificado::Senha>("Senha"),
      {"NumSerie", [](const TCfgCertificado& o) -> TValorPropriedade { return o.NumSerie(); }},
      P::Campo<&TCfgCertificado::DataVencimento>("DataVencimento"),
      P::Computada<&TCfgCertificado::DataVencimentoStr>("DataVencimentoStr"),
      P::Campo<&TCfgCertificado::CNPJ>("CNPJ"),
  };
  return kTabela;
}

}  // namespace marvex
