#pragma once
// The family's signer of fiscal text files with an EAD line. It holds the
// texts of a private key (from the enciphered key file) and of a public key
// (a plain PEM file) and hands them to the EAD component when an operation
// needs them. One instance is used by one thread at a time.

#include <string>

namespace marvex {

class TEAD {
 public:
  // Reads the key files whose paths are not blank (8-bit paths; null counts as
  // empty), the private one first. Raises "Arquivo de chave privada não
  // encontrado." or "Arquivo de chave publica não encontrado." for a missing
  // file, and the failures of DescriptografaChavePrivada.
  TEAD(const char* pCaminhoChavePrivada, const char* pCaminhoChavePublica);
  virtual ~TEAD();
  TEAD(const TEAD&) = delete;
  TEAD& operator=(const TEAD&) = delete;

  // Signs the file, replacing an EAD line already at its end; answers the
  // component's answer (the EAD written).
  std::string AssinarArquivoComEAD(const std::string& pNomeArquivo);
  // Takes an EAD line out of the file itself, then answers "EAD" followed by
  // the EAD of what remains.
  std::string CalcularEADArquivo(const std::string& pNomeArquivo);
  // Takes the EAD line out of the end of the file named by 8-bit text.
  void RemoveEADArquivo(const std::string& NomeArquivo);
  // Whether the file's EAD line matches its content under the public key.
  bool VerificarEADArquivo(const std::string& pNomeArquivo);
  // The MD5 digest of the Windows-1252 bytes of `AString` as 32 upper-case
  // hex digits.
  std::string MD5FromString(const std::string& AString);

  // The component's key events: set `Chave` to the key text, or raise
  // "Chave privada não informada." / "Chave publica não informada." when this
  // signer holds none.
  void GetChavePrivada(std::string& Chave) const;
  void GetChavePublica(std::string& Chave) const;

 private:
  std::string FChavePrivada;
  std::string FChavePublica;
};

}  // namespace marvex
