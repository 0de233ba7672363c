#include "service/KWTServiceMonitor.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <new>
#include <string_view>
#include <vector>

#include "common/KWUFuncoes.h"
#include "common/KWUFuncoesWindows.h"
#include "common/KWUMensagem.h"
#include "common/KWUSEGURDLL.h"
#include "common/MarvexSettings.h"
#include "middleware/KWUClientWS.h"
#include "platform/CodePage.h"
#include "platform/IniFile.h"
#include "platform/Network.h"
#include "platform/Process.h"
#include "platform/Registry.h"
#include "platform/TrustedPath.h"
#include "platform/Window.h"

namespace marvex {
namespace {

constexpr Int64 kMaiorEspera = std::numeric_limits<Integer>::max();  // ms
constexpr Integer kMaiorEsperaSegundos = kMaiorEspera / 1000;
constexpr auto kPausaReinicio = std::chrono::milliseconds(10000);
// The exit status of a process whose watching ended without a stop
// (EX_SOFTWARE): any status but 0 makes systemd's Restart=on-failure start it
// again.
constexpr int kFimSemParada = 70;
constexpr const char* kSemConfiguracoes =
    " O serviço segue como sem ele: nenhuma verificação é feita e nenhum comando é executado.";
constexpr const char* kSemVerificacaoFamilia =
    "Nenhuma verificação é feita enquanto o arquivo de configurações da família não for lido por "
    "inteiro, para que um erro de configuração do monitor nunca reinicie o middleware.";
constexpr const char* kSemVerificacao =
    "nenhuma verificação é feita, para que um erro de configuração do monitor nunca reinicie o "
    "middleware";

std::string ArquivoConfiguracao() {
  return GetDirAplicacao("") +
         std::filesystem::path(NomeExecutavel()).replace_extension(".ini").string();
}

// Why the settings file, which exists, must not be used: its stop and start
// commands run with the service's rights (root's), so another user who could
// change the file, or a folder above it, would run theirs. "" when it may be.
std::string MotivoArquivoNaoConfiavel(const std::string& pArquivo) {
  const std::optional<platform::OtherWriter> outro = platform::FindOtherWriter(pArquivo);
  if (!outro) return "";
  switch (outro->kind) {
    case platform::OtherWriter::kUnexamined:
      return "não foi possível verificar quem pode alterar \"" + outro->path + "\": " + outro->why;
    case platform::OtherWriter::kLink:
      return platform::DescribeEntry(*outro) + " é um link simbólico";
    default:
      return platform::DescribeEntry(*outro) + " pode ser alterado por outro usuário (" +
             outro->why + "), e o serviço executa os comandos do arquivo";
  }
}

bool Existe(const std::string& pArquivo) {
  std::error_code ec;  // any other failure to look is told by the checks that follow
  return std::filesystem::symlink_status(pArquivo, ec).type() !=
         std::filesystem::file_type::not_found;
}

// The settings file when it exists and may be used; otherwise nothing, and
// for a file that exists but is not used, the log says why.
std::unique_ptr<platform::IniFile> AbreConfiguracoes(const std::string& pArquivo) {
  if (!Existe(pArquivo)) return nullptr;  // idles: no host, no calls
  if (const std::string motivo = MotivoArquivoNaoConfiavel(pArquivo); !motivo.empty()) {
    RegistraLog("Arquivo de configurações \"" + pArquivo + "\" não usado: " + motivo + "." +
                    kSemConfiguracoes,
                true);
    return nullptr;
  }
  auto ini = std::make_unique<platform::IniFile>(pArquivo);
  if (!ini->ReadError().empty()) {
    // Never the defaults in its place: they would check an address and run
    // commands that nobody configured.
    RegistraLog("Arquivo de configurações \"" + pArquivo +
                    "\" não pôde ser lido: " + ini->ReadError() + "." + kSemConfiguracoes,
                true);
    return nullptr;
  }
  if (const std::optional<platform::IniSyntaxError>& erro = ini->SyntaxError()) {
    // Not in part either: a line the reader skipped may be the one that
    // names the port, or the commands.
    RegistraLog("Arquivo de configurações \"" + pArquivo + "\" não entendido por inteiro: linha " +
                    std::to_string(erro->line) + ", \"" + TextoExterno(erro->text) +
                    "\": " + erro->why + "." + kSemConfiguracoes,
                true);
    return nullptr;
  }
  return ini;
}

std::string Milissegundos(Int64 pMs) {
  return pMs % 1000 == 0 ? std::to_string(pMs / 1000) + " s" : std::to_string(pMs) + " ms";
}

bool SoDigitos(const std::string& pTexto, size_t pInicio = 0) {
  return pTexto.size() > pInicio &&
         std::all_of(pTexto.begin() + static_cast<std::ptrdiff_t>(pInicio), pTexto.end(),
                     [](unsigned char c) { return c >= '0' && c <= '9'; });
}

// Whether `pRotulo` is a label of a host name (RFC 1123): 1 to 63 letters,
// digits or hyphens, no hyphen at either end.
bool RotuloDeNome(std::string_view pRotulo) {
  return !pRotulo.empty() && pRotulo.size() <= 63 && pRotulo.front() != '-' &&
         pRotulo.back() != '-' && std::all_of(pRotulo.begin(), pRotulo.end(), [](unsigned char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '-';
         });
}

// Whether `pHost` names a host as written in an address: a name of RFC 1123
// labels separated by dots (253 characters at most), an IPv4 address in
// dotted-quad form, or an IPv6 address between brackets. A name whose last
// label is all digits must be a dotted quad: the resolver would read "10.1"
// or "010.0.0.1" as addresses nobody wrote.
bool HostUsavel(const std::string& pHost) {
  if (pHost.size() > 2 && pHost.front() == '[' && pHost.back() == ']')
    return platform::IsIpv6Address(pHost.substr(1, pHost.size() - 2));
  if (pHost.size() > 253) return false;
  std::vector<std::string> rotulos = {""};
  for (const char c : pHost) {
    if (c == '.')
      rotulos.emplace_back();
    else
      rotulos.back().push_back(c);
  }
  if (!std::all_of(rotulos.begin(), rotulos.end(), RotuloDeNome)) return false;
  if (!SoDigitos(rotulos.back())) return true;
  return rotulos.size() == 4 && std::all_of(rotulos.begin(), rotulos.end(), [](const auto& r) {
           return SoDigitos(r) && r.size() <= 3 && (r.size() == 1 || r[0] != '0') &&
                  std::stoi(r) <= 255;
         });
}

// Reads the settings' values; each one present but not used as written is
// logged once, with the text found, why, and what is used in its place.
class LeitorValores {
 public:
  explicit LeitorValores(const platform::IniFile& pIni) : FIni(pIni) {}

