#pragma once
// The federal units of Brazil (the 26 states and the Federal District) and what the fiscal
// documents ask of each: its abbreviation, its IBGE code, the hours within which a document may
// be cancelled, the emission type in contingency and the version of the NFC-e's QR code.

#include <cstdint>
#include <string>

#include "model/enum/KWUEnumeradoresFiscal.h"
#include "platform/Types.h"

namespace marvex {

// A federal unit of Brazil, in the order of the abbreviations.
enum class TEnumUF : uint8_t {
  ufAcre,
  ufAlagoas,
  ufAmazonas,
  ufAmapa,
  ufBahia,
  ufCeara,
  ufDistritoFederal,
  ufEspiritoSanto,
  ufGoias,
  ufMaranhao,
  ufMinasGerais,
  ufMatoGrossoDoSul,
  ufMatoGrosso,
  ufPara,
  ufParaiba,
  ufPernambuco,
  ufPiaui,
  ufParana,
  ufRioDeJaneiro,
  ufRioGrandeDoNorte,
  ufRondonia,
  ufRoraima,
  ufRioGrandeDoSul,
  ufSantaCatarina,
  ufSergipe,
  ufSaoPaulo,
  ufTocantins,
};

// Their conversions; TEnum inherits them (see KWUEnumeradores.h). The three per-state questions
// look the state up by its abbreviation, compared whole and with its case: "sp" or "SP " is no
// state, and for no state each question has a fixed answer.
class TEnumConversoesUF {
 public:
  TEnumConversoesUF() = delete;

  // The two-letter abbreviation ("SP"); a value outside the type raises EEnumeradorInvalido
  // "Enumerador inválido para TEnumUF.".
  static std::string UFToSigla(TEnumUF pEnum);
  // The state of an IBGE state code (35 is São Paulo); any other integer raises
  // EEnumeradorInvalido "Valor de enumerador \"<pValor>\" inválido para TEnumUF.".
  static TEnumUF UFFromCodigoIbge(Integer pValor);

  // The hours within which a document of model `pModelo` issued in state `pUF` may be cancelled:
  // the state's for an NF-e or an NFC-e, and 24 for a text that is no state, whatever the model.
  // Any other model of a known state raises Exception "Prazo não definido para Modelo
  // informado.".
  static double PrazoCancelamentoFromModeloUF(TEnumModeloDocumento pModelo, const std::string& pUF);
  // The emission type in contingency of an NF-e, an NFC-e or an MDF-e in state `pUF`; for a text
  // that is no state, SVC-AN (NF-e, MDF-e) or off line (NFC-e). Any other model of a known state
  // raises Exception "Tipo de Emissão não encontrar para Modelo informado."; with a text that is
  // no state it gives the normal emission.
  static TEnumTipoEmissao TipoEmissaoContingenciaFromModeloUF(TEnumModeloDocumento pModelo,
                                                              const std::string& pUF);
  // The version of the NFC-e's QR code in state `pUF`; "2" for a text that is no state.
  static std::string VersaoQRCodeUF(const std::string& pUF);
};

}  // namespace marvex
