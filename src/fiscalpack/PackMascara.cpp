#include "fiscalpack/PackMascara.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/CodePage.h"

namespace marvex {
namespace {

constexpr size_t npos = std::string_view::npos;
constexpr std::string_view kOculto = "***";
constexpr int kProfundidadeJSON = 512;
// RFC 2046 bounds a boundary to 70 characters, which also bounds the cost of
// looking for one.
constexpr size_t kFronteiraMaxima = 70;
// The reading of nested documents may go over the body this many times (each
// level reads less than the one that carries it); past it the body is
// withheld, whatever its shape.
constexpr size_t kVoltasDeTrabalho = 16;

// --- Secret names -------------------------------------------------------------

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
    {"pass", "", kParte},
    {"pwd", "", kParte | kFim},
    {"pw", "", kParte},
    {"secret", "", kParte | kFim},
    {"secretkey", "", kParte},
    {"segredo", "", kParte | kInicio | kFim},
    {"token", "", kParte | kInicio | kFim},
    {"apikey", "", kParte | kFim},
    {"api", "key", kParte},
    {"privatekey", "", kParte | kFim},
    {"privkey", "", kParte},
    {"private", "key", kParte},
    {"chaveprivada", "", kParte},
    {"chave", "privada", kParte},
    {"certificado", "", kParte | kInicio},
    {"certificate", "", kParte | kInicio},
    {"pfx", "", kParte},
    {"pin", "", kParte},
    {"jwt", "", kParte},
    {"assertion", "", kParte},
    {"bearer", "", kParte},
    {"cookie", "", kParte | kFim},
    {"sessionid", "", kParte | kFim},
    {"session", "id", kParte},
    {"sessid", "", kParte | kFim},
    {"otp", "", kParte},
    {"totp", "", kParte},
    {"cvv", "", kParte},
    {"cvc", "", kParte},
    {"codigoseguranca", "", kParte},
    {"codigo", "seguranca", kParte},
    {"cod", "seguranca", kParte},
    {"securitycode", "", kParte},
    {"security", "code", kParte},
    {"auth", "", kParte},
    {"authorization", "", kInteiro},
    {"proxy", "authorization", kInteiro},
    {"credencia", "", kParte | kInicio},
    {"credential", "", kParte | kInicio},
    {"csc", "", kParte},
    {"csrt", "", kParte},
};
// clang-format on

enum class TClasse { Minuscula, Maiuscula, Digito, Outro };

TClasse Classe(char c) {
  if (c >= 'a' && c <= 'z') return TClasse::Minuscula;
  if (c >= 'A' && c <= 'Z') return TClasse::Maiuscula;
  if (c >= '0' && c <= '9') return TClasse::Digito;
  return TClasse::Outro;
}

// Reads word parts one by one and tells whether a secret word was among them.
// A name's parts must be the whole name for kInteiro words; a text's parts
// (`pTexto`) take them as any other word.
class TDetector {
 public:
  explicit TDetector(bool pTexto) : FTexto(pTexto) {}

  void Parte(std::string_view pParte) {
    ++FPartes;
    if (FPartes <= 2) FInicio[FPartes - 1] = pParte;
    // No word of the table is one letter long or starts with a digit.
    if (!FAchou && pParte.size() >= 2 && Classe(pParte[0]) != TClasse::Digito)
      FAchou = Casa(pParte);
    FAnterior = pParte;
  }

  bool Achou() const {
    if (FAchou || FTexto) return FAchou;
    for (const TPalavraSecreta& palavra : kPalavrasSecretas) {
      if (!(palavra.Modo & kInteiro)) continue;
      if (palavra.Segunda.empty()
              ? FPartes == 1 && FInicio[0] == palavra.Primeira
              : FPartes == 2 && FInicio[0] == palavra.Primeira && FInicio[1] == palavra.Segunda)
        return true;
    }
    return false;
  }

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
        if (p.ends_with(palavra->Primeira)) return true;
    return false;
  }

  bool FTexto;
  bool FAchou = false;
  size_t FPartes = 0;
  std::string_view FAnterior;
  std::string_view FInicio[2];
};

