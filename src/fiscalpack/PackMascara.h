#pragma once
// The masking of the failure log: what the log may show of a request's URL
// and body, where nobody may read a secret. It fails closed: a body is shown
// only when it was read whole and every secret in it found; anything it cannot
// read with certainty is withheld, and the log then says the body's size, its
// content type and why, never its text. Time and memory are linear in the size
// of the body, with a hard bound (kCorpoMaximoMascara and a work budget).
// Nothing is ever written to standard error.
//
// A secret is the value of a name that names one (NomeSecreto): a JSON
// member, a form pair, a multipart part, an XML element or attribute, or any
// value of an object or element whose name-like member (nome, name, key...)
// holds such a name. Text that carries a document of its own (escaped XML in
// a SOAP element, JSON in a string, a form value) is read as that document,
// down to kAninhamentoMascara documents deep; a document carried deeper is
// hidden whole. A carried text is text already: it is read as written, never
// decoded again by a guess from its bytes. One that holds a zero byte is
// hidden whole; one that a decoding changed (a multipart part in the charset
// it declares, a value of 8-bit text that is no UTF-8) is shown only as the
// document it reads as, and hidden whole when it is plain text. Plain text
// carried as written is shown, unless it mentions a secret name ("senha: x"):
// then it is hidden whole, but for one bare name ("password" as a grant
// type). A carried text that starts as a document ("{", "[", "<" and a name)
// and does not read withholds the whole body.
//
// One reader a file: the decoding (PackMascaraDecodifica), the recognition of
// a document and the rule for carried text (PackMascaraDocumento), the JSON,
// XML, form, multipart and URL readers (PackMascaraJSON, PackMascaraXML,
// PackMascaraFormulario, PackMascaraMultipart, PackMascaraURL), the
// secret-word matcher (PackMascaraNomes), and what they share
// (PackMascaraTexto).

#include <cstddef>
#include <string>
#include <string_view>

#include "fiscalpack/PackMascaraNomes.h"
#include "fiscalpack/PackMascaraURL.h"
#include "fiscalpack/PackMascaraXML.h"

namespace marvex {

// The largest body read; a larger one is withheld.
constexpr size_t kCorpoMaximoMascara = 16 * 1024 * 1024;
// How many documents deep a document carried in others is still read.
constexpr int kAninhamentoMascara = 8;
// The most of a masked body a log entry shows; the rest is counted.
constexpr size_t kCorpoNoLog = 64 * 1024;

// The request body `pCorpo` (bytes as sent) with its secrets masked, read by
// its structure. The bytes are decoded first: a UTF-8 byte-order mark; UTF-16
// by its mark, by the charset of `pContentType` or by its zero bytes (then one
// in every character); the charset of `pContentType` (UTF-8, US-ASCII,
// ISO-8859-1, Windows-1252, UTF-16); else UTF-8 when they read as such,
// Windows-1252 otherwise. A body declared multipart, without a mark or a
// charset other than UTF-8, is left as bytes: each part is decoded by its own
// charset. Blanks
// around the document (no-break spaces, form feeds and the like included) are
// kept as they are. Then, by the first character that is not blank:
// - "{" or "[": JSON as RFC 8259 has it (no comments, no unquoted or
//   single-quoted keys, nothing after the value), up to 512 levels deep;
// - "<": XML (OcultaXML), its declared encoding one of those above;
// - a multipart body as RFC 2046 and 7578 have it (the boundary of
//   `pContentType`, else its first line "--<boundary>"): preamble and
//   epilogue, transport padding, `name*=`, blanks around "=";
// - a form: pairs "k=v" split at "&" (or ";"), every key a sensible name.
// Anything else, or any of these that does not read whole, is withheld. The
// text is kept as written but for what is masked ("***"); an empty body is
// shown empty.
TMascara OcultaSegredosDocumento(std::string_view pCorpo, std::string_view pContentType);

// The body as a failure entry shows it: the masked text, cut after
// kCorpoNoLog bytes with " (mais N bytes omitidos)"; or, when it is withheld,
// "(corpo retido: <size> bytes, tipo <content type>; <why>)".
std::string CorpoParaLog(std::string_view pCorpo, std::string_view pContentType);

}  // namespace marvex