  // The integer at [pSecao] pChave; nothing when absent, or (logged, with
  // `pUsado`: what the service does instead) when not an Integer.
  std::optional<Integer> Inteiro(const char* pSecao, const char* pChave,
                                 const std::string& pUsado) const {
    const std::optional<std::string> texto = FIni.ReadValue(pSecao, pChave);
    if (!texto) return std::nullopt;
    const std::optional<Integer> valor = platform::ParseIniInteger(*texto);
    if (!valor) {
      const size_t sinal = !texto->empty() && (texto->front() == '-' || texto->front() == '+');
      Avisa(pSecao, pChave,
            SoDigitos(*texto, sinal) ? "fora da faixa de um número inteiro de 32 bits"
                                     : "não é um número inteiro",
            pUsado);
    }
    return valor;
  }

  // Logs the integer read at [pSecao] pChave as not used as written:
  // `pRegra` is the rule it breaks.
  void ForaDaRegra(const char* pSecao, const char* pChave, Integer pValor,
                   const std::string& pRegra, const std::string& pUsado) const {
    const bool comoEscrito = FIni.ReadValue(pSecao, pChave) == std::to_string(pValor);
    Avisa(pSecao, pChave,
          (comoEscrito ? "" : "lido como " + std::to_string(pValor) + ", ") + pRegra, pUsado);
  }

  // The port at [pSecao] pChave into `pPorta`: decimal digits alone, from
  // `pMenor` to 65535. Absent gives `pPadrao`, blank stays blank; anything
  // else is logged and answers false, and then no check is made at all: a
  // setting of the monitor that cannot be used must never restart a healthy
  // middleware.
  bool Porta(const char* pSecao, const char* pChave, int pMenor, const std::string& pPadrao,
             std::string& pPorta) const {
    const std::optional<std::string> texto = FIni.ReadValue(pSecao, pChave);
    pPorta = texto.value_or(pPadrao);
    if (!texto || texto->empty()) return true;
    if (SoDigitos(*texto) && texto->size() <= 5 && std::stoi(*texto) >= pMenor &&
        std::stoi(*texto) <= 65535)
      return true;
    Avisa(pSecao, pChave, "não é um número de porta de " + std::to_string(pMenor) + " a 65535",
          kSemVerificacao);
    return false;
  }

