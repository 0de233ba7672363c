/*
 * Supplies, for every enumeration type of every theme header, a Nomes specialisation whose
 * constexpr kLinhas array maps each value to the exact text of its identifier, and defines
 * MARVEX_NOME to build those rows. The text is produced by stringizing the same token that names
 * the value, so the two cannot disagree, and renaming a value changes its text. The nested
 * namespace definition needs C++17, where a static constexpr data member is implicitly inline, so
 * each kLinhas needs no definition outside its struct even when several translation units include
 * this header. The array bound is deduced from the row count.
 */
#pragma once
// The identifier of every value of every enumeration type, in the order of
// its declaration; read through NomeEnumerador (KWUEnumeradoresNomes.h).
// Produced once from the enumeration declarations by a throwaway script; kept
// by hand since, beside the declarations. Every tables header includes this
// one. Each list is followed by MARVEX_CONFERE_NOMES(type);, so that a list out
// of the declaration's order or one that lacks a declared value fails to build
// at that line, naming the type (the errors after it name the entry); a type
// without a list fails at its table's check. A list is checked again wherever
// it is read (every conversion of the engine, KWUEnumeradoresEngine.h, and
// NomeEnumerador).

#include "model/enum/KWUEnumeradoresBancario.h"
#include "model/enum/KWUEnumeradoresDispositivos.h"
#include "model/enum/KWUEnumeradoresEngine.h"
#include "model/enum/KWUEnumeradoresFiscal.h"
#include "model/enum/KWUEnumeradoresIntegracao.h"
#include "model/enum/KWUEnumeradoresMiddleware.h"
#include "model/enum/KWUEnumeradoresPagamento.h"
#include "model/enum/KWUEnumeradoresParceiro.h"
#include "model/enum/KWUEnumeradoresSistema.h"
#include "model/enum/KWUEnumeradoresTributos.h"
#include "model/enum/KWUEnumeradoresUF.h"
#include "model/enum/KWUEnumeradoresVendas.h"

namespace marvex::enumeracao {

// Tables below keep one row per line.
// clang-format off

// One specialisation of Nomes (KWUEnumeradoresEngine.h) per type: `kLinhas`,
// one MARVEX_NOME per value, ascending by ordinal, and its check.

// A row whose text is the identifier itself, so that the two cannot differ.
#define MARVEX_NOME(v) NomeValor<E>{E::v, #v}

// KWUEnumeradoresBancario.h

template <>
struct Nomes<TEnumTipoConta> {
  using E = TEnumTipoConta;
  // MARVEX_NOME(ttfGerencial) expands to NomeValor<E>{E::ttfGerencial, "ttfGerencial"}, with E the
  // alias declared just above; that is why every struct declares E before kLinhas. The string
  // literal has static storage, so the text stays valid for the whole program. Four rows here,
  // with ttfNulo last at index 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(ttfGerencial),
      MARVEX_NOME(ttfNumeraria),
      MARVEX_NOME(ttfMovimentacao),
      MARVEX_NOME(ttfNulo),
  };
};
// Placed after the struct's closing brace: an explicit specialisation must be declared before the
// first use that would instantiate Nomes<TEnumTipoConta>, and a use written above it would refer
// to the primary template and make the later specialisation ill-formed.
MARVEX_CONFERE_NOMES(TEnumTipoConta);

template <>
struct Nomes<TEnumAcaoTituloBancario> {
  using E = TEnumAcaoTituloBancario;
  // Seven rows, 0 to 6. The last three share the Alterar stem (AlterarValores at 4, AlterarData at
  // 5, AlterarValor at 6); each row is matched to its value by the full identifier, so
  // AlterarValor and AlterarValores stay separate rows with separate texts.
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
  // Two rows: TEnumTipoDocumentoTituloBancario_Tradicional at 0 and
  // TEnumTipoDocumentoTituloBancario_Escritural at 1.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoDocumentoTituloBancario_Tradicional),
      MARVEX_NOME(TEnumTipoDocumentoTituloBancario_Escritural),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoDocumentoTituloBancario);

template <>
struct Nomes<TEnumTipoCarteiraTituloBancario> {
  using E = TEnumTipoCarteiraTituloBancario;
  // Three rows. A trailing comma after the last row is allowed in a braced initializer, so
  // appending a value adds one line and leaves the previous last row untouched.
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
  // Four rows; TEnumDistribuicaoBoleto_NaoInformado takes index 0 and the three others follow at 1
  // to 3.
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
  // Four rows, 0 to 3. The identifiers carry the shortened Respon stem of the type name, and that
  // stem is part of each row's text.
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
  // Five rows; TEnumLayoutBoleto_Outro is the last, at index 4, right after
  // TEnumLayoutBoleto_PadraoEntrega at 3.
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
  // Four rows whose positions follow no pattern in the names: PercentualCorrigido at 0, Valor at
  // 1, Percentual at 2, ValorCorrigido at 3. Sorting them by text would put them out of
  // declaration order.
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
  // Five rows: ValorDia 0, TaxaMensal 1, Isento 2, ValorMensal 3, TaxaDiaria 4; the daily and
  // monthly forms are not adjacent.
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
  // Four rows: SemInstrucoes at 0 and NaoProtestar at 3, with the two Protestar variants at 1 and
  // 2.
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
  // Seven rows, 0 to 6; TEnumCaracteristicaCarteira_Vendor is last at 6, after the two ComRegistro
  // values at 4 and 5.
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
  // Two rows whose identifiers end in numbers; those numbers are only part of the text and do not
  // set the index, which is 0 for TEnumLayoutRemessa_240 and 1 for TEnumLayoutRemessa_400.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumLayoutRemessa_240),
      MARVEX_NOME(TEnumLayoutRemessa_400),
  };
};
MARVEX_CONFERE_NOMES(TEnumLayoutRemessa);

template <>
struct Nomes<TEnumInstrucaoBaixaTitulo> {
  using E = TEnumInstrucaoBaixaTitulo;
  // Three rows; SemInstrucoes at 0, then Baixar at 1 and NaoBaixar at 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumInstrucaoBaixaTitulo_SemInstrucoes),
      MARVEX_NOME(TEnumInstrucaoBaixaTitulo_Baixar),
      MARVEX_NOME(TEnumInstrucaoBaixaTitulo_NaoBaixar),
  };
};
MARVEX_CONFERE_NOMES(TEnumInstrucaoBaixaTitulo);

// KWUEnumeradoresDispositivos.h

template <>
struct Nomes<TEnumModeloImpressora> {
  using E = TEnumModeloImpressora;
  // Fifteen rows, 0 to 14, from miNenhuma at 0 to miExterno at 14; an index of 0 reads the
  // miNenhuma row.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(miNenhuma),
      MARVEX_NOME(miDaruma),
      MARVEX_NOME(miEpson),
      MARVEX_NOME(miBematech),
      MARVEX_NOME(miSweda),
      MARVEX_NOME(miEscVox),
      MARVEX_NOME(miDiebold),
      MARVEX_NOME(miEpsonP2),
      MARVEX_NOME(miCustomPos),
      MARVEX_NOME(miPosStar),
      MARVEX_NOME(miZJiang),
      MARVEX_NOME(miGPrinter),
      MARVEX_NOME(miDatecs),
      MARVEX_NOME(miEscSunmi),
      MARVEX_NOME(miExterno),
  };
};
MARVEX_CONFERE_NOMES(TEnumModeloImpressora);

template <>
struct Nomes<TEnumTipoComunicacaoImpressora> {
  using E = TEnumTipoComunicacaoImpressora;
  // Five rows; TEnumTipoComunicacaoImpressora_Normal at 0 and four others at 1 to 4.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoComunicacaoImpressora_Normal),
      MARVEX_NOME(TEnumTipoComunicacaoImpressora_PPLA),
      MARVEX_NOME(TEnumTipoComunicacaoImpressora_PPLB),
      MARVEX_NOME(TEnumTipoComunicacaoImpressora_ZPLII),
      MARVEX_NOME(TEnumTipoComunicacaoImpressora_EPL2),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoComunicacaoImpressora);

template <>
struct Nomes<TEnumDPIImpressora> {
  using E = TEnumDPIImpressora;
  // Three rows, 0 to 2; as in the other lists, the digits in the identifiers are text and play no
  // part in the index.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumDPIImpressora_203),
      MARVEX_NOME(TEnumDPIImpressora_300),
      MARVEX_NOME(TEnumDPIImpressora_600),
  };
};
MARVEX_CONFERE_NOMES(TEnumDPIImpressora);

template <>
struct Nomes<TEnumOrientacaoEtiqueta> {
  using E = TEnumOrientacaoEtiqueta;
  // Five rows. Nulo is 0 and Normal is 1; the numbered identifiers then run 270, 180, 90 at
  // indices 2, 3 and 4, so the number in the name falls as the index rises. Sorting rows by that
  // number would reverse the last three.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumOrientacaoEtiqueta_Nulo),
      MARVEX_NOME(TEnumOrientacaoEtiqueta_Normal),
      MARVEX_NOME(TEnumOrientacaoEtiqueta_270),
      MARVEX_NOME(TEnumOrientacaoEtiqueta_180),
      MARVEX_NOME(TEnumOrientacaoEtiqueta_90),
  };
};
MARVEX_CONFERE_NOMES(TEnumOrientacaoEtiqueta);

template <>
struct Nomes<TEnumExibeCodigoBarraEtiqueta> {
  using E = TEnumExibeCodigoBarraEtiqueta;
  // Three rows: Padrao 0, Sim 1, Nao 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumExibeCodigoBarraEtiqueta_Padrao),
      MARVEX_NOME(TEnumExibeCodigoBarraEtiqueta_Sim),
      MARVEX_NOME(TEnumExibeCodigoBarraEtiqueta_Nao),
  };
};
MARVEX_CONFERE_NOMES(TEnumExibeCodigoBarraEtiqueta);

template <>
struct Nomes<TEnumUnidadeImpressora> {
  using E = TEnumUnidadeImpressora;
  // Four rows, Milimetros at 0 through DecimoDeMilimetros at 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumUnidadeImpressora_Milimetros),
      MARVEX_NOME(TEnumUnidadeImpressora_Polegadas),
      MARVEX_NOME(TEnumUnidadeImpressora_Dots),
      MARVEX_NOME(TEnumUnidadeImpressora_DecimoDeMilimetros),
  };
};
MARVEX_CONFERE_NOMES(TEnumUnidadeImpressora);

template <>
struct Nomes<TEnumTipoCodBarraImpressora> {
  using E = TEnumTipoCodBarraImpressora;
  // Eleven rows. The numbers in the identifiers are not an ordering key: EAN13 at 0 comes before
  // EAN8 at 1, and CODE128 at 4 before CODE39 at 5 and CODE93 at 6; CODE11 is last, at 10.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoCodBarraImpressora_EAN13),
      MARVEX_NOME(TEnumTipoCodBarraImpressora_EAN8),
      MARVEX_NOME(TEnumTipoCodBarraImpressora_STANDARD),
      MARVEX_NOME(TEnumTipoCodBarraImpressora_INTERLEAVED),
      MARVEX_NOME(TEnumTipoCodBarraImpressora_CODE128),
      MARVEX_NOME(TEnumTipoCodBarraImpressora_CODE39),
      MARVEX_NOME(TEnumTipoCodBarraImpressora_CODE93),
      MARVEX_NOME(TEnumTipoCodBarraImpressora_UPCA),
      MARVEX_NOME(TEnumTipoCodBarraImpressora_CODABAR),
      MARVEX_NOME(TEnumTipoCodBarraImpressora_MSI),
      MARVEX_NOME(TEnumTipoCodBarraImpressora_CODE11),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoCodBarraImpressora);

template <>
struct Nomes<TEnumSerialParity> {
  using E = TEnumSerialParity;
  // Five rows: None 0, Odd 1, Even 2, Mark 3, Space 4.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumSerialParity_None),
      MARVEX_NOME(TEnumSerialParity_Odd),
      MARVEX_NOME(TEnumSerialParity_Even),
      MARVEX_NOME(TEnumSerialParity_Mark),
      MARVEX_NOME(TEnumSerialParity_Space),
  };
};
MARVEX_CONFERE_NOMES(TEnumSerialParity);

template <>
struct Nomes<TEnumSerialStop> {
  using E = TEnumSerialStop;
  // Three rows; TEnumSerialStop_1eMeio sits between _1 and _2 at index 1, and its text includes
  // the eMeio suffix as written.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumSerialStop_1),
      MARVEX_NOME(TEnumSerialStop_1eMeio),
      MARVEX_NOME(TEnumSerialStop_2),
  };
};
MARVEX_CONFERE_NOMES(TEnumSerialStop);

template <>
struct Nomes<TEnumHandShake> {
  using E = TEnumHandShake;
  // Four rows with Nenhum at 0. Underscores inside an identifier, as in TEnumHandShake_XON_XOFF at
  // 1, are kept in the stringized text.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumHandShake_Nenhum),
      MARVEX_NOME(TEnumHandShake_XON_XOFF),
      MARVEX_NOME(TEnumHandShake_RTS_CTS),
      MARVEX_NOME(TEnumHandShake_DTR_DSR),
  };
};
MARVEX_CONFERE_NOMES(TEnumHandShake);

template <>
struct Nomes<TEnumLampadaSinaleira> {
  using E = TEnumLampadaSinaleira;
  // Four rows; DesligarTodas is last, at index 3, after the three lamp colours at 0 to 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumLampadaSinaleira_Verde),
      MARVEX_NOME(TEnumLampadaSinaleira_Amarela),
      MARVEX_NOME(TEnumLampadaSinaleira_Vermelha),
      MARVEX_NOME(TEnumLampadaSinaleira_DesligarTodas),
  };
};
MARVEX_CONFERE_NOMES(TEnumLampadaSinaleira);

template <>
struct Nomes<TEnumEnvioEmail> {
  using E = TEnumEnvioEmail;
  // Three rows: eeNaoEnvia 0, eeEnviaManual 1, eeEnviaAutomatico 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(eeNaoEnvia),
      MARVEX_NOME(eeEnviaManual),
      MARVEX_NOME(eeEnviaAutomatico),
  };
};
MARVEX_CONFERE_NOMES(TEnumEnvioEmail);

template <>
struct Nomes<TEnumEmailSituacao> {
  using E = TEnumEmailSituacao;
  // Eight rows: esPendente at 0 and esEnviado at 1, then six error values from esErroNoEnvio at 2
  // to esErroEnvioOutros at 7.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(esPendente),
      MARVEX_NOME(esEnviado),
      MARVEX_NOME(esErroNoEnvio),
      MARVEX_NOME(esErroEnvioMailTo),
      MARVEX_NOME(esErroEnvioCCList),
      MARVEX_NOME(esErroEnvioBCCList),
      MARVEX_NOME(esErroEnvioMailFrom),
      MARVEX_NOME(esErroEnvioOutros),
  };
};
MARVEX_CONFERE_NOMES(TEnumEmailSituacao);

template <>
struct Nomes<TEnumEmailCriptografia> {
  using E = TEnumEmailCriptografia;
  // Three rows. The ec prefix is also used by TEnumEstadoCivil's identifiers further on; the E::
  // qualification ties each row to this type.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(ecSemCriptografia),
      MARVEX_NOME(ecSSL),
      MARVEX_NOME(ecTLS),
  };
};
MARVEX_CONFERE_NOMES(TEnumEmailCriptografia);

// KWUEnumeradoresFiscal.h

template <>
struct Nomes<TEnumModeloDocumento> {
  using E = TEnumModeloDocumento;
  // Nine rows. mdInvalido (5) and mdVazio (6) are not at the end: mdCTe (7) and mdMDFe (8) follow
  // them, so the last row is not one of those two values.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(mdCupomFiscal),
      MARVEX_NOME(mdNFCe),
      MARVEX_NOME(mdNFe),
      MARVEX_NOME(mdCFeSAT),
      MARVEX_NOME(mdNFSe),
      MARVEX_NOME(mdInvalido),
      MARVEX_NOME(mdVazio),
      MARVEX_NOME(mdCTe),
      MARVEX_NOME(mdMDFe),
  };
};
MARVEX_CONFERE_NOMES(TEnumModeloDocumento);

template <>
struct Nomes<TEnumModeloFiscalCFRef> {
  using E = TEnumModeloFiscalCFRef;
  // Three rows, cfRefMaqReg at 0 to cfRefECF at 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(cfRefMaqReg),
      MARVEX_NOME(cfRefPDV),
      MARVEX_NOME(cfRefECF),
  };
};
MARVEX_CONFERE_NOMES(TEnumModeloFiscalCFRef);

template <>
struct Nomes<TEnumModeloFiscalNFRef> {
  using E = TEnumModeloFiscalNFRef;
  // A single row, so kLinhas has one element and 0 is its only valid index. That is the smallest a
  // list can be: an array with no bound and an empty initializer is ill-formed.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(NFRefModelo11A),
  };
};
MARVEX_CONFERE_NOMES(TEnumModeloFiscalNFRef);

template <>
struct Nomes<TEnumTipoDocumentoFiscal> {
  using E = TEnumTipoDocumentoFiscal;
  // Three rows; tpNaoInformado takes index 0, ahead of tpEntrada at 1 and tpSaida at 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tpNaoInformado),
      MARVEX_NOME(tpEntrada),
      MARVEX_NOME(tpSaida),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoDocumentoFiscal);

template <>
struct Nomes<TEnumFinalidadeNfe> {
  using E = TEnumFinalidadeNfe;
  // Five rows with fnNaoDefinido last at index 4. The fn prefix is shared with TEnumFlagNfe's
  // identifiers below; since every row names E::fn..., a value of one type cannot be listed under
  // the other.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(fnNormal),
      MARVEX_NOME(fnComplementar),
      MARVEX_NOME(fnAjuste),
      MARVEX_NOME(fnDevolucao),
      MARVEX_NOME(fnNaoDefinido),
  };
};
MARVEX_CONFERE_NOMES(TEnumFinalidadeNfe);

template <>
struct Nomes<TEnumTipoNota> {
  using E = TEnumTipoNota;
  // Three rows: tnAmbas 0, tnFatura 1, tnNotaFiscal 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tnAmbas),
      MARVEX_NOME(tnFatura),
      MARVEX_NOME(tnNotaFiscal),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoNota);

template <>
struct Nomes<TEnumTipoNFEspecial> {
  using E = TEnumTipoNFEspecial;
  // Three rows; tneNulo is last at index 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tneAvulsa),
      MARVEX_NOME(tneImportada),
      MARVEX_NOME(tneNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoNFEspecial);

template <>
struct Nomes<TEnumTipoDocumento> {
  using E = TEnumTipoDocumento;
  // Two rows: TEnumTipoDocumento_RG at 0 and TEnumTipoDocumento_IE at 1.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoDocumento_RG),
      MARVEX_NOME(TEnumTipoDocumento_IE),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoDocumento);

template <>
struct Nomes<TEnumVersaoNfe> {
  using E = TEnumVersaoNfe;
  // Three rows: vn310 at 0, vn400 at 1, vnNaoDefinido at 2; the digits are part of the identifier
  // text only.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(vn310),
      MARVEX_NOME(vn400),
      MARVEX_NOME(vnNaoDefinido),
  };
};
MARVEX_CONFERE_NOMES(TEnumVersaoNfe);

template <>
struct Nomes<TEnumVersaoMDFe> {
  using E = TEnumVersaoMDFe;
  // Two rows: vm300 at 0 and vmNaoDefinido at 1.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(vm300),
      MARVEX_NOME(vmNaoDefinido),
  };
};
MARVEX_CONFERE_NOMES(TEnumVersaoMDFe);

template <>
struct Nomes<TEnumAmbienteSEFAZ> {
  using E = TEnumAmbienteSEFAZ;
  // Two rows: amProducao at 0 and amHomologacao at 1.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(amProducao),
      MARVEX_NOME(amHomologacao),
  };
};
MARVEX_CONFERE_NOMES(TEnumAmbienteSEFAZ);

template <>
struct Nomes<TEnumTipoEmissao> {
  using E = TEnumTipoEmissao;
  // Four rows; TEnumTipoEmissao_Normal at 0 and TEnumTipoEmissao_OffLine last at 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoEmissao_Normal),
      MARVEX_NOME(TEnumTipoEmissao_SVCAN),
      MARVEX_NOME(TEnumTipoEmissao_SVCRS),
      MARVEX_NOME(TEnumTipoEmissao_OffLine),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoEmissao);

