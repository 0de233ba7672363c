/*
 * Masks a multipart body. OcultaMultipart finds each delimiter line, "--" followed by the
 * boundary, through Delimitador; it reads the preamble and the epilogue as plain text through
 * TMascarador::Valor and hands each part between two delimiters to Parte. Parte splits a part into
 * its headers and its body, and reads the name parameters of Content-Disposition through
 * ParametrosDoCabecalho and LeParametro. It then hides the body, withholds a transfer encoding it
 * does not read, or passes the body to Valor with the part's content type. All of these record
 * their replacements in one TTrocas over the original text, which is applied only once every part
 * has read.
 */
#include "fiscalpack/PackMascaraMultipart.h"

#include <algorithm>
#include <vector>

#include "fiscalpack/PackMascaraDocumento.h"
#include "fiscalpack/PackMascaraNomes.h"
#include "fiscalpack/PackMascaraTexto.h"
#include "platform/CodePage.h"

namespace marvex::mascara {

namespace {

// The characters RFC 2046 allows in a boundary: letters, digits and the listed punctuation, space
// included.
bool CaractereDeFronteira(char c) {
  return Classe(c) != TClasse::Outro || std::string_view("'()+_,-./:=? ").find(c) != npos;
}

}  // namespace

bool FronteiraValida(std::string_view pFronteira) {
  return !pFronteira.empty() && pFronteira.size() <= kFronteiraMaxima && pFronteira.back() != ' ' &&
         std::all_of(pFronteira.begin(), pFronteira.end(), CaractereDeFronteira);
}

namespace {

// The token characters of a MIME header, used for header names and parameter names.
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
  // In a quoted value a backslash takes the next character as it is, so "a\"b" gives a"b; a quote
  // that is never closed fails.
  if (i < v.size() && v[i] == '"') {
    for (++i; i < v.size() && v[i] != '"'; ++i) {
      if (v[i] == '\\' && i + 1 < v.size()) ++i;
      pValor += v[i];
    }
    if (i >= v.size()) return false;
    ++i;
  } else {
    // An unquoted value ends at ';', a blank or a quote, and it must not be empty.
    const size_t valor = i;
    while (i < v.size() && v[i] != ';' && v[i] != ' ' && v[i] != '\t' && v[i] != '"') ++i;
    if (i == valor) return false;
    pValor = v.substr(valor, i - valor);
  }
  // name*=UTF-8''caf%C3%A9, for example, gives the name "name" and the UTF-8 bytes of "café". An
  // ISO-8859-1 value is converted through platform::AnsiToUtf8, and any other charset keeps the
  // decoded bytes. A "%" without two hex digits after it stays as it is.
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
  // The leading type token ("form-data", "multipart/form-data") is skipped unchecked. Each later
  // parameter must follow a ';', and a trailing ';' still reads.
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
    // Every parameter with the wanted name is kept, so a repeated name is judged in each of its
    // copies.
    if (nome == pNome) valores.push_back(std::move(valor));
  }
}

// Where the delimiter "--<boundary>" starts a line at or after `pDe`, with only
// transport padding after it (or "--" that closes the body); npos when none.
size_t Delimitador(std::string_view t, std::string_view pDelimitador, size_t pDe) {
  // A delimiter counts only when it is followed by "--" (the closing one) or by blanks up to a
  // line break or the end: "--abcdef" is no delimiter for the boundary "abc".
  const auto valido = [&](size_t pPos) {
    size_t i = pPos + pDelimitador.size();
    if (t.substr(i).starts_with("--")) return true;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
    return i == t.size() || t[i] == '\n' || t.substr(i).starts_with("\r\n");
  };
  if (t.substr(pDe).starts_with(pDelimitador) && valido(pDe)) return pDe;
  // Past `pDe` a delimiter must follow a '\n'; the position returned is that of its first '-'.
  const std::string linha = "\n" + std::string(pDelimitador);
  for (size_t pos = t.find(linha, pDe); pos != npos; pos = t.find(linha, pos + 1))
    if (valido(pos + 1)) return pos + 1;
  return npos;
}

