#include "fiscalpack/PackMascaraURL.h"

#include <algorithm>
#include <optional>

#include "fiscalpack/PackMascaraDocumento.h"
#include "fiscalpack/PackMascaraFormulario.h"
#include "fiscalpack/PackMascaraNomes.h"
#include "fiscalpack/PackMascaraTexto.h"

namespace marvex {
namespace mascara {
namespace {

// A query or a fragment: a form of sensible names, else hidden whole.
std::string ConsultaSemSegredos(std::string_view pConsulta, int pNivel, TMascarador& pMascarador) {
  if (pConsulta.empty()) return {};
  std::optional<TMascara> lida = OcultaFormulario(pConsulta, pNivel, '&', true, pMascarador);
  return lida && lida->Entendido ? std::move(lida->Texto) : std::string(kOculto);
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

// Whether the URL starts with a scheme: letters, digits, "+-." before a
// colon and a slash.
bool TemEsquema(std::string_view pURL) {
  const size_t doisPontos = pURL.find(':');
  return doisPontos != npos && doisPontos > 0 && doisPontos + 1 < pURL.size() &&
         pURL[doisPontos + 1] == '/' && Classe(pURL[0]) != TClasse::Outro &&
         std::all_of(pURL.begin(), pURL.begin() + static_cast<long>(doisPontos), [](char c) {
           return Classe(c) != TClasse::Outro || c == '+' || c == '-' || c == '.';
         });
}

// Where the authority starts: libcurl takes any number of slashes after the
// scheme ("http:/u:p@h", "http:///u:p@h"); without a scheme, at the start.
size_t InicioDaAutoridade(std::string_view pURL) {
  if (!TemEsquema(pURL)) return 0;
  size_t autoridade = pURL.find(':') + 1;
  while (autoridade < pURL.size() && pURL[autoridade] == '/') ++autoridade;
  return autoridade;
}

// Whether an authority without "@" reads as libcurl reads a host and port: a
// name (letters, digits, "-._~%", or UTF-8 for a name to be converted) or an
// [IPv6 address], then nothing, ":" or ":" and digits.
bool HostEPorta(std::string_view pAutoridade) {
  size_t fimHost = std::min(pAutoridade.find(':'), pAutoridade.size());
  if (pAutoridade.starts_with('[')) {
    fimHost = pAutoridade.find(']');
    if (fimHost == npos) return false;
    ++fimHost;
  } else if (!std::all_of(
                 pAutoridade.begin(), pAutoridade.begin() + static_cast<long>(fimHost), [](char c) {
                   return Classe(c) != TClasse::Outro || static_cast<unsigned char>(c) >= 0x80 ||
                          std::string_view("-._~%").find(c) != npos;
                 })) {
    return false;
  }
  if (fimHost == 0) return false;
  const std::string_view porta = pAutoridade.substr(fimHost);
  return porta.empty() ||
         (porta[0] == ':' && std::all_of(porta.begin() + 1, porta.end(),
                                         [](char c) { return Classe(c) == TClasse::Digito; }));
}

// The URL masked; nothing when `pCaminhoLimpo` and its host or path mention
// a secret (TextoSuspeito), for the caller to hide it whole.
std::optional<std::string> Mascarada(std::string_view pURL, int pNivel, TMascarador& pMascarador,
                                     bool pCaminhoLimpo) {
  const size_t autoridade = InicioDaAutoridade(pURL);
  size_t fimAutoridade = std::min(pURL.find_first_of("/?#", autoridade), pURL.size());
  std::string_view usuarioEHost = pURL.substr(autoridade, fimAutoridade - autoridade);
  size_t arroba = usuarioEHost.rfind('@');
  // A password that holds "/", "?" or "#" ends the authority as libcurl reads
  // it before its "@": that authority is then no host and port.
  if (arroba == npos && !HostEPorta(usuarioEHost) && pURL.find('@', fimAutoridade) != npos) {
    const size_t ultima = pURL.rfind('@');
    fimAutoridade = std::min(pURL.find_first_of("/?#", ultima), pURL.size());
    usuarioEHost = pURL.substr(autoridade, fimAutoridade - autoridade);
    arroba = ultima - autoridade;
  }
  size_t fimCaminho = std::min(pURL.find_first_of("?#", fimAutoridade), pURL.size());
  const size_t host = arroba == npos ? autoridade : autoridade + arroba + 1;
  if (pCaminhoLimpo && TextoSuspeito(pURL.substr(host, fimCaminho - host))) return std::nullopt;
  std::string url(pURL.substr(0, autoridade));
  if (arroba != npos)
    url += std::string(kOculto) + std::string(usuarioEHost.substr(arroba));
  else
    url += usuarioEHost;
  url += CaminhoSemSegredos(pURL.substr(fimAutoridade, fimCaminho - fimAutoridade));
  if (fimCaminho < pURL.size() && pURL[fimCaminho] == '?') {
    const size_t fragmento = std::min(pURL.find('#', fimCaminho), pURL.size());
    url += '?' + ConsultaSemSegredos(pURL.substr(fimCaminho + 1, fragmento - fimCaminho - 1),
                                     pNivel, pMascarador);
    fimCaminho = fragmento;
  }
  if (fimCaminho < pURL.size())
    url += '#' + ConsultaSemSegredos(pURL.substr(fimCaminho + 1), pNivel, pMascarador);
  return url;
}

}  // namespace

bool EhURL(std::string_view pTexto) {
  if (pTexto.empty() || std::any_of(pTexto.begin(), pTexto.end(), [](char c) {
        return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F;
      }))
    return false;
  if (TemEsquema(pTexto)) return true;
  const std::string_view autoridade = pTexto.substr(0, pTexto.find_first_of("/?#"));
  const size_t arroba = autoridade.rfind('@');
  const size_t doisPontos = autoridade.find(':');
  return arroba != npos && doisPontos < arroba &&
         autoridade.substr(0, doisPontos).find_first_of("=&;") == npos;
}

std::optional<std::string> OcultaURLCarregada(std::string_view pURL, int pNivel,
                                              TMascarador& pMascarador) {
  return Mascarada(pURL, pNivel, pMascarador, true);
}

}  // namespace mascara

std::string OcultaSegredosURL(std::string_view pURL) {
  mascara::TMascarador mascarador(pURL.size());
  return *mascara::Mascarada(pURL, 0, mascarador, false);
}

}  // namespace marvex