template <>
struct Nomes<TEnumFlagNfe> {
  using E = TEnumFlagNfe;
  // Nine rows with fnNulo last, at index 8. fnEnviandoAoSefaz sits at 5, between fnInutilizada and
  // fnDenegada; positions follow the declaration, not any grouping by name.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(fnNaoEnviada),
      MARVEX_NOME(fnAutorizada),
      MARVEX_NOME(fnRejeitada),
      MARVEX_NOME(fnCancelada),
      MARVEX_NOME(fnInutilizada),
      MARVEX_NOME(fnEnviandoAoSefaz),
      MARVEX_NOME(fnDenegada),
      MARVEX_NOME(fnErroImportacao),
      MARVEX_NOME(fnNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumFlagNfe);

template <>
struct Nomes<TEnumSituacaoGuarda> {
  using E = TEnumSituacaoGuarda;
  // Eighteen rows, 0 to 17: sgNulo at 0 and sgProcessamentoManifestacaoPendente at 17. With this
  // many rows, inserting a value in the middle moves every later row up by one index.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(sgNulo),
      MARVEX_NOME(sgNaoProcessado),
      MARVEX_NOME(sgAEnviar),
      MARVEX_NOME(sgEnviado),
      MARVEX_NOME(sgEnviadoContingencia),
      MARVEX_NOME(sgAguardandoVerificacao),
      MARVEX_NOME(sgSefazInoperante),
      MARVEX_NOME(sgErroValidacao),
      MARVEX_NOME(sgErroEnvio),
      MARVEX_NOME(sgDenegado),
      MARVEX_NOME(sgCancelada),
      MARVEX_NOME(sgInutilizada),
      MARVEX_NOME(sgInutilizacaoRejeitada),
      MARVEX_NOME(sgCancelamentoRejeitado),
      MARVEX_NOME(sgResumoDFe),
      MARVEX_NOME(sgAguardandoDownloadDFe),
      MARVEX_NOME(sgEncerrado),
      MARVEX_NOME(sgProcessamentoManifestacaoPendente),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoGuarda);

template <>
struct Nomes<TEnumOperacaoGuarda> {
  using E = TEnumOperacaoGuarda;
  // Four rows: ogNaoDefinido 0, ogOutros 1, then ogVenda 2 and ogCancelamento 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(ogNaoDefinido),
      MARVEX_NOME(ogOutros),
      MARVEX_NOME(ogVenda),
      MARVEX_NOME(ogCancelamento),
  };
};
MARVEX_CONFERE_NOMES(TEnumOperacaoGuarda);

template <>
struct Nomes<TEnumMensageriaDfe> {
  using E = TEnumMensageriaDfe;
  // Four rows, TEnumMensageriaDfe_MarvexMiddleware at 0 through TEnumMensageriaDfe_MDFe at 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumMensageriaDfe_MarvexMiddleware),
      MARVEX_NOME(TEnumMensageriaDfe_EmiteNfe),
      MARVEX_NOME(TEnumMensageriaDfe_CTe),
      MARVEX_NOME(TEnumMensageriaDfe_MDFe),
  };
};
MARVEX_CONFERE_NOMES(TEnumMensageriaDfe);

template <>
struct Nomes<TEnumIdentificadorDestinatario> {
  using E = TEnumIdentificadorDestinatario;
  // Two rows. These identifiers have no underscore between the type name and the suffix, so
  // neither does their text.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumIdentificadorDestinatarioSefaz),
      MARVEX_NOME(TEnumIdentificadorDestinatarioReceitaFederal),
  };
};
MARVEX_CONFERE_NOMES(TEnumIdentificadorDestinatario);

template <>
struct Nomes<TEnumCertificadoTipo> {
  using E = TEnumCertificadoTipo;
  // Two rows: TEnumCertificadoTipo_A1 at 0 and TEnumCertificadoTipo_A3 at 1.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumCertificadoTipo_A1),
      MARVEX_NOME(TEnumCertificadoTipo_A3),
  };
};
MARVEX_CONFERE_NOMES(TEnumCertificadoTipo);

template <>
struct Nomes<TEnumIdDestinoOperacao> {
  using E = TEnumIdDestinoOperacao;
  // Four rows; doNaoInformado at 0, then three at 1 to 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(doNaoInformado),
      MARVEX_NOME(doOperacaoInterna),
      MARVEX_NOME(doOperacaoInterestadual),
      MARVEX_NOME(doOperacaoComExterior),
  };
};
MARVEX_CONFERE_NOMES(TEnumIdDestinoOperacao);

template <>
struct Nomes<TEnumIndicadorPresenca> {
  using E = TEnumIndicadorPresenca;
  // Eight rows: ipNaoInformado at 0 and ipNaoSeAplica at 1, ending with ipOperacaoNaoPresencial at
  // 7.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(ipNaoInformado),
      MARVEX_NOME(ipNaoSeAplica),
      MARVEX_NOME(ipOperacaoPresencial),
      MARVEX_NOME(ipOperacaoPelaInternet),
      MARVEX_NOME(ipOperacaoPorTelefone),
      MARVEX_NOME(ipNFCeEmOperacaoEntregaADomicilio),
      MARVEX_NOME(ipOperacaoPresForaEstab),
      MARVEX_NOME(ipOperacaoNaoPresencial),
  };
};
MARVEX_CONFERE_NOMES(TEnumIndicadorPresenca);

template <>
struct Nomes<TEnumIndicadorPagamento> {
  using E = TEnumIndicadorPagamento;
  // Three rows; TEnumIndicadorPagamento_NaoInformado at 0.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumIndicadorPagamento_NaoInformado),
      MARVEX_NOME(TEnumIndicadorPagamento_AVista),
      MARVEX_NOME(TEnumIndicadorPagamento_APrazo),
  };
};
MARVEX_CONFERE_NOMES(TEnumIndicadorPagamento);

template <>
struct Nomes<TEnumModalidadeFrete> {
  using E = TEnumModalidadeFrete;
  // Six rows, tfEmitente at 0 to tfSemFrete at 5. The tf prefix recurs in TEnumTipoPagamento,
  // TEnumTipoProduto, TEnumSituacaoItem, TEnumTipoEntrega, TEnumComissaoSobre and others; the E::
  // qualification is what ties each row to this type.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tfEmitente),
      MARVEX_NOME(tfDestinatario),
      MARVEX_NOME(tfTerceiro),
      MARVEX_NOME(tfProprioEmitente),
      MARVEX_NOME(tfProprioDestinatario),
      MARVEX_NOME(tfSemFrete),
  };
};
MARVEX_CONFERE_NOMES(TEnumModalidadeFrete);

template <>
struct Nomes<TEnumRegraCodigoFiscal> {
  using E = TEnumRegraCodigoFiscal;
  // Four rows, ChaveInterna at 0 to CodigoExterno at 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumRegraCodigoFiscal_ChaveInterna),
      MARVEX_NOME(TEnumRegraCodigoFiscal_ReferenciaBasica),
      MARVEX_NOME(TEnumRegraCodigoFiscal_ReferenciaGrade),
      MARVEX_NOME(TEnumRegraCodigoFiscal_CodigoExterno),
  };
};
MARVEX_CONFERE_NOMES(TEnumRegraCodigoFiscal);

template <>
struct Nomes<TEnumCancelamentoSefaz> {
  using E = TEnumCancelamentoSefaz;
  // Four rows: csNaoSeAplica 0, csAutenticado 1, csNaoAutenticado 2, csDuvida 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(csNaoSeAplica),
      MARVEX_NOME(csAutenticado),
      MARVEX_NOME(csNaoAutenticado),
      MARVEX_NOME(csDuvida),
  };
};
MARVEX_CONFERE_NOMES(TEnumCancelamentoSefaz);

template <>
struct Nomes<TEnumOrigemCancelamento> {
  using E = TEnumOrigemCancelamento;
  // Three rows; ocNulo is last at 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(ocCheckout),
      MARVEX_NOME(ocBackoffice),
      MARVEX_NOME(ocNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumOrigemCancelamento);

template <>
struct Nomes<TEnumSituacaoCancelamento> {
  using E = TEnumSituacaoCancelamento;
  // Five rows; scEstornado is last at 4, after scOutros at 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(scVendaCanceladaNoECF),
      MARVEX_NOME(scDevolucao),
      MARVEX_NOME(scTransacaoCancelada),
      MARVEX_NOME(scOutros),
      MARVEX_NOME(scEstornado),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoCancelamento);

template <>
struct Nomes<TEnumSitImpressaoEstorno> {
  using E = TEnumSitImpressaoEstorno;
  // Three rows; sieNulo is last at 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(sieImpressa),
      MARVEX_NOME(siePendente),
      MARVEX_NOME(sieNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumSitImpressaoEstorno);

template <>
struct Nomes<TEnumSituacaoDocEmitido> {
  using E = TEnumSituacaoDocEmitido;
  // Three rows with tfCancelada first, at 0. TEnumSituacaoItem has tfCancelado; each row's text is
  // the spelling its own type declares, so the two never compare equal.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tfCancelada),
      MARVEX_NOME(tfAberta),
      MARVEX_NOME(tfQuitada),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoDocEmitido);

template <>
struct Nomes<TEnumModoEnvioNFSe> {
  using E = TEnumModoEnvioNFSe;
  // Four rows, Automatico at 0 to Unitario at 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumModoEnvioNFSe_Automatico),
      MARVEX_NOME(TEnumModoEnvioNFSe_LoteSincrono),
      MARVEX_NOME(TEnumModoEnvioNFSe_LoteAssincrono),
      MARVEX_NOME(TEnumModoEnvioNFSe_Unitario),
  };
};
MARVEX_CONFERE_NOMES(TEnumModoEnvioNFSe);

template <>
struct Nomes<TEnumMotivoCancelamentoNFSe> {
  using E = TEnumMotivoCancelamentoNFSe;
  // Three rows, ErroDeEmissao at 0 to RPSCanceladoNaEmissao at 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumMotivoCancelamentoNFSe_ErroDeEmissao),
      MARVEX_NOME(TEnumMotivoCancelamentoNFSe_ServicoNaoConcluido),
      MARVEX_NOME(TEnumMotivoCancelamentoNFSe_RPSCanceladoNaEmissao),
  };
};
MARVEX_CONFERE_NOMES(TEnumMotivoCancelamentoNFSe);

template <>
struct Nomes<TEnumTipoImpressao> {
  using E = TEnumTipoImpressao;
  // Two rows: Retrato at 0 and Paisagem at 1.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoImpressao_Retrato),
      MARVEX_NOME(TEnumTipoImpressao_Paisagem),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoImpressao);

template <>
struct Nomes<TEnumPosicaoReciboDanfe> {
  using E = TEnumPosicaoReciboDanfe;
  // Three rows with the same suffixes, in the same order, as the two lists that follow: Cabecalho
  // 0, Rodape 1, Esquerda 2. They are separate arrays of separate types.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumPosicaoReciboDanfe_Cabecalho),
      MARVEX_NOME(TEnumPosicaoReciboDanfe_Rodape),
      MARVEX_NOME(TEnumPosicaoReciboDanfe_Esquerda),
  };
};
MARVEX_CONFERE_NOMES(TEnumPosicaoReciboDanfe);

template <>
struct Nomes<TEnumPosicaoReciboDacte> {
  using E = TEnumPosicaoReciboDacte;
  // Three rows, same suffixes and positions as the list above.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumPosicaoReciboDacte_Cabecalho),
      MARVEX_NOME(TEnumPosicaoReciboDacte_Rodape),
      MARVEX_NOME(TEnumPosicaoReciboDacte_Esquerda),
  };
};
MARVEX_CONFERE_NOMES(TEnumPosicaoReciboDacte);

template <>
struct Nomes<TEnumPosicaoReciboDamdfe> {
  using E = TEnumPosicaoReciboDamdfe;
  // Three rows, again Cabecalho 0, Rodape 1, Esquerda 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumPosicaoReciboDamdfe_Cabecalho),
      MARVEX_NOME(TEnumPosicaoReciboDamdfe_Rodape),
      MARVEX_NOME(TEnumPosicaoReciboDamdfe_Esquerda),
  };
};
MARVEX_CONFERE_NOMES(TEnumPosicaoReciboDamdfe);

template <>
struct Nomes<TEnumTipoSAT> {
  using E = TEnumTipoSAT;
  // Three rows: tsAparelhoSAT 0, tsEmuladorOffline 1, tsSDKTanca 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tsAparelhoSAT),
      MARVEX_NOME(tsEmuladorOffline),
      MARVEX_NOME(tsSDKTanca),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoSAT);

template <>
struct Nomes<TEnumSituacaoDocumentoSAT> {
  using E = TEnumSituacaoDocumentoSAT;
  // Four rows; TEnumSituacaoDocumentoSAT_NaoDefinido at 0, three others at 1 to 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumSituacaoDocumentoSAT_NaoDefinido),
      MARVEX_NOME(TEnumSituacaoDocumentoSAT_NaoVinculado),
      MARVEX_NOME(TEnumSituacaoDocumentoSAT_Vinculado),
      MARVEX_NOME(TEnumSituacaoDocumentoSAT_VinculadoComDifergencia),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoDocumentoSAT);

template <>
struct Nomes<TEnumFuncionalidadePAFECF> {
  using E = TEnumFuncionalidadePAFECF;
  // Fifteen rows, fpNaoDefinida at 0 to fpPermitirTrocoTEF at 14; fpGerarArquivo1704 at 7 keeps
  // its digits in its text. TEnumFormadorPreco also uses the fp prefix.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(fpNaoDefinida),
      MARVEX_NOME(fpExigePAFECF),
      MARVEX_NOME(fpEmitirDAVNaoFiscal),
      MARVEX_NOME(fpEmitirPreVenda),
      MARVEX_NOME(fpRegistrarNotaManual),
      MARVEX_NOME(fpGerarEspelhoMFD),
      MARVEX_NOME(fpGerarVendasIdentificadas),
      MARVEX_NOME(fpGerarArquivo1704),
      MARVEX_NOME(fpBloquearNFNaoManualECFForaFuncionamento),
      MARVEX_NOME(fpGerarLeituraMFD),
      MARVEX_NOME(fpGerarFiscoReducaoZ),
      MARVEX_NOME(fpBloquearFiscoReducaoZ),
      MARVEX_NOME(fpGerarFiscoEstoque),
      MARVEX_NOME(fpGerarAutoRegistrosPAFECF),
      MARVEX_NOME(fpPermitirTrocoTEF),
  };
};
MARVEX_CONFERE_NOMES(TEnumFuncionalidadePAFECF);

template <>
struct Nomes<TEnumECFArredondaTrunca> {
  using E = TEnumECFArredondaTrunca;
  // Three rows; no underscore separates the type name from the suffix, and
  // TEnumECFArredondaTruncaNulo is at 0.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumECFArredondaTruncaNulo),
      MARVEX_NOME(TEnumECFArredondaTruncaArredonda),
      MARVEX_NOME(TEnumECFArredondaTruncaTrunca),
  };
};
MARVEX_CONFERE_NOMES(TEnumECFArredondaTrunca);

template <>
struct Nomes<TEnumCodigoProcessamentoBlocoX> {
  using E = TEnumCodigoProcessamentoBlocoX;
  // Five rows; NaoDefinido at 0 and Aguardando at 1, Cancelado last at 4.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumCodigoProcessamentoBlocoX_NaoDefinido),
      MARVEX_NOME(TEnumCodigoProcessamentoBlocoX_Aguardando),
      MARVEX_NOME(TEnumCodigoProcessamentoBlocoX_Sucesso),
      MARVEX_NOME(TEnumCodigoProcessamentoBlocoX_Erro),
      MARVEX_NOME(TEnumCodigoProcessamentoBlocoX_Cancelado),
  };
};
MARVEX_CONFERE_NOMES(TEnumCodigoProcessamentoBlocoX);

template <>
struct Nomes<TEnumCodigoOperacaoBlocoX> {
  using E = TEnumCodigoOperacaoBlocoX;
  // Six rows; NaoDefinido at 0 as in the list above, but _Ok sits at 1 here where that list has
  // _Aguardando, so equal indices do not mean matching suffixes.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumCodigoOperacaoBlocoX_NaoDefinido),
      MARVEX_NOME(TEnumCodigoOperacaoBlocoX_Ok),
      MARVEX_NOME(TEnumCodigoOperacaoBlocoX_XMLInvalido),
      MARVEX_NOME(TEnumCodigoOperacaoBlocoX_ReciboNaoEncontrado),
      MARVEX_NOME(TEnumCodigoOperacaoBlocoX_NaoPossuiPermissao),
      MARVEX_NOME(TEnumCodigoOperacaoBlocoX_ErroInesperado),
  };
};
MARVEX_CONFERE_NOMES(TEnumCodigoOperacaoBlocoX);

// KWUEnumeradoresIntegracao.h

template <>
struct Nomes<TEnumTipoIntegracao> {
  using E = TEnumTipoIntegracao;
  // Twelve rows: TEnumTipoIntegracao_IntegracaoVRK2 at 0 and TEnumTipoIntegracao_Outros at 11.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoIntegracao_IntegracaoVRK2),
      MARVEX_NOME(TEnumTipoIntegracao_PosControle),
      MARVEX_NOME(TEnumTipoIntegracao_ShyHub),
      MARVEX_NOME(TEnumTipoIntegracao_IntegracaoMercos),
      MARVEX_NOME(TEnumTipoIntegracao_IntegracaoV49),
      MARVEX_NOME(TEnumTipoIntegracao_IntegracaoConsistem),
      MARVEX_NOME(TEnumTipoIntegracao_IntegracaoMagazord),
      MARVEX_NOME(TEnumTipoIntegracao_IntegracaoGimplus),
      MARVEX_NOME(TEnumTipoIntegracao_IntegracaoFraga),
      MARVEX_NOME(TEnumTipoIntegracao_IntegracaoWebStore),
      MARVEX_NOME(TEnumTipoIntegracao_Kelvor),
      MARVEX_NOME(TEnumTipoIntegracao_Outros),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoIntegracao);

template <>
struct Nomes<TEnumTabelaIntegracao> {
  using E = TEnumTabelaIntegracao;
  // Thirty-one rows: NaoDefinida at 0 and SubDivisao at 30. Classe1 to Classe4 take 25 to 28 in
  // numeric order, followed by Divisao at 29.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTabelaIntegracao_NaoDefinida),
      MARVEX_NOME(TEnumTabelaIntegracao_Usuario),
      MARVEX_NOME(TEnumTabelaIntegracao_Produto),
      MARVEX_NOME(TEnumTabelaIntegracao_ProdutoItem),
      MARVEX_NOME(TEnumTabelaIntegracao_Variacoes),
      MARVEX_NOME(TEnumTabelaIntegracao_CategoriaProduto),
      MARVEX_NOME(TEnumTabelaIntegracao_TabelaDePreco),
      MARVEX_NOME(TEnumTabelaIntegracao_PrecoProduto),
      MARVEX_NOME(TEnumTabelaIntegracao_AjusteEstoque),
      MARVEX_NOME(TEnumTabelaIntegracao_CondicaoDePagamento),
      MARVEX_NOME(TEnumTabelaIntegracao_Cliente),
      MARVEX_NOME(TEnumTabelaIntegracao_RedeCliente),
      MARVEX_NOME(TEnumTabelaIntegracao_SegmentoCliente),
      MARVEX_NOME(TEnumTabelaIntegracao_Transportador),
      MARVEX_NOME(TEnumTabelaIntegracao_TitulosVencidos),
      MARVEX_NOME(TEnumTabelaIntegracao_Pedidos),
      MARVEX_NOME(TEnumTabelaIntegracao_StatusPedido),
      MARVEX_NOME(TEnumTabelaIntegracao_FaturamentoPedido),
      MARVEX_NOME(TEnumTabelaIntegracao_ConfiguracaoICMSST),
      MARVEX_NOME(TEnumTabelaIntegracao_Marcas),
      MARVEX_NOME(TEnumTabelaIntegracao_Derivacao),
      MARVEX_NOME(TEnumTabelaIntegracao_DerivacaoItem),
      MARVEX_NOME(TEnumTabelaIntegracao_Grade),
      MARVEX_NOME(TEnumTabelaIntegracao_Estoque),
      MARVEX_NOME(TEnumTabelaIntegracao_Departamento),
      MARVEX_NOME(TEnumTabelaIntegracao_Classe1),
      MARVEX_NOME(TEnumTabelaIntegracao_Classe2),
      MARVEX_NOME(TEnumTabelaIntegracao_Classe3),
      MARVEX_NOME(TEnumTabelaIntegracao_Classe4),
      MARVEX_NOME(TEnumTabelaIntegracao_Divisao),
      MARVEX_NOME(TEnumTabelaIntegracao_SubDivisao),
  };
};
MARVEX_CONFERE_NOMES(TEnumTabelaIntegracao);

template <>
struct Nomes<TEnumSituacaoEcommerce> {
  using E = TEnumSituacaoEcommerce;
  // Thirteen rows: TEnumSituacaoEcommerce_Nulo at 0 to TEnumSituacaoEcommerce_RetiradoPeloCliente
  // at 12.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumSituacaoEcommerce_Nulo),
      MARVEX_NOME(TEnumSituacaoEcommerce_PagamentoEmAnalise),
      MARVEX_NOME(TEnumSituacaoEcommerce_PendentePagamento),
      MARVEX_NOME(TEnumSituacaoEcommerce_PagamentoAprovado),
      MARVEX_NOME(TEnumSituacaoEcommerce_PagamentoEfetivado),
      MARVEX_NOME(TEnumSituacaoEcommerce_ProdutoEnviado),
      MARVEX_NOME(TEnumSituacaoEcommerce_ProdutoEntregue),
      MARVEX_NOME(TEnumSituacaoEcommerce_PagamentoCancelado),
      MARVEX_NOME(TEnumSituacaoEcommerce_ProblemaNaEntrega),
      MARVEX_NOME(TEnumSituacaoEcommerce_Faturado),
      MARVEX_NOME(TEnumSituacaoEcommerce_Rejeitado),
      MARVEX_NOME(TEnumSituacaoEcommerce_ProntoParaRetirada),
      MARVEX_NOME(TEnumSituacaoEcommerce_RetiradoPeloCliente),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoEcommerce);

