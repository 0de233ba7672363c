#include "platform/Registry.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/AtomicFile.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"
#include "platform/Service.h"

namespace marvex::platform {
namespace {

namespace fs = std::filesystem;

constexpr unsigned kKeySetValue = 0x0002;

// The service name of "\SYSTEM\CurrentControlSet\Services\<name>", or "".
std::string ServiceOfKey(std::string key) {
  std::replace(key.begin(), key.end(), '/', '\\');
  if (!key.empty() && key.front() == '\\') key.erase(0, 1);
  const std::string prefix = "system\\currentcontrolset\\services\\";
  if (!SameText(key.substr(0, prefix.size()), prefix)) return "";
  std::string name = key.substr(prefix.size());
  if (!name.empty() && name.back() == '\\') name.pop_back();
  return name.find('\\') == std::string::npos ? name : "";
}

// The unit text with `Description=` of its [Unit] section set to `value`.
std::string WithDescription(const std::string& unit, const std::string& value) {
  std::istringstream in(unit);
  std::string line, out, section;
  bool written = false;
  auto emitIfDue = [&] {
    if (section == "[Unit]" && !written) {
      out += "Description=" + value + "\n";
      written = true;
    }
  };
  while (std::getline(in, line)) {
    if (!line.empty() && line.front() == '[') {
      emitIfDue();
      section = line;
    } else if (section == "[Unit]" && line.rfind("Description=", 0) == 0) {
      if (!written) out += "Description=" + value + "\n";
      written = true;
      continue;
    }
    out += line + "\n";
  }
  emitIfDue();
  if (!written) out = "[Unit]\nDescription=" + value + "\n\n" + out;
  return out;
}

}  // namespace

bool Registry::OpenKey(const std::string& key, bool /*canCreate*/) {
  CloseKey();
  if (RootKey != kHkeyLocalMachine) return false;
  const std::string name = ServiceOfKey(key);
  if (name.empty() || !fs::is_regular_file(ServiceUnitFile(name))) return false;
  unitFile_ = ServiceUnitFile(name);
  return true;
}

void Registry::CloseKey() { unitFile_.clear(); }

void Registry::WriteString(const std::string& name, const std::string& value) {
  if (unitFile_.empty()) throw Exception("Nenhuma chave do registro aberta");
  if (!(access_ & kKeySetValue)) throw Exception("Acesso negado à chave do registro");
  if (!SameText(name, "description"))
    throw Exception("Valor \"" + name + "\" não suportado nesta plataforma");
  if (value.find('\n') != std::string::npos)
    throw Exception("Descrição com quebra de linha não é suportada");
  std::stringstream text;
  text << std::ifstream(unitFile_).rdbuf();
  // A unit that says so already is left as it is: systemd may have read it,
  // and would warn that it changed on disk. Otherwise it is written as the
  // installation writes it: whole, 0644, through no link.
  const std::string updated = WithDescription(text.str(), value);
  if (updated == text.str()) return;
  ReplaceFileContents(unitFile_, updated, 0644);
}

}  // namespace marvex::platform
