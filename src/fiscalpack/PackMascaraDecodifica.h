#pragma once
// The decoding of the failure log's masking: a request's bytes as UTF-8 text,
// by their byte-order mark, a declared charset or their own form; a charset
// it does not read, or bytes that do not read in it, give the reason instead.

#include <string_view>

#include "fiscalpack/PackMascaraXML.h"

namespace marvex::mascara {

enum class TCodificacao { Qualquer, Ansi, Utf16, Utf16LE, Utf16BE, Desconhecida };

// The charsets read; any other one could hide a secret from the reading
// (UTF-7 writes "{" as "+AHs-"), so its text is withheld (Desconhecida).
TCodificacao CodificacaoPeloNome(std::string_view pNome);

bool Utf8Valido(std::string_view pTexto);

// The text of `pBytes`, in UTF-8, or why it cannot be read (TMascara: shown
// means read): a UTF-8 byte-order mark; UTF-16 by its mark, by `pCharset` or
// by its zero bytes; the charset `pCharset`; else UTF-8 when the bytes read as
// such, Windows-1252 otherwise.
TMascara Decodifica(std::string_view pBytes, std::string_view pCharset);

}  // namespace marvex::mascara
