// The failure log's masking against some thousands of generated request
// bodies: JSON, forms, XML and multipart, documents carried in one another a
// few deep, each holding secrets under secret names and fields an attacker
// writes (zero bytes, escapes and marks of every kind, text in other
// encodings, lengths of either parity), written by a program that escapes each
// field for its document (but for XML, where control bytes go raw, as a sloppy
// writer puts them). Bodies are sent as they are, in UTF-16 of either order
// (with a mark, a charset or neither), and multipart parts in a charset of
// their own, declared rightly or not. Whatever the attacker writes, the secret
// never comes back from what the masking shows, in any form or re-encoding
// (Mostra); a withheld body shows nothing; and a fair share of the bodies is
// shown, so that the check is not vacuous. The generator's seed is fixed, so
// every run sees the same bodies.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "fiscalpack/PackMascara.h"
#include "fiscalpack/PackMascaraCasos.h"
#include "support/Escolhas.h"

namespace marvex {
namespace {

using testing::Mostra;

enum class TTipo { JSON, Formulario, XML };

class Gerador : public testing::Escolhas {
 public:
  using Escolhas::Escolhas;

  // A secret of letters and digits, new for each body.
  std::string Segredo() {
    static constexpr char kLetras[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    std::string segredo = "Q7";
    for (uint32_t i = 0, n = 6 + Ate(6); i < n; ++i) segredo += kLetras[Ate(sizeof kLetras - 1)];
    return segredo;
  }

  // What an attacker writes in a field of their own.
  std::string Hostil() {
    static const std::string kPedacos[] = {std::string(1, '\0'),
                                           "\x01",
                                           "\xFF\xFE",
                                           "\xFE\xFF",
                                           "\xEF\xBB\xBF",
                                           "<",
                                           ">",
                                           "&",
                                           "=",
                                           "%",
                                           "%00",
                                           "{",
                                           "}",
                                           "[",
                                           "]",
                                           "\"",
                                           "'",
                                           "\\",
                                           ";",
                                           "\r\n",
                                           "--",
                                           "a",
                                           "ab",
                                           "senha",
                                           "\xC3\xA7",
                                           "\xE4\x94\xBC",
                                           "\xE7",
                                           "&#0;",
                                           "&#x41;",
                                           "\\u0000",
                                           "<![CDATA[",
                                           "]]>",
                                           "<!--",
                                           "-->",
                                           "+",
                                           "?",
                                           "#",
                                           ":",
                                           "</Obs>",
                                           "\"}",
                                           "&senha=",
                                           "\xC2\xA0",
                                           "\x7F",
                                           "<a>",
                                           std::string("=\0", 2),
                                           std::string("\0=", 2),
                                           std::string("a\0", 2)};
    std::string texto(Ate(4), 'x');
    for (uint32_t i = 0, n = 1 + Ate(6); i < n; ++i) texto += Um(kPedacos);
    return texto;
  }

  // A document of `pTipo` that holds `pSegredo` under secret names, a field
  // an attacker writes, plain fields and, above level 0, a document carried
  // in a field.
  std::string Documento(TTipo pTipo, const std::string& pSegredo, int pNivel) {
    static const char* const kSecretos[] = {
        "senha", "Senha",        "password", "client_secret", "apiKey",
        "token", "chavePrivada", "pin",      "cvv",           "X-Auth-Token"};
    static const char* const kComuns[] = {"usuario", "uf", "obs", "dados", "cnpj", "xml", "d"};
    std::vector<std::pair<std::string, std::string>> campos;
    std::vector<std::pair<std::string, std::string>> secretos;
    for (uint32_t i = 0, n = 1 + Ate(2); i < n; ++i) secretos.push_back({Um(kSecretos), pSegredo});
    campos.push_back({Um(kComuns), Hostil()});
    if (Chance(50)) campos.push_back({Um(kComuns), Chance(50) ? "SP" : "Rua A, 10"});
    if (pNivel > 0 && Chance(70)) {
      const TTipo tipo = static_cast<TTipo>(Ate(3));
      campos.push_back({Um(kComuns), Documento(tipo, pSegredo, pNivel - 1)});
    }
    // The secrets go in among the other fields, in any order.
    for (auto& secreto : secretos)
      campos.insert(campos.begin() + Ate(static_cast<uint32_t>(campos.size() + 1)), secreto);
    switch (pTipo) {
      case TTipo::JSON: return EmJSON(campos, pSegredo);
      case TTipo::Formulario: return EmFormulario(campos);
      case TTipo::XML: return EmXML(campos, pSegredo);
    }
    return {};
  }

  // A multipart body and its content type: parts of every document, of plain
  // text and of a secret, some in a charset of their own.
  std::pair<std::string, std::string> Multipart(const std::string& pSegredo) {
    const std::string fronteira = "----b" + std::to_string(Proximo());
    std::string corpo = Chance(20) ? "preambulo\r\n" : "";
    for (uint32_t i = 0, n = 1 + Ate(4); i < n; ++i) {
      const bool secreta = Chance(40);
      std::string conteudo = secreta ? pSegredo
                             : Chance(30)
                                 ? Hostil()
                                 : Documento(static_cast<TTipo>(Ate(3)), pSegredo, 1 + Ate(2));
      std::string tipo;
      if (Chance(40)) {
        static const char* const kCharsets[] = {"utf-16", "UTF-16LE", "utf-16be", "iso-8859-1",
                                                "utf-8"};
        const std::string charset = Um(kCharsets);
        tipo = "text/plain; charset=" + charset;
        // Declared rightly, or the bytes left as they were, as a writer does
        // that names one charset and writes another.
        if (Chance(70) && charset.starts_with("utf-16") && Utf8(conteudo))
          conteudo = EmUtf16(conteudo, false, charset == "utf-16" && Chance(50));
        if (Chance(70) && charset.starts_with("UTF-16LE") && Utf8(conteudo))
          conteudo = EmUtf16(conteudo, true, false);
      }
      if (conteudo.find(fronteira) != std::string::npos) continue;
      corpo += "--" + fronteira + "\r\nContent-Disposition: form-data; name=\"" +
               (secreta ? "senha" : "dados") + "\"\r\n";
      if (!tipo.empty()) corpo += "Content-Type: " + tipo + "\r\n";
      corpo += "\r\n" + conteudo + "\r\n";
    }
    corpo += "--" + fronteira + "--\r\n";
    return {corpo, "multipart/form-data; boundary=" + fronteira};
  }

  // `pTexto` (UTF-8) in UTF-16, with its byte-order mark or without.
  static std::string EmUtf16(std::string_view pTexto, bool pLE, bool pMarca) {
    std::string bytes = pMarca ? (pLE ? "\xFF\xFE" : "\xFE\xFF") : "";
    const auto unidade = [&](char32_t u) {
      const char alto = static_cast<char>(u >> 8);
      const char baixo = static_cast<char>(u & 0xFF);
      bytes += pLE ? baixo : alto;
      bytes += pLE ? alto : baixo;
    };
    for (size_t i = 0; i < pTexto.size();) {
      const auto b = static_cast<unsigned char>(pTexto[i]);
      const size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
      char32_t c = n == 1 ? b : b & (0x7F >> n);
      for (size_t k = 1; k < n; ++k)
        c = (c << 6) | (static_cast<unsigned char>(pTexto[i + k]) & 0x3F);
      if (c < 0x10000) {
        unidade(c);
      } else {
        unidade(0xD800 + ((c - 0x10000) >> 10));
        unidade(0xDC00 + ((c - 0x10000) & 0x3FF));
      }
      i += n;
    }
    return bytes;
  }

  // Whether `pTexto` is UTF-8 that EmUtf16 can write.
  static bool Utf8(std::string_view pTexto) {
    for (size_t i = 0; i < pTexto.size();) {
      const auto b = static_cast<unsigned char>(pTexto[i]);
      const size_t n = b < 0x80 ? 1 : b >= 0xC2 && b < 0xE0 ? 2 : b >= 0xE0 && b < 0xF0 ? 3 : 0;
      if (n == 0 || i + n > pTexto.size()) return false;
      for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(pTexto[i + k]) & 0xC0) != 0x80) return false;
      i += n;
    }
    return true;
  }