template <>
struct Nomes<TEnumSituacaoPedidoMercos> {
  using E = TEnumSituacaoPedidoMercos;
  // Four rows. This list and the next three each open with a _NaoDefinido row at index 0.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumSituacaoPedidoMercos_NaoDefinido),
      MARVEX_NOME(TEnumSituacaoPedidoMercos_Cancelado),
      MARVEX_NOME(TEnumSituacaoPedidoMercos_Orcamento),
      MARVEX_NOME(TEnumSituacaoPedidoMercos_Pedido),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoPedidoMercos);

template <>
struct Nomes<TEnumStatusFaturamentoMercos> {
  using E = TEnumStatusFaturamentoMercos;
  // Four rows; NaoDefinido 0, NaoFaturado 1, ParcialmenteFaturado 2, Faturado 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumStatusFaturamentoMercos_NaoDefinido),
      MARVEX_NOME(TEnumStatusFaturamentoMercos_NaoFaturado),
      MARVEX_NOME(TEnumStatusFaturamentoMercos_ParcialmenteFaturado),
      MARVEX_NOME(TEnumStatusFaturamentoMercos_Faturado),
  };
};
MARVEX_CONFERE_NOMES(TEnumStatusFaturamentoMercos);

template <>
struct Nomes<TEnumStatusB2BMercos> {
  using E = TEnumStatusB2BMercos;
  // Three rows; NaoDefinido 0, EmAberto 1, Concluido 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumStatusB2BMercos_NaoDefinido),
      MARVEX_NOME(TEnumStatusB2BMercos_EmAberto),
      MARVEX_NOME(TEnumStatusB2BMercos_Concluido),
  };
};
MARVEX_CONFERE_NOMES(TEnumStatusB2BMercos);

template <>
struct Nomes<TEnumTipoCampoExtraMercos> {
  using E = TEnumTipoCampoExtraMercos;
  // Seven rows; NaoDefinido 0 to SomenteLeitura 6.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoCampoExtraMercos_NaoDefinido),
      MARVEX_NOME(TEnumTipoCampoExtraMercos_TextoLivre),
      MARVEX_NOME(TEnumTipoCampoExtraMercos_Data),
      MARVEX_NOME(TEnumTipoCampoExtraMercos_Numerico),
      MARVEX_NOME(TEnumTipoCampoExtraMercos_Hora),
      MARVEX_NOME(TEnumTipoCampoExtraMercos_Lista),
      MARVEX_NOME(TEnumTipoCampoExtraMercos_SomenteLeitura),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoCampoExtraMercos);

template <>
struct Nomes<TEnumTipoDescontoConsistem> {
  using E = TEnumTipoDescontoConsistem;
  // Two rows: Percentual at 0 and Valor at 1, as in the next two lists.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoDescontoConsistem_Percentual),
      MARVEX_NOME(TEnumTipoDescontoConsistem_Valor),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoDescontoConsistem);

template <>
struct Nomes<TEnumTipoDescontoItemConsistem> {
  using E = TEnumTipoDescontoItemConsistem;
  // Two rows, Percentual 0 and Valor 1.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoDescontoItemConsistem_Percentual),
      MARVEX_NOME(TEnumTipoDescontoItemConsistem_Valor),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoDescontoItemConsistem);

template <>
struct Nomes<TEnumTipoAcrescimoItemConsistem> {
  using E = TEnumTipoAcrescimoItemConsistem;
  // Two rows, Percentual 0 and Valor 1.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoAcrescimoItemConsistem_Percentual),
      MARVEX_NOME(TEnumTipoAcrescimoItemConsistem_Valor),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoAcrescimoItemConsistem);

template <>
struct Nomes<TEnumTipoSortimentoConsistem> {
  using E = TEnumTipoSortimentoConsistem;
  // Four rows, Nenhuma at 0. Underscores inside the suffix, as in Por_CoreTamanho at 2, are kept
  // in the text.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoSortimentoConsistem_Nenhuma),
      MARVEX_NOME(TEnumTipoSortimentoConsistem_Por_Cor),
      MARVEX_NOME(TEnumTipoSortimentoConsistem_Por_CoreTamanho),
      MARVEX_NOME(TEnumTipoSortimentoConsistem_Por_Selecao),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoSortimentoConsistem);

template <>
struct Nomes<TEnumTipoDerivacaoMagazord> {
  using E = TEnumTipoDerivacaoMagazord;
  // Four rows: Cor 0, Tamanho 1, Unico 2, CorFilha 3; CorFilha is not next to Cor.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoDerivacaoMagazord_Cor),
      MARVEX_NOME(TEnumTipoDerivacaoMagazord_Tamanho),
      MARVEX_NOME(TEnumTipoDerivacaoMagazord_Unico),
      MARVEX_NOME(TEnumTipoDerivacaoMagazord_CorFilha),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoDerivacaoMagazord);

template <>
struct Nomes<TEnumSituacaoPedidoMagazord> {
  using E = TEnumSituacaoPedidoMagazord;
  // Six rows; DevolvidoEstoqueDep1 at 3 comes before DevolvidoEstoqueDepOutros at 4, and
  // NotaFiscalDenegada is last at 5.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumSituacaoPedidoMagazord_NotaFiscalEmitida),
      MARVEX_NOME(TEnumSituacaoPedidoMagazord_Transporte),
      MARVEX_NOME(TEnumSituacaoPedidoMagazord_Entregue),
      MARVEX_NOME(TEnumSituacaoPedidoMagazord_DevolvidoEstoqueDep1),
      MARVEX_NOME(TEnumSituacaoPedidoMagazord_DevolvidoEstoqueDepOutros),
      MARVEX_NOME(TEnumSituacaoPedidoMagazord_NotaFiscalDenegada),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoPedidoMagazord);

template <>
struct Nomes<TEnumTipoDoEstoqueMagazord> {
  using E = TEnumTipoDoEstoqueMagazord;
  // Four rows: Fisico 0, Previsto 1, Reservado 2, Virtual 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoDoEstoqueMagazord_Fisico),
      MARVEX_NOME(TEnumTipoDoEstoqueMagazord_Previsto),
      MARVEX_NOME(TEnumTipoDoEstoqueMagazord_Reservado),
      MARVEX_NOME(TEnumTipoDoEstoqueMagazord_Virtual),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoDoEstoqueMagazord);

template <>
struct Nomes<TEnumTipoDaOperacaoMagazord> {
  using E = TEnumTipoDaOperacaoMagazord;
  // Three rows: Ajuste 0, Entrada 1, Saida 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoDaOperacaoMagazord_Ajuste),
      MARVEX_NOME(TEnumTipoDaOperacaoMagazord_Entrada),
      MARVEX_NOME(TEnumTipoDaOperacaoMagazord_Saida),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoDaOperacaoMagazord);

template <>
struct Nomes<TEnumSearch_statusWebStore> {
  using E = TEnumSearch_statusWebStore;
  // Seven rows. The type name mixes an underscore and a lower-case s, and every identifier keeps
  // them; _Null is at 0 and _Entregue at 6.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumSearch_statusWebStore_Null),
      MARVEX_NOME(TEnumSearch_statusWebStore_AguardandoPagamento),
      MARVEX_NOME(TEnumSearch_statusWebStore_PagamentoConfirmado),
      MARVEX_NOME(TEnumSearch_statusWebStore_PedidoEmSeparacao),
      MARVEX_NOME(TEnumSearch_statusWebStore_ConcluidoEnviado),
      MARVEX_NOME(TEnumSearch_statusWebStore_Cancelado),
      MARVEX_NOME(TEnumSearch_statusWebStore_Entregue),
  };
};
MARVEX_CONFERE_NOMES(TEnumSearch_statusWebStore);

template <>
struct Nomes<TEnumStatusVericacaoCargaWebStore> {
  using E = TEnumStatusVericacaoCargaWebStore;
  // Five rows; the first suffix, AguardandoImportacao, is at 0 and ErroImportacao is last at 4.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumStatusVericacaoCargaWebStore_AguardandoImportacao),
      MARVEX_NOME(TEnumStatusVericacaoCargaWebStore_ImportacaoEmAdamento),
      MARVEX_NOME(TEnumStatusVericacaoCargaWebStore_ImportacaoConcluida),
      MARVEX_NOME(TEnumStatusVericacaoCargaWebStore_ImportacaoCancelada),
      MARVEX_NOME(TEnumStatusVericacaoCargaWebStore_ErroImportacao),
  };
};
MARVEX_CONFERE_NOMES(TEnumStatusVericacaoCargaWebStore);

template <>
struct Nomes<TEnumGabaritoConteudo> {
  using E = TEnumGabaritoConteudo;
  // Nine rows. Digito11 (5), Digito10 (6) and Digito7 (7) fall in number as the index rises; Lote
  // is last at 8.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumGabaritoConteudo_NaoInformado),
      MARVEX_NOME(TEnumGabaritoConteudo_ReferenciaBasica),
      MARVEX_NOME(TEnumGabaritoConteudo_Referencia),
      MARVEX_NOME(TEnumGabaritoConteudo_Valor),
      MARVEX_NOME(TEnumGabaritoConteudo_Quantidade),
      MARVEX_NOME(TEnumGabaritoConteudo_Digito11),
      MARVEX_NOME(TEnumGabaritoConteudo_Digito10),
      MARVEX_NOME(TEnumGabaritoConteudo_Digito7),
      MARVEX_NOME(TEnumGabaritoConteudo_Lote),
  };
};
MARVEX_CONFERE_NOMES(TEnumGabaritoConteudo);

// KWUEnumeradoresMiddleware.h

template <>
struct Nomes<TEnumServicosAPI> {
  using E = TEnumServicosAPI;
  // Fifteen rows, NaoEncontrado at 0 and TEnumServicosAPI_TMiddlewareAPI at 14. The per-service
  // lists below follow another order (TConexaoAPI, TConexaoLocalAPI, TNFeAPI, TNFeLocalAPI, ...),
  // so a row's index here says nothing about where its service's list sits.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumServicosAPI_NaoEncontrado),
      MARVEX_NOME(TEnumServicosAPI_TConexaoAPI),
      MARVEX_NOME(TEnumServicosAPI_TNFeAPI),
      MARVEX_NOME(TEnumServicosAPI_TCTeAPI),
      MARVEX_NOME(TEnumServicosAPI_TMDFeAPI),
      MARVEX_NOME(TEnumServicosAPI_TMercaloAPI),
      MARVEX_NOME(TEnumServicosAPI_TImpressoraNaoFiscalAPI),
      MARVEX_NOME(TEnumServicosAPI_TNFeLocalAPI),
      MARVEX_NOME(TEnumServicosAPI_TSSLAPI),
      MARVEX_NOME(TEnumServicosAPI_TSSLLocalAPI),
      MARVEX_NOME(TEnumServicosAPI_TPAFAPI),
      MARVEX_NOME(TEnumServicosAPI_TPafLocalAPI),
      MARVEX_NOME(TEnumServicosAPI_TMercaloLocalAPI),
      MARVEX_NOME(TEnumServicosAPI_TConexaoLocalAPI),
      MARVEX_NOME(TEnumServicosAPI_TMiddlewareAPI),
  };
};
// Closes the list of services; the specialisations that follow give one list per service type.
MARVEX_CONFERE_NOMES(TEnumServicosAPI);

template <>
struct Nomes<TEnumServicos_TConexaoAPI> {
  using E = TEnumServicos_TConexaoAPI;
  // Eleven rows. The identifiers drop the TEnumServicos_ part of the type name and begin
  // TConexaoAPI_, so a row's text never contains the full type name.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TConexaoAPI_NaoEncontrado),
      MARVEX_NOME(TConexaoAPI_ConectaMiddleware),
      MARVEX_NOME(TConexaoAPI_TestaComunicacao),
      MARVEX_NOME(TConexaoAPI_Sobre),
      MARVEX_NOME(TConexaoAPI_MiddlewareOnline),
      MARVEX_NOME(TConexaoAPI_ConsultaImpressora),
      MARVEX_NOME(TConexaoAPI_CadastrarAlterarEmpresa),
      MARVEX_NOME(TConexaoAPI_CadastraXML),
      MARVEX_NOME(TConexaoAPI_ExcluiDocumentosEmHomologacao),
      MARVEX_NOME(TConexaoAPI_Token),
      MARVEX_NOME(TConexaoAPI_ValidaSessao),
  };
};
MARVEX_CONFERE_NOMES(TEnumServicos_TConexaoAPI);

template <>
struct Nomes<TEnumServicos_TConexaoLocalAPI> {
  using E = TEnumServicos_TConexaoLocalAPI;
  // Three rows: Sobre at 1 and TestaComunicacao at 2, the reverse of TConexaoAPI, where
  // TestaComunicacao is 2 and Sobre is 3; the same suffix has different indices in the two lists.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TConexaoLocalAPI_NaoEncontrado),
      MARVEX_NOME(TConexaoLocalAPI_Sobre),
      MARVEX_NOME(TConexaoLocalAPI_TestaComunicacao),
  };
};
MARVEX_CONFERE_NOMES(TEnumServicos_TConexaoLocalAPI);

template <>
struct Nomes<TEnumServicos_TNFeAPI> {
  using E = TEnumServicos_TNFeAPI;
  // Sixty rows, 0 to 59: TNFeAPI_NaoEncontrado at 0, TNFeAPI_ConsultarAutenticacaoSAT at 59. A
  // value inserted mid-declaration shifts every later row; e.g. a new row after TNFeAPI_Token (8)
  // moves TNFeAPI_TokenID from 9 to 10.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TNFeAPI_NaoEncontrado),
      MARVEX_NOME(TNFeAPI_AutenticaSEFAZ),
      MARVEX_NOME(TNFeAPI_ProcessaXMLs),
      MARVEX_NOME(TNFeAPI_HoraSefazOnline),
      MARVEX_NOME(TNFeAPI_CancelarNFeSEFAZ),
      MARVEX_NOME(TNFeAPI_CancelarNFe),
      MARVEX_NOME(TNFeAPI_CancelarNFCe),
      MARVEX_NOME(TNFeAPI_CancelaCFeSAT),
      MARVEX_NOME(TNFeAPI_Token),
      MARVEX_NOME(TNFeAPI_TokenID),
      MARVEX_NOME(TNFeAPI_Certificado),
      MARVEX_NOME(TNFeAPI_SenhaCertificado),
      MARVEX_NOME(TNFeAPI_AutenticaCFeSAT),
      MARVEX_NOME(TNFeAPI_ConverteArqNF),
      MARVEX_NOME(TNFeAPI_ValidaArqNF),
      MARVEX_NOME(TNFeAPI_AutenticaArqNF),
      MARVEX_NOME(TNFeAPI_AutenticaCFeSATArqNF),
      MARVEX_NOME(TNFeAPI_ConsultaXMLAutenticado),
      MARVEX_NOME(TNFeAPI_SATAtivo),
      MARVEX_NOME(TNFeAPI_InutilizaSEFAZ),
      MARVEX_NOME(TNFeAPI_ReplicaDadosGuarda),
      MARVEX_NOME(TNFeAPI_GetProximaNota),
      MARVEX_NOME(TNFeAPI_SetProximaNota),
      MARVEX_NOME(TNFeAPI_ZerarNumeroNota),
      MARVEX_NOME(TNFeAPI_EnviaEmailGuarda),
      MARVEX_NOME(TNFeAPI_CartaCorrecao),
      MARVEX_NOME(TNFeAPI_SefazOnLine),
      MARVEX_NOME(TNFeAPI_ImprimeDANFE),
      MARVEX_NOME(TNFeAPI_ConsultaNF),
      MARVEX_NOME(TNFeAPI_GetUltimaNota),
      MARVEX_NOME(TNFeAPI_AutenticaNFSeAssinc),
      MARVEX_NOME(TNFeAPI_ImprimeDANFEPeloXML),
      MARVEX_NOME(TNFeAPI_ImprimeEventoNFe),
      MARVEX_NOME(TNFeAPI_EnviaRPSsParaPrefeitura),
      MARVEX_NOME(TNFeAPI_ConsultaRPSsNaPrefeitura),
      MARVEX_NOME(TNFeAPI_SituacaoGuarda),
      MARVEX_NOME(TNFeAPI_SituacaoGuardaParaNFSe),
      MARVEX_NOME(TNFeAPI_AutenticaErpNFeSefaz),
      MARVEX_NOME(TNFeAPI_ConsultaStatusOperacionalSAT),
      MARVEX_NOME(TNFeAPI_GetGuarda),
      MARVEX_NOME(TNFeAPI_GeraPDFPeloXML),
      MARVEX_NOME(TNFeAPI_RegerarXMLNaGuarda),
      MARVEX_NOME(TNFeAPI_GeraXMLDFeFromTransacaoPOS),
      MARVEX_NOME(TNFeAPI_AutenticaCFeSATComplementar),
      MARVEX_NOME(TNFeAPI_ConsultaPeloUltimoNSU),
      MARVEX_NOME(TNFeAPI_ManifestarNFe),
      MARVEX_NOME(TNFeAPI_GeraPreviaPDFPeloXML),
      MARVEX_NOME(TNFeAPI_SetImprimirNFe),
      MARVEX_NOME(TNFeAPI_CancelaNFSePeloRPS),
      MARVEX_NOME(TNFeAPI_GeraPDFEventoNFe),
      MARVEX_NOME(TNFeAPI_RetornaEmailsNFe),
      MARVEX_NOME(TNFeAPI_GetXMLEventoNFe),
      MARVEX_NOME(TNFeAPI_GeraPDFPeloXMLNFSe),
      MARVEX_NOME(TNFeAPI_GeraPDFPeloNroNotaNFSe),
      MARVEX_NOME(TNFeAPI_ImprimeDANFSEPeloXML),
      MARVEX_NOME(TNFeAPI_ConsultarNumeroSessaoSAT),
      MARVEX_NOME(TNFeAPI_ConsultaLoteCFeSAT),
      MARVEX_NOME(TNFeAPI_AtualizaSituacaoNFSe),
      MARVEX_NOME(TNFeAPI_ConsultarUltimaSessaoFiscalSAT),
      MARVEX_NOME(TNFeAPI_ConsultarAutenticacaoSAT),
  };
};
MARVEX_CONFERE_NOMES(TEnumServicos_TNFeAPI);

template <>
struct Nomes<TEnumServicos_TNFeLocalAPI> {
  using E = TEnumServicos_TNFeLocalAPI;
  // Two rows: NaoEncontrado at 0 and ConsultaFormaEmissaoCFe at 1.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TNFeLocalAPI_NaoEncontrado),
      MARVEX_NOME(TNFeLocalAPI_ConsultaFormaEmissaoCFe),
  };
};
MARVEX_CONFERE_NOMES(TEnumServicos_TNFeLocalAPI);

template <>
struct Nomes<TEnumServicos_TCTeAPI> {
  using E = TEnumServicos_TCTeAPI;
  // Nineteen rows, NaoEncontrado at 0 to ConsultaXMLAutenticado at 18. The same suffix is row 17
  // in TNFeAPI's list and row 16 in TMDFeAPI's, so suffixes do not line up by index across
  // services.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TCTeAPI_NaoEncontrado),
      MARVEX_NOME(TCTeAPI_AutenticaCTe),
      MARVEX_NOME(TCTeAPI_CancelarCTeSefaz),
      MARVEX_NOME(TCTeAPI_ConsultarCTe),
      MARVEX_NOME(TCTeAPI_InutilizaCTe),
      MARVEX_NOME(TCTeAPI_CTeOnLine),
      MARVEX_NOME(TCTeAPI_ImprimeCTeDACTE),
      MARVEX_NOME(TCTeAPI_ImprimeEventoCTe),
      MARVEX_NOME(TCTeAPI_ImprimeCTeDACTEPeloXML),
      MARVEX_NOME(TCTeAPI_GeraCTePDFPeloXML),
      MARVEX_NOME(TCTeAPI_ConsultaPeloUltimoNSU),
      MARVEX_NOME(TCTeAPI_ManifestarCTe),
      MARVEX_NOME(TCTeAPI_CartaCorrecao),
      MARVEX_NOME(TCTeAPI_GeraCTePreviaPDFPeloXML),
      MARVEX_NOME(TCTeAPI_GeraPDFEventoCTe),
      MARVEX_NOME(TCTeAPI_SetImprimirCTe),
      MARVEX_NOME(TCTeAPI_RetornaEmailsCTe),
      MARVEX_NOME(TCTeAPI_GetXMLEventoCTe),
      MARVEX_NOME(TCTeAPI_ConsultaXMLAutenticado),
  };
};
MARVEX_CONFERE_NOMES(TEnumServicos_TCTeAPI);

