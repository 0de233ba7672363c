#pragma once
// The decoding of the failure log's masking: a request's bytes as UTF-8 text,
// by their byte-order mark, a declared charset or their own form; a charset
// it does not read, or bytes that do not read in it, give the reason instead.

#include <optional>
#include <string_view>

#include "fiscalpack/PackMascaraXML.h"

namespace marvex::mascara {

enum class TCodificacao { Qualquer, Ansi, Utf16, Utf16LE, Utf16BE, Desconhecida };

// The charsets read; any other one could hide a secret from the reading
// (UTF-7 writes "{" as "+AHs-"), so its text is withheld (Desconhecida).
TCodificacao CodificacaoPeloNome(std::string_view pNome);

bool Utf8Valido(std::string_view pTexto);

// The text of the request body `pBytes`, in UTF-8, or why it cannot be read
// (TMascara: shown means read): a UTF-8 byte-order mark; UTF-16 by its mark, by
// `pCharset` or by its zero bytes; the charset `pCharset`; else UTF-8 when the
// bytes read as such, Windows-1252 otherwise. UTF-16 taken from the zero
// bytes alone must have one in every character, as UTF-16 of Latin text has:
// a character of two other bytes is two bytes of 8-bit text that a zero byte
// put out of step, which would show them as a character of neither.
TMascara Decodifica(std::string_view pBytes, std::string_view pCharset);

// A text that a document carries (a JSON string, a form value, an XML text, a
// multipart part), which is text already: never decoded again by a guess from
// its bytes. Without a charset it is read as written when it is UTF-8;
// `pCharset` (a part's own) decodes it. What comes back:
// - the text as written (`pDecodificado` false);
// - the text decoded (`pDecodificado` true): by `pCharset`, or as Windows-1252
//   when it is no UTF-8, which keeps every ASCII byte as it is;
// - nothing, when it does not read as text: it holds a zero byte, or does not
//   read in the UTF-16 it declares;
// - withheld, for a charset that is not read.
std::optional<TMascara> DecodificaCarregado(std::string_view pTexto, std::string_view pCharset,
                                            bool& pDecodificado);

}  // namespace marvex::mascara
