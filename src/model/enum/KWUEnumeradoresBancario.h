#pragma once
// The enumerations of bank accounts and of the boletos issued on them: the kind
// of account, the action on a registered title, document and portfolio types, who
// prints and who delivers the boleto, its layout, fine, late interest, protest and
// write-off instructions, the portfolio characteristic and the remittance layout.

#include <cstdint>
#include <string>

#include "model/enum/KWUEnumeradoresComum.h"
#include "platform/Types.h"

namespace marvex {

// The kind of an account of the financial module.
enum class TEnumTipoConta : uint8_t {
  ttfGerencial,
  ttfNumeraria,
  ttfMovimentacao,
  ttfNulo,
};

// The action requested for a bank title (boleto) in the exchange with the bank.
enum class TEnumAcaoTituloBancario : uint8_t {
  TEnumAcaoTituloBancario_Incluir,
  TEnumAcaoTituloBancario_Cancelar,
  TEnumAcaoTituloBancario_PagarEmCarteira,
  TEnumAcaoTituloBancario_Consistir,
  TEnumAcaoTituloBancario_AlterarValores,
  TEnumAcaoTituloBancario_AlterarData,
  TEnumAcaoTituloBancario_AlterarValor,
};

// The document type of a bank title.
enum class TEnumTipoDocumentoTituloBancario : uint8_t {
  TEnumTipoDocumentoTituloBancario_Tradicional,
  TEnumTipoDocumentoTituloBancario_Escritural,
};

// The portfolio type of a bank title (registered, simple, electronic).
enum class TEnumTipoCarteiraTituloBancario : uint8_t {
  TEnumTipoCarteiraTituloBancario_Registrada,
  TEnumTipoCarteiraTituloBancario_Simples,
  TEnumTipoCarteiraTituloBancario_Eletronica,
};

// Who delivers the printed boleto to the payer.
enum class TEnumDistribuicaoBoleto : uint8_t {
  TEnumDistribuicaoBoleto_NaoInformado,
  TEnumDistribuicaoBoleto_BancoDistribui,
  TEnumDistribuicaoBoleto_ClienteDistribui,
  TEnumDistribuicaoBoleto_BancoEnviaPorEmail,
};

// Who issues (prints) the boleto: the bank or the account holder.
enum class TEnumResponEmissaoTituloBancario : uint8_t {
  TEnumResponEmissaoTituloBancario_BancoEmite,
  TEnumResponEmissaoTituloBancario_CliEmite,
  TEnumResponEmissaoTituloBancario_BancoReemite,
  TEnumResponEmissaoTituloBancario_BancoNaoReemite,
};

// The print layout of the boleto.
enum class TEnumLayoutBoleto : uint8_t {
  TEnumLayoutBoleto_Padrao,
  TEnumLayoutBoleto_Carne,
  TEnumLayoutBoleto_Fatura,
  TEnumLayoutBoleto_PadraoEntrega,
  TEnumLayoutBoleto_Outro,
};

// How the fine for late payment is expressed; the code is a single sign.
enum class TEnumTipoDeMulta : uint8_t {
  TEnumTipoDeMulta_PercentualCorrigido,
  TEnumTipoDeMulta_Valor,
  TEnumTipoDeMulta_Percentual,
  TEnumTipoDeMulta_ValorCorrigido,
};

// How the late-payment interest is expressed.
enum class TEnumTipoDeJurosMora : uint8_t {
  TEnumTipoDeJurosMora_ValorDia,
  TEnumTipoDeJurosMora_TaxaMensal,
  TEnumTipoDeJurosMora_Isento,
  TEnumTipoDeJurosMora_ValorMensal,
  TEnumTipoDeJurosMora_TaxaDiaria,
};

// The protest instruction of the boleto.
enum class TEnumTipoDiasProtesto : uint8_t {
  TEnumTipoDiasProtesto_SemInstrucoes,
  TEnumTipoDiasProtesto_ProtestarDiasCorridos,
  TEnumTipoDiasProtesto_ProtestarDiasUteis,
  TEnumTipoDiasProtesto_NaoProtestar,
};

// The characteristic of the collection portfolio.
enum class TEnumCaracteristicaCarteira : uint8_t {
  TEnumCaracteristicaCarteira_Simples,
  TEnumCaracteristicaCarteira_Vinculada,
  TEnumCaracteristicaCarteira_Caucionada,
  TEnumCaracteristicaCarteira_Descontada,
  TEnumCaracteristicaCarteira_SimplesComRegistro,
  TEnumCaracteristicaCarteira_CaucionadaComRegistro,
  TEnumCaracteristicaCarteira_Vendor,
};

// The record width of the remittance file exchanged with the bank (240 or 400 positions).
enum class TEnumLayoutRemessa : uint8_t {
  TEnumLayoutRemessa_240,
  TEnumLayoutRemessa_400,
};

// The write-off (baixa) instruction of the boleto.
enum class TEnumInstrucaoBaixaTitulo : uint8_t {
  TEnumInstrucaoBaixaTitulo_SemInstrucoes,
  TEnumInstrucaoBaixaTitulo_Baixar,
  TEnumInstrucaoBaixaTitulo_NaoBaixar,
};

// Their conversions; TEnum inherits them (see KWUEnumeradores.h).
class TEnumConversoesBancario {
 public:
  TEnumConversoesBancario() = delete;

