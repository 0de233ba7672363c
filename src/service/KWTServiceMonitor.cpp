#include "service/KWTServiceMonitor.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <map>
#include <new>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "common/KWUFuncoes.h"
#include "common/KWUFuncoesWindows.h"
#include "common/KWULeitorConfiguracoes.h"
#include "common/KWUMensagem.h"
#include "common/KWUSEGURDLL.h"
#include "common/MarvexSettings.h"
#include "middleware/KWUClientWS.h"
#include "platform/CodePage.h"
#include "platform/IniFile.h"
#include "platform/Network.h"
#include "platform/Process.h"
#include "platform/Registry.h"
#include "platform/ResourceExhausted.h"
#include "platform/TrustedPath.h"
#include "platform/Window.h"

namespace marvex {
namespace {

constexpr Int64 kMaiorEspera = std::numeric_limits<Integer>::max();  // ms
constexpr Integer kMaiorEsperaSegundos = kMaiorEspera / 1000;
constexpr auto kPausaReinicio = std::chrono::milliseconds(10000);
// How long a stop waits for the command it ended to say how it ended: it is
// killed, or over, at once; past this, it is said to be cut.
constexpr auto kEsperaFimComando = std::chrono::milliseconds(5000);
// The exit status of a process whose watching ended without a stop
// (EX_SOFTWARE): any status but 0 makes systemd's Restart=on-failure start it
// again.
constexpr int kFimSemParada = 70;
constexpr TTextoProprio kSemConfiguracoes =
    " O serviço segue como sem ele: nenhuma verificação é feita e nenhum comando é executado.";
constexpr TTextoProprio kSemVerificacaoFamilia =
    "Nenhuma verificação é feita enquanto o arquivo de configurações da família não for lido por "
    "inteiro, para que um erro de configuração do monitor nunca reinicie o middleware.";
constexpr TTextoProprio kSemVerificacao =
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
std::optional<platform::IniFile> AbreConfiguracoes(const std::string& pArquivo) {
  const TTextoLog arquivo = TextoLog("Arquivo de configurações \"{}\"", pArquivo);
  if (!Existe(pArquivo)) {
    // Idles: no host, no calls. Said, since a file saved under another name
    // looks the same from outside.
    RegistraLog(TextoLog("{} não encontrado: nenhuma verificação é feita e nenhum comando é "
                         "executado.",
                         arquivo),
                true);
    return std::nullopt;
  }
  if (const std::string motivo = MotivoArquivoNaoConfiavel(pArquivo); !motivo.empty()) {
    RegistraLog(TextoLog("{} não usado: {}.{}", arquivo, motivo, kSemConfiguracoes), true);
    return std::nullopt;
  }
  // A line not understood is named by its number and its first word, for
  // the operator to mend; never shown whole, since it may be a password
  // whose "=" was forgotten.
  platform::Result<platform::IniFile> ini =
      platform::IniFile::Open(pArquivo, platform::IniLineText::FirstWord);
  if (!ini.Ok()) {
    // Never the defaults in its place, nor the file in part: they would
    // check an address and run commands that nobody configured, and a line
    // the reader skipped may be the one that names the port, or the commands.
    RegistraLog(TextoLog("{} {}.{}", arquivo, ini.Why(), kSemConfiguracoes), true);
    return std::nullopt;
  }
  return std::move(ini).Value();
}

std::string Milissegundos(Int64 pMs) {
  return pMs % 1000 == 0 ? std::to_string(pMs / 1000) + " s" : std::to_string(pMs) + " ms";
}

// Every key of the settings file, once: what the watchdog reads, and the rows
// of README's settings table (a test holds them equal).
constexpr TChaveConfiguracao kChaves[] = {
    // clang-format off
    {"Geral",  "timeout",       TTipoConfiguracao::Inteiro,    1, kMaiorEsperaSegundos, "30"},
    {"Geral",  "gerar_trace",   TTipoConfiguracao::Booleano,   kMenorInteiro, kMaiorInteiro, "0"},
    {"Server", "host",          TTipoConfiguracao::Host,       0, 0,                    "localhost"},
    {"Server", "porta",         TTipoConfiguracao::Porta,      1, 65535,                "8080"},
    {"Server", "timeout",       TTipoConfiguracao::Inteiro,    1, kMaiorEsperaSegundos, "30"},
    {"Proxy",  "host",          TTipoConfiguracao::Host,       0, 0,                    ""},
    {"Proxy",  "usuario",       TTipoConfiguracao::Credencial, 0, 0,                    ""},
    {"Proxy",  "porta",         TTipoConfiguracao::Porta,      0, 65535,                "0"},
    {"Proxy",  "senha",         TTipoConfiguracao::Credencial, 0, 0,                    ""},
    {"App",    "falhasaceitas", TTipoConfiguracao::Inteiro,    0, kMaiorInteiro,        "5"},
    {"App",    "aplicacaokill", TTipoConfiguracao::Texto,      0, 0,                    ""},
    {"App",    "kill",          TTipoConfiguracao::Texto,      0, 0,                    "systemctl stop srMarvexMiddlewareService"},
    {"App",    "start",         TTipoConfiguracao::Texto,      0, 0,                    "systemctl start srMarvexMiddlewareService"},
    // clang-format on
};
static_assert(ChavesUnicas(kChaves), "a key declared twice in kChaves");
static_assert(PadroesInteirosValidos(kChaves), "a default in kChaves outside its own range");

// The row of `pSecao` `pNome`; a key read but not declared fails the build.
consteval const TChaveConfiguracao& Chave(std::string_view pSecao, std::string_view pNome) {
  for (const TChaveConfiguracao& chave : kChaves)
    if (chave.Secao == pSecao && chave.Nome == pNome) return chave;
  throw "chave lida sem estar declarada em kChaves";
}

constexpr const TChaveConfiguracao& kIntervalo = Chave("Geral", "timeout");
constexpr const TChaveConfiguracao& kGerarTrace = Chave("Geral", "gerar_trace");
constexpr const TChaveConfiguracao& kHost = Chave("Server", "host");
constexpr const TChaveConfiguracao& kPorta = Chave("Server", "porta");
constexpr const TChaveConfiguracao& kTimeOut = Chave("Server", "timeout");
constexpr const TChaveConfiguracao& kProxyHost = Chave("Proxy", "host");
constexpr const TChaveConfiguracao& kProxyUsuario = Chave("Proxy", "usuario");
constexpr const TChaveConfiguracao& kProxyPorta = Chave("Proxy", "porta");
constexpr const TChaveConfiguracao& kProxySenha = Chave("Proxy", "senha");
constexpr const TChaveConfiguracao& kFalhasAceitas = Chave("App", "falhasaceitas");
constexpr const TChaveConfiguracao& kAplicacaoKill = Chave("App", "aplicacaokill");
constexpr const TChaveConfiguracao& kKill = Chave("App", "kill");
constexpr const TChaveConfiguracao& kStart = Chave("App", "start");

bool SoDigitos(const std::string& pTexto) {
  return !pTexto.empty() && std::all_of(pTexto.begin(), pTexto.end(),
                                        [](unsigned char c) { return c >= '0' && c <= '9'; });
}

// Whether `pRotulo` is a label of a host name: 1 to 63 letters, digits,
// hyphens or underscores, no hyphen at either end (RFC 1123). The underscore
// is no part of RFC 1123, but /etc/hosts entries and container names carry it
// and the resolver and libcurl take it anywhere in a label, as they do
// DNS's own "_service" labels: it can never make a port, a scheme or a path.
bool RotuloDeNome(std::string_view pRotulo) {
  return !pRotulo.empty() && pRotulo.size() <= 63 && pRotulo.front() != '-' &&
         pRotulo.back() != '-' && std::all_of(pRotulo.begin(), pRotulo.end(), [](unsigned char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '-' || c == '_';
         });
}

// Whether `pHost` names a host as written in an address: a name of labels
// separated by dots (253 characters at most), with one more dot at its end in
// the absolute form ("middleware.local."), an IPv4 address in dotted-quad
// form, or an IPv6 address between brackets. A name whose last label is all
// digits must be a dotted quad, without the absolute form's dot: the resolver
// would read "10.1" or "010.0.0.1" as addresses nobody wrote, and "10.0.0.1."
// is neither an address nor a name anybody gave a host.
bool HostUsavel(const std::string& pHost) {
  if (pHost.size() > 2 && pHost.front() == '[' && pHost.back() == ']')
    return platform::IsIpv6Address(pHost.substr(1, pHost.size() - 2));
  const bool absoluto = pHost.size() > 1 && pHost.back() == '.';
  const std::string_view nome(pHost.data(), pHost.size() - (absoluto ? 1 : 0));
  if (nome.size() > 253) return false;
  std::vector<std::string> rotulos = {""};
  for (const char c : nome) {
    if (c == '.')
      rotulos.emplace_back();
    else
      rotulos.back().push_back(c);
  }
  if (!std::all_of(rotulos.begin(), rotulos.end(), RotuloDeNome)) return false;
  if (!SoDigitos(rotulos.back())) return true;
  return !absoluto && rotulos.size() == 4 &&
         std::all_of(rotulos.begin(), rotulos.end(), [](const auto& r) {
           return SoDigitos(r) && r.size() <= 3 && (r.size() == 1 || r[0] != '0') &&
                  std::stoi(r) <= 255;
         });
}

// The port of `pChave` into `pPorta`: decimal digits alone, within the
// declared range. Absent gives the default, blank stays blank; anything else
// is logged and answers false, and then no check is made at all: a setting
// of the monitor that cannot be used must never restart a healthy middleware.
bool PortaLida(TLeitorConfiguracoes& pLeitor, const TChaveConfiguracao& pChave,
               std::string& pPorta) {
  const std::optional<std::string> texto = pLeitor.Escrito(pChave);
  pPorta = texto.value_or(std::string(pChave.Padrao));
  if (!texto || texto->empty()) return true;
  if (SoDigitos(*texto) && texto->size() <= 5 && std::stoi(*texto) >= pChave.Menor &&
      std::stoi(*texto) <= pChave.Maior)
    return true;
  pLeitor.Avisa(pChave, TextoLog("não é um número de porta de {} a {}", pChave.Menor, pChave.Maior),
                kSemVerificacao);
  return false;
}

// The host of `pChave` into `pHost`, by the rule of HostUsavel. Absent gives
// the default, blank stays blank; a bare IPv6 address is put between brackets
// (logged), as an address needs it; anything else ("host:porta", a path, a
// scheme) is logged and answers false, and then no check is made at all, as
// for a port that cannot be used.
bool HostLido(TLeitorConfiguracoes& pLeitor, const TChaveConfiguracao& pChave, std::string& pHost) {
  const std::optional<std::string> texto = pLeitor.Escrito(pChave);
  pHost = texto.value_or(std::string(pChave.Padrao));
  if (!texto || texto->empty() || HostUsavel(*texto)) return true;
  if (platform::IsIpv6Address(*texto)) {
    pHost = "[" + *texto + "]";
    pLeitor.Avisa(pChave, TextoLog("endereço IPv6 sem colchetes"), TextoLog("usado: {}", pHost));
    return true;
  }
  pLeitor.Avisa(pChave,
                TextoLog("não é um nome, um endereço IPv4 nem um endereço IPv6 entre colchetes"),
                kSemVerificacao);
  return false;
}

// An interval of 0 or less keeps the one the thread was made with; a huge
// one is held to the longest wait the platform has. Either is logged.
Int64 IntervaloLido(TLeitorConfiguracoes& pLeitor, Int64 pAtual) {
  const TInteiroLido lido = pLeitor.Inteiro(kIntervalo);
  switch (lido.Situacao) {
    case TInteiroLido::Ausente: return pAtual;
    case TInteiroLido::NaFaixa: return SecondsToMilliseconds(lido.Valor);
    case TInteiroLido::Acima:
      pLeitor.Avisa(kIntervalo, lido,
                    TextoLog("usado: {}, o maior intervalo possível", Milissegundos(kMaiorEspera)));
      return kMaiorEspera;
    default:
      pLeitor.Avisa(kIntervalo, lido, TextoLog("usado: {}", Milissegundos(pAtual)));
      return pAtual;
  }
}

// The read time-out as the client uses it (see TimeOutLido).
std::string TimeOutUsado(Int64 pSegundos) {
  if (pSegundos <= 0) return "600 s";
  if (pSegundos > kMaiorEsperaSegundos) return Milissegundos(kMaiorEspera);
  return std::to_string(pSegundos) + " s";
}

std::string Aspas(const std::string& pTexto) { return "\"" + pTexto + "\""; }

// What a restart broken off by the end of the watching left undone, as the
// end of its entry: the middleware was stopped and may stay so until the
// service, started again, restarts it. Empty when no restart was under way.
TTextoLog DeixadoPeloReinicio(const TReinicioEmCurso& pReinicio) {
  const TReinicioEmCurso::TParada parada = pReinicio.Interrompido();
  if (parada.StartPendente)
    return TextoLog(
        "\r\nO comando de start não foi executado, e o middleware pode ter ficado parado: {}",
        *parada.StartPendente);
  // A stop command under way always has the start command pending: what
  // is under way here is the start command.
  if (parada.Cortado)
    return TextoLog(
        "\r\nO comando de start pode não ter sido executado, e o middleware pode ter ficado "
        "parado: {}",
        parada.Cortado->Texto);
  return TextoLog("");
}

// Ends the process after saying why, on standard error and in the log when
// it can, and what a restart under way left undone. With no memory left to
// say the reason, a fixed line is written without allocating.
[[noreturn]] void EncerraSemVigia(const char* pMotivo, const TReinicioEmCurso& pReinicio) noexcept {
  static constexpr std::string_view kFim =
      "O monitoramento do serviço terminou sem que o serviço fosse parado: o processo termina "
      "com o código 70 para ser reiniciado.";
  try {
    // A reason that is a sentence of its own ends without its full stop
    // inside the parentheses.
    std::string_view motivo = pMotivo;
    if (!motivo.empty() && motivo.back() == '.') motivo.remove_suffix(1);
    const TTextoLog linha = TextoLog(
        "O monitoramento do serviço terminou sem que o serviço fosse parado ({}): o processo "
        "termina com o código {} para ser reiniciado.{}",
        motivo, kFimSemParada, DeixadoPeloReinicio(pReinicio));
    RegistraLog(linha, true);
    platform::EndThisProcess(kFimSemParada, linha.Texto());
  } catch (...) {
    // Not even the memory for the line: the fixed one, written as it stands.
  }
  platform::EndThisProcess(kFimSemParada, kFim);
}

}  // namespace

std::span<const TChaveConfiguracao> ChavesDoMonitor() { return kChaves; }

// The read time-out is passed on as read: the client takes 0 or less as
// "none given" (600 s) and holds a huge one to its longest wait. Both are
// logged, since neither is the time written.
Int64 TimeOutLido(TLeitorConfiguracoes& pLeitor, const TChaveConfiguracao& pChave) {
  const TInteiroLido lido = pLeitor.Inteiro(pChave);
  switch (lido.Situacao) {
    case TInteiroLido::Ausente:
    case TInteiroLido::NaFaixa: return lido.Valor;
    case TInteiroLido::Abaixo:
      pLeitor.Avisa(pChave, lido,
                    TextoLog("usado: 600 s, o limite do cliente quando nenhum é dado"));
      return lido.Valor;
    case TInteiroLido::Acima:
      pLeitor.Avisa(pChave, lido,
                    TextoLog("usado: {}, o maior limite possível", Milissegundos(kMaiorEspera)));
      return lido.Valor;
    default:
      pLeitor.Avisa(pChave, lido, TextoLog("usado: {} s", PadraoInteiro(pChave)));
      return PadraoInteiro(pChave);
  }
}

// A failure limit below 0 keeps the default, logged.
Integer FalhasLidas(TLeitorConfiguracoes& pLeitor, const TChaveConfiguracao& pChave) {
  const TInteiroLido lido = pLeitor.Inteiro(pChave);
  if (lido.Situacao == TInteiroLido::Ausente || lido.Situacao == TInteiroLido::NaFaixa)
    return lido.Valor;
  pLeitor.Avisa(pChave, lido, TextoLog("usado: {}", PadraoInteiro(pChave)));
  return static_cast<Integer>(PadraoInteiro(pChave));
}

bool TraceLido(TLeitorConfiguracoes& pLeitor, const TChaveConfiguracao& pChave) {
  const TInteiroLido lido = pLeitor.Inteiro(pChave);
  if (lido.Situacao == TInteiroLido::Ausente || lido.Situacao == TInteiroLido::NaFaixa)
    return lido.Valor != 0;
  const bool padrao = PadraoInteiro(pChave) != 0;
  pLeitor.Avisa(pChave, lido,
                TextoLog("usado: {} ({})", PadraoInteiro(pChave), padrao ? "ligado" : "desligado"));
  return padrao;
}

Cardinal IntervaloPadrao(const TChaveConfiguracao& pChave) {
  return static_cast<Cardinal>(SecondsToMilliseconds(PadraoInteiro(pChave)));
}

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
  const std::optional<platform::IniFile> ini = AbreConfiguracoes(arquivo);
  if (!ini) return;
  TLeitorConfiguracoes leitor(*ini, kChaves);
  leitor.AvisaLinhasIgnoradas();

