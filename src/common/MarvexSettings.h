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
// and the log says so once per process and reason. So is a file that kept
// changing while it was read (rewritten in place): a reading is used only
// when the file's size and time of change were the same before and after it,
// and it is tried three times.
//
// Values that belong together (a user and its password) are read from one
// state of the file through TLeituraMarvex.

#include <functional>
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

// One reading of the family settings file, for a task whose values must
// come from one state of it (a request's user and password, while the file
// may be rewritten in place): while it lives, every ReadMarvexSetting on the
// thread that made it answers from this reading, without reading the file
// again. One made while another lives on the same thread holds that one's
// reading. Made and ended on one thread, innermost first (a local object).
// Raises as OpenMarvexSettings.
class TLeituraMarvex {
 public:
  TLeituraMarvex();
  ~TLeituraMarvex();
  TLeituraMarvex(const TLeituraMarvex&) = delete;
  TLeituraMarvex& operator=(const TLeituraMarvex&) = delete;

  // The reading in force (an outer one, when this holds that).
  const platform::IniFile& Ini() const;

 private:
  const platform::IniFile* FEmVigor = nullptr;
  std::optional<platform::IniFile> FIni;  // empty when an outer reading is in force
};

// `pArquivo` as `pLe` reads it (IniFile::Open, in the programs), in one
// state: a reading during which the file's size or time of change moved is
// read again, three readings in all, then fails ("mudou durante cada uma de
// 3 leituras seguidas (reescrito no lugar?)"). A missing file is one state.
platform::Result<platform::IniFile> LeEmUmEstado(
    const std::string& pArquivo,
    const std::function<platform::Result<platform::IniFile>(const std::string&)>& pLe);

// The keys read from the file, each declared once (section and name; a text
// used as written, or a credential). README's table of the family settings
// lists the same keys.
std::span<const TChaveConfiguracao> ChavesMarvex();

// The value of `pChave` in section `pSecao`, or nothing when the file or the
// key is absent, from the reading in force on this thread (TLeituraMarvex)
// or else from the file read now; raises as above, and for a key that is not declared (a
// mistyped name would otherwise read as absent and fall back unsaid).
std::optional<std::string> ReadMarvexSetting(const std::string& pSecao, const std::string& pChave);

// The value, or `pPadrao` when the file or the key is absent; raises as
// above, never answering `pPadrao` for a file that is there.
std::string ReadMarvexSetting(const std::string& pSecao, const std::string& pChave,
                              const std::string& pPadrao);

}  // namespace marvex
