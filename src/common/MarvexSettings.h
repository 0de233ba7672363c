#pragma once
// The family settings file holds what deployments keep secret (keys and
// credentials) and what identifies the deployment itself (the developer of
// its PAF-ECF files): "marvex.ini" beside the executable, or the file named
// by the environment variable MARVEX_CONFIG. It is read with the usual ini rules on
// every call, so a changed file counts at once. Deployments make it readable
// only by the account the programs run as: a file that every user may read
// is still used, and the log warns once per process.

#include <optional>
#include <string>

namespace marvex {

// The path of the family settings file in force.
std::string MarvexSettingsFileName();

// The value of `pChave` in section `pSecao`, or nothing when the file or the
// key is absent.
std::optional<std::string> ReadMarvexSetting(const std::string& pSecao, const std::string& pChave);

// The value, or `pPadrao` when the file or the key is absent.
std::string ReadMarvexSetting(const std::string& pSecao, const std::string& pChave,
                              const std::string& pPadrao);

}  // namespace marvex
