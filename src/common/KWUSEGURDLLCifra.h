#pragma once
// The string and stream cipher behind the family's enciphered values: AES-128
// in ECB mode, each 16-byte block on its own. The last block holds the 0 to
// 15 remaining plain bytes, zero-filled, with their count in its sixteenth
// byte, so the cipher text is always whole blocks and a plain text whose
// length is a multiple of 16 gains one full block. Texts travel as standard
// Base64 without line breaks; streams as the raw cipher bytes.

#include <array>
#include <string>
#include <string_view>

namespace marvex {

class TCifraRijndael {
 public:
  // The 16-byte key generated from the bytes of `pFrase` (see the .cpp).
  explicit TCifraRijndael(std::string_view pFrase);
  ~TCifraRijndael();
  TCifraRijndael(const TCifraRijndael&) = delete;
  TCifraRijndael& operator=(const TCifraRijndael&) = delete;

  // The cipher bytes of `pPlano` in the block layout above.
  std::string CifraBytes(std::string_view pPlano) const;
  // The plain bytes of `pCifrado`. Bytes after the last whole block are
  // ignored. Raises Exception "Invalid file format" for fewer than 16 bytes or
  // a last block whose count byte is above 15 (a wrong key or a damaged text).
  std::string DecifraBytes(std::string_view pCifrado) const;

  // CifraBytes written as Base64.
  std::string CifraTexto(std::string_view pPlano) const;
  // DecifraBytes of Base64 text; text that is not Base64 fails as a damaged
  // cipher text does.
  std::string DecifraTexto(std::string_view pBase64) const;

 private:
  std::string Executa(std::string_view pEntrada, bool pCifrar) const;

  std::array<unsigned char, 16> FChave{};
};

}  // namespace marvex
