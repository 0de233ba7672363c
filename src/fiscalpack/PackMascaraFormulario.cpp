#include "fiscalpack/PackMascaraFormulario.h"

#include <algorithm>

#include "fiscalpack/PackMascaraDocumento.h"
#include "fiscalpack/PackMascaraNomes.h"
#include "fiscalpack/PackMascaraTexto.h"
#include "fiscalpack/PackMascaraURL.h"

namespace marvex::mascara {
namespace {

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

}  // namespace

void DecodificaNoLugar(std::string& pTexto) {
  size_t escrito = 0;
  for (size_t i = 0; i < pTexto.size(); ++i, ++escrito) {
    if (pTexto[i] == '%' && i + 2 < pTexto.size() && ValorHex(pTexto[i + 1]) >= 0 &&
        ValorHex(pTexto[i + 2]) >= 0) {
      pTexto[escrito] = static_cast<char>(ValorHex(pTexto[i + 1]) * 16 + ValorHex(pTexto[i + 2]));
      i += 2;
    } else {
      pTexto[escrito] = pTexto[i] == '+' ? ' ' : pTexto[i];
    }
  }
  pTexto.resize(escrito);
}

std::string Decodificado(std::string_view pTexto) {
  std::string texto(pTexto);
  DecodificaNoLugar(texto);
  return texto;
}

std::optional<TMascara> OcultaFormulario(std::string_view t, int pNivel, char pSeparador,
                                         bool pChavesSoltas, TMascarador& pMascarador) {
  // A URL carried as a value (a webhook, a proxy) is no form, though its
  // query is: it is masked as the request's URL is. A query itself (keys
  // that stand alone) is read as the form it is.
  if (pNivel > 0 && !pChavesSoltas && EhURL(t)) {
    std::optional<std::string> url = OcultaURLCarregada(t, pNivel, pMascarador);
    if (!url) return std::nullopt;  // plain text that mentions a secret: hidden whole
    return TMascara::Mostrado(*std::move(url));
  }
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
                     pMascarador.Valor(Decodificado(t.substr(valor, fim - valor)), pNivel, falha)) {
        trocas.Troca(valor, fim, Codificado(*mascarado));
      } else if (!falha.Entendido) {
        return falha;
      }
    }
    inicio = fim + 1;
  }
  return TMascara::Mostrado(trocas.Aplica(t));
}

}  // namespace marvex::mascara
