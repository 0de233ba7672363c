#include "model/records/KWUContaBancaria.h"

#include "common/KWUFuncoes.h"
#include "model/enum/KWUEnumeradoresNomesBancarioTabelas.h"
#include "model/enum/KWUPropriedadeEnumerador.h"
#include "platform/CodePage.h"

namespace marvex {

TContaBancaria::TContaBancaria(const std::string& pChave) : TMarvexObject(pChave) {}

TContaBancaria::TContaBancaria(Int64 pChave) : TContaBancaria(std::to_string(pChave)) {}

void TContaBancaria::CodigoBanco(const std::string& value) {
  FCodigoBanco = PreencheEsquerda(platform::Trim(value), '0', 3);
}

std::string TContaBancaria::DigitoContaCorrenteCalc() const {
  return platform::Trim(DigitoContaCorrente) == "X" ? std::string("0") : DigitoContaCorrente;
}

std::span<const TPropriedade<TContaBancaria>> TContaBancaria::Propriedades() {
  using P = TTabelaPropriedades<TContaBancaria>;
  using E = TPropriedadeEnumerador<TContaBancaria>;
  using C = TContaBancaria;
  static constexpr TPropriedade<TContaBancaria> kTabela[] = {
      {"CodigoBanco", [](const C& o) -> TValorPropriedade { return o.CodigoBanco(); }},
      P::Campo<&C::NomeBanco>("NomeBanco"),
      P::Campo<&C::NumeroAgencia>("NumeroAgencia"),
      P::Campo<&C::DigitoAgencia>("DigitoAgencia"),
      P::Campo<&C::AgenciaFicticia>("AgenciaFicticia"),
      P::Campo<&C::ContaCorrente>("ContaCorrente"),
      P::Campo<&C::DigitoContaCorrente>("DigitoContaCorrente"),
      P::Computada<&C::DigitoContaCorrenteCalc>("DigitoContaCorrenteCalc"),
      P::Campo<&C::DigitoVerificadorAgenciaConta>("DigitoVerificadorAgenciaConta"),
      P::Campo<&C::CodigoModalidade>("CodigoModalidade"),
      P::Campo<&C::CodigoCedente>("CodigoCedente"),
      P::Campo<&C::CodigoConvenio>("CodigoConvenio"),
      P::Campo<&C::CodigoTransmissao>("CodigoTransmissao"),
      P::Campo<&C::CodigoGeracao>("CodigoGeracao"),
      P::Campo<&C::Carteira>("Carteira"),
      P::Campo<&C::CodigoCarteira>("CodigoCarteira"),
      P::Campo<&C::ApelidoCarteira>("ApelidoCarteira"),
      P::Campo<&C::CodigoCarteiraBanco>("CodigoCarteiraBanco"),
      E::Campo<&C::CaracteristicaCarteira>("CaracteristicaCarteira"),
      E::Campo<&C::TipoDocumento>("TipoDocumento"),
      E::Campo<&C::TipoCarteira>("TipoCarteira"),
      E::Campo<&C::ResponEmissao>("ResponEmissao"),
      P::Campo<&C::LocalPagamento>("LocalPagamento"),
      E::Campo<&C::LayoutBoleto>("LayoutBoleto"),
      P::Campo<&C::NomeArquivoPersonalizado>("NomeArquivoPersonalizado"),
      P::Campo<&C::SequenciaRemessa>("SequenciaRemessa"),
      E::Campo<&C::LayoutRemessa>("LayoutRemessa"),
      E::Campo<&C::DistribuicaoBoleto>("DistribuicaoBoleto"),
      TMarvexObject::PropriedadeChave<TContaBancaria>(),
  };
  return kTabela;
}

}  // namespace marvex
