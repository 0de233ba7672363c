#include "fiscal/KWUServicoSO.h"

#include <exception>
#include <string_view>

#include "common/KWUFuncoes.h"
#include "common/KWUFuncoesWindows.h"
#include "model/enum/KWUEnumeradores.h"
#include "platform/Abandon.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"
#include "platform/Printers.h"

namespace marvex {
namespace {

using platform::Trim;

// An installed printer is looked for this many times, each after this pause.
constexpr int kVerificacoesInstalacao = 10;
constexpr platform::Milliseconds kPausaVerificacao(3000);

// Letters compare as the printer list compares them: without case, for the
// ASCII letters and the accented capitals of Latin-1, whatever the locale.
char32_t Minuscula(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  return c;
}

bool MesmoNome(std::string_view a, std::string_view b) {
  const std::u32string x = platform::DecodeUtf8(a), y = platform::DecodeUtf8(b);
  if (x.size() != y.size()) return false;
  for (size_t i = 0; i < x.size(); ++i)
    if (Minuscula(x[i]) != Minuscula(y[i])) return false;
  return true;
}

// The message of whatever was thrown, for the log. It may carry what the print
// system's programs wrote, so it is shown as text from outside.
TTextoLog MensagemDe(std::exception_ptr erro) {
  try {
    std::rethrow_exception(erro);
  } catch (const std::exception& e) {
    return TextoLog("{}", ExceptionMessage(e));
  } catch (...) {
    return TextoLog("Erro desconhecido.");
  }
}

// Runs the add program and raises, with the message the log keeps, unless it
// added the printer. What a failed add program wrote goes to the log first, as
// an entry of its own, so that the failure's entry keeps its exact text.
void AdicionaConexao(const std::string& pNomeImpressora) {
  const platform::Result<platform::AddPrinterResult> instalacao =
      platform::AddNetworkPrinter(pNomeImpressora);
  if (!instalacao.Ok()) throw Exception(instalacao.Why());
  const platform::AddPrinterResult& execucao = instalacao.Value();
  // Unlike the shell's start of a program, the add program's end tells
  // whether the printer was added, so a failure is reported at once, with
  // the program's own words, instead of after the whole wait.
  if (execucao.exitCode != 0) {
    if (!execucao.output.empty())
      RegistraLog(
          TextoLog("Saída de \"{}\" ao instalar impressora: {}\r\n{}",
                   TTextoProprio(platform::kPrinterAddProgram), pNomeImpressora, execucao.output),
          true);
    throw Exception("Erro desconhecido ao executar processo de instalação, código do erro:" +
                    std::to_string(execucao.exitCode) + ".");
  }
}

// The print system's destinations; raises with why when it cannot list them.
std::vector<std::string> NomesDasImpressoras() {
  platform::Result<std::vector<std::string>> nomes = platform::PrinterNames();
  if (!nomes.Ok()) throw Exception(nomes.Why());
  return std::move(nomes).Value();
}

}  // namespace

TImpressoraList TServicoSO::ConsultaImpressora() {
  TImpressoraList lista;
  for (const std::string& nome : NomesDasImpressoras()) {
    auto impressora = std::make_unique<TImpressora>("");
    impressora->Nome = nome;
    lista.push_back(std::move(impressora));
  }
  return lista;
}

bool TServicoSO::ImpressoraValida(const std::string& pNomeImpressora) {
  if (Trim(pNomeImpressora).empty()) return false;
  try {
    for (const std::string& nome : NomesDasImpressoras())
      if (MesmoNome(nome, pNomeImpressora)) return true;
    RegistraLog(TextoLog("Impressora: \"{}\" não localizada!", pNomeImpressora), true);
  } catch (...) {
    RegistraLog(TextoLog("Erro ao validar impressora: {}\r\n{}", pNomeImpressora,
                         MensagemDe(std::current_exception())),
                true);
  }
  return false;
}

bool TServicoSO::ImpressoraComPortaVirtual(const std::string& pNomeImpressora) {
  auto virtual_ = [&](std::string_view pPorta, std::string_view pImpressora) {
    RegistraLog(TextoLog("Impressora \"{}\" está definida na porta Virtual \"{} - {}\".",
                         pNomeImpressora, pPorta, pImpressora),
                true);
    return true;
  };
  try {
    const std::string porta = Trim(TFuncoesWindows::PortaUtilizadaImpressora(pNomeImpressora));
    for (const auto& par : TEnum::PortaVirtualImpressoraGetList())
      if (Trim(par->Valor()) == porta) return virtual_(par->Valor(), par->Descricao());
    // The print system's own software printers (a PDF writer, a file) are
    // virtual too; their device stands in the entry as read.
    const std::string_view impressora = platform::VirtualPrinterDevice(porta);
    if (!impressora.empty()) return virtual_(porta, impressora);
  } catch (...) {
    RegistraLog(TextoLog("Erro ao validar porta virtual da impressora: {}\r\n{}", pNomeImpressora,
                         MensagemDe(std::current_exception())),
                true);
  }
  return false;
}

bool TServicoSO::InstalarImpressora(const std::string& pNomeImpressora) {
  try {
    if (Trim(pNomeImpressora).empty()) throw Exception("Nome da impressora não informado!");
    AdicionaConexao(pNomeImpressora);
    bool instalada = false;
    for (int i = 0; i < kVerificacoesInstalacao && !instalada; ++i) {
      platform::Sleep(kPausaVerificacao);
      // An abandoned thread stops here and writes nothing more.
      if (platform::ThreadAbandoned()) return false;
      instalada = ImpressoraValida(pNomeImpressora);
    }
    return instalada;
  } catch (...) {
    RegistraLog(TextoLog("Erro ao instalar impressora: {}\r\n{}", pNomeImpressora,
                         MensagemDe(std::current_exception())),
                true);
  }
  return false;
}

std::string TServicoSO::GetImpressoraValidaOuInstalada(const std::string& pNomeImpressora) {
  if (Trim(pNomeImpressora).empty()) return "";
  if (ImpressoraValida(pNomeImpressora) || InstalarImpressora(pNomeImpressora))
    return pNomeImpressora;
  return "";
}

std::string TServicoSO::GetNomeImpressoraValida(const std::string& pNomeImpressora,
                                                const std::string& pNomeImpressoraDefault) {
  std::string nome = GetImpressoraValidaOuInstalada(pNomeImpressora);
  if (Trim(nome).empty()) nome = GetImpressoraValidaOuInstalada(pNomeImpressoraDefault);
  if (!Trim(nome).empty() && ImpressoraComPortaVirtual(nome)) nome.clear();
  return nome;
}

}  // namespace marvex
