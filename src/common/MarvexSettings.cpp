#include "common/MarvexSettings.h"

#include "common/KWUFuncoes.h"
#include "platform/IniFile.h"
#include "platform/Machine.h"

namespace marvex {

std::string MarvexSettingsFileName() {
  const std::string named = platform::EnvironmentVariable("MARVEX_CONFIG");
  if (!named.empty()) return named;
  return GetDirAplicacao("") + "marvex.ini";
}

std::optional<std::string> ReadMarvexSetting(const std::string& pSecao, const std::string& pChave) {
  const platform::IniFile ini(MarvexSettingsFileName());
  if (!ini.ValueExists(pSecao, pChave)) return std::nullopt;
  return ini.ReadString(pSecao, pChave, "");
}

std::string ReadMarvexSetting(const std::string& pSecao, const std::string& pChave,
                              const std::string& pPadrao) {
  return ReadMarvexSetting(pSecao, pChave).value_or(pPadrao);
}

}  // namespace marvex