// One part: its headers ("Name: value", folded lines included) up to a blank
// line, then its body. Nothing when it was read; the reason when not.
std::optional<TMascara> Parte(std::string_view t, size_t pInicio, size_t pFim, int pNivel,
                              TTrocas& pTrocas, TMascarador& pMascarador) {
  const std::string_view parte = t.substr(pInicio, pFim - pInicio);
  if (parte.empty()) return std::nullopt;
  size_t corpo = npos;
  // A part with no headers starts with its blank line. Otherwise the body starts after the first
  // blank line, whichever of CRLF CRLF and LF LF comes first.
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
    // Capping at `corpo` keeps the scan out of the body; a CR before the LF is then dropped from
    // the line.
    size_t fimLinha = std::min(parte.find('\n', linha), corpo);
    const size_t proxima = fimLinha + 1;
    if (fimLinha > linha && parte[fimLinha - 1] == '\r') --fimLinha;
    const std::string_view texto = parte.substr(linha, fimLinha - linha);
    if (texto.empty()) break;
    // A line starting with a blank continues the previous header, whose value then runs to this
    // line's end, line breaks included; such a line with no header before it is unreadable.
    if (texto[0] == ' ' || texto[0] == '\t') {
      if (cabecalhos.empty()) return TMascara::Retido("parte de multipart com cabeçalho ilegível");
      cabecalhos.back().Fim = fimLinha;
    } else {
      const size_t doisPontos = texto.find(':');
      // A header name must be a non-empty token before the first ':'; its value starts after the
      // blanks that follow that ':'.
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
      // Only the identity encodings leave the body as plain text, so a part in any other encoding
      // is withheld.
      const std::string codificacao = platform::AsciiLowerCase(SemEspacos(valor));
      if (codificacao != "7bit" && codificacao != "8bit" && codificacao != "binary")
        return TMascara::Retido("parte de multipart codificada para transporte");
    } else if (NomeSecreto(cabecalho.Nome) && !valor.empty()) {
      pTrocas.Troca(pInicio + cabecalho.Valor, pInicio + cabecalho.Fim, std::string(kOculto));
    }
  }
  const std::string_view conteudo = parte.substr(corpo);
  // An empty body is left as it is, even in a secret part.
  if (conteudo.empty()) return std::nullopt;
  if (secreta) {
    pTrocas.Troca(pInicio + corpo, pFim, std::string(kOculto));
    return std::nullopt;
  }
  TMascara falha = TMascara::Mostrado("");
  // The part's own Content-Type, empty when it has none, is passed to Valor with the body.
  if (auto mascarado = pMascarador.Valor(conteudo, pNivel, falha, tipo))
    pTrocas.Troca(pInicio + corpo, pFim, *mascarado);
  else if (!falha.Entendido)
    return falha;
  return std::nullopt;
}

}  // namespace

std::string ParametroDoCabecalho(std::string_view pValor, std::string_view pNome) {
  const auto valores = ParametrosDoCabecalho(pValor, pNome);
  return valores && !valores->empty() ? valores->front() : std::string();
}

std::optional<TMascara> OcultaMultipart(std::string_view t, std::string pFronteira, int pNivel,
                                        bool pDeclarada, TMascarador& pMascarador) {
  if (!pDeclarada) {
    // With no declared boundary, the first line must be the delimiter: its trailing CR and blanks
    // are cut, and the boundary is what follows its first two characters.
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
  if (auto mascarado = pMascarador.Valor(t.substr(0, d), pNivel, falha))
    trocas.Troca(0, d, *mascarado);
  else if (!falha.Entendido)
    return falha;
  while (true) {
    size_t i = d + delimitador.size();
    if (t.substr(i).starts_with("--")) {
      // After the closing delimiter, the epilogue starts at the next line break; when there is
      // none it is empty.
      const size_t epilogo = std::min(t.find('\n', i), t.size());
      if (auto mascarado = pMascarador.Valor(t.substr(epilogo), pNivel, falha))
        trocas.Troca(epilogo, t.size(), *mascarado);
      else if (!falha.Entendido)
        return falha;
      break;
    }
    i = t.find('\n', i);
    if (i == npos) break;  // cut short after a delimiter
    const size_t inicio = i + 1;
    // A part runs up to the next delimiter, or to the end of the text when none follows.
    const size_t proximo = Delimitador(t, delimitador, inicio);
    size_t fim = proximo == npos ? t.size() : proximo;
    if (proximo != npos && fim > inicio) {
      --fim;  // the line break before a delimiter belongs to it
      if (fim > inicio && t[fim - 1] == '\r') --fim;
    }
    // A part that does not read stops the whole body, and its reason is returned.
    if (auto retido = Parte(t, inicio, fim, pNivel, trocas, pMascarador)) return retido;
    if (proximo == npos) break;
    d = proximo;
  }
  return TMascara::Mostrado(trocas.Aplica(t));
}

}  // namespace marvex::mascara
