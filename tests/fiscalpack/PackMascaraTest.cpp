// The failure log's masking as a whole: the check the tests rely on, the
// body's and the entry's bounds, fiscal requests, and the cost of the inputs a
// request field could use to choose it. Each reader's rows are in its own
// file (PackMascara<Reader>Test.cpp).

#include "fiscalpack/PackMascara.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "fiscalpack/AmostrasFiscais.h"
#include "fiscalpack/PackMascaraCasos.h"
#include "support/ThreadCpuTime.h"

// The bytes this program holds from operator new, counted while a test asks
// (gContando), and the most it held at once meanwhile: what the masking
// takes, measured rather than estimated, for any reader and any thread.
namespace {
std::atomic<bool> gContando{false};
std::atomic<int64_t> gVivos{0};
std::atomic<int64_t> gPico{0};

void* Aloca(size_t pBytes) {
  void* p = std::malloc(pBytes == 0 ? 1 : pBytes);
  if (p == nullptr) throw std::bad_alloc();
  if (gContando.load(std::memory_order_relaxed)) {
    const int64_t vivos = gVivos.fetch_add(static_cast<int64_t>(malloc_usable_size(p))) +
                          static_cast<int64_t>(malloc_usable_size(p));
    for (int64_t pico = gPico.load(); vivos > pico && !gPico.compare_exchange_weak(pico, vivos);) {
    }
  }
  return p;
}

void Libera(void* p) noexcept {
  if (p != nullptr && gContando.load(std::memory_order_relaxed))
    gVivos.fetch_sub(static_cast<int64_t>(malloc_usable_size(p)));
  std::free(p);
}
}  // namespace

void* operator new(size_t pBytes) { return Aloca(pBytes); }
void* operator new[](size_t pBytes) { return Aloca(pBytes); }
void operator delete(void* p) noexcept { Libera(p); }
void operator delete[](void* p) noexcept { Libera(p); }
void operator delete(void* p, size_t) noexcept { Libera(p); }
void operator delete[](void* p, size_t) noexcept { Libera(p); }

