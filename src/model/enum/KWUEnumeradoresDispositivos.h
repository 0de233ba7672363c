#pragma once
// The enumerations of the devices the family drives and of its e-mail: receipt
// printer models, label printer languages, resolutions, rotations, units and
// bar-code kinds, serial-port settings, signal lamps, the e-mail sending mode,
// state and encryption, and the ports of software printers.

#include <cstdint>
#include <string>

#include "model/enum/KWUEnumeradoresComum.h"
#include "platform/Types.h"

namespace marvex {

// The model (command dialect) of a receipt printer.
enum class TEnumModeloImpressora : uint8_t {
  miNenhuma,
  miDaruma,
  miEpson,
  miBematech,
  miSweda,
  miEscVox,
  miDiebold,
  miEpsonP2,
  miCustomPos,
  miPosStar,
  miZJiang,
  miGPrinter,
  miDatecs,
  miEscSunmi,
  miExterno,
};

// The language in which a label printer is driven, with the file-name extension of the label
// layouts written in it (`TipoComunicacaoImpressoraFileExt`).
enum class TEnumTipoComunicacaoImpressora : uint8_t {
  TEnumTipoComunicacaoImpressora_Normal,
  TEnumTipoComunicacaoImpressora_PPLA,
  TEnumTipoComunicacaoImpressora_PPLB,
  TEnumTipoComunicacaoImpressora_ZPLII,
  TEnumTipoComunicacaoImpressora_EPL2,
};

// The resolution of a label printer in dots per inch.
enum class TEnumDPIImpressora : uint8_t {
  TEnumDPIImpressora_203,
  TEnumDPIImpressora_300,
  TEnumDPIImpressora_600,
};

// The rotation of a label.
enum class TEnumOrientacaoEtiqueta : uint8_t {
  TEnumOrientacaoEtiqueta_Nulo,
  TEnumOrientacaoEtiqueta_Normal,
  TEnumOrientacaoEtiqueta_270,
  TEnumOrientacaoEtiqueta_180,
  TEnumOrientacaoEtiqueta_90,
};

// Whether a label shows the bar code's digits: the printer's default, yes or no.
enum class TEnumExibeCodigoBarraEtiqueta : uint8_t {
  TEnumExibeCodigoBarraEtiqueta_Padrao,
  TEnumExibeCodigoBarraEtiqueta_Sim,
  TEnumExibeCodigoBarraEtiqueta_Nao,
};

// The unit of the measures of a label layout.
enum class TEnumUnidadeImpressora : uint8_t {
  TEnumUnidadeImpressora_Milimetros,
  TEnumUnidadeImpressora_Polegadas,
  TEnumUnidadeImpressora_Dots,
  TEnumUnidadeImpressora_DecimoDeMilimetros,
};

// The symbology of a bar code printed on a label; the code is a letter or digit of the label
// printer's command set.
enum class TEnumTipoCodBarraImpressora : uint8_t {
  TEnumTipoCodBarraImpressora_EAN13,
  TEnumTipoCodBarraImpressora_EAN8,
  TEnumTipoCodBarraImpressora_STANDARD,
  TEnumTipoCodBarraImpressora_INTERLEAVED,
  TEnumTipoCodBarraImpressora_CODE128,
  TEnumTipoCodBarraImpressora_CODE39,
  TEnumTipoCodBarraImpressora_CODE93,
  TEnumTipoCodBarraImpressora_UPCA,
  TEnumTipoCodBarraImpressora_CODABAR,
  TEnumTipoCodBarraImpressora_MSI,
  TEnumTipoCodBarraImpressora_CODE11,
};

// The parity of a serial port.
enum class TEnumSerialParity : uint8_t {
  TEnumSerialParity_None,
  TEnumSerialParity_Odd,
  TEnumSerialParity_Even,
  TEnumSerialParity_Mark,
  TEnumSerialParity_Space,
};

// The number of stop bits of a serial port.
enum class TEnumSerialStop : uint8_t {
  TEnumSerialStop_1,
  TEnumSerialStop_1eMeio,
  TEnumSerialStop_2,
};

// The flow control of a serial port.
enum class TEnumHandShake : uint8_t {
  TEnumHandShake_Nenhum,
  TEnumHandShake_XON_XOFF,
  TEnumHandShake_RTS_CTS,
  TEnumHandShake_DTR_DSR,
};

// The lamp of a signal tower to light, or all lamps off; the code is the command digit.
enum class TEnumLampadaSinaleira : uint8_t {
  TEnumLampadaSinaleira_Verde,
  TEnumLampadaSinaleira_Amarela,
  TEnumLampadaSinaleira_Vermelha,
  TEnumLampadaSinaleira_DesligarTodas,
};

// How documents are sent by e-mail: not at all, on request, or automatically.
enum class TEnumEnvioEmail : uint8_t {
  eeNaoEnvia,
  eeEnviaManual,
  eeEnviaAutomatico,
};

// The sending state of an e-mail, with the kind of failure.
enum class TEnumEmailSituacao : uint8_t {
  esPendente,
  esEnviado,
  esErroNoEnvio,
  esErroEnvioMailTo,
  esErroEnvioCCList,
  esErroEnvioBCCList,
  esErroEnvioMailFrom,
  esErroEnvioOutros,
};

// The encryption of the connection to the mail server.
enum class TEnumEmailCriptografia : uint8_t {
  ecSemCriptografia,
  ecSSL,
  ecTLS,
};

// Their conversions; TEnum inherits them (see KWUEnumeradores.h).
class TEnumConversoesDispositivos {
 public:
  TEnumConversoesDispositivos() = delete;