  FInterval = IntervaloLido(leitor, FInterval);
  FGeraTrace = TraceLido(leitor, kGerarTrace);

  FEnderecosUsaveis = HostLido(leitor, kHost, FHost);
  if (!PortaLida(leitor, kPorta, FPortaHost)) FEnderecosUsaveis = false;
  FEnderecoWS = "http://" + FHost + ":" + FPortaHost + "/datasnap/rest/";
  FTimeOut = TimeOutLido(leitor, kTimeOut);

  FCfgProxy = std::make_unique<TCfgProxy>();
  std::string hostProxy;
  if (!HostLido(leitor, kProxyHost, hostProxy)) FEnderecosUsaveis = false;
  FCfgProxy->Host(hostProxy);
  std::string portaProxy;
  if (!PortaLida(leitor, kProxyPorta, portaProxy)) FEnderecosUsaveis = false;
  FCfgProxy->Porta(platform::ParseIniInteger(portaProxy).value_or(0));
  FCfgProxy->Usuario(leitor.Texto(kProxyUsuario));
  const std::string senhaCifrada = leitor.Texto(kProxySenha);
  if (!senhaCifrada.empty()) {
    try {
      FCfgProxy->Senha(
          platform::AnsiToUtf8(DescriptografaTexto(platform::Utf8ToAnsi(senhaCifrada))));
    } catch (const std::exception& e) {
      // The reason names the settings file and key that failed (a missing
      // family settings file, a missing or malformed key) or the damage to
      // the cipher text; the value itself is never written anywhere.
      leitor.NaoUsado(kProxySenha);
      RegistraLog(TextoLog("Não foi possível decifrar a senha do proxy ([Proxy] senha de {}); "
                           "seguindo sem senha.\r\nErro: {}",
                           arquivo, ExceptionMessage(e)),
                  true);
    }
  }