namespace marvex {
namespace {

// The most `pPasso` held at once of what it took from operator new, beyond
// what was held when it started.
template <class F>
size_t PicoDeMemoria(F&& pPasso) {
  gVivos = 0;
  gPico = 0;
  gContando = true;
  pPasso();
  gContando = false;
  return static_cast<size_t>(gPico.load());
}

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

// The whole text shown is compared, which holds the secret out of it: the
// common check's every re-encoding of 16 MiB would only make the test slow
// (minutes under a sanitizer).
TEST(OcultaSegredos, ABodyUpToTheLimitIsRead) {
  const std::string inicio = R"({"senha":")" + S + R"(","d":")";
  const std::string fim = "\"}";
  const std::string recheio(kCorpoMaximoMascara - inicio.size() - fim.size(), 'a');
  const TMascara noLimite = OcultaSegredosDocumento(inicio + recheio + fim, "");
  EXPECT_TRUE(noLimite.Entendido) << noLimite.Motivo;
  EXPECT_TRUE(noLimite.Texto == R"({"senha":"***","d":")" + recheio + fim);
  const TMascara alem = OcultaSegredosDocumento(inicio + recheio + "a" + fim, "");
  EXPECT_FALSE(alem.Entendido);
  EXPECT_EQ(alem.Texto, "");
  EXPECT_EQ(alem.Motivo, "corpo maior que o limite de 16777216 bytes da leitura");
}

// The documents of the largest bodies, carried one in another as a request
// may nest them, and what a reading holds of them at once: never more than
// MemoriaDaLeitura (four times the body and a megabyte). A body whose
// reading would take more is withheld before it is spent, and says why.
TEST(OcultaSegredos, AReadingHoldsAtMostFourTimesItsBody) {
#if defined(__SANITIZE_THREAD__)
  // TSan finds nothing in one thread's allocations, and reads some 60 times
  // slower: a mebibyte is enough to run every path.
  constexpr size_t kTamanho = 1024 * 1024;
#elif defined(__SANITIZE_ADDRESS__)
  constexpr size_t kTamanho = 4 * 1024 * 1024;
#else
  constexpr size_t kTamanho = kCorpoMaximoMascara - 4096;
#endif
  // A part "a" of a multipart body, under the boundary of level `pNivel`
  // (the outermost is the declared one).
  const auto multipart = [](const std::string& pConteudo, int pNivel,
                            const std::string& pCharset = "") {
    const std::string fronteira = pNivel == 0 ? "XyZ" : "N" + std::to_string(pNivel);
    return "--" + fronteira + "\r\nContent-Disposition: form-data; name=\"a\"\r\n" +
           "Content-Type: text/plain" + pCharset + "\r\n\r\n" + pConteudo + "\r\n--" + fronteira +
           "--\r\n";
  };
  const auto emJSON = [](const std::string& pTexto) {
    std::string texto = "[\"";
    for (const char c : pTexto) {
      if (c == '"' || c == '\\') texto += '\\';
      texto += c;
    }
    return texto + "\"]";
  };
  const auto emXML = [](const std::string& pTexto) {
    std::string texto = "<a>";
    for (const char c : pTexto) texto += c == '<' ? "&lt;" : c == '&' ? "&amp;" : std::string(1, c);
    return texto + "</a>";
  };
  const auto emFormulario = [](const std::string& pTexto) {
    std::string texto;
    for (const char c : pTexto)
      texto += c == '%' ? "%25" : c == '&' ? "%26" : c == '=' ? "%3D" : std::string(1, c);
    return texto;
  };
  const auto aninhado = [&](std::string pTexto, int pNiveis, const auto& pEm) {
    for (int nivel = pNiveis - 1; nivel >= 0; --nivel) pTexto = pEm(pTexto, nivel);
    return pTexto;
  };
  const std::string recheio(kTamanho, 'a');
  const std::string tipoMultipart = "multipart/form-data; boundary=XyZ";
  std::string utf16;
  for (const char c : "{\"senha\":\"" + S + "\",\"d\":\"" + recheio.substr(kTamanho / 2) + "\"}")
    utf16 += std::string{c, '\0'};
  const struct {
    const char* caso;
    std::string corpo;
    std::string tipo;
    bool mostrado;
  } casos[] = {
      {"a form in multipart eight deep",
       aninhado("senha=" + S + "&x=" + recheio, 8,
                [&](const std::string& t, int n) { return multipart(t, n); }),
       tipoMultipart, true},
      {"one JSON string", R"({"senha":")" + S + R"(","d":")" + recheio + "\"}", "", true},
      {"one XML text", "<r><Senha>" + S + "</Senha><d>" + recheio + "</d></r>", "", true},
      {"UTF-16 by its zero bytes", utf16, "", true},
      {"a small JSON in a JSON string",
       R"({"d":")" + recheio.substr(kTamanho / 8) + R"(","j":"{\"senha\":\")" + S + R"(\"}"})", "",
       true},
      {"a form carried in form values eight deep",
       aninhado("senha=" + S + "&x=" + recheio, 8,
                [&](const std::string& t, int) { return "a=b&f=" + emFormulario(t); }),
       "", false},
      {"JSON carried in JSON",
       aninhado(R"({"senha":")" + S + R"(","d":")" + recheio + "\"}", 1,
                [&](const std::string& t, int) { return emJSON(t); }),
       "", false},
      {"JSON carried in JSON eight deep",
       aninhado(R"({"d":")" + recheio + "\"}", 8,
                [&](const std::string& t, int) { return emJSON(t); }),
       "", false},
      {"XML escaped in XML eight deep",
       aninhado("<d>" + recheio + "</d>", 8, [&](const std::string& t, int) { return emXML(t); }),
       "", false},
      {"8-bit text decoded eight deep",
       aninhado("x=" + std::string(kTamanho / 8, '\x80'), 8,
                [&](const std::string& t, int n) { return multipart(t, n, "; charset=latin1"); }),
       tipoMultipart, false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    TMascara mascara;
    const size_t pico =
        PicoDeMemoria([&] { mascara = OcultaSegredosDocumento(caso.corpo, caso.tipo); });
    std::printf("[ memória  ] %-36s %9zu bytes, pico %10zu (%.2f vezes)\n", caso.caso,
                caso.corpo.size(), pico, static_cast<double>(pico) / caso.corpo.size());
    // What the test kept of it (the masked text) is no part of the reading.
    EXPECT_LE(pico, MemoriaDaLeitura(caso.corpo.size()) + mascara.Texto.capacity());
    EXPECT_EQ(mascara.Entendido, caso.mostrado) << mascara.Motivo;
    if (!caso.mostrado) {
      EXPECT_EQ(mascara.Motivo, "a leitura passou do limite de memória");
    }
    EXPECT_FALSE(Mostra(mascara.Texto, kSegredo));
  }
}