// Whether the word parts of `pTexto`, in lower case, hold a secret word: split at
// anything but letters and digits, between a lower-case and an upper-case
// letter, before the last capital of an acronym ("XMLSenha") and between
// letters and digits. Accented letters count as their base letter.
bool TemPalavraSecreta(std::string_view pTexto, bool pComoTexto) {
  const bool ascii = std::all_of(pTexto.begin(), pTexto.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  const std::string letras = ascii ? std::string(pTexto) : platform::Utf8ToAscii(pTexto);
  const std::string minusculas = platform::AsciiLowerCase(letras);
  const std::string_view partes = minusculas;
  TDetector detector(pComoTexto);
  size_t inicio = npos;
  const auto fecha = [&](size_t pFim) {
    if (inicio != npos) detector.Parte(partes.substr(inicio, pFim - inicio));
    inicio = npos;
  };
  for (size_t i = 0; i < letras.size() && !(pComoTexto && detector.Achou()); ++i) {
    const TClasse atual = Classe(letras[i]);
    if (atual == TClasse::Outro) {
      fecha(i);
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
      fecha(i);
      inicio = i;
    }
  }
  fecha(letras.size());
  return detector.Achou();
}

// Members that name the field of a name and value pair:
// {"nome":"senha","valor":"..."}.
bool NomeDeCampo(std::string_view pChave) {
  static constexpr std::string_view kNomes[] = {
      "nome",     "name",      "key",       "chave",    "campo",     "field",
      "param",    "parametro", "parameter", "atributo", "attribute", "propriedade",
      "property", "variavel",  "variable",  "label",    "rotulo",
  };
  const std::string chave = platform::AsciiLowerCase(pChave);
  return std::find(std::begin(kNomes), std::end(kNomes), chave) != std::end(kNomes);
}

// One bare name ("password" as a grant type, a pair's field name), which is
// no secret of its own.
bool NomeSolto(std::string_view pTexto) {
  if (pTexto.empty() || pTexto.size() > 64 || Classe(pTexto[0]) == TClasse::Digito) return false;
  return std::all_of(pTexto.begin(), pTexto.end(),
                     [](char c) { return Classe(c) != TClasse::Outro || c == '_' || c == '-'; });
}

// Plain text that mentions a secret ("senha: x") may hold it.
bool TextoSuspeito(std::string_view pTexto) {
  return !NomeSolto(pTexto) && TemPalavraSecreta(pTexto, true);
}

// --- Text ---------------------------------------------------------------------

// UTF-16 bytes as UTF-8; nothing for an odd length, a lone surrogate or a zero
// character (then it was no UTF-16 text).
std::optional<std::string> DeUtf16(std::string_view pBytes, bool pLE) {
  if (pBytes.size() % 2 != 0) return std::nullopt;
  const auto unidade = [&](size_t i) {
    const auto a = static_cast<unsigned char>(pBytes[i]);
    const auto b = static_cast<unsigned char>(pBytes[i + 1]);
    return static_cast<char32_t>(pLE ? a | (b << 8) : (a << 8) | b);
  };
  std::string texto;
  texto.reserve(pBytes.size());
  for (size_t i = 0; i < pBytes.size(); i += 2) {
    char32_t c = unidade(i);
    if (c >= 0xDC00 && c < 0xE000) return std::nullopt;
    if (c >= 0xD800 && c < 0xDC00) {
      if (i + 3 >= pBytes.size()) return std::nullopt;
      const char32_t baixo = unidade(i + 2);
      if (baixo < 0xDC00 || baixo >= 0xE000) return std::nullopt;
      c = 0x10000 + ((c - 0xD800) << 10) + (baixo - 0xDC00);
      i += 2;
    }
    if (c == 0) return std::nullopt;
    platform::AppendUtf8(texto, c);
  }
  return texto;
}

enum class TCodificacao { Qualquer, Ansi, Utf16, Utf16LE, Utf16BE, Desconhecida };

// The charsets read; any other one could hide a secret from the reading
// (UTF-7 writes "{" as "+AHs-"), so its text is withheld.
TCodificacao CodificacaoPeloNome(std::string_view pNome) {
  const std::string nome = platform::AsciiLowerCase(pNome);
  if (nome.empty() || nome == "utf-8" || nome == "utf8") return TCodificacao::Qualquer;
  for (const std::string_view ansi : {"us-ascii", "ascii", "iso-8859-1", "iso8859-1", "iso_8859-1",
                                      "latin1", "latin-1", "l1", "windows-1252", "cp1252"})
    if (nome == ansi) return TCodificacao::Ansi;
  if (nome == "utf-16") return TCodificacao::Utf16;
  if (nome == "utf-16le") return TCodificacao::Utf16LE;
  if (nome == "utf-16be") return TCodificacao::Utf16BE;
  return TCodificacao::Desconhecida;
}

// A name fit to quote in a reason: letters, digits and a few signs, short.
std::string NomeCitavel(std::string_view pNome) {
  const bool citavel =
      !pNome.empty() && pNome.size() <= 40 && std::all_of(pNome.begin(), pNome.end(), [](char c) {
        return Classe(c) != TClasse::Outro || std::string_view("-_.:").find(c) != npos;
      });
  return citavel ? "\"" + std::string(pNome) + "\"" : "ilegível";
}

bool Utf8Valido(std::string_view pTexto) {
  for (size_t i = 0; i < pTexto.size();) {
    if (static_cast<unsigned char>(pTexto[i]) < 0x80) {
      ++i;
      continue;
    }
    const size_t tamanho = platform::Utf8CharSize(pTexto, i);
    if (tamanho == 0) return false;
    i += tamanho;
  }
  return true;
}

// The text of `pBytes`, in UTF-8, or why it cannot be read (TMascara: shown
// means read).
TMascara Decodifica(std::string_view pBytes, std::string_view pCharset) {
  TCodificacao codificacao = CodificacaoPeloNome(pCharset);
  if (codificacao == TCodificacao::Desconhecida)
    return TMascara::Retido("codificação " + NomeCitavel(pCharset) + " não lida");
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
      codificacao = TCodificacao::Utf16;
      le = impares >= pares;
    } else if (codificacao == TCodificacao::Utf16) {
      le = false;  // UTF-16 without a mark is big-endian
    }
  }
  if (codificacao == TCodificacao::Utf16LE) le = true;
  if (codificacao == TCodificacao::Utf16BE) le = false;
  if (codificacao == TCodificacao::Utf16 || codificacao == TCodificacao::Utf16LE ||
      codificacao == TCodificacao::Utf16BE) {
    std::optional<std::string> texto = DeUtf16(pBytes, le);
    if (!texto) return TMascara::Retido("texto com bytes nulos que não é UTF-16");
    return TMascara::Mostrado(*std::move(texto));
  }
  if (codificacao == TCodificacao::Ansi || !Utf8Valido(pBytes))
    return TMascara::Mostrado(platform::AnsiToUtf8(pBytes));
  return TMascara::Mostrado(std::string(pBytes));
}

// The length of the blank (codes 1 to 32, and the Unicode spaces a sender may
// put before a document: no-break space, byte-order mark...) that starts at
// `i`, 0 when none does.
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

// The text without the blanks at either end.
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

// --- Replacements -------------------------------------------------------------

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
  std::string Aplica(std::string_view pTexto) const {
    std::string texto;
    size_t pos = 0;
    for (const TTroca& troca : FTrocas) {
      texto += pTexto.substr(pos, troca.Inicio - pos);
      texto += troca.Texto;
      pos = troca.Fim;
    }
    texto += pTexto.substr(pos);
    return texto;
  }

 private:
  struct TTroca {
    size_t Inicio;
    size_t Fim;
    std::string Texto;
  };
  std::vector<TTroca> FTrocas;
};

