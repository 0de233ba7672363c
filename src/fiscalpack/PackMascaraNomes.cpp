#include "fiscalpack/PackMascaraNomes.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "fiscalpack/PackMascaraFormulario.h"
#include "fiscalpack/PackMascaraTexto.h"
#include "platform/CodePage.h"

namespace marvex {
namespace mascara {
namespace {

// How a word of the table meets a name's word parts.
enum TModo : unsigned {
  kParte = 1,    // a part equal to the word
  kInicio = 2,   // a longer part that starts with it ("senhaatual")
  kFim = 4,      // a longer part that ends with it ("clientsecret")
  kInteiro = 8,  // the whole name, and nothing else ("Authorization")
};

// One word, or two consecutive parts ("api" "key").
struct TPalavraSecreta {
  std::string_view Primeira;
  std::string_view Segunda;
  unsigned Modo;
};

// A card payment's or a web service's "autorizacao" is ordinary fiscal text,
// so only the header's English name is here, and only whole; "chave" alone is
// the public access key of a fiscal document.
// clang-format off
constexpr TPalavraSecreta kPalavrasSecretas[] = {
    {"senha", "", kParte | kInicio | kFim},
    {"password", "", kParte | kInicio | kFim},
    {"passwd", "", kParte | kInicio | kFim},
    {"passphrase", "", kParte | kFim},
    {"pass", "", kParte | kFim},
    {"pwd", "", kParte | kFim},
    {"pw", "", kParte},
    {"secret", "", kParte | kFim},
    {"secretkey", "", kParte | kFim},
    {"segredo", "", kParte | kInicio | kFim},
    {"token", "", kParte | kInicio | kFim},
    {"apikey", "", kParte | kFim},
    {"api", "key", kParte},
    {"privatekey", "", kParte | kFim},
    {"privkey", "", kParte | kFim},
    {"private", "key", kParte},
    {"accesskey", "", kParte | kFim},
    {"access", "key", kParte},
    {"chaveprivada", "", kParte | kFim},
    {"chave", "privada", kParte},
    {"certificado", "", kParte | kInicio},
    {"certificate", "", kParte | kInicio},
    {"cert", "", kParte | kFim},
    {"pfx", "", kParte | kFim},
    {"pin", "", kParte},
    {"pincode", "", kParte | kFim},
    {"jwt", "", kParte | kFim},
    {"assertion", "", kParte},
    {"bearer", "", kParte},
    {"cookie", "", kParte | kFim},
    {"sessionid", "", kParte | kFim},
    {"session", "id", kParte},
    {"sessid", "", kParte | kFim},
    {"otp", "", kParte | kFim},
    {"totp", "", kParte},
    {"cvv", "", kParte},
    {"cvc", "", kParte},
    {"codigoseguranca", "", kParte},
    {"codigo", "seguranca", kParte},
    {"cod", "seguranca", kParte},
    {"securitycode", "", kParte},
    {"security", "code", kParte},
    {"auth", "", kParte | kFim},
    {"authorization", "", kInteiro},
    {"proxy", "authorization", kInteiro},
    {"credencia", "", kParte | kInicio},
    {"credential", "", kParte | kInicio},
    {"csc", "", kParte | kFim},
    {"csrt", "", kParte | kFim},
};
// clang-format on

// Ordinary words that end in a secret word: a part ending with one of them is
// no secret by that ending ("bypass", "encompass", "concert"), though
// "userpass" and "clientcert" are.
constexpr std::string_view kPalavrasComuns[] = {
    "bypass",   "compass",   "overpass", "repass",   "surpass",
    "trespass", "underpass", "concert",  "navicert",
};

// The table's form, proved when the program is built: a name's parts are
// compared in lower case, the index below takes a word's first and last
// letters for places among 26, and a part of one letter is never looked up,
// so every word is two letters or more of a to z; and no row is written twice.
// The first error names the fault; the one after it, the row (counted from 0):
// PalavraSecretaMalEscrita<row> or PalavraSecretaRepetida<row>.
// scripts/check-recipe-errors.py plants such rows and expects these errors.
template <size_t Linha>
struct PalavraSecretaMalEscrita;
template <size_t Linha>
struct PalavraSecretaRepetida;
constexpr size_t kLinhasSecretas = std::size(kPalavrasSecretas);
template <>
struct PalavraSecretaMalEscrita<kLinhasSecretas> {};
template <>
struct PalavraSecretaRepetida<kLinhasSecretas> {};

consteval bool BemEscrita(std::string_view pPalavra, bool pVazia) {
  if (pPalavra.empty()) return pVazia;
  if (pPalavra.size() < 2) return false;
  for (const char c : pPalavra)
    if (c < 'a' || c > 'z') return false;
  return true;
}

consteval size_t PrimeiraMalEscrita() {
  for (size_t i = 0; i < kLinhasSecretas; ++i)
    if (!BemEscrita(kPalavrasSecretas[i].Primeira, false) ||
        !BemEscrita(kPalavrasSecretas[i].Segunda, true))
      return i;
  return kLinhasSecretas;
}

consteval size_t PrimeiraRepetida() {
  for (size_t i = 0; i < kLinhasSecretas; ++i)
    for (size_t j = 0; j < i; ++j)
      if (kPalavrasSecretas[i].Primeira == kPalavrasSecretas[j].Primeira &&
          kPalavrasSecretas[i].Segunda == kPalavrasSecretas[j].Segunda)
        return i;
  return kLinhasSecretas;
}

static_assert(PrimeiraMalEscrita() == kLinhasSecretas,
              "kPalavrasSecretas: a word is not two letters or more of a to z (see "
              "PalavraSecretaMalEscrita<row> below)");
static_assert(sizeof(PalavraSecretaMalEscrita<PrimeiraMalEscrita()>) > 0);
static_assert(PrimeiraRepetida() == kLinhasSecretas,
              "kPalavrasSecretas: a row is written twice (see PalavraSecretaRepetida<row> below)");
static_assert(sizeof(PalavraSecretaRepetida<PrimeiraRepetida()>) > 0);

// Each ordinary word is of the same form, and ends in a word of the table
// that matches at the end of a part: else it would excuse nothing.
consteval bool ComumBemEscrita(std::string_view pComum) {
  if (!BemEscrita(pComum, false)) return false;
  for (const TPalavraSecreta& palavra : kPalavrasSecretas)
    if ((palavra.Modo & kFim) && pComum.size() > palavra.Primeira.size() &&
        pComum.ends_with(palavra.Primeira))
      return true;
  return false;
}
static_assert(std::all_of(std::begin(kPalavrasComuns), std::end(kPalavrasComuns), ComumBemEscrita),
              "kPalavrasComuns: a word is not two letters or more of a to z, or ends in no word "
              "of kPalavrasSecretas that matches at the end of a part");

// Reads word parts one by one and tells whether a secret word was among them.
// A name's parts must be the whole name for kInteiro words; a text's parts
// (`pTexto`) take them as any other word.
class TDetector {
 public:
  explicit TDetector(bool pTexto) : FTexto(pTexto) {}