  // TEnumModeloImpressora: ModeloImpressoraFromStr compares the codes without case of a-z and
  // raises "Modelo de impressora não tratado:" followed by the text for any other text, the
  // empty text included; ToStr of a value outside the type raises "Opção inválida". The list
  // offers the first five models only, with their codes.
  static std::string ModeloImpressora(TEnumModeloImpressora pEnum);
  static std::string ModeloImpressoraToStr(TEnumModeloImpressora pModelo);
  static TEnumModeloImpressora ModeloImpressoraFromStr(const std::string& pModelo);
  static TParListaList ModeloImpressoraGetList();

  // TEnumTipoComunicacaoImpressora: FileExt is the extension of the label layouts, without a
  // dot; only "A", "B", "Z" and "E" are read (exact case), every other text, "N" included, is
  // Normal. The list's pairs carry the code.
  static std::string TipoComunicacaoImpressora(TEnumTipoComunicacaoImpressora pEnum);
  static std::string TipoComunicacaoImpressoraToStr(TEnumTipoComunicacaoImpressora pEnum);
  static TEnumTipoComunicacaoImpressora TipoComunicacaoImpressoraFromStr(const std::string& pValor);
  static std::string TipoComunicacaoImpressoraFileExt(TEnumTipoComunicacaoImpressora pEnum);
  static TParListaList TipoComunicacaoImpressoraGetList();

  // TEnumDPIImpressora: only 300 and 600 are read; every other integer is 203.
  static std::string DPIImpressora(TEnumDPIImpressora pEnum);
  static Integer DPIImpressoraToInt(TEnumDPIImpressora pEnum);
  static TEnumDPIImpressora DPIImpressoraFromInt(Integer pValor);
  static TParListaList DPIImpressoraGetList();

  // TEnumOrientacaoEtiqueta: Normal is 100; only 100, 270, 180 and 90 are read, every other
  // integer, 0 included, is Nulo.
  static std::string OrientacaoEtiqueta(TEnumOrientacaoEtiqueta pEnum);
  static Integer OrientacaoEtiquetaToInt(TEnumOrientacaoEtiqueta pEnum);
  static TEnumOrientacaoEtiqueta OrientacaoEtiquetaFromInt(Integer pValor);

