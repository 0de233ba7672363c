#include "model/records/KWUMensagemValidacaoList.h"

#include <algorithm>
#include <array>

#include "model/enum/KWUEnumeradoresEngine.h"

namespace marvex {

namespace {

constexpr const char* kQuebra = "\r\n";

// The order in which GetAllMessages joins the kinds of message: errors
// first, then warnings, debug and information; every kind once.
constexpr std::array kOrdemDosGrupos{TEnumTipMsg::tpErro, TEnumTipMsg::tpAviso,
                                     TEnumTipMsg::tpDebug, TEnumTipMsg::tpInfo};
MARVEX_CONFERE_LADO(kOrdemDosGrupos, kOrdemDosGrupos);

}  // namespace

std::unique_ptr<TMensagemValidacao> TMensagemValidacaoList::New(
    TEnumTipMsg pTipo, const std::string& pIdentificacao, const std::string& pMensagem) const {
  auto mensagem = std::make_unique<TMensagemValidacao>(std::to_string(GetProximoCodigo()));
  mensagem->Tipo = pTipo;
  mensagem->Identificacao = pIdentificacao;
  mensagem->Mensagem = pMensagem;
  mensagem->DataHora = Now();
  return mensagem;
}

TMensagemValidacao& TMensagemValidacaoList::AddNew(TEnumTipMsg pTipo,
                                                   const std::string& pIdentificacao,
                                                   const std::string& pMensagem) {
  std::unique_ptr<TMensagemValidacao> mensagem = New(pTipo, pIdentificacao, pMensagem);
  TMensagemValidacao& resultado = *mensagem;
  Add(std::move(mensagem));
  return resultado;
}

std::string TMensagemValidacaoList::GetAllMessages(Integer pLimiteMensagens,
                                                   bool pExibeTipo) const {
  // Groups by kind ordinal; they are joined in kOrdemDosGrupos, errors first.
  std::array<std::string, enumeracao::QuantosValores<TEnumTipMsg>()> grupos;

  // A negative limit renders nothing, like 0, and counts every message as
  // left out (never more than there are).
  const Integer limite = std::max<Integer>(pLimiteMensagens, 0);
  Integer exibidas = 0;
  for (const auto& mensagem : *this) {
    if (exibidas >= limite) break;
    ++exibidas;
    const auto indice = static_cast<std::size_t>(mensagem->Tipo);
    if (indice >= grupos.size()) continue;
    std::string& grupo = grupos[indice];
    if (pExibeTipo) {
      if (grupo.empty())
        grupo = mensagem->TipoToString() + ": " + kQuebra + mensagem->Mensagem;
      else
        grupo += kQuebra + mensagem->Mensagem;
    } else {
      if (!mensagem->Identificacao.empty()) grupo += mensagem->Identificacao + " ";
      grupo += mensagem->Mensagem + kQuebra;
    }
  }

  std::string resultado = grupos[static_cast<std::size_t>(kOrdemDosGrupos[0])];
  for (std::size_t i = 1; i < kOrdemDosGrupos.size(); ++i) {
    const std::string& grupo = grupos[static_cast<std::size_t>(kOrdemDosGrupos[i])];
    if (!grupo.empty()) resultado += kQuebra + grupo;
  }
  if (Count() > limite)
    resultado +=
        std::string(kQuebra) + "Mais (" + std::to_string(Count() - limite) + ") mensagens...";
  return resultado;
}

}  // namespace marvex
