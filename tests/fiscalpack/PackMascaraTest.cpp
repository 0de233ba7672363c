// The failure log's masking as a whole: the check the tests rely on, the
// body's and the entry's bounds, fiscal requests, and the cost of the inputs a
// request field could use to choose it. Each reader's rows are in its own
// file (PackMascara<Reader>Test.cpp).

#include "fiscalpack/PackMascara.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "fiscalpack/AmostrasFiscais.h"
#include "fiscalpack/PackMascaraCasos.h"
#include "support/ThreadCpuTime.h"

namespace marvex {
namespace {

using testing::Confere;
using testing::kSegredo;
using testing::Mostra;
using testing::S;

// Each character of `pTexto` (UTF-8) written by `pEscrita` from its code.
std::string Escrito(std::string_view pTexto, const char* pEscrita) {
  std::string texto;
  for (size_t i = 0; i < pTexto.size();) {
    const auto b = static_cast<unsigned char>(pTexto[i]);
    const size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = n == 1 ? b : b & (0x7F >> n);
    for (size_t k = 1; k < n; ++k)
      c = (c << 6) | (static_cast<unsigned char>(pTexto[i + k]) & 0x3F);
    char codigo[16];
    std::snprintf(codigo, sizeof codigo, pEscrita, static_cast<unsigned>(c));
    texto += codigo;
    i += n;
  }
  return texto;
}

// Each byte of `pTexto` percent-escaped.
std::string Percentual(std::string_view pTexto) {
  std::string texto;
  for (const char c : pTexto) {
    char codigo[4];
    std::snprintf(codigo, sizeof codigo, "%%%02X", static_cast<unsigned char>(c));
    texto += codigo;
  }
  return texto;
}

TEST(OcultaSegredos, TheMatcherFindsASecretInEveryFormItTakes) {
  // What a decoding that took 8-bit text for UTF-16 shows of it: characters
  // whose UTF-16 bytes are the text, in either byte order and parity.
  const std::string le = testing::ComoUtf16("x" + S, true);
  const std::string be = testing::ComoUtf16(S + "x", false);
  const struct {
    std::string texto;
    bool mostra;
  } casos[] = {
      {"a=S3gr3d0Xy", true},
      {R"({"a":"\u0053\u0033gr3d0Xy"})", true},
      {"S\\x003\\x00g\\x00r\\x003\\x00d\\x000\\x00X\\x00y", true},
      {std::string("S\0003\000gr3d0Xy", 11), true},
      {"%53%33gr3d0Xy", true},
      {"%2553%2533gr3d0Xy", true},
      {"&#83;&#x33;gr3d0Xy", true},
      {"&amp;#83;3gr3d0Xy", true},
      {le, true},
      {be, true},
      {testing::ComoUtf16("x" + S, false), true},
      {Percentual(le), true},
      {Escrito(be, "&#x%X;"), true},
      {Escrito(le, "&#%u;"), true},
      {Escrito(be, "\\u%04x"), true},
      {"S3gr3d0X", false},
      {testing::ComoUtf16("xS3gr3d0X", true), false},
      {"***", false},
  };
  for (const auto& caso : casos) EXPECT_EQ(Mostra(caso.texto, kSegredo), caso.mostra) << caso.texto;
}

TEST(OcultaSegredos, ABodyUpToTheLimitIsRead) {
  const std::string inicio = R"({"senha":")" + S + R"(","d":")";
  const std::string fim = "\"}";
  const std::string recheio(kCorpoMaximoMascara - inicio.size() - fim.size(), 'a');
  Confere({"at the limit", inicio + recheio + fim, R"({"senha":"***","d":")" + recheio + fim});
  Confere({"one byte more", inicio + recheio + "a" + fim, std::nullopt,
           "corpo maior que o limite de 16777216 bytes da leitura"});
}

TEST(CorpoParaLog, AnEntryShowsAtMost64KiBOfTheBodyOrWhyItWasWithheld) {
  const std::string limite(kCorpoNoLog - 2, 'a');
  const struct {
    const char* caso;
    std::string corpo;
    std::string tipo;
    std::string registro;
  } casos[] = {
      {"64 KiB shown whole", "a=" + limite, "", "a=" + limite},
      {"one byte more is cut", "a=" + limite + "b", "", "a=" + limite + " (mais 1 bytes omitidos)"},
      {"cut before a character, never inside it", "a=" + limite.substr(1) + "ção", "",
       "a=" + limite.substr(1) + " (mais 5 bytes omitidos)"},
      {"withheld", "{senha:1}", "application/json",
       "(corpo retido: 9 bytes, tipo application/json; JSON inválido na posição 2)"},
      {"withheld without a type", "texto", "",
       "(corpo retido: 5 bytes, tipo não informado; formato não reconhecido)"},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(CorpoParaLog(caso.corpo, caso.tipo), caso.registro) << caso.caso;
}

// Whoever writes one field of a request must not choose the cost of masking
// it: each input is masked (or withheld) within a bound of CPU time, about a
// second's work in the plain build with room for a loaded machine.
TEST(OcultaSegredos, WhatOneFieldHoldsCannotChooseTheCost) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  // A sanitizer's build reads some 25 times slower: the largest body is cut
  // to a sixteenth, the bound of the rest multiplied by ten.
  constexpr auto kLimite = std::chrono::seconds(30);
  constexpr size_t kAninhados = kCorpoMaximoMascara / 16;
#else
  constexpr auto kLimite = std::chrono::seconds(3);
  constexpr size_t kAninhados = kCorpoMaximoMascara - 200;
#endif
  const auto repete = [](std::string_view pTexto, size_t pTamanho) {
    std::string texto;
    texto.reserve(pTamanho + pTexto.size());
    while (texto.size() < pTamanho) texto += pTexto;
    return texto;
  };
  std::string chaves = "{";
  for (int i = 0; chaves.size() < 3'400'000; ++i) chaves += "\"" + std::to_string(i) + "\":0,";
  chaves.back() = '}';
  std::string atributos = "<a";
  for (int i = 0; i < 160000; ++i) atributos += " b" + std::to_string(i) + "=\"\"";
  atributos += "/>";
  std::string aninhados = "[";
  while (aninhados.size() < kAninhados)
    aninhados += "\"d=%7B%22a%22%3A%22usuario%3Du%2526senha%3D" + S + "%22%7D\",";
  aninhados.back() = ']';
  const struct {
    const char* caso;
    std::string corpo;
  } casos[] = {
      {"an entity referenced in a secret attribute", "<!DOCTYPE r [<!ENTITY e \"" +
                                                         repete("a", 28000) + "\">]><r senha=\"" +
                                                         repete("&e;", 28000) + "\"/>"},
      {"[{},{},...] of 4 MiB", "[" + repete("{},", 4 * 1024 * 1024) + "{}]"},
      {"{\"0\":0,\"1\":0,...} of 3.4 MB", chaves},
      {"160,000 attributes", atributos},
      {"<Senha followed by <Senha repeated", "<Senha" + repete("<Senha ", 4 * 1024 * 1024)},
      {"up to 16 MiB of strings carrying documents", aninhados},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    const auto inicio = testing::ThreadCpuTime();
    const TMascara mascara = OcultaSegredosDocumento(caso.corpo, "");
    const auto gasto = testing::ThreadCpuTime() - inicio;
    EXPECT_LT(gasto, kLimite);
    EXPECT_FALSE(Mostra(mascara.Texto, kSegredo));
    std::printf("[ custo    ] %-40s %9zu bytes %7.0f ms %s\n", caso.caso, caso.corpo.size(),
                std::chrono::duration<double, std::milli>(gasto).count(),
                mascara.Entendido ? "mostrado" : ("retido: " + mascara.Motivo).c_str());
  }
}

// The NF-e reaches the log whole, its access key included, but for the
// signer's certificate (a certificate is a secret by its name, and this one
// is of no use to support); the SOAP request of an NFS-e shows all but the
// password.
TEST(OcultaSegredos, FiscalRequestsShowAllButTheirSecrets) {
  const std::string nfe = testing::AmostraSOAPNFe();
  const size_t certificado = nfe.find("<X509Certificate>") + 17;
  std::string esperadoNFe = nfe;
  esperadoNFe.replace(certificado, nfe.find("</X509Certificate>") - certificado, "***");
  Confere({"NFeAutorizacao4", nfe, esperadoNFe, "", "application/soap+xml; charset=utf-8"});
  const std::string nfse = testing::AmostraSOAPNFSe(S);
  const std::string esperadoNFSe = testing::AmostraSOAPNFSe("***");
  Confere({"NFS-e", nfse, esperadoNFSe, "", "text/xml"});
  Confere({"NFS-e with the mark", "\xEF\xBB\xBF" + nfse, esperadoNFSe, "", "text/xml"});
}

}  // namespace
}  // namespace marvex