// --- Forms --------------------------------------------------------------------

int ValorHex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A form's key or value, its percent escapes and "+" decoded.
std::string Decodificado(std::string_view pTexto) {
  std::string texto;
  texto.reserve(pTexto.size());
  for (size_t i = 0; i < pTexto.size(); ++i) {
    if (pTexto[i] == '%' && i + 2 < pTexto.size() && ValorHex(pTexto[i + 1]) >= 0 &&
        ValorHex(pTexto[i + 2]) >= 0) {
      texto += static_cast<char>(ValorHex(pTexto[i + 1]) * 16 + ValorHex(pTexto[i + 2]));
      i += 2;
    } else {
      texto += pTexto[i] == '+' ? ' ' : pTexto[i];
    }
  }
  return texto;
}

// A form's value percent-escaped again: all but letters, digits and "-._~*".
std::string Codificado(std::string_view pTexto) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string texto;
  for (const char c : pTexto) {
    const auto byte = static_cast<unsigned char>(c);
    if (Classe(c) != TClasse::Outro || std::string_view("-._~*").find(c) != npos) {
      texto += c;
    } else {
      texto += '%';
      texto += kHex[byte >> 4];
      texto += kHex[byte & 15];
    }
  }
  return texto;
}

// A form's key as people write them: letters, digits, a few signs, percent
// escapes, accented letters; no blank, quote or bracket of markup. Its
// decoded text holds a letter or digit and no control character.
bool ChaveSensata(std::string_view pChave) {
  if (pChave.empty() || pChave.size() > 256) return false;
  for (size_t i = 0; i < pChave.size(); ++i) {
    const char c = pChave[i];
    if (c == '%') {
      if (i + 2 >= pChave.size() || ValorHex(pChave[i + 1]) < 0 || ValorHex(pChave[i + 2]) < 0)
        return false;
      i += 2;
    } else if (Classe(c) == TClasse::Outro && static_cast<unsigned char>(c) < 0x80 &&
               std::string_view("_-.[]:$@~*!+").find(c) == npos) {
      return false;
    }
  }
  const std::string chave = Decodificado(pChave);
  return std::any_of(chave.begin(), chave.end(),
                     [](char c) { return Classe(c) != TClasse::Outro; }) &&
         std::none_of(chave.begin(), chave.end(),
                      [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// --- Multipart ----------------------------------------------------------------

bool CaractereDeFronteira(char c) {
  return Classe(c) != TClasse::Outro || std::string_view("'()+_,-./:=? ").find(c) != npos;
}

bool FronteiraValida(std::string_view pFronteira) {
  return !pFronteira.empty() && pFronteira.size() <= kFronteiraMaxima && pFronteira.back() != ' ' &&
         std::all_of(pFronteira.begin(), pFronteira.end(), CaractereDeFronteira);
}

bool CaractereDeToken(char c) {
  return Classe(c) != TClasse::Outro || std::string_view("!#$&'*+-.^_`|~").find(c) != npos;
}

// A parameter of a header value (`name="x"`, `name = x`, `name*=UTF-8''x`),
// read from `i`; false when it does not read.
bool LeParametro(std::string_view v, size_t& i, std::string& pNome, std::string& pValor) {
  const auto pulaBrancos = [&] {
    while (i < v.size() && (v[i] == ' ' || v[i] == '\t')) ++i;
  };
  const size_t inicio = i;
  while (i < v.size() && CaractereDeToken(v[i])) ++i;
  if (i == inicio) return false;
  pNome = platform::AsciiLowerCase(v.substr(inicio, i - inicio));
  pulaBrancos();
  if (i >= v.size() || v[i] != '=') return false;
  ++i;
  pulaBrancos();
  pValor.clear();
  if (i < v.size() && v[i] == '"') {
    for (++i; i < v.size() && v[i] != '"'; ++i) {
      if (v[i] == '\\' && i + 1 < v.size()) ++i;
      pValor += v[i];
    }
    if (i >= v.size()) return false;
    ++i;
  } else {
    const size_t valor = i;
    while (i < v.size() && v[i] != ';' && v[i] != ' ' && v[i] != '\t' && v[i] != '"') ++i;
    if (i == valor) return false;
    pValor = v.substr(valor, i - valor);
  }
  if (pNome.ends_with('*')) {  // charset'language'percent-escaped (RFC 8187)
    const size_t primeira = pValor.find('\'');
    const size_t segunda = primeira == npos ? npos : pValor.find('\'', primeira + 1);
    if (segunda == npos) return false;
    const std::string charset = platform::AsciiLowerCase(pValor.substr(0, primeira));
    std::string texto;
    for (size_t j = segunda + 1; j < pValor.size(); ++j) {
      if (pValor[j] == '%' && j + 2 < pValor.size() && ValorHex(pValor[j + 1]) >= 0 &&
          ValorHex(pValor[j + 2]) >= 0) {
        texto += static_cast<char>(ValorHex(pValor[j + 1]) * 16 + ValorHex(pValor[j + 2]));
        j += 2;
      } else {
        texto += pValor[j];
      }
    }
    pValor = charset == "iso-8859-1" ? platform::AnsiToUtf8(texto) : texto;
    pNome.pop_back();
  }
  pulaBrancos();
  return true;
}

// The parameters named `pNome` of a header value ("form-data; name=x"); nothing
// when the value does not read.
std::optional<std::vector<std::string>> ParametrosDoCabecalho(std::string_view v,
                                                              std::string_view pNome) {
  size_t i = 0;
  while (i < v.size() && (v[i] == ' ' || v[i] == '\t')) ++i;
  while (i < v.size() && (CaractereDeToken(v[i]) || v[i] == '/')) ++i;
  std::vector<std::string> valores;
  while (true) {
    while (i < v.size() && (v[i] == ' ' || v[i] == '\t')) ++i;
    if (i >= v.size()) return valores;
    if (v[i] != ';') return std::nullopt;
    ++i;
    while (i < v.size() && (v[i] == ' ' || v[i] == '\t')) ++i;
    if (i >= v.size()) return valores;
    std::string nome;
    std::string valor;
    if (!LeParametro(v, i, nome, valor)) return std::nullopt;
    if (nome == pNome) valores.push_back(std::move(valor));
  }
}

std::string ParametroDoCabecalho(std::string_view pValor, std::string_view pNome) {
  const auto valores = ParametrosDoCabecalho(pValor, pNome);
  return valores && !valores->empty() ? valores->front() : std::string();
}

// --- JSON ---------------------------------------------------------------------

std::string EmJSON(std::string_view pTexto) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string texto = "\"";
  for (const char c : pTexto) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"': texto += "\\\""; break;
      case '\\': texto += "\\\\"; break;
      case '\n': texto += "\\n"; break;
      case '\r': texto += "\\r"; break;
      case '\t': texto += "\\t"; break;
      default:
        if (byte < 0x20) {
          texto += "\\u00";
          texto += kHex[byte >> 4];
          texto += kHex[byte & 15];
        } else {
          texto += c;
        }
    }
  }
  return texto + "\"";
}

