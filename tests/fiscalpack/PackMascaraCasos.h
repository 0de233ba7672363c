#pragma once
// What the tests of the failure log's masking share: the secret they plant,
// the check that a text does not show it in any form, and a case of a body
// with what it must become.

#include <optional>
#include <string>
#include <string_view>

#include "fiscalpack/PackMascara.h"

namespace marvex::testing {

inline constexpr std::string_view kSegredo = "S3gr3d0Xy";
inline const std::string S(kSegredo);

// Whether `pTexto` shows `pSegredo` in any form: raw, JSON-escaped, as the
// log's "\xNN", in UTF-16, percent- or entity-encoded, or any of these twice;
// or comes back from it by writing its characters again in UTF-16 of either
// byte order (8-bit text that a decoding read as UTF-16).
bool Mostra(std::string_view pTexto, std::string_view pSegredo);

// The characters that UTF-16 of the byte order given reads from `pBytes`
// (8-bit text taken for UTF-16), in UTF-8; an odd last byte is left out.
std::string ComoUtf16(std::string_view pBytes, bool pLE);

// ASCII text as UTF-16 in either byte order, with or without its mark.
std::string Utf16(std::string_view pAscii, bool pLE, bool pMarca);

struct TCaso {
  const char* forma;
  std::string corpo;
  std::optional<std::string> mostrado;  // nothing: withheld
  std::string motivo = "";
  std::string tipo = "";
};

// The body of `pCaso` masked as it says, the secret shown in no form.
void Confere(const TCaso& pCaso);

}  // namespace marvex::testing