template <>
struct Nomes<TEnumServicos_TMDFeAPI> {
  using E = TEnumServicos_TMDFeAPI;
  // Seventeen rows, NaoEncontrado at 0 to TMDFeAPI_ConsultaXMLAutenticado at 16.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TMDFeAPI_NaoEncontrado),
      MARVEX_NOME(TMDFeAPI_AutenticaMDFe),
      MARVEX_NOME(TMDFeAPI_CancelarMDFeSefaz),
      MARVEX_NOME(TMDFeAPI_ConsultarMDFe),
      MARVEX_NOME(TMDFeAPI_MDFeOnline),
      MARVEX_NOME(TMDFeAPI_ImprimeMDFeDAMDFE),
      MARVEX_NOME(TMDFeAPI_ImprimeEventoMDFe),
      MARVEX_NOME(TMDFeAPI_ImprimeMDFeDAMDFEPeloXML),
      MARVEX_NOME(TMDFeAPI_GeraMDFePDFPeloXML),
      MARVEX_NOME(TMDFeAPI_EncerrarMDFe),
      MARVEX_NOME(TMDFeAPI_IncluirDFe),
      MARVEX_NOME(TMDFeAPI_IncluirCondutor),
      MARVEX_NOME(TMDFeAPI_GeraMDFePreviaPDFPeloXML),
      MARVEX_NOME(TMDFeAPI_SetImprimirMDFe),
      MARVEX_NOME(TMDFeAPI_RetornaEmailsMDFe),
      MARVEX_NOME(TMDFeAPI_GetXMLEventoMDFe),
      MARVEX_NOME(TMDFeAPI_ConsultaXMLAutenticado),
  };
};
MARVEX_CONFERE_NOMES(TEnumServicos_TMDFeAPI);

template <>
struct Nomes<TEnumServicos_TMercaloAPI> {
  using E = TEnumServicos_TMercaloAPI;
  // Seventy-one rows, 0 to 70: TMercaloAPI_NaoEncontrado at 0 and
  // TMercaloAPI_ConsultaQuantidadeVendasPromocionais at 70. The identifier at 37 holds a second
  // underscore, kept in its text. CalculaDescontoDaCampanha is row 51 here and row 10 in the local
  // list below.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TMercaloAPI_NaoEncontrado),
      MARVEX_NOME(TMercaloAPI_ConsultaRetaguarda),
      MARVEX_NOME(TMercaloAPI_ExecutaGravaTransacoes),
      MARVEX_NOME(TMercaloAPI_Separar),
      MARVEX_NOME(TMercaloAPI_ParametrosMiddleware),
      MARVEX_NOME(TMercaloAPI_ConsultaDevolucoes),
      MARVEX_NOME(TMercaloAPI_DadosDevolucao),
      MARVEX_NOME(TMercaloAPI_ProcessaDevolucao),
      MARVEX_NOME(TMercaloAPI_ImprimirCancSeguro),
      MARVEX_NOME(TMercaloAPI_ReceberMercadoriaImportacao),
      MARVEX_NOME(TMercaloAPI_ProcessaXMLDI),
      MARVEX_NOME(TMercaloAPI_ProcessaNotaImportacao),
      MARVEX_NOME(TMercaloAPI_BloqueiaOrigem),
      MARVEX_NOME(TMercaloAPI_DesbloqueiaOrigem),
      MARVEX_NOME(TMercaloAPI_ProximoCodigo),
      MARVEX_NOME(TMercaloAPI_ProcessaNFSobreRecibo),
      MARVEX_NOME(TMercaloAPI_ListaNossoNumero),
      MARVEX_NOME(TMercaloAPI_AtualizaStatusECF),
      MARVEX_NOME(TMercaloAPI_PersistePDV),
      MARVEX_NOME(TMercaloAPI_ReinicializaPoS),
      MARVEX_NOME(TMercaloAPI_ReimpressaoCupomEmNotaFiscal),
      MARVEX_NOME(TMercaloAPI_ProcessaNFSesAutomatico),
      MARVEX_NOME(TMercaloAPI_GeraXMLTransacoesPendentes),
      MARVEX_NOME(TMercaloAPI_ConsultaTitulosBancarios),
      MARVEX_NOME(TMercaloAPI_ArquivoRemessaCNAB),
      MARVEX_NOME(TMercaloAPI_ProcessaArquivoRetornoCNAB),
      MARVEX_NOME(TMercaloAPI_ProcessaNotaDeTransferencia),
      MARVEX_NOME(TMercaloAPI_ProcessaNotaCreditoICMS),
      MARVEX_NOME(TMercaloAPI_ImportaXMLDFe),
      MARVEX_NOME(TMercaloAPI_PersisteParceiro),
      MARVEX_NOME(TMercaloAPI_PersisteDAV),
      MARVEX_NOME(TMercaloAPI_GeraNotaDAVPreVenda),
      MARVEX_NOME(TMercaloAPI_ConsultaModeloOrdemDeSeparacaoDAV),
      MARVEX_NOME(TMercaloAPI_ConsultaModeloDeclaracaoTransporte),
      MARVEX_NOME(TMercaloAPI_ImprimeOrdemDeSeparacaoDAV),
      MARVEX_NOME(TMercaloAPI_ImprimeDeclaracaoTransporte),
      MARVEX_NOME(TMercaloAPI_SincronizaSkyhub),
      MARVEX_NOME(TMercaloAPI_Get_OrderSkyHub),
      MARVEX_NOME(TMercaloAPI_CancelaOrcamento),
      MARVEX_NOME(TMercaloAPI_GerarNFESeparacaoDAV),
      MARVEX_NOME(TMercaloAPI_SetStatusEcommerce),
      MARVEX_NOME(TMercaloAPI_EnviaEmailCotacaoFornecedor),
      MARVEX_NOME(TMercaloAPI_ProcessaCotacaoFornecedor),
      MARVEX_NOME(TMercaloAPI_AprovarCotacaoFornecedor),
      MARVEX_NOME(TMercaloAPI_DefineVencedoresCotacaoFornecedor),
      MARVEX_NOME(TMercaloAPI_ProcessaCFeSATComplementar),
      MARVEX_NOME(TMercaloAPI_AtualizaStatusDFe),
      MARVEX_NOME(TMercaloAPI_CancelaDocumentoEmitido),
      MARVEX_NOME(TMercaloAPI_IntegracaoInventarioEstoqueVRK),
      MARVEX_NOME(TMercaloAPI_MarcaExportacaoECommerce),
      MARVEX_NOME(TMercaloAPI_ConsultaDadosRetaguarda),
      MARVEX_NOME(TMercaloAPI_CalculaDescontoDaCampanha),
      MARVEX_NOME(TMercaloAPI_Usuarios),
      MARVEX_NOME(TMercaloAPI_Parceiros),
      MARVEX_NOME(TMercaloAPI_Orcamentos),
      MARVEX_NOME(TMercaloAPI_Cancelamento),
      MARVEX_NOME(TMercaloAPI_Situacao),
      MARVEX_NOME(TMercaloAPI_Exportado),
      MARVEX_NOME(TMercaloAPI_ConsultaDadosLGPD),
      MARVEX_NOME(TMercaloAPI_ConsultaDocumentosEmitidos),
      MARVEX_NOME(TMercaloAPI_AnonimizarDadosLGPD),
      MARVEX_NOME(TMercaloAPI_ComparacaoDocumentosCFeSAT),
      MARVEX_NOME(TMercaloAPI_RecepcaoTransferencia),
      MARVEX_NOME(TMercaloAPI_TabelasDePreco),
      MARVEX_NOME(TMercaloAPI_LancamentosDeEstoque),
      MARVEX_NOME(TMercaloAPI_SaldosDeEstoque),
      MARVEX_NOME(TMercaloAPI_Produtos),
      MARVEX_NOME(TMercaloAPI_Lotes),
      MARVEX_NOME(TMercaloAPI_SaldoDeLotes),
      MARVEX_NOME(TMercaloAPI_ImportaXMLsGuardaToMercalo),
      MARVEX_NOME(TMercaloAPI_ConsultaQuantidadeVendasPromocionais),
  };
};
MARVEX_CONFERE_NOMES(TEnumServicos_TMercaloAPI);

template <>
struct Nomes<TEnumServicos_TMercaloLocalAPI> {
  using E = TEnumServicos_TMercaloLocalAPI;
  // Thirteen rows: NaoEncontrado at 0, CalculaDescontoDaCampanha at 10,
  // ImprimirFichaCadastralCliente at 12.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TMercaloLocalAPI_NaoEncontrado),
      MARVEX_NOME(TMercaloLocalAPI_GeraBoletoPDF),
      MARVEX_NOME(TMercaloLocalAPI_GeraBoleto),
      MARVEX_NOME(TMercaloLocalAPI_EnviaEmail),
      MARVEX_NOME(TMercaloLocalAPI_ConsultaCNPJCaptcha),
      MARVEX_NOME(TMercaloLocalAPI_ConsultaCNPJ),
      MARVEX_NOME(TMercaloLocalAPI_ConsultaCPFCaptcha),
      MARVEX_NOME(TMercaloLocalAPI_ConsultaCPF),
      MARVEX_NOME(TMercaloLocalAPI_ConsultaModelosDAV),
      MARVEX_NOME(TMercaloLocalAPI_ImprimeDAV),
      MARVEX_NOME(TMercaloLocalAPI_CalculaDescontoDaCampanha),
      MARVEX_NOME(TMercaloLocalAPI_ModeloFichaCadastralCliente),
      MARVEX_NOME(TMercaloLocalAPI_ImprimirFichaCadastralCliente),
  };
};
MARVEX_CONFERE_NOMES(TEnumServicos_TMercaloLocalAPI);

template <>
struct Nomes<TEnumServicos_TImpressoraNaoFiscalAPI> {
  using E = TEnumServicos_TImpressoraNaoFiscalAPI;
  // Sixteen rows. Some suffixes start in lower case, such as imprimeTextoNaoFiscal at 4 and
  // getAtivo at 8; the text keeps that case, so a case-sensitive comparison has to match it.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TImpressoraNaoFiscalAPI_NaoEncontrado),
      MARVEX_NOME(TImpressoraNaoFiscalAPI_InicializaImpressoraNaoFiscal),
      MARVEX_NOME(TImpressoraNaoFiscalAPI_Ativar),
      MARVEX_NOME(TImpressoraNaoFiscalAPI_Desativar),
      MARVEX_NOME(TImpressoraNaoFiscalAPI_imprimeTextoNaoFiscal),
      MARVEX_NOME(TImpressoraNaoFiscalAPI_imprimeDANFENFCe),
      MARVEX_NOME(TImpressoraNaoFiscalAPI_imprimeEvento),
      MARVEX_NOME(TImpressoraNaoFiscalAPI_CortarPapel),
      MARVEX_NOME(TImpressoraNaoFiscalAPI_getAtivo),
      MARVEX_NOME(TImpressoraNaoFiscalAPI_SetvTroco),
      MARVEX_NOME(TImpressoraNaoFiscalAPI_ImprimirExtratoCFeSAT),
      MARVEX_NOME(TImpressoraNaoFiscalAPI_ImprimirExtratoResumidoCFeSAT),
      MARVEX_NOME(TImpressoraNaoFiscalAPI_ImprimirExtratoCancelamento),
      MARVEX_NOME(TImpressoraNaoFiscalAPI_AbrirGaveta),
      MARVEX_NOME(TImpressoraNaoFiscalAPI_SetUsaCodigoEanImpressao),
      MARVEX_NOME(TImpressoraNaoFiscalAPI_ImprimirCupomDeDesconto),
  };
};
MARVEX_CONFERE_NOMES(TEnumServicos_TImpressoraNaoFiscalAPI);

template <>
struct Nomes<TEnumServicos_TSSLAPI> {
  using E = TEnumServicos_TSSLAPI;
  // Three rows; DadosCertificado is at 2 here and at 1 in the local list that follows.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TSSLAPI_NaoEncontrado),
      MARVEX_NOME(TSSLAPI_AssinarXML),
      MARVEX_NOME(TSSLAPI_DadosCertificado),
  };
};
MARVEX_CONFERE_NOMES(TEnumServicos_TSSLAPI);

template <>
struct Nomes<TEnumServicos_TSSLLocalAPI> {
  using E = TEnumServicos_TSSLLocalAPI;
  // Two rows: NaoEncontrado 0 and DadosCertificado 1.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TSSLLocalAPI_NaoEncontrado),
      MARVEX_NOME(TSSLLocalAPI_DadosCertificado),
  };
};
MARVEX_CONFERE_NOMES(TEnumServicos_TSSLLocalAPI);

template <>
struct Nomes<TEnumServicos_TPAFAPI> {
  using E = TEnumServicos_TPAFAPI;
  // Thirty-five rows, 0 to 34. The _2 identifiers at 9 to 16 repeat the eight names at 1 to 8,
  // each as its own row, so TPAFAPI_PermiteGeracaoFiscoReducaoZ (1) and
  // TPAFAPI_PermiteGeracaoFiscoReducaoZ_2 (9) are separate. GeraArquivoRequisicaoExterna is last
  // at 34.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TPAFAPI_NaoEncontrado),
      MARVEX_NOME(TPAFAPI_PermiteGeracaoFiscoReducaoZ),
      MARVEX_NOME(TPAFAPI_PermiteGeracaoFiscoEstoque),
      MARVEX_NOME(TPAFAPI_TransmissaoFiscoReducaoZ),
      MARVEX_NOME(TPAFAPI_TransmissaoFiscoEstoque),
      MARVEX_NOME(TPAFAPI_InclusaoFiscoReducaoZ),
      MARVEX_NOME(TPAFAPI_InclusaoFiscoEstoque),
      MARVEX_NOME(TPAFAPI_MensagemPendenciasFiscoReducaoZ),
      MARVEX_NOME(TPAFAPI_MensagemPendenciasFiscoEstoque),
      MARVEX_NOME(TPAFAPI_PermiteGeracaoFiscoReducaoZ_2),
      MARVEX_NOME(TPAFAPI_PermiteGeracaoFiscoEstoque_2),
      MARVEX_NOME(TPAFAPI_TransmissaoFiscoReducaoZ_2),
      MARVEX_NOME(TPAFAPI_TransmissaoFiscoEstoque_2),
      MARVEX_NOME(TPAFAPI_InclusaoFiscoReducaoZ_2),
      MARVEX_NOME(TPAFAPI_InclusaoFiscoEstoque_2),
      MARVEX_NOME(TPAFAPI_MensagemPendenciasFiscoReducaoZ_2),
      MARVEX_NOME(TPAFAPI_MensagemPendenciasFiscoEstoque_2),
      MARVEX_NOME(TPAFAPI_UltimaTransmissaoFiscoReducaoZ),
      MARVEX_NOME(TPAFAPI_UltimaTransmissaoFiscoEstoque),
      MARVEX_NOME(TPAFAPI_UltimoRegistroFiscoReducaoZ),
      MARVEX_NOME(TPAFAPI_UltimoRegistroFiscoEstoque),
      MARVEX_NOME(TPAFAPI_MensagemPendenciasPublicFiscoReducaoZ),
      MARVEX_NOME(TPAFAPI_MensagemPendenciasPublicFiscoEstoque),
      MARVEX_NOME(TPAFAPI_ConsultarPerfilEstado),
      MARVEX_NOME(TPAFAPI_GeraTabelaPerfilUFWiki),
      MARVEX_NOME(TPAFAPI_VendasIdentificadas),
      MARVEX_NOME(TPAFAPI_GeracaoFiscoReducaoZ),
      MARVEX_NOME(TPAFAPI_GeracaoFiscoEstoque),
      MARVEX_NOME(TPAFAPI_DAVEmitidos),
      MARVEX_NOME(TPAFAPI_ImprimeDAV),
      MARVEX_NOME(TPAFAPI_ParametrosConfiguracao),
      MARVEX_NOME(TPAFAPI_TabelaIndiceTecnicoProducao),
      MARVEX_NOME(TPAFAPI_IdentificacaoPAFECF),
      MARVEX_NOME(TPAFAPI_RegistrosPAFECF),
      MARVEX_NOME(TPAFAPI_GeraArquivoRequisicaoExterna),
  };
};
MARVEX_CONFERE_NOMES(TEnumServicos_TPAFAPI);

template <>
struct Nomes<TEnumServicos_TPafLocalAPI> {
  using E = TEnumServicos_TPafLocalAPI;
  // Two rows. The identifiers begin TPafLocalAPI_, in the case of this type's own name, not
  // TPAFAPI_.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TPafLocalAPI_NaoEncontrado),
      MARVEX_NOME(TPafLocalAPI_ArquivosPAFECF),
  };
};
MARVEX_CONFERE_NOMES(TEnumServicos_TPafLocalAPI);

template <>
struct Nomes<TEnumServicos_TMiddlewareAPI> {
  using E = TEnumServicos_TMiddlewareAPI;
  // Four rows: NaoEncontrado 0, RegistraDocumento 1, CSRT 2, ConsultaQtdDocsPorCNPJ 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TMiddlewareAPI_NaoEncontrado),
      MARVEX_NOME(TMiddlewareAPI_RegistraDocumento),
      MARVEX_NOME(TMiddlewareAPI_CSRT),
      MARVEX_NOME(TMiddlewareAPI_ConsultaQtdDocsPorCNPJ),
  };
};
MARVEX_CONFERE_NOMES(TEnumServicos_TMiddlewareAPI);

template <>
struct Nomes<TEnumServicos_TFidelidadeAPI> {
  using E = TEnumServicos_TFidelidadeAPI;
  // Ten rows with TFidelidadeAPI_NaoEncontrado last, at 9, while every service list above puts its
  // NaoEncontrado at 0; index 0 here is TFidelidadeAPI_ConsultaSaldo.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TFidelidadeAPI_ConsultaSaldo),
      MARVEX_NOME(TFidelidadeAPI_Credito),
      MARVEX_NOME(TFidelidadeAPI_Debito),
      MARVEX_NOME(TFidelidadeAPI_DebitoProvisorio),
      MARVEX_NOME(TFidelidadeAPI_AtualizaProvisorio),
      MARVEX_NOME(TFidelidadeAPI_ListaProvisoriosPendentes),
      MARVEX_NOME(TFidelidadeAPI_DevolverPontos),
      MARVEX_NOME(TFidelidadeAPI_Login),
      MARVEX_NOME(TFidelidadeAPI_RefreshToken),
      MARVEX_NOME(TFidelidadeAPI_NaoEncontrado),
  };
};
MARVEX_CONFERE_NOMES(TEnumServicos_TFidelidadeAPI);

template <>
struct Nomes<TEnumServicos_TVeiculoAPI> {
  using E = TEnumServicos_TVeiculoAPI;
  // Three rows; as in the list above, NaoEncontrado is last, at 2, and index 0 is
  // TVeiculoAPI_ConsultaPlaca.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TVeiculoAPI_ConsultaPlaca),
      MARVEX_NOME(TVeiculoAPI_Login),
      MARVEX_NOME(TVeiculoAPI_NaoEncontrado),
  };
};
MARVEX_CONFERE_NOMES(TEnumServicos_TVeiculoAPI);

// KWUEnumeradoresPagamento.h

template <>
struct Nomes<TEnumTipoPagamento> {
  using E = TEnumTipoPagamento;
  // Sixteen rows: tfDinheiro at 0, tfSemPagamento at 14, tfOutros at 15. tfValepresente at 7 has a
  // lower-case p, and its text keeps it.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tfDinheiro),
      MARVEX_NOME(tfCheque),
      MARVEX_NOME(tfCartaoCredito),
      MARVEX_NOME(tfCartaoDebito),
      MARVEX_NOME(tfCreditoLoja),
      MARVEX_NOME(tfValeAlimentacao),
      MARVEX_NOME(tfValeRefeicao),
      MARVEX_NOME(tfValepresente),
      MARVEX_NOME(tfValeCombustivel),
      MARVEX_NOME(tfBoletoBancario),
      MARVEX_NOME(tfDepositoBancario),
      MARVEX_NOME(tfPagamentoInstantaneo),
      MARVEX_NOME(tfTransfBancario),
      MARVEX_NOME(tfProgramaFidelidade),
      MARVEX_NOME(tfSemPagamento),
      MARVEX_NOME(tfOutros),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoPagamento);

template <>
struct Nomes<TEnumTipoMeio> {
  using E = TEnumTipoMeio;
  // Twenty-two rows, tmQualquer at 0 to tmProgramaFidelidade at 21. Positions do not follow
  // TEnumTipoPagamento: tfCartaoCredito is 2 there and tmCartaoCredito is 7 here;
  // tfProgramaFidelidade is 13 there and tmProgramaFidelidade is 21 here.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tmQualquer),
      MARVEX_NOME(tmCheque),
      MARVEX_NOME(tmOutros),
      MARVEX_NOME(tmBoleto),
      MARVEX_NOME(tmCarteiraCarne),
      MARVEX_NOME(tmTEFs),
      MARVEX_NOME(tmCartaoDebito),
      MARVEX_NOME(tmCartaoCredito),
      MARVEX_NOME(tmPosDebito),
      MARVEX_NOME(tmPosCredito),
      MARVEX_NOME(tmMoedaCorrente),
      MARVEX_NOME(tmMoedaEstrangeira),
      MARVEX_NOME(tmContaCorrente),
      MARVEX_NOME(tmValeCompra),
      MARVEX_NOME(tmPendencia),
      MARVEX_NOME(tmFidelidade),
      MARVEX_NOME(tmValePresenteViaTEF),
      MARVEX_NOME(tmValePresenteNativo),
      MARVEX_NOME(tmDepositoBancario),
      MARVEX_NOME(tmPagamentoInstantaneo),
      MARVEX_NOME(tmTransfBancario),
      MARVEX_NOME(tmProgramaFidelidade),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoMeio);

