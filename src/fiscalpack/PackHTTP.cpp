#include "fiscalpack/PackHTTP.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string_view>

#include "platform/HttpTransfer.h"

namespace marvex {
namespace {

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

// The name of a form or query key, its percent escapes and "+" decoded.
std::string ChaveDecodificada(std::string_view pChave) {
  std::string chave;
  for (size_t i = 0; i < pChave.size(); ++i) {
    unsigned valor = 0;
    if (pChave[i] == '%' && i + 2 < pChave.size() &&
        std::from_chars(pChave.data() + i + 1, pChave.data() + i + 3, valor, 16).ptr ==
            pChave.data() + i + 3) {
      chave += static_cast<char>(valor);
      i += 2;
    } else {
      chave += pChave[i] == '+' ? ' ' : pChave[i];
    }
  }
  return chave;
}

// "k=v&k=v": the values of secret keys become "***".
std::string ParesSemSegredos(std::string_view pPares) {
  std::string result;
  for (size_t inicio = 0; inicio <= pPares.size();) {
    const size_t fim = std::min(pPares.find('&', inicio), pPares.size());
    const std::string_view par = pPares.substr(inicio, fim - inicio);
    const size_t igual = par.find('=');
    if (igual != std::string_view::npos && ChaveSecreta(ChaveDecodificada(par.substr(0, igual)))) {
      result += par.substr(0, igual + 1);
      result += kOculto;
    } else {
      result += par;
    }
    if (fim < pPares.size()) result += '&';
    inicio = fim + 1;
  }
  return result;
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

// JSON text, read as written (a text cut short or not quite JSON included):
// the value of every member whose key is secret becomes the string "***".
std::string JSONSemSegredos(std::string_view pTexto) {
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
    if (j >= pTexto.size() || pTexto[j] != ':' || !ChaveSecreta(chave)) continue;
    ++j;
    while (j < pTexto.size() && std::isspace(static_cast<unsigned char>(pTexto[j]))) ++j;
    result += pTexto.substr(i, j - i);
    result += "\"***\"";
    i = FimDoValor(pTexto, j);
  }
  return result;
}

// XML text: the content of every element whose name (without its prefix)
// is secret becomes "***".
std::string XMLSemSegredos(std::string_view pTexto) {
  std::string result;
  size_t i = 0;
  while (i < pTexto.size()) {
    const size_t abre = pTexto.find('<', i);
    const size_t fecha = abre == std::string_view::npos ? abre : pTexto.find('>', abre);
    if (fecha == std::string_view::npos) {
      result += pTexto.substr(i);
      break;
    }
    result += pTexto.substr(i, fecha + 1 - i);
    i = fecha + 1;
    const std::string_view etiqueta = pTexto.substr(abre + 1, fecha - abre - 1);
    if (etiqueta.empty() || etiqueta.front() == '/' || etiqueta.front() == '?' ||
        etiqueta.front() == '!' || etiqueta.back() == '/')
      continue;
    std::string_view nome = etiqueta.substr(0, etiqueta.find_first_of(" \t\r\n"));
    if (const size_t doisPontos = nome.find(':'); doisPontos != std::string_view::npos)
      nome.remove_prefix(doisPontos + 1);
    const size_t conteudo = std::min(pTexto.find('<', i), pTexto.size());
    if (ChaveSecreta(nome) && conteudo > i) {
      result += kOculto;
      i = conteudo;
    }
  }
  return result;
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
  result += ParesSemSegredos(std::string_view(pURL).substr(consulta + 1, fragmento - consulta - 1));
  return result + pURL.substr(fragmento);
}

std::string OcultaSegredosDocumento(const std::string& pDocumento) {
  const size_t primeiro = pDocumento.find_first_not_of(" \t\r\n");
  if (primeiro == std::string::npos) return pDocumento;
  switch (pDocumento[primeiro]) {
    case '{':
    case '[': return JSONSemSegredos(pDocumento);
    case '<': return XMLSemSegredos(pDocumento);
    default: return ParesSemSegredos(pDocumento);
  }
}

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
