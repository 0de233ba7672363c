#include "common/KWUMensagem.h"

#include "common/KWUFuncoes.h"
#include "platform/MessageBox.h"

namespace marvex {
namespace {

using namespace platform;

unsigned FlagsOf(int tipo) {
  switch (tipo) {
    case 1: return kMbOk | kMbIconWarning;
    case 2: return kMbOk | kMbIconInformation;
    case 3: return kMbYesNo | kMbIconQuestion;
    case 4: return kMbYesNoCancel | kMbIconQuestion;
    case 5: return kMbOkCancel | kMbIconQuestion;
    default: return kMbOk | kMbIconError;  // 0 (error), 6 (stop) and unknown kinds
  }
}

}  // namespace

int TMensagem::MostraMensagem(const std::string& pMsg, const std::string& pTitulo, int pTipo,
                              const std::string& /*pDetalhesLog*/) {
  if (pTipo == 0) RegistraLog(TextoLog("{}", pMsg), true);
  return ShowMessageBox(pMsg, pTitulo, FlagsOf(pTipo));
}

void TMensagem::Erro(const std::string& pMsg, const std::string& pDetalhesLog) {
  MostraMensagem(pMsg, "Erro", 0, pDetalhesLog);
}

void TMensagem::Aviso(const std::string& pMsg) { MostraMensagem(pMsg, "Aviso", 1, ""); }

void TMensagem::Info(const std::string& pMsg) { MostraMensagem(pMsg, "Informação", 2, ""); }

void TMensagem::Hand(const std::string& pMsg) { MostraMensagem(pMsg, "", 6, ""); }

TEnumResposta TMensagem::PerguntaSimOuNao(const std::string& pPergunta) {
  return MostraMensagem(pPergunta, "Pergunta", 3, "") == kIdYes ? TEnumResposta::erSim
                                                                : TEnumResposta::erNao;
}

TEnumResposta TMensagem::PerguntaSimOuNaoOuCancela(const std::string& pPergunta) {
  switch (MostraMensagem(pPergunta, "Pergunta", 4, "")) {
    case kIdYes: return TEnumResposta::erSim;
    case kIdNo: return TEnumResposta::erNao;
    default: return TEnumResposta::erCancela;
  }
}

TEnumResposta TMensagem::PerguntaOKOuCancela(const std::string& pPergunta) {
  return MostraMensagem(pPergunta, "Pergunta", 5, "") == kIdOk ? TEnumResposta::erOK
                                                               : TEnumResposta::erCancela;
}

}  // namespace marvex