template <>
struct Nomes<TEnumBandeiraCartao> {
  using E = TEnumBandeiraCartao;
  // Eleven rows: bcVazio at 0 and bcOutros at 10.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(bcVazio),
      MARVEX_NOME(bcVisa),
      MARVEX_NOME(bcMastercard),
      MARVEX_NOME(bcAmericanExpress),
      MARVEX_NOME(bcSorocred),
      MARVEX_NOME(bcDinersClub),
      MARVEX_NOME(bcElo),
      MARVEX_NOME(bcHipercard),
      MARVEX_NOME(bcAura),
      MARVEX_NOME(bcCabal),
      MARVEX_NOME(bcOutros),
  };
};
MARVEX_CONFERE_NOMES(TEnumBandeiraCartao);

template <>
struct Nomes<TEnumTipoIntegracaoPagamento> {
  using E = TEnumTipoIntegracaoPagamento;
  // Three rows; tiVazio at 0. The ti prefix recurs in TEnumTipoItem and the import lists further
  // on.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tiVazio),
      MARVEX_NOME(tiIntegradoTEF),
      MARVEX_NOME(tiNaoIntegradoPOS),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoIntegracaoPagamento);

template <>
struct Nomes<TEnumSituacaoTEF> {
  using E = TEnumSituacaoTEF;
  // Four rows; stCancelado at 0, stErroImpressao at 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(stCancelado),
      MARVEX_NOME(stSucesso),
      MARVEX_NOME(stImpressaoOk),
      MARVEX_NOME(stErroImpressao),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoTEF);

template <>
struct Nomes<TEnumTipoOperacaoTEF> {
  using E = TEnumTipoOperacaoTEF;
  // Four rows; toNulo is last at 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(toCredito),
      MARVEX_NOME(toDebito),
      MARVEX_NOME(toValePresente),
      MARVEX_NOME(toNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoOperacaoTEF);

template <>
struct Nomes<TEnumTipoCobrancaTEF> {
  using E = TEnumTipoCobrancaTEF;
  // Four rows. The tc prefix is shared with TEnumTipoConexao's identifiers; E:: keeps each row on
  // its own type.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tcPortadores),
      MARVEX_NOME(tcBancos),
      MARVEX_NOME(tcCartoesCredito),
      MARVEX_NOME(tcECFs),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoCobrancaTEF);

template <>
struct Nomes<TEnumSituacaoItemTEF> {
  using E = TEnumSituacaoItemTEF;
  // Three rows: siAberto 0, siPago 1, siCancelado 2. TEnumStatusImportacao also uses the si
  // prefix.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(siAberto),
      MARVEX_NOME(siPago),
      MARVEX_NOME(siCancelado),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoItemTEF);

template <>
struct Nomes<TEnumRetornoTEFWS> {
  using E = TEnumRetornoTEFWS;
  // Four rows; _OK at 2 is upper case, and its text is exactly that.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumRetornoTEFWS_Aberto),
      MARVEX_NOME(TEnumRetornoTEFWS_NaoIniciado),
      MARVEX_NOME(TEnumRetornoTEFWS_OK),
      MARVEX_NOME(TEnumRetornoTEFWS_Cancelado),
  };
};
MARVEX_CONFERE_NOMES(TEnumRetornoTEFWS);

template <>
struct Nomes<TEnumCaixaOrigem> {
  using E = TEnumCaixaOrigem;
  // Ten rows, coVenda at 0 to coRecebimentoTerceiro at 9.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(coVenda),
      MARVEX_NOME(coRecebimento),
      MARVEX_NOME(coSangria),
      MARVEX_NOME(coReforco),
      MARVEX_NOME(coDeposito),
      MARVEX_NOME(coRetirada),
      MARVEX_NOME(coRecebimentoDevolucao),
      MARVEX_NOME(coDevolucaoVendas),
      MARVEX_NOME(coDiferenca),
      MARVEX_NOME(coRecebimentoTerceiro),
  };
};
MARVEX_CONFERE_NOMES(TEnumCaixaOrigem);

template <>
struct Nomes<TEnumUsoCaixa> {
  using E = TEnumUsoCaixa;
  // Four rows; ucNaoInformado at 0.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(ucNaoInformado),
      MARVEX_NOME(ucSangria),
      MARVEX_NOME(ucReforco),
      MARVEX_NOME(ucRessarcimentoValeCompra),
  };
};
MARVEX_CONFERE_NOMES(TEnumUsoCaixa);

template <>
struct Nomes<TEnumFlagFinanceiro> {
  using E = TEnumFlagFinanceiro;
  // Four rows: three tf identifiers at 0 to 2 and ttfSimples at 3, with its own prefix kept in its
  // text. TEnumTipoConta's identifiers also start ttf; the E:: qualification keeps them apart.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tfReforcoConfirmado),
      MARVEX_NOME(tfReforcoEmAberto),
      MARVEX_NOME(tfReforcoSangria),
      MARVEX_NOME(ttfSimples),
  };
};
MARVEX_CONFERE_NOMES(TEnumFlagFinanceiro);

template <>
struct Nomes<TEnumTipoTransacao> {
  using E = TEnumTipoTransacao;
  // Eighty-three rows, 0 to 82, the longest list here: ttManutencao at 0, ttAbreDia at 11,
  // ttFechaDia at 82. tteMailNFCe at 80 begins tte, and its text is exactly that;
  // ttCargaPinPadForcada and ttCargaPinPad are not adjacent.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(ttManutencao),
      MARVEX_NOME(ttCarga),
      MARVEX_NOME(ttCargaInicial),
      MARVEX_NOME(ttVazia),
      MARVEX_NOME(ttEtiquetaCliente),
      MARVEX_NOME(ttEtiquetaVolumes),
      MARVEX_NOME(ttPreVenda),
      MARVEX_NOME(ttClienteViaPreVenda),
      MARVEX_NOME(ttSolicitaCredito),
      MARVEX_NOME(ttCancelaPreVenda),
      MARVEX_NOME(ttDAVOS),
      MARVEX_NOME(ttAbreDia),
      MARVEX_NOME(ttAbreCaixa),
      MARVEX_NOME(ttCupomFiscal),
      MARVEX_NOME(ttNotaFiscal),
      MARVEX_NOME(ttNFCe),
      MARVEX_NOME(ttSAT),
      MARVEX_NOME(ttRecibo),
      MARVEX_NOME(ttRPS),
      MARVEX_NOME(ttBloqueiaCaixa),
      MARVEX_NOME(ttPropagandaComBloqueio),
      MARVEX_NOME(ttPropagandaSemBloqueio),
      MARVEX_NOME(ttRetiradaDeCheques),
      MARVEX_NOME(ttAbreGaveta),
      MARVEX_NOME(ttReImprimeCaixa),
      MARVEX_NOME(ttFechaCaixa),
      MARVEX_NOME(ttEstornoDeTransacao),
      MARVEX_NOME(ttDevolucao),
      MARVEX_NOME(ttValePresente),
      MARVEX_NOME(ttRecargaValePresente),
      MARVEX_NOME(ttConsultaValePresente),
      MARVEX_NOME(ttServicosAdicionais),
      MARVEX_NOME(ttValeGas),
      MARVEX_NOME(ttValePresenteNativo),
      MARVEX_NOME(ttExtratoConsignacao),
      MARVEX_NOME(ttRecargaTelefone),
      MARVEX_NOME(ttCopiaVenda),
      MARVEX_NOME(ttCancelamentoUltimoCF),
      MARVEX_NOME(ttRecebimentoDeClientes),
      MARVEX_NOME(ttRecebimentoTerceiros),
      MARVEX_NOME(ttDepositoCCC),
      MARVEX_NOME(ttRetiradaCCC),
      MARVEX_NOME(ttExtratoCCC),
      MARVEX_NOME(ttRecebePendencia),
      MARVEX_NOME(ttExtratoBonus),
      MARVEX_NOME(ttResgateBonus),
      MARVEX_NOME(ttFiscalLeituraX),
      MARVEX_NOME(ttFiscalLMF),
      MARVEX_NOME(ttFiscalArquivoMF),
      MARVEX_NOME(ttFiscalArquivoMFD),
      MARVEX_NOME(ttFiscalEncerrantes),
      MARVEX_NOME(ttFiscalIdentificacaoPAF),
      MARVEX_NOME(ttFiscalAbastecimentosPendentes),
      MARVEX_NOME(ttFiscalVendasNoPeriodo),
      MARVEX_NOME(ttFiscalIndiceTecnicoProducao),
      MARVEX_NOME(ttFiscalParametros),
      MARVEX_NOME(ttFiscalRegistros),
      MARVEX_NOME(ttFiscalArquivoDF),
      MARVEX_NOME(ttFiscalRequisicoesExternas),
      MARVEX_NOME(ttReforco),
      MARVEX_NOME(ttSangria),
      MARVEX_NOME(ttCadastroDeClientes),
      MARVEX_NOME(ttMesclarDAV),
      MARVEX_NOME(ttImprimirDAV),
      MARVEX_NOME(ttTrocaSenha),
      MARVEX_NOME(ttPendenciasTEF),
      MARVEX_NOME(ttReImpressao),
      MARVEX_NOME(ttTEFAdministrativo),
      MARVEX_NOME(ttLancamentoDeEstoque),
      MARVEX_NOME(ttCargaPinPadForcada),
      MARVEX_NOME(ttRessarcimentoDeVale),
      MARVEX_NOME(ttMostraAlertas),
      MARVEX_NOME(ttStatusSefaz),
      MARVEX_NOME(ttStatusServidor),
      MARVEX_NOME(ttStatusTEF),
      MARVEX_NOME(ttControleDeTransmissao),
      MARVEX_NOME(ttConfiguracoes),
      MARVEX_NOME(ttFormula),
      MARVEX_NOME(ttExportacaoCadastral),
      MARVEX_NOME(ttImpressaoContexto),
      MARVEX_NOME(tteMailNFCe),
      MARVEX_NOME(ttCargaPinPad),
      MARVEX_NOME(ttFechaDia),
  };
};
// With 83 rows, a value added to the middle of TEnumTipoTransacao moves every later row's index by
// one.
MARVEX_CONFERE_NOMES(TEnumTipoTransacao);

template <>
struct Nomes<TEnumContaCorrenteStatus> {
  using E = TEnumContaCorrenteStatus;
  // Four rows: ccsAberto 0, ccsFaturamento 1, ccsPagamento 2, ccsSuspensos 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(ccsAberto),
      MARVEX_NOME(ccsFaturamento),
      MARVEX_NOME(ccsPagamento),
      MARVEX_NOME(ccsSuspensos),
  };
};
MARVEX_CONFERE_NOMES(TEnumContaCorrenteStatus);

template <>
struct Nomes<TEnumContaCorrenteTipoLanc> {
  using E = TEnumContaCorrenteTipoLanc;
  // Twenty-six rows, tlContrato at 0 to tlNulo at 25. TEnumTipoLogDAV's identifiers also start tl.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tlContrato),
      MARVEX_NOME(tlTrocoRecebimento),
      MARVEX_NOME(tlRecebimentoCC),
      MARVEX_NOME(tlDepositoCC),
      MARVEX_NOME(tlEstornoCC),
      MARVEX_NOME(tlDebitoFornecedor),
      MARVEX_NOME(tlFaturaClienteGlobal),
      MARVEX_NOME(tlRecebimentoCheque),
      MARVEX_NOME(tlRetiradaCC),
      MARVEX_NOME(tlCreditoComissao),
      MARVEX_NOME(tlValeCompra),
      MARVEX_NOME(tlDevolucaoVendaCC),
      MARVEX_NOME(tlRecebimentoCCMeioCC),
      MARVEX_NOME(tlEstornoCCNoCanc),
      MARVEX_NOME(tlFaturamentoOS),
      MARVEX_NOME(tlGeraCCCartaoProprio),
      MARVEX_NOME(tlEstornoFaturamentoCC),
      MARVEX_NOME(tlRecebimentoRec),
      MARVEX_NOME(tlDescRecebimentoRec),
      MARVEX_NOME(tlTrocoVenda),
      MARVEX_NOME(tlEstornoParcContraLancCC),
      MARVEX_NOME(tlVendaComCC),
      MARVEX_NOME(tlConciliacaoBanc),
      MARVEX_NOME(tlExportaCCC),
      MARVEX_NOME(tlLancamentoExtrato),
      MARVEX_NOME(tlNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumContaCorrenteTipoLanc);

template <>
struct Nomes<TEnumTipoPortador> {
  using E = TEnumTipoPortador;
  // Six rows, tpBancos at 0 to tpPortadores at 5; tpOutros is at 4, not last.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tpBancos),
      MARVEX_NOME(tpCartoes),
      MARVEX_NOME(tpECF),
      MARVEX_NOME(tpLimites),
      MARVEX_NOME(tpOutros),
      MARVEX_NOME(tpPortadores),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoPortador);

template <>
struct Nomes<TEnumOrigemLancamento> {
  using E = TEnumOrigemLancamento;
  // Four rows; olNulo is last at 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(olBackoffice),
      MARVEX_NOME(olCheckout),
      MARVEX_NOME(olScripts),
      MARVEX_NOME(olNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumOrigemLancamento);

template <>
struct Nomes<TEnumSituacaoLancamento> {
  using E = TEnumSituacaoLancamento;
  // Two rows: TEnumSituacaoLancamento_Cancelado at 0, ahead of TEnumSituacaoLancamento_Normal at
  // 1.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumSituacaoLancamento_Cancelado),
      MARVEX_NOME(TEnumSituacaoLancamento_Normal),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoLancamento);

template <>
struct Nomes<TEnumTipoLancamento> {
  using E = TEnumTipoLancamento;
  // Two rows: Ajuste at 0 and Inicial at 1.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoLancamento_Ajuste),
      MARVEX_NOME(TEnumTipoLancamento_Inicial),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoLancamento);

template <>
struct Nomes<TEnumSituacaoRecebimento> {
  using E = TEnumSituacaoRecebimento;
  // Four rows: paAberto 0, paCancelado 1, paEstornado 2, paPago 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(paAberto),
      MARVEX_NOME(paCancelado),
      MARVEX_NOME(paEstornado),
      MARVEX_NOME(paPago),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoRecebimento);

template <>
struct Nomes<TEnumStatusRecebimentoTerceiro> {
  using E = TEnumStatusRecebimentoTerceiro;
  // Four rows; rtAEstornar at 0 comes before rtAberto at 1. The rt prefix is shared with the two
  // regime lists under the tax heading.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(rtAEstornar),
      MARVEX_NOME(rtAberto),
      MARVEX_NOME(rtEstornado),
      MARVEX_NOME(rtPago),
  };
};
MARVEX_CONFERE_NOMES(TEnumStatusRecebimentoTerceiro);

// KWUEnumeradoresParceiro.h

template <>
struct Nomes<TEnumTipoParceiro> {
  using E = TEnumTipoParceiro;
  // Six rows, TEnumTipoParceiro_Fisica at 0 to TEnumTipoParceiro_Filial at 5.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoParceiro_Fisica),
      MARVEX_NOME(TEnumTipoParceiro_Juridica),
      MARVEX_NOME(TEnumTipoParceiro_Entidade),
      MARVEX_NOME(TEnumTipoParceiro_Especial),
      MARVEX_NOME(TEnumTipoParceiro_ME),
      MARVEX_NOME(TEnumTipoParceiro_Filial),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoParceiro);

template <>
struct Nomes<TEnumDetTipoParceiro> {
  using E = TEnumDetTipoParceiro;
  // Five rows; dtpNulo is last at 4.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(dtpGovernoEst),
      MARVEX_NOME(dtpGovernoFed),
      MARVEX_NOME(dtpGovernoMun),
      MARVEX_NOME(dtpOutros),
      MARVEX_NOME(dtpNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumDetTipoParceiro);

template <>
struct Nomes<TEnumSexo> {
  using E = TEnumSexo;
  // Three rows; sxNaoConhecido at 0.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(sxNaoConhecido),
      MARVEX_NOME(sxMasculino),
      MARVEX_NOME(sxFeminino),
  };
};
MARVEX_CONFERE_NOMES(TEnumSexo);

template <>
struct Nomes<TEnumEstadoCivil> {
  using E = TEnumEstadoCivil;
  // Seven rows, ecIndefinido at 0 to ecSeparado at 6; the ec prefix is shared with
  // TEnumEmailCriptografia.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(ecIndefinido),
      MARVEX_NOME(ecSolteiro),
      MARVEX_NOME(ecCasado),
      MARVEX_NOME(ecViuvo),
      MARVEX_NOME(ecDivorciado),
      MARVEX_NOME(ecUniaoEstavel),
      MARVEX_NOME(ecSeparado),
  };
};
MARVEX_CONFERE_NOMES(TEnumEstadoCivil);

template <>
struct Nomes<TEnumParceiroDenegado> {
  using E = TEnumParceiroDenegado;
  // Three rows: Nao 0, Sim 1, PermiteVendas 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumParceiroDenegado_Nao),
      MARVEX_NOME(TEnumParceiroDenegado_Sim),
      MARVEX_NOME(TEnumParceiroDenegado_PermiteVendas),
  };
};
MARVEX_CONFERE_NOMES(TEnumParceiroDenegado);

template <>
struct Nomes<TEnumRelacaoParceiro> {
  using E = TEnumRelacaoParceiro;
  // Twelve rows, rpCliente at 0 to rpTecExterno at 11; TEnumRequisitoPerfil shares the rp prefix.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(rpCliente),
      MARVEX_NOME(rpFilial),
      MARVEX_NOME(rpClienteTransportadora),
      MARVEX_NOME(rpCartoes),
      MARVEX_NOME(rpFornecedor),
      MARVEX_NOME(rpIndicadorVenda),
      MARVEX_NOME(rpMarca),
      MARVEX_NOME(rpTecInterno),
      MARVEX_NOME(rpMotorista),
      MARVEX_NOME(rpRepresentante),
      MARVEX_NOME(rpTransportador),
      MARVEX_NOME(rpTecExterno),
  };
};
MARVEX_CONFERE_NOMES(TEnumRelacaoParceiro);

template <>
struct Nomes<TEnumTipoProduto> {
  using E = TEnumTipoProduto;
  // Three rows: tfMaterial 0, tfServico 1, tfTerceirizado 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tfMaterial),
      MARVEX_NOME(tfServico),
      MARVEX_NOME(tfTerceirizado),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoProduto);

template <>
struct Nomes<TEnumTipoProduto001> {
  using E = TEnumTipoProduto001;
  // Three rows, with digits inside each identifier; tp001Nulo is last at 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tp001Material),
      MARVEX_NOME(tp001Servico),
      MARVEX_NOME(tp001Nulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoProduto001);

template <>
struct Nomes<TEnumTipoItem> {
  using E = TEnumTipoItem;
  // Twelve rows, tiMercadoriaRevenda at 0 to tiOutras at 11.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tiMercadoriaRevenda),
      MARVEX_NOME(tiMateriaPrima),
      MARVEX_NOME(tiEmbalagem),
      MARVEX_NOME(tiProdutoProcesso),
      MARVEX_NOME(tiProdutoAcabado),
      MARVEX_NOME(tiSubproduto),
      MARVEX_NOME(tiProdutoIntermediario),
      MARVEX_NOME(tiMaterialConsumo),
      MARVEX_NOME(tiAtivoImobilizado),
      MARVEX_NOME(tiServicos),
      MARVEX_NOME(tiOutrosInsumos),
      MARVEX_NOME(tiOutras),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoItem);

template <>
struct Nomes<TEnumSitKit> {
  using E = TEnumSitKit;
  // Three rows: skHeader 0, skNormal 1, skItemKit 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(skHeader),
      MARVEX_NOME(skNormal),
      MARVEX_NOME(skItemKit),
  };
};
MARVEX_CONFERE_NOMES(TEnumSitKit);

template <>
struct Nomes<TEnumVinculoItem> {
  using E = TEnumVinculoItem;
  // Three rows: viAberto 0, viCompleto 1, viNao 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(viAberto),
      MARVEX_NOME(viCompleto),
      MARVEX_NOME(viNao),
  };
};
MARVEX_CONFERE_NOMES(TEnumVinculoItem);

