/*
 * Holds the helpers that the masking readers share: measuring a blank at a position, trimming a
 * text's ends, quoting a name only when it is plain, cutting text for the log, and writing
 * recorded spans back over a text. TTrocas keeps its spans in the order their starts were marked,
 * and Aplica copies the gaps between them.
 */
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
  // One three-byte range of blanks is checked by its third byte instead of being listed.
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
    // A blank counts only when it ends exactly at fim. For a text ending "\xC2\xA0", length 1
    // finds nothing and length 2 returns 2.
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
        // Classe puts every byte of 0x80 or above in Outro, so any accented name becomes
        // "ilegível".
        return Classe(c) != TClasse::Outro || std::string_view("-_.:").find(c) != npos;
      });
  return citavel ? "\"" + std::string(pNome) + "\"" : "ilegível";
}

std::string CortadoParaLog(std::string_view pTexto, size_t pLimite) {
  const size_t cabe = platform::VisiblePrefix(pTexto, pLimite);
  if (cabe == pTexto.size()) return std::string(pTexto);
  return std::string(pTexto.substr(0, cabe)) + " (mais " + std::to_string(pTexto.size() - cabe) +
         " bytes omitidos)";
}

std::string TTrocas::Aplica(std::string_view pTexto) const {
  // Sized once: a text grown by doubling holds up to three times its size
  // while it moves.
  size_t tamanho = pTexto.size();
  // size_t wraps when a replacement is shorter than its span, yet the sum stays right: span 10–20
  // replaced by "***" lowers it by 7.
  for (const TTroca& troca : FTrocas) tamanho += troca.Texto.size() - (troca.Fim - troca.Inicio);
  std::string texto;
  texto.reserve(tamanho);
  size_t pos = 0;
  for (const TTroca& troca : FTrocas) {
    // Each span must start at or after the previous one's end.
    texto += pTexto.substr(pos, troca.Inicio - pos);
    texto += troca.Texto;
    pos = troca.Fim;
  }
  texto += pTexto.substr(pos);
  return texto;
}

}  // namespace marvex::mascara
