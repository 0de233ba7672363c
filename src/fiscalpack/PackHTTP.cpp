#include "fiscalpack/PackHTTP.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/HttpTransfer.h"

namespace marvex {
namespace {

constexpr size_t npos = std::string_view::npos;

long PortaProxy(const std::string& pPorta) {
  long porta = 0;
  const auto [fim, erro] = std::from_chars(pPorta.data(), pPorta.data() + pPorta.size(), porta);
  return erro == std::errc() && fim == pPorta.data() + pPorta.size() && porta > 0 ? porta : 0;
}

// The pack's wording of a request that did not complete.
std::string Mensagem(const platform::EHttpTransfer& pErro) {
  using TFalha = platform::EHttpTransfer::TFalha;
  switch (pErro.Falha) {
    case TFalha::Cliente: return "Erro HTTP: não foi possível criar o cliente.";
    case TFalha::Memoria: return "Erro HTTP: sem memória para o cabeçalho.";
    case TFalha::Cabecalho:
      return "Erro HTTP: cabeçalho \"" + pErro.Detalhe + "\" com quebra de linha.";
    case TFalha::Abandonada: return "Erro HTTP: transferência abandonada.";
    case TFalha::Limite:
      return "Erro HTTP: resposta maior que o limite de " + pErro.Detalhe + " bytes.";
    case TFalha::Opcao:
    case TFalha::Transferencia: break;
  }
  return "Erro HTTP: " + pErro.Detalhe;
}

constexpr std::string_view kOculto = "***";
constexpr std::string_view kBrancos = " \t\r\n";

// Documents up to this size are read by their structure; a larger one is
// masked by the textual rules alone, so that a log entry never costs more than
// a scan of the text.
constexpr size_t kTamanhoEstruturado = 4 * 1024 * 1024;
// A document carried inside another (an XML in a JSON string, in a form's
// value, escaped in an element's text) is read down to this many levels; one
// carried deeper is hidden whole, so that no nesting leads past the masking.
constexpr int kAninhamentoMaximo = 8;
// The level of a form read by the textual rules alone: its values stay as
// written.
constexpr int kSoTexto = std::numeric_limits<int>::max();
// The deepest JSON value read by structure, as libxml2 bounds an XML
// document's elements (256): the masking and the writing walk it recursively.
constexpr int kProfundidadeJSON = 256;

// Parts of the names of keys whose values are secrets, in lower case.
constexpr std::array<std::string_view, 12> kChavesSecretas{
    "senha", "pass", "pwd",       "token",      "secret", "segredo",
    "key",   "auth", "credencia", "credential", "csc",    "csrt",
};

bool ChaveSecreta(std::string_view pChave) {
  std::string minusculas;
  for (const char c : pChave)
    minusculas += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return std::any_of(kChavesSecretas.begin(), kChavesSecretas.end(), [&](std::string_view parte) {
    return minusculas.find(parte) != std::string::npos;
  });
}

std::string Oculta(std::string_view pDocumento, int pNivel);

// A document written again keeps the blanks around it as they came.
std::string ComOsBrancos(std::string_view pOriginal, std::string_view pEscrito) {
  const size_t antes = std::min(pOriginal.find_first_not_of(kBrancos), pOriginal.size());
  const size_t depois = std::max(pOriginal.find_last_not_of(kBrancos) + 1, antes);
  return std::string(pOriginal.substr(0, antes)) + std::string(pEscrito) +
         std::string(pOriginal.substr(depois));
}

// --- Forms: "k=v&k=v", "k=v;k=v", multipart form-data -----------------------

// A form's key or value, its percent escapes and "+" decoded.
std::string Decodificado(std::string_view pTexto) {
  std::string texto;
  for (size_t i = 0; i < pTexto.size(); ++i) {
    unsigned valor = 0;
    if (pTexto[i] == '%' && i + 2 < pTexto.size() &&
        std::from_chars(pTexto.data() + i + 1, pTexto.data() + i + 3, valor, 16).ptr ==
            pTexto.data() + i + 3) {
      texto += static_cast<char>(valor);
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
    if (std::isalnum(byte) || std::string_view("-._~*").find(c) != std::string_view::npos) {
      texto += c;
    } else {
      texto += '%';
      texto += kHex[byte >> 4];
      texto += kHex[byte & 15];
    }
  }
  return texto;
}

// A form value that is no secret by its key: a document it carries (an XML,
// a JSON, a form) is masked as such and escaped again; otherwise it stays as
// written.
std::string ValorSemSegredos(std::string_view pValor, int pNivel) {
  if (pNivel == kSoTexto) return std::string(pValor);
  const std::string decodificado = Decodificado(pValor);
  const std::string oculto = Oculta(decodificado, pNivel + 1);
  return oculto == decodificado ? std::string(pValor) : Codificado(oculto);
}

// Pairs separated by "&" or ";": the values of secret keys become "***",
// the other values are masked as the documents they may carry.
std::string ParesSemSegredos(std::string_view pPares, int pNivel) {
  std::string result;
  for (size_t inicio = 0; inicio <= pPares.size();) {
    const size_t fim = std::min(pPares.find_first_of("&;", inicio), pPares.size());
    const std::string_view par = pPares.substr(inicio, fim - inicio);
    const size_t igual = par.find('=');
    if (igual == std::string_view::npos) {
      result += par;
    } else {
      result += par.substr(0, igual + 1);
      if (ChaveSecreta(Decodificado(par.substr(0, igual))))
        result += kOculto;
      else
        result += ValorSemSegredos(par.substr(igual + 1), pNivel);
    }
    if (fim < pPares.size()) result += pPares[fim];
    inicio = fim + 1;
  }
  return result;
}

// The field name of a multipart part's headers (`name="..."` or `name=...`
// of its Content-Disposition), empty when none.
std::string NomeDaParte(std::string_view pCabecalhos) {
  std::string minusculas;
  for (const char c : pCabecalhos)
    minusculas += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const size_t linha = minusculas.find("content-disposition:");
  if (linha == std::string::npos) return {};
  const size_t fimLinha = std::min(minusculas.find('\n', linha), minusculas.size());
  for (size_t nome = minusculas.find("name=", linha); nome < fimLinha;
       nome = minusculas.find("name=", nome + 1)) {
    if (std::string_view("; \t").find(minusculas[nome - 1]) == std::string_view::npos) continue;
    const size_t inicio = nome + 5;
    if (inicio < fimLinha && pCabecalhos[inicio] == '"') {
      const size_t fecha = std::min(pCabecalhos.find('"', inicio + 1), fimLinha);
      return std::string(pCabecalhos.substr(inicio + 1, fecha - inicio - 1));
    }
    const size_t fim = std::min(pCabecalhos.find_first_of("; \t\r\n", inicio), fimLinha);
    return std::string(pCabecalhos.substr(inicio, fim - inicio));
  }
  return {};
}

// One part of a multipart form, its headers and body with the line break
// that precedes the next boundary: the body of a part whose field name is
// secret becomes "***", any other body is masked as a document.
std::string ParteSemSegredos(std::string_view pParte, int pNivel) {
  size_t corpo = pParte.find("\r\n\r\n");
  corpo = corpo == npos ? pParte.find("\n\n") : corpo + 2;
  if (corpo == npos) return Oculta(pParte, pNivel + 1);
  corpo += 2;
  size_t fim = pParte.size();
  if (fim > corpo && pParte[fim - 1] == '\n') --fim;
  if (fim > corpo && pParte[fim - 1] == '\r') --fim;
  const std::string_view valor = pParte.substr(corpo, fim - corpo);
  std::string result(pParte.substr(0, corpo));
  if (ChaveSecreta(NomeDaParte(pParte.substr(0, corpo))) && !valor.empty())
    result += kOculto;
  else
    result += Oculta(valor, pNivel + 1);
  return result + std::string(pParte.substr(fim));
}

// A multipart form-data body ("--<boundary>" on its first line), nothing
// when the text is not one.
std::optional<std::string> MultipartSemSegredos(std::string_view pTexto, int pNivel) {
  if (!pTexto.starts_with("--")) return std::nullopt;
  std::string_view fronteira = pTexto.substr(0, pTexto.find('\n'));
  if (fronteira.ends_with('\r')) fronteira.remove_suffix(1);
  const std::string separador = "\n" + std::string(fronteira);
  // A boundary may hold spaces, though not as its last character (RFC 2046).
  if (fronteira.size() < 3 || fronteira.back() == ' ' || fronteira.find_first_of("\t\r\n") != npos)
    return std::nullopt;
  // A body cut short may lack the next boundary: its first part's headers
  // still show it.
  std::string primeiraParte(pTexto.substr(std::min(pTexto.find('\n'), pTexto.size() - 1) + 1, 8));
  for (char& c : primeiraParte) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (pTexto.find(separador) == npos && primeiraParte != "content-") return std::nullopt;
  std::string result;
  size_t pos = 0;  // at a boundary line
  while (true) {
    const size_t fimLinha = pTexto.find('\n', pos);
    std::string_view linha = pTexto.substr(pos, fimLinha - pos);
    if (linha.ends_with('\r')) linha.remove_suffix(1);
    if (fimLinha == npos || linha.substr(fronteira.size()).starts_with("--")) {
      result += pTexto.substr(pos);  // the closing boundary and what follows it
      return result;
    }
    result += pTexto.substr(pos, fimLinha + 1 - pos);
    const size_t proxima = pTexto.find(separador, fimLinha);
    const size_t fimParte = proxima == npos ? pTexto.size() : proxima + 1;
    result += ParteSemSegredos(pTexto.substr(fimLinha + 1, fimParte - fimLinha - 1), pNivel);
    if (proxima == npos) return result;
    pos = fimParte;
  }
}

// --- JSON --------------------------------------------------------------------

// A key as its JSON string says it (escapes decoded), as written when it is
// no complete string.
std::string ChaveJSON(std::string_view pChave) {
  const auto chave = nlohmann::json::parse(pChave, nullptr, false);
  return chave.is_string() ? chave.get<std::string>() : std::string(pChave);
}

// The end of the JSON string that starts at `pInicio` (its opening quote):
// the position after its closing quote, or the end of the text.
size_t FimDaString(std::string_view pTexto, size_t pInicio) {
  for (size_t i = pInicio + 1; i < pTexto.size(); ++i) {
    if (pTexto[i] == '\\')
      ++i;
    else if (pTexto[i] == '"')
      return i + 1;
  }
  return pTexto.size();
}

// The end of the JSON value that starts at `pInicio`: a string, an object or
// an array taken whole, anything else up to the next ",", "}" or "]".
size_t FimDoValor(std::string_view pTexto, size_t pInicio) {
  if (pInicio >= pTexto.size()) return pTexto.size();
  if (pTexto[pInicio] == '"') return FimDaString(pTexto, pInicio);
  if (pTexto[pInicio] == '{' || pTexto[pInicio] == '[') {
    int nivel = 0;
    for (size_t i = pInicio; i < pTexto.size(); ++i) {
      if (pTexto[i] == '"') {
        i = FimDaString(pTexto, i) - 1;
      } else if (pTexto[i] == '{' || pTexto[i] == '[') {
        ++nivel;
      } else if ((pTexto[i] == '}' || pTexto[i] == ']') && --nivel == 0) {
        return i + 1;
      }
    }
    return pTexto.size();
  }
  size_t i = pInicio;
  while (i < pTexto.size() && pTexto[i] != ',' && pTexto[i] != '}' && pTexto[i] != ']') ++i;
  while (i > pInicio && std::isspace(static_cast<unsigned char>(pTexto[i - 1]))) --i;
  return i;
}

// JSON text that does not read as JSON (cut short, not quite JSON, too deep),
// read as written: the value of every member whose key is secret becomes the
// string "***".
std::string JSONSemSegredosTextual(std::string_view pTexto) {
  std::string result;
  size_t i = 0;
  while (i < pTexto.size()) {
    if (pTexto[i] != '"') {
      result += pTexto[i++];
      continue;
    }
    const size_t fimChave = FimDaString(pTexto, i);
    const std::string_view chave = pTexto.substr(i, fimChave - i);
    result += chave;
    i = fimChave;
    size_t j = i;
    while (j < pTexto.size() && std::isspace(static_cast<unsigned char>(pTexto[j]))) ++j;
    if (j >= pTexto.size() || pTexto[j] != ':' || !ChaveSecreta(ChaveJSON(chave))) continue;
    ++j;
    while (j < pTexto.size() && std::isspace(static_cast<unsigned char>(pTexto[j]))) ++j;
    result += pTexto.substr(i, j - i);
    result += "\"***\"";
    i = FimDoValor(pTexto, j);
  }
  return result;
}

using TJSON = nlohmann::ordered_json;

bool JaOculto(const TJSON& pValor) {
  return pValor.is_string() && pValor.get_ref<const std::string&>() == kOculto;
}

// Masks a JSON value in place; true when anything changed.
bool OcultaJSON(TJSON& pValor, int pNivel) {
  bool mudou = false;
  if (pValor.is_object()) {
    for (auto membro = pValor.begin(); membro != pValor.end(); ++membro) {
      if (!ChaveSecreta(membro.key())) {
        mudou |= OcultaJSON(membro.value(), pNivel);
      } else if (!JaOculto(membro.value())) {
        membro.value() = std::string(kOculto);
        mudou = true;
      }
    }
  } else if (pValor.is_array()) {
    for (TJSON& item : pValor) mudou |= OcultaJSON(item, pNivel);
  } else if (pValor.is_string()) {
    const std::string& texto = pValor.get_ref<const std::string&>();
    std::string oculto = Oculta(texto, pNivel + 1);
    if (oculto != texto) {
      pValor = std::move(oculto);
      mudou = true;
    }
  }
  return mudou;
}

// A JSON document read whole: written again (compact, its members in their
// order) when it held a secret, as it came otherwise; nothing when it does not
// read as JSON or nests deeper than kProfundidadeJSON.
std::optional<std::string> JSONSemSegredos(std::string_view pTexto, int pNivel) {
  bool fundo = false;
  const TJSON::parser_callback_t vigia = [&fundo](int pProfundidade, TJSON::parse_event_t, TJSON&) {
    fundo = fundo || pProfundidade > kProfundidadeJSON;
    return !fundo;
  };
  TJSON valor = TJSON::parse(pTexto, vigia, false);
  if (fundo || valor.is_discarded()) return std::nullopt;
  if (!OcultaJSON(valor, pNivel)) return std::string(pTexto);
  return ComOsBrancos(pTexto, valor.dump(-1, ' ', false, TJSON::error_handler_t::replace));
}

// --- XML ---------------------------------------------------------------------

// The end of the content of the element whose opening tag ends just before
// `pInicio`: the position of its own closing tag (elements of the same name
// inside it counted), or the end of the text.
size_t FimDoConteudo(std::string_view pTexto, size_t pInicio, std::string_view pNome) {
  const std::string abre = "<" + std::string(pNome);
  const std::string fecha = "</" + std::string(pNome);
  const auto seguidoDoFim = [&](size_t pFim) {
    return pFim < pTexto.size() && std::string_view("> \t\r\n/").find(pTexto[pFim]) != npos;
  };
  int nivel = 0;
  for (size_t i = pTexto.find('<', pInicio); i != npos; i = pTexto.find('<', i + 1)) {
    const std::string_view resto = pTexto.substr(i);
    if (resto.starts_with(fecha) && seguidoDoFim(i + fecha.size())) {
      if (nivel-- == 0) return i;
    } else if (resto.starts_with(abre) && seguidoDoFim(i + abre.size())) {
      const size_t fimTag = pTexto.find('>', i);
      if (fimTag != npos && pTexto[fimTag - 1] != '/') ++nivel;
    }
  }
  return pTexto.size();
}

// The text of an opening tag (between "<" and ">") with the values of its
// secret attributes hidden.
std::string EtiquetaSemSegredos(std::string_view pEtiqueta) {
  size_t i = std::min(pEtiqueta.find_first_of(kBrancos), pEtiqueta.size());
  std::string result(pEtiqueta.substr(0, i));
  while (i < pEtiqueta.size()) {
    const size_t nome = pEtiqueta.find_first_not_of(kBrancos, i);
    const size_t fimNome = std::min(pEtiqueta.find_first_of(" \t\r\n=", nome), pEtiqueta.size());
    const size_t igual = pEtiqueta.find_first_not_of(kBrancos, fimNome);
    if (nome == npos || igual == npos || pEtiqueta[igual] != '=') {
      result += pEtiqueta.substr(i, std::min(fimNome, pEtiqueta.size()) - i);
      i = fimNome;
      continue;
    }
    size_t valor = std::min(pEtiqueta.find_first_not_of(kBrancos, igual + 1), pEtiqueta.size());
    size_t fimValor = std::min(pEtiqueta.find_first_of(kBrancos, valor), pEtiqueta.size());
    if (valor < pEtiqueta.size() && (pEtiqueta[valor] == '"' || pEtiqueta[valor] == '\'')) {
      fimValor = std::min(pEtiqueta.find(pEtiqueta[valor], valor + 1), pEtiqueta.size());
      ++valor;
    }
    result += pEtiqueta.substr(i, valor - i);
    if (ChaveSecreta(pEtiqueta.substr(nome, fimNome - nome)) && fimValor > valor)
      result += kOculto;
    else
      result += pEtiqueta.substr(valor, fimValor - valor);
    i = fimValor;
  }
  return result;
}

// XML text that does not read as XML (a fragment, cut short): everything
// inside an element whose name (without its prefix) is secret, up to its own
// closing tag or the end of the text, and the values of secret attributes
// become "***".
std::string XMLSemSegredosTextual(std::string_view pTexto) {
  std::string result;
  size_t i = 0;
  while (i < pTexto.size()) {
    const size_t abre = pTexto.find('<', i);
    if (abre == npos) {
      result += pTexto.substr(i);
      break;
    }
    const size_t fecha = pTexto.find('>', abre);
    if (fecha == npos) {  // a tag cut short: its attributes are still hidden
      result += pTexto.substr(i, abre + 1 - i);
      const std::string_view etiqueta = pTexto.substr(abre + 1);
      result += etiqueta.starts_with('!') || etiqueta.starts_with('?')
                    ? std::string(etiqueta)
                    : EtiquetaSemSegredos(etiqueta);
      break;
    }
    result += pTexto.substr(i, abre + 1 - i);
    i = fecha + 1;
    const std::string_view etiqueta = pTexto.substr(abre + 1, fecha - abre - 1);
    if (etiqueta.empty() || std::string_view("/?!").find(etiqueta.front()) != npos) {
      result += etiqueta;
      result += '>';
      continue;
    }
    result += EtiquetaSemSegredos(etiqueta);
    result += '>';
    const std::string_view nomeQualificado = etiqueta.substr(0, etiqueta.find_first_of(kBrancos));
    std::string_view nome = nomeQualificado;
    if (const size_t doisPontos = nome.find(':'); doisPontos != npos)
      nome.remove_prefix(doisPontos + 1);
    if (etiqueta.back() == '/' || !ChaveSecreta(nome)) continue;
    const size_t conteudo = FimDoConteudo(pTexto, i, nomeQualificado);
    if (conteudo > i) {
      result += kOculto;
      i = conteudo;
    }
  }
  return result;
}

// libxml2 reports its errors through the parser's structured handler; a
// document that does not read falls back to the textual rules, so its errors
// are dropped here rather than written to standard error.
void SemMensagem(void*, xmlErrorPtr) {}

struct LiberaDocumento {
  void operator()(xmlDoc* pDoc) const { xmlFreeDoc(pDoc); }
};
struct LiberaContexto {
  void operator()(xmlParserCtxt* pContexto) const { xmlFreeParserCtxt(pContexto); }
};
struct LiberaBuffer {
  void operator()(xmlBuffer* pBuffer) const { xmlBufferFree(pBuffer); }
};
struct LiberaTexto {
  void operator()(xmlChar* pTexto) const { xmlFree(pTexto); }
};

std::string_view Texto(const xmlChar* pTexto) {
  return pTexto == nullptr ? std::string_view() : reinterpret_cast<const char*>(pTexto);
}

const xmlChar* XmlTexto(std::string_view pTexto) {
  return reinterpret_cast<const xmlChar*>(pTexto.data());
}

// The name of an element or attribute without its prefix (an undeclared
// prefix stays in libxml2's name).
bool NomeSecreto(const xmlChar* pNome) {
  std::string_view nome = Texto(pNome);
  if (const size_t doisPontos = nome.rfind(':'); doisPontos != npos)
    nome.remove_prefix(doisPontos + 1);
  return ChaveSecreta(nome);
}

// Masks an element's subtree in place; true when anything changed.
bool OcultaElemento(xmlNode* pElemento, int pNivel) {
  bool mudou = false;
  for (xmlAttr* atributo = pElemento->properties; atributo; atributo = atributo->next) {
    if (!NomeSecreto(atributo->name)) continue;
    xmlNode* no = reinterpret_cast<xmlNode*>(atributo);
    const std::unique_ptr<xmlChar, LiberaTexto> valor(xmlNodeGetContent(no));
    if (!Texto(valor.get()).empty() && Texto(valor.get()) != kOculto) {
      xmlNodeSetContent(no, XmlTexto(kOculto));
      mudou = true;
    }
  }
  if (NomeSecreto(pElemento->name)) {
    const bool soOculto = pElemento->children != nullptr && pElemento->children->next == nullptr &&
                          pElemento->children->type == XML_TEXT_NODE &&
                          Texto(pElemento->children->content) == kOculto;
    if (pElemento->children == nullptr || soOculto) return mudou;
    xmlNodeSetContent(pElemento, XmlTexto(kOculto));
    return true;
  }
  for (xmlNode* filho = pElemento->children; filho; filho = filho->next) {
    if (filho->type == XML_ELEMENT_NODE) {
      mudou |= OcultaElemento(filho, pNivel);
    } else if (filho->type == XML_TEXT_NODE || filho->type == XML_CDATA_SECTION_NODE) {
      // Text may carry a document of its own, escaped (fiscal web services
      // send their payload so inside a SOAP element): it is masked as one and
      // written back escaped.
      const std::string_view texto = Texto(filho->content);
      if (texto.find_first_not_of(kBrancos) == npos) continue;
      const std::string oculto = Oculta(texto, pNivel + 1);
      if (oculto == texto) continue;
      xmlNodeSetContent(filho, XmlTexto(oculto));
      mudou = true;
    }
  }
  return mudou;
}

std::once_flag gLibxml;

// An XML document read whole, without the network, a DTD or any entity
// expanded: written again when it held a secret, as it came otherwise;
// nothing when it does not read as XML (libxml2 bounds its depth at 256).
std::optional<std::string> XMLSemSegredos(std::string_view pTexto, int pNivel) {
  std::call_once(gLibxml, xmlInitParser);
  std::unique_ptr<xmlParserCtxt, LiberaContexto> contexto(xmlNewParserCtxt());
  if (!contexto) return std::nullopt;
  contexto->sax->serror = SemMensagem;
  // The text is UTF-8 whatever its declaration says.
  std::unique_ptr<xmlDoc, LiberaDocumento> doc(
      xmlCtxtReadMemory(contexto.get(), pTexto.data(), static_cast<int>(pTexto.size()), nullptr,
                        "UTF-8", XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  if (!doc) return std::nullopt;
  bool mudou = false;
  for (xmlNode* no = doc->children; no; no = no->next)
    if (no->type == XML_ELEMENT_NODE) mudou |= OcultaElemento(no, pNivel);
  if (!mudou) return std::string(pTexto);

  const std::string_view inicio = pTexto.substr(pTexto.find_first_not_of(kBrancos));
  const bool declaracao =
      inicio.starts_with("<?xml") && inicio.size() > 5 && kBrancos.find(inicio[5]) != npos;
  std::unique_ptr<xmlBuffer, LiberaBuffer> buffer(xmlBufferCreate());
  xmlSaveCtxtPtr gravacao =
      xmlSaveToBuffer(buffer.get(), "UTF-8", declaracao ? 0 : XML_SAVE_NO_DECL);
  if (gravacao == nullptr) return std::nullopt;
  const long gravado = xmlSaveDoc(gravacao, doc.get());
  xmlSaveClose(gravacao);
  if (gravado < 0) return std::nullopt;
  std::string_view saida(reinterpret_cast<const char*>(xmlBufferContent(buffer.get())),
                         static_cast<size_t>(xmlBufferLength(buffer.get())));
  if (saida.ends_with('\n')) saida.remove_suffix(1);
  return ComOsBrancos(pTexto, saida);
}

// --- Any document ------------------------------------------------------------

// Whether a text would be read as a document rather than plain text.
bool PareceDocumento(std::string_view pTexto) {
  const size_t primeiro = pTexto.find_first_not_of(kBrancos);
  return primeiro != npos && (std::string_view("<{[").find(pTexto[primeiro]) != npos ||
                              pTexto.find('=') != npos || pTexto.starts_with("--"));
}

// `pNivel` counts the documents this one is carried in.
std::string Oculta(std::string_view pDocumento, int pNivel) {
  const size_t primeiro = pDocumento.find_first_not_of(kBrancos);
  if (primeiro == npos) return std::string(pDocumento);
  if (pNivel > kAninhamentoMaximo)
    return PareceDocumento(pDocumento) ? std::string(kOculto) : std::string(pDocumento);
  const bool estrutura = pDocumento.size() <= kTamanhoEstruturado;
  switch (pDocumento[primeiro]) {
    case '{':
    case '[':
      if (estrutura)
        if (auto oculto = JSONSemSegredos(pDocumento, pNivel)) return *std::move(oculto);
      return JSONSemSegredosTextual(pDocumento);
    case '<':
      if (estrutura)
        if (auto oculto = XMLSemSegredos(pDocumento, pNivel)) return *std::move(oculto);
      return XMLSemSegredosTextual(pDocumento);
    default: break;
  }
  if (estrutura)
    if (auto oculto = MultipartSemSegredos(pDocumento, pNivel)) return *std::move(oculto);
  return ParesSemSegredos(pDocumento, estrutura ? pNivel : kSoTexto);
}

}  // namespace

std::string OcultaSegredosURL(const std::string& pURL) {
  const size_t esquema = pURL.find("://");
  const size_t inicioAutoridade = esquema == std::string::npos ? 0 : esquema + 3;
  const size_t fimAutoridade = std::min(pURL.find_first_of("/?#", inicioAutoridade), pURL.size());
  std::string result = pURL.substr(0, inicioAutoridade);
  const std::string_view autoridade =
      std::string_view(pURL).substr(inicioAutoridade, fimAutoridade - inicioAutoridade);
  if (const size_t arroba = autoridade.rfind('@'); arroba != std::string_view::npos) {
    result += kOculto;
    result += autoridade.substr(arroba);
  } else {
    result += autoridade;
  }
  const size_t consulta = pURL.find('?', fimAutoridade);
  const size_t fragmento = std::min(pURL.find('#', fimAutoridade), pURL.size());
  if (consulta == std::string::npos || consulta > fragmento)
    return result + pURL.substr(fimAutoridade);
  result += pURL.substr(fimAutoridade, consulta + 1 - fimAutoridade);
  result +=
      ParesSemSegredos(std::string_view(pURL).substr(consulta + 1, fragmento - consulta - 1), 0);
  return result + pURL.substr(fragmento);
}

std::string OcultaSegredosDocumento(const std::string& pDocumento) { return Oculta(pDocumento, 0); }

void TACBrHTTP::HTTPMethod(const std::string& Method, const std::string& AURL) {
  FRespHTTP.clear();
  FHTTPSend.ResultCode = 0;

  platform::THttpPedido pedido;
  pedido.Metodo = Method;
  pedido.URL = AURL;
  pedido.ContentType = FHTTPSend.MimeType;
  pedido.Corpo = FHTTPSend.Document;
  pedido.Cabecalhos = FHTTPSend.Headers;
  pedido.ProxyHost = ProxyHost;
  pedido.ProxyPorta = PortaProxy(ProxyPort);
  pedido.ProxyUsuario = ProxyUser;
  pedido.ProxySenha = ProxyPass;
  pedido.ConnectTimeoutMs = TimeOut;
  pedido.ReadTimeoutMs = TimeOut;
  // A server that sends a byte now and then never trips the read time-out;
  // the whole request gets the connect and read time-outs together.
  pedido.PrazoTotalMs = 2 * static_cast<Int64>(std::max<Integer>(TimeOut, 1));

  long status = 0;
  try {
    status = platform::TransfereHttp(pedido, FRespHTTP).Status;
  } catch (const platform::EHttpTransfer& erro) {
    throw EACBrHTTPError(Mensagem(erro));
  }
  FHTTPSend.ResultCode = static_cast<Integer>(status);
  if (status >= 400) throw EACBrHTTPError("Erro HTTP: " + std::to_string(status));
}

void TACBrHTTP::HTTPGet(const std::string& AURL) { HTTPMethod("GET", AURL); }

void TACBrHTTP::HTTPPost(const std::string& AURL) { HTTPMethod("POST", AURL); }

void TACBrHTTP::HTTPPost(const std::string& AURL, const std::string& ADados) {
  FHTTPSend.Document = ADados;
  HTTPPost(AURL);
}

}  // namespace marvex