  // TEnumTipoConta: only "G", "N" and "M" are read; every other text is ttfNulo, whose
  // description and code are empty. ttfMovimentacao is described as a transfer.
  static std::string TipoConta(TEnumTipoConta pEnum);
  static std::string TipoContaToStr(TEnumTipoConta pEnum);
  static TEnumTipoConta TipoContaFromStr(const std::string& pValor);

  // TEnumAcaoTituloBancario: AlterarValores and AlterarValor share the code "V"; "V" reads as
  // AlterarValores. Any other text that is no code raises "Valor de enumerador".
  static std::string AcaoTituloBancario(TEnumAcaoTituloBancario pEnum);
  static std::string AcaoTituloBancarioToStr(TEnumAcaoTituloBancario pEnum);
  static TEnumAcaoTituloBancario AcaoTituloBancarioFromStr(const std::string& pValor);

  // TEnumTipoDocumentoTituloBancario: a text that is no code raises "Valor de enumerador".
  static std::string TipoDocumentoTituloBancario(TEnumTipoDocumentoTituloBancario pEnum);
  static std::string TipoDocumentoTituloBancarioToStr(TEnumTipoDocumentoTituloBancario pEnum);
  static TEnumTipoDocumentoTituloBancario TipoDocumentoTituloBancarioFromStr(
      const std::string& pValor);

  // TEnumTipoCarteiraTituloBancario: the description is the bare digit, as the code; a text
  // that is no code raises "Valor de enumerador".
  static std::string TipoCarteiraTituloBancario(TEnumTipoCarteiraTituloBancario pEnum);
  static std::string TipoCarteiraTituloBancarioToStr(TEnumTipoCarteiraTituloBancario pEnum);
  static TEnumTipoCarteiraTituloBancario TipoCarteiraTituloBancarioFromStr(
      const std::string& pValor);

  // TEnumDistribuicaoBoleto: the empty text is the code of NaoInformado; any text other than
  // "", "1", "2" and "3" raises "Valor de enumerador".
  static std::string DistribuicaoBoleto(TEnumDistribuicaoBoleto pEnum);
  static std::string DistribuicaoBoletoToStr(TEnumDistribuicaoBoleto pEnum);
  static TEnumDistribuicaoBoleto DistribuicaoBoletoFromStr(const std::string& pValor);

  // TEnumResponEmissaoTituloBancario: a text that is no code raises "Valor de enumerador".
  static std::string ResponEmissaoTituloBancario(TEnumResponEmissaoTituloBancario pEnum);
  static std::string ResponEmissaoTituloBancarioToStr(TEnumResponEmissaoTituloBancario pEnum);
  static TEnumResponEmissaoTituloBancario ResponEmissaoTituloBancarioFromStr(
      const std::string& pValor);

  // TEnumLayoutBoleto: a text that is no code reads as Padrao.
  static std::string LayoutBoleto(TEnumLayoutBoleto pEnum);
  static std::string LayoutBoletoToStr(TEnumLayoutBoleto pEnum);
  static TEnumLayoutBoleto LayoutBoletoFromStr(const std::string& pValor);

  // TEnumTipoDeMulta: only "#", "$" and "@" are read; every other text, "%" included, is
  // Percentual.
  static std::string TipoDeMulta(TEnumTipoDeMulta pEnum);
  static std::string TipoDeMultaToStr(TEnumTipoDeMulta pEnum);
  static TEnumTipoDeMulta TipoDeMultaFromStr(const std::string& pValor);

  // TEnumTipoDeJurosMora: only 2 to 5 are read; every other integer, 1 included, is ValorDia.
  static std::string TipoDeJurosMora(TEnumTipoDeJurosMora pEnum);
  static Integer TipoDeJurosMoraToInt(TEnumTipoDeJurosMora pEnum);
  static TEnumTipoDeJurosMora TipoDeJurosMoraFromInt(Integer pValor);

  // TEnumTipoDiasProtesto: only 1 to 3 are read; every other integer is SemInstrucoes.
  static std::string TipoDiasProtesto(TEnumTipoDiasProtesto pEnum);
  static Integer TipoDiasProtestoToInt(TEnumTipoDiasProtesto pEnum);
  static TEnumTipoDiasProtesto TipoDiasProtestoFromInt(Integer pValor);

  // TEnumCaracteristicaCarteira: the codes are compared without case of a-z; every text other
  // than "1" to "7" is Simples.
  static std::string CaracteristicaCarteira(TEnumCaracteristicaCarteira pEnum);
  static std::string CaracteristicaCarteiraToStr(TEnumCaracteristicaCarteira pEnum);
  static TEnumCaracteristicaCarteira CaracteristicaCarteiraFromStr(const std::string& pValor);

  // TEnumLayoutRemessa: only 240 is read; every other integer, 400 included, is 400 positions.
  static std::string LayoutRemessa(TEnumLayoutRemessa pEnum);
  static Integer LayoutRemessaToInt(TEnumLayoutRemessa pEnum);
  static TEnumLayoutRemessa LayoutRemessaFromInt(Integer pValor);

  // TEnumInstrucaoBaixaTitulo: only 1 and 2 are read; every other integer is SemInstrucoes.
  static std::string InstrucaoBaixaTitulo(TEnumInstrucaoBaixaTitulo pEnum);
  static Integer InstrucaoBaixaTituloToInt(TEnumInstrucaoBaixaTitulo pEnum);
  static TEnumInstrucaoBaixaTitulo InstrucaoBaixaTituloFromInt(Integer pValor);
};

}  // namespace marvex
