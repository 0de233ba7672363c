#include "common/KWUGerarTrace.h"

#include <filesystem>

#include "platform/IniFile.h"

namespace marvex {

bool GetGerarTrace() {
  const std::filesystem::path pasta = std::filesystem::current_path();
  const std::filesystem::path middleware = pasta / "Middleware.ini";
  if (std::filesystem::exists(middleware))
    return platform::IniFile(middleware.string()).ReadBool("GuardaLocal", "gerar_trace", false);

  const std::filesystem::path local = pasta / "MiddlewareLocal.ini";
  const bool existia = std::filesystem::exists(local);
  platform::IniFile ini(local.string());
  const bool result = ini.ReadBool("Middleware", "gerar_trace", false);
  // A missing file is created with the switch off, so that it can be found
  // and turned on where the middleware runs.
  if (!existia) ini.WriteBool("Middleware", "gerar_trace", result);
  return result;
}

}  // namespace marvex
