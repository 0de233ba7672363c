/*
 * Converts request bytes into UTF-8 text, or gives the reason they are withheld. Both entry points
 * first map the charset name through CodificacaoPeloNome, and refuse an unknown name. Decodifica
 * reads a whole body: a UTF-8 mark, then a UTF-16 mark, then UTF-16 guessed from its zero bytes,
 * then the declared charset, and finally UTF-8 or ANSI. DecodificaCarregado reads text already
 * carried by a document and never guesses UTF-16 from zero bytes. It returns nothing instead of a
 * reason when the bytes are not text, and sets pDecodificado only when the text changed.
 */
#include "fiscalpack/PackMascaraDecodifica.h"

#include <optional>
#include <string>

#include "fiscalpack/PackMascaraTexto.h"
#include "platform/CodePage.h"

namespace marvex::mascara {
namespace {

// UTF-16 bytes as UTF-8; nothing for an odd length, a lone surrogate or a zero
// character (then it was no UTF-16 text).
std::optional<std::string> DeUtf16(std::string_view pBytes, bool pLE) {
  // An odd length cannot be split into whole 16-bit units.
  if (pBytes.size() % 2 != 0) return std::nullopt;
  const auto unidade = [&](size_t i) {
    const auto a = static_cast<unsigned char>(pBytes[i]);
    const auto b = static_cast<unsigned char>(pBytes[i + 1]);
    // Bytes 0x41 0x00 give 0x0041 when little-endian and 0x4100 when big-endian.
    return static_cast<char32_t>(pLE ? a | (b << 8) : (a << 8) | b);
  };
  // Room for the most it can take, so that it never grows by doubling.
  std::string texto;
  // A unit takes at most three UTF-8 bytes, and a surrogate pair's four input bytes become four
  // output bytes, so the reserve is never exceeded.
  texto.reserve(pBytes.size() / 2 * 3);
  for (size_t i = 0; i < pBytes.size(); i += 2) {
    char32_t c = unidade(i);
    // A low surrogate with no high one before it.
    if (c >= 0xDC00 && c < 0xE000) return std::nullopt;
    if (c >= 0xD800 && c < 0xDC00) {
      // With 4 bytes and i = 0, i + 3 = 3 is in range, so the low unit exists. With only 2 bytes
      // it does not.
      if (i + 3 >= pBytes.size()) return std::nullopt;
      const char32_t baixo = unidade(i + 2);
      if (baixo < 0xDC00 || baixo >= 0xE000) return std::nullopt;
      // D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      c = 0x10000 + ((c - 0xD800) << 10) + (baixo - 0xDC00);
      // Skips the low unit; the loop step moves past the pair.
      i += 2;
    }
    if (c == 0) return std::nullopt;
    platform::AppendUtf8(texto, c);
  }
  return texto;
}

bool UmZeroEmCadaUnidade(std::string_view pBytes) {
  // Each whole pair needs a zero byte. A trailing odd byte is not checked.
  for (size_t i = 0; i + 1 < pBytes.size(); i += 2)
    if (pBytes[i] != '\0' && pBytes[i + 1] != '\0') return false;
  return true;
}

bool EhUtf16(TCodificacao pCodificacao) {
  return pCodificacao == TCodificacao::Utf16 || pCodificacao == TCodificacao::Utf16LE ||
         pCodificacao == TCodificacao::Utf16BE;
}

constexpr std::string_view kNaoUtf16 = "texto com bytes nulos que não é UTF-16";

}  // namespace

TCodificacao CodificacaoPeloNome(std::string_view pNome) {
  const std::string nome = platform::AsciiLowerCase(pNome);
  // An empty or UTF-8 name declares nothing to decode.
  if (nome.empty() || nome == "utf-8" || nome == "utf8") return TCodificacao::Qualquer;
  for (const std::string_view ansi : {"us-ascii", "ascii", "iso-8859-1", "iso8859-1", "iso_8859-1",
                                      "latin1", "latin-1", "l1", "windows-1252", "cp1252"})
    if (nome == ansi) return TCodificacao::Ansi;
  if (nome == "utf-16") return TCodificacao::Utf16;
  if (nome == "utf-16le") return TCodificacao::Utf16LE;
  if (nome == "utf-16be") return TCodificacao::Utf16BE;
  // Every other name, UTF-32 included, is withheld by the callers.
  return TCodificacao::Desconhecida;
}

bool Utf8Valido(std::string_view pTexto) {
  for (size_t i = 0; i < pTexto.size();) {
    if (static_cast<unsigned char>(pTexto[i]) < 0x80) {
      ++i;
      continue;
    }
    const size_t tamanho = platform::Utf8CharSize(pTexto, i);
    // A size of 0 is taken as a malformed sequence.
    if (tamanho == 0) return false;
    i += tamanho;
  }
  return true;
}

TMascara Decodifica(std::string_view pBytes, std::string_view pCharset) {
  TCodificacao codificacao = CodificacaoPeloNome(pCharset);
  if (codificacao == TCodificacao::Desconhecida)
    return TMascara::Retido("codificação " + NomeCitavel(pCharset) + " não lida");
  // The UTF-8 mark outranks any declared charset.
  if (pBytes.starts_with("\xEF\xBB\xBF")) {
    pBytes.remove_prefix(3);
    if (!Utf8Valido(pBytes)) return TMascara::Retido("UTF-8 inválido após a marca de ordem");
    return TMascara::Mostrado(std::string(pBytes));
  }
  bool le = true;
  if (pBytes.starts_with("\xFF\xFE") || pBytes.starts_with("\xFE\xFF")) {
    le = pBytes[0] == '\xFF';
    pBytes.remove_prefix(2);
    codificacao = TCodificacao::Utf16;
  } else if (codificacao != TCodificacao::Utf16LE && codificacao != TCodificacao::Utf16BE) {
    // No 8-bit text holds a zero byte; UTF-16 of Latin text does, on the high
    // byte of each character.
    size_t pares = 0;
    size_t impares = 0;
    for (size_t i = 0; i < pBytes.size(); ++i)
      if (pBytes[i] == '\0') ++(i % 2 == 0 ? pares : impares);
    if (pares + impares > 0) {
      if (!UmZeroEmCadaUnidade(pBytes)) return TMascara::Retido(std::string(kNaoUtf16));
      codificacao = TCodificacao::Utf16;
      // "A\0B\0" has zeros at offsets 1 and 3, so impares 2 >= pares 0 and the text is read
      // little-endian. A tie also reads little-endian.
      le = impares >= pares;
    } else if (codificacao == TCodificacao::Utf16) {
      le = false;  // UTF-16 without a mark is big-endian
    }
  }
  // Without a mark, a declared byte order decides.
  if (codificacao == TCodificacao::Utf16LE) le = true;
  if (codificacao == TCodificacao::Utf16BE) le = false;
  if (EhUtf16(codificacao)) {
    std::optional<std::string> texto = DeUtf16(pBytes, le);
    if (!texto) return TMascara::Retido(std::string(kNaoUtf16));
    return TMascara::Mostrado(*std::move(texto));
  }
  // Undeclared text that is not valid UTF-8 falls back to ANSI.
  if (codificacao == TCodificacao::Ansi || !Utf8Valido(pBytes))
    return TMascara::Mostrado(platform::AnsiToUtf8(pBytes));
  return TMascara::Mostrado(std::string(pBytes));
}

std::optional<TMascara> DecodificaCarregado(std::string_view pTexto, std::string_view pCharset,
                                            bool& pDecodificado) {
  // Cleared first, so every return path, withheld or empty, reports false.
  pDecodificado = false;
  const TCodificacao codificacao = CodificacaoPeloNome(pCharset);
  if (codificacao == TCodificacao::Desconhecida)
    return TMascara::Retido("codificação " + NomeCitavel(pCharset) + " não lida");
  if (EhUtf16(codificacao)) {
    // UTF-16 without a mark is big-endian, unless its name says otherwise.
    bool le = codificacao == TCodificacao::Utf16LE;
    if (codificacao == TCodificacao::Utf16 &&
        (pTexto.starts_with("\xFF\xFE") || pTexto.starts_with("\xFE\xFF"))) {
      le = pTexto[0] == '\xFF';
      pTexto.remove_prefix(2);
    }
    std::optional<std::string> texto = DeUtf16(pTexto, le);
    // Bad UTF-16 gives nothing here, not a reason.
    if (!texto) return std::nullopt;
    pDecodificado = true;
    return TMascara::Mostrado(*std::move(texto));
  }
  // Outside UTF-16, a zero byte means the value is not text.
  if (pTexto.find('\0') != npos) return std::nullopt;
  if (codificacao == TCodificacao::Ansi || !Utf8Valido(pTexto)) {
    std::string texto = platform::AnsiToUtf8(pTexto);
    // Pure ASCII converts unchanged, so it still counts as not decoded.
    pDecodificado = texto != pTexto;
    return TMascara::Mostrado(std::move(texto));
  }
  return TMascara::Mostrado(std::string(pTexto));
}

}  // namespace marvex::mascara