template <>
struct Nomes<TEnumPenAtu> {
  using E = TEnumPenAtu;
  // Three rows; pnNulo is last at 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(pnAProcessar),
      MARVEX_NOME(pnProcessando),
      MARVEX_NOME(pnNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumPenAtu);

template <>
struct Nomes<TEnumFormadorPreco> {
  using E = TEnumFormadorPreco;
  // Twelve rows, fpPromocaoPorPlano at 0 to fpNulo at 11; TEnumFuncionalidadePAFECF also uses the
  // fp prefix.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(fpPromocaoPorPlano),
      MARVEX_NOME(fpDAV),
      MARVEX_NOME(fpCambio),
      MARVEX_NOME(fpDesconto),
      MARVEX_NOME(fpPromocaoFechamento),
      MARVEX_NOME(fpInformado),
      MARVEX_NOME(fpKit),
      MARVEX_NOME(fpNF),
      MARVEX_NOME(fpPromocao),
      MARVEX_NOME(fpFormulaSQL),
      MARVEX_NOME(fpTabela),
      MARVEX_NOME(fpNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumFormadorPreco);

template <>
struct Nomes<TEnumTipoValorProduto> {
  using E = TEnumTipoValorProduto;
  // Six rows, TEnumTipoValorProduto_Venda at 0 to TEnumTipoValorProduto_PrecoSimulado at 5.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoValorProduto_Venda),
      MARVEX_NOME(TEnumTipoValorProduto_CustoDeReposicao),
      MARVEX_NOME(TEnumTipoValorProduto_PrecoDeCompra),
      MARVEX_NOME(TEnumTipoValorProduto_CustoMedioFiscal),
      MARVEX_NOME(TEnumTipoValorProduto_CustoMedioGerencial),
      MARVEX_NOME(TEnumTipoValorProduto_PrecoSimulado),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoValorProduto);

template <>
struct Nomes<TEnumVariacaoCustoTipo> {
  using E = TEnumVariacaoCustoTipo;
  // Two rows: UltimaCompra 0 and Grade 1.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumVariacaoCustoTipo_UltimaCompra),
      MARVEX_NOME(TEnumVariacaoCustoTipo_Grade),
  };
};
MARVEX_CONFERE_NOMES(TEnumVariacaoCustoTipo);

template <>
struct Nomes<TEnumRegraAbcXyz> {
  using E = TEnumRegraAbcXyz;
  // Three rows; TEnumRegraAbcXyz_NaoUsa at 0.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumRegraAbcXyz_NaoUsa),
      MARVEX_NOME(TEnumRegraAbcXyz_CustoxQuantidade),
      MARVEX_NOME(TEnumRegraAbcXyz_NumeroVendas),
  };
};
MARVEX_CONFERE_NOMES(TEnumRegraAbcXyz);

template <>
struct Nomes<TEnumTipoMPBem> {
  using E = TEnumTipoMPBem;
  // Twelve rows, Vazio at 0 to AllinOne at 11; Conj_CPU_Monitor_Mouse at 1 keeps all its inner
  // underscores in its text.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoMPBem_Vazio),
      MARVEX_NOME(TEnumTipoMPBem_Conj_CPU_Monitor_Mouse),
      MARVEX_NOME(TEnumTipoMPBem_CPU),
      MARVEX_NOME(TEnumTipoMPBem_Modem),
      MARVEX_NOME(TEnumTipoMPBem_Monitor),
      MARVEX_NOME(TEnumTipoMPBem_Mouse),
      MARVEX_NOME(TEnumTipoMPBem_Notebooks),
      MARVEX_NOME(TEnumTipoMPBem_Roteadores),
      MARVEX_NOME(TEnumTipoMPBem_Smartphones),
      MARVEX_NOME(TEnumTipoMPBem_Tablet),
      MARVEX_NOME(TEnumTipoMPBem_Teclado),
      MARVEX_NOME(TEnumTipoMPBem_AllinOne),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoMPBem);

template <>
struct Nomes<TEnumOrigemTipo> {
  using E = TEnumOrigemTipo;
  // Nine rows with no underscore after the type name; TEnumOrigemTipoCPF_CNPJ at 7 has one inside
  // its suffix.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumOrigemTipoOS),
      MARVEX_NOME(TEnumOrigemTipoDAV),
      MARVEX_NOME(TEnumOrigemTipoPreVenda),
      MARVEX_NOME(TEnumOrigemTipoReforco),
      MARVEX_NOME(TEnumOrigemTipoValeCompra),
      MARVEX_NOME(TEnumOrigemTipoOSLocal),
      MARVEX_NOME(TEnumOrigemTipoDAVLocal),
      MARVEX_NOME(TEnumOrigemTipoCPF_CNPJ),
      MARVEX_NOME(TEnumOrigemTipoVenda),
  };
};
MARVEX_CONFERE_NOMES(TEnumOrigemTipo);

template <>
struct Nomes<TEnumSituacaoCotacao> {
  using E = TEnumSituacaoCotacao;
  // Four rows: Aberta 0, Cancelada 1, EnviadaFornecedor 2, Finalizada 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumSituacaoCotacao_Aberta),
      MARVEX_NOME(TEnumSituacaoCotacao_Cancelada),
      MARVEX_NOME(TEnumSituacaoCotacao_EnviadaFornecedor),
      MARVEX_NOME(TEnumSituacaoCotacao_Finalizada),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoCotacao);

template <>
struct Nomes<TEnumSituacaoItemCotacao> {
  using E = TEnumSituacaoItemCotacao;
  // Three rows: Aberta 0, Cancelada 1, Finalizada 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumSituacaoItemCotacao_Aberta),
      MARVEX_NOME(TEnumSituacaoItemCotacao_Cancelada),
      MARVEX_NOME(TEnumSituacaoItemCotacao_Finalizada),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoItemCotacao);

template <>
struct Nomes<TEnumSituacaoCotacaoFornecedor> {
  using E = TEnumSituacaoCotacaoFornecedor;
  // Four rows: Aberta 0, Cancelada 1, Enviada 2, Recebida 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumSituacaoCotacaoFornecedor_Aberta),
      MARVEX_NOME(TEnumSituacaoCotacaoFornecedor_Cancelada),
      MARVEX_NOME(TEnumSituacaoCotacaoFornecedor_Enviada),
      MARVEX_NOME(TEnumSituacaoCotacaoFornecedor_Recebida),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoCotacaoFornecedor);

template <>
struct Nomes<TEnumSituacaoItemFornecedor> {
  using E = TEnumSituacaoItemFornecedor;
  // Three rows: Aberta 0, Cancelada 1, Recebida 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumSituacaoItemFornecedor_Aberta),
      MARVEX_NOME(TEnumSituacaoItemFornecedor_Cancelada),
      MARVEX_NOME(TEnumSituacaoItemFornecedor_Recebida),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoItemFornecedor);

template <>
struct Nomes<TEnumSituacaoItemFornecedorVencedor> {
  using E = TEnumSituacaoItemFornecedorVencedor;
  // Two rows with _True at index 0 and _False at index 1, the reverse of converting a bool to 0 or
  // 1.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumSituacaoItemFornecedorVencedor_True),
      MARVEX_NOME(TEnumSituacaoItemFornecedorVencedor_False),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoItemFornecedorVencedor);

template <>
struct Nomes<TEnumTipoExportacaoCotacaoFornecedor> {
  using E = TEnumTipoExportacaoCotacaoFornecedor;
  // Two rows: _JSON at 0 and _Excel at 1.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoExportacaoCotacaoFornecedor_JSON),
      MARVEX_NOME(TEnumTipoExportacaoCotacaoFornecedor_Excel),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoExportacaoCotacaoFornecedor);

template <>
struct Nomes<TEnumSituacaoPedidoDeCompra> {
  using E = TEnumSituacaoPedidoDeCompra;
  // Five rows; Reprovado is at 3 and Aprovado at 4.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumSituacaoPedidoDeCompra_Aberto),
      MARVEX_NOME(TEnumSituacaoPedidoDeCompra_Cancelado),
      MARVEX_NOME(TEnumSituacaoPedidoDeCompra_Entregue),
      MARVEX_NOME(TEnumSituacaoPedidoDeCompra_Reprovado),
      MARVEX_NOME(TEnumSituacaoPedidoDeCompra_Aprovado),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoPedidoDeCompra);

template <>
struct Nomes<TEnumSituacaoPedidoDeCompraItem> {
  using E = TEnumSituacaoPedidoDeCompraItem;
  // Three rows: Aberto 0, Cancelado 1, Entregue 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumSituacaoPedidoDeCompraItem_Aberto),
      MARVEX_NOME(TEnumSituacaoPedidoDeCompraItem_Cancelado),
      MARVEX_NOME(TEnumSituacaoPedidoDeCompraItem_Entregue),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoPedidoDeCompraItem);

template <>
struct Nomes<TEnumSituacaoOrigemIVO> {
  using E = TEnumSituacaoOrigemIVO;
  // Three rows: PedidoReposicao 0, Orcamento 1, Venda 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumSituacaoOrigemIVO_PedidoReposicao),
      MARVEX_NOME(TEnumSituacaoOrigemIVO_Orcamento),
      MARVEX_NOME(TEnumSituacaoOrigemIVO_Venda),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoOrigemIVO);

template <>
struct Nomes<TEnumTipoDocumentoImportacao> {
  using E = TEnumTipoDocumentoImportacao;
  // Three rows; tiDeclaracaoImportacaoNulo is last at 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tiDeclaracaoImportacao),
      MARVEX_NOME(tiDeclaracaoSimplificadaImportacao),
      MARVEX_NOME(tiDeclaracaoImportacaoNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoDocumentoImportacao);

template <>
struct Nomes<TEnumTipoDI> {
  using E = TEnumTipoDI;
  // Two rows with the tp prefix, tpDeclaracaoImportacao at 0.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tpDeclaracaoImportacao),
      MARVEX_NOME(tpDeclaracaoImportacaoSimplificada),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoDI);

template <>
struct Nomes<TEnumSituacaoTransitoImportacao> {
  using E = TEnumSituacaoTransitoImportacao;
  // Three rows; tiTransitoImportacaoNulo is last at 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tiImportacaoEmTransito),
      MARVEX_NOME(tiImportacaoRecebida),
      MARVEX_NOME(tiTransitoImportacaoNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoTransitoImportacao);

template <>
struct Nomes<TEnumViaTransporteDI> {
  using E = TEnumViaTransporteDI;
  // Thirteen rows, tiSemTransporte at 0 to tiHandcarry at 12.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tiSemTransporte),
      MARVEX_NOME(tiMaritima),
      MARVEX_NOME(tiFluvial),
      MARVEX_NOME(tiLacustre),
      MARVEX_NOME(tiAerea),
      MARVEX_NOME(tiPostal),
      MARVEX_NOME(tiFerroviaria),
      MARVEX_NOME(tiRodoviaria),
      MARVEX_NOME(tiConduto),
      MARVEX_NOME(tiMeiosProprios),
      MARVEX_NOME(tiEntradaSaidaFicta),
      MARVEX_NOME(tiCourier),
      MARVEX_NOME(tiHandcarry),
  };
};
MARVEX_CONFERE_NOMES(TEnumViaTransporteDI);

template <>
struct Nomes<TEnumIntermediacaoDI> {
  using E = TEnumIntermediacaoDI;
  // Four rows; inNaoInformada at 0.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(inNaoInformada),
      MARVEX_NOME(inContaPropria),
      MARVEX_NOME(inContaOrdem),
      MARVEX_NOME(inEncomenda),
  };
};
MARVEX_CONFERE_NOMES(TEnumIntermediacaoDI);

template <>
struct Nomes<TEnumCadastroDI> {
  using E = TEnumCadastroDI;
  // Two rows: caIncompleto at 0, ahead of caCompleto at 1.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(caIncompleto),
      MARVEX_NOME(caCompleto),
  };
};
MARVEX_CONFERE_NOMES(TEnumCadastroDI);

// KWUEnumeradoresSistema.h

template <>
struct Nomes<TEnumAPIResultCod> {
  using E = TEnumAPIResultCod;
  // Eleven rows. TEnumAPIResultCodNaoDefinido is at 0, and every identifier joins the type name
  // and its suffix with no underscore.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumAPIResultCodNaoDefinido),
      MARVEX_NOME(TEnumAPIResultCodEventoNaoLocalizado),
      MARVEX_NOME(TEnumAPIResultCodGuardaNaoLocalizada),
      MARVEX_NOME(TEnumAPIResultCodNotaDenegada),
      MARVEX_NOME(TEnumAPIResultCodPDVJaExiste),
      MARVEX_NOME(TEnumAPIResultCodNotaNaoConstaNaSefaz),
      MARVEX_NOME(TEnumAPIResultCodNotaJaInutilizada),
      MARVEX_NOME(TEnumAPIResultCodNFeRejeicaoCadastral),
      MARVEX_NOME(TEnumAPIResultCodNFeRejeicaoErro),
      MARVEX_NOME(TEnumAPIResultCodNFeSefazOffline),
      MARVEX_NOME(TEnumAPIResultCodConsultaSemDados),
  };
};
MARVEX_CONFERE_NOMES(TEnumAPIResultCod);

template <>
struct Nomes<TEnumCodigoEmpresa> {
  using E = TEnumCodigoEmpresa;
  // Fifteen rows, 0 to 14; the text of each is the identifier as written, upper-case letters and
  // digits included.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumCodigoEmpresa_NaoDefinido),
      MARVEX_NOME(TEnumCodigoEmpresa_MARVEX),
      MARVEX_NOME(TEnumCodigoEmpresa_DUVUVAVA),
      MARVEX_NOME(TEnumCodigoEmpresa_RUVUZOV),
      MARVEX_NOME(TEnumCodigoEmpresa_DERODAZ),
      MARVEX_NOME(TEnumCodigoEmpresa_DEVOZIR),
      MARVEX_NOME(TEnumCodigoEmpresa_RERURA),
      MARVEX_NOME(TEnumCodigoEmpresa_VARURA),
      MARVEX_NOME(TEnumCodigoEmpresa_ZUDE),
      MARVEX_NOME(TEnumCodigoEmpresa_ZORUZI),
      MARVEX_NOME(TEnumCodigoEmpresa_VUVIV),
      MARVEX_NOME(TEnumCodigoEmpresa_ZIZE),
      MARVEX_NOME(TEnumCodigoEmpresa_VEZ),
      MARVEX_NOME(TEnumCodigoEmpresa_V49),
      MARVEX_NOME(TEnumCodigoEmpresa_VAZO),
  };
};
MARVEX_CONFERE_NOMES(TEnumCodigoEmpresa);

template <>
struct Nomes<TEnumConexaoMiddlewareTipoRetorno> {
  using E = TEnumConexaoMiddlewareTipoRetorno;
  // Two rows: _Simples at 0 and _Completo at 1.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumConexaoMiddlewareTipoRetorno_Simples),
      MARVEX_NOME(TEnumConexaoMiddlewareTipoRetorno_Completo),
  };
};
MARVEX_CONFERE_NOMES(TEnumConexaoMiddlewareTipoRetorno);

template <>
struct Nomes<TEnumEmpresaResponsavel> {
  using E = TEnumEmpresaResponsavel;
  // Three rows whose identifiers start TEnumER_, not the type name.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumER_MarvexSistemas),
      MARVEX_NOME(TEnumER_KelvorSistemas),
      MARVEX_NOME(TEnumER_Vrk2),
  };
};
MARVEX_CONFERE_NOMES(TEnumEmpresaResponsavel);

template <>
struct Nomes<TEnumTipoConexao> {
  using E = TEnumTipoConexao;
  // Three rows: tcBancoDados 0, tcXML 1, tcJSON 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tcBancoDados),
      MARVEX_NOME(tcXML),
      MARVEX_NOME(tcJSON),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoConexao);

template <>
struct Nomes<TEnumAcessoDLL> {
  using E = TEnumAcessoDLL;
  // Three rows; adNenhum at 0.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(adNenhum),
      MARVEX_NOME(adCdecl),
      MARVEX_NOME(adStdcall),
  };
};
MARVEX_CONFERE_NOMES(TEnumAcessoDLL);

template <>
struct Nomes<TEnumBancoDados> {
  using E = TEnumBancoDados;
  // Seven rows with bdNenhum last, at 6.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(bdOracle),
      MARVEX_NOME(bdPostgreSQL),
      MARVEX_NOME(bdODBC),
      MARVEX_NOME(bdOraClient),
      MARVEX_NOME(bdFirebird),
      MARVEX_NOME(bdSQLServer),
      MARVEX_NOME(bdNenhum),
  };
};
MARVEX_CONFERE_NOMES(TEnumBancoDados);

template <>
struct Nomes<TEnumOrigemConsultaRetaguarda> {
  using E = TEnumOrigemConsultaRetaguarda;
  // Six rows, cdCheckout at 0 to cdO2O at 5.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(cdCheckout),
      MARVEX_NOME(cdDecisor),
      MARVEX_NOME(cdRetaguarda),
      MARVEX_NOME(cdExportacao),
      MARVEX_NOME(cdMarketplace),
      MARVEX_NOME(cdO2O),
  };
};
MARVEX_CONFERE_NOMES(TEnumOrigemConsultaRetaguarda);

template <>
struct Nomes<TEnumSistemaOrigem> {
  using E = TEnumSistemaOrigem;
  // Three rows: opApp 0, opSite 1, opHome 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(opApp),
      MARVEX_NOME(opSite),
      MARVEX_NOME(opHome),
  };
};
MARVEX_CONFERE_NOMES(TEnumSistemaOrigem);

template <>
struct Nomes<TEnumOrigemRequisicaoExterna> {
  using E = TEnumOrigemRequisicaoExterna;
  // Four rows; _NaoDefinido at 0 and _Outros at 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumOrigemRequisicaoExterna_NaoDefinido),
      MARVEX_NOME(TEnumOrigemRequisicaoExterna_Mobile),
      MARVEX_NOME(TEnumOrigemRequisicaoExterna_Internet),
      MARVEX_NOME(TEnumOrigemRequisicaoExterna_Outros),
  };
};
MARVEX_CONFERE_NOMES(TEnumOrigemRequisicaoExterna);

template <>
struct Nomes<TEnumStatusRequisicaoExterna> {
  using E = TEnumStatusRequisicaoExterna;
  // Four rows; _NaoDefinido at 0 and _Denegada at 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumStatusRequisicaoExterna_NaoDefinido),
      MARVEX_NOME(TEnumStatusRequisicaoExterna_Recebida),
      MARVEX_NOME(TEnumStatusRequisicaoExterna_Atendida),
      MARVEX_NOME(TEnumStatusRequisicaoExterna_Denegada),
  };
};
MARVEX_CONFERE_NOMES(TEnumStatusRequisicaoExterna);

template <>
struct Nomes<TEnumOrigemLogMiddleware> {
  using E = TEnumOrigemLogMiddleware;
  // Nine rows; _Middleware at 0, then eight Integracao values at 1 to 8.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumOrigemLogMiddleware_Middleware),
      MARVEX_NOME(TEnumOrigemLogMiddleware_IntegracaoVRK2),
      MARVEX_NOME(TEnumOrigemLogMiddleware_IntegracaoMercos),
      MARVEX_NOME(TEnumOrigemLogMiddleware_IntegracaoV49),
      MARVEX_NOME(TEnumOrigemLogMiddleware_IntegracaoConsistem),
      MARVEX_NOME(TEnumOrigemLogMiddleware_IntegracaoMagazord),
      MARVEX_NOME(TEnumOrigemLogMiddleware_IntegracaoGimplus),
      MARVEX_NOME(TEnumOrigemLogMiddleware_IntegracaoFraga),
      MARVEX_NOME(TEnumOrigemLogMiddleware_IntegracaoWebStore),
  };
};
MARVEX_CONFERE_NOMES(TEnumOrigemLogMiddleware);

template <>
struct Nomes<TEnumTipoLogMiddleware> {
  using E = TEnumTipoLogMiddleware;
  // Three rows: Operacao 0, Aviso 1, Erro 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoLogMiddleware_Operacao),
      MARVEX_NOME(TEnumTipoLogMiddleware_Aviso),
      MARVEX_NOME(TEnumTipoLogMiddleware_Erro),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoLogMiddleware);

template <>
struct Nomes<TEnumJobs> {
  using E = TEnumJobs;
  // Two rows: JobMaterializaCustoVenda 0 and JobClassificaAbcXyz 1.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumJobs_JobMaterializaCustoVenda),
      MARVEX_NOME(TEnumJobs_JobClassificaAbcXyz),
  };
};
MARVEX_CONFERE_NOMES(TEnumJobs);

template <>
struct Nomes<TEnumArquivoBDTipo> {
  using E = TEnumArquivoBDTipo;
  // Two rows: NaoDefinido 0 and RemessaCNAB 1.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumArquivoBDTipo_NaoDefinido),
      MARVEX_NOME(TEnumArquivoBDTipo_RemessaCNAB),
  };
};
MARVEX_CONFERE_NOMES(TEnumArquivoBDTipo);

template <>
struct Nomes<TEnumParamCfgSistemaTipo> {
  using E = TEnumParamCfgSistemaTipo;
  // Six rows, NaoInformado at 0 to Data at 5.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumParamCfgSistemaTipo_NaoInformado),
      MARVEX_NOME(TEnumParamCfgSistemaTipo_Texto),
      MARVEX_NOME(TEnumParamCfgSistemaTipo_Numerico),
      MARVEX_NOME(TEnumParamCfgSistemaTipo_Inteiro),
      MARVEX_NOME(TEnumParamCfgSistemaTipo_Booleano),
      MARVEX_NOME(TEnumParamCfgSistemaTipo_Data),
  };
};
MARVEX_CONFERE_NOMES(TEnumParamCfgSistemaTipo);