 private:
  using TCampos = std::vector<std::pair<std::string, std::string>>;

  static std::string StringJSON(std::string_view pTexto) {
    std::string texto = "\"";
    for (const char c : pTexto) {
      if (c == '"' || c == '\\') {
        texto += '\\';
        texto += c;
      } else if (static_cast<unsigned char>(c) < 0x20) {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
        texto += escape;
      } else {
        texto += c;
      }
    }
    return texto + "\"";
  }

  std::string EmJSON(const TCampos& pCampos, const std::string& pSegredo) {
    std::string texto = "{";
    for (const auto& [nome, valor] : pCampos) {
      if (texto.size() > 1) texto += ",";
      texto += StringJSON(nome) + ":" + StringJSON(valor);
    }
    // A name and value pair whose name is a secret.
    if (Chance(30)) texto += R"(,"campos":[{"nome":"Senha","valor":)" + StringJSON(pSegredo) + "}]";
    return texto + "}";
  }

  static std::string EmFormulario(const TCampos& pCampos) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const auto codificado = [](std::string_view pTexto) {
      std::string texto;
      for (const char c : pTexto) {
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            std::string_view("-._~").find(c) != std::string_view::npos) {
          texto += c;
        } else {
          texto += '%';
          texto += kHex[byte >> 4];
          texto += kHex[byte & 15];
        }
      }
      return texto;
    };
    std::string texto;
    for (const auto& [nome, valor] : pCampos)
      texto += (texto.empty() ? "" : "&") + codificado(nome) + "=" + codificado(valor);
    return texto;
  }

  std::string EmXML(const TCampos& pCampos, const std::string& pSegredo) {
    const auto escapado = [](std::string_view pTexto) {
      std::string texto;
      for (const char c : pTexto) {
        switch (c) {
          case '&': texto += "&amp;"; break;
          case '<': texto += "&lt;"; break;
          case '>': texto += "&gt;"; break;
          case '"': texto += "&quot;"; break;
          default: texto += c;
        }
      }
      return texto;
    };
    std::string texto = Chance(30) ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" : "";
    texto += "<Envio";
    if (Chance(30)) texto += " senha=\"" + pSegredo + "\"";
    texto += ">";
    for (const auto& [nome, valor] : pCampos)
      texto += "<" + nome + ">" + escapado(valor) + "</" + nome + ">";
    if (Chance(30)) texto += "<add key=\"Password\" value=\"" + pSegredo + "\"/>";
    return texto + "</Envio>";
  }
};