// The JSON string that starts at `i` (its opening quote), its escapes read;
// `i` then after its closing quote. False when it is no string (RFC 8259: no
// raw control character, only the standard escapes).
bool LeStringJSON(std::string_view t, size_t& i, std::string& pTexto) {
  pTexto.clear();
  const auto hex4 = [&](size_t pos, char32_t& c) {
    if (pos + 4 > t.size()) return false;
    c = 0;
    for (size_t k = pos; k < pos + 4; ++k) {
      const int v = ValorHex(t[k]);
      if (v < 0) return false;
      c = c * 16 + static_cast<char32_t>(v);
    }
    return true;
  };
  for (++i; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '"') {
      ++i;
      return true;
    }
    if (static_cast<unsigned char>(c) < 0x20) return false;
    if (c != '\\') {
      pTexto += c;
      continue;
    }
    if (++i >= t.size()) return false;
    switch (t[i]) {
      case '"': pTexto += '"'; break;
      case '\\': pTexto += '\\'; break;
      case '/': pTexto += '/'; break;
      case 'b': pTexto += '\b'; break;
      case 'f': pTexto += '\f'; break;
      case 'n': pTexto += '\n'; break;
      case 'r': pTexto += '\r'; break;
      case 't': pTexto += '\t'; break;
      case 'u': {
        char32_t u = 0;
        if (!hex4(i + 1, u)) return false;
        i += 4;
        char32_t baixo = 0;
        if (u >= 0xD800 && u < 0xDC00 && i + 2 < t.size() && t[i + 1] == '\\' && t[i + 2] == 'u' &&
            hex4(i + 3, baixo) && baixo >= 0xDC00 && baixo < 0xE000) {
          u = 0x10000 + ((u - 0xD800) << 10) + (baixo - 0xDC00);
          i += 6;
        } else if (u >= 0xD800 && u < 0xE000) {
          u = 0xFFFD;  // a lone surrogate is no character
        }
        platform::AppendUtf8(pTexto, u);
        break;
      }
      default: return false;
    }
  }
  return false;
}

bool LeNumeroJSON(std::string_view t, size_t& i) {
  const auto digitos = [&] {
    const size_t inicio = i;
    while (i < t.size() && Classe(t[i]) == TClasse::Digito) ++i;
    return i - inicio;
  };
  if (i < t.size() && t[i] == '-') ++i;
  if (i < t.size() && t[i] == '0') {
    ++i;
  } else if (digitos() == 0) {
    return false;
  }
  if (i < t.size() && t[i] == '.') {
    ++i;
    if (digitos() == 0) return false;
  }
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (digitos() == 0) return false;
  }
  return true;
}

// --- The reader ---------------------------------------------------------------

class TMascarador {
 public:
  explicit TMascarador(size_t pTamanho) : FOrcamento(kVoltasDeTrabalho * pTamanho + 65536) {
    FRegras.NomeSecreto = [](std::string_view pNome) { return NomeSecreto(pNome); };
    FRegras.Aninhado = [this](std::string_view pTexto, int pNivel) {
      return Documento(pTexto, pNivel, {}, false);
    };
  }

  // `pBytes` met at level `pNivel` (0: the body), masked whole or withheld.
  TMascara Documento(std::string_view pBytes, int pNivel, std::string_view pContentType,
                     bool pCorpo);
  // A URL's query or fragment: a form whose keys may stand alone ("?wsdl").
  TMascara Consulta(std::string_view pTexto) {
    std::optional<TMascara> lido = Formulario(pTexto, 0, '&', true);
    return lido ? *std::move(lido) : TMascara::Retido("");
  }

 private:
  std::optional<TMascara> Reconhece(std::string_view pTexto, std::string_view pNucleo, int pNivel,
                                    std::string_view pContentType, bool pCorpo);
  TMascara XML(std::string_view pTexto, int pNivel);
  TMascara JSON(std::string_view pTexto, int pNivel);
  std::optional<TMascara> Formulario(std::string_view pTexto, int pNivel, char pSeparador,
                                     bool pChavesSoltas);
  std::optional<TMascara> Multipart(std::string_view pTexto, std::string pFronteira, int pNivel,
                                    bool pDeclarada);
  std::optional<TMascara> Parte(std::string_view pTexto, size_t pInicio, size_t pFim, int pNivel,
                                TTrocas& pTrocas);
  // A value that is no secret by its name, read as the document it may be:
  // its masked text, or nothing when unchanged.
  std::optional<std::string> Valor(std::string_view pTexto, int pNivel, TMascara& pFalha,
                                   std::string_view pContentType = {});

  TRegrasXML FRegras;
  size_t FOrcamento;
};