// The readings under way at once share kMemoriaMascaras: a body is read when
// what is left holds MemoriaDaLeitura of it, and withheld at once, saying
// why, when one byte less is left; it never waits for the memory.
TEST(CorpoParaLog, ReadingsAtOnceShareOneBoundAndNoneWaitsForIt) {
  const std::string corpo = R"({"senha":")" + S + R"(","uf":"SP"})";
  const std::string mostrado = R"({"senha":"***","uf":"SP"})";
  const std::string retido = "(corpo retido: " + std::to_string(corpo.size()) +
                             " bytes, tipo application/json; a memória das leituras do log está "
                             "em uso por outras requisições com falha)";
  const size_t leitura = MemoriaDaLeitura(corpo.size());
  {
    const std::optional<TReservaMascara> outras = TReservaMascara::Toma(kMemoriaMascaras - leitura);
    ASSERT_TRUE(outras);
    EXPECT_EQ(CorpoParaLog(corpo, "application/json"), mostrado);
  }
  {
    const std::optional<TReservaMascara> outras =
        TReservaMascara::Toma(kMemoriaMascaras - leitura + 1);
    ASSERT_TRUE(outras);
    EXPECT_EQ(CorpoParaLog(corpo, "application/json"), retido);
    const std::string url = "http://h/" + std::string(corpo.size(), 'x');
    EXPECT_EQ(URLParaLog(url), "(URL retida: " + std::to_string(url.size()) +
                                   " bytes; a memória das leituras do log está em uso por outras "
                                   "requisições com falha)");
    EXPECT_FALSE(TReservaMascara::Toma(leitura));
  }
  EXPECT_EQ(CorpoParaLog(corpo, "application/json"), mostrado);

  // Eight large bodies at once: together they hold no more than the bound,
  // whatever their order; each is shown or withheld for want of memory.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  constexpr size_t kGrande = kCorpoMaximoMascara / 4;
#else
  constexpr size_t kGrande = kCorpoMaximoMascara;
#endif
  const std::string grande =
      R"({"senha":")" + S + R"(","d":")" + std::string(kGrande - 64, 'a') + "\"}";
  std::vector<std::string> registros(8);
  const size_t pico = PicoDeMemoria([&] {
    std::vector<std::thread> leituras;
    for (std::string& registro : registros)
      leituras.emplace_back([&] { registro = CorpoParaLog(grande, "application/json"); });
    for (std::thread& leitura : leituras) leitura.join();
  });
  std::printf("[ memória  ] 8 leituras de %zu bytes ao mesmo tempo: pico %zu\n", grande.size(),
              pico);
  EXPECT_LE(pico, kMemoriaMascaras + registros.size() * (kCorpoNoLog + 4096));
  const std::string retidoGrande = "(corpo retido: " + std::to_string(grande.size()) +
                                   " bytes, tipo application/json; a memória das leituras do log "
                                   "está em uso por outras requisições com falha)";
  for (const std::string& registro : registros) {
    EXPECT_TRUE(registro == retidoGrande || registro.starts_with(R"({"senha":"***","d":"aaa)"))
        << registro.substr(0, 200);
  }
}

// `pTexto` `pVezes` times over.
std::string Vezes(std::string_view pTexto, size_t pVezes) {
  std::string texto;
  for (size_t i = 0; i < pVezes; ++i) texto += pTexto;
  return texto;
}

