/*
 * Pairs each value of every banking enumeration type with its identifier as text. NomeEnumerador
 * reads these pairs, and both the check after each list and the one in KWUEnumeradoresNomes.cpp
 * compare them. Each specialisation stands alone. Its kLinhas is sized by its rows, and its alias
 * E lets MARVEX_NOME qualify every token. The MARVEX_CONFERE_NOMES line after it names the same
 * type. Row order matters beyond the checks, because NomeEnumerador first reads the row whose
 * index is the value's ordinal.
 */
#pragma once
// The identifier of every value of the enumeration types declared in
// KWUEnumeradoresBancario.h, in the order of their declaration: one Nomes<E> list
// per type (KWUEnumeradoresNomes.h says how a list is written and checked).
// Kept by hand beside the declarations, and apart from the other themes' lists
// so that a change here rebuilds only what reads this theme's names.

#include "model/enum/KWUEnumeradoresBancario.h"
#include "model/enum/KWUEnumeradoresNomes.h"

namespace marvex::enumeracao {

// Tables below keep one row per line.
// clang-format off

template <>
struct Nomes<TEnumTipoConta> {
  using E = TEnumTipoConta;
  // MARVEX_NOME expands to NomeValor<E>{E::v, #v}, so it needs the alias E above and a bare
  // enumerator. Writing TEnumTipoConta::ttfGerencial inside it would not compile. Writing
  // ttfGerencial gives the value E::ttfGerencial with the text "ttfGerencial". The array's length
  // is its row count, four here, and the checks compare that with the conversion table.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(ttfGerencial),
      MARVEX_NOME(ttfNumeraria),
      MARVEX_NOME(ttfMovimentacao),
      MARVEX_NOME(ttfNulo),
  };
};
// Comes after the list it names, so the list is complete when this check reads it.
MARVEX_CONFERE_NOMES(TEnumTipoConta);

template <>
struct Nomes<TEnumAcaoTituloBancario> {
  using E = TEnumAcaoTituloBancario;
  // Seven rows. AlterarValores and AlterarValor differ only by their last letter, so a row copied
  // without editing repeats a value. That shifts the values at later indexes, and the order checks
  // reject it.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumAcaoTituloBancario_Incluir),
      MARVEX_NOME(TEnumAcaoTituloBancario_Cancelar),
      MARVEX_NOME(TEnumAcaoTituloBancario_PagarEmCarteira),
      MARVEX_NOME(TEnumAcaoTituloBancario_Consistir),
      MARVEX_NOME(TEnumAcaoTituloBancario_AlterarValores),
      MARVEX_NOME(TEnumAcaoTituloBancario_AlterarData),
      MARVEX_NOME(TEnumAcaoTituloBancario_AlterarValor),
  };
};
MARVEX_CONFERE_NOMES(TEnumAcaoTituloBancario);

template <>
struct Nomes<TEnumTipoDocumentoTituloBancario> {
  using E = TEnumTipoDocumentoTituloBancario;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoDocumentoTituloBancario_Tradicional),
      MARVEX_NOME(TEnumTipoDocumentoTituloBancario_Escritural),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoDocumentoTituloBancario);

template <>
struct Nomes<TEnumTipoCarteiraTituloBancario> {
  using E = TEnumTipoCarteiraTituloBancario;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoCarteiraTituloBancario_Registrada),
      MARVEX_NOME(TEnumTipoCarteiraTituloBancario_Simples),
      MARVEX_NOME(TEnumTipoCarteiraTituloBancario_Eletronica),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoCarteiraTituloBancario);

template <>
struct Nomes<TEnumDistribuicaoBoleto> {
  using E = TEnumDistribuicaoBoleto;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumDistribuicaoBoleto_NaoInformado),
      MARVEX_NOME(TEnumDistribuicaoBoleto_BancoDistribui),
      MARVEX_NOME(TEnumDistribuicaoBoleto_ClienteDistribui),
      MARVEX_NOME(TEnumDistribuicaoBoleto_BancoEnviaPorEmail),
  };
};
MARVEX_CONFERE_NOMES(TEnumDistribuicaoBoleto);

template <>
struct Nomes<TEnumResponEmissaoTituloBancario> {
  using E = TEnumResponEmissaoTituloBancario;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumResponEmissaoTituloBancario_BancoEmite),
      MARVEX_NOME(TEnumResponEmissaoTituloBancario_CliEmite),
      MARVEX_NOME(TEnumResponEmissaoTituloBancario_BancoReemite),
      MARVEX_NOME(TEnumResponEmissaoTituloBancario_BancoNaoReemite),
  };
};
MARVEX_CONFERE_NOMES(TEnumResponEmissaoTituloBancario);

