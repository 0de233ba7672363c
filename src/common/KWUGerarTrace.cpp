#include "common/KWUGerarTrace.h"

#include <filesystem>

#include "common/KWULeitorConfiguracoes.h"
#include "platform/AtomicFile.h"

namespace marvex {
namespace {

constexpr const char* kArquivoLocalPadrao = "[Middleware]\r\ngerar_trace=0\r\n";
constexpr unsigned kModoArquivoLocal = 0644;

// The one key of each file: Middleware.ini is the middleware's own and holds
// much else, of which nothing is read here.
constexpr TChaveConfiguracao kTraceMiddleware = {
    "GuardaLocal", "gerar_trace", TTipoConfiguracao::Booleano, kMenorInteiro, kMaiorInteiro, "0"};
constexpr TChaveConfiguracao kTraceLocal = {
    "Middleware", "gerar_trace", TTipoConfiguracao::Booleano, kMenorInteiro, kMaiorInteiro, "0"};

}  // namespace

bool GetGerarTrace() {
  const std::filesystem::path pasta = std::filesystem::current_path();
  const std::filesystem::path middleware = pasta / "Middleware.ini";
  if (std::filesystem::exists(middleware)) return LeBooleano(middleware.string(), kTraceMiddleware);

  const std::filesystem::path local = pasta / "MiddlewareLocal.ini";
  if (std::filesystem::exists(local)) return LeBooleano(local.string(), kTraceLocal);
  // A missing file is created with the switch off, so that it can be found
  // and turned on where the middleware runs. It is written whole, never
  // through a link at its name (a dangling one is replaced), readable by all
  // as any settings file without secrets.
  platform::ReplaceFileContents(local.string(), kArquivoLocalPadrao, kModoArquivoLocal);
  return false;
}

}  // namespace marvex