// What an entry shows of a body is at most kCorpoNoLog bytes as the log
// writes it: each character counted with the visible escape the log writes
// for it ("\x01" four bytes, "\n" two, a C1 control eight, "\u200B" six).
TEST(CorpoParaLog, AnEntryShowsAtMost64KiBOfTheBodyOrWhyItWasWithheld) {
  const std::string limite(kCorpoNoLog - 2, 'a');
  const std::string c1 = "\xC2\x85";
  const std::string nbsp = "\xC2\xA0";
  const std::string zwsp = "\xE2\x80\x8B";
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
      {"70 KiB of \\x01", "a=" + std::string(70 * 1024, '\x01'), "",
       "a=" + std::string(16383, '\x01') + " (mais 55297 bytes omitidos)"},
      {"\\x01 up to 64 KiB as written", "a=xx" + std::string(16383, '\x01'), "",
       "a=xx" + std::string(16383, '\x01')},
      {"one \\x01 more", "a=xx" + std::string(16384, '\x01'), "",
       "a=xx" + std::string(16383, '\x01') + " (mais 1 bytes omitidos)"},
      {"line feeds up to 64 KiB as written", "a=" + std::string(32767, '\n'), "",
       "a=" + std::string(32767, '\n')},
      {"one line feed more", "a=" + std::string(32768, '\n'), "",
       "a=" + std::string(32767, '\n') + " (mais 1 bytes omitidos)"},
      {"C1 controls up to 64 KiB", "a=" + Vezes(c1, 8191) + "aaaaaa", "",
       "a=" + Vezes(c1, 8191) + "aaaaaa"},
      {"one C1 control more", "a=" + Vezes(c1, 8192), "",
       "a=" + Vezes(c1, 8191) + " (mais 2 bytes omitidos)"},
      {"no-break spaces up to 64 KiB", "a=" + Vezes(nbsp, 10922) + "aa", "",
       "a=" + Vezes(nbsp, 10922) + "aa"},
      {"zero-width spaces, one more", "a=" + Vezes(zwsp, 10923), "",
       "a=" + Vezes(zwsp, 10922) + " (mais 3 bytes omitidos)"},
      {"withheld", "{senha:1}", "application/json",
       "(corpo retido: 9 bytes, tipo application/json; JSON inválido na posição 2)"},
      {"withheld without a type", "texto", "",
       "(corpo retido: 5 bytes, tipo não informado; formato não reconhecido)"},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(CorpoParaLog(caso.corpo, caso.tipo), caso.registro) << caso.caso;
}

// A URL is shown masked, and cut as a body is, at 4 KiB as the log writes it;
// one past what the masking reads is withheld.
TEST(URLParaLog, AnEntryShowsAtMost4KiBOfTheMaskedURL) {
  const std::string caminho = "http://h/" + std::string(kURLNoLog - 9, 'a');
  const std::string grande =
      "http://u:" + S + "@h/x?senha=" + S + "&d=" + std::string(8'100'000, 'a');
  const std::string mascarada = "http://***@h/x?senha=***&d=";
  const struct {
    const char* caso;
    std::string url;
    std::string registro;
  } casos[] = {
      {"4 KiB shown whole", caminho, caminho},
      {"one byte more is cut", caminho + "b", caminho + " (mais 1 bytes omitidos)"},
      {"masked, then cut", grande,
       mascarada + std::string(kURLNoLog - mascarada.size(), 'a') + " (mais " +
           std::to_string(mascarada.size() + 8'100'000 - kURLNoLog) + " bytes omitidos)"},
      {"escapes counted", "http://h/" + std::string(1022, '\x01'),
       "http://h/" + std::string(1021, '\x01') + " (mais 1 bytes omitidos)"},
      {"past what the masking reads", std::string(kCorpoMaximoMascara + 1, 'a'),
       "(URL retida: 16777217 bytes; maior que o limite de 16777216 bytes da leitura)"},
  };
  for (const auto& caso : casos) EXPECT_EQ(URLParaLog(caso.url), caso.registro) << caso.caso;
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
