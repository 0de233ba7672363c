#include "fiscalpack/PackMascaraURL.h"

#include <algorithm>

#include "fiscalpack/PackMascaraDocumento.h"
#include "fiscalpack/PackMascaraFormulario.h"
#include "fiscalpack/PackMascaraNomes.h"
#include "fiscalpack/PackMascaraTexto.h"

namespace marvex {
namespace {

using mascara::Classe;
using mascara::kOculto;
using mascara::npos;
using mascara::TClasse;

// A query or a fragment: a form of sensible names, else hidden whole.
std::string ConsultaSemSegredos(std::string_view pConsulta) {
  if (pConsulta.empty()) return {};
  mascara::TMascarador mascarador(pConsulta.size());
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
                         NomeSecreto(mascara::Decodificado(parametro.substr(0, igual)));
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

}  // namespace marvex
