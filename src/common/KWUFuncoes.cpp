#include "common/KWUFuncoes.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>

#include "platform/Abandon.h"
#include "platform/AtomicFile.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"
#include "platform/Folders.h"
#include "platform/Module.h"
#include "platform/TrustedPath.h"

namespace marvex {
namespace {

namespace fs = std::filesystem;

// Appends of this process are serialised so that two threads logging at the
// same moment both keep their entry; each entry is one write to an O_APPEND
// file, which also keeps other processes' entries whole.
std::mutex gLogMutex;

// Entries may hold what a request carried (bodies, addresses): the log is for
// the service's account and its group, never for every user of the machine.
constexpr unsigned kModoPastaLog = 0750;
constexpr unsigned kModoArquivoLog = 0640;

// Entries of one log file that could not be written since the last one that
// was: the next entry written to that file is preceded by their account.
struct TPerdas {
  uint64_t Quantas = 0;
  uint64_t NaSaidaDeErros = 0;  // of those, the ones standard error took
  std::string Desde;            // date-time of the first
  std::string Motivo;           // why the last one was not written
};
// By Logs/ folder and log file name; guarded by gLogMutex.
std::map<std::string, TPerdas> gPerdas;

// Entries lost when not even the memory to say which log they were for was
// left: counted without allocating, and accounted for by the next entry
// written to any log.
std::atomic<uint64_t> gSemMemoria{0};
std::atomic<uint64_t> gSemMemoriaNaSaidaDeErros{0};

// The Logs/ folders whose link was refused and said so; guarded by gLogMutex.
std::set<std::string> gLinksRecusados;
// The notices given of log folders and files refused for not being the
// service's user's alone; guarded by gLogMutex.
std::set<std::string> gAlheiosRecusados;

// The message as it may stand in the file: UTF-8 whose only control
// characters are tab and the CR LF line breaks. What slipped past
// TextoExterno (a byte that is not UTF-8, a lone CR that lets a terminal
// overwrite the line, an escape sequence) is written as the same visible
// escapes, so that no entry can hide or fake another.
std::string SoTextoLegivel(std::string_view pTexto) {
  std::string out;
  out.reserve(pTexto.size());
  for (size_t inicio = 0;;) {
    const size_t quebra = pTexto.find("\r\n", inicio);
    platform::AppendVisible(out, pTexto.substr(inicio, quebra - inicio), /*c1=*/false);
    if (quebra == std::string_view::npos) return out;
    out += "\r\n";
    inicio = quebra + 2;
  }
}

std::string Entrada(const std::string& pDataHora, std::string_view pMensagem) {
  return "\r\n" + pDataHora + "\r\n" + SoTextoLegivel(pMensagem) + "\r\n";
}

// Where `pQuantas` entries that the log did not take went, `pNaSaida` of
// them to standard error: only what standard error took is said to be there.
std::string Destino(uint64_t pQuantas, uint64_t pNaSaida) {
  if (pNaSaida == pQuantas) return "foram escritas na saída de erros";
  constexpr const char* kFalhou = "em lugar nenhum, pois a saída de erros também falhou";
  if (pNaSaida == 0) return std::string("não foram escritas ") + kFalhou;
  return "foram escritas na saída de erros só " + std::to_string(pNaSaida) + " delas; as outras, " +
         kFalhou;
}

std::string AvisoDePerdas(const TPerdas& pPerdas) {
  return "Entradas do log não gravadas: " + std::to_string(pPerdas.Quantas) + ", desde " +
         pPerdas.Desde + " (último motivo: " + pPerdas.Motivo + "); " +
         Destino(pPerdas.Quantas, pPerdas.NaSaidaDeErros) + ".";
}

// Entries lost for want of memory left standard error a notice each, at
// least, when it took one; their text may be lost.
std::string AvisoSemMemoria(uint64_t pQuantas, uint64_t pNaSaida) {
  const std::string quantas = std::to_string(pQuantas);
  std::string onde = "a saída de erros recebeu um aviso de cada uma";
  if (pNaSaida == 0)
    onde = "a saída de erros também falhou: nenhum aviso delas ficou";
  else if (pNaSaida < pQuantas)
    onde = "a saída de erros recebeu um aviso de " + std::to_string(pNaSaida) +
           " delas; das outras, nenhum aviso ficou";
  return "Entradas do log não gravadas por falta de memória: " + quantas + "; " + onde + ".";
}

// Whether standard error took the whole text; an error it reported before
// does not stop this try.
bool NaSaidaDeErros(std::string_view pTexto) noexcept {
  std::clearerr(stderr);
  return std::fwrite(pTexto.data(), 1, pTexto.size(), stderr) == pTexto.size() &&
         std::fflush(stderr) == 0;
}

// An entry that could not be written goes to standard error (the journal,
// under systemd) with the reason, in one write so that threads do not mix
// their lines, and is counted for the next entry that is written.
void Perdida(TPerdas& pPerdas, const std::string& pDataHora, const std::string& pMotivo,
             std::string_view pMensagem) {
  std::string texto = "Entrada do log não gravada (" + pMotivo + "):\n" + pDataHora + "\n";
  for (size_t i = 0; i < pMensagem.size(); ++i)
    if (!(pMensagem[i] == '\r' && i + 1 < pMensagem.size() && pMensagem[i + 1] == '\n'))
      texto += pMensagem[i];
  texto += '\n';
  std::string desde = pPerdas.Quantas == 0 ? pDataHora : pPerdas.Desde;
  std::string motivo = pMotivo;
  // Counted only once everything that could fail for want of memory has not.
  const bool escrita = NaSaidaDeErros(texto);
  pPerdas.Desde = std::move(desde);
  pPerdas.Motivo = std::move(motivo);
  ++pPerdas.Quantas;
  if (escrita) ++pPerdas.NaSaidaDeErros;
}

// An entry lost with no memory left to build even its account: a fixed text,
// written without allocating, tells standard error that one was lost.
void PerdidaSemMemoria() noexcept {
  static constexpr std::string_view kAviso =
      "Entrada do log não gravada: memória esgotada (o texto da entrada se perdeu).\n";
  if (NaSaidaDeErros(kAviso)) ++gSemMemoriaNaSaidaDeErros;
  ++gSemMemoria;
}

// A folder's path as the system names the entry itself: a trailing "/"
// would make it name what a link there points to.
std::string SemBarraFinal(std::string pCaminho) {
  while (pCaminho.size() > 1 && pCaminho.back() == '/') pCaminho.pop_back();
  return pCaminho;
}

// Says once, on standard error, why a Logs/ folder that is a link gets no
// entry: another user could change the executable's folder, so the link may
// be theirs, pointing root's writes wherever they chose.
void AvisaLinkRecusado(const std::string& pLogs, const platform::OtherWriter& pOutro) {
  const std::string logs = SemBarraFinal(pLogs);
  if (!gLinksRecusados.insert(logs).second) return;
  const std::string quem =
      pOutro.kind == platform::OtherWriter::kUnexamined
          ? "não foi possível verificar quem pode alterar \"" + pOutro.path + "\": " + pOutro.why
          : platform::DescribeEntry(pOutro) + ": " + pOutro.why;
  static_cast<void>(NaSaidaDeErros(
      "O log não é gravado em \"" + logs +
      "\": é um link, que não é seguido porque a pasta do executável pode ser alterada por "
      "outro usuário (" +
      quem + "). As entradas do log vão para a saída de erros enquanto \"" + logs +
      "\" for um link.\n"));
}

// Says once, on standard error, why a log folder or file that is not the
// service's user's alone gets no entry: whoever else owns it or may write
// it could read the entries, forge others, or (where hard links are not
// protected) have the service append to a file of their choice. Said again
// only for another fault.
void AvisaAlheioRecusado(const platform::OtherWriter& pAlheio) {
  std::string aviso = "O log não é gravado em " + platform::DescribeEntry(pAlheio) + ": " +
                      pAlheio.why +
                      ", e o log só é gravado em pastas e arquivos do próprio usuário do serviço "
                      "que nenhum outro usuário pode alterar. As entradas do log vão para a "
                      "saída de erros enquanto for assim.\n";
  if (gAlheiosRecusados.insert(aviso).second) static_cast<void>(NaSaidaDeErros(aviso));
}

bool EhLink(const std::string& pCaminho) {
  std::error_code ec;  // what cannot be examined is no link that was followed
  return fs::is_symlink(fs::symlink_status(SemBarraFinal(pCaminho), ec));
}

std::string WithSlashes(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

// One left-to-right pass that turns every "//" into "/".
std::string CollapseOnce(const std::string& path) {
  std::string out;
  out.reserve(path.size());
  for (size_t i = 0; i < path.size(); ++i) {
    out += path[i];
    if (path[i] == '/' && i + 1 < path.size() && path[i + 1] == '/') ++i;
  }
  return out;
}

void AddTrailingSlash(std::string& path) {
  if (path.empty() || path.back() != '/') path += '/';
}

// As the platform reads integers: leading blanks, an optional sign, then
// decimal digits and nothing else, within the range of T.
template <typename T>
T ParseDecimal(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const char* first = text.data() + i;
  const char* last = text.data() + text.size();
  uint64_t magnitude = 0;
  auto [end, ec] = std::from_chars(first, last, magnitude);
  const uint64_t limit = negative ? uint64_t(std::numeric_limits<T>::max()) + 1
                                  : uint64_t(std::numeric_limits<T>::max());
  if (first == last || ec != std::errc() || end != last || magnitude > limit)
    throw EConvertError("'" + text + "' is not a valid integer value");
  return negative ? static_cast<T>(-static_cast<int64_t>(magnitude - 1) - 1)
                  : static_cast<T>(magnitude);
}

// Writes one entry; `pArquivo` null names this executable's own log, looked
// up here, inside the guard, so that nothing reaches the caller, memory
// exhaustion included.
void Registra(const std::string* pArquivo, std::string_view pMensagem) noexcept {
  if (platform::ThreadAbandoned()) return;
  std::string dataHora;
  std::string chave;
  try {
    dataHora = FormatRegionalDateTime(Now());
    const std::string arquivo = pArquivo != nullptr ? *pArquivo : GetNomeArquivoLog();
    chave = arquivo;
    // Below Logs/ nothing is followed through a link: one planted at a date
    // folder or at the log's name loses the entry instead of adding it to
    // whatever the link points to. Logs/ itself may be a link (to another
    // disk, say), placed by whoever installed the program; but where another
    // user could change the executable's folder, that link could be theirs.
    const std::string logs = GetDirAplicacao("\\Logs");
    chave = logs + arquivo;
    const std::optional<platform::OtherWriter> outro =
        platform::FindOtherWriter(GetDiretorioExecutavel());
    const platform::FolderLink link =
        outro ? platform::FolderLink::kRefuse : platform::FolderLink::kFollow;
    // What cannot be made is said by the append.
    platform::CreateFolders(logs, kModoPastaLog).IgnoreFailure();
    const std::string relativo = MontaDiretorioData("") + WithSlashes(arquivo);
    const std::lock_guard lock(gLogMutex);
    TPerdas& perdas = gPerdas[chave];
    const uint64_t semMemoria = gSemMemoria.load();
    const uint64_t semMemoriaNaSaida = gSemMemoriaNaSaidaDeErros.load();
    const std::string entrada =
        (semMemoria > 0 ? Entrada(dataHora, AvisoSemMemoria(semMemoria, semMemoriaNaSaida))
                        : std::string()) +
        (perdas.Quantas > 0 ? Entrada(dataHora, AvisoDePerdas(perdas)) : std::string()) +
        Entrada(dataHora, pMensagem);
    std::optional<platform::OtherWriter> alheio;
    const platform::Status gravada =
        platform::AppendToFileBelow(logs, relativo, entrada, kModoPastaLog, kModoArquivoLog, link,
                                    platform::Owners::kOwnOnly, &alheio);
    if (gravada.Ok()) {
      perdas = TPerdas{};
      gSemMemoria -= semMemoria;
      gSemMemoriaNaSaidaDeErros -= semMemoriaNaSaida;
      return;
    }
    if (outro && EhLink(logs)) AvisaLinkRecusado(logs, *outro);
    if (alheio) AvisaAlheioRecusado(*alheio);
    Perdida(perdas, dataHora, gravada.Why(), pMensagem);
  } catch (const std::exception& e) {
    // The log never fails its caller; the entry is still not lost silently.
    try {
      if (chave.empty()) {
        // Not even the log's name could be had, which only memory running
        // out does: counted with the entries lost so, for any log to account.
        TPerdas avulsa;
        Perdida(avulsa, dataHora, ExceptionMessage(e), pMensagem);
        gSemMemoriaNaSaidaDeErros += avulsa.NaSaidaDeErros;
        ++gSemMemoria;
        return;
      }
      const std::lock_guard lock(gLogMutex);
      Perdida(gPerdas[chave], dataHora, ExceptionMessage(e), pMensagem);
    } catch (...) {
      PerdidaSemMemoria();  // not even memory for the account
    }
  } catch (...) {
    // Nothing but memory and the system's own failures is raised here; any
    // other is still counted rather than passed to a caller that logs.
    PerdidaSemMemoria();
  }
}

}  // namespace

void RegistraLog(const TTextoLog& pMensagem, bool pGravar) {
  if (pGravar) Registra(nullptr, pMensagem.Texto());  // else the file name is not even looked up
}

void RegistraLog(TTextoProprio pMensagem, bool pGravar) {
  if (pGravar) Registra(nullptr, pMensagem.Texto());
}

void RegistraLogArquivo(const std::string& pArquivo, const TTextoLog& pMensagem, bool pGravar) {
  if (pGravar) Registra(&pArquivo, pMensagem.Texto());
}

void RegistraLogArquivo(const std::string& pArquivo, TTextoProprio pMensagem, bool pGravar) {
  if (pGravar) Registra(&pArquivo, pMensagem.Texto());
}

std::string TextoExterno(const std::string& pTexto) {
  std::string out;
  out.reserve(pTexto.size());
  platform::AppendVisible(out, pTexto, /*c1=*/true);
  return out;
}

std::string GetNomeArquivoLog() {
  return fs::path(platform::ModuleFileName()).replace_extension(".log").filename().string();
}

std::string GetDirLog(const std::string& pSubDiretorio, bool pPorData) {
  std::string dir = GetDirAplicacao("\\Logs");
  if (!platform::Trim(pSubDiretorio).empty()) dir += WithSlashes(pSubDiretorio) + "/";
  if (pPorData) dir = MontaDiretorioData(dir);
  platform::CreateFolders(dir, kModoPastaLog).IgnoreFailure();  // shows at the first write
  return dir;
}

std::string MontaDiretorioData(const std::string& pDiretorio) {
  const DateTimeParts hoje = DecodeDateTime(Now());
  return pDiretorio + "/" + PreencheEsquerda(std::to_string(hoje.Year), '0', 4) + "/" +
         PreencheEsquerda(std::to_string(hoje.Month), '0', 2) + "/" +
         PreencheEsquerda(std::to_string(hoje.Day), '0', 2) + "/";
}

std::string GetNomeExecutavel() { return fs::path(platform::ModuleFileName()).filename().string(); }

std::string NomeExecutavel() { return GetNomeExecutavel(); }

std::string GetDiretorioExecutavel() {
  std::string dir = fs::path(platform::ModuleFileName()).parent_path().string();
  if (!dir.empty() && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
  return dir;
}

std::string DiretorioExecutavel() { return GetDiretorioExecutavel(); }

std::string GetDirAplicacao(const std::string& pSubDiretorio) {
  std::string dir = DiretorioExecutavel();
  AddTrailingSlash(dir);
  dir += WithSlashes(pSubDiretorio);
  AddTrailingSlash(dir);
  // Two passes, as for the two separators of the platform this mirrors.
  return CollapseOnce(CollapseOnce(dir));
}

std::string PreencheEsquerda(const std::string& pTexto, char pCaractere, Integer pTamanho) {
  const std::string texto = platform::Trim(pTexto);
  const auto length = static_cast<Integer>(platform::Utf8Length(texto));
  return length >= pTamanho ? texto : std::string(pTamanho - length, pCaractere) + texto;
}

Integer StrParaInt(const std::string& pTexto, Integer pPadrao) {
  return pTexto.empty() ? pPadrao : ParseDecimal<Integer>(pTexto);
}

Integer StrParaInt(const std::string& pTexto) { return StrParaInt(pTexto, 0); }

Int64 StrParaInt64(const std::string& pTexto) {
  return pTexto.empty() ? 0 : ParseDecimal<Int64>(pTexto);
}

TDateTime StrParaDateTime(const std::string& pTexto) {
  if (platform::Trim(pTexto).empty()) return TDateTime();
  const std::u32string texto = platform::DecodeUtf8(pTexto);
  auto part = [&](size_t from, size_t count) {
    return StrParaInt(platform::EncodeUtf8(texto.substr(from - 1, count)), 0);
  };
  DateTimeParts p;
  if (texto.size() >= 10) {
    p.Year = part(1, 4);
    p.Month = part(6, 2);
    p.Day = part(9, 2);
  }
  if (texto.size() >= 19) {
    p.Hour = part(12, 2);
    p.Minute = part(15, 2);
    p.Second = part(18, 2);
  }
  TDateTime result;
  if (!TryEncodeDateTime(p, result))
    throw EConvertError("'" + pTexto + "' is not a valid date and time");
  return result;
}

std::string SomenteAlfanumericos(const std::string& pTexto) {
  std::string out;
  for (char c : pTexto)
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) out += c;
  return out;
}

}  // namespace marvex