  // The host at [pSecao] pChave into `pHost`, by the rule of HostUsavel.
  // Absent gives `pPadrao`, blank stays blank; a bare IPv6 address is put
  // between brackets (logged), as an address needs it; anything else
  // ("host:porta", a path, a scheme) is logged and answers false, and then
  // no check is made at all, as for a port that cannot be used.
  bool Host(const char* pSecao, const char* pChave, const std::string& pPadrao,
            std::string& pHost) const {
    const std::optional<std::string> texto = FIni.ReadValue(pSecao, pChave);
    pHost = texto.value_or(pPadrao);
    if (!texto || texto->empty() || HostUsavel(*texto)) return true;
    if (platform::IsIpv6Address(*texto)) {
      pHost = "[" + *texto + "]";
      Avisa(pSecao, pChave, "endereço IPv6 sem colchetes", "usado: " + pHost);
      return true;
    }
    Avisa(pSecao, pChave, "não é um nome, um endereço IPv4 nem um endereço IPv6 entre colchetes",
          kSemVerificacao);
    return false;
  }

 private:
  void Avisa(const char* pSecao, const char* pChave, const std::string& pMotivo,
             const std::string& pUsado) const {
    RegistraLog("Valor não usado como escrito em \"" + FIni.FileName() + "\": [" + pSecao + "] " +
                    pChave + "=\"" + TextoExterno(FIni.ReadValue(pSecao, pChave).value_or("")) +
                    "\" (" + pMotivo + "); " + pUsado + ".",
                true);
  }

