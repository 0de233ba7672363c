#pragma once
// The registry keys the family writes, under the platform's name for them:
// the family's code opens a key and writes a value as it would in the Windows
// registry. This system has no registry, so the one key that opens is a
// service's key, "\SYSTEM\CurrentControlSet\Services\<name>" under
// HKEY_LOCAL_MACHINE, and only when that service's systemd unit is installed;
// its value "Description" is the unit's Description= line, written by
// rewriting the unit file. Every other key fails to open.
// An instance is used by one thread at a time. Instances on several threads may
// write the same unit: each write replaces the file whole, so the last one wins
// and none is torn.

#include <string>

namespace marvex::platform {

inline constexpr unsigned kHkeyLocalMachine = 0x80000002;
inline constexpr unsigned kKeyAllAccess = 0xF003F, kKeyReadWrite = 0x2001F;

class Registry {
 public:
  explicit Registry(unsigned access = kKeyAllAccess) : access_(access) {}

  unsigned RootKey = kHkeyLocalMachine;

  // Opens `key` under RootKey; answers whether it opened. Keys are never
  // created here, whatever `canCreate` says.
  [[nodiscard]] bool OpenKey(const std::string& key, bool canCreate);
  void CloseKey();
  // Writes a text value of the open key; raises marvex::Exception when no key
  // is open, the value is unknown to this platform or the write fails. It
  // raises by contract: the family's code that writes the value handles the
  // registry's failures as raised errors, as it does on Windows. The
  // unit is replaced in one step with permissions 0644, through no link;
  // one that holds that Description= already is not written.
  void WriteString(const std::string& name, const std::string& value);

 private:
  unsigned access_;
  std::string unitFile_;  // the open key's unit file, or empty
};

}  // namespace marvex::platform