TMascara TMascarador::Documento(std::string_view pBytes, int pNivel, std::string_view pContentType,
                                bool pCorpo) {
  if (pBytes.size() > FOrcamento) return TMascara::Retido("a leitura passou do limite de trabalho");
  FOrcamento -= pBytes.size();
  TMascara decodificado = Decodifica(pBytes, ParametroDoCabecalho(pContentType, "charset"));
  if (!decodificado.Entendido) return decodificado;
  const std::string& texto = decodificado.Texto;
  const std::string_view nucleo = SemBrancos(texto);
  if (nucleo.empty()) return decodificado;
  if (pNivel > kAninhamentoMascara) {
    const bool documento = std::string_view("<{[").find(nucleo[0]) != npos ||
                           nucleo.starts_with("--") || nucleo.find('=') != npos;
    return TMascara::Mostrado(documento || TextoSuspeito(nucleo) ? std::string(kOculto) : texto);
  }
  std::optional<TMascara> lido = Reconhece(texto, nucleo, pNivel, pContentType, pCorpo);
  if (!lido) {
    if (pCorpo) return TMascara::Retido("formato não reconhecido");
    return TMascara::Mostrado(TextoSuspeito(nucleo) ? std::string(kOculto) : texto);
  }
  return *std::move(lido);
}

// The document `pNucleo` (the text `pTexto` without its blanks, which are
// written back around it) read by its first character, the content type or
// its first line; nothing when it is none of the documents read.
std::optional<TMascara> TMascarador::Reconhece(std::string_view pTexto, std::string_view pNucleo,
                                               int pNivel, std::string_view pContentType,
                                               bool pCorpo) {
  const size_t antes = static_cast<size_t>(pNucleo.data() - pTexto.data());
  const auto comBrancos = [&](TMascara pMascara) {
    if (!pMascara.Entendido) return pMascara;
    return TMascara::Mostrado(std::string(pTexto.substr(0, antes)) + pMascara.Texto +
                              std::string(pTexto.substr(antes + pNucleo.size())));
  };
  const char primeiro = pNucleo[0];
  if (primeiro == '{' || primeiro == '[') return comBrancos(JSON(pNucleo, pNivel));
  if (primeiro == '<' &&
      (pCorpo || (pNucleo.size() > 1 && (Classe(pNucleo[1]) != TClasse::Outro ||
                                         std::string_view("_:?!").find(pNucleo[1]) != npos))))
    return comBrancos(XML(pNucleo, pNivel));
  const std::string tipo = platform::AsciiLowerCase(pContentType.substr(0, pContentType.find(';')));
  if (SemEspacos(tipo).starts_with("multipart/")) {
    const std::string fronteira = ParametroDoCabecalho(pContentType, "boundary");
    if (!FronteiraValida(fronteira))
      return TMascara::Retido("multipart sem uma fronteira válida no tipo de conteúdo");
    return Multipart(pTexto, fronteira, pNivel, true);
  }
  if (pNucleo.starts_with("--"))
    if (auto multipart = Multipart(pNucleo, "", pNivel, false)) return comBrancos(*multipart);
  // Pairs split at ";" only where no "&" splits them.
  const char separador = pNucleo.find('&') != npos ? '&' : ';';
  if (auto formulario = Formulario(pNucleo, pNivel, separador, false))
    return comBrancos(*formulario);
  return std::nullopt;
}

// An XML declaration's encoding must be one this reading knows: the bytes were
// read by the rules above (the same for all ASCII the masking looks at), but a
// document in another encoding is not what it seems.
TMascara TMascarador::XML(std::string_view pTexto, int pNivel) {
  if (pTexto.starts_with("<?xml") && pTexto.size() > 5 && Branco(pTexto, 5) > 0) {
    const std::string_view declaracao = pTexto.substr(0, pTexto.find("?>"));
    const size_t encoding = declaracao.find("encoding");
    if (encoding != npos) {
      size_t i = encoding + 8;
      while (i < declaracao.size() && Branco(declaracao, i) == 1) ++i;
      if (i < declaracao.size() && declaracao[i] == '=') ++i;
      while (i < declaracao.size() && Branco(declaracao, i) == 1) ++i;
      const char aspa = i < declaracao.size() ? declaracao[i] : '\0';
      const size_t fim = aspa == '"' || aspa == '\'' ? declaracao.find(aspa, i + 1) : npos;
      const std::string_view nome =
          fim == npos ? std::string_view() : declaracao.substr(i + 1, fim - i - 1);
      if (fim == npos || CodificacaoPeloNome(nome) == TCodificacao::Desconhecida)
        return TMascara::Retido("XML na codificação " + NomeCitavel(nome) + ", que não é lida");
    }
  }
  return OcultaXML(pTexto, pNivel, FRegras);
}

std::optional<std::string> TMascarador::Valor(std::string_view pTexto, int pNivel, TMascara& pFalha,
                                              std::string_view pContentType) {
  if (pTexto.empty()) return std::nullopt;
  TMascara lido = Documento(pTexto, pNivel + 1, pContentType, false);
  if (!lido.Entendido) {
    pFalha = std::move(lido);
    return std::nullopt;
  }
  if (lido.Texto == pTexto) return std::nullopt;
  return std::move(lido.Texto);
}

