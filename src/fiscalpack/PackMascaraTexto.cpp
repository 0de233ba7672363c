#include "fiscalpack/PackMascaraTexto.h"

#include <algorithm>

#include "platform/CodePage.h"

namespace marvex::mascara {

size_t Branco(std::string_view t, size_t i) {
  const auto c = static_cast<unsigned char>(t[i]);
  if (c <= 0x20) return 1;
  const std::string_view resto = t.substr(i);
  for (const std::string_view branco :
       {"\xC2\xA0", "\xC2\x85", "\xEF\xBB\xBF", "\xE1\x9A\x80", "\xE2\x80\xA8", "\xE2\x80\xA9",
        "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80"})
    if (resto.starts_with(branco)) return branco.size();
  if (resto.size() >= 3 && resto[0] == '\xE2' && resto[1] == '\x80' &&
      static_cast<unsigned char>(resto[2]) >= 0x80 && static_cast<unsigned char>(resto[2]) <= 0x8B)
    return 3;
  return 0;
}

std::string_view SemBrancos(std::string_view t) {
  size_t inicio = 0;
  for (size_t n; inicio < t.size() && (n = Branco(t, inicio)) > 0;) inicio += n;
  size_t fim = t.size();
  while (fim > inicio) {
    size_t n = 0;
    for (size_t tamanho = 1; tamanho <= 3 && tamanho <= fim - inicio && n == 0; ++tamanho)
      if (Branco(t, fim - tamanho) == tamanho) n = tamanho;
    if (n == 0) break;
    fim -= n;
  }
  return t.substr(inicio, fim - inicio);
}

std::string_view SemEspacos(std::string_view t) {
  const size_t inicio = t.find_first_not_of(" \t\r\n");
  if (inicio == npos) return {};
  return t.substr(inicio, t.find_last_not_of(" \t\r\n") + 1 - inicio);
}

std::string NomeCitavel(std::string_view pNome) {
  const bool citavel =
      !pNome.empty() && pNome.size() <= 40 && std::all_of(pNome.begin(), pNome.end(), [](char c) {
        return Classe(c) != TClasse::Outro || std::string_view("-_.:").find(c) != npos;
      });
  return citavel ? "\"" + std::string(pNome) + "\"" : "ilegível";
}

namespace {

// A character that shows nothing, or looks like a blank, which the log
// writes as "\uXXXX".
bool Invisivel(char32_t c) {
  return c == 0x00A0 || c == 0x00AD || c == 0xFEFF || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) ||
         (c >= 0x2066 && c <= 0x2069);
}

// The bytes the log writes for the character at `i`, whose size goes to
// `pTamanho`.
size_t BytesNoLog(std::string_view t, size_t i, size_t& pTamanho) {
  const auto c = static_cast<unsigned char>(t[i]);
  pTamanho = 1;
  if (c == '\r' || c == '\n') return 2;
  if ((c < 0x20 && c != '\t') || c == 0x7F) return 4;
  if (c < 0x80) return 1;
  pTamanho = platform::Utf8CharSize(t, i);
  if (pTamanho == 0) {
    pTamanho = 1;
    return 4;
  }
  if (c == 0xC2 && static_cast<unsigned char>(t[i + 1]) < 0xA0) return 8;
  char32_t ponto = c & (0x7F >> pTamanho);
  for (size_t k = 1; k < pTamanho; ++k)
    ponto = (ponto << 6) | (static_cast<unsigned char>(t[i + k]) & 0x3F);
  return Invisivel(ponto) ? 6 : pTamanho;
}

}  // namespace

size_t CabeNoLog(std::string_view pTexto, size_t pLimite) {
  size_t escrito = 0;
  size_t i = 0;
  while (i < pTexto.size()) {
    size_t tamanho = 0;
    const size_t bytes = BytesNoLog(pTexto, i, tamanho);
    if (escrito + bytes > pLimite) break;
    escrito += bytes;
    i += tamanho;
  }
  return i;
}

std::string CortadoParaLog(std::string_view pTexto, size_t pLimite) {
  const size_t cabe = CabeNoLog(pTexto, pLimite);
  if (cabe == pTexto.size()) return std::string(pTexto);
  return std::string(pTexto.substr(0, cabe)) + " (mais " + std::to_string(pTexto.size() - cabe) +
         " bytes omitidos)";
}

std::string TTrocas::Aplica(std::string_view pTexto) const {
  // Sized once: a text grown by doubling holds up to three times its size
  // while it moves.
  size_t tamanho = pTexto.size();
  for (const TTroca& troca : FTrocas) tamanho += troca.Texto.size() - (troca.Fim - troca.Inicio);
  std::string texto;
  texto.reserve(tamanho);
  size_t pos = 0;
  for (const TTroca& troca : FTrocas) {
    texto += pTexto.substr(pos, troca.Inicio - pos);
    texto += troca.Texto;
    pos = troca.Fim;
  }
  texto += pTexto.substr(pos);
  return texto;
}

}  // namespace marvex::mascara