  void Parte(std::string_view pParte) {
    ++FPartes;
    // A name of one or two parts may be a word matched only whole: decided
    // here, while the parts are there, and never copied.
    if (!FTexto && FPartes <= 2) FInteiro = Inteiro(FPartes == 2 ? FAnterior : "", pParte);
    // No word of the table is one letter long or starts with a digit.
    if (!FAchou && pParte.size() >= 2 && Classe(pParte[0]) != TClasse::Digito)
      FAchou = Casa(pParte);
    FAnterior = pParte;
  }

  bool Achou() const { return FAchou || (!FTexto && FPartes <= 2 && FInteiro); }

 private:
  // The words that may match a part, by its first letter (the part equal to
  // the word, starting with it, or the second word of a pair equal to it) and
  // by its last (a part ending with the word): this runs for every part of
  // every text of a body.
  struct TIndice {
    std::vector<const TPalavraSecreta*> PorInicial[26];
    std::vector<const TPalavraSecreta*> PorFinal[26];
    TIndice() {
      for (const TPalavraSecreta& palavra : kPalavrasSecretas) {
        const std::string_view primeira =
            palavra.Segunda.empty() ? palavra.Primeira : palavra.Segunda;
        PorInicial[primeira.front() - 'a'].push_back(&palavra);
        if (palavra.Modo & kFim) PorFinal[palavra.Primeira.back() - 'a'].push_back(&palavra);
      }
    }
  };

