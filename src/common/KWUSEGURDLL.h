#pragma once
// The family's security routines: the key table, the MD5 digest and the
// request signature, the string cipher with its connection handshake, and the
// reader of the enciphered private-key file that the file signer uses.
//
// "8-bit text" is text in the system code page (Windows-1252): callers convert
// from and to the family's UTF-8 strings. The keys come from section "Chaves"
// of the family settings file (MarvexSettings.h); a routine that needs a key
// that is missing or malformed raises an Exception naming the file and the key.
// Nothing here logs or shows a key, a pass phrase or a plain text.

#include <openssl/types.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Types.h"

namespace marvex {

// ---- Key table -------------------------------------------------------------

// The number of entries of the key table and the length of each key.
inline constexpr Integer QuantidadeChaves = 14;
inline constexpr size_t TamanhoChave = 64;

// Entry `pIndice` (0 to 13) of the key table: 64 printable ASCII characters.
// Raises an Exception naming the settings file and the key when it is missing
// or malformed, or when `pIndice` is outside the table. Entries 10 and 12 are
// one key: reading either raises an Exception naming the file and both keys
// when the other is present and differs. No message holds a key's value.
std::string TabelaChaves(Integer pIndice);

// The key of company code `pCodemp`: its own entry for 1 to 13, entry 0 for
// every other code.
std::string ChaveEmpresa(Integer pCodemp);

// ---- Digests and the request signature -------------------------------------

// The MD5 digest of the 8-bit bytes of `pTexto` as 32 upper-case hex digits.
std::string MD5(const std::string& pTexto);
// The same for a zero-terminated text, in a new zero-terminated buffer.
std::unique_ptr<char[]> MD5Buffer(const char* pTexto);

// The MD5 of `pTexto` followed by the key of company code `pCodemp`.
std::string GeraAssinatura(const std::string& pTexto, Integer pCodemp);

// ---- Connection handshake of the cipher entry points ------------------------

// A new connection id for `pCodemp`; 0 when anything fails before the draw.
// Never raises.
Integer Conecta(Integer pCodemp);
// The MD5 of the decimal digits of `pID` followed by the key of entry 0.
std::string HashConexao(Integer pID);
// Raises Exception "Hash de Conexão não Confere!" unless `pHash` is exactly
// (with case) the MD5 of the decimal `pID` followed by the key of `pCodemp`.
void ConfereHashConexao(Integer pID, const char* pHash, Integer pCodemp);

// ---- Connection registry ----------------------------------------------------
// One process-wide list of connection entries, which exists only while a
// handshake or cipher call runs. Calls from several threads are serialised.

// One registry entry: a company code and a connection id.
struct TIdConn {
  Integer iCodemp = 0;
  Integer iID = 0;
  friend bool operator==(const TIdConn&, const TIdConn&) = default;
};

// The company code left-padded with "0" to 5 digits (a longer one is not cut),
// followed directly by the id.
std::string TIdConnToStr(const TIdConn& pIdConn);
// Characters 1 to 5 as the company code, the rest as the id. Raises
// EConvertError when either is not a decimal number.
TIdConn StrToTIdConn(const std::string& pTexto);

// Makes the registry a new empty list (whatever it held) and answers whether
// the file named by NomArqTemp exists.
bool CriaListaID();
// Frees the registry: it holds nothing afterwards.
void LiberaListaID();
// Appends the entry (pCodemp, pID) when the registry exists.
void IncluiIDConexao(Integer pID, Integer pCodemp);
// A random id from 0 to 999,999,998 that the registry does not hold for
// `pCodemp`.
Integer NovoIDConexao(Integer pCodemp);
// Looks the entry up in the registry; reports nothing.
void LocalizaIDConexao(Integer pID, Integer pCodemp);
// True at once when the registry is missing or empty. Otherwise, when it holds
// 100 entries or more, the oldest is deleted first; then the first entry equal
// to (pCodemp, pID) is deleted and the answer is True, or False when none is.
bool RemoveIDConexao(Integer pID, Integer pCodemp);
// The registry's entries in their text form and insertion order, or nothing.
std::optional<std::vector<std::string>> ListaID();

// DiretorioTemporario followed by "dllcomv2.arq".
std::string NomArqTemp();
// The system's temporary folder, ending with a separator.
std::string DiretorioTemporario();

// ---- String cipher ----------------------------------------------------------
// AES-128 in ECB mode under entry 0 of the key table; the cipher text is
// Base64 without line breaks. Texts are cut at their first zero byte.

// The Base64 cipher text of the 8-bit `pTexto`, in a new zero-terminated
// buffer; a failure (a hash that does not match, a missing key) gives its
// message (as 8-bit text) in place of the cipher text.
std::unique_ptr<char[]> Criptografa(Integer pID, const char* pHash, const char* pTexto);
// The 8-bit plain text of the Base64 `pTexto`, in a new zero-terminated
// buffer; a failure (also a damaged or short cipher text) gives its message.
std::unique_ptr<char[]> Descriptografa(Integer pID, const char* pHash, const char* pTexto);

// The Base64 cipher text of the 8-bit `pTexto` (Windows-1252 bytes); empty for
// an empty text. Raises Exception carrying the failure message on failure.
std::string CriptografaTexto(const std::string& pTexto);
// The 8-bit plain bytes of a Base64 cipher text; empty for an empty text.
// Raises Exception carrying the failure message on a damaged or short cipher
// text, so that an error text is never taken for a plain text.
std::string DescriptografaTexto(const std::string& pTexto);

// ---- Enciphered private-key file ---------------------------------------------

struct TChavePrivadaFree {
  void operator()(EVP_PKEY* pChave) const;
};
// An OpenSSL private key, freed with its owner.
using TChavePrivada = std::unique_ptr<EVP_PKEY, TChavePrivadaFree>;

// Deciphers the key file `pCaminho` (all but its last 32 bytes, a trailer the
// reader ignores; a file of 32 bytes or fewer whole) into `pDestino` and reads
// the PEM private key it holds. Raises Exception when the file cannot be
// opened or read, and "Não foi possível ler a chave privada." followed by the
// OpenSSL error text when the deciphered text is not a PEM private key.
TChavePrivada DescriptografaChavePrivada(const char* pCaminho, std::string& pDestino);
// Reads the PEM private key in `pChave` without ever asking for a pass
// phrase; raises as DescriptografaChavePrivada when there is none.
TChavePrivada LeChavePrivada(const std::string& pChave);
// The text of the oldest error in this thread's OpenSSL error queue, which
// the call removes; OpenSSL's text for "no error" when the queue is empty.
std::string ErroOpenSSL();

// The default key-file paths: the executable's folder followed by
// "chvasn1.prv" and "chvasn1.pub".
std::string CaminhoChavePrivada();
std::string CaminhoChavePublica();

}  // namespace marvex
