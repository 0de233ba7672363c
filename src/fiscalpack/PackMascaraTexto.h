#pragma once
// What the readers of the failure log's masking share: the class of a
// character, hex digits, the blanks around a document, a name fit to quote in
// a reason, and the masked spans of a text written back over it. Nothing here
// decides what a secret is.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace marvex::mascara {

constexpr size_t npos = std::string_view::npos;
// What a secret becomes.
constexpr std::string_view kOculto = "***";

enum class TClasse { Minuscula, Maiuscula, Digito, Outro };

constexpr TClasse Classe(char c) {
  if (c >= 'a' && c <= 'z') return TClasse::Minuscula;
  if (c >= 'A' && c <= 'Z') return TClasse::Maiuscula;
  if (c >= '0' && c <= '9') return TClasse::Digito;
  return TClasse::Outro;
}

// The value of a hex digit, -1 for any other character.
constexpr int ValorHex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The length of the blank (codes 1 to 32, and the Unicode spaces a sender may
// put before a document: no-break space, byte-order mark...) that starts at
// `i`, 0 when none does.
size_t Branco(std::string_view t, size_t i);

// The text without the blanks (Branco) at either end.
std::string_view SemBrancos(std::string_view t);

// The text without spaces, tabs and line ends at either end.
std::string_view SemEspacos(std::string_view t);

// A name fit to quote in a reason: letters, digits and a few signs, short;
// "ilegível" for any other.
std::string NomeCitavel(std::string_view pNome);

// `pTexto` as a log entry shows it within `pLimite` bytes, its visible escapes
// counted (platform::VisiblePrefix): whole, or cut between characters with
// " (mais N bytes omitidos)", N the bytes of `pTexto` left out.
std::string CortadoParaLog(std::string_view pTexto, size_t pLimite);

// The masked spans of a text, written back over it; a span that covers spans
// marked before (a secret object's members) replaces them.
class TTrocas {
 public:
  void Troca(size_t pInicio, size_t pFim, std::string pTexto) {
    DescartaDesde(pInicio);
    FTrocas.push_back({pInicio, pFim, std::move(pTexto)});
  }
  void DescartaDesde(size_t pInicio) {
    while (!FTrocas.empty() && FTrocas.back().Inicio >= pInicio) FTrocas.pop_back();
  }
  std::string Aplica(std::string_view pTexto) const;

 private:
  struct TTroca {
    size_t Inicio;
    size_t Fim;
    std::string Texto;
  };
  std::vector<TTroca> FTrocas;
};

}  // namespace marvex::mascara
