#include "fiscalpack/PackMascaraCasos.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

namespace marvex::testing {
namespace {

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// `pTexto` with every escape that could carry a secret read back once:
// "\xNN" (the log's), "\uNNNN" (JSON's), "%NN", character references and the
// predefined entities; zero bytes (UTF-16 read as 8-bit text) dropped.
std::string Desescapado(std::string_view t) {
  std::string texto;
  for (size_t i = 0; i < t.size(); ++i) {
    const auto hex = [&](size_t pInicio, size_t pDigitos) {
      long valor = 0;
      for (size_t k = pInicio; k < pInicio + pDigitos; ++k) {
        if (k >= t.size() || Hex(t[k]) < 0) return -1L;
        valor = valor * 16 + Hex(t[k]);
      }
      return valor;
    };
    long valor = -1;
    size_t pula = 0;
    if (t.substr(i).starts_with("\\x") && (valor = hex(i + 2, 2)) >= 0) {
      pula = 3;
    } else if (t.substr(i).starts_with("\\u") && (valor = hex(i + 2, 4)) >= 0 && valor < 0x80) {
      pula = 5;
    } else if (t[i] == '%' && (valor = hex(i + 1, 2)) >= 0) {
      pula = 2;
    } else if (t.substr(i).starts_with("&#")) {
      const size_t fim = t.find(';', i);
      const bool ehHex = i + 2 < t.size() && (t[i + 2] == 'x' || t[i + 2] == 'X');
      if (fim != std::string_view::npos && fim - i < 12) {
        const std::string numero(t.substr(i + (ehHex ? 3 : 2), fim - i - (ehHex ? 3 : 2)));
        valor = std::strtol(numero.c_str(), nullptr, ehHex ? 16 : 10);
        pula = fim - i;
      }
    } else {
      for (const auto& [entidade, c] : {std::pair{"&lt;", '<'},
                                        {"&gt;", '>'},
                                        {"&amp;", '&'},
                                        {"&quot;", '"'},
                                        {"&apos;", '\''}})
        if (t.substr(i).starts_with(entidade)) {
          valor = c;
          pula = std::string_view(entidade).size() - 1;
        }
    }
    if (pula > 0 && valor >= 0 && valor < 0x80) {
      if (valor != 0) texto += static_cast<char>(valor);
      i += pula;
    } else if (t[i] != '\0') {
      texto += t[i];
    }
  }
  return texto;
}

}  // namespace

bool Mostra(std::string_view pTexto, std::string_view pSegredo) {
  std::string texto(pTexto);
  for (int volta = 0; volta < 4; ++volta) {
    if (texto.find(pSegredo) != std::string::npos) return true;
    std::string lido = Desescapado(texto);
    if (lido == texto) break;
    texto = std::move(lido);
  }
  return false;
}

std::string Utf16(std::string_view pAscii, bool pLE, bool pMarca) {
  std::string texto = pMarca ? (pLE ? "\xFF\xFE" : "\xFE\xFF") : "";
  for (const char c : pAscii) {
    if (!pLE) texto += '\0';
    texto += c;
    if (pLE) texto += '\0';
  }
  return texto;
}

void Confere(const TCaso& pCaso) {
  SCOPED_TRACE(pCaso.forma);
  const TMascara mascara = OcultaSegredosDocumento(pCaso.corpo, pCaso.tipo);
  EXPECT_FALSE(Mostra(mascara.Texto, kSegredo)) << mascara.Texto;
  if (pCaso.mostrado) {
    EXPECT_TRUE(mascara.Entendido) << mascara.Motivo;
    EXPECT_EQ(mascara.Texto, *pCaso.mostrado);
  } else {
    EXPECT_FALSE(mascara.Entendido) << mascara.Texto;
    EXPECT_EQ(mascara.Texto, "");
    EXPECT_EQ(mascara.Motivo, pCaso.motivo);
  }
}

}  // namespace marvex::testing