  const platform::IniFile& FIni;
};

// An interval of 0 or less keeps the one the thread was made with; a huge
// one is held to the longest wait the platform has. Either is logged.
Int64 IntervaloLido(const LeitorValores& pValores, Int64 pAtual) {
  const std::string usado = "usado: " + Milissegundos(pAtual);
  const std::optional<Integer> segundos = pValores.Inteiro("Geral", "timeout", usado);
  if (!segundos) return pAtual;
  if (*segundos <= 0) {
    pValores.ForaDaRegra("Geral", "timeout", *segundos, "menor que 1", usado);
    return pAtual;
  }
  if (*segundos > kMaiorEsperaSegundos)
    pValores.ForaDaRegra("Geral", "timeout", *segundos,
                         "maior que " + std::to_string(kMaiorEsperaSegundos),
                         "usado: " + Milissegundos(kMaiorEspera) + ", o maior intervalo possível");
  return SegundosEmMilissegundos(*segundos);
}

// The read time-out is passed on as read: the client takes 0 or less as
// "none given" (600 s) and holds a huge one to its longest wait. Both are
// logged, since neither is the time written.
Int64 TimeOutLido(const LeitorValores& pValores) {
  const std::optional<Integer> segundos = pValores.Inteiro("Server", "timeout", "usado: 30 s");
  if (!segundos) return 30;
  if (*segundos <= 0)
    pValores.ForaDaRegra("Server", "timeout", *segundos, "menor que 1",
                         "usado: 600 s, o limite do cliente quando nenhum é dado");
  else if (*segundos > kMaiorEsperaSegundos)
    pValores.ForaDaRegra("Server", "timeout", *segundos,
                         "maior que " + std::to_string(kMaiorEsperaSegundos),
                         "usado: " + Milissegundos(kMaiorEspera) + ", o maior limite possível");
  return *segundos;
}

// Ends the process after saying why, on standard error and in the log when
// it can. With no memory left to say the reason, a fixed line is written
// without allocating.
[[noreturn]] void EncerraSemVigia(const char* pMotivo) noexcept {
  static constexpr std::string_view kFim =
      "O monitoramento do serviço terminou sem que o serviço fosse parado: o processo termina "
      "com o código 70 para ser reiniciado.";
  try {
    const std::string linha =
        "O monitoramento do serviço terminou sem que o serviço fosse "
        "parado (" +
        TextoExterno(pMotivo) + "): o processo termina com o código " +
        std::to_string(kFimSemParada) + " para ser reiniciado.";
    RegistraLog(linha, true);
    platform::EndThisProcess(kFimSemParada, linha);
  } catch (...) {
    // Not even the memory for the line: the fixed one, written as it stands.
  }
  platform::EndThisProcess(kFimSemParada, kFim);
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
  const std::unique_ptr<platform::IniFile> ini = AbreConfiguracoes(arquivo);
  if (!ini) return;
  const LeitorValores valores(*ini);

  FInterval = IntervaloLido(valores, FInterval);
  const std::optional<Integer> trace =
      valores.Inteiro("Geral", "gerar_trace", "usado: 0 (desligado)");
  FGeraTrace = trace.value_or(0) != 0;

  FEnderecosUsaveis = valores.Host("Server", "host", "localhost", FHost);
  if (!valores.Porta("Server", "porta", 1, "8080", FPortaHost)) FEnderecosUsaveis = false;
  FEnderecoWS = "http://" + FHost + ":" + FPortaHost + "/datasnap/rest/";
  FTimeOut = TimeOutLido(valores);

  FCfgProxy = std::make_unique<TCfgProxy>();
  std::string hostProxy;
  if (!valores.Host("Proxy", "host", "", hostProxy)) FEnderecosUsaveis = false;
  FCfgProxy->Host(hostProxy);
  std::string portaProxy;
  if (!valores.Porta("Proxy", "porta", 0, "0", portaProxy)) FEnderecosUsaveis = false;
  FCfgProxy->Porta(platform::ParseIniInteger(portaProxy).value_or(0));
  FCfgProxy->Usuario(ini->ReadString("Proxy", "usuario", ""));
  const std::string senhaCifrada = ini->ReadString("Proxy", "senha", "");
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

  FNumeroDeFalhasAceitas = 5;
  if (const auto falhas = valores.Inteiro("App", "falhasaceitas", "usado: 5")) {
    if (*falhas >= 0)
      FNumeroDeFalhasAceitas = *falhas;
    else
      valores.ForaDaRegra("App", "falhasaceitas", *falhas, "menor que 0", "usado: 5");
  }
  FAplicacaoKill = ini->ReadString("App", "aplicacaokill", "");
  FComandoKill = ini->ReadString("App", "kill", "systemctl stop srMarvexMiddlewareService");
  FComandoStart = ini->ReadString("App", "start", "systemctl start srMarvexMiddlewareService");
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
  return FEnderecosUsaveis && !platform::Trim(FHost).empty() && !platform::Trim(FPortaHost).empty();
}

void TThreadServico::Execute() {
  // Only a stop ends the watching. Anything else that ends it (a failure that
  // escapes the loop, memory exhausted) ends the process with a failure
  // status, so that the service manager starts it again: a process left up
  // without its watchdog would look alive and check nothing.
  try {
    Vigia();
  } catch (const std::exception& e) {
    if (!FimPedido()) EncerraSemVigia(e.what());
  } catch (...) {
    if (!FimPedido()) EncerraSemVigia("exceção desconhecida");
  }
  if (!FimPedido()) EncerraSemVigia("o laço de verificações terminou");
}

bool TThreadServico::FimPedido() const { return Terminated() || platform::ThreadAbandoned(); }

void TThreadServico::Vigia() {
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
      if (TemMiddleware() && FamiliaEntendida()) {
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
    } catch (const std::bad_alloc&) {
      // The monitor's own failure, not the middleware's: counted as a failed
      // check it would restart a healthy middleware. It ends the watching,
      // and so the process, which the service manager starts afresh.
      throw;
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

// The family settings file gives the check its credentials. One that is
// there but was not read whole would make every check fail (the defaults
// never stand in for it) and restart a healthy middleware for a mistake of
// the monitor's own: no check is made while it stays so, said once per
// reason. It is read at each check, as the client reads it.
bool TThreadServico::FamiliaEntendida() {
  try {
    static_cast<void>(OpenMarvexSettings());
    FMotivoFamilia.clear();
    return true;
  } catch (const Exception& e) {
    if (e.Message() != FMotivoFamilia) {
      FMotivoFamilia = e.Message();
      RegistraLog(
          "Verificação não feita: " + TextoExterno(FMotivoFamilia) + ". " + kSemVerificacaoFamilia,
          true);
    }
    return false;
  }
}

void TThreadServico::Reinicia() {
  FReinicio->Inicia(FComandoStart);
  // A step that raises ends the restart without its start command.
  struct Fim {
    TReinicioEmCurso& reinicio;
    ~Fim() { reinicio.Encerra(); }
  } fim{*FReinicio};
  if (!platform::Trim(FAplicacaoKill).empty()) {
    RegistraLog("Executa o kill a aplicação: " + TextoExterno(FAplicacaoKill), true);
    // The look-up runs inside the window step, confined and bounded with the
    // rest of it. A failed step (no verified server, a display that goes
    // away, the time limit) fails this step alone: the middleware must still
    // be started.
    try {
      TFuncoesWindows::KillProcess(FAplicacaoKill);
    } catch (const Exception& falha) {
      RegistraLog("Erro ao executar o kill a aplicação: " + TextoExterno(FAplicacaoKill) +
                      "\r\nErro: " + falha.Message(),
                  true);
    }
  } else {
    RegistraLog("Executa o comando kill: " + TextoExterno(FComandoKill), true);
    TFuncoesWindows::ExecutaComando(FComandoKill);
  }
  if (platform::ThreadAbandoned()) return;
  platform::Sleep(kPausaReinicio);
  // A stop may come at any moment until here; past this point the start
  // command is under way and the stop ends it with its process group.
  if (platform::ThreadAbandoned() || !FReinicio->LiberaStart()) return;
  RegistraLog("Executa o comando de start: " + TextoExterno(FComandoStart), true);
  TFuncoesWindows::ExecutaComando(FComandoStart);
}

void TThreadServico::TerminatedSet() { FWaitEvent.Set(); }

void TReinicioEmCurso::Inicia(const std::string& pComandoStart) {
  const std::lock_guard lock(FLock);
  FComandoStart = pComandoStart;
}

bool TReinicioEmCurso::LiberaStart() {
  const std::lock_guard lock(FLock);
  FComandoStart.reset();
  return !FParado;
}

void TReinicioEmCurso::Encerra() {
  const std::lock_guard lock(FLock);
  FComandoStart.reset();
}

std::optional<std::string> TReinicioEmCurso::Para() {
  const std::lock_guard lock(FLock);
  FParado = true;
  std::optional<std::string> pendente = std::move(FComandoStart);
  FComandoStart.reset();
  return pendente;
}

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
  AvisaConfiguracoesRecusadas();
}

// The unit is written either way: the file can be fixed before the service
// starts, and the service refuses it then too.
void TsrKelvorServiceMonitor::AvisaConfiguracoesRecusadas() {
  const std::string arquivo = ArquivoConfiguracao();
  if (!Existe(arquivo)) return;
  const std::string motivo = MotivoArquivoNaoConfiavel(arquivo);
  if (motivo.empty()) return;
  const std::string aviso = "O serviço não usará o arquivo de configurações \"" + arquivo +
                            "\": " + motivo + ". Sem ele, nenhuma verificação é feita.";
  RegistraLog("Aviso: " + aviso, true);
  TMensagem::Aviso(aviso);
}

void TsrKelvorServiceMonitor::ServiceStart(platform::Service&, bool& Started) {
  RegistraLog("Iniciando Serviço.", true);
  auto thread = std::make_unique<TThreadServico>(30000, /*pCreateSuspended=*/true);
  thread->SetFreeOnTerminate(true);
  FFimThreadServico = thread->AbandonHandle();
  FReinicio = thread->ReinicioEmCurso();
  try {
    thread->Start();
  } catch (const std::exception& e) {
    // The reason alone ("Faltam recursos do sistema ... ao criar uma thread")
    // names no thread: said whole, it reaches standard error and the log
    // through the service application, which ends with a failure status that
    // the unit restarts. The object was never started, so it is freed here.
    throw Exception("a Thread de Monitoramento do Serviço não pôde ser iniciada. " +
                    ExceptionMessage(e));
  }
  FThreadServico = thread.release();  // frees itself when its body ends
  Started = true;
}

void TsrKelvorServiceMonitor::ServiceStop(platform::Service&, bool& Stopped) {
  // Said before the stop itself: the middleware was left stopped, and the
  // watchdog, ended at once, writes nothing more.
  if (const std::optional<std::string> start = FReinicio ? FReinicio->Para() : std::nullopt)
    RegistraLog(
        "O comando de start não foi executado porque o serviço foi parado: " + TextoExterno(*start),
        true);
  RegistraLog("Parando Serviço.", true);
  // Ends the watchdog at once, without waiting and without its end-of-life
  // steps: whatever it is doing returns early and it writes nothing more.
  if (FFimThreadServico) FFimThreadServico->Raise();
  Stopped = true;
}

}  // namespace marvex
