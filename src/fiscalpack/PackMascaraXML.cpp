#include "fiscalpack/PackMascaraXML.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/CodePage.h"

namespace marvex {
namespace {

constexpr std::string_view kOculto = "***";
constexpr std::string_view kComentarioOculto = "<!--***-->";
constexpr size_t kProfundidadeMaxima = 256;

// A tag with up to this many attributes is checked for a repeated name pair by
// pair; a larger one through a set of its own, so that the check stays linear
// and no set left large by one tag is cleared again for every later tag.
constexpr size_t kAtributosSemConjunto = 16;

// The document cannot be read with certainty; it is withheld for this reason.
struct EIlegivel {
  std::string Motivo;
};

[[noreturn]] void Falha(std::string pMotivo) { throw EIlegivel{std::move(pMotivo)}; }

bool Branco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool CaractereXML(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
         (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

bool InicioDeNome(char32_t c) {
  return c == ':' || c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) ||
         (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) ||
         (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
         (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) ||
         (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0xEFFFF);
}

bool CaractereDeNome(char32_t c) {
  return InicioDeNome(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 ||
         (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

// Whether every byte sequence is UTF-8 (no overlong form, no surrogate) of a
// character XML allows: checked once, so that the reader decodes freely.
bool TextoValido(std::string_view pTexto) {
  for (size_t i = 0; i < pTexto.size();) {
    const auto byte = static_cast<unsigned char>(pTexto[i]);
    if (byte < 0x80) {
      if (!CaractereXML(byte)) return false;
      ++i;
      continue;
    }
    size_t tamanho = 0;
    char32_t codigo = 0;
    if (byte >= 0xC2 && byte <= 0xDF) {
      tamanho = 2;
      codigo = byte & 0x1F;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
      tamanho = 3;
      codigo = byte & 0x0F;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
      tamanho = 4;
      codigo = byte & 0x07;
    } else {
      return false;
    }
    if (pTexto.size() - i < tamanho) return false;
    for (size_t k = 1; k < tamanho; ++k) {
      const auto seguinte = static_cast<unsigned char>(pTexto[i + k]);
      if ((seguinte & 0xC0) != 0x80) return false;
      codigo = (codigo << 6) | (seguinte & 0x3F);
    }
    if ((tamanho == 3 && codigo < 0x800) || (tamanho == 4 && codigo < 0x10000)) return false;
    if (!CaractereXML(codigo)) return false;
    i += tamanho;
  }
  return true;
}

// The character at `pPos` of a text already found valid, and its length.
char32_t CodigoEm(std::string_view pTexto, size_t pPos, size_t& pTamanho) {
  const auto byte = static_cast<unsigned char>(pTexto[pPos]);
  pTamanho = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
  char32_t codigo = pTamanho == 1 ? byte : byte & (0x7F >> pTamanho);
  for (size_t k = 1; k < pTamanho; ++k)
    codigo = (codigo << 6) | (static_cast<unsigned char>(pTexto[pPos + k]) & 0x3F);
  return codigo;
}

// The name without its namespace prefix.
std::string_view NomeLocal(std::string_view pNome) {
  const size_t doisPontos = pNome.rfind(':');
  return doisPontos == std::string_view::npos ? pNome : pNome.substr(doisPontos + 1);
}

bool SoBrancos(std::string_view pTexto) {
  return std::all_of(pTexto.begin(), pTexto.end(), Branco);
}

std::string_view Aparado(std::string_view pTexto) {
  while (!pTexto.empty() && Branco(pTexto.front())) pTexto.remove_prefix(1);
  while (!pTexto.empty() && Branco(pTexto.back())) pTexto.remove_suffix(1);
  return pTexto;
}

// Text as an element's content: what a reader would take for markup escaped.
std::string EscapadoTexto(std::string_view pTexto) {
  std::string result;
  result.reserve(pTexto.size());
  for (const char c : pTexto) {
    switch (c) {
      case '&': result += "&amp;"; break;
      case '<': result += "&lt;"; break;
      case '>': result += "&gt;"; break;
      case '\r': result += "&#13;"; break;
      default: result += c;
    }
  }
  return result;
}

// Text as an attribute's value between `pAspas`: its blanks as references too,
// since a reader turns the literal ones into spaces.
std::string EscapadoAtributo(std::string_view pTexto, char pAspas) {
  std::string result;
  result.reserve(pTexto.size());
  for (const char c : pTexto) {
    switch (c) {
      case '&': result += "&amp;"; break;
      case '<': result += "&lt;"; break;
      case '>': result += "&gt;"; break;
      case '\t': result += "&#9;"; break;
      case '\n': result += "&#10;"; break;
      case '\r': result += "&#13;"; break;
      case '"': result += pAspas == '"' ? "&quot;" : "\""; break;
      case '\'': result += pAspas == '\'' ? "&apos;" : "'"; break;
      default: result += c;
    }
  }
  return result;
}

// Text as a CDATA section; a "]]>" in it closes one section and opens the next.
std::string ComoCDATA(std::string_view pTexto) {
  std::string result = "<![CDATA[";
  size_t inicio = 0;
  for (size_t fim = pTexto.find("]]>"); fim != std::string_view::npos;
       fim = pTexto.find("]]>", inicio)) {
    result += pTexto.substr(inicio, fim + 2 - inicio);
    result += "]]><![CDATA[";
    inicio = fim + 2;
  }
  result += pTexto.substr(inicio);
  return result + "]]>";
}

struct TAtributo {
  std::string_view Nome;
  size_t Inicio;  // of the value, after the quote
  size_t Fim;     // at the closing quote
};

// A piece of an element's text: character data, CDATA, a comment or a PI
// between two tags. A reader takes the text and CDATA of such a run as one
// string, so it is masked as one.
struct TPeca {
  enum TTipo { Texto, CDATA, Comentario, Instrucao } Tipo;
  size_t Inicio;
  size_t Fim;
};

// The name and value pairs written as elements, by the place of their start
// tags among the document's: found by a first reading, since the name may
// come after the value (<entry><value>x</value><key>password</key></entry>).
struct TPares {
  std::vector<bool> Par;   // an element with a child that names a secret
  std::vector<bool> Nome;  // that child, the one of its pair left as written
};

// An open element.
struct TElemento {
  std::string_view Nome;
  size_t Ordinal;  // the place of its start tag among the document's
  size_t Filhos = 0;
  bool Par = false;  // its other children are a secret's value
  // What the first reading learns of it.
  bool DeNome = false;        // its name is that of a pair's field
  bool TemTexto = false;      // it holds text that is not blank
  bool TextoSecreto = false;  // its text names a secret
  bool FilhoGuarda = false;   // its last child holds the name of a secret
  // Where its content starts, in the input and in the output, while shown.
  size_t InicioConteudo = 0;
  size_t SaidaConteudo = 0;
  bool Suspeito = false;  // a run of its text names or held a secret
};

// One reading of the document. The first (no pairs given) checks it and finds
// its name and value pairs; the second, given them, writes it masked.
class TLeitorXML {
 public:
  TLeitorXML(std::string_view pTexto, int pNivel, const TRegrasXML& pRegras, const TPares* pPares)
      : mTexto(pTexto), mNivel(pNivel), mRegras(pRegras), mPares(pPares) {}

  // Reads the whole document; raises EIlegivel when it does not read.
  void Le() {
    if (mPares != nullptr) mSaida.reserve(mTexto.size());
    Prologo();
    EtiquetaInicial();
    Conteudo();
    while (Diverso()) {
    }
    if (!NoFim()) Falha("XML com conteúdo após o elemento raiz");
    Copia(mTexto.size());
  }

  TPares& Pares() { return mLevantados; }
  std::string& Saida() { return mSaida; }

 private:
  bool Levantando() const { return mPares == nullptr; }

  // --- Output: the input copied by spans, with what is masked replaced ------

  void Copia(size_t pAte) {
    if (Levantando()) return;
    mSaida.append(mTexto, mCopiado, pAte - mCopiado);
    mCopiado = pAte;
  }

  void Substitui(size_t pInicio, size_t pFim, std::string_view pNovo) {
    if (Levantando()) return;
    Copia(pInicio);
    mSaida += pNovo;
    mCopiado = pFim;
  }

  // --- Scanning -------------------------------------------------------------

  bool NoFim() const { return mPos >= mTexto.size(); }
  bool Em(std::string_view pMarca) const { return mTexto.substr(mPos).starts_with(pMarca); }

  char Atual() const {
    if (NoFim()) Falha("XML incompleto");
    return mTexto[mPos];
  }

  void Espera(char c, const char* pMotivo) {
    if (Atual() != c) Falha(pMotivo);
    ++mPos;
  }

  size_t PulaBrancos() {
    const size_t inicio = mPos;
    while (!NoFim() && Branco(mTexto[mPos])) ++mPos;
    return mPos - inicio;
  }

  void EsperaBrancos() {
    if (PulaBrancos() == 0) Falha("XML com marcação malformada");
  }

  // Where the name that starts at `pPos` ends; `pPos` when none starts there.
  size_t FimDoNome(size_t pPos) const {
    size_t tamanho = 0;
    if (pPos >= mTexto.size() || !InicioDeNome(CodigoEm(mTexto, pPos, tamanho))) return pPos;
    for (pPos += tamanho; pPos < mTexto.size(); pPos += tamanho)
      if (!CaractereDeNome(CodigoEm(mTexto, pPos, tamanho))) break;
    return pPos;
  }

  std::string_view Nome() {
    const size_t fim = FimDoNome(mPos);
    if (fim == mPos) Falha(NoFim() ? "XML incompleto" : "XML com nome inválido");
    const std::string_view nome = mTexto.substr(mPos, fim - mPos);
    mPos = fim;
    return nome;
  }

  // Moves past the first `pFim` from here (the cursor never comes back, so
  // the searches of a document add up to one pass); where it starts.
  size_t Ate(std::string_view pFim) {
    const size_t achado = mTexto.find(pFim, mPos);
    if (achado == std::string_view::npos) Falha("XML incompleto");
    mPos = achado + pFim.size();
    return achado;
  }

  // A reference at `pPos` ("&"), read: what it stands for; `pPos` after it.
  char32_t Referencia(size_t& pPos) const {
    ++pPos;
    if (pPos < mTexto.size() && mTexto[pPos] == '#') {
      const bool hexa = ++pPos < mTexto.size() && mTexto[pPos] == 'x';
      if (hexa) ++pPos;
      char32_t codigo = 0;
      size_t digitos = 0;
      for (; pPos < mTexto.size(); ++pPos, ++digitos) {
        const char c = mTexto[pPos];
        const int valor = c >= '0' && c <= '9'           ? c - '0'
                          : hexa && c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : hexa && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                         : -1;
        if (valor < 0) break;
        // Past the last character the value no longer matters: kept small.
        codigo = std::min<char32_t>(codigo * (hexa ? 16 : 10) + valor, 0x110000);
      }
      if (digitos == 0 || pPos >= mTexto.size() || mTexto[pPos] != ';')
        Falha("XML com referência de caractere malformada");
      ++pPos;
      if (!CaractereXML(codigo)) Falha("XML com referência a caractere que o XML não admite");
      return codigo;
    }
    const size_t fim = FimDoNome(pPos);
    if (fim == pPos || fim >= mTexto.size() || mTexto[fim] != ';')
      Falha("XML com \"&\" fora de uma referência");
    const std::string_view nome = mTexto.substr(pPos, fim - pPos);
    pPos = fim + 1;
    if (nome == "lt") return '<';
    if (nome == "gt") return '>';
    if (nome == "amp") return '&';
    if (nome == "quot") return '"';
    if (nome == "apos") return '\'';
    // Entities declared in a DTD are never expanded: the cost of a document
    // would be its author's choice, and the subset is not written back.
    Falha("XML com entidade não definida");
  }

  // --- The parts of a document ----------------------------------------------

  // The declaration, kept as written: its pseudo-attributes in their order,
  // the version first.
  void Declaracao() {
    mPos += 5;
    constexpr std::array<std::string_view, 3> kNomes{"version", "encoding", "standalone"};
    size_t seguinte = 0;
    while (true) {
      const bool branco = PulaBrancos() > 0;
      if (Em("?>")) break;
      if (!branco) Falha("XML com declaração malformada");
      const std::string_view nome = Nome();
      while (seguinte > 0 && seguinte < kNomes.size() && kNomes[seguinte] != nome) ++seguinte;
      if (seguinte == kNomes.size() || kNomes[seguinte] != nome)
        Falha("XML com declaração malformada");
      ++seguinte;
      PulaBrancos();
      Espera('=', "XML com declaração malformada");
      PulaBrancos();
      Literal("XML com declaração malformada");
    }
    if (seguinte == 0) Falha("XML com declaração malformada");
    mPos += 2;
  }

  // A quoted literal, markup or references in it not allowed.
  void Literal(const char* pMotivo) {
    const char aspas = Atual();
    if (aspas != '"' && aspas != '\'') Falha(pMotivo);
    ++mPos;
    while (Atual() != aspas)
      if (mTexto[mPos++] == '<') Falha(pMotivo);
    ++mPos;
  }

  // A comment at "<!--": where it starts and ends.
  std::pair<size_t, size_t> Comentario() {
    const size_t inicio = mPos;
    mPos += 4;
    Ate("--");
    if (Atual() != '>') Falha("XML com \"--\" dentro de um comentário");
    ++mPos;
    return {inicio, mPos};
  }

  // A processing instruction at "<?": where it starts and ends.
  std::pair<size_t, size_t> Instrucao() {
    const size_t inicio = mPos;
    mPos += 2;
    const std::string_view alvo = Nome();
    if (alvo.size() == 3 && (alvo[0] | 0x20) == 'x' && (alvo[1] | 0x20) == 'm' &&
        (alvo[2] | 0x20) == 'l')
      Falha("XML com declaração fora do início");
    if (!Em("?>")) EsperaBrancos();
    Ate("?>");
    return {inicio, mPos};
  }

  // The PI that starts at `pInicio` as it is written back: its target, as an
  // element's name is, and never its data, which is free text like a comment's.
  std::string InstrucaoOculta(size_t pInicio) const {
    const size_t alvo = pInicio + 2;
    return "<?" + std::string(mTexto.substr(alvo, FimDoNome(alvo) - alvo)) + " ***?>";
  }

  // A comment, a PI or blanks outside the root element; false when none.
  bool Diverso() {
    if (PulaBrancos() > 0) return true;
    if (Em("<!--")) {
      const auto [inicio, fim] = Comentario();
      Substitui(inicio, fim, kComentarioOculto);
      return true;
    }
    if (Em("<?")) {
      const auto [inicio, fim] = Instrucao();
      Substitui(inicio, fim, InstrucaoOculta(inicio));
      return true;
    }
    return false;
  }

  void Prologo() {
    // A body often starts with a line break before its declaration: read as
    // if it began there.
    PulaBrancos();
    if (Em("<?xml") && mPos + 5 < mTexto.size() &&
        (Branco(mTexto[mPos + 5]) || mTexto[mPos + 5] == '?'))
      Declaracao();
    while (Diverso()) {
    }
    if (Em("<!DOCTYPE")) {
      Doctype();
      while (Diverso()) {
      }
    }
    if (NoFim()) Falha("XML sem elemento raiz");
    if (Atual() != '<') Falha("XML com texto fora do elemento raiz");
    if (mTexto.substr(mPos + 1).starts_with("!")) Falha("XML com marcação malformada");
  }

  // The document type, written back without its internal subset: what that
  // subset declares (entities, attribute defaults) could hold a secret and is
  // never applied here.
  void Doctype() {
    const size_t inicio = mPos;
    mPos += 9;
    EsperaBrancos();
    Nome();
    if (PulaBrancos() > 0 && (Em("SYSTEM") || Em("PUBLIC"))) {
      const bool publico = Em("PUBLIC");
      mPos += 6;
      EsperaBrancos();
      Literal("XML com DOCTYPE malformado");
      if (publico) {
        EsperaBrancos();
        Literal("XML com DOCTYPE malformado");
      }
      // What an external subset declares is not read here, and its attribute
      // defaults would change what the elements say (a name attribute given
      // to every <add>); its address may carry a user and password.
      Falha("XML com DTD externa, que não é lida");
    }
    if (Atual() == '[') {
      size_t antes = mPos;
      while (antes > inicio && Branco(mTexto[antes - 1])) --antes;
      ++mPos;
      SubconjuntoInterno();
      PulaBrancos();
      Espera('>', "XML com DOCTYPE malformado");
      Copia(antes);
      if (!Levantando()) mSaida += '>';
      mCopiado = mPos;
      return;
    }
    Espera('>', "XML com DOCTYPE malformado");
  }

  // Read only to find where it ends: declarations (their quoted literals may
  // hold "]" or ">"), comments and PIs. A parameter entity reference could
  // declare anything, attribute defaults included: it is not read.
  void SubconjuntoInterno() {
    while (true) {
      PulaBrancos();
      if (Atual() == ']') {
        ++mPos;
        return;
      }
      if (Em("<!--")) {
        Comentario();
      } else if (Em("<?")) {
        Instrucao();
      } else if (Em("<!")) {
        DeclaracaoDeMarcacao();
      } else if (Atual() == '%') {
        Falha("XML com referência a entidade de parâmetro no DOCTYPE");
      } else {
        Falha("XML com DOCTYPE malformado");
      }
    }
  }

  // A declaration of the internal subset. An attribute default (a literal in
  // an ATTLIST) gives elements attributes they do not show, <add value="x"/>
  // a key="Password": the document is not what it seems, and is withheld.
  void DeclaracaoDeMarcacao() {
    mPos += 2;
    const std::string_view tipo = Nome();
    if (tipo != "ELEMENT" && tipo != "ATTLIST" && tipo != "ENTITY" && tipo != "NOTATION")
      Falha("XML com DOCTYPE malformado");
    while (Atual() != '>') {
      const char c = mTexto[mPos++];
      if (c == '"' || c == '\'') {
        if (tipo == "ATTLIST") Falha("XML com valor padrão de atributo declarado no DOCTYPE");
        while (Atual() != c) ++mPos;
        ++mPos;
      } else if (c == '<') {
        Falha("XML com DOCTYPE malformado");
      } else if (c == '%' && FimDoNome(mPos) > mPos) {
        Falha("XML com referência a entidade de parâmetro no DOCTYPE");
      }
    }
    ++mPos;
  }

  void Conteudo() {
    while (!mPilha.empty()) {
      if (Atual() != '<') {
        Texto();
      } else if (Em("</")) {
        FechaTexto();
        EtiquetaFinal();
      } else if (Em("<!--")) {
        const auto [inicio, fim] = Comentario();
        mPecas.push_back({TPeca::Comentario, inicio, fim});
      } else if (Em("<![CDATA[")) {
        const size_t inicio = mPos;
        mPos += 9;
        Ate("]]>");
        mPecas.push_back({TPeca::CDATA, inicio, mPos});
      } else if (Em("<?")) {
        const auto [inicio, fim] = Instrucao();
        mPecas.push_back({TPeca::Instrucao, inicio, fim});
      } else if (Em("<!")) {
        Falha("XML com marcação malformada");
      } else {
        FechaTexto();
        AntesDoFilho();
        EtiquetaInicial();
      }
    }
  }

  void Texto() {
    const size_t inicio = mPos;
    while ((mPos = std::min(mTexto.find_first_of("<&]", mPos), mTexto.size())) < mTexto.size() &&
           mTexto[mPos] != '<') {
      if (mTexto[mPos] == '&')
        Referencia(mPos);
      else if (Em("]]>"))
        Falha("XML com \"]]>\" no texto");
      else
        ++mPos;
    }
    mPecas.push_back({TPeca::Texto, inicio, mPos});
  }

  void EtiquetaInicial() {
    ++mPos;
    const std::string_view nome = Nome();
    mAtributos.clear();
    bool vazio = false;
    while (true) {
      const bool branco = PulaBrancos() > 0;
      if (Atual() == '>' || Em("/>")) {
        vazio = Atual() == '/';
        mPos += vazio ? 2 : 1;
        break;
      }
      if (!branco) Falha("XML com etiqueta malformada");
      TAtributo atributo{Nome(), 0, 0};
      PulaBrancos();
      Espera('=', "XML com atributo sem valor");
      PulaBrancos();
      ValorDeAtributo(atributo);
      mAtributos.push_back(atributo);
    }
    SemRepeticao();
    if (mPilha.size() + 1 > kProfundidadeMaxima) Falha("XML com mais de 256 níveis de elementos");
    TElemento elemento{nome, mOrdinal++};
    bool ocultaConteudo = false;
    if (Levantando()) {
      mLevantados.Par.push_back(false);
      mLevantados.Nome.push_back(false);
      elemento.DeNome = mRegras.NomeDeCampo(NomeLocal(nome));
    } else if (mNivelOculto == 0) {
      // The value of a pair: every child of its element but the one that
      // names it, and every attribute of that element and of those children.
      const bool valor = !mPilha.empty() && mPilha.back().Par && !mPares->Nome[elemento.Ordinal];
      elemento.Par = mPares->Par[elemento.Ordinal];
      ocultaConteudo = MascaraEtiqueta(nome, valor || elemento.Par) || valor;
    }
    if (vazio) return;
    mNomesAbertos += elemento.DeNome ? 1 : 0;
    mPilha.push_back(elemento);
    if (ocultaConteudo) {
      mNivelOculto = mPilha.size();
      mInicioOculto = mPos;
    } else if (!Levantando() && mNivelOculto == 0) {
      Copia(mPos);
      mPilha.back().InicioConteudo = mPos;
      mPilha.back().SaidaConteudo = mSaida.size();
    }
  }

  void ValorDeAtributo(TAtributo& pAtributo) {
    const char aspas = Atual();
    if (aspas != '"' && aspas != '\'') Falha("XML com valor de atributo sem aspas");
    pAtributo.Inicio = ++mPos;
    while (Atual() != aspas) {
      if (mTexto[mPos] == '<') Falha("XML com \"<\" em valor de atributo");
      if (mTexto[mPos] == '&')
        Referencia(mPos);
      else
        ++mPos;
    }
    pAtributo.Fim = mPos++;
  }

  void SemRepeticao() const {
    const auto repetido = [] { Falha("XML com atributo repetido"); };
    if (mAtributos.size() <= kAtributosSemConjunto) {
      for (size_t i = 0; i < mAtributos.size(); ++i)
        for (size_t j = 0; j < i; ++j)
          if (mAtributos[i].Nome == mAtributos[j].Nome) repetido();
      return;
    }
    std::unordered_set<std::string_view> nomes;
    nomes.reserve(mAtributos.size());
    for (const TAtributo& atributo : mAtributos)
      if (!nomes.insert(atributo.Nome).second) repetido();
  }

  // Masks the attributes of a start tag just read, every value when `pTodos`;
  // whether the element's content is to be hidden (its name, or a name
  // attribute's value, is secret).
  bool MascaraEtiqueta(std::string_view pNome, bool pTodos) {
    std::string lido;
    const TAtributo* nomeador = nullptr;
    for (const TAtributo& atributo : mAtributos) {
      if (mRegras.NomeDeCampo(NomeLocal(atributo.Nome)) &&
          mRegras.NomeSecreto(Aparado(Lido(atributo.Inicio, atributo.Fim, true, lido)))) {
        nomeador = &atributo;
        break;
      }
    }
    for (const TAtributo& atributo : mAtributos) {
      if (pTodos || mRegras.NomeSecreto(NomeLocal(atributo.Nome)) ||
          (nomeador != nullptr && &atributo != nomeador)) {
        if (atributo.Fim > atributo.Inicio) Substitui(atributo.Inicio, atributo.Fim, kOculto);
      } else if (&atributo != nomeador) {
        const std::string_view valor = Lido(atributo.Inicio, atributo.Fim, true, lido);
        const char aspas = mTexto[atributo.Fim];
        if (const auto novo = Aninhado(valor))
          Substitui(atributo.Inicio, atributo.Fim, EscapadoAtributo(*novo, aspas));
      }
    }
    return nomeador != nullptr || mRegras.NomeSecreto(NomeLocal(pNome));
  }

  void EtiquetaFinal() {
    const size_t inicio = mPos;
    mPos += 2;
    const std::string_view nome = Nome();
    PulaBrancos();
    Espera('>', "XML com etiqueta de fechamento malformada");
    if (nome != mPilha.back().Nome)
      Falha("XML com etiqueta de fechamento que não é a do elemento aberto");
    if (mNivelOculto == mPilha.size()) {
      if (inicio > mInicioOculto) Substitui(mInicioOculto, inicio, kOculto);
      mNivelOculto = 0;
    }
    const TElemento elemento = mPilha.back();
    mPilha.pop_back();
    if (Levantando()) Levantado(elemento);
  }

  // --- Pairs written as elements (the first reading) ------------------------

  // An element just closed: whether it holds the name of a secret, as text
  // alone (references read, blanks around it) or through an only child
  // (<key><string>password</string></key>), and so whether its parent is a pair.
  void Levantado(const TElemento& pElemento) {
    if (pElemento.Par) mLevantados.Par[pElemento.Ordinal] = true;
    mNomesAbertos -= pElemento.DeNome ? 1 : 0;
    if (mPilha.empty()) return;
    TElemento& pai = mPilha.back();
    pai.FilhoGuarda = pElemento.Filhos == 0
                          ? pElemento.TextoSecreto
                          : pElemento.Filhos == 1 && !pElemento.TemTexto && pElemento.FilhoGuarda;
    if (pai.FilhoGuarda && pElemento.DeNome && !pai.Par) {
      pai.Par = true;
      mLevantados.Nome[pElemento.Ordinal] = true;
    }
  }

  // A run of text: only inside the field of a pair (or what it wraps) does
  // its text matter to the first reading.
  void LevantaTexto() {
    if (mNomesAbertos == 0) return;
    std::string buffer;
    const std::string_view texto = TextoDaCorrida(buffer);
    if (SoBrancos(texto)) return;
    TElemento& elemento = mPilha.back();
    elemento.TemTexto = true;
    elemento.TextoSecreto = elemento.Filhos == 0 && mRegras.NomeSecreto(Aparado(texto));
  }

  // --- Text -----------------------------------------------------------------

  // What a reader makes of the text between `pInicio` and `pFim`: its
  // references read, its line ends as "\n", and, in an attribute, its blanks
  // as spaces. A view of the input when that is the same, else `pBuffer`.
  std::string_view Lido(size_t pInicio, size_t pFim, bool pAtributo, std::string& pBuffer) const {
    const std::string_view texto = mTexto.substr(pInicio, pFim - pInicio);
    const bool igual = texto.find_first_of(pAtributo ? "&\r\n\t" : "&\r") == std::string_view::npos;
    if (igual) return texto;
    pBuffer.clear();
    AcrescentaLido(pInicio, pFim, pAtributo, true, pBuffer);
    return pBuffer;
  }

  void AcrescentaLido(size_t pInicio, size_t pFim, bool pAtributo, bool pReferencias,
                      std::string& pDestino) const {
    for (size_t i = pInicio; i < pFim;) {
      const char c = mTexto[i];
      if (c == '&' && pReferencias) {
        platform::AppendUtf8(pDestino, Referencia(i));
        continue;
      }
      ++i;
      if (c == '\r' && i < pFim && mTexto[i] == '\n') ++i;
      if (c == '\r' || c == '\n' || (pAtributo && c == '\t'))
        pDestino += pAtributo ? ' ' : '\n';
      else
        pDestino += c;
    }
  }

  // The text a reader takes from the run of pieces: its text and CDATA as one.
  std::string_view TextoDaCorrida(std::string& pBuffer) const {
    if (mPecas.size() == 1 && mPecas[0].Tipo == TPeca::Texto)
      return Lido(mPecas[0].Inicio, mPecas[0].Fim, false, pBuffer);
    for (const TPeca& peca : mPecas) {
      if (peca.Tipo == TPeca::Texto) AcrescentaLido(peca.Inicio, peca.Fim, false, true, pBuffer);
      if (peca.Tipo == TPeca::CDATA)
        AcrescentaLido(peca.Inicio + 9, peca.Fim - 3, false, false, pBuffer);
    }
    return pBuffer;
  }

  // Text that is no secret by its name through the rest of the masking: its
  // new form when that changed it, nothing when it stays as written.
  std::optional<std::string> Aninhado(std::string_view pTexto) const {
    if (SoBrancos(pTexto)) return std::nullopt;
    TMascara mascara = mRegras.Aninhado(pTexto, mNivel + 1);
    if (!mascara.Entendido) Falha(std::move(mascara.Motivo));
    if (mascara.Texto == pTexto) return std::nullopt;
    return std::move(mascara.Texto);
  }

  // Masks the run of pieces between two tags, unless inside hidden content.
  void FechaTexto() {
    if (mPecas.empty()) return;
    if (Levantando())
      LevantaTexto();
    else if (mNivelOculto == 0)
      MascaraTexto();
    mPecas.clear();
  }

  void MascaraTexto() {
    TElemento& elemento = mPilha.back();
    std::string buffer;
    const std::string_view texto = TextoDaCorrida(buffer);
    if (elemento.Par) {
      if (SoBrancos(texto))
        OcultaMarcas();
      else
        Substitui(mPecas.front().Inicio, mPecas.back().Fim, kOculto);
      return;
    }
    const std::optional<std::string> novo = Aninhado(texto);
    if (novo)
      Substitui(mPecas.front().Inicio, mPecas.back().Fim, Reescrito(*novo));
    else
      OcultaMarcas();
    // A bare secret name is shown as text ("password" as a grant type), but
    // not beside a child that may hold what it names.
    if (novo || (!SoBrancos(texto) && mRegras.NomeSecreto(Aparado(texto)))) {
      elemento.Suspeito = true;
      if (elemento.Filhos > 0) OcultaConteudo();
    }
  }

  // The comments and PIs of a run whose text stays as written.
  void OcultaMarcas() {
    for (const TPeca& peca : mPecas) {
      if (peca.Tipo == TPeca::Comentario) Substitui(peca.Inicio, peca.Fim, kComentarioOculto);
      if (peca.Tipo == TPeca::Instrucao)
        Substitui(peca.Inicio, peca.Fim, InstrucaoOculta(peca.Inicio));
    }
  }

  // A run whose text changed: one CDATA section stays one; anything else is
  // written as escaped text, the PIs and comments that split it after it.
  std::string Reescrito(std::string_view pNovo) const {
    if (mPecas.size() == 1 && mPecas[0].Tipo == TPeca::CDATA) return ComoCDATA(pNovo);
    std::string result = EscapadoTexto(pNovo);
    for (const TPeca& peca : mPecas) {
      if (peca.Tipo == TPeca::Comentario) result += kComentarioOculto;
      if (peca.Tipo == TPeca::Instrucao) result += InstrucaoOculta(peca.Inicio);
    }
    return result;
  }

  // A child element starts in the open element: mixed content whose text
  // names or held a secret is hidden whole, since that text may say what the
  // child holds (<p>senha: <b>x</b></p>).
  void AntesDoFilho() {
    TElemento& pai = mPilha.back();
    if (!Levantando() && mNivelOculto == 0 && pai.Suspeito) OcultaConteudo();
    ++pai.Filhos;
    pai.FilhoGuarda = false;
  }

  // Hides the whole content of the open element from here to its end tag,
  // what was already written of it dropped.
  void OcultaConteudo() {
    const TElemento& elemento = mPilha.back();
    mSaida.resize(elemento.SaidaConteudo);
    mCopiado = mInicioOculto = elemento.InicioConteudo;
    mNivelOculto = mPilha.size();
  }

  const std::string_view mTexto;
  const int mNivel;
  const TRegrasXML& mRegras;
  const TPares* const mPares;  // the pairs found; nothing in the first reading
  TPares mLevantados;          // the first reading's finds
  size_t mPos = 0;
  std::string mSaida;
  size_t mCopiado = 0;  // the input up to here is in mSaida
  std::vector<TElemento> mPilha;
  size_t mOrdinal = 0;       // start tags read
  size_t mNomesAbertos = 0;  // open elements named as a pair's field
  size_t mNivelOculto = 0;   // depth of the element whose content is hidden; 0: none
  size_t mInicioOculto = 0;
  std::vector<TPeca> mPecas;
  std::vector<TAtributo> mAtributos;
};

}  // namespace

TMascara OcultaXML(std::string_view pTexto, int pNivel, const TRegrasXML& pRegras) {
  if (!TextoValido(pTexto)) return TMascara::Retido("XML com caractere inválido ou fora do UTF-8");
  try {
    TLeitorXML levantamento(pTexto, pNivel, pRegras, nullptr);
    levantamento.Le();
    TLeitorXML leitor(pTexto, pNivel, pRegras, &levantamento.Pares());
    leitor.Le();
    return TMascara::Mostrado(std::move(leitor.Saida()));
  } catch (const EIlegivel& erro) {
    // The document is withheld whole; the reason names no part of its text.
    return TMascara::Retido(erro.Motivo);
  }
}

}  // namespace marvex
