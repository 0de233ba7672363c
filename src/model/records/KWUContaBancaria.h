#pragma once
// TContaBancaria: a bank account with its holder, its boleto wallet and the
// settings of the remittance files exchanged with the bank.

#include <memory>
#include <span>
#include <string>

#include "common/KWUPropriedades.h"
#include "model/enum/KWUEnumeradoresBancario.h"
#include "model/records/KWUMarvexObject.h"
#include "model/records/KWUParceiro.h"
#include "platform/Types.h"

namespace marvex {

class TContaBancaria : public TMarvexObject {
 public:
  // An account keyed by `pChave` (key rule applies) with the defaults below.
  explicit TContaBancaria(const std::string& pChave = {});
  // An account keyed by the decimal text of `pChave`.
  explicit TContaBancaria(Int64 pChave);

  // The account holder, owned by the account; null when there is none.
  TParceiro* Titular() const { return FTitular.get(); }
  // Holds `value` (null allowed), freeing the holder held before.
  void Titular(std::unique_ptr<TParceiro> value) { FTitular = std::move(value); }

  const std::string& CodigoBanco() const { return FCodigoBanco; }
  // Stores the trimmed value padded on the left with "0" to three
  // characters; a longer value is kept whole ("" is stored as "000").
  void CodigoBanco(const std::string& value);

  std::string NomeBanco;
  std::string NumeroAgencia;  // branch (agency) number
  std::string DigitoAgencia;  // agency check digit
  std::string AgenciaFicticia;
  std::string ContaCorrente;        // account number
  std::string DigitoContaCorrente;  // account check digit as entered

  // "0" when the check digit, trimmed, is a capital "X" (banks that print
  // X compute with 0); otherwise DigitoContaCorrente exactly as stored.
  std::string DigitoContaCorrenteCalc() const;

  std::string DigitoVerificadorAgenciaConta;  // check digit of agency and account together
  std::string CodigoModalidade;
  std::string CodigoCedente;      // beneficiary code at the bank
  std::string CodigoConvenio;     // agreement code
  std::string CodigoTransmissao;  // transmission code of remittance files
  std::string CodigoGeracao = "3";
  std::string Carteira;  // wallet
  Integer CodigoCarteira = 0;
  std::string ApelidoCarteira;  // wallet nickname
  std::string CodigoCarteiraBanco;
  TEnumCaracteristicaCarteira CaracteristicaCarteira =
      TEnumCaracteristicaCarteira::TEnumCaracteristicaCarteira_Simples;
  TEnumTipoDocumentoTituloBancario TipoDocumento =
      TEnumTipoDocumentoTituloBancario::TEnumTipoDocumentoTituloBancario_Escritural;
  TEnumTipoCarteiraTituloBancario TipoCarteira =
      TEnumTipoCarteiraTituloBancario::TEnumTipoCarteiraTituloBancario_Registrada;
  TEnumResponEmissaoTituloBancario ResponEmissao =
      TEnumResponEmissaoTituloBancario::TEnumResponEmissaoTituloBancario_CliEmite;
  std::string LocalPagamento;  // place-of-payment text
  TEnumLayoutBoleto LayoutBoleto = TEnumLayoutBoleto::TEnumLayoutBoleto_Padrao;
  std::string NomeArquivoPersonalizado;
  Integer SequenciaRemessa = 0;  // remittance sequence number
  TEnumLayoutRemessa LayoutRemessa = TEnumLayoutRemessa::TEnumLayoutRemessa_400;
  TEnumDistribuicaoBoleto DistribuicaoBoleto =
      TEnumDistribuicaoBoleto::TEnumDistribuicaoBoleto_NaoInformado;

  // Its properties in the order above (the holder left out), then Chave.
  static std::span<const TPropriedade<TContaBancaria>> Propriedades();

 private:
  std::unique_ptr<TParceiro> FTitular;
  std::string FCodigoBanco;
};

}  // namespace marvex
