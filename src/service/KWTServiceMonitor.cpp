#include "service/KWTServiceMonitor.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "common/KWUFuncoes.h"
#include "common/KWUFuncoesWindows.h"
#include "common/KWUSEGURDLL.h"
#include "middleware/KWUClientWS.h"
#include "platform/CodePage.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"
#include "platform/Window.h"

namespace marvex {
namespace {

constexpr Int64 kIntervaloPadrao = 30000;
constexpr Int64 kMaiorEspera = std::numeric_limits<Integer>::max();  // ms
constexpr auto kPausaReinicio = std::chrono::milliseconds(10000);

std::string ArquivoConfiguracao() {
  return GetDirAplicacao("") +
         std::filesystem::path(NomeExecutavel()).replace_extension(".ini").string();
}

}  // namespace

TThreadServico::TThreadServico(Cardinal pIntervalo, bool pCreateSuspended)
    : FInterval(std::min<Int64>(pIntervalo, kMaiorEspera)) {
  RegistraLog("Iniciando Thread de Monitoramento do Serviço.", true);
  LeConfiguracoes();
  if (!pCreateSuspended) Start();
}

TThreadServico::~TThreadServico() {
  RegistraLog("Finalizando Thread de Monitoramento do Serviço.", true);
}

void TThreadServico::LeConfiguracoes() {
  const std::string arquivo = ArquivoConfiguracao();
  if (!std::filesystem::exists(arquivo)) return;  // idles: no host, no calls
  const platform::IniFile ini(arquivo);

  // An absent, zero or negative interval keeps the one the thread was made
  // with; a huge one is held to the longest wait the platform has.
  const Integer segundos = ini.ReadInteger("Geral", "timeout", 0);
  if (segundos > 0) FInterval = SegundosEmMilissegundos(segundos);
  FGeraTrace = ini.ReadBool("Geral", "gerar_trace", false);

  FHost = ini.ReadString("Server", "host", "localhost");
  FPortaHost = ini.ReadString("Server", "porta", "8080");
  FEnderecoWS = "http://" + FHost + ":" + FPortaHost + "/datasnap/rest/";
  FTimeOut = ini.ReadInteger("Server", "timeout", 30);

  FCfgProxy = std::make_unique<TCfgProxy>();
  FCfgProxy->Host(ini.ReadString("Proxy", "host", ""));
  FCfgProxy->Porta(ini.ReadInteger("Proxy", "porta", 0));
  FCfgProxy->Usuario(ini.ReadString("Proxy", "usuario", ""));
  const std::string senhaCifrada = ini.ReadString("Proxy", "senha", "");
  if (!senhaCifrada.empty()) {
    try {
      FCfgProxy->Senha(
          platform::AnsiToUtf8(DescriptografaTexto(platform::Utf8ToAnsi(senhaCifrada))));
    } catch (const std::exception& e) {
      // The reason names the settings file and key that failed (a missing
      // family settings file, a missing or malformed key) or the damage to
      // the cipher text; the value itself is never written anywhere.
      RegistraLog("Não foi possível decifrar a senha do proxy ([Proxy] senha de " + arquivo +
                      "); seguindo sem senha.\r\nErro: " + ExceptionMessage(e),
                  true);
    }
  }

  FNumeroDeFalhasAceitas = ini.ReadInteger("App", "falhasaceitas", 5);
  FAplicacaoKill = ini.ReadString("App", "aplicacaokill", "");
  FComandoKill = ini.ReadString("App", "kill", "systemctl stop srMarvexMiddlewareService");
  FComandoStart = ini.ReadString("App", "start", "systemctl start srMarvexMiddlewareService");
}

std::string TThreadServico::TextoSituacao() const {
  return "Executa verificação de situação do Serviço.\r\nNúmero de execuções sem Falhas: " +
         std::to_string(FNumeroDeComunicacaoComSucesso) +
         "\r\nNúmero de execuções com Falhas: " + std::to_string(FNumeroDeFalhasDeComunicacao) +
         "\r\nServidor: Host: " + FHost + " Porta: " + FPortaHost;
}

std::string TThreadServico::TextoErro(const std::string& pMensagem) const {
  return "Erro ao executar verificação de situação do Serviço.\r\nNúmero de execuções sem "
         "Falhas: " +
         std::to_string(FNumeroDeComunicacaoComSucesso) +
         "\r\nNúmero de execuções com Falhas: " + std::to_string(FNumeroDeFalhasDeComunicacao) +
         "\r\nErro: " + TextoExterno(pMensagem);
}

bool TThreadServico::TemMiddleware() const {
  return !platform::Trim(FHost).empty() && !platform::Trim(FPortaHost).empty();
}

void TThreadServico::Execute() {
  // Settings are read once: with no middleware to check and no status to
  // write (no settings file, above all), every wake-up would do nothing, so
  // the thread makes none and only waits for its end.
  if (!TemMiddleware() && !FGeraTrace) {
    FWaitEvent.Wait();  // set by the termination request
    return;
  }
  while (!Terminated() && !platform::ThreadAbandoned()) {
    try {
      RegistraLog(TextoSituacao(), FGeraTrace);
      if (TemMiddleware()) {
        std::string motivo;
        const std::unique_ptr<TSobreMercalo> sobre =
            TClientWS::Sobre(FEnderecoWS, FTimeOut, FCfgProxy.get(), motivo);
        if (!sobre)
          throw ESemResposta(
              "Error ao realizar acesso a API de Sobre verifique a comunicação com o servidor.",
              motivo);
        ++FNumeroDeComunicacaoComSucesso;
        if (FNumeroDeComunicacaoComSucesso > 2 * Int64{FNumeroDeFalhasAceitas}) {
          FNumeroDeFalhasDeComunicacao = 0;
          FNumeroDeComunicacaoComSucesso = 0;
        }
      }
      if (FWaitEvent.WaitFor(std::chrono::milliseconds(FInterval))) break;
    } catch (const std::exception& e) {
      if (platform::ThreadAbandoned()) return;  // ended at once: nothing more
      ++FNumeroDeFalhasDeComunicacao;
      std::string erro = TextoErro(ExceptionMessage(e));
      // A check that got no answer says on the next line what came instead.
      if (const auto* semResposta = dynamic_cast<const ESemResposta*>(&e))
        erro += "\r\n" + TextoExterno(semResposta->Motivo);
      RegistraLog(erro, FGeraTrace);
      if (FNumeroDeFalhasDeComunicacao > FNumeroDeFalhasAceitas) {
        // Written once whatever the tracing switch says.
        RegistraLog(erro, !FGeraTrace);
        FNumeroDeFalhasDeComunicacao = 0;
        FNumeroDeComunicacaoComSucesso = 0;
        try {
          Reinicia();
        } catch (const std::exception& falha) {
          RegistraLog(
              std::string("Erro ao executar processo de reinicialização do Serviço.\r\nErro: ") +
                  ExceptionMessage(falha),
              true);
        }
      }
      // This pause does not watch the wait event: a termination request
      // counts only at the next check of the flag.
      platform::Sleep(std::chrono::milliseconds(FInterval));
    }
  }
}

void TThreadServico::Reinicia() {
  if (!platform::Trim(FAplicacaoKill).empty()) {
    RegistraLog("Executa o kill a aplicação: " + FAplicacaoKill, true);
    // The look-up runs inside the window step, confined and bounded with the
    // rest of it. A failed step (no verified server, a display that goes
    // away, the time limit) fails this step alone: the middleware must still
    // be started.
    try {
      TFuncoesWindows::KillProcess(FAplicacaoKill);
    } catch (const Exception& falha) {
      RegistraLog(
          "Erro ao executar o kill a aplicação: " + FAplicacaoKill + "\r\nErro: " + falha.Message(),
          true);
    }
  } else {
    RegistraLog("Executa o comando kill: " + FComandoKill, true);
    TFuncoesWindows::ExecutaComando(FComandoKill);
  }
  if (platform::ThreadAbandoned()) return;
  platform::Sleep(kPausaReinicio);
  if (platform::ThreadAbandoned()) return;
  RegistraLog("Executa o comando de start: " + FComandoStart, true);
  TFuncoesWindows::ExecutaComando(FComandoStart);
}

void TThreadServico::TerminatedSet() { FWaitEvent.Set(); }

TsrKelvorServiceMonitor::TsrKelvorServiceMonitor() : platform::Service("srKelvorServiceMonitor") {
  DisplayName = "KelvorServiceMonitor";
  AllowPause = false;
  Interactive = true;
  BeforeInstall = [this](platform::Service& s) { ServiceBeforeInstall(s); };
  AfterInstall = [this](platform::Service& s) { ServiceAfterInstall(s); };
  OnStart = [this](platform::Service& s, bool& started) { ServiceStart(s, started); };
  OnStop = [this](platform::Service& s, bool& stopped) { ServiceStop(s, stopped); };
  // What the service application says while serving (a signal that stops
  // nothing, a second copy refused) goes to the day's log like every entry.
  LogMessage = [](platform::Service&, const std::string& message) { RegistraLog(message, true); };
}

void TsrKelvorServiceMonitor::ServiceBeforeInstall(platform::Service&) {
  DisplayName = kNomeExibicaoServico;
}

void TsrKelvorServiceMonitor::ServiceAfterInstall(platform::Service&) {
  platform::Registry reg(platform::kKeyReadWrite);
  reg.RootKey = platform::kHkeyLocalMachine;
  if (reg.OpenKey("\\SYSTEM\\CurrentControlSet\\Services\\" + Name, false)) {
    reg.WriteString("Description", kNomeExibicaoServico);
    reg.CloseKey();
  }
}

void TsrKelvorServiceMonitor::ServiceStart(platform::Service&, bool& Started) {
  RegistraLog("Iniciando Serviço.", true);
  auto thread = std::make_unique<TThreadServico>(30000, /*pCreateSuspended=*/true);
  thread->SetFreeOnTerminate(true);
  FFimThreadServico = thread->AbandonHandle();
  FThreadServico = thread.release();  // frees itself when its body ends
  FThreadServico->Start();
  Started = true;
}

void TsrKelvorServiceMonitor::ServiceStop(platform::Service&, bool& Stopped) {
  RegistraLog("Parando Serviço.", true);
  // Ends the watchdog at once, without waiting and without its end-of-life
  // steps: whatever it is doing returns early and it writes nothing more.
  if (FFimThreadServico) FFimThreadServico->Raise();
  Stopped = true;
}

}  // namespace marvex
