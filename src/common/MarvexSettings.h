#pragma once
// The family settings file holds what deployments keep secret (keys and
// credentials) and what identifies the deployment itself (the developer of
// its PAF-ECF files): "marvex.ini" beside the executable, or the file named
// by the environment variable MARVEX_CONFIG. It is read with the usual ini rules on
// every call, so a changed file counts at once. Deployments make it readable
// only by the account the programs run as: a file that every user may read
// is still used, and the log warns once per process.
//
// A file that exists but cannot be read, or that was not understood whole
// (see platform/IniFile.h), is never replaced by the defaults: every read
// from it raises marvex::Exception naming the file and, for a line not
// understood, its number and why (never the line: it may hold a secret),
// and the log says so once per process and reason.

#include <optional>
#include <span>
#include <string>

#include "common/KWULeitorConfiguracoes.h"
#include "platform/IniFile.h"

namespace marvex {

// The path of the family settings file in force.
std::string MarvexSettingsFileName();

// The family settings file, read now (empty when absent); raises as above.
platform::IniFile OpenMarvexSettings();

// The keys read from the file, each declared once (section and name; a text
// used as written, or a credential). README's table of the family settings
// lists the same keys.
std::span<const TChaveConfiguracao> ChavesMarvex();

// The value of `pChave` in section `pSecao`, or nothing when the file or the
// key is absent; raises as above, and for a key that is not declared (a
// mistyped name would otherwise read as absent and fall back unsaid).
std::optional<std::string> ReadMarvexSetting(const std::string& pSecao, const std::string& pChave);

// The value, or `pPadrao` when the file or the key is absent; raises as
// above, never answering `pPadrao` for a file that is there.
std::string ReadMarvexSetting(const std::string& pSecao, const std::string& pChave,
                              const std::string& pPadrao);

}  // namespace marvex