  // TEnumExibeCodigoBarraEtiqueta: only "S" and "N" are read; every other text, "P" included,
  // is Padrao.
  static std::string ExibeCodigoBarraEtiqueta(TEnumExibeCodigoBarraEtiqueta pEnum);
  static std::string ExibeCodigoBarraEtiquetaToStr(TEnumExibeCodigoBarraEtiqueta pEnum);
  static TEnumExibeCodigoBarraEtiqueta ExibeCodigoBarraEtiquetaFromStr(const std::string& pValor);

  // TEnumUnidadeImpressora: only "P", "D" and "0" are read; every other text, "M" included, is
  // Milimetros.
  static std::string UnidadeImpressora(TEnumUnidadeImpressora pEnum);
  static std::string UnidadeImpressoraToStr(TEnumUnidadeImpressora pEnum);
  static TEnumUnidadeImpressora UnidadeImpressoraFromStr(const std::string& pValor);

  // TEnumTipoCodBarraImpressora: the eleven codes are read with their case; every other text is
  // STANDARD.
  static std::string TipoCodBarraImpressora(TEnumTipoCodBarraImpressora pEnum);
  static std::string TipoCodBarraImpressoraToStr(TEnumTipoCodBarraImpressora pEnum);
  static TEnumTipoCodBarraImpressora TipoCodBarraImpressoraFromStr(const std::string& pValor);

  // TEnumSerialParity: only "O", "E", "M" and "S" are read, without case of a-z; every other
  // text, "N" included, is None.
  static std::string SerialParity(TEnumSerialParity pEnum);
  static std::string SerialParityToStr(TEnumSerialParity pEnum);
  static TEnumSerialParity SerialParityFromStr(const std::string& pValor);

  // TEnumSerialStop: one and a half stop bits is described "1/2" and coded "1.5"; only "1.5"
  // and "2" are read, every other text, "1" and "1/2" included, is one stop bit.
  static std::string SerialStop(TEnumSerialStop pEnum);
  static std::string SerialStopToStr(TEnumSerialStop pEnum);
  static TEnumSerialStop SerialStopFromStr(const std::string& pValor);

  // TEnumHandShake: only "X", "R" and "D" are read, without case of a-z; every other text, "N"
  // included, is Nenhum.
  static std::string HandShake(TEnumHandShake pEnum);
  static std::string HandShakeToStr(TEnumHandShake pEnum);
  static TEnumHandShake HandShakeFromStr(const std::string& pValor);

  // TEnumLampadaSinaleira: all lamps off is described "0 - Desligar todas"; only "2", "3" and
  // "0" are read, every other text, "1" included, is Verde.
  static std::string LampadaSinaleira(TEnumLampadaSinaleira pEnum);
  static std::string LampadaSinaleiraToStr(TEnumLampadaSinaleira pEnum);
  static TEnumLampadaSinaleira LampadaSinaleiraFromStr(const std::string& pValor);

  // TEnumEnvioEmail: only 1 and 2 are read; every other integer is eeNaoEnvia.
  static Integer EnvioEmailToInt(TEnumEnvioEmail pEnum);
  static TEnumEnvioEmail EnvioEmailFromInt(Integer pValor);

  // TEnumEmailSituacao: a text that is no code raises "Valor de enumerador"; the description
  // and code of a value outside the type raise "Opção de enumerador não implementada".
  static std::string EmailSituacao(TEnumEmailSituacao pEnum);
  static std::string EmailSituacaoToStr(TEnumEmailSituacao pEnum);
  static TEnumEmailSituacao EmailSituacaoFromStr(const std::string& pValor);

  // TEnumEmailCriptografia: an integer other than 0 to 2 raises "Valor de enumerador"; the
  // description and integer of a value outside the type raise "Opção de enumerador não
  // implementada".
  static std::string EmailCriptografia(TEnumEmailCriptografia pEnum);
  static Integer EmailCriptografiaToInt(TEnumEmailCriptografia pEnum);
  static TEnumEmailCriptografia EmailCriptografiaFromInt(Integer pValor);

  // The ports of the software printers (print to PDF, XPS, fax...): a new list of pairs, port
  // name as Valor and printer name as Descricao. No enumeration stands behind it.
  static TParListaList PortaVirtualImpressoraGetList();
};

}  // namespace marvex
