#include "fiscalpack/PackValidador.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

#include "platform/CodePage.h"

namespace marvex {
namespace {

using Digitos = std::string_view;

int D(Digitos d, size_t i) { return d[i] - '0'; }

// The digits of `d` from the first, each times its weight.
int Soma(Digitos d, std::initializer_list<int> pesos) {
  int soma = 0;
  size_t i = 0;
  for (const int peso : pesos) soma += D(d, i++) * peso;
  return soma;
}

// Weights n, n-1 ... 2 over the first n-1 digits.
int SomaDecrescente(Digitos d, int n) {
  int soma = 0;
  for (int peso = n, i = 0; peso >= 2; --peso, ++i) soma += D(d, i) * peso;
  return soma;
}

// The common modulus-11 digit: 0 for a remainder of 0 or 1, else 11 minus it.
int Modulo11(int soma) {
  const int resto = soma % 11;
  return resto < 2 ? 0 : 11 - resto;
}

// Ten times the sum, modulus 11; 10 becomes 0.
int Modulo11Vezes10(int soma) {
  const int digito = soma * 10 % 11;
  return digito == 10 ? 0 : digito;
}

int Modulo10(int soma) { return (10 - soma % 10) % 10; }

bool Ultimo(Digitos d, int digito) { return D(d, d.size() - 1) == digito; }

// --- One check per state; each receives exactly the state's digits. --------

// AC and DF: 13 digits, two digits over weights 4,3,2,9..2 and 5,4,3,2,9..2.
bool DoisDigitos13(Digitos d) {
  return D(d, 11) == Modulo11(Soma(d, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) &&
         D(d, 12) == Modulo11(Soma(d, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
}

// Nine digits, the last over weights 9..2 (CE, ES, MA, PA, PB, PI, SC, SE, AM, MS).
bool Nove(Digitos d) { return Ultimo(d, Modulo11(SomaDecrescente(d, 9))); }

bool AL(Digitos d) { return Ultimo(d, Modulo11Vezes10(SomaDecrescente(d, 9))); }

// AP: the sum starts from a constant, and a result of 11 becomes a digit,
// both by the number's range.
bool AP(Digitos d) {
  const long numero = std::stol(std::string(d.substr(0, 8)));
  int p = 0, dd = 0;
  if (numero >= 3000001 && numero <= 3017000) {
    p = 5;
  } else if (numero >= 3017001 && numero <= 3019022) {
    p = 9;
    dd = 1;
  }
  int digito = 11 - (p + SomaDecrescente(d, 9)) % 11;
  if (digito == 10) digito = 0;
  if (digito == 11) digito = dd;
  return Ultimo(d, digito);
}

// BA: 8 or 9 digits; the last digit is computed first, over the base alone,
// then the one before it over the base and the last. Modulus 10 when the
// first digit (the second for 9 digits) is 0-5 or 8, else modulus 11.
bool BA(Digitos d) {
  const size_t base = d.size() - 2;
  const char tipo = d.size() == 8 ? d[0] : d[1];
  const bool modulo10 = std::string_view("0123458").find(tipo) != std::string_view::npos;
  auto digito = [&](int soma) { return modulo10 ? Modulo10(soma) : Modulo11(soma); };
  const int segundo = digito(SomaDecrescente(d.substr(0, base), static_cast<int>(base) + 1));
  std::string comSegundo(d.substr(0, base));
  comSegundo += static_cast<char>('0' + segundo);
  const int primeiro = digito(SomaDecrescente(comSegundo, static_cast<int>(base) + 2));
  return D(d, base) == primeiro && D(d, base + 1) == segundo;
}

// GO: a remainder of 1 gives 1 inside one range of numbers, else 0.
bool GO(Digitos d) {
  const int resto = SomaDecrescente(d, 9) % 11;
  const long numero = std::stol(std::string(d.substr(0, 8)));
  int digito = 11 - resto;
  if (resto == 0) digito = 0;
  if (resto == 1) digito = numero >= 10103105 && numero <= 10119997 ? 1 : 0;
  return Ultimo(d, digito);
}

// MG: 13 digits. The first digit sums the figures of the products (weights
// 1, 2 alternating) of the number with a 0 put after the municipality code.
bool MG(Digitos d) {
  std::string comZero(d.substr(0, 3));
  comZero += '0';
  comZero += d.substr(3, 8);
  int soma = 0;
  for (size_t i = 0; i < comZero.size(); ++i) {
    const int produto = D(comZero, i) * (i % 2 == 0 ? 1 : 2);
    soma += produto / 10 + produto % 10;
  }
  const int primeiro = Modulo10(soma);
  std::string comPrimeiro(d.substr(0, 11));
  comPrimeiro += static_cast<char>('0' + primeiro);
  const int segundo = Modulo11(Soma(comPrimeiro, {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
  return D(d, 11) == primeiro && D(d, 12) == segundo;
}

bool MT(Digitos d) { return Ultimo(d, Modulo11(Soma(d, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2}))); }

bool PE(Digitos d) {
  return D(d, 7) == Modulo11(SomaDecrescente(d, 8)) && D(d, 8) == Modulo11(SomaDecrescente(d, 9));
}

bool PR(Digitos d) {
  return D(d, 8) == Modulo11(Soma(d, {3, 2, 7, 6, 5, 4, 3, 2})) &&
         D(d, 9) == Modulo11(Soma(d, {4, 3, 2, 7, 6, 5, 4, 3, 2}));
}

bool RJ(Digitos d) { return Ultimo(d, Modulo11(Soma(d, {2, 7, 6, 5, 4, 3, 2}))); }

bool RN(Digitos d) {
  return Ultimo(d, Modulo11Vezes10(SomaDecrescente(d, static_cast<int>(d.size()))));
}

// RO: 14 digits; a result of 10 or 11 loses its ten.
bool RO(Digitos d) {
  int digito = 11 - Soma(d, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
  if (digito >= 10) digito -= 10;
  return Ultimo(d, digito);
}

bool RR(Digitos d) { return Ultimo(d, Soma(d, {1, 2, 3, 4, 5, 6, 7, 8}) % 9); }

bool RS(Digitos d) { return Ultimo(d, Modulo11(Soma(d, {2, 9, 8, 7, 6, 5, 4, 3, 2}))); }

// SP: 12 digits with check digits in the 9th and 12th places; the units
// figure of the remainder is the digit.
bool SP(Digitos d) {
  return D(d, 8) == Soma(d, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10 &&
         D(d, 11) == Soma(d, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2}) % 11 % 10;
}

// SP's rural producer: "P" and 12 digits; only the 9th is a check digit.
bool SPProdutorRural(Digitos d) { return D(d, 8) == Soma(d, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10; }

// TO: 9 digits, or 11 whose 3rd and 4th (the kind of company) stay out of the sum.
bool TO(Digitos d) {
  std::string base(d.substr(0, 2));
  base += d.size() == 11 ? d.substr(4, 6) : d.substr(2, 6);
  return Ultimo(d, Modulo11(SomaDecrescente(base, 9)));
}

// Two digits that a state fixes: at `Posicao` (from 0), in numbers of length
// `Tamanho` (0 for every length), one of the pairs listed in `Pares`.
struct TDigitosFixos {
  uint8_t Tamanho = 0;
  uint8_t Posicao = 0;
  std::string_view Pares;  // two digits each, separated by blanks; empty when nothing is fixed
};

struct TRegraUF {
  std::string_view UF;
  std::array<uint8_t, 2> Tamanhos;  // the allowed lengths, the shorter first; 0 for none
  bool (*Confere)(Digitos);
  TDigitosFixos Fixos = {};
};

// The leading pairs are the states' own: the state's code where its numbers
// open with one, and the series a state has added since (GO's 20 to 29, PA's
// 75 to 79). States whose series have moved on without a published rule (DF
// past 07, CE past 06, RS past its municipality codes) fix nothing here, so
// that a registration the state really issued is never refused. TO's older
// 11-digit form holds the kind of company in its third and fourth digits.
constexpr std::array<TRegraUF, 27> kRegras{{
    {"AC", {13, 0}, DoisDigitos13, {0, 0, "01"}},
    {"AL", {9, 0}, AL, {0, 0, "24"}},
    {"AM", {9, 0}, Nove},
    {"AP", {9, 0}, AP, {0, 0, "03"}},
    {"BA", {8, 9}, BA},
    {"CE", {9, 0}, Nove},
    {"DF", {13, 0}, DoisDigitos13},
    {"ES", {9, 0}, Nove},
    {"GO", {9, 0}, GO, {0, 0, "10 11 15 20 21 22 23 24 25 26 27 28 29"}},
    {"MA", {9, 0}, Nove, {0, 0, "12"}},
    {"MG", {13, 0}, MG},
    {"MS", {9, 0}, Nove, {0, 0, "28"}},
    {"MT", {11, 0}, MT},
    {"PA", {9, 0}, Nove, {0, 0, "15 75 76 77 78 79"}},
    {"PB", {9, 0}, Nove},
    {"PE", {9, 0}, PE},
    {"PI", {9, 0}, Nove},
    {"PR", {10, 0}, PR},
    {"RJ", {8, 0}, RJ},
    {"RN", {9, 10}, RN, {0, 0, "20"}},
    {"RO", {14, 0}, RO},
    {"RR", {9, 0}, RR, {0, 0, "24"}},
    {"RS", {10, 0}, RS},
    {"SC", {9, 0}, Nove},
    {"SE", {9, 0}, Nove},
    {"SP", {12, 0}, SP},
    {"TO", {9, 11}, TO, {11, 2, "01 02 03 99"}},
}};

// True when the number holds the digits its state fixes, or the state fixes
// none for its length.
bool FixosConferem(const TDigitosFixos& pFixos, Digitos d) {
  if (pFixos.Pares.empty() || (pFixos.Tamanho != 0 && d.size() != pFixos.Tamanho)) return true;
  const Digitos par = d.substr(pFixos.Posicao, 2);
  for (size_t i = 0; i + 2 <= pFixos.Pares.size(); i += 3)
    if (pFixos.Pares.substr(i, 2) == par) return true;
  return false;
}

bool Zerada(Digitos d) { return d.find_first_not_of('0') == Digitos::npos; }

const TRegraUF* RegraDe(std::string_view pUF) {
  for (const TRegraUF& regra : kRegras)
    if (regra.UF == pUF) return &regra;
  return nullptr;
}

}  // namespace

bool TACBrValidador::Validar() {
  FDoctoValidado.clear();
  FMsgErro.clear();
  auto recusa = [this](std::string pMensagem) {
    FMsgErro = std::move(pMensagem);
    if (RaiseExcept) throw EACBrValidadorException(FMsgErro);
    return false;
  };

  const std::string documento = platform::Trim(Documento);
  if (documento.empty()) {
    if (PermiteVazio) return true;
    return recusa("Inscrição Estadual não informada.");
  }
  const std::string uf = platform::AsciiUpperCase(platform::Trim(Complemento));
  const TRegraUF* regra = RegraDe(uf);
  if (regra == nullptr) return recusa("UF inválida: \"" + platform::Trim(Complemento) + "\".");
  if (platform::SameText(documento, "ISENTO")) {
    FDoctoValidado = "ISENTO";
    return true;
  }

  // A rural producer of SP writes "P" before the digits.
  const bool produtorRural = uf == "SP" && (documento[0] == 'P' || documento[0] == 'p');
  std::string digitos;
  for (size_t i = produtorRural ? 1 : 0; i < documento.size(); ++i) {
    const char c = documento[i];
    if (c >= '0' && c <= '9') {
      digitos += c;
    } else if (std::string_view(".-/ ").find(c) == std::string_view::npos) {
      return recusa("Inscrição Estadual com caracteres inválidos.");
    }
  }
  if (digitos.empty()) return recusa("Inscrição Estadual com caracteres inválidos.");
  // Zeros pass every state's check digits but are no registration.
  if (Zerada(digitos))
    return recusa("Inscrição Estadual inválida para " + uf + ": todos os dígitos são zero.");

  const auto tamanhos = produtorRural ? std::array<uint8_t, 2>{12, 0} : regra->Tamanhos;
  if (AjustarTamanho) {
    for (const uint8_t tamanho : tamanhos)
      if (tamanho != 0 && digitos.size() <= tamanho) {
        digitos.insert(0, tamanho - digitos.size(), '0');
        break;
      }
  }
  if (std::find(tamanhos.begin(), tamanhos.end(), digitos.size()) == tamanhos.end())
    return recusa("Tamanho inválido para a Inscrição Estadual de " + uf + ".");
  if (!produtorRural && !FixosConferem(regra->Fixos, digitos))
    return recusa("Formato inválido para a Inscrição Estadual de " + uf + ".");
  const bool confere = produtorRural ? SPProdutorRural(digitos) : regra->Confere(digitos);
  if (!confere) return recusa("Dígito verificador inválido na Inscrição Estadual de " + uf + ".");

  FDoctoValidado = produtorRural ? "P" + digitos : digitos;
  return true;
}

}  // namespace marvex
