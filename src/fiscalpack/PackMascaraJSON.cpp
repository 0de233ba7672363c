/*
 * Masks a JSON text in one left-to-right pass, steered by what it expects next (a value, a key, a
 * key or a close, a value or a close, a comma or a close) and by a stack of open objects and
 * lists. Each value read whole goes to concluido, which records a replacement in trocas: "***"
 * under a secret key or inside a hidden container, or else the masked form of an ordinary string,
 * quoted again by EmJSON. Object members are also listed in membros, so that when an object closes
 * with a name-like key holding a secret name, its other members can be hidden. The replacements
 * are applied to the input only after the whole text has read.
 */
#include "fiscalpack/PackMascaraJSON.h"

#include <string>
#include <vector>

#include "fiscalpack/PackMascaraDocumento.h"
#include "fiscalpack/PackMascaraNomes.h"
#include "fiscalpack/PackMascaraTexto.h"
#include "platform/CodePage.h"

namespace marvex::mascara {
namespace {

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
    // A backslash as the last character leaves the string unclosed.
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

// Advances `i` past a JSON number and says whether it is one. A leading zero takes no more integer
// digits, so in "012" only "0" is read and the "1" then fails where a comma is expected. "1.",
// "1e" and a lone "-" are rejected, because a sign, a fraction or an exponent needs a digit after
// it.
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

}  // namespace

TMascara OcultaJSON(std::string_view t, int pNivel, TMascarador& pMascarador) {
  // One open object or list. Inicio is the position of its opening bracket: the start of the span
  // it is replaced over when it is itself a hidden value.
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
  // Filled in by TMascarador::Valor when it gives back no masked text; its Entendido flag decides
  // whether reading goes on or this value is returned as the result.
  TMascara falha = TMascara::Mostrado("");
  size_t i = 0;
  const auto invalido = [&] {
    return TMascara::Retido("JSON inválido na posição " + std::to_string(i + 1));
  };
  const auto pulaBrancos = [&] {
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n' || t[i] == '\r')) ++i;
  };
  // Whether a container opened now lies inside a hidden value. Its frame then starts hidden, so no
  // key or value inside it is judged, and only its whole span is replaced when it closes:
  // {"senha":{"a":1}} becomes {"senha":"***"}.
  const auto oculto = [&] {
    return !pilha.empty() && (pilha.back().Oculto || pilha.back().ChaveSecreta);
  };
  // A value read whole, from `pInicio` to `i`; `pString` its text when a string.
  const auto concluido = [&](size_t pInicio, const std::string* pString) {
    if (pilha.empty()) return true;
    TQuadro& pai = pilha.back();
    if (pai.Objeto) {
      // A member whose key names a field and whose string value is itself a secret name, such as
      // "name" in {"name":"senha","value":"1"}, is marked and stays visible; the object's other
      // members are hidden when it closes.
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
    if (auto mascarado = pMascarador.Valor(*pString, pNivel, falha))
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
    // A closing bracket is accepted right after the opening one or after a value, never after a
    // comma, so a trailing comma is invalid.
    const bool fechaObjeto = c == '}' && !pilha.empty() && pilha.back().Objeto &&
                             (espera == TEspera::ChaveOuFim || espera == TEspera::Depois);
    const bool fechaLista = c == ']' && !pilha.empty() && !pilha.back().Objeto &&
                            (espera == TEspera::ValorOuFim || espera == TEspera::Depois);
    if (fechaObjeto || fechaLista) {
      ++i;
      const TQuadro quadro = pilha.back();
      pilha.pop_back();
      // The marked name members stay visible; every other member value recorded in membros since
      // this object opened becomes "***".
      if (quadro.PorNome && !quadro.Oculto) {
        trocas.DescartaDesde(quadro.Inicio);
        for (size_t m = quadro.Membros; m < membros.size(); ++m)
          if (!membros[m].Nome) trocas.Troca(membros[m].Inicio, membros[m].Fim, "\"***\"");
      }
      // Dropping the closed object's members keeps membros to the members of objects still open,
      // so a parent's later close sees only its own.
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
        // Keys inside a hidden value are not judged; both flags hold until this object's next key.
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
    // Anything else where a value is expected is invalid; the reason gives `i` counted from 1.
    if (!lido) return invalido();
    if (!concluido(inicio, string ? &texto : nullptr)) return falha;
    espera = TEspera::Depois;
  }
  return TMascara::Mostrado(trocas.Aplica(t));
}

}  // namespace marvex::mascara
