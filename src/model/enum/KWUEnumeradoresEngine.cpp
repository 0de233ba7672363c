#include "model/enum/KWUEnumeradoresEngine.h"

namespace marvex::enumeracao {

namespace {

std::string Texto(const Mensagem& pMensagem, std::string_view pNomeTipo,
                  std::string_view pEntrada) {
  const std::string nome(pMensagem.texto.empty() ? pNomeTipo : pMensagem.texto);
  switch (pMensagem.forma) {
    case Forma::ValorInvalido:
      return "Valor de enumerador \"" + std::string(pEntrada) + "\" inválido para " + nome + ".";
    case Forma::NaoImplementada: return "Opção de enumerador não implementada para " + nome + ".";
    case Forma::EnumeradorInvalido: return "Enumerador inválido para " + nome + ".";
    case Forma::OpcaoInvalida: return "Opção inválida para " + nome + ".";
    case Forma::Livre: break;
  }
  // A free text names the input at its "%s", if it has one.
  std::string texto(pMensagem.texto);
  if (const auto pos = texto.find("%s"); pos != std::string::npos) texto.replace(pos, 2, pEntrada);
  return texto;
}

}  // namespace

void LevantaMensagem(const Mensagem& pMensagem, std::string_view pNomeTipo,
                     std::string_view pEntrada) {
  throw EEnumeradorInvalido(Texto(pMensagem, pNomeTipo, pEntrada));
}

void LevantaMensagem(const Mensagem& pMensagem, std::string_view pNomeTipo, Integer pEntrada) {
  LevantaMensagem(pMensagem, pNomeTipo, std::to_string(pEntrada));
}

}  // namespace marvex::enumeracao
