#include "common/KWUGerarTrace.h"

#include <filesystem>

#include "platform/AtomicFile.h"
#include "platform/IniFile.h"

namespace marvex {
namespace {

constexpr const char* kArquivoLocalPadrao = "[Middleware]\r\ngerar_trace=0\r\n";
constexpr unsigned kModoArquivoLocal = 0644;

}  // namespace

bool GetGerarTrace() {
  const std::filesystem::path pasta = std::filesystem::current_path();
  const std::filesystem::path middleware = pasta / "Middleware.ini";
  if (std::filesystem::exists(middleware))
    return platform::IniFile(middleware.string()).ReadBool("GuardaLocal", "gerar_trace", false);

  const std::filesystem::path local = pasta / "MiddlewareLocal.ini";
  if (std::filesystem::exists(local))
    return platform::IniFile(local.string()).ReadBool("Middleware", "gerar_trace", false);
  // A missing file is created with the switch off, so that it can be found
  // and turned on where the middleware runs. It is written whole, never
  // through a link at its name (a dangling one is replaced), readable by all
  // as any settings file without secrets.
  platform::ReplaceFileContents(local.string(), kArquivoLocalPadrao, kModoArquivoLocal);
  return false;
}

}  // namespace marvex