  // Whether `pAntes` (empty for the first part) and `p` are a word of the
  // table matched only whole.
  static bool Inteiro(std::string_view pAntes, std::string_view p) {
    for (const TPalavraSecreta& palavra : kPalavrasSecretas)
      if ((palavra.Modo & kInteiro) &&
          (palavra.Segunda.empty() ? pAntes.empty() && p == palavra.Primeira
                                   : pAntes == palavra.Primeira && p == palavra.Segunda))
        return true;
    return false;
  }

  bool Casa(std::string_view p) const {
    static const TIndice kIndice;
    if (p[0] >= 'a' && p[0] <= 'z')
      for (const TPalavraSecreta* palavra : kIndice.PorInicial[p[0] - 'a']) {
        if ((palavra->Modo & kInteiro) && !FTexto) continue;
        const std::string_view q = palavra->Primeira;
        if (!palavra->Segunda.empty()) {
          if (p == palavra->Segunda && FAnterior == q) return true;
        } else if (p == q || ((palavra->Modo & kInicio) && p.starts_with(q))) {
          return true;
        }
      }
    if (p.back() >= 'a' && p.back() <= 'z')
      for (const TPalavraSecreta* palavra : kIndice.PorFinal[p.back() - 'a'])
        if (p.ends_with(palavra->Primeira) && !Comum(p, palavra->Primeira)) return true;
    return false;
  }

  // Whether the part ends in an ordinary word that ends in `pPalavra`.
  static bool Comum(std::string_view p, std::string_view pPalavra) {
    return std::any_of(std::begin(kPalavrasComuns), std::end(kPalavrasComuns),
                       [&](std::string_view c) { return c.ends_with(pPalavra) && p.ends_with(c); });
  }

