#pragma once
// The masking of the failure log: what the log may show of a request's URL
// and body, where nobody may read a secret. It fails closed: a body is shown
// only when it was read whole and every secret in it found; anything it cannot
// read with certainty is withheld, and the log then says the body's size, its
// content type and why, never its text. Time and memory are linear in the size
// of the body, with a hard bound (kCorpoMaximoMascara and a work budget). A
// reading holds at most MemoriaDaLeitura of its size, and all the readings
// under way at once at most kMemoriaMascaras together: one that finds too
// little left withholds its text at once, never waits. Nothing is ever
// written to standard error.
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
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "fiscalpack/PackMascaraNomes.h"
#include "fiscalpack/PackMascaraURL.h"
#include "fiscalpack/PackMascaraXML.h"

namespace marvex {

// The largest body read; a larger one is withheld.
constexpr size_t kCorpoMaximoMascara = 16 * 1024 * 1024;
// How many documents deep a document carried in others is still read.
constexpr int kAninhamentoMascara = 8;
// The most of a masked body, and of a masked URL, a log entry shows, as the
// log writes it (its visible escapes counted); the rest is counted.
constexpr size_t kCorpoNoLog = 64 * 1024;
constexpr size_t kURLNoLog = 4 * 1024;

// The most a reading of a text of `pTamanho` bytes holds at once beside it:
// four times its size, and a megabyte more, so that a small body never runs
// short (the readers' copies and output; see TMascarador).
constexpr size_t MemoriaDaLeitura(size_t pTamanho) { return 4 * pTamanho + 1024 * 1024; }
// What the readings under way at once in the process may hold together: two
// of the largest bodies, or many small ones.
constexpr size_t kMemoriaMascaras = 2 * MemoriaDaLeitura(kCorpoMaximoMascara);

// A share of kMemoriaMascaras, held while it lives.
class TReservaMascara {
 public:
  // `pBytes` of the memory the readings share, or nothing when less is left.
  static std::optional<TReservaMascara> Toma(size_t pBytes);
  TReservaMascara(TReservaMascara&& pOutra) noexcept : FBytes(std::exchange(pOutra.FBytes, 0)) {}
  TReservaMascara& operator=(TReservaMascara&&) = delete;
  ~TReservaMascara();

 private:
  explicit TReservaMascara(size_t pBytes) : FBytes(pBytes) {}
  size_t FBytes;
};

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
// shown empty. Withheld too when the memory the readings share has less than
// MemoriaDaLeitura of its size left.
TMascara OcultaSegredosDocumento(std::string_view pCorpo, std::string_view pContentType);

// The body as a failure entry shows it: the masked text, cut where what the
// log writes of it (its visible escapes) would pass kCorpoNoLog bytes, with
// " (mais N bytes omitidos)" (N: the bytes of the masked text left out); or,
// when it is withheld, "(corpo retido: <size> bytes, tipo <content type>;
// <why>)".
std::string CorpoParaLog(std::string_view pCorpo, std::string_view pContentType);

// The URL as a failure entry shows it: masked (OcultaSegredosURL), cut as
// CorpoParaLog cuts a body, at kURLNoLog bytes; or "(URL retida: <size>
// bytes; <why>)" when it is larger than kCorpoMaximoMascara or the memory the
// readings share has too little left.
std::string URLParaLog(std::string_view pURL);

}  // namespace marvex