TEST(OcultaSegredos, NoBodyAFieldCanWriteShowsTheSecretInAnyForm) {
  constexpr int kCorpos = 6000;
  Gerador gerador(20261214);
  int mostrados = 0;
  for (int n = 0; n < kCorpos; ++n) {
    const std::string segredo = gerador.Segredo();
    std::string corpo;
    std::string tipo;
    if (gerador.Chance(20)) {
      std::tie(corpo, tipo) = gerador.Multipart(segredo);
    } else {
      static const char* const kTipos[] = {"application/json", "application/x-www-form-urlencoded",
                                           "text/xml", ""};
      const uint32_t documento = gerador.Ate(3);
      corpo = gerador.Documento(static_cast<TTipo>(documento), segredo, 1 + gerador.Ate(3));
      tipo = gerador.Chance(50) ? kTipos[documento] : "";
      // The whole body in UTF-16: with its mark, its charset, or neither.
      if (gerador.Chance(15) && Gerador::Utf8(corpo)) {
        const bool le = gerador.Chance(50);
        const uint32_t forma = gerador.Ate(3);
        corpo = Gerador::EmUtf16(corpo, le, forma == 0);
        if (forma == 1)
          tipo = std::string(kTipos[documento]) + "; charset=" + (le ? "utf-16le" : "utf-16be");
      }
    }
    const TMascara mascara = OcultaSegredosDocumento(corpo, tipo);
    const std::string registro = CorpoParaLog(corpo, tipo);
    const bool mostra = Mostra(mascara.Texto, segredo) || Mostra(registro, segredo);
    EXPECT_FALSE(mostra) << "corpo " << n << " (" << tipo
                         << "): " << ::testing::PrintToString(corpo)
                         << "\nmostrado: " << ::testing::PrintToString(mascara.Texto);
    if (mascara.Entendido) {
      ++mostrados;
    } else {
      EXPECT_EQ(mascara.Texto, "");
    }
    if (mostra) break;
  }
  std::printf("[ corpos   ] %d gerados, %d mostrados\n", kCorpos, mostrados);
  EXPECT_GT(mostrados, kCorpos / 4);
}

}  // namespace
}  // namespace marvex