  bool FTexto;
  bool FAchou = false;
  size_t FPartes = 0;
  bool FInteiro = false;
  std::string_view FAnterior;
};

// The code point of the well-formed UTF-8 character of `n` bytes at `i`.
char32_t CodigoEm(std::string_view t, size_t i, size_t n) {
  char32_t c = static_cast<unsigned char>(t[i]) & (0x7F >> n);
  for (size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(t[i + k]) & 0x3F);
  return c;
}

// A mark that a decomposed text writes after its letter ("o" and U+0301 for
// "ó"): the combining diacritical marks and their supplements.
bool Combinante(char32_t c) {
  return (c >= 0x300 && c <= 0x36F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
         (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
         (c >= 0xFE20 && c <= 0xFE2F);
}

// The text reduced in place to ASCII as names are compared, the same for
// each way Unicode writes a name: a decomposed letter loses its marks as a
// composed one does its accent, a full-width letter or digit is its ASCII one
// ("ｓｅｎｈａ"); any other character, or a byte that is none, is "?", which
// splits words. No character grows, so no second copy is made.
void EmAsciiNoLugar(std::string& t) {
  size_t escrito = 0;
  for (size_t i = 0; i < t.size();) {
    const size_t n = platform::Utf8CharSize(t, i);
    if (n <= 1) {  // ASCII, or a byte that is no character: "?"
      t[escrito++] = n == 1 ? t[i] : '?';
      ++i;
      continue;
    }
    const char32_t c = CodigoEm(t, i, n);
    if (c >= 0xFF01 && c <= 0xFF5E)
      t[escrito++] = static_cast<char>(c - 0xFEE0);
    else if (!Combinante(c))
      t[escrito++] = platform::Utf8ToAscii(std::string_view(t).substr(i, n))[0];
    i += n;
  }
  t.resize(escrito);
}

bool Ascii(std::string_view t) {
  return std::all_of(t.begin(), t.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Hands the word parts of `pTexto`, in lower case, to `pParte` until it
// answers true: split at anything but letters and digits, between a
// lower-case and an upper-case letter, before the last capital of an acronym
// ("XMLSenha") and between letters and digits. Accented letters count as
// their base letter (EmAsciiNoLugar). It holds two copies of the text at
// most, one when the text is ASCII.
template <class F>
void PartesDe(std::string_view pTexto, F&& pParte) {
  // The text itself when it is ASCII; else one copy reduced to ASCII.
  std::string reduzido;
  std::string_view letras = pTexto;
  if (!Ascii(pTexto)) {
    reduzido = pTexto;
    EmAsciiNoLugar(reduzido);
    letras = reduzido;
  }
  const std::string minusculas = platform::AsciiLowerCase(letras);
  const std::string_view partes = minusculas;
  size_t inicio = npos;
  const auto fecha = [&](size_t pFim) {
    const bool para = inicio != npos && pParte(partes.substr(inicio, pFim - inicio));
    inicio = npos;
    return para;
  };
  for (size_t i = 0; i < letras.size(); ++i) {
    const TClasse atual = Classe(letras[i]);
    if (atual == TClasse::Outro) {
      if (fecha(i)) return;
      continue;
    }
    if (inicio == npos) {
      inicio = i;
      continue;
    }
    const TClasse anterior = Classe(letras[i - 1]);
    const bool corta = (anterior == TClasse::Minuscula && atual == TClasse::Maiuscula) ||
                       ((anterior == TClasse::Digito) != (atual == TClasse::Digito)) ||
                       (anterior == TClasse::Maiuscula && atual == TClasse::Maiuscula &&
                        i + 1 < letras.size() && Classe(letras[i + 1]) == TClasse::Minuscula);
    if (corta) {
      const size_t novo = i;
      if (fecha(i)) return;
      inicio = novo;
    }
  }
  fecha(letras.size());
}

// Whether the word parts of `pTexto` hold a secret word; `pComoTexto`: as
// plain text does (a word matched only whole counts as any other).
bool TemPalavraSecreta(std::string_view pTexto, bool pComoTexto) {
  TDetector detector(pComoTexto);
  PartesDe(pTexto, [&](std::string_view pParte) {
    detector.Parte(pParte);
    return pComoTexto && detector.Achou();
  });
  return detector.Achou();
}

// One bare name ("password" as a grant type, a pair's field name), which is
// no secret of its own.
bool NomeSolto(std::string_view pTexto) {
  if (pTexto.empty() || pTexto.size() > 64 || Classe(pTexto[0]) == TClasse::Digito) return false;
  return std::all_of(pTexto.begin(), pTexto.end(),
                     [](char c) { return Classe(c) != TClasse::Outro || c == '_' || c == '-'; });
}

// Whether `pTexto` (blanks aside) is an Authorization header's value: a
// scheme, a blank and its credentials (a token, or parameters "k=v").
bool ValorDeAutorizacao(std::string_view pTexto) {
  static constexpr std::string_view kEsquemas[] = {
      "basic",       "bearer",        "digest", "negotiate", "ntlm",   "token",
      "oauth",       "hoba",          "mutual", "vapid",     "apikey", "aws4-hmac-sha256",
      "scram-sha-1", "scram-sha-256",
  };
  const std::string_view texto = SemBrancos(pTexto);
  // No scheme is longer than 16 letters: a longer first word is none, and is
  // never copied.
  const size_t branco = texto.find_first_of(" \t");
  if (branco == npos || branco > 16) return false;
  const std::string esquema = platform::AsciiLowerCase(texto.substr(0, branco));
  if (std::find(std::begin(kEsquemas), std::end(kEsquemas), esquema) == std::end(kEsquemas))
    return false;
  const std::string_view credencial = SemEspacos(texto.substr(branco));
  return !credencial.empty() &&
         (credencial.find_first_of(" \t\r\n") == npos || credencial.find('=') != npos);
}

// Whether `pTexto` holds a URL's user and password: a run without blanks in
// which ":" comes before "@" ("https://admin:x@host", "admin:x@proxy:3128").
bool CredencialDeURL(std::string_view pTexto) {
  bool doisPontos = false;
  for (const char c : pTexto) {
    if (static_cast<unsigned char>(c) <= 0x20)
      doisPontos = false;
    else if (c == ':')
      doisPontos = true;
    else if (c == '@' && doisPontos)
      return true;
  }
  return false;
}

bool Suspeito(std::string_view pTexto) {
  return (!NomeSolto(pTexto) && TemPalavraSecreta(pTexto, true)) || CredencialDeURL(pTexto) ||
         ValorDeAutorizacao(pTexto);
}

bool TemEscape(std::string_view pTexto) {
  for (size_t i = pTexto.find('%'); i != npos; i = pTexto.find('%', i + 1))
    if (i + 2 < pTexto.size() && ValorHex(pTexto[i + 1]) >= 0 && ValorHex(pTexto[i + 2]) >= 0)
      return true;
  return false;
}

// How many times text is read again with its percent escapes decoded: a form
// escaped once more in a value that carries it, and once more again.
constexpr int kLeiturasDeEscapes = 3;

}  // namespace

bool NomeDeCampo(std::string_view pChave) {
  static constexpr std::string_view kNomes[] = {
      "nome",     "name",      "key",       "chave",    "campo",     "field",
      "param",    "parametro", "parameter", "atributo", "attribute", "propriedade",
      "property", "variavel",  "variable",  "label",    "rotulo",    "id",
  };
  // What a pair names, and the word that names it: "paramName", "nomeCampo".
  static constexpr std::string_view kCampos[] = {
      "param",       "parametro", "parameter", "campo",    "field", "atributo", "attribute",
      "propriedade", "property",  "variavel",  "variable", "key",   "chave",
  };
  static constexpr std::string_view kNomeia[] = {"name", "nome", "key", "chave", "id"};
  const auto em = [](const auto& pLista, std::string_view pParte) {
    return std::find(std::begin(pLista), std::end(pLista), pParte) != std::end(pLista);
  };
  std::string partes[2];
  size_t n = 0;
  PartesDe(pChave, [&](std::string_view pParte) {
    if (n < 2) partes[n] = std::string(pParte);
    return ++n > 2;
  });
  if (n == 1) return em(kNomes, partes[0]);
  return n == 2 && ((em(kCampos, partes[0]) && em(kNomeia, partes[1])) ||
                    (em(kNomeia, partes[0]) && em(kCampos, partes[1])));
}

bool TextoSuspeito(std::string_view pTexto) {
  if (Suspeito(pTexto)) return true;
  if (!TemEscape(pTexto)) return false;
  // One copy, decoded and reduced to ASCII in place, so that the matcher
  // then holds two copies of the text at most, as it does of any text.
  std::string lido(pTexto);
  for (int leitura = 0; leitura < kLeiturasDeEscapes; ++leitura) {
    DecodificaNoLugar(lido);
    EmAsciiNoLugar(lido);
    if (Suspeito(lido)) return true;
    if (!TemEscape(lido)) return false;
  }
  return false;
}

}  // namespace mascara

bool NomeSecreto(std::string_view pNome) { return mascara::TemPalavraSecreta(pNome, false); }

}  // namespace marvex