TMascara TMascarador::JSON(std::string_view t, int pNivel) {
  struct TQuadro {
    bool Objeto;
    size_t Inicio;
    size_t Membros;        // the first of its members in `membros`
    bool Oculto;           // inside a value hidden whole
    bool ChaveSecreta;     // the member being read has a secret key
    bool ChaveDeNome;      // ... a key that names a pair's field
    bool PorNome = false;  // a member names a secret field: the others are hidden
  };
  struct TMembro {
    size_t Inicio;
    size_t Fim;
    bool Nome;
  };
  std::vector<TQuadro> pilha;
  std::vector<TMembro> membros;
  TTrocas trocas;
  std::string texto;
  TMascara falha = TMascara::Mostrado("");
  size_t i = 0;
  const auto invalido = [&] {
    return TMascara::Retido("JSON inválido na posição " + std::to_string(i + 1));
  };
  const auto pulaBrancos = [&] {
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n' || t[i] == '\r')) ++i;
  };
  const auto oculto = [&] {
    return !pilha.empty() && (pilha.back().Oculto || pilha.back().ChaveSecreta);
  };
  // A value read whole, from `pInicio` to `i`; `pString` its text when a string.
  const auto concluido = [&](size_t pInicio, const std::string* pString) {
    if (pilha.empty()) return true;
    TQuadro& pai = pilha.back();
    if (pai.Objeto) {
      const bool nome = pai.ChaveDeNome && pString != nullptr && NomeSecreto(*pString);
      membros.push_back({pInicio, i, nome});
      pai.PorNome = pai.PorNome || nome;
      if (nome) return true;
    }
    if (pai.Oculto) return true;
    if (pai.ChaveSecreta) {
      trocas.Troca(pInicio, i, "\"***\"");
      return true;
    }
    if (pString == nullptr) return true;
    if (auto mascarado = Valor(*pString, pNivel, falha))
      trocas.Troca(pInicio, i, EmJSON(*mascarado));
    return falha.Entendido;
  };
  enum class TEspera { Valor, ChaveOuFim, Chave, ValorOuFim, Depois } espera = TEspera::Valor;
  while (true) {
    pulaBrancos();
    if (espera == TEspera::Depois && pilha.empty()) {
      if (i != t.size()) return invalido();
      break;
    }
    if (i >= t.size()) return invalido();
    const char c = t[i];
    const bool fechaObjeto = c == '}' && !pilha.empty() && pilha.back().Objeto &&
                             (espera == TEspera::ChaveOuFim || espera == TEspera::Depois);
    const bool fechaLista = c == ']' && !pilha.empty() && !pilha.back().Objeto &&
                            (espera == TEspera::ValorOuFim || espera == TEspera::Depois);
    if (fechaObjeto || fechaLista) {
      ++i;
      const TQuadro quadro = pilha.back();
      pilha.pop_back();
      if (quadro.PorNome && !quadro.Oculto) {
        trocas.DescartaDesde(quadro.Inicio);
        for (size_t m = quadro.Membros; m < membros.size(); ++m)
          if (!membros[m].Nome) trocas.Troca(membros[m].Inicio, membros[m].Fim, "\"***\"");
      }
      if (quadro.Objeto) membros.resize(quadro.Membros);
      if (!concluido(quadro.Inicio, nullptr)) return falha;
      espera = TEspera::Depois;
      continue;
    }
    switch (espera) {
      case TEspera::Depois:
        if (c != ',') return invalido();
        ++i;
        espera = pilha.back().Objeto ? TEspera::Chave : TEspera::Valor;
        continue;
      case TEspera::ChaveOuFim:
      case TEspera::Chave: {
        if (c != '"' || !LeStringJSON(t, i, texto)) return invalido();
        pulaBrancos();
        if (i >= t.size() || t[i] != ':') return invalido();
        ++i;
        TQuadro& quadro = pilha.back();
        quadro.ChaveSecreta = !quadro.Oculto && NomeSecreto(texto);
        quadro.ChaveDeNome = !quadro.Oculto && NomeDeCampo(texto);
        espera = TEspera::Valor;
        continue;
      }
      case TEspera::Valor:
      case TEspera::ValorOuFim: break;
    }
    const size_t inicio = i;
    if (c == '{' || c == '[') {
      if (pilha.size() >= kProfundidadeJSON)
        return TMascara::Retido("JSON com mais de " + std::to_string(kProfundidadeJSON) +
                                " níveis");
      pilha.push_back({c == '{', i, membros.size(), oculto(), false, false});
      ++i;
      espera = c == '{' ? TEspera::ChaveOuFim : TEspera::ValorOuFim;
      continue;
    }
    bool lido = false;
    bool string = false;
    if (c == '"') {
      lido = LeStringJSON(t, i, texto);
      string = true;
    } else if (c == '-' || Classe(c) == TClasse::Digito) {
      lido = LeNumeroJSON(t, i);
    } else {
      for (const std::string_view literal : {"true", "false", "null"})
        if (t.substr(i).starts_with(literal)) {
          i += literal.size();
          lido = true;
        }
    }
    if (!lido) return invalido();
    if (!concluido(inicio, string ? &texto : nullptr)) return falha;
    espera = TEspera::Depois;
  }
  return TMascara::Mostrado(trocas.Aplica(t));
}

std::optional<TMascara> TMascarador::Formulario(std::string_view t, int pNivel, char pSeparador,
                                                bool pChavesSoltas) {
  if (!pChavesSoltas && t.find('=') == npos) return std::nullopt;
  TTrocas trocas;
  TMascara falha = TMascara::Mostrado("");
  for (size_t inicio = 0; inicio <= t.size();) {
    const size_t fim = std::min(t.find(pSeparador, inicio), t.size());
    const std::string_view par = t.substr(inicio, fim - inicio);
    const size_t igual = par.find('=');
    // A form written by hand may break its lines between pairs.
    const std::string_view chave = SemEspacos(par.substr(0, igual));
    if (!SemEspacos(par).empty()) {
      if (!ChaveSensata(chave)) return std::nullopt;
      if (igual == npos && !pChavesSoltas) return std::nullopt;
    }
    if (igual != npos) {
      const size_t valor = inicio + igual + 1;
      if (NomeSecreto(Decodificado(chave))) {
        trocas.Troca(valor, fim, std::string(kOculto));
      } else if (auto mascarado =
                     Valor(Decodificado(t.substr(valor, fim - valor)), pNivel, falha)) {
        trocas.Troca(valor, fim, Codificado(*mascarado));
      } else if (!falha.Entendido) {
        return falha;
      }
    }
    inicio = fim + 1;
  }
  return TMascara::Mostrado(trocas.Aplica(t));
}

