#pragma once
// TImpressora: a label or receipt printer as the family knows it.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/KWUPropriedades.h"
#include "model/enum/KWUEnumeradoresDispositivos.h"
#include "model/records/KWUMarvexObject.h"
#include "platform/Types.h"

namespace marvex {

class TImpressora : public TMarvexObject {
 public:
  using TMarvexObject::TMarvexObject;

  std::string Nome;  // printer name
  // The label printer's language.
  TEnumTipoComunicacaoImpressora Tipo =
      TEnumTipoComunicacaoImpressora::TEnumTipoComunicacaoImpressora_Normal;
  std::string Porta;        // port
  Integer Velocidade = 0;   // print speed
  Integer Temperatura = 0;  // print temperature
  TEnumDPIImpressora DPI = TEnumDPIImpressora::TEnumDPIImpressora_203;
  TEnumUnidadeImpressora Unidade = TEnumUnidadeImpressora::TEnumUnidadeImpressora_Milimetros;
  bool Ativo = true;

  // Its properties in the order above, then Chave.
  static std::span<const TPropriedade<TImpressora>> Propriedades();
};

// A list of printers that owns them.
using TImpressoraList = std::vector<std::unique_ptr<TImpressora>>;

}  // namespace marvex
