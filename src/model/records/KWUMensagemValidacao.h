#pragma once
// TMensagemValidacao: one finding of a record's check, with its kind, its
// text, what it is about and when it was made.

#include <cstdint>
#include <string>

#include "model/records/KWUMarvexObject.h"
#include "platform/DateTime.h"

namespace marvex {

// The kind of a validation message.
enum class TEnumTipMsg : uint8_t { tpErro, tpAviso, tpInfo, tpDebug };

// The key of a message is its sequence number in decimal ("1", "2", ...), as
// TMensagemValidacaoList::New gives it.
class TMensagemValidacao : public TMarvexObject {
 public:
  using TMarvexObject::TMarvexObject;

  // "Erro", "Aviso", "Informativo" or "Debug"; empty for a value outside
  // the kind.
  std::string TipoToString() const;

  TEnumTipMsg Tipo = TEnumTipMsg::tpErro;
  std::string Mensagem;
  // What the message is about ("Parceiro 001/123"); may be empty.
  std::string Identificacao;
  TDateTime DataHora;
};

}  // namespace marvex