// Where the delimiter "--<boundary>" starts a line at or after `pDe`, with only
// transport padding after it (or "--" that closes the body); npos when none.
size_t Delimitador(std::string_view t, std::string_view pDelimitador, size_t pDe) {
  const auto valido = [&](size_t pPos) {
    size_t i = pPos + pDelimitador.size();
    if (t.substr(i).starts_with("--")) return true;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
    return i == t.size() || t[i] == '\n' || t.substr(i).starts_with("\r\n");
  };
  if (t.substr(pDe).starts_with(pDelimitador) && valido(pDe)) return pDe;
  const std::string linha = "\n" + std::string(pDelimitador);
  for (size_t pos = t.find(linha, pDe); pos != npos; pos = t.find(linha, pos + 1))
    if (valido(pos + 1)) return pos + 1;
  return npos;
}

std::optional<TMascara> TMascarador::Multipart(std::string_view t, std::string pFronteira,
                                               int pNivel, bool pDeclarada) {
  if (!pDeclarada) {
    std::string_view linha = t.substr(0, t.find('\n'));
    if (linha.size() == t.size()) return std::nullopt;  // a delimiter and nothing else
    while (!linha.empty() && (linha.back() == '\r' || linha.back() == ' ' || linha.back() == '\t'))
      linha.remove_suffix(1);
    pFronteira = std::string(linha.substr(2));
    if (!FronteiraValida(pFronteira)) return std::nullopt;
  }
  const std::string delimitador = "--" + pFronteira;
  size_t d = Delimitador(t, delimitador, 0);
  if (d == npos) return TMascara::Retido("multipart sem a fronteira declarada");
  TTrocas trocas;
  TMascara falha = TMascara::Mostrado("");
  // The preamble and the epilogue are no part of the form; what they say is
  // read as any text.
  if (auto mascarado = Valor(t.substr(0, d), pNivel, falha))
    trocas.Troca(0, d, *mascarado);
  else if (!falha.Entendido)
    return falha;
  while (true) {
    size_t i = d + delimitador.size();
    if (t.substr(i).starts_with("--")) {
      const size_t epilogo = std::min(t.find('\n', i), t.size());
      if (auto mascarado = Valor(t.substr(epilogo), pNivel, falha))
        trocas.Troca(epilogo, t.size(), *mascarado);
      else if (!falha.Entendido)
        return falha;
      break;
    }
    i = t.find('\n', i);
    if (i == npos) break;  // cut short after a delimiter
    const size_t inicio = i + 1;
    const size_t proximo = Delimitador(t, delimitador, inicio);
    size_t fim = proximo == npos ? t.size() : proximo;
    if (proximo != npos && fim > inicio) {
      --fim;  // the line break before a delimiter belongs to it
      if (fim > inicio && t[fim - 1] == '\r') --fim;
    }
    if (auto retido = Parte(t, inicio, fim, pNivel, trocas)) return retido;
    if (proximo == npos) break;
    d = proximo;
  }
  return TMascara::Mostrado(trocas.Aplica(t));
}

// One part: its headers ("Name: value", folded lines included) up to a blank
// line, then its body. Nothing when it was read; the reason when not.
std::optional<TMascara> TMascarador::Parte(std::string_view t, size_t pInicio, size_t pFim,
                                           int pNivel, TTrocas& pTrocas) {
  const std::string_view parte = t.substr(pInicio, pFim - pInicio);
  if (parte.empty()) return std::nullopt;
  size_t corpo = npos;
  if (parte.starts_with("\r\n")) corpo = 2;
  if (parte.starts_with("\n")) corpo = 1;
  if (corpo == npos) {
    const size_t crlf = parte.find("\r\n\r\n");
    const size_t lf = parte.find("\n\n");
    if (crlf != npos && (lf == npos || crlf < lf)) corpo = crlf + 4;
    if (lf != npos && (crlf == npos || lf < crlf)) corpo = lf + 2;
  }
  if (corpo == npos) return TMascara::Retido("parte de multipart sem o fim dos cabeçalhos");
  struct TCabecalho {
    std::string Nome;
    size_t Valor;  // in `parte`
    size_t Fim;
  };
  std::vector<TCabecalho> cabecalhos;
  for (size_t linha = 0; linha < corpo;) {
    size_t fimLinha = std::min(parte.find('\n', linha), corpo);
    const size_t proxima = fimLinha + 1;
    if (fimLinha > linha && parte[fimLinha - 1] == '\r') --fimLinha;
    const std::string_view texto = parte.substr(linha, fimLinha - linha);
    if (texto.empty()) break;
    if (texto[0] == ' ' || texto[0] == '\t') {
      if (cabecalhos.empty()) return TMascara::Retido("parte de multipart com cabeçalho ilegível");
      cabecalhos.back().Fim = fimLinha;
    } else {
      const size_t doisPontos = texto.find(':');
      if (doisPontos == 0 || doisPontos == npos ||
          !std::all_of(texto.begin(), texto.begin() + static_cast<long>(doisPontos),
                       CaractereDeToken))
        return TMascara::Retido("parte de multipart com cabeçalho ilegível");
      size_t valor = linha + doisPontos + 1;
      while (valor < fimLinha && (parte[valor] == ' ' || parte[valor] == '\t')) ++valor;
      cabecalhos.push_back(
          {platform::AsciiLowerCase(texto.substr(0, doisPontos)), valor, fimLinha});
    }
    linha = proxima;
  }
  bool secreta = false;
  std::string tipo;
  for (const TCabecalho& cabecalho : cabecalhos) {
    const std::string_view valor = parte.substr(cabecalho.Valor, cabecalho.Fim - cabecalho.Valor);
    if (cabecalho.Nome == "content-disposition") {
      const auto nomes = ParametrosDoCabecalho(valor, "name");
      if (!nomes) return TMascara::Retido("parte de multipart com Content-Disposition ilegível");
      secreta = secreta || std::any_of(nomes->begin(), nomes->end(),
                                       [](const std::string& n) { return NomeSecreto(n); });
    } else if (cabecalho.Nome == "content-type") {
      tipo = valor;
    } else if (cabecalho.Nome == "content-transfer-encoding") {
      const std::string codificacao = platform::AsciiLowerCase(SemEspacos(valor));
      if (codificacao != "7bit" && codificacao != "8bit" && codificacao != "binary")
        return TMascara::Retido("parte de multipart codificada para transporte");
    } else if (NomeSecreto(cabecalho.Nome) && !valor.empty()) {
      pTrocas.Troca(pInicio + cabecalho.Valor, pInicio + cabecalho.Fim, std::string(kOculto));
    }
  }
  const std::string_view conteudo = parte.substr(corpo);
  if (conteudo.empty()) return std::nullopt;
  if (secreta) {
    pTrocas.Troca(pInicio + corpo, pFim, std::string(kOculto));
    return std::nullopt;
  }
  TMascara falha = TMascara::Mostrado("");
  if (auto mascarado = Valor(conteudo, pNivel, falha, tipo))
    pTrocas.Troca(pInicio + corpo, pFim, *mascarado);
  else if (!falha.Entendido)
    return falha;
  return std::nullopt;
}

}  // namespace

