#include "common/KWUTextoLog.h"

#include "common/KWUFuncoes.h"

namespace marvex {

namespace detalhe_log {

std::string Externo(std::string_view pTexto) { return TextoExterno(std::string(pTexto)); }

}  // namespace detalhe_log

TTextoLog TTextoLog::Monta(std::string_view pFormato, const std::string* pPedacos,
                           size_t pQuantos) {
  std::string texto;
  size_t inicio = 0;
  for (size_t i = 0; i < pQuantos; ++i) {
    const size_t lacuna = pFormato.find("{}", inicio);
    texto.append(pFormato, inicio, lacuna - inicio);
    texto += pPedacos[i];
    inicio = lacuna + 2;
  }
  texto.append(pFormato, inicio);
  return TTextoLog(std::move(texto));
}

}  // namespace marvex
