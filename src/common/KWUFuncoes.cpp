#include "common/KWUFuncoes.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>

#include "platform/Abandon.h"
#include "platform/AtomicFile.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"
#include "platform/Folders.h"
#include "platform/Module.h"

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
  std::string Desde;   // date-time of the first
  std::string Motivo;  // why the last one was not written
};
// By Logs/ folder and log file name; guarded by gLogMutex.
std::map<std::string, TPerdas> gPerdas;

std::string Entrada(const std::string& pDataHora, const std::string& pMensagem) {
  return "\r\n" + pDataHora + "\r\n" + pMensagem + "\r\n";
}

std::string AvisoDePerdas(const TPerdas& pPerdas) {
  return "Entradas do log não gravadas: " + std::to_string(pPerdas.Quantas) + ", desde " +
         pPerdas.Desde + " (último motivo: " + pPerdas.Motivo +
         "); foram escritas na saída de erros.";
}

// An entry that could not be written goes to standard error (the journal,
// under systemd) with the reason, in one write so that threads do not mix
// their lines, and is counted for the next entry that is written.
void Perdida(TPerdas& pPerdas, const std::string& pDataHora, const std::string& pMotivo,
             const std::string& pMensagem) {
  if (pPerdas.Quantas++ == 0) pPerdas.Desde = pDataHora;
  pPerdas.Motivo = pMotivo;
  std::string texto = "Entrada do log não gravada (" + pMotivo + "):\n" + pDataHora + "\n";
  for (size_t i = 0; i < pMensagem.size(); ++i)
    if (!(pMensagem[i] == '\r' && i + 1 < pMensagem.size() && pMensagem[i + 1] == '\n'))
      texto += pMensagem[i];
  texto += '\n';
  static_cast<void>(std::fwrite(texto.data(), 1, texto.size(), stderr));
  static_cast<void>(std::fflush(stderr));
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

}  // namespace

void RegistraLog(const std::string& pMensagem, bool pGravar) {
  if (!pGravar) return;  // the file name is not even looked up
  RegistraLogArquivo(GetNomeArquivoLog(), pMensagem, pGravar);
}

void RegistraLogArquivo(const std::string& pArquivo, const std::string& pMensagem, bool pGravar) {
  if (!pGravar || platform::ThreadAbandoned()) return;
  std::string dataHora;
  try {
    dataHora = FormatDataHora(Now());
    // Below Logs/ nothing is followed through a link: one planted at a date
    // folder or at the log's name loses the entry instead of adding it to
    // whatever the link points to. Logs/ itself may be a link (to another
    // disk, say), placed by whoever installed the program.
    const std::string logs = GetDirAplicacao("\\Logs");
    platform::CreateFolders(logs, kModoPastaLog);  // what cannot be made is said by the append
    const std::string relativo = MontaDiretorioData("") + WithSlashes(pArquivo);
    const std::lock_guard lock(gLogMutex);
    TPerdas& perdas = gPerdas[logs + pArquivo];
    const std::string entrada =
        (perdas.Quantas > 0 ? Entrada(dataHora, AvisoDePerdas(perdas)) : std::string()) +
        Entrada(dataHora, pMensagem);
    std::string motivo;
    if (platform::AppendToFileBelow(logs, relativo, entrada, kModoPastaLog, kModoArquivoLog,
                                    &motivo)) {
      perdas = TPerdas{};
      return;
    }
    Perdida(perdas, dataHora, motivo, pMensagem);
  } catch (const std::exception& e) {
    // The log never fails its caller; the entry is still not lost silently.
    try {
      std::string chave = pArquivo;  // the folder too, unless that is what failed
      try {
        chave = GetDirAplicacao("\\Logs") + pArquivo;
      } catch (const std::exception&) {
      }
      const std::lock_guard lock(gLogMutex);
      Perdida(gPerdas[chave], dataHora, ExceptionMessage(e), pMensagem);
    } catch (...) {
      // Not even memory for the account: nothing is left to tell it with.
    }
  }
}

std::string TextoExterno(const std::string& pTexto) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(pTexto.size());
  const auto escapa = [&out](unsigned char pByte) {
    out += "\\x";
    out += kHex[pByte >> 4];
    out += kHex[pByte & 0x0F];
  };
  for (size_t i = 0; i < pTexto.size();) {
    const auto code = static_cast<unsigned char>(pTexto[i]);
    const size_t tamanho = code < 0x80 ? 1 : platform::Utf8CharSize(pTexto, i);
    if (code == '\r') {
      out += "\\r";
    } else if (code == '\n') {
      out += "\\n";
    } else if ((code < 0x20 && code != '\t') || code == 0x7F || tamanho == 0) {
      escapa(code);
    } else if (code == 0xC2 && static_cast<unsigned char>(pTexto[i + 1]) < 0xA0) {
      // U+0080 to U+009F are controls too: some terminals take U+009B as
      // the start of an escape sequence.
      escapa(code);
      escapa(static_cast<unsigned char>(pTexto[i + 1]));
    } else {
      out.append(pTexto, i, tamanho);
    }
    i += std::max<size_t>(tamanho, 1);
  }
  return out;
}

std::string GetNomeArquivoLog() {
  return fs::path(platform::ModuleFileName()).replace_extension(".log").filename().string();
}

std::string GetDirLog(const std::string& pSubDiretorio, bool pPorData) {
  std::string dir = GetDirAplicacao("\\Logs");
  if (!platform::Trim(pSubDiretorio).empty()) dir += WithSlashes(pSubDiretorio) + "/";
  if (pPorData) dir = MontaDiretorioData(dir);
  platform::CreateFolders(dir, kModoPastaLog);  // a folder not made shows at the first write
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