bool NomeSecreto(std::string_view pNome) { return TemPalavraSecreta(pNome, false); }

TMascara OcultaSegredosDocumento(std::string_view pCorpo, std::string_view pContentType) {
  if (pCorpo.size() > kCorpoMaximoMascara)
    return TMascara::Retido("corpo maior que o limite de " + std::to_string(kCorpoMaximoMascara) +
                            " bytes da leitura");
  if (pCorpo.empty()) return TMascara::Mostrado("");
  TMascarador mascarador(pCorpo.size());
  return mascarador.Documento(pCorpo, 0, pContentType, true);
}

namespace {

// A query or a fragment: a form of sensible names, else hidden whole.
std::string ConsultaSemSegredos(std::string_view pConsulta) {
  if (pConsulta.empty()) return {};
  TMascarador mascarador(pConsulta.size());
  TMascara lida = mascarador.Consulta(pConsulta);
  return lida.Entendido ? std::move(lida.Texto) : std::string(kOculto);
}

// A path whose segments may carry parameters ("/ws;jsessionid=x;senha=y").
std::string CaminhoSemSegredos(std::string_view pCaminho) {
  std::string caminho;
  for (size_t inicio = 0; inicio <= pCaminho.size();) {
    const size_t fim = std::min(pCaminho.find_first_of(";/", inicio), pCaminho.size());
    const std::string_view parametro = pCaminho.substr(inicio, fim - inicio);
    const size_t igual = parametro.find('=');
    const bool segredo = inicio > 0 && pCaminho[inicio - 1] == ';' && igual != npos &&
                         NomeSecreto(Decodificado(parametro.substr(0, igual)));
    caminho += segredo ? std::string(parametro.substr(0, igual + 1)) + std::string(kOculto)
                       : std::string(parametro);
    if (fim < pCaminho.size()) caminho += pCaminho[fim];
    inicio = fim + 1;
  }
  return caminho;
}

}  // namespace

std::string OcultaSegredosURL(std::string_view pURL) {
  // A scheme is followed by a colon and a slash; libcurl takes any number of
  // slashes after it ("http:/u:p@h", "http:///u:p@h") before the authority.
  size_t autoridade = 0;
  const size_t doisPontos = pURL.find(':');
  const bool esquema =
      doisPontos != npos && doisPontos > 0 && doisPontos + 1 < pURL.size() &&
      pURL[doisPontos + 1] == '/' && Classe(pURL[0]) != TClasse::Outro &&
      std::all_of(pURL.begin(), pURL.begin() + static_cast<long>(doisPontos), [](char c) {
        return Classe(c) != TClasse::Outro || c == '+' || c == '-' || c == '.';
      });
  if (esquema) {
    autoridade = doisPontos + 1;
    while (autoridade < pURL.size() && pURL[autoridade] == '/') ++autoridade;
  }
  const size_t fimAutoridade = std::min(pURL.find_first_of("/?#", autoridade), pURL.size());
  std::string url(pURL.substr(0, autoridade));
  const std::string_view usuarioEHost = pURL.substr(autoridade, fimAutoridade - autoridade);
  if (const size_t arroba = usuarioEHost.rfind('@'); arroba != npos)
    url += std::string(kOculto) + std::string(usuarioEHost.substr(arroba));
  else
    url += usuarioEHost;
  size_t fimCaminho = std::min(pURL.find_first_of("?#", fimAutoridade), pURL.size());
  url += CaminhoSemSegredos(pURL.substr(fimAutoridade, fimCaminho - fimAutoridade));
  if (fimCaminho < pURL.size() && pURL[fimCaminho] == '?') {
    const size_t fragmento = std::min(pURL.find('#', fimCaminho), pURL.size());
    url += '?' + ConsultaSemSegredos(pURL.substr(fimCaminho + 1, fragmento - fimCaminho - 1));
    fimCaminho = fragmento;
  }
  if (fimCaminho < pURL.size()) url += '#' + ConsultaSemSegredos(pURL.substr(fimCaminho + 1));
  return url;
}

std::string CorpoParaLog(std::string_view pCorpo, std::string_view pContentType) {
  const TMascara mascara = OcultaSegredosDocumento(pCorpo, pContentType);
  if (!mascara.Entendido)
    return "(corpo retido: " + std::to_string(pCorpo.size()) + " bytes, tipo " +
           (pContentType.empty() ? std::string("não informado") : std::string(pContentType)) +
           "; " + mascara.Motivo + ")";
  if (mascara.Texto.size() <= kCorpoNoLog) return mascara.Texto;
  size_t corte = kCorpoNoLog;
  while (corte > 0 && (static_cast<unsigned char>(mascara.Texto[corte]) & 0xC0) == 0x80) --corte;
  return mascara.Texto.substr(0, corte) + " (mais " + std::to_string(mascara.Texto.size() - corte) +
         " bytes omitidos)";
}

}  // namespace marvex
