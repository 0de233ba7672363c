#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <mutex>
#include <optional>
#include <random>
#include <system_error>

#include "platform/Exception.h"
#include "platform/Fd.h"

namespace marvex::platform {
namespace {

namespace fs = std::filesystem;

// Names are drawn until one is free; this many taken names in a row means
// someone is filling the folder, not bad luck.
constexpr int kTentativas = 100;

std::mutex gMutexNomes;
std::function<std::string()> gNomesDeTeste;

// A hidden name of its own: the file's name is left out, since a long one
// would take the temporary name past the system's limit.
std::string NomeAleatorio() {
  static constexpr char kLetras[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937_64 gerador{std::random_device{}()};
  std::uniform_int_distribution<size_t> sorteio(0, sizeof kLetras - 2);
  std::string nome = ".marvex-";
  for (int i = 0; i < 16; ++i) nome += kLetras[sorteio(gerador)];
  return nome + ".tmp";
}

std::string ProximoNome() {
  {
    const std::lock_guard trava(gMutexNomes);
    if (gNomesDeTeste) return gNomesDeTeste();
  }
  return NomeAleatorio();
}

[[noreturn]] void Falha(const std::string& pCaminho, int pErro) {
  throw Exception("Não foi possível gravar o arquivo \"" + pCaminho +
                  "\": " + std::generic_category().message(pErro));
}

// The temporary file, removed on destruction unless it was renamed.
class Temporario {
 public:
  Temporario(const fs::path& pPasta, const std::string& pDestino, mode_t pModo) {
    for (int tentativa = 0; tentativa < kTentativas; ++tentativa) {
      const fs::path caminho = pPasta / ProximoNome();
      fd_.Reset(
          ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, pModo));
      if (fd_) {
        caminho_ = caminho;
        return;
      }
      if (errno != EEXIST) Falha(pDestino, errno);
    }
    Falha(pDestino, EEXIST);
  }
  ~Temporario() {
    fd_.Reset();
    if (!caminho_.empty()) ::unlink(caminho_.c_str());
  }
  Temporario(const Temporario&) = delete;
  Temporario& operator=(const Temporario&) = delete;

  int fd() const { return fd_.get(); }
  const fs::path& caminho() const { return caminho_; }
  // Closes the descriptor; false (errno set) when the system reports a failure.
  bool Fecha() {
    const int erro = fd_.Close();
    if (erro != 0) errno = erro;
    return erro == 0;
  }
  void Renomeado() { caminho_.clear(); }

 private:
  Fd fd_;
  fs::path caminho_;
};

// False (errno set when the system gave a reason) when not every byte went;
// `pGravados` (when given) counts the bytes that did.
bool GravaTudo(int pFd, std::string_view pConteudo, size_t* pGravados = nullptr) {
  while (!pConteudo.empty()) {
    const ssize_t gravados = ::write(pFd, pConteudo.data(), pConteudo.size());
    if (gravados < 0 && errno == EINTR) continue;
    if (gravados <= 0) return false;
    pConteudo.remove_prefix(static_cast<size_t>(gravados));
    if (pGravados != nullptr) *pGravados += static_cast<size_t>(gravados);
  }
  return true;
}

// Makes the rename itself durable. The file is already in place when this
// runs, so a failure here is not reported as a failure to write it.
void SincronizaPasta(const fs::path& pPasta) {
  const Fd fd(::open(pPasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd) static_cast<void>(::fsync(fd.get()));
}

// The failure of the part `pCaminho`, and why.
Status Recusa(const std::string& pCaminho, const std::string& pPorque) {
  return Status::Failure(pCaminho + ": " + pPorque);
}

// The system's reason for `pErro` at the name `pNome` of the folder `pPasta`;
// a link refused because links are not followed is said as such rather than
// as the system's "too many levels of symbolic links".
std::string Porque(int pPasta, const char* pNome, int pErro) {
  struct stat estado {};
  if (::fstatat(pPasta, pNome, &estado, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(estado.st_mode))
    return "é um link, que não é seguido";
  return std::generic_category().message(pErro);
}

// Whether `pDonos` lets the part `pCaminho`, whose state is `pEstado`, be
// written into: with kOwnOnly, only when it is this process's effective
// user's and neither its group nor all may write it. Otherwise fails, with
// the part also described in `pAlheio` (when given).
Status Permitido(const struct stat& pEstado, Owners pDonos, const std::string& pCaminho,
                 std::optional<OtherWriter>* pAlheio) {
  if (pDonos == Owners::kAny) return Status::Success();
  OtherWriter alheio{pCaminho, pEstado.st_uid, pEstado.st_mode, OtherWriter::kOwner, ""};
  if (pEstado.st_uid != ::geteuid()) {
    alheio.why = "pertence ao usuário de uid " + std::to_string(pEstado.st_uid);
  } else if ((pEstado.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    alheio.kind = OtherWriter::kWritable;
    alheio.why = "gravável pelo grupo ou por todos";
  } else {
    return Status::Success();
  }
  if (pAlheio != nullptr) *pAlheio = alheio;
  return Recusa(pCaminho, alheio.why);
}

// The same for the part open at `pFd`; a part that cannot be examined is
// refused with the system's reason.
Status PermitidoFd(int pFd, Owners pDonos, const std::string& pCaminho,
                   std::optional<OtherWriter>* pAlheio) {
  if (pDonos == Owners::kAny) return Status::Success();
  struct stat estado {};
  if (::fstat(pFd, &estado) != 0) return Recusa(pCaminho, std::generic_category().message(errno));
  return Permitido(estado, pDonos, pCaminho, pAlheio);
}

// Appends `pDados` to the file `pNome` of the folder `pPasta` (a descriptor,
// or AT_FDCWD), never through a link at that name and only to a regular file.
// Non-blocking, so that a pipe planted at the name can never hold the open
// (no reader); it is then refused, as is a device, so that nothing meant for
// the file reaches whoever reads the pipe. A piece that went out in part (a
// full disk) is taken back when nobody appended after it, so that the file
// never holds half a piece. `pCaminho` names the file in the failure. A file
// that `pDonos` refuses gets nothing: opening it for appending changed
// nothing in it.
Status AnexaEm(int pPasta, const char* pNome, std::string_view pDados, unsigned pModoNovo,
               const std::string& pCaminho, Owners pDonos = Owners::kAny,
               std::optional<OtherWriter>* pAlheio = nullptr) {
  Fd fd(::openat(pPasta, pNome, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                 static_cast<mode_t>(pModoNovo & 07777)));
  if (!fd) return Recusa(pCaminho, Porque(pPasta, pNome, errno));
  struct stat estado {};
  if (::fstat(fd.get(), &estado) != 0)
    return Recusa(pCaminho, std::generic_category().message(errno));
  if (!S_ISREG(estado.st_mode)) return Recusa(pCaminho, "não é um arquivo comum");
  if (Status permitido = Permitido(estado, pDonos, pCaminho, pAlheio); !permitido.Ok())
    return permitido;
  size_t gravados = 0;
  errno = 0;
  if (!GravaTudo(fd.get(), pDados, &gravados)) {
    const int erro = errno;
    struct stat depois {};
    if (gravados > 0 && ::fstat(fd.get(), &depois) == 0 &&
        depois.st_size == estado.st_size + static_cast<off_t>(gravados))
      static_cast<void>(::ftruncate(fd.get(), estado.st_size));
    return Recusa(pCaminho,
                  erro != 0 ? std::generic_category().message(erro) : "gravação incompleta");
  }
  if (const int erro = fd.Close(); erro != 0)
    return Recusa(pCaminho, std::generic_category().message(erro));
  return Status::Success();
}

}  // namespace

void ReplaceFileContents(const std::string& path, std::string_view content,
                         std::optional<unsigned> mode) {
  const fs::path destino(path);
  const fs::path pasta = destino.has_parent_path() ? destino.parent_path() : fs::path(".");
  // An existing file keeps its permissions; a new one gets what new files get
  // (0666 less the process's umask), as when it is written in place. A link at
  // the name lends nothing: what it points to is not the file being written.
  struct stat atual {};
  const bool existe = ::lstat(path.c_str(), &atual) == 0 && S_ISREG(atual.st_mode);
  const bool fixa = mode || existe;
  const mode_t modo = mode ? static_cast<mode_t>(*mode & 07777) : atual.st_mode & 07777;
  Temporario temporario(pasta, path, fixa ? 0600 : 0666);
  if ((fixa && ::fchmod(temporario.fd(), modo) != 0) || !GravaTudo(temporario.fd(), content) ||
      ::fsync(temporario.fd()) != 0 || !temporario.Fecha() ||
      ::rename(temporario.caminho().c_str(), path.c_str()) != 0)
    Falha(path, errno);
  temporario.Renomeado();
  SincronizaPasta(pasta);
}

Status AppendToFile(const std::string& path, std::string_view data, unsigned newFileMode) {
  return AnexaEm(AT_FDCWD, path.c_str(), data, newFileMode, path);
}

Status AppendToFileBelow(const std::string& folder, const std::string& relativePath,
                         std::string_view data, unsigned folderMode, unsigned newFileMode,
                         FolderLink folderLink, Owners owners, std::optional<OtherWriter>* notOwn) {
  std::string caminho = folder;
  if (!caminho.empty() && caminho.back() == '/') caminho.pop_back();
  // Named without its trailing separator, which would make the system follow
  // a link at the folder's name whatever O_NOFOLLOW says.
  const std::string& pasta =
      folderLink == FolderLink::kRefuse && !caminho.empty() ? caminho : folder;
  const int flags =
      O_RDONLY | O_DIRECTORY | O_CLOEXEC | (folderLink == FolderLink::kRefuse ? O_NOFOLLOW : 0);
  Fd dir(::open(pasta.c_str(), flags));
  // A missing folder is made here, so that the reason it cannot be (no right
  // to write its parent, a read-only disk) is the one reported.
  if (!dir && errno == ENOENT &&
      ::mkdir(pasta.c_str(), static_cast<mode_t>(folderMode & 07777)) == 0)
    dir.Reset(::open(pasta.c_str(), flags));
  if (!dir)
    return Recusa(folder, folderLink == FolderLink::kRefuse
                              ? Porque(AT_FDCWD, pasta.c_str(), errno)
                              : std::generic_category().message(errno));
  if (Status permitido = PermitidoFd(dir.get(), owners, caminho, notOwn); !permitido.Ok())
    return permitido;
  std::string_view rest = relativePath;
  for (;;) {
    const size_t barra = rest.find('/');
    const std::string parte(rest.substr(0, barra));
    if (barra == std::string_view::npos) {
      return AnexaEm(dir.get(), parte.c_str(), data, newFileMode, caminho + "/" + parte, owners,
                     notOwn);
    }
    rest.remove_prefix(barra + 1);
    if (parte.empty() || parte == ".") continue;  // "//" and "./" name the same folder
    caminho += "/" + parte;
    if (parte == "..") return Recusa(caminho, "sobe acima da pasta");
    // Made if missing; then opened only if it is a folder, not a link to one.
    // When it could not be made, the reason is the making's.
    const bool feita =
        ::mkdirat(dir.get(), parte.c_str(), static_cast<mode_t>(folderMode & 07777)) == 0 ||
        errno == EEXIST;
    const int erroFeita = errno;
    Fd proxima(::openat(dir.get(), parte.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!proxima)
      return Recusa(caminho, feita ? Porque(dir.get(), parte.c_str(), errno)
                                   : std::generic_category().message(erroFeita));
    dir = std::move(proxima);
    if (Status permitido = PermitidoFd(dir.get(), owners, caminho, notOwn); !permitido.Ok())
      return permitido;
  }
}

void OverrideTemporaryNames(std::function<std::string()> nextName) {
  const std::lock_guard trava(gMutexNomes);
  gNomesDeTeste = std::move(nextName);
}

}  // namespace marvex::platform
