#pragma once
// Proxy settings taken by every middleware call. An empty host means a direct
// connection. The password is held in clear in memory only; it is never
// logged or shown.

#include <string>

#include "platform/Types.h"

namespace marvex {

class TCfgProxy {
 public:
  const std::string& Senha() const { return FSenha; }
  void Senha(const std::string& value) { FSenha = value; }
  const std::string& Host() const { return FHost; }
  void Host(const std::string& value) { FHost = value; }
  Integer Porta() const { return FPorta; }
  void Porta(Integer value) { FPorta = value; }
  const std::string& Usuario() const { return FUsuario; }
  void Usuario(const std::string& value) { FUsuario = value; }

 private:
  std::string FSenha;
  std::string FHost;
  Integer FPorta = 0;
  std::string FUsuario;
};

}  // namespace marvex