  FNumeroDeFalhasAceitas = FalhasLidas(leitor, kFalhasAceitas);
  FAplicacaoKill = leitor.Texto(kAplicacaoKill);
  FComandoKill = leitor.Texto(kKill);
  FComandoStart = leitor.Texto(kStart);
  DizConfiguracoesEmUso(leitor);
}

// One entry with what the watching uses, in the order an operator checks it:
// where, how often, how patiently, what it runs.
void TThreadServico::DizConfiguracoesEmUso(TLeitorConfiguracoes& pLeitor) const {
  pLeitor.Usa(kHost, FHost.empty() ? "em branco" : FHost);
  pLeitor.Usa(kPorta, FPortaHost.empty() ? "em branco" : FPortaHost);
  pLeitor.Usa(kIntervalo, Milissegundos(FInterval));
  pLeitor.Usa(kTimeOut, TimeOutUsado(FTimeOut));
  pLeitor.Usa(kFalhasAceitas, std::to_string(FNumeroDeFalhasAceitas));
  if (!platform::Trim(FAplicacaoKill).empty())
    pLeitor.Usa(kAplicacaoKill, Aspas(FAplicacaoKill) + ", no lugar do comando kill");
  else
    pLeitor.Usa(kKill, Aspas(FComandoKill));
  pLeitor.Usa(kStart, Aspas(FComandoStart));
  pLeitor.Usa(kProxyHost, FCfgProxy->Host().empty() ? "nenhum, conexão direta" : FCfgProxy->Host());
  pLeitor.Usa(kProxyPorta, std::to_string(FCfgProxy->Porta()));
  pLeitor.Usa(kProxyUsuario, "");
  pLeitor.Usa(kProxySenha, "");
  pLeitor.Usa(kGerarTrace, FGeraTrace ? "ligado" : "desligado");
  if (TemMiddleware())
    pLeitor.RegistraEmUso(TextoLog("Endereço verificado: {}", FEnderecoWS));
  else if (!FEnderecosUsaveis)
    pLeitor.RegistraEmUso(
        TextoLog("Nenhuma verificação é feita: um host ou uma porta não pode ser usado."));
  else
    pLeitor.RegistraEmUso(
        TextoLog("Nenhuma verificação é feita: [Server] host ou porta em branco."));
}

