/*
 * Pairs each value of the printer, label, serial-port, signal-lamp and e-mail enumeration types
 * with its identifier as text. Each Nomes<E> specialisation is read by NomeEnumerador and by the
 * engine's conversions, and is compared with its conversion table by the check after it and by
 * KWUEnumeradoresNomes.cpp. Tokens are stringized unchanged, so underscores and digit suffixes
 * appear in the text exactly as declared.
 */
#pragma once
// The identifier of every value of the enumeration types declared in
// KWUEnumeradoresDispositivos.h, in the order of their declaration: one Nomes<E> list
// per type (KWUEnumeradoresNomes.h says how a list is written and checked).
// Kept by hand beside the declarations, and apart from the other themes' lists
// so that a change here rebuilds only what reads this theme's names.

#include "model/enum/KWUEnumeradoresDispositivos.h"
#include "model/enum/KWUEnumeradoresNomes.h"

namespace marvex::enumeracao {

// Tables below keep one row per line.
// clang-format off

template <>
struct Nomes<TEnumModeloImpressora> {
  using E = TEnumModeloImpressora;
  // Fifteen rows, miNenhuma to miExterno. Where these values' ordinals run 0 to 14, NomeEnumerador
  // finds each one with its first, direct read; for example, miExterno is found at kLinhas[14].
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
// The static_assert for kModeloImpressora in KWUEnumeradoresNomes.cpp compares these same fifteen
// rows again, this time against the conversion table.
MARVEX_CONFERE_NOMES(TEnumModeloImpressora);

template <>
struct Nomes<TEnumTipoComunicacaoImpressora> {
  using E = TEnumTipoComunicacaoImpressora;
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
  // The suffixes are tokens, not numbers: the second row's text is "TEnumDPIImpressora_300".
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
  // Orientation rows run Nulo, Normal, 270, 180, 90, not by angle. Reordering them numerically
  // would fail the order checks.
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
  // Eleven rows. STANDARD and INTERLEAVED sit between EAN8 and CODE128, so rows are not in
  // alphabetical or family order, and a new code goes where the type places it.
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
  // TEnumSerialStop_1eMeio lies between _1 and _2. Its text is the whole identifier.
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
  // Stringizing keeps both underscores, so the text is "TEnumHandShake_XON_XOFF".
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
  // Eight rows: esPendente, esEnviado, then six error states ending with esErroEnvioOutros. Each
  // must keep its index, so a new state is inserted at its place in the type, not assumed to go
  // last.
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
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(ecSemCriptografia),
      MARVEX_NOME(ecSSL),
      MARVEX_NOME(ecTLS),
  };
};
// Last list of this theme. A further device type needs its own specialisation, check line and line
// in KWUEnumeradoresNomes.cpp.
MARVEX_CONFERE_NOMES(TEnumEmailCriptografia);

// clang-format on

}  // namespace marvex::enumeracao
