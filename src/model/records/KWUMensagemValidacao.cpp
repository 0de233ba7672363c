#include "model/records/KWUMensagemValidacao.h"

namespace marvex {

std::string TMensagemValidacao::TipoToString() const {
  switch (Tipo) {
    case TEnumTipMsg::tpErro: return "Erro";
    case TEnumTipMsg::tpAviso: return "Aviso";
    case TEnumTipMsg::tpInfo: return "Informativo";
    case TEnumTipMsg::tpDebug: return "Debug";
  }
  return {};
}

}  // namespace marvex
