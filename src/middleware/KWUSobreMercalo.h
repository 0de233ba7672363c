#pragma once
// The version information of a system of the family (TSobreMercalo) and its
// JSON and text forms (TSobreMercaloHelper).
//
// The seven values are stored once per process and shared by every instance
// and every thread: creating an instance resets them to this build's own
// values, reading an about answer (fromJSON) overwrites them. A writer always
// stores a whole set at once and a reader that needs several values takes
// them together with Valores(), so no reader ever sees half of one answer and
// half of another.

#include <memory>
#include <string>
#include <vector>

#include "common/KWUJSONUtil.h"
#include "platform/Types.h"

namespace marvex {

// One whole set of the version values.
struct TSobreMercaloValores {
  std::string SistemaVersao;
  Integer SistemaRelease = 0;
  Integer SistemaBuild = 0;
  Integer BancoVersao = 0;
  Integer BancoRelease = 0;
  Integer PreparacaoMinima = 0;
  std::string DescricaoVersao;

  // This build's own values: version 6.5, database 252, minimum preparation
  // 230004, everything else empty or 0.
  static TSobreMercaloValores Padrao();
  friend bool operator==(const TSobreMercaloValores&, const TSobreMercaloValores&) = default;
};

class TSobreMercalo {
 public:
  // Resets the process-wide values to this build's own values.
  TSobreMercalo();

  // The process-wide values, all taken at one moment.
  static TSobreMercaloValores Valores();
  // Replaces all the process-wide values at once.
  static void Valores(const TSobreMercaloValores& pValores);

  // Each property reads or writes its process-wide value.
  std::string SistemaVersao() const;
  void SistemaVersao(const std::string& value);
  Integer SistemaRelease() const;
  void SistemaRelease(Integer value);
  Integer SistemaBuild() const;
  void SistemaBuild(Integer value);
  Integer BancoVersao() const;
  void BancoVersao(Integer value);
  Integer BancoRelease() const;
  void BancoRelease(Integer value);
  Integer PreparacaoMinima() const;
  void PreparacaoMinima(Integer value);
  std::string DescricaoVersao() const;
  void DescricaoVersao(const std::string& value);

  // An instance that leaves the values as they are, for fromJSON, which
  // stores the answer's set in one step with no moment of this build's
  // values between. Only the helper can make the tag.
  class SemReinicio {
    friend class TSobreMercaloHelper;
    SemReinicio() = default;
  };
  explicit TSobreMercalo(SemReinicio) {}
};

// The process's shared instance, created (and the values reset) on the first
// call; the program calls it at start-up so that it exists from then on.
TSobreMercalo& GetSobreMercalo();

// A field of an about answer that could not be read: the field's name and
// the value found, as its JSON text (text from outside: escape it to log it).
struct TCampoIlegivel {
  std::string Campo;
  std::string Valor;
  friend bool operator==(const TCampoIlegivel&, const TCampoIlegivel&) = default;
};

class TSobreMercaloHelper {
 public:
  TSobreMercaloHelper() = delete;

  // A new instance holding the about answer `pJsonObj`: keys "SistemaVersao",
  // "SistemaRelease", "SistemaBuild", "BancoVersao", "BancoRelease",
  // "PreparacaoMinima", "DescricaoVersao" at its top level (each also in
  // lower or upper case). A key that is absent or of another JSON kind reads
  // as empty or 0, and the whole set then replaces the process-wide values.
  // A number that is no 32-bit integer raises the reader's error naming the
  // key; the values are then this build's own.
  static std::unique_ptr<TSobreMercalo> fromJSON(const TJSONObject& pJsonObj);
  // The same for a reader to whom any answer will do: a field that is there
  // but cannot be read (a number that is no 32-bit integer, a value of a
  // kind its reader does not take: a string or null for a number, an object
  // for a text) reads as empty or 0 and is put in `pIlegiveis` (in the
  // order above) instead of raising. An absent field is no such field.
  static std::unique_ptr<TSobreMercalo> fromJSON(const TJSONObject& pJsonObj,
                                                 std::vector<TCampoIlegivel>& pIlegiveis);
  // The process-wide values as an object with the seven members above.
  static TJSONObject toJSON(const TSobreMercalo& pSobreMercalo);
  // "Versão: 6.5 (252)", "Release: 0", "Build: 0" on three lines (CR LF):
  // always this build's own values, whatever the instance holds.
  static std::string toStringMsg(const TSobreMercalo& pSobreMercalo);
  // The digits of BancoVersao followed by SistemaRelease zero-filled to three
  // digits, as a number (252000 for this build's values). Raises
  // EConvertError when the digits do not make a 32-bit integer.
  static Integer SomaVersaoRelease(const TSobreMercalo& pSobreMercalo);
};

}  // namespace marvex
