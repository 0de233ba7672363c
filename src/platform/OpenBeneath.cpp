#include "platform/OpenBeneath.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace marvex::platform {
namespace {

using TMotivo = EOpenFile::TMotivo;

// openat2 answers EAGAIN when a rename or mount elsewhere raced its walk; the
// walk is then simply done again. This many in a row means someone keeps
// renaming on purpose.
constexpr int kTentativas = 64;

[[noreturn]] void Falha(TMotivo pMotivo, const std::string& pCaminho, const std::string& pPorque) {
  throw EOpenFile(pMotivo, "\"" + pCaminho + "\": " + pPorque);
}

std::string TextoDoSistema(int pErro) { return std::generic_category().message(pErro); }

}  // namespace

// Keeps `pFd` when it is a regular file.
OpenedFile AbreRegular(Fd pFd, const std::string& pCaminho) {
  struct stat estado {};
  if (::fstat(pFd.get(), &estado) != 0) Falha(TMotivo::Sistema, pCaminho, TextoDoSistema(errno));
  if (!S_ISREG(estado.st_mode)) Falha(TMotivo::NaoRegular, pCaminho, "não é um arquivo comum");
  return OpenedFile(std::move(pFd), static_cast<std::uint64_t>(estado.st_size));
}

std::int64_t OpenedFile::ReadAt(std::uint64_t pPosicao, char* pDestino,
                                std::size_t pTamanho) const {
  for (;;) {
    const ssize_t lidos = ::pread(fd_.get(), pDestino, pTamanho, static_cast<off_t>(pPosicao));
    if (lidos >= 0 || errno != EINTR) return lidos;
  }
}

// Non-blocking, so that a pipe is opened at once (and then refused) rather
// than waiting for a writer; a regular file does not heed the flag.
constexpr int kModoLeitura = O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;

OpenedFile OpenRegularFile(const std::string& path) {
  Fd fd(::open(path.c_str(), kModoLeitura));
  if (!fd) Falha(TMotivo::Sistema, path, TextoDoSistema(errno));
  return AbreRegular(std::move(fd), path);
}

OpenedFile OpenRegularFileBeneath(const std::string& folder, const std::string& relativePath) {
  const std::string caminho = folder + "/" + relativePath;
  Fd pasta(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!pasta) Falha(TMotivo::Sistema, folder, TextoDoSistema(errno));
  open_how como{};
  como.flags = kModoLeitura;
  como.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
  long fd = -1;
  for (int tentativa = 0; tentativa < kTentativas; ++tentativa) {
    fd = ::syscall(SYS_openat2, pasta.get(), relativePath.c_str(), &como, sizeof como);
    if (fd >= 0 || (errno != EAGAIN && errno != EINTR)) break;
  }
  const int erro = errno;
  pasta.Reset();
  if (fd < 0) {
    // EXDEV: a step would have left the folder.
    if (erro == EXDEV) Falha(TMotivo::Fora, caminho, "leva para fora da pasta \"" + folder + "\"");
    if (erro == ENOSYS)
      Falha(TMotivo::Sistema, caminho,
            "o sistema não sabe abrir um arquivo só dentro de uma pasta");
    Falha(TMotivo::Sistema, caminho, TextoDoSistema(erro));
  }
  return AbreRegular(Fd(static_cast<int>(fd)), caminho);
}

}  // namespace marvex::platform
