#include "platform/Folders.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

namespace marvex::platform {
namespace {

bool EhPasta(const std::string& pCaminho) {
  struct stat dados {};
  return ::stat(pCaminho.c_str(), &dados) == 0 && S_ISDIR(dados.st_mode);
}

}  // namespace

Status CreateFolders(const std::string& path, unsigned mode) {
  // Each prefix that ends before a separator is one folder, top down; empty
  // parts ("//") and the root need nothing.
  for (size_t fim = path.find('/', 1);; fim = path.find('/', fim + 1)) {
    const std::string pasta = path.substr(0, fim);
    if (!pasta.empty() && pasta.back() != '/' &&
        ::mkdir(pasta.c_str(), static_cast<mode_t>(mode & 07777)) != 0) {
      const int erro = errno;
      if (!EhPasta(pasta))
        return Status::Failure(
            pasta + ": " +
            (erro == EEXIST ? "não é uma pasta" : std::generic_category().message(erro)));
    }
    if (fim == std::string::npos) return Status::Success();
  }
}

}  // namespace marvex::platform
