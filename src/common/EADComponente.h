#pragma once
// Our EAD component: signs fiscal text files with an EAD line, checks them and
// computes MD5 digests. It asks for its keys through two events when an
// operation needs them, so that its owner decides where keys live.
//
// The EAD of a content is the RSA signature (PKCS #1 v1.5 over its MD5 digest,
// the form the fiscal files use) in upper-case hexadecimal. A signed file ends
// with the line "EAD" followed by that EAD and CR LF; the EAD covers every byte
// before that line. Keys are PEM texts: a private key (never enciphered) and
// a public key. A file is rewritten as one step (platform/AtomicFile.h): a
// failure leaves it as it was, and nothing planted beside it is written through.

#include <functional>
#include <string>

namespace marvex {

class TEADComponente {
 public:
  // Fills its argument with a key's PEM text; may raise to refuse.
  using TEventoChave = std::function<void(std::string& Chave)>;

  TEventoChave OnGetChavePrivada;
  TEventoChave OnGetChavePublica;

  // Signs the file and appends its EAD line; with `RemoveEADSeExistir` an EAD
  // line already at its end is taken out first. A file without a final line
  // break gains CR LF before the EAD line (the EAD covers it). Answers the EAD.
  std::string AssinarArquivoComEAD(const std::string& NomeArquivo, bool RemoveEADSeExistir);
  // The EAD of the file's whole content, as it stands; the file is unchanged.
  std::string CalcularEADArquivo(const std::string& NomeArquivo);
  // Takes the EAD line out of the end of the file; False when it has none.
  bool RemoveEADArquivo(const std::string& NomeArquivo);
  // Whether the file ends with an EAD line that the public key confirms for
  // the content before it.
  bool VerificarEADArquivo(const std::string& NomeArquivo);
  // The MD5 digest of the bytes of `AString` as 32 upper-case hex digits.
  std::string MD5FromString(const std::string& AString);

 private:
  std::string ChavePrivada();
  std::string ChavePublica();
};

}  // namespace marvex
