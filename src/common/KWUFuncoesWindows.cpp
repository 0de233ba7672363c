#include "common/KWUFuncoesWindows.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <new>
#include <optional>
#include <string_view>
#include <vector>

#include "common/KWUFuncoes.h"
#include "platform/Abandon.h"
#include "platform/CodePage.h"
#include "platform/Command.h"
#include "platform/Exception.h"
#include "platform/Machine.h"
#include "platform/Network.h"
#include "platform/ResourceExhausted.h"

namespace marvex {
namespace {

using platform::SameText;
using platform::Trim;

// How long a window is given to close before its program is ended.
constexpr platform::Milliseconds kEsperaFechamento(5000);
// A printer's port is answered with at most this many characters.
constexpr size_t kTamanhoPorta = 20;

// Lines split at CR LF, LF or CR; a final line break makes no empty line.
std::vector<std::string> Linhas(std::string_view texto) {
  std::vector<std::string> linhas;
  size_t inicio = 0;
  while (inicio < texto.size()) {
    const size_t fim = texto.find_first_of("\r\n", inicio);
    if (fim == std::string_view::npos) {
      linhas.emplace_back(texto.substr(inicio));
      break;
    }
    linhas.emplace_back(texto.substr(inicio, fim - inicio));
    inicio = fim + (texto.compare(fim, 2, "\r\n") == 0 ? 2 : 1);
  }
  return linhas;
}

// Programs here write UTF-8, which is kept as it is; output in another
// encoding is read as the 8-bit code page, so that every byte still shows.
// Zero bytes end no text of ours and are dropped.
std::string TextoDaSaida(std::string bytes) {
  std::erase(bytes, '\0');
  if (platform::EncodeUtf8(platform::DecodeUtf8(bytes)) == bytes) return bytes;
  return platform::AnsiToUtf8(bytes);
}

// The port number written as the system writes it: decimal digits without
// leading zeros. Other texts name no port.
std::optional<std::uint16_t> NumeroPorta(const std::string& porta) {
  if (porta.empty() || porta.size() > 5 || (porta[0] == '0' && porta.size() > 1)) return {};
  if (!std::all_of(porta.begin(), porta.end(), [](unsigned char c) { return std::isdigit(c); }))
    return {};
  unsigned valor = 0;
  std::from_chars(porta.data(), porta.data() + porta.size(), valor);
  if (valor > 0xFFFF) return {};
  return static_cast<std::uint16_t>(valor);
}

// The device of printer `nome` in a line of the printer look-up
// ("device for <name>: <device>"; the words before the name depend on the
// language the look-up speaks), or "" when the line is about another printer.
std::string DispositivoDaLinha(std::string_view linha, std::string_view nome) {
  const size_t separador = linha.find(": ");
  if (separador == std::string_view::npos || separador < nome.size() + 1) return "";
  const std::string_view antes = linha.substr(0, separador);
  const std::string_view nomeNaLinha = antes.substr(antes.size() - nome.size());
  if (antes[antes.size() - nome.size() - 1] != ' ' || !SameText(nomeNaLinha, nome)) return "";
  return std::string(linha.substr(separador + 2));
}

// A limit as people say it: whole seconds in seconds, else milliseconds.
std::string DescreveLimite(std::chrono::milliseconds limite) {
  if (limite.count() % 1000 != 0) return std::to_string(limite.count()) + " ms";
  const auto segundos = limite.count() / 1000;
  return std::to_string(segundos) + (segundos == 1 ? " segundo" : " segundos");
}

// What killing a command's process group does not reach: a program that
// left the group is out of the service's hands, and the log says so rather
// than let the entry read as if everything the command started was ended.
constexpr TTextoProprio kForaDoGrupo =
    "; um programa que ele tenha posto em outra sessão ou grupo (setsid) não é alcançado.";

// How a command that did not succeed ended, empty when it did (exit status 0).
TTextoLog SituacaoDoComando(const platform::CommandResult& resultado,
                            std::chrono::milliseconds limite) {
  if (resultado.timedOut)
    return TextoLog(
        "O comando não terminou dentro do limite de {} e foi finalizado com o seu "
        "grupo de processos{}",
        DescreveLimite(limite), kForaDoGrupo);
  if (!resultado.run.Ok())
    return TextoLog(
        "Não foi possível acompanhar o comando até o fim ({}) e ele foi finalizado com "
        "o seu grupo de processos{}",
        resultado.run.Why(), kForaDoGrupo);
  if (resultado.signal != 0)
    return TextoLog("O comando foi terminado pelo sinal {}.",
                    platform::SignalName(resultado.signal));
  if (resultado.exitCode == -1)
    return TextoLog("O comando terminou, mas o sistema não informou o seu código de saída.");
  if (resultado.exitCode != 0)
    return TextoLog("O comando terminou com o código de saída {}.", resultado.exitCode);
  return TextoLog("");
}

// The end of a command's output for the log, as outside text. A tail cut
// from a longer output may begin inside a character: that piece goes, so
// that the rest still reads as the text it is.
TTextoLog FimDaSaida(const platform::CommandResult& resultado) {
  std::string saida = resultado.output;
  if (resultado.outputDropped > 0) {
    size_t inicio = 0;
    while (inicio < 3 && inicio < saida.size() &&
           (static_cast<unsigned char>(saida[inicio]) & 0xC0) == 0x80)
      ++inicio;
    saida.erase(0, inicio);
  }
  if (saida.empty()) return TextoLog("");
  const TTextoLog rotulo = resultado.outputDropped == 0
                               ? TextoLog("Saída: ")
                               : TextoLog("Saída (os últimos {} de {} bytes): ", saida.size(),
                                          resultado.output.size() + resultado.outputDropped);
  return TextoLog("\r\n{}{}", rotulo, TextoDaSaida(saida));
}

// What becomes of the programs the command left running when their output
// cannot be read on, empty when it can (or nothing was left).
TTextoLog SaidaAbandonada(const platform::CommandResult& resultado) {
  if (resultado.leftOutput.Ok()) return TextoLog("");
  return TextoLog(
      "Não foi possível continuar lendo a saída dos programas que o comando deixou em "
      "execução ({}): eles terminam pelo sinal SIGPIPE quando escreverem nela.",
      resultado.leftOutput.Why());
}

}  // namespace

TTextoLog TFuncoesWindows::FalhaDoComando(const platform::CommandResult& pResultado,
                                          std::chrono::milliseconds pLimite) {
  TTextoLog falha = SituacaoDoComando(pResultado, pLimite);
  const TTextoLog abandonada = SaidaAbandonada(pResultado);
  if (!abandonada.Vazio()) falha += (falha.Vazio() ? TextoLog("") : TextoLog("\r\n")) + abandonada;
  return falha.Vazio() ? falha : falha + FimDaSaida(pResultado);
}

std::string TFuncoesWindows::GetSaidaComandoDOS(const std::string& pComando,
                                                const std::string& pDiretorioTrabalho) {
  if (Trim(pComando).empty()) return "";
  const platform::Result<platform::CommandResult> resultado =
      platform::RunCommandLine(pComando, pDiretorioTrabalho);
  if (!resultado.Ok()) return "";
  return TextoDaSaida(resultado.Value().output);
}

void TFuncoesWindows::ExecutaComando(const std::string& pComando) {
  ExecutaComando(pComando, kLimiteComando);
}

void TFuncoesWindows::ExecutaComando(const std::string& pComando,
                                     std::chrono::milliseconds pLimite) {
  const TFimComando fim = Executa(pComando, pLimite);
  // An abandoned thread says nothing more: the command was killed for it.
  if (!fim.Cortado && !fim.Falha.Vazio()) RegistraLog(fim.Falha, true);
}

TFuncoesWindows::TFimComando TFuncoesWindows::ExecutaComandoSemLog(const std::string& pComando) {
  return Executa(pComando, kLimiteComando);
}

TFuncoesWindows::TFimComando TFuncoesWindows::Executa(const std::string& pComando,
                                                      std::chrono::milliseconds pLimite) {
  TTextoLog erro = TextoLog("");
  try {
    if (Trim(pComando).empty()) throw Exception("Comando não informado!");
    const std::string pasta = DiretorioExecutavel();
    const platform::Result<platform::CommandResult> resultado =
        platform::RunCommandLineBounded(pComando, pasta, pLimite);
    if (!resultado.Ok())
      throw Exception("Não foi possível iniciar o comando na pasta \"" + pasta +
                      "\": " + resultado.Why());
    if (resultado.Value().abandoned) return TFimComando{true};
    erro = FalhaDoComando(resultado.Value(), pLimite);
    if (erro.Vazio()) return TFimComando{};
  } catch (const platform::EResourceExhausted&) {
    // The monitor's own lack, not the command's failure: its caller ends
    // the watching on it.
    throw;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& e) {
    // The system's reason may quote outside text (the folder's name): it
    // cannot end this entry or fake another.
    erro = TextoLog("{}", ExceptionMessage(e));
  } catch (...) {
    erro = TextoLog("erro desconhecido");
  }
  return TFimComando{false, TextoLog("Erro ao comando: {}\r\nErro: {}", pComando, erro)};
}

std::string TFuncoesWindows::NomeMaquina() { return platform::ComputerName(); }

std::string TFuncoesWindows::UsuarioWindows() { return platform::UserName(); }

std::string TFuncoesWindows::TempPath() { return platform::TempFolder() + "/"; }

bool TFuncoesWindows::PortaEmUsoNoWindows(const std::string& pPorta,
                                          std::string& pExecutavelDeUsoPorta,
                                          std::string& pServiceNameDeUsoPorta,
                                          const std::string& pExecutavel,
                                          const std::string& pServiceName) {
  pExecutavelDeUsoPorta.clear();
  pServiceNameDeUsoPorta.clear();
  const std::string porta = Trim(pPorta);
  if (porta.empty()) throw Exception("Porta não informada!");

  const std::optional<std::uint16_t> numero = NumeroPorta(porta);
  if (!numero) return false;
  const std::vector<platform::TcpEndpoint> entradas = platform::TcpEndpointsOnPort(*numero);
  if (entradas.empty()) return false;

  // One entry is judged: the first whose holder is known, since a closing
  // connection or a hidden process tells nothing about who uses the port.
  const auto conhecida = std::find_if(entradas.begin(), entradas.end(),
                                      [](const platform::TcpEndpoint& e) { return e.owner != 0; });
  const platform::ProcessId dono = conhecida != entradas.end() ? conhecida->owner : 0;
  const std::string executavel = Trim(platform::ProcessExecutableName(dono));
  const std::string servico = Trim(platform::ProcessServiceName(dono));

  if (!servico.empty()) {
    if (SameText(servico, Trim(pServiceName))) return false;
    pExecutavelDeUsoPorta = executavel;
    pServiceNameDeUsoPorta = servico;
    return true;
  }
  if (SameText(executavel, Trim(pExecutavel))) return false;
  pExecutavelDeUsoPorta = executavel;
  return true;
}

std::string TFuncoesWindows::PortaEmUsoNoWindows(const std::string& pPorta,
                                                 const std::string& pExecutavel,
                                                 const std::string& pServiceName) {
  if (Trim(pPorta).empty()) return "Porta não informada!";
  std::string executavel, servico;
  if (!PortaEmUsoNoWindows(pPorta, executavel, servico, pExecutavel, pServiceName)) return "";
  std::string mensagem = "A porta \"" + pPorta + "\" informada está em uso pelo";
  if (!Trim(servico).empty())
    mensagem += " serviço \"" + servico + "\"!";
  else
    mensagem += " aplicativo \"" + executavel + "\"!";
  return mensagem;
}

std::string TFuncoesWindows::PortaUtilizadaImpressora(const std::string& pNomeImpressora) {
  if (Trim(pNomeImpressora).empty()) throw Exception("Nome da Impressora não informado!");

  // The name is data: it goes to the look-up as one argument, joined to its
  // option so that a name starting with "-" cannot pass for another option,
  // and never through a command interpreter.
  const platform::Result<platform::CommandResult> resultado =
      platform::RunProgram({"lpstat", "-v" + pNomeImpressora}, TempPath());
  const std::string saida = resultado.Ok() && resultado.Value().exitCode == 0
                                ? TextoDaSaida(resultado.Value().output)
                                : "";
  if (Trim(saida).empty())
    throw Exception("Impressora \"" + pNomeImpressora + "\" não localizada!");

  for (const std::string& linha : Linhas(saida)) {
    const std::string dispositivo = Trim(DispositivoDaLinha(linha, pNomeImpressora));
    if (!dispositivo.empty()) return Trim(platform::Utf8Left(dispositivo, kTamanhoPorta));
  }
  throw Exception("Porta da Impressora \"" + pNomeImpressora + "\" não localizada!");
}

namespace {

using Resultado = platform::WindowStepReport::Result;

// The whole window step (look-up, close request, its wait and the end of the
// program) ends within this bound, measured on the steady clock, whatever
// the X server or its files do; the close wait fits in it with room to spare.
constexpr platform::Milliseconds kLimiteEtapaJanela(10000);

// The program's name is whatever its user named the file: outside text.
TTextoLog Processo(const platform::WindowStepReport& relato) {
  TTextoLog texto = TextoLog("PID {}", relato.pid);
  if (!relato.program.empty()) texto += TextoLog(" ({})", relato.program);
  return texto;
}

}  // namespace

// A step that failed (it could not act on what it was asked) is raised, for
// the caller to log as a failed step, as is one that ran out of time.
void TFuncoesWindows::RegistraEtapaJanela(
    const platform::Result<platform::WindowStepReport>& pEtapa, const std::string& pAlvo) {
  // The display's name and the details in a failure come from the
  // environment and the system: outside text.
  if (!pEtapa.Ok()) throw Exception(TextoExterno(pEtapa.Why()));
  const platform::WindowStepReport& relato = pEtapa.Value();
  constexpr TTextoProprio kNada = ": nenhum processo foi finalizado.";
  switch (relato.result) {
    case Resultado::kNoDisplay:
      RegistraLog(TextoLog("Nenhum servidor X definido (DISPLAY){}", kNada), true);
      return;
    case Resultado::kWindowNotFound:
      RegistraLog(TextoLog("Nenhuma janela {} foi encontrada{}", pAlvo, kNada), true);
      return;
    case Resultado::kClosed:
      RegistraLog(TextoLog("A janela {} foi fechada a pedido{}", pAlvo, kNada), true);
      return;
    case Resultado::kOwnerUnknown:
      RegistraLog(TextoLog("O processo dono da janela não é conhecido pelo servidor X{}", kNada),
                  true);
      return;
    case Resultado::kOwnerNotVerified:
      RegistraLog(TextoLog("O processo dono da janela ({}) não está em execução ou não pertence ao "
                           "usuário da sessão gráfica{}",
                           Processo(relato), kNada),
                  true);
      return;
    case Resultado::kEnded:
      RegistraLog(TextoLog("Finalizado o processo dono da janela: {}.", Processo(relato)), true);
      return;
    case Resultado::kDisconnected:
      RegistraLog(TextoLog("O servidor X encerrou a conexão do processo dono da janela ({}), que "
                           "continua em execução.",
                           Processo(relato)),
                  true);
      return;
    case Resultado::kTimeLimit:
      throw Exception("A etapa da janela excedeu o limite de " +
                      DescreveLimite(kLimiteEtapaJanela) + " e foi interrompida.");
    case Resultado::kAbandoned: return;
  }
}

void TFuncoesWindows::KillProcess(platform::WindowHandle hWindowHandle) {
  if (hWindowHandle == 0) return;
  RegistraEtapaJanela(
      platform::EndWindowProgram({"", hWindowHandle}, kEsperaFechamento, kLimiteEtapaJanela),
      std::to_string(hWindowHandle));
}

void TFuncoesWindows::KillProcess(const std::string& pClasseJanela) {
  RegistraEtapaJanela(
      platform::EndWindowProgram({pClasseJanela, 0}, kEsperaFechamento, kLimiteEtapaJanela),
      "da classe \"" + pClasseJanela + "\"");
}

}  // namespace marvex
