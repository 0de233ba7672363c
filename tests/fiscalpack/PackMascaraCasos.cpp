/*
 * Decides whether a masked text still reveals a secret, and checks the masking against a case's
 * expected result. Mostra alternates two steps, up to four times: Contem searches for the secret
 * as 8-bit text and as the text re-encoded in UTF-16, and Desescapado undoes one layer of escapes.
 * Caracteres, EmUtf8 and Hex supply the decoding. ComoUtf16 and Utf16 turn bytes and ASCII into
 * the forms that test cases use. Confere runs OcultaSegredosDocumento on a TCaso and compares what
 * it shows, or why it withheld the body, with the case.
 */
#include "fiscalpack/PackMascaraCasos.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

namespace marvex::testing {
namespace {

// Returns the digit's value, or -1 for any other character, which callers treat as "not an
// escape".
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Writes one code point as 1 to 4 UTF-8 bytes. For example, 0xE7 becomes 0xC3 (0xC0 | 3) followed
// by 0xA7 (0x80 | 0x27). Desescapado and ComoUtf16 pass only values up to 0x10FFFF.
void EmUtf8(std::string& pTexto, char32_t c) {
  if (c < 0x80) {
    pTexto += static_cast<char>(c);
  } else if (c < 0x800) {
    pTexto += static_cast<char>(0xC0 | (c >> 6));
    pTexto += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    pTexto += static_cast<char>(0xE0 | (c >> 12));
    pTexto += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    pTexto += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    pTexto += static_cast<char>(0xF0 | (c >> 18));
    pTexto += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    pTexto += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    pTexto += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The characters of `pTexto` read as UTF-8; a byte that starts no character
// of it counts as the character of its own value, as Latin-1 would have it.
std::u32string Caracteres(std::string_view t) {
  std::u32string caracteres;
  for (size_t i = 0; i < t.size();) {
    const auto b = static_cast<unsigned char>(t[i]);
    // A lead byte from F0 to F4 starts four bytes, other bytes from E0 up start three, and C2 to
    // DF start two. Every other byte, C0, C1 and the continuation bytes included, stands alone.
    const size_t n = b >= 0xF0 && b < 0xF5 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 && b < 0xE0 ? 2 : 1;
    char32_t c = n == 1 ? b : b & (0x7F >> n);
    // A sequence cut off by the end of the text is invalid. A trailing "\xC3", for example, yields
    // the character U+00C3.
    bool valido = n == 1 || i + n <= t.size();
    for (size_t k = 1; valido && k < n; ++k) {
      valido = (static_cast<unsigned char>(t[i + k]) & 0xC0) == 0x80;
      c = (c << 6) | (static_cast<unsigned char>(t[i + k]) & 0x3F);
    }
    // An invalid sequence consumes only its first byte, so "\xE7a" yields U+00E7 and then 'a'.
    if (!valido) {
      caracteres += b;
      ++i;
    } else {
      caracteres += c;
      i += n;
    }
  }
  return caracteres;
}

// `pTexto` written again in UTF-16 of the byte order given: a text whose
// characters came from decoding 8-bit bytes as UTF-16 gives those bytes back.
std::string EmUtf16(std::string_view pTexto, bool pLE) {
  std::string bytes;
  const auto unidade = [&](char32_t u) {
    const char alto = static_cast<char>(u >> 8);
    const char baixo = static_cast<char>(u & 0xFF);
    bytes += pLE ? baixo : alto;
    bytes += pLE ? alto : baixo;
  };
  // Characters above 0xFFFF become a surrogate pair. For example, U+1F600 gives 0x1F600 − 0x10000
  // = 0xF600, which splits into units D83D and DE00.
  for (const char32_t c : Caracteres(pTexto)) {
    if (c < 0x10000) {
      unidade(c);
    } else {
      unidade(0xD800 + ((c - 0x10000) >> 10));
      unidade(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  return bytes;
}

// `pTexto` with every escape that could carry a secret read back once:
// "\xNN" (the log's), "\uNNNN" (JSON's), "%NN", character references and the
// predefined entities.
std::string Desescapado(std::string_view t) {
  std::string texto;
  for (size_t i = 0; i < t.size(); ++i) {
    // Returns -1 if any of the digits is missing, either past the end or not a hex digit.
    const auto hex = [&](size_t pInicio, size_t pDigitos) {
      long valor = 0;
      for (size_t k = pInicio; k < pInicio + pDigitos; ++k) {
        if (k >= t.size() || Hex(t[k]) < 0) return -1L;
        valor = valor * 16 + Hex(t[k]);
      }
      return valor;
    };
    long valor = -1;
    size_t pula = 0;
    bool byte = false;
    // The skip counts leave i one short, because the loop's ++i steps over the last character.
    // Here "\x41" spans four characters, so i advances by 3 + 1.
    if (t.substr(i).starts_with("\\x") && (valor = hex(i + 2, 2)) >= 0) {
      pula = 3;
      byte = true;
    } else if (t.substr(i).starts_with("\\u") && (valor = hex(i + 2, 4)) >= 0) {
      pula = 5;
    } else if (t[i] == '%' && (valor = hex(i + 1, 2)) >= 0) {
      pula = 2;
      byte = true;
    } else if (t.substr(i).starts_with("&#")) {
      const size_t fim = t.find(';', i);
      const bool ehHex = i + 2 < t.size() && (t[i + 2] == 'x' || t[i + 2] == 'X');
      if (fim != std::string_view::npos && fim - i < 12) {
        const std::string numero(t.substr(i + (ehHex ? 3 : 2), fim - i - (ehHex ? 3 : 2)));
        valor = std::strtol(numero.c_str(), nullptr, ehHex ? 16 : 10);
        pula = fim - i;
      }
    } else {
      for (const auto& [entidade, c] : {std::pair{"&lt;", '<'},
                                        {"&gt;", '>'},
                                        {"&amp;", '&'},
                                        {"&quot;", '"'},
                                        {"&apos;", '\''}})
        if (t.substr(i).starts_with(entidade)) {
          valor = c;
          pula = std::string_view(entidade).size() - 1;
        }
    }
    if (pula > 0 && valor >= 0 && valor <= 0x10FFFF) {
      if (byte)
        texto += static_cast<char>(valor);
      else
        EmUtf8(texto, static_cast<char32_t>(valor));
      i += pula;
    } else {
      texto += t[i];
    }
  }
  return texto;
}

// Whether `pTexto` holds `pSegredo` as 8-bit text (its zero bytes dropped, so
// that UTF-16 read as 8-bit shows it) or written again in UTF-16.
bool Contem(std::string_view pTexto, std::string_view pSegredo) {
  // Dropping zero bytes makes ASCII written in UTF-16 match: "S\0e\0" reads as "Se". The text
  // counts as showing the secret if any one of the three searches finds it.
  std::string semZeros;
  for (const char c : pTexto)
    if (c != '\0') semZeros += c;
  return semZeros.find(pSegredo) != std::string::npos ||
         EmUtf16(pTexto, true).find(pSegredo) != std::string::npos ||
         EmUtf16(pTexto, false).find(pSegredo) != std::string::npos;
}

}  // namespace

bool Mostra(std::string_view pTexto, std::string_view pSegredo) {
  std::string texto(pTexto);
  // Checks the text, then removes one layer of escapes, for at most four checks. A secret hidden
  // under up to three layers is therefore found: for example, "%2541" becomes "%41" and then "A".
  // The loop stops early once unescaping changes nothing.
  for (int volta = 0; volta < 4; ++volta) {
    if (Contem(texto, pSegredo)) return true;
    std::string lido = Desescapado(texto);
    if (lido == texto) break;
    texto = std::move(lido);
  }
  return false;
}

std::string ComoUtf16(std::string_view pBytes, bool pLE) {
  std::string texto;
  // Reads byte pairs as UTF-16 units in the order given and writes each unit as UTF-8. A final odd
  // byte is dropped. For example, "A\0" read little-endian gives "A".
  for (size_t i = 0; i + 1 < pBytes.size(); i += 2) {
    const auto a = static_cast<unsigned char>(pBytes[i]);
    const auto b = static_cast<unsigned char>(pBytes[i + 1]);
    EmUtf8(texto, pLE ? a | (b << 8) : (a << 8) | b);
  }
  return texto;
}

std::string Utf16(std::string_view pAscii, bool pLE, bool pMarca) {
  std::string texto = pMarca ? (pLE ? "\xFF\xFE" : "\xFE\xFF") : "";
  // Each byte gets a zero byte after it (little-endian) or before it (big-endian), so "ab" read
  // little-endian gives 61 00 62 00.
  for (const char c : pAscii) {
    if (!pLE) texto += '\0';
    texto += c;
    if (pLE) texto += '\0';
  }
  return texto;
}

void Confere(const TCaso& pCaso) {
  SCOPED_TRACE(pCaso.forma);
  const TMascara mascara = OcultaSegredosDocumento(pCaso.corpo, pCaso.tipo);
  EXPECT_FALSE(Mostra(mascara.Texto, kSegredo)) << mascara.Texto;
  // A case either expects the masking to understand the body and show exactly the given text, or
  // to withhold it, showing nothing and giving the case's reason. In both cases, the secret must
  // not appear.
  if (pCaso.mostrado) {
    EXPECT_TRUE(mascara.Entendido) << mascara.Motivo;
    EXPECT_EQ(mascara.Texto, *pCaso.mostrado);
  } else {
    EXPECT_FALSE(mascara.Entendido) << mascara.Texto;
    EXPECT_EQ(mascara.Texto, "");
    EXPECT_EQ(mascara.Motivo, pCaso.motivo);
  }
}

}  // namespace marvex::testing
