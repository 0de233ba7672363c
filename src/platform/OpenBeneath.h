#pragma once
// Opening a file to read it so that what is read is what was checked: the
// name is resolved once, and the one descriptor it gives is both checked (a
// regular file) and read from. A name swapped after the open (a link put in
// the file's place) changes nothing that is read.
//
// Below a folder, the kernel resolves the whole path in one step (openat2
// with RESOLVE_BENEATH): no step may leave the folder, whether through "..",
// an absolute path, an absolute link, a relative link that climbs out, or a
// /proc "magic" link; a relative link that stays inside the folder is
// followed. An absolute link is refused even when it points inside, since
// only the folder's own relative names can be resolved without leaving it.
// A system without openat2 (Linux before 5.6) refuses every such open.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Exception.h"
#include "platform/Fd.h"

namespace marvex::platform {

// A file that could not be opened, or is not a regular file.
class EOpenFile : public Exception {
 public:
  enum class TMotivo {
    Fora,        // the path leads outside the folder it must stay in
    NaoRegular,  // a folder, a pipe, a device, a socket
    Sistema,     // the system's own refusal (missing, no right...)
  };
  EOpenFile(TMotivo pMotivo, const std::string& pMensagem)
      : Exception(pMensagem), Motivo(pMotivo) {}
  TMotivo Motivo;
};

// A regular file open for reading, closed with the object. Reads go by
// offset, so several threads may read one file at once.
class [[nodiscard]] OpenedFile {
 public:
  OpenedFile(OpenedFile&& pOutro) noexcept = default;
  OpenedFile& operator=(OpenedFile&&) = delete;
  OpenedFile(const OpenedFile&) = delete;
  ~OpenedFile() = default;

  // The file's size when it was opened.
  std::uint64_t Size() const { return tamanho_; }
  // Reads up to `pTamanho` bytes from `pPosicao` into `pDestino`; answers how
  // many (0 at the end of the file), or -1 when the system fails the read.
  [[nodiscard]] std::int64_t ReadAt(std::uint64_t pPosicao, char* pDestino,
                                    std::size_t pTamanho) const;

 private:
  friend OpenedFile AbreRegular(Fd, const std::string&);
  OpenedFile(Fd pFd, std::uint64_t pTamanho) : fd_(std::move(pFd)), tamanho_(pTamanho) {}
  Fd fd_;
  std::uint64_t tamanho_;
};

// Opens `path` (links followed) when it is a regular file; a pipe is refused
// without waiting for a writer. Raises EOpenFile naming the path and why.
OpenedFile OpenRegularFile(const std::string& path);

// Opens the regular file `relativePath` below `folder` (itself taken as it
// stands, a link there followed) in one step, as the file's header says.
// Raises EOpenFile: `Fora` for a path that leads outside the folder,
// `NaoRegular` for anything but a regular file, `Sistema` otherwise; the
// message names the path and the reason.
OpenedFile OpenRegularFileBeneath(const std::string& folder, const std::string& relativePath);

}  // namespace marvex::platform