template <>
struct Nomes<TEnumLayoutBoleto> {
  using E = TEnumLayoutBoleto;
  // Rows are not grouped by meaning. PadraoEntrega stays between Fatura and Outro, and moving it
  // next to Padrao would fail the order checks.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumLayoutBoleto_Padrao),
      MARVEX_NOME(TEnumLayoutBoleto_Carne),
      MARVEX_NOME(TEnumLayoutBoleto_Fatura),
      MARVEX_NOME(TEnumLayoutBoleto_PadraoEntrega),
      MARVEX_NOME(TEnumLayoutBoleto_Outro),
  };
};
MARVEX_CONFERE_NOMES(TEnumLayoutBoleto);

template <>
struct Nomes<TEnumTipoDeMulta> {
  using E = TEnumTipoDeMulta;
  // Sorting these four rows by name would move three of them (only ValorCorrigido keeps index 3),
  // and the value-by-value checks would fail.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoDeMulta_PercentualCorrigido),
      MARVEX_NOME(TEnumTipoDeMulta_Valor),
      MARVEX_NOME(TEnumTipoDeMulta_Percentual),
      MARVEX_NOME(TEnumTipoDeMulta_ValorCorrigido),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoDeMulta);

template <>
struct Nomes<TEnumTipoDeJurosMora> {
  using E = TEnumTipoDeJurosMora;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoDeJurosMora_ValorDia),
      MARVEX_NOME(TEnumTipoDeJurosMora_TaxaMensal),
      MARVEX_NOME(TEnumTipoDeJurosMora_Isento),
      MARVEX_NOME(TEnumTipoDeJurosMora_ValorMensal),
      MARVEX_NOME(TEnumTipoDeJurosMora_TaxaDiaria),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoDeJurosMora);

template <>
struct Nomes<TEnumTipoDiasProtesto> {
  using E = TEnumTipoDiasProtesto;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoDiasProtesto_SemInstrucoes),
      MARVEX_NOME(TEnumTipoDiasProtesto_ProtestarDiasCorridos),
      MARVEX_NOME(TEnumTipoDiasProtesto_ProtestarDiasUteis),
      MARVEX_NOME(TEnumTipoDiasProtesto_NaoProtestar),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoDiasProtesto);

template <>
struct Nomes<TEnumCaracteristicaCarteira> {
  using E = TEnumCaracteristicaCarteira;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumCaracteristicaCarteira_Simples),
      MARVEX_NOME(TEnumCaracteristicaCarteira_Vinculada),
      MARVEX_NOME(TEnumCaracteristicaCarteira_Caucionada),
      MARVEX_NOME(TEnumCaracteristicaCarteira_Descontada),
      MARVEX_NOME(TEnumCaracteristicaCarteira_SimplesComRegistro),
      MARVEX_NOME(TEnumCaracteristicaCarteira_CaucionadaComRegistro),
      MARVEX_NOME(TEnumCaracteristicaCarteira_Vendor),
  };
};
MARVEX_CONFERE_NOMES(TEnumCaracteristicaCarteira);

template <>
struct Nomes<TEnumLayoutRemessa> {
  using E = TEnumLayoutRemessa;
  // The suffix is part of the identifier. For the first row, NomeEnumerador returns
  // "TEnumLayoutRemessa_240", never the bare digits.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumLayoutRemessa_240),
      MARVEX_NOME(TEnumLayoutRemessa_400),
  };
};
MARVEX_CONFERE_NOMES(TEnumLayoutRemessa);

template <>
struct Nomes<TEnumInstrucaoBaixaTitulo> {
  using E = TEnumInstrucaoBaixaTitulo;
  // Three rows, so a table for this type with a fourth value fails the count comparison before any
  // value is compared.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumInstrucaoBaixaTitulo_SemInstrucoes),
      MARVEX_NOME(TEnumInstrucaoBaixaTitulo_Baixar),
      MARVEX_NOME(TEnumInstrucaoBaixaTitulo_NaoBaixar),
  };
};
// Last list of this theme. A further banking type needs its own specialisation and check line
// here, plus its own line in KWUEnumeradoresNomes.cpp.
MARVEX_CONFERE_NOMES(TEnumInstrucaoBaixaTitulo);

// clang-format on

}  // namespace marvex::enumeracao