template <>
struct Nomes<TEnumTipoOperacaoDAO> {
  using E = TEnumTipoOperacaoDAO;
  // Three rows: todInsert 0, todUpdate 1, todDelete 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(todInsert),
      MARVEX_NOME(todUpdate),
      MARVEX_NOME(todDelete),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoOperacaoDAO);

template <>
struct Nomes<TEnumStatusImportacao> {
  using E = TEnumStatusImportacao;
  // Three rows; siImportar at 0, and TEnumSituacaoItemTEF also uses the si prefix.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(siImportar),
      MARVEX_NOME(siOk),
      MARVEX_NOME(siErro),
  };
};
MARVEX_CONFERE_NOMES(TEnumStatusImportacao);

template <>
struct Nomes<TEnumPerfil> {
  using E = TEnumPerfil;
  // Four rows; pPerfil_NaoDefinido at 0 and the single-letter suffixes at 1 to 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(pPerfil_NaoDefinido),
      MARVEX_NOME(pPerfil_T),
      MARVEX_NOME(pPerfil_V),
      MARVEX_NOME(pPerfil_W),
  };
};
MARVEX_CONFERE_NOMES(TEnumPerfil);

template <>
struct Nomes<TEnumRequisitoPerfil> {
  using E = TEnumRequisitoPerfil;
  // Eight rows; rpNulo at 0 and rpNaoDefinido at 6 are separate rows.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(rpNulo),
      MARVEX_NOME(rpExigido),
      MARVEX_NOME(rpExigidoUF),
      MARVEX_NOME(rpNaoExigido),
      MARVEX_NOME(rpAceito),
      MARVEX_NOME(rpNaoAceito),
      MARVEX_NOME(rpNaoDefinido),
      MARVEX_NOME(rpNaoExistenteER),
  };
};
MARVEX_CONFERE_NOMES(TEnumRequisitoPerfil);

// KWUEnumeradoresTributos.h

template <>
struct Nomes<TEnumRegraTipoTributacao> {
  using E = TEnumRegraTipoTributacao;
  // Six rows; TEnumRegraTipoTributacao_NaoInformado at 0 and IsentoEstado at 5.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumRegraTipoTributacao_NaoInformado),
      MARVEX_NOME(TEnumRegraTipoTributacao_Tributado),
      MARVEX_NOME(TEnumRegraTipoTributacao_NaoTributado),
      MARVEX_NOME(TEnumRegraTipoTributacao_Isento),
      MARVEX_NOME(TEnumRegraTipoTributacao_Substituido),
      MARVEX_NOME(TEnumRegraTipoTributacao_IsentoEstado),
  };
};
MARVEX_CONFERE_NOMES(TEnumRegraTipoTributacao);

template <>
struct Nomes<TEnumRegraTipoSubstituicao> {
  using E = TEnumRegraTipoSubstituicao;
  // Three rows: Tributa 0, DestacaST 1, CalculaST 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumRegraTipoSubstituicao_Tributa),
      MARVEX_NOME(TEnumRegraTipoSubstituicao_DestacaST),
      MARVEX_NOME(TEnumRegraTipoSubstituicao_CalculaST),
  };
};
MARVEX_CONFERE_NOMES(TEnumRegraTipoSubstituicao);

template <>
struct Nomes<TEnumCalcSub> {
  using E = TEnumCalcSub;
  // Two rows: Retem 0 and Destaca 1.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumCalcSub_Retem),
      MARVEX_NOME(TEnumCalcSub_Destaca),
  };
};
MARVEX_CONFERE_NOMES(TEnumCalcSub);

template <>
struct Nomes<TEnumModalidadeBC> {
  using E = TEnumModalidadeBC;
  // Four rows. Suffixes shared with the next list sit at other indices: mbMargemValorAgregado is 0
  // here, bsMargemValorAgregado is 4 there; mbPauta is 1 here, bsPauta is 5 there.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(mbMargemValorAgregado),
      MARVEX_NOME(mbPauta),
      MARVEX_NOME(mbPrecoTabelado),
      MARVEX_NOME(mbValorOperacao),
  };
};
MARVEX_CONFERE_NOMES(TEnumModalidadeBC);

template <>
struct Nomes<TEnumModalidadeBCST> {
  using E = TEnumModalidadeBCST;
  // Seven rows, bsPrecoTabelado at 0 to bsValordaOperacao at 6.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(bsPrecoTabelado),
      MARVEX_NOME(bsListaNegativa),
      MARVEX_NOME(bsListaPositiva),
      MARVEX_NOME(bsListaNeutra),
      MARVEX_NOME(bsMargemValorAgregado),
      MARVEX_NOME(bsPauta),
      MARVEX_NOME(bsValordaOperacao),
  };
};
MARVEX_CONFERE_NOMES(TEnumModalidadeBCST);

template <>
struct Nomes<TEnumMotivoDesoneracao> {
  using E = TEnumMotivoDesoneracao;
  // Thirteen rows, NaoDefinido at 0 to ORGAO_FOMENTO at 12; the upper-case suffixes and their
  // inner underscores are kept in the text.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumMotivoDesoneracao_NaoDefinido),
      MARVEX_NOME(TEnumMotivoDesoneracao_TAXI),
      MARVEX_NOME(TEnumMotivoDesoneracao_DEFICIENTE_FISICO),
      MARVEX_NOME(TEnumMotivoDesoneracao_PRODUTOR_AGROPECUARIO),
      MARVEX_NOME(TEnumMotivoDesoneracao_FROTISTA_LOCADORA),
      MARVEX_NOME(TEnumMotivoDesoneracao_DIPLOMATICO_CONSULAR),
      MARVEX_NOME(TEnumMotivoDesoneracao_UTILITARIOS_AMAZONIA),
      MARVEX_NOME(TEnumMotivoDesoneracao_SUFRAMA),
      MARVEX_NOME(TEnumMotivoDesoneracao_VENDA_ORGAO_PUBLICO),
      MARVEX_NOME(TEnumMotivoDesoneracao_OUTROS),
      MARVEX_NOME(TEnumMotivoDesoneracao_DEFICIENTE_CONDUTOR),
      MARVEX_NOME(TEnumMotivoDesoneracao_DEFICIENT_NAO_CONDUTOR),
      MARVEX_NOME(TEnumMotivoDesoneracao_ORGAO_FOMENTO),
  };
};
MARVEX_CONFERE_NOMES(TEnumMotivoDesoneracao);

template <>
struct Nomes<TEnumOrigemProduto> {
  using E = TEnumOrigemProduto;
  // Nine rows, 0 to 8; the digit after the type name's underscore in each identifier equals the
  // row's index.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumOrigemProduto_0_Nacional),
      MARVEX_NOME(TEnumOrigemProduto_1_EstImpDir),
      MARVEX_NOME(TEnumOrigemProduto_2_EstMercInt),
      MARVEX_NOME(TEnumOrigemProduto_3_NacSup40),
      MARVEX_NOME(TEnumOrigemProduto_4_NacProcProd),
      MARVEX_NOME(TEnumOrigemProduto_5_NacInf40),
      MARVEX_NOME(TEnumOrigemProduto_6_EstImpDirSemSim),
      MARVEX_NOME(TEnumOrigemProduto_7_EstMercIntSemSim),
      MARVEX_NOME(TEnumOrigemProduto_8_NacImp70),
  };
};
MARVEX_CONFERE_NOMES(TEnumOrigemProduto);

template <>
struct Nomes<TEnumTipoTribSimples> {
  using E = TEnumTipoTribSimples;
  // Four rows; ttsNaoSeAplica at 0.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(ttsNaoSeAplica),
      MARVEX_NOME(ttsNaoTributado),
      MARVEX_NOME(ttsTributacaoOriginal),
      MARVEX_NOME(ttsNaoTribExcetoSubstituidos),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoTribSimples);

template <>
struct Nomes<TEnumAplicacaoRedAliq> {
  using E = TEnumAplicacaoRedAliq;
  // Four rows, PessoasJuridicas at 0 to SomenteRevendas at 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumAplicacaoRedAliq_PessoasJuridicas),
      MARVEX_NOME(TEnumAplicacaoRedAliq_PessoasJuridicasExcetoRevendas),
      MARVEX_NOME(TEnumAplicacaoRedAliq_SomenteContribuintes),
      MARVEX_NOME(TEnumAplicacaoRedAliq_SomenteRevendas),
  };
};
MARVEX_CONFERE_NOMES(TEnumAplicacaoRedAliq);

template <>
struct Nomes<TEnumAplicacaoRedICMSConsumidorFinal> {
  using E = TEnumAplicacaoRedICMSConsumidorFinal;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumAplicacaoRedICMSConsumidorFinal_NaoAplica),
      MARVEX_NOME(TEnumAplicacaoRedICMSConsumidorFinal_SomenteDentro),
      MARVEX_NOME(TEnumAplicacaoRedICMSConsumidorFinal_SomenteFora),
      MARVEX_NOME(TEnumAplicacaoRedICMSConsumidorFinal_Todos),
  };
};
MARVEX_CONFERE_NOMES(TEnumAplicacaoRedICMSConsumidorFinal);

template <>
struct Nomes<TEnumRegimeUF> {
  using E = TEnumRegimeUF;
  // Two rows: Normal 0 and Especial 1.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumRegimeUF_Normal),
      MARVEX_NOME(TEnumRegimeUF_Especial),
  };
};
MARVEX_CONFERE_NOMES(TEnumRegimeUF);

template <>
struct Nomes<EnumRegimeTributario> {
  using E = EnumRegimeTributario;
  // This type's name lacks the leading T of TEnumRegimeTributario just below, so they are two
  // distinct specialisations: rtSimples to rtSimplesComExcesso (0 to 3) here, rtVazio to
  // rtRegimeNormal (0 to 3) there.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(rtSimples),
      MARVEX_NOME(rtPresumido),
      MARVEX_NOME(rtReal),
      MARVEX_NOME(rtSimplesComExcesso),
  };
};
MARVEX_CONFERE_NOMES(EnumRegimeTributario);

template <>
struct Nomes<TEnumRegimeTributario> {
  using E = TEnumRegimeTributario;
  // Four rows; rtVazio at 0.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(rtVazio),
      MARVEX_NOME(rtSimplesNacional),
      MARVEX_NOME(rtSimplesNacionalEx),
      MARVEX_NOME(rtRegimeNormal),
  };
};
MARVEX_CONFERE_NOMES(TEnumRegimeTributario);

template <>
struct Nomes<TEnumNatCredPISCOFINS> {
  using E = TEnumNatCredPISCOFINS;
  // Nineteen rows, ncAquisicaoBensRevenda at 0 to ncNulo at 18.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(ncAquisicaoBensRevenda),
      MARVEX_NOME(ncAquisicaoBensUtilComoInsumo),
      MARVEX_NOME(ncAquisicaoServUtilComoInsumo),
      MARVEX_NOME(ncEnergiaEletricaTermica),
      MARVEX_NOME(ncAlugueisPredios),
      MARVEX_NOME(ncAlugueisMaqEquip),
      MARVEX_NOME(ncArmazenagemMercadoriaFrete),
      MARVEX_NOME(ncContraprestacoesMercantil),
      MARVEX_NOME(ncCreditoSobreEncargoDepreciacao),
      MARVEX_NOME(ncCreditoBaseValorAquisicao),
      MARVEX_NOME(ncAmortDeprecEdificBenfImoveis),
      MARVEX_NOME(ncDevolucaoVendasSujIncidencia),
      MARVEX_NOME(ncOutrasOperComDireitoACredito),
      MARVEX_NOME(ncAtividadeTransporteCargas),
      MARVEX_NOME(ncCustoUnidadeImobiliaria),
      MARVEX_NOME(ncCustoUnidadeNaoConcluida),
      MARVEX_NOME(ncAtividadePrestServico),
      MARVEX_NOME(ncEstoqueAberturaBens),
      MARVEX_NOME(ncNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumNatCredPISCOFINS);

template <>
struct Nomes<TEnumTipoNatureza> {
  using E = TEnumTipoNatureza;
  // Sixteen rows, Compra at 0 to NaoInformado at 15; NaoClassificado at 5 is a separate row.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoNatureza_Compra),
      MARVEX_NOME(TEnumTipoNatureza_ConsumoInterno),
      MARVEX_NOME(TEnumTipoNatureza_Devolucao),
      MARVEX_NOME(TEnumTipoNatureza_DevolucaoCompra),
      MARVEX_NOME(TEnumTipoNatureza_EntradaViaTransferencia),
      MARVEX_NOME(TEnumTipoNatureza_NaoClassificado),
      MARVEX_NOME(TEnumTipoNatureza_NotaComVinculoAnterior),
      MARVEX_NOME(TEnumTipoNatureza_NotaComVinculoFuturo),
      MARVEX_NOME(TEnumTipoNatureza_SaidaViaTransferencia),
      MARVEX_NOME(TEnumTipoNatureza_Venda),
      MARVEX_NOME(TEnumTipoNatureza_DevolucaoTransferencia),
      MARVEX_NOME(TEnumTipoNatureza_ComplementarAjuste),
      MARVEX_NOME(TEnumTipoNatureza_Estorno),
      MARVEX_NOME(TEnumTipoNatureza_Sobra),
      MARVEX_NOME(TEnumTipoNatureza_Importacao),
      MARVEX_NOME(TEnumTipoNatureza_NaoInformado),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoNatureza);

template <>
struct Nomes<TEnumImpostosTipoNota> {
  using E = TEnumImpostosTipoNota;
  // Two rows: Emitida 0 and Recebida 1.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumImpostosTipoNota_Emitida),
      MARVEX_NOME(TEnumImpostosTipoNota_Recebida),
  };
};
MARVEX_CONFERE_NOMES(TEnumImpostosTipoNota);

template <>
struct Nomes<TEnumSitTributISSQN> {
  using E = TEnumSitTributISSQN;
  // Five rows; _Nula is last at 4.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumSitTributISSQN_Isenta),
      MARVEX_NOME(TEnumSitTributISSQN_Normal),
      MARVEX_NOME(TEnumSitTributISSQN_Retida),
      MARVEX_NOME(TEnumSitTributISSQN_Substituta),
      MARVEX_NOME(TEnumSitTributISSQN_Nula),
  };
};
MARVEX_CONFERE_NOMES(TEnumSitTributISSQN);

template <>
struct Nomes<TEnumResponsavelRetencao> {
  using E = TEnumResponsavelRetencao;
  // Three rows; _Nenhum at 0.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumResponsavelRetencao_Nenhum),
      MARVEX_NOME(TEnumResponsavelRetencao_Tomador),
      MARVEX_NOME(TEnumResponsavelRetencao_Prestador),
  };
};
MARVEX_CONFERE_NOMES(TEnumResponsavelRetencao);

template <>
struct Nomes<TEnumExigibilidadeISS> {
  using E = TEnumExigibilidadeISS;
  // Nine rows, _Nulo at 0 to _ISSFixo at 8.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumExigibilidadeISS_Nulo),
      MARVEX_NOME(TEnumExigibilidadeISS_Exigivel),
      MARVEX_NOME(TEnumExigibilidadeISS_NaoIncidencia),
      MARVEX_NOME(TEnumExigibilidadeISS_Isencao),
      MARVEX_NOME(TEnumExigibilidadeISS_Exportacao),
      MARVEX_NOME(TEnumExigibilidadeISS_Imunidade),
      MARVEX_NOME(TEnumExigibilidadeISS_SuspensaDecisaoJudicial),
      MARVEX_NOME(TEnumExigibilidadeISS_SuspensaProcessoAdministrativo),
      MARVEX_NOME(TEnumExigibilidadeISS_ISSFixo),
  };
};
MARVEX_CONFERE_NOMES(TEnumExigibilidadeISS);

template <>
struct Nomes<TEnumNaturezaOuOperacaoDaNFSe> {
  using E = TEnumNaturezaOuOperacaoDaNFSe;
  // Six rows, _Nulo at 0 to _Intermediacao at 5.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumNaturezaOuOperacaoDaNFSe_Nulo),
      MARVEX_NOME(TEnumNaturezaOuOperacaoDaNFSe_SemDeducao),
      MARVEX_NOME(TEnumNaturezaOuOperacaoDaNFSe_ComDeducaoMateriais),
      MARVEX_NOME(TEnumNaturezaOuOperacaoDaNFSe_ImuneIsenta),
      MARVEX_NOME(TEnumNaturezaOuOperacaoDaNFSe_DevolucaoSimplesRemessa),
      MARVEX_NOME(TEnumNaturezaOuOperacaoDaNFSe_Intermediacao),
  };
};
MARVEX_CONFERE_NOMES(TEnumNaturezaOuOperacaoDaNFSe);

template <>
struct Nomes<TEnumTipoDeTributacaoServico> {
  using E = TEnumTipoDeTributacaoServico;
  // Ten rows, _Nulo at 0 to _MEI at 9.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoDeTributacaoServico_Nulo),
      MARVEX_NOME(TEnumTipoDeTributacaoServico_IsentaISS),
      MARVEX_NOME(TEnumTipoDeTributacaoServico_NaoIncidencianoMunic),
      MARVEX_NOME(TEnumTipoDeTributacaoServico_Imune),
      MARVEX_NOME(TEnumTipoDeTributacaoServico_ExigibilidadeSusp),
      MARVEX_NOME(TEnumTipoDeTributacaoServico_NaoTributavel),
      MARVEX_NOME(TEnumTipoDeTributacaoServico_Tributavel),
      MARVEX_NOME(TEnumTipoDeTributacaoServico_TributavelFixo),
      MARVEX_NOME(TEnumTipoDeTributacaoServico_TributavelSN),
      MARVEX_NOME(TEnumTipoDeTributacaoServico_MEI),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoDeTributacaoServico);

template <>
struct Nomes<TEnumRegTriEspNFSe> {
  using E = TEnumRegTriEspNFSe;
  // Ten rows, _Nenhum at 0 to _SimplesNacional at 9.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumRegTriEspNFSe_Nenhum),
      MARVEX_NOME(TEnumRegTriEspNFSe_MicroempresaMunicipal),
      MARVEX_NOME(TEnumRegTriEspNFSe_Estimativa),
      MARVEX_NOME(TEnumRegTriEspNFSe_SociedadeProfissionais),
      MARVEX_NOME(TEnumRegTriEspNFSe_Cooperativa),
      MARVEX_NOME(TEnumRegTriEspNFSe_MicroempresarioIndividual),
      MARVEX_NOME(TEnumRegTriEspNFSe_MicroempresarioEmpresaPP),
      MARVEX_NOME(TEnumRegTriEspNFSe_LucroReal),
      MARVEX_NOME(TEnumRegTriEspNFSe_LucroPresumido),
      MARVEX_NOME(TEnumRegTriEspNFSe_SimplesNacional),
  };
};
MARVEX_CONFERE_NOMES(TEnumRegTriEspNFSe);

// KWUEnumeradoresUF.h

template <>
struct Nomes<TEnumUF> {
  using E = TEnumUF;
  // Twenty-seven rows, 0 to 26. The order is not alphabetical by identifier: ufAmazonas (2)
  // precedes ufAmapa (3), ufMinasGerais (10) precedes ufMatoGrossoDoSul (11) and ufMatoGrosso
  // (12), and ufParana (17) follows ufPiaui (16). Sorted rows would no longer follow the
  // declaration.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(ufAcre),
      MARVEX_NOME(ufAlagoas),
      MARVEX_NOME(ufAmazonas),
      MARVEX_NOME(ufAmapa),
      MARVEX_NOME(ufBahia),
      MARVEX_NOME(ufCeara),
      MARVEX_NOME(ufDistritoFederal),
      MARVEX_NOME(ufEspiritoSanto),
      MARVEX_NOME(ufGoias),
      MARVEX_NOME(ufMaranhao),
      MARVEX_NOME(ufMinasGerais),
      MARVEX_NOME(ufMatoGrossoDoSul),
      MARVEX_NOME(ufMatoGrosso),
      MARVEX_NOME(ufPara),
      MARVEX_NOME(ufParaiba),
      MARVEX_NOME(ufPernambuco),
      MARVEX_NOME(ufPiaui),
      MARVEX_NOME(ufParana),
      MARVEX_NOME(ufRioDeJaneiro),
      MARVEX_NOME(ufRioGrandeDoNorte),
      MARVEX_NOME(ufRondonia),
      MARVEX_NOME(ufRoraima),
      MARVEX_NOME(ufRioGrandeDoSul),
      MARVEX_NOME(ufSantaCatarina),
      MARVEX_NOME(ufSergipe),
      MARVEX_NOME(ufSaoPaulo),
      MARVEX_NOME(ufTocantins),
  };
};
MARVEX_CONFERE_NOMES(TEnumUF);

// KWUEnumeradoresVendas.h

