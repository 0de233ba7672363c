#pragma once
// Message boxes of the family's programs: error, warning, information, a box
// without title and three kinds of question. Errors are logged first.

#include <string>

namespace marvex {

enum class TEnumResposta { erSim, erNao, erOK, erCancela };

class TMensagem {
 public:
  TMensagem() = delete;

  // Error box titled "Erro"; the text is written to the log before it shows.
  // `pDetalhesLog` is accepted and shown nowhere.
  static void Erro(const std::string& pMsg, const std::string& pDetalhesLog = "");
  static void Aviso(const std::string& pMsg);  // "Aviso"
  static void Info(const std::string& pMsg);   // "Informação"
  static void Hand(const std::string& pMsg);   // stop icon, empty title

  // Yes gives erSim, anything else erNao.
  static TEnumResposta PerguntaSimOuNao(const std::string& pPergunta);
  // Yes gives erSim, No erNao, anything else erCancela.
  static TEnumResposta PerguntaSimOuNaoOuCancela(const std::string& pPergunta);
  // OK gives erOK, anything else erCancela.
  static TEnumResposta PerguntaOKOuCancela(const std::string& pPergunta);

 private:
  static int MostraMensagem(const std::string& pMsg, const std::string& pTitulo, int pTipo,
                            const std::string& pDetalhesLog);
};

}  // namespace marvex