TTextoLog TThreadServico::TextoSituacao() const {
  return TextoLog(
      "Executa verificação de situação do Serviço.\r\nNúmero de execuções sem Falhas: "
      "{}\r\nNúmero de execuções com Falhas: {}\r\nServidor: Host: {} Porta: {}",
      FNumeroDeComunicacaoComSucesso, FNumeroDeFalhasDeComunicacao, HostSemSenha(FHost),
      FPortaHost);
}

TTextoLog TThreadServico::TextoErro(const std::string& pMensagem) const {
  return TextoLog(
      "Erro ao executar verificação de situação do Serviço.\r\nNúmero de execuções sem Falhas: "
      "{}\r\nNúmero de execuções com Falhas: {}\r\nErro: {}",
      FNumeroDeComunicacaoComSucesso, FNumeroDeFalhasDeComunicacao, pMensagem);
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
    if (!FimPedido()) EncerraSemVigia(e.what(), *FReinicio);
  } catch (...) {
    if (!FimPedido()) EncerraSemVigia("exceção desconhecida", *FReinicio);
  }
  if (!FimPedido()) EncerraSemVigia("o laço de verificações terminou", *FReinicio);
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
      if (FGeraTrace) RegistraLog(TextoSituacao(), true);  // built only when it is written
      // The check's credentials come from this one reading of the family
      // settings file, whole, even while the file is rewritten in place.
      const std::unique_ptr<TLeituraMarvex> familia = TemMiddleware() ? LeFamilia() : nullptr;
      if (familia) {
        std::string motivo;
        // Any JSON object in a 200 reply is the middleware answering: a field
        // it holds that this build cannot read (a new type after an upgrade)
        // must not restart a healthy middleware, at every check.
        std::vector<TCampoIlegivel> ilegiveis;
        const std::unique_ptr<TSobreMercalo> sobre =
            TClientWS::SobreTolerante(FEnderecoWS, FTimeOut, FCfgProxy.get(), motivo, ilegiveis);
        if (!sobre)
          throw ESemResposta(
              "Error ao realizar acesso a API de Sobre verifique a comunicação com o servidor.",
              motivo);
        AvisaCamposIlegiveis(ilegiveis);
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
    } catch (const platform::EResourceExhausted&) {
      throw;  // likewise: a descriptor, thread or process the monitor lacked
    } catch (const std::exception& e) {
      if (platform::ThreadAbandoned()) return;  // ended at once: nothing more
      ++FNumeroDeFalhasDeComunicacao;
      TTextoLog erro = TextoErro(ExceptionMessage(e));
      // A check that got no answer says on the next line what came instead.
      if (const auto* semResposta = dynamic_cast<const ESemResposta*>(&e))
        erro = TextoLog("{}\r\n{}", erro, semResposta->Motivo);
      RegistraLog(erro, FGeraTrace);
      if (FNumeroDeFalhasDeComunicacao > FNumeroDeFalhasAceitas) {
        // Written once whatever the tracing switch says.
        RegistraLog(erro, !FGeraTrace);
        FNumeroDeFalhasDeComunicacao = 0;
        FNumeroDeComunicacaoComSucesso = 0;
        try {
          Reinicia();
        } catch (const std::bad_alloc&) {
          throw;  // the monitor's own lack, as above: never the restart's failure
        } catch (const platform::EResourceExhausted&) {
          throw;
        } catch (const std::exception& falha) {
          RegistraLog(
              TextoLog("Erro ao executar processo de reinicialização do Serviço.\r\nErro: {}",
                       ExceptionMessage(falha)),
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
// reason. It is read at each check, once: the client's reads of the check
// answer from this reading.
//
// A file rewritten in place is empty between its truncation and its writing,
// and a check made from that reading would send the built-in credentials:
// a reading without any key, after one that had keys, is taken for that
// moment, said, and the check waits for the next reading, whose file is
// used whatever it holds.
std::unique_ptr<TLeituraMarvex> TThreadServico::LeFamilia() {
  try {
    auto leitura = std::make_unique<TLeituraMarvex>();
    const bool tinhaChaves = std::exchange(FFamiliaComChaves, !leitura->Ini().Lines().empty());
    if (tinhaChaves && !FFamiliaComChaves) {
      DizFamilia(
          TextoLog("o arquivo de configurações \"{}\" foi lido sem nenhuma chave, e a "
                   "leitura anterior as tinha (está sendo reescrito?); a próxima "
                   "verificação o lê de novo",
                   MarvexSettingsFileName()));
      return nullptr;
    }
    FMotivoFamilia.clear();
    return leitura;
  } catch (const platform::EResourceExhausted&) {
    throw;  // the monitor's own lack, not the file's: it ends the watching
  } catch (const Exception& e) {
    DizFamilia(TextoLog("{}", e.Message()));
    return nullptr;
  }
}

void TThreadServico::DizFamilia(const TTextoLog& pMotivo) {
  if (pMotivo.Texto() == FMotivoFamilia) return;
  FMotivoFamilia = pMotivo.Texto();
  RegistraLog(TextoLog("Verificação não feita: {}. {}", pMotivo, kSemVerificacaoFamilia), true);
}

// Said once per field, whatever the tracing switch, until the field is read
// again: an entry at every interval would bury the log, also when the value
// changes at every check. The value is the middleware's, of any length: the
// entry shows its first characters and how many it leaves out.
void TThreadServico::AvisaCamposIlegiveis(const std::vector<TCampoIlegivel>& pIlegiveis) {
  constexpr size_t kCaracteresMostrados = 200;
  std::map<std::string, std::string> agora;
  for (const TCampoIlegivel& campo : pIlegiveis) {
    if (const auto dito = FCamposIlegiveis.find(campo.Campo); dito != FCamposIlegiveis.end()) {
      agora.insert(*dito);
      continue;
    }
    const std::string mostrado(platform::Utf8LeftView(campo.Valor, kCaracteresMostrados));
    const size_t total = platform::Utf8Length(campo.Valor);
    const TTextoLog corte =
        total > kCaracteresMostrados
            ? TextoLog(" (valor cortado; caracteres omitidos: {})", total - kCaracteresMostrados)
            : TextoLog("");
    RegistraLog(
        TextoLog("O Middleware respondeu, mas o campo \"{}\" da resposta não pôde ser lido: "
                 "{}{} (em {}). A verificação conta como respondida; o campo fica vazio ou "
                 "0, e isto só é dito de novo depois que o campo for lido.",
                 campo.Campo, mostrado, corte, TClientWS::EnderecoSobre(FEnderecoWS)),
        true);
    agora[campo.Campo] = mostrado;
  }
  FCamposIlegiveis = std::move(agora);
}

void TThreadServico::Reinicia() {
  FReinicio->Inicia(FComandoStart);
  try {
    ParaEInicia();
  } catch (const std::bad_alloc&) {
    // The monitor's own lack ends the watching: its last entry says what
    // the restart left undone, so the record is kept for it.
    throw;
  } catch (const platform::EResourceExhausted&) {
    throw;
  } catch (...) {
    FReinicio->Encerra();  // a failed step ends the restart without its start command
    throw;
  }
  FReinicio->Encerra();
}

void TThreadServico::ParaEInicia() {
  if (!platform::Trim(FAplicacaoKill).empty()) {
    RegistraLog(TextoLog("Executa o kill a aplicação: {}", FAplicacaoKill), true);
    // The look-up runs inside the window step, confined and bounded with the
    // rest of it. A failed step (no verified server, a display that goes
    // away, the time limit) fails this step alone: the middleware must still
    // be started.
    try {
      TFuncoesWindows::KillProcess(FAplicacaoKill);
    } catch (const platform::EResourceExhausted&) {
      throw;  // the monitor's own lack: it ends the watching
    } catch (const Exception& falha) {
      RegistraLog(TextoLog("Erro ao executar o kill a aplicação: {}\r\nErro: {}", FAplicacaoKill,
                           falha.Message()),
                  true);
    }
  } else {
    RegistraLog(TextoLog("Executa o comando kill: {}", FComandoKill), true);
    FReinicio->IniciaKill(FComandoKill);
    FReinicio->FimComando(TFuncoesWindows::ExecutaComandoSemLog(FComandoKill));
  }
  if (platform::ThreadAbandoned()) return;
  platform::Sleep(kPausaReinicio);
  // A stop may come at any moment until here; past this point the start
  // command is under way and the stop ends it with its process group.
  if (platform::ThreadAbandoned() || !FReinicio->LiberaStart()) return;
  RegistraLog(TextoLog("Executa o comando de start: {}", FComandoStart), true);
  FReinicio->FimComando(TFuncoesWindows::ExecutaComandoSemLog(FComandoStart));
}

void TThreadServico::TerminatedSet() { FWaitEvent.Set(); }

void TReinicioEmCurso::Inicia(const std::string& pComandoStart) {
  const std::lock_guard lock(FLock);
  FComandoStart = pComandoStart;
}

void TReinicioEmCurso::IniciaKill(const std::string& pComando) {
  const std::lock_guard lock(FLock);
  FEmCurso = TComando{"kill", pComando};
}

bool TReinicioEmCurso::LiberaStart() {
  const std::lock_guard lock(FLock);
  if (!FParado && FComandoStart) FEmCurso = TComando{"de start", *FComandoStart};
  FComandoStart.reset();
  return !FParado;
}

void TReinicioEmCurso::FimComando(const TFuncoesWindows::TFimComando& pFim) {
  const std::lock_guard lock(FLock);
  FEmCurso.reset();
  if (FParado) {
    FFimNaParada = pFim;
    FFimDepoisDaParada.Set();
    return;
  }
  // Logged under the lock: a stop that comes meanwhile waits in Para, so the
  // abandon that follows it cannot silence this entry half-way.
  if (!pFim.Cortado && !pFim.Falha.Vazio()) RegistraLog(pFim.Falha, true);
}

void TReinicioEmCurso::Encerra() {
  const std::lock_guard lock(FLock);
  FComandoStart.reset();
  FEmCurso.reset();
  if (FParado) FFimDepoisDaParada.Set();
}

TReinicioEmCurso::TParada TReinicioEmCurso::Interrompido() const {
  const std::lock_guard lock(FLock);
  return TParada{FComandoStart, FEmCurso};
}

TReinicioEmCurso::TParada TReinicioEmCurso::Para() {
  const std::lock_guard lock(FLock);
  FParado = true;
  TParada parada{std::move(FComandoStart), std::move(FEmCurso)};
  FComandoStart.reset();
  FEmCurso.reset();
  return parada;
}

std::optional<TFuncoesWindows::TFimComando> TReinicioEmCurso::AguardaFimComando(
    platform::Milliseconds pLimite) {
  if (!FFimDepoisDaParada.WaitFor(pLimite)) return std::nullopt;
  const std::lock_guard lock(FLock);
  return FFimNaParada;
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
  // Its texts are single lines whose outside parts (a process's name) came
  // through OutsideText already: escaped again, they stay as they are.
  LogMessage = [](platform::Service&, const std::string& message) {
    RegistraLog(TextoLog("{}", message), true);
  };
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
  const TTextoLog aviso = TextoLog(
      "O serviço não usará o arquivo de configurações \"{}\": {}. Sem ele, nenhuma verificação é "
      "feita.",
      arquivo, motivo);
  RegistraLog(TextoLog("Aviso: {}", aviso), true);
  TMensagem::Aviso(aviso.Texto());
}

void TsrKelvorServiceMonitor::ServiceStart(platform::Service&, bool& Started) {
  RegistraLog("Iniciando Serviço.", true);
  auto thread =
      std::make_unique<TThreadServico>(IntervaloPadrao(kIntervalo), /*pCreateSuspended=*/true);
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
  const TReinicioEmCurso::TParada parada =
      FReinicio ? FReinicio->Para() : TReinicioEmCurso::TParada{};
  // Ends the watchdog at once, without waiting and without its end-of-life
  // steps: whatever it is doing returns early and it writes nothing more.
  if (FFimThreadServico) FFimThreadServico->Raise();
  // The abandon ends the command under way with its process group, unless
  // it had ended by itself: which of the two, and what the cut cannot reach,
  // is said here. The command tells at once, being killed or over.
  if (parada.Cortado) {
    const std::optional<TFuncoesWindows::TFimComando> fim =
        FReinicio->AguardaFimComando(kEsperaFimComando);
    if (!fim || fim->Cortado)
      RegistraLog(
          TextoLog("O comando {} foi finalizado com o seu grupo de processos porque o serviço "
                   "foi parado: {}\r\nUm programa que ele tenha posto em outra sessão ou "
                   "grupo (setsid) não é alcançado.",
                   parada.Cortado->Qual, parada.Cortado->Texto),
          true);
    else if (!fim->Falha.Vazio())
      RegistraLog(fim->Falha, true);
  }
  if (parada.StartPendente)
    RegistraLog(TextoLog("O comando de start não foi executado porque o serviço foi parado: {}",
                         *parada.StartPendente),
                true);
  RegistraLog("Parando Serviço.", true);
  Stopped = true;
}

}  // namespace marvex