template <>
struct Nomes<TEnumTipoPedido> {
  using E = TEnumTipoPedido;
  // Four rows; tpDAVNulo is last at 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tpDAV),
      MARVEX_NOME(tpDAVOS),
      MARVEX_NOME(tpPrevenda),
      MARVEX_NOME(tpDAVNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoPedido);

template <>
struct Nomes<TEnumSituacaoOrc> {
  using E = TEnumSituacaoOrc;
  // Four rows: EmAberto 0, Vendido 1, Concluido 2, Cancelado 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumSituacaoOrc_EmAberto),
      MARVEX_NOME(TEnumSituacaoOrc_Vendido),
      MARVEX_NOME(TEnumSituacaoOrc_Concluido),
      MARVEX_NOME(TEnumSituacaoOrc_Cancelado),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoOrc);

template <>
struct Nomes<TEnumAprovacaoOrcPeloCliente> {
  using E = TEnumAprovacaoOrcPeloCliente;
  // Three rows: EmAberto 0, Reprovado 1, Aprovado 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumAprovacaoOrcPeloCliente_EmAberto),
      MARVEX_NOME(TEnumAprovacaoOrcPeloCliente_Reprovado),
      MARVEX_NOME(TEnumAprovacaoOrcPeloCliente_Aprovado),
  };
};
MARVEX_CONFERE_NOMES(TEnumAprovacaoOrcPeloCliente);

template <>
struct Nomes<TEnumSituacaoItemOrc> {
  using E = TEnumSituacaoItemOrc;
  // Six rows; soCancelado at 0 and soReservado at 5.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(soCancelado),
      MARVEX_NOME(soConcluido),
      MARVEX_NOME(soEmAberto),
      MARVEX_NOME(soEmAndamento),
      MARVEX_NOME(soVendido),
      MARVEX_NOME(soReservado),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoItemOrc);

template <>
struct Nomes<TEnumSituacaoItem> {
  using E = TEnumSituacaoItem;
  // Two rows: tfNormal 0 and tfCancelado 1.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tfNormal),
      MARVEX_NOME(tfCancelado),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoItem);

template <>
struct Nomes<TEnumPromocaoItemOrc> {
  using E = TEnumPromocaoItemOrc;
  // Four rows; poNulo is last at 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(poNaoPromocional),
      MARVEX_NOME(poPromocional),
      MARVEX_NOME(poQualquer),
      MARVEX_NOME(poNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumPromocaoItemOrc);

template <>
struct Nomes<TEnumMontagemItemOrc> {
  using E = TEnumMontagemItemOrc;
  // Three rows; moNenhuma is last at 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(moInterna),
      MARVEX_NOME(moEntrega),
      MARVEX_NOME(moNenhuma),
  };
};
MARVEX_CONFERE_NOMES(TEnumMontagemItemOrc);

template <>
struct Nomes<TEnumTipoTecnicoItemOrc> {
  using E = TEnumTipoTecnicoItemOrc;
  // Three rows with the tt prefix also used by TEnumTipoTransacao; ttNulo is last at 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(ttCompra),
      MARVEX_NOME(ttFrete),
      MARVEX_NOME(ttNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoTecnicoItemOrc);

template <>
struct Nomes<TEnumTipoDetalheItemOrc> {
  using E = TEnumTipoDetalheItemOrc;
  // Three rows; tdNulo is last at 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tdKit),
      MARVEX_NOME(tdTinta),
      MARVEX_NOME(tdNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoDetalheItemOrc);

template <>
struct Nomes<TEnumTipoPagamentoItemOrc> {
  using E = TEnumTipoPagamentoItemOrc;
  // Three rows; tpNulo is last at 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tpContrato),
      MARVEX_NOME(tpFaturamento),
      MARVEX_NOME(tpNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoPagamentoItemOrc);

template <>
struct Nomes<TEnumOrcamentoTipoPagamento> {
  using E = TEnumOrcamentoTipoPagamento;
  // Four rows, NaoDefinido at 0 to ParcelaEmAberto at 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumOrcamentoTipoPagamento_NaoDefinido),
      MARVEX_NOME(TEnumOrcamentoTipoPagamento_Boleto),
      MARVEX_NOME(TEnumOrcamentoTipoPagamento_ContaCorrente),
      MARVEX_NOME(TEnumOrcamentoTipoPagamento_ParcelaEmAberto),
  };
};
MARVEX_CONFERE_NOMES(TEnumOrcamentoTipoPagamento);

template <>
struct Nomes<TEnumRecebimentoOrc> {
  using E = TEnumRecebimentoOrc;
  // Twenty-four rows, NaoDefinido at 0 to ContaCorrente at 23; Boleto at 8 and BoletoAPrazo at 19
  // are separate rows.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumRecebimentoOrc_NaoDefinido),
      MARVEX_NOME(TEnumRecebimentoOrc_BancoBrasil),
      MARVEX_NOME(TEnumRecebimentoOrc_Bradesco),
      MARVEX_NOME(TEnumRecebimentoOrc_Banrisul),
      MARVEX_NOME(TEnumRecebimentoOrc_HSBC),
      MARVEX_NOME(TEnumRecebimentoOrc_Itau),
      MARVEX_NOME(TEnumRecebimentoOrc_PagamentoDigital),
      MARVEX_NOME(TEnumRecebimentoOrc_Amex),
      MARVEX_NOME(TEnumRecebimentoOrc_Boleto),
      MARVEX_NOME(TEnumRecebimentoOrc_PagSeguroCartao),
      MARVEX_NOME(TEnumRecebimentoOrc_Dinners),
      MARVEX_NOME(TEnumRecebimentoOrc_Elo),
      MARVEX_NOME(TEnumRecebimentoOrc_HiperCard),
      MARVEX_NOME(TEnumRecebimentoOrc_MasterCard),
      MARVEX_NOME(TEnumRecebimentoOrc_Outros),
      MARVEX_NOME(TEnumRecebimentoOrc_PagSeguroBoleto),
      MARVEX_NOME(TEnumRecebimentoOrc_PagSeguro),
      MARVEX_NOME(TEnumRecebimentoOrc_Aura),
      MARVEX_NOME(TEnumRecebimentoOrc_Visa),
      MARVEX_NOME(TEnumRecebimentoOrc_BoletoAPrazo),
      MARVEX_NOME(TEnumRecebimentoOrc_Orcamento),
      MARVEX_NOME(TEnumRecebimentoOrc_Wix),
      MARVEX_NOME(TEnumRecebimentoOrc_PayPal),
      MARVEX_NOME(TEnumRecebimentoOrc_ContaCorrente),
  };
};
MARVEX_CONFERE_NOMES(TEnumRecebimentoOrc);

template <>
struct Nomes<TEnumTipoLogDAV> {
  using E = TEnumTipoLogDAV;
  // Three rows: tlDAVInclusao 0, tlDAVAlteracao 1, tlDAVExclusao 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tlDAVInclusao),
      MARVEX_NOME(tlDAVAlteracao),
      MARVEX_NOME(tlDAVExclusao),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoLogDAV);

template <>
struct Nomes<TEnumSituacaoAprovacaoCredito> {
  using E = TEnumSituacaoAprovacaoCredito;
  // Three rows whose identifiers begin TEnumAprovacaoCredito_, not the type name; the text keeps
  // that prefix.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumAprovacaoCredito_EmAprovacao),
      MARVEX_NOME(TEnumAprovacaoCredito_Reprovado),
      MARVEX_NOME(TEnumAprovacaoCredito_Aprovado),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoAprovacaoCredito);

template <>
struct Nomes<TEnumSituacaoAnaliseCredito> {
  using E = TEnumSituacaoAnaliseCredito;
  // Four rows, TEnumSituacaoAnaliseCreditoAberto at 0 to TEnumSituacaoAnaliseCreditoReprovado at
  // 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumSituacaoAnaliseCreditoAberto),
      MARVEX_NOME(TEnumSituacaoAnaliseCreditoAprovadoLimite),
      MARVEX_NOME(TEnumSituacaoAnaliseCreditoAprovadoVenda),
      MARVEX_NOME(TEnumSituacaoAnaliseCreditoReprovado),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoAnaliseCredito);

template <>
struct Nomes<TEnumSituacaoSeparacao> {
  using E = TEnumSituacaoSeparacao;
  // Eight rows, ssAberto at 0 to ssSeparado at 7.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(ssAberto),
      MARVEX_NOME(ssCancelado),
      MARVEX_NOME(ssDevolver),
      MARVEX_NOME(ssFalta),
      MARVEX_NOME(ssEncomendado),
      MARVEX_NOME(ssEntregue),
      MARVEX_NOME(ssNaoSeparar),
      MARVEX_NOME(ssSeparado),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoSeparacao);

template <>
struct Nomes<TEnumSituacaoSeparacaoOrc> {
  using E = TEnumSituacaoSeparacaoOrc;
  // Three rows. ssNulo at 2 carries the ss prefix of the list above, but E::ssNulo resolves
  // against this type.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(ssoAberto),
      MARVEX_NOME(ssoProcessado),
      MARVEX_NOME(ssNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoSeparacaoOrc);

template <>
struct Nomes<TEnumTipoEntrega> {
  using E = TEnumTipoEntrega;
  // Eight rows in the same suffix order as the next list, except at 3, where this one has
  // tfRetiraNoDeposito and that one teRetiraDeposito.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tfClienteLeva),
      MARVEX_NOME(tfDepositoEntrega),
      MARVEX_NOME(tfLojaEntrega),
      MARVEX_NOME(tfRetiraNoDeposito),
      MARVEX_NOME(tfEmOutraLoja),
      MARVEX_NOME(tfEntregaFutura),
      MARVEX_NOME(tfApenasOrcamento),
      MARVEX_NOME(tfVendaSobEncomenda),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoEntrega);

template <>
struct Nomes<TEnumTipoEntregaItemOrc> {
  using E = TEnumTipoEntregaItemOrc;
  // Eight rows, teClienteLeva at 0 to teVendaSobEncomenda at 7.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(teClienteLeva),
      MARVEX_NOME(teDepositoEntrega),
      MARVEX_NOME(teLojaEntrega),
      MARVEX_NOME(teRetiraDeposito),
      MARVEX_NOME(teEmOutraLoja),
      MARVEX_NOME(teEntregaFutura),
      MARVEX_NOME(teApenasOrcamento),
      MARVEX_NOME(teVendaSobEncomenda),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoEntregaItemOrc);

template <>
struct Nomes<TEnumEntregaFutura> {
  using E = TEnumEntregaFutura;
  // Four rows; efprocessado at 2 begins its suffix in lower case, and efNulo is last at 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(efAberto),
      MARVEX_NOME(efEncomenda),
      MARVEX_NOME(efprocessado),
      MARVEX_NOME(efNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumEntregaFutura);

template <>
struct Nomes<TEnumPeriodoEntrega> {
  using E = TEnumPeriodoEntrega;
  // Four rows; peNulo is last at 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(peManha),
      MARVEX_NOME(peTarde),
      MARVEX_NOME(peNoite),
      MARVEX_NOME(peNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumPeriodoEntrega);

template <>
struct Nomes<TEnumSituacaoRomaneio> {
  using E = TEnumSituacaoRomaneio;
  // Four rows: srAberto 0, srCancelado 1, srEntregue 2, srFechado 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(srAberto),
      MARVEX_NOME(srCancelado),
      MARVEX_NOME(srEntregue),
      MARVEX_NOME(srFechado),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoRomaneio);

template <>
struct Nomes<TEnumLancaEstoque> {
  using E = TEnumLancaEstoque;
  // Four rows; leNao at 2 sits between leConfirmaReserva at 1 and leReserva at 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(leBaixa),
      MARVEX_NOME(leConfirmaReserva),
      MARVEX_NOME(leNao),
      MARVEX_NOME(leReserva),
  };
};
MARVEX_CONFERE_NOMES(TEnumLancaEstoque);

template <>
struct Nomes<TEnumTipoVenda> {
  using E = TEnumTipoVenda;
  // Four rows; tvNulo is last at 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tvAmbas),
      MARVEX_NOME(tvDevolucao),
      MARVEX_NOME(tvVenda),
      MARVEX_NOME(tvNulo),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoVenda);

template <>
struct Nomes<TEnumTipoComercio> {
  using E = TEnumTipoComercio;
  // Two rows: Varejo 0 and Atacado 1.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoComercio_Varejo),
      MARVEX_NOME(TEnumTipoComercio_Atacado),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoComercio);

template <>
struct Nomes<TEnumComissaoSobre> {
  using E = TEnumComissaoSobre;
  // Nine rows, tfLiquidoAoVender at 0 to tfMarkupNoMomentoDaVenda at 8.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tfLiquidoAoVender),
      MARVEX_NOME(tfBrutoAoVender),
      MARVEX_NOME(tfAReceberNoVencimento),
      MARVEX_NOME(tfRecebidoNoRecebimento),
      MARVEX_NOME(tfAReceberNoRecebimento),
      MARVEX_NOME(tfRecebidoDataCompensacaoCheque),
      MARVEX_NOME(tfAReceberDataCompensacaoCheque),
      MARVEX_NOME(tfSobreMarkup),
      MARVEX_NOME(tfMarkupNoMomentoDaVenda),
  };
};
MARVEX_CONFERE_NOMES(TEnumComissaoSobre);

template <>
struct Nomes<TEnumTipoBonus> {
  using E = TEnumTipoBonus;
  // Five rows, tbBonusCliente at 0 to tbBonusOutros at 4.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(tbBonusCliente),
      MARVEX_NOME(tbBonusIndicador),
      MARVEX_NOME(tbBonusVendedor),
      MARVEX_NOME(tbBonusVendas),
      MARVEX_NOME(tbBonusOutros),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoBonus);

template <>
struct Nomes<TEnumTintometrico> {
  using E = TEnumTintometrico;
  // Three rows; _Nenhum at 0.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTintometrico_Nenhum),
      MARVEX_NOME(TEnumTintometrico_SelfColor),
      MARVEX_NOME(TEnumTintometrico_ShotColor),
  };
};
MARVEX_CONFERE_NOMES(TEnumTintometrico);

template <>
struct Nomes<TEnumFormulaUso> {
  using E = TEnumFormulaUso;
  // Five rows with no underscore after the type name; TEnumFormulaUsoDiversas at 0.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumFormulaUsoDiversas),
      MARVEX_NOME(TEnumFormulaUsoServicoAdicionalImpressao),
      MARVEX_NOME(TEnumFormulaUsoServicoAdicionalNumero),
      MARVEX_NOME(TEnumFormulaUsoContaCorrenteImpressao),
      MARVEX_NOME(TEnumFormulaUsoServicoAdicionalCancelamento),
  };
};
MARVEX_CONFERE_NOMES(TEnumFormulaUso);

template <>
struct Nomes<TEnumSituacaoServicoAdicional> {
  using E = TEnumSituacaoServicoAdicional;
  // Four rows: saAberto 0, saCancelado 1, saDevolvido 2, saVendido 3.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(saAberto),
      MARVEX_NOME(saCancelado),
      MARVEX_NOME(saDevolvido),
      MARVEX_NOME(saVendido),
  };
};
MARVEX_CONFERE_NOMES(TEnumSituacaoServicoAdicional);

template <>
struct Nomes<TEnumSolucaoPendencia> {
  using E = TEnumSolucaoPendencia;
  // Seven rows; spNaoDefinida is last at 6.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(spCancelamentoTransacao),
      MARVEX_NOME(spFechamentoCaixa),
      MARVEX_NOME(spRecebimentoPendencia),
      MARVEX_NOME(spEstornoRecebimento),
      MARVEX_NOME(spDesfazResolucao),
      MARVEX_NOME(spDesfazEstorno),
      MARVEX_NOME(spNaoDefinida),
  };
};
MARVEX_CONFERE_NOMES(TEnumSolucaoPendencia);

template <>
struct Nomes<TEnumCobrancaDeTarefa> {
  using E = TEnumCobrancaDeTarefa;
  // Six rows, ADefinir at 0 to Revenda at 5.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumCobrancaDeTarefa_ADefinir),
      MARVEX_NOME(TEnumCobrancaDeTarefa_AFaturar),
      MARVEX_NOME(TEnumCobrancaDeTarefa_Contrato),
      MARVEX_NOME(TEnumCobrancaDeTarefa_Cortesia),
      MARVEX_NOME(TEnumCobrancaDeTarefa_Faturado),
      MARVEX_NOME(TEnumCobrancaDeTarefa_Revenda),
  };
};
MARVEX_CONFERE_NOMES(TEnumCobrancaDeTarefa);

template <>
struct Nomes<TEnumClassificacaoDeTipoDeTarefa> {
  using E = TEnumClassificacaoDeTipoDeTarefa;
  // Three rows: Ambos 0, Suporte 1, Workflow 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumClassificacaoDeTipoDeTarefa_Ambos),
      MARVEX_NOME(TEnumClassificacaoDeTipoDeTarefa_Suporte),
      MARVEX_NOME(TEnumClassificacaoDeTipoDeTarefa_Workflow),
  };
};
MARVEX_CONFERE_NOMES(TEnumClassificacaoDeTipoDeTarefa);

template <>
struct Nomes<TEnumCanalDeAplicacaoCampanha> {
  using E = TEnumCanalDeAplicacaoCampanha;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumCanalDeAplicacaoCampanha_Todos),
      MARVEX_NOME(TEnumCanalDeAplicacaoCampanha_Loja),
      MARVEX_NOME(TEnumCanalDeAplicacaoCampanha_Omnichannel),
  };
};
MARVEX_CONFERE_NOMES(TEnumCanalDeAplicacaoCampanha);

template <>
struct Nomes<TEnumRegraAcordoComercialCampanha> {
  using E = TEnumRegraAcordoComercialCampanha;
  // Two rows: MantemAcordo 0 and AplicaMelhorPreco 1.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumRegraAcordoComercialCampanha_MantemAcordo),
      MARVEX_NOME(TEnumRegraAcordoComercialCampanha_AplicaMelhorPreco),
  };
};
MARVEX_CONFERE_NOMES(TEnumRegraAcordoComercialCampanha);

template <>
struct Nomes<TEnumTipoAplicacaoCampanha> {
  using E = TEnumTipoAplicacaoCampanha;
  // Two rows: Livre 0 and PorCupom 1.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoAplicacaoCampanha_Livre),
      MARVEX_NOME(TEnumTipoAplicacaoCampanha_PorCupom),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoAplicacaoCampanha);

template <>
struct Nomes<TEnumTipoDeGatilhoCampanha> {
  using E = TEnumTipoDeGatilhoCampanha;
  // Two rows: OpAtual 0 and OpFutura 1.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoDeGatilhoCampanha_OpAtual),
      MARVEX_NOME(TEnumTipoDeGatilhoCampanha_OpFutura),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoDeGatilhoCampanha);

template <>
struct Nomes<TEnumTipoObrigatoriedadeGatilhoCampanha> {
  using E = TEnumTipoObrigatoriedadeGatilhoCampanha;
  // Two rows: ApenasUm 0 and Todas 1.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoObrigatoriedadeGatilhoCampanha_ApenasUm),
      MARVEX_NOME(TEnumTipoObrigatoriedadeGatilhoCampanha_Todas),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoObrigatoriedadeGatilhoCampanha);

template <>
struct Nomes<TEnumTipoDescontoAplicadoCampanha> {
  using E = TEnumTipoDescontoAplicadoCampanha;
  // Three rows: PrecoFixo 0, Percentual 1, Valor 2.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoDescontoAplicadoCampanha_PrecoFixo),
      MARVEX_NOME(TEnumTipoDescontoAplicadoCampanha_Percentual),
      MARVEX_NOME(TEnumTipoDescontoAplicadoCampanha_Valor),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoDescontoAplicadoCampanha);

template <>
struct Nomes<TEnumTipoCodigoImpressoCupomDeDesconto> {
  using E = TEnumTipoCodigoImpressoCupomDeDesconto;
  // Two rows: Barras 0 and QRCode 1.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(TEnumTipoCodigoImpressoCupomDeDesconto_Barras),
      MARVEX_NOME(TEnumTipoCodigoImpressoCupomDeDesconto_QRCode),
  };
};
MARVEX_CONFERE_NOMES(TEnumTipoCodigoImpressoCupomDeDesconto);

template <>
struct Nomes<TEnumStatusReservaFidelidade> {
  using E = TEnumStatusReservaFidelidade;
  // Eight rows in four EmAndamento and Realizado pairs; rfReservaRealizada at 7 ends in -a where
  // the other three end in -o, and each text is matched as written.
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(rfCancelamentoEmAndamento),
      MARVEX_NOME(rfCancelamentoRealizado),
      MARVEX_NOME(rfConfirmacaoEmAndamento),
      MARVEX_NOME(rfConfirmacaoRealizado),
      MARVEX_NOME(rfDevolucaoEmAndamento),
      MARVEX_NOME(rfDevolucaoRealizado),
      MARVEX_NOME(rfReservaEmAndamento),
      MARVEX_NOME(rfReservaRealizada),
  };
};
// Last check; the #undef that follows ends MARVEX_NOME here, so every row has to come before it,
// and a header included after this one can define a macro of that name without a clash.
MARVEX_CONFERE_NOMES(TEnumStatusReservaFidelidade);

#undef MARVEX_NOME

// clang-format on

}  // namespace marvex::enumeracao
