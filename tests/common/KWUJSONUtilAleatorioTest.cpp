// The family's JSON parser against a few thousand generated texts: it never
// crashes, answers each text quickly, and calls a text JSON exactly when
// nlohmann's own parser does. The texts are valid documents built at random
// and copies of them with a few characters deleted, inserted, replaced or
// repeated; the generator's seed is fixed, so every run sees the same texts.
//
// The parser differs from the library's by design in two ways that the
// generator stays clear of: it reads bytes that are not UTF-8 as U+FFFD
// instead of refusing them (every text here is valid UTF-8), and it refuses
// nesting deeper than 512 levels (the texts here nest a dozen levels at most;
// the refusal has its own test). A name given twice and a number's text are
// no matter of the verdict, nor a number beyond a double's range, which is
// JSON to both (the library reads numbers as long double here).

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/KWUJSONUtil.h"
#include "support/Escolhas.h"
#include "support/ThreadCpuTime.h"

namespace marvex {
namespace {

// The generator: every choice below is a seeded one (testing::Escolhas), so
// the texts are the same on every platform.
class Gerador : public testing::Escolhas {
 public:
  using Escolhas::Escolhas;

  // A valid JSON document, as characters (each an ASCII byte or a whole
  // UTF-8 character), with blanks of every kind between its tokens.
  std::vector<std::string> Documento() {
    std::vector<std::string> s;
    Valor(s, 0);
    Brancos(s);
    return s;
  }

  // The same characters with one to three edits.
  std::vector<std::string> Altera(std::vector<std::string> s) {
    static const std::string kInseridos[] = {"{",
                                             "}",
                                             "[",
                                             "]",
                                             ",",
                                             ":",
                                             "\"",
                                             "\\",
                                             "-",
                                             "+",
                                             ".",
                                             "e",
                                             "0",
                                             "1",
                                             "9",
                                             "t",
                                             "n",
                                             "u",
                                             " ",
                                             "\t",
                                             "\n",
                                             "\x01",
                                             std::string(1, '\0'),
                                             "x",
                                             "é",
                                             "\xE2\x82\xAC"};
    for (uint32_t n = 1 + Ate(3); n > 0 && !s.empty(); --n) {
      const std::size_t i = Ate(static_cast<uint32_t>(s.size()));
      switch (Ate(5)) {
        case 0: s.erase(s.begin() + static_cast<std::ptrdiff_t>(i)); break;
        case 1: s.insert(s.begin() + static_cast<std::ptrdiff_t>(i), Um(kInseridos)); break;
        case 2: s[i] = Um(kInseridos); break;
        case 3: s.resize(i); break;
        default: {
          const std::size_t fim = i + Ate(static_cast<uint32_t>(s.size() - i)) + 1;
          std::vector<std::string> trecho(s.begin() + static_cast<std::ptrdiff_t>(i),
                                          s.begin() + static_cast<std::ptrdiff_t>(fim));
          s.insert(s.begin() + static_cast<std::ptrdiff_t>(fim), trecho.begin(), trecho.end());
        }
      }
    }
    return s;
  }

 private:
  void Brancos(std::vector<std::string>& s) {
    static const char* const kBrancos[] = {" ", "\t", "\n", "\r"};
    while (Chance(25)) s.push_back(Um(kBrancos));
  }
  static void Poe(std::vector<std::string>& s, const std::string& pTexto) {
    for (std::size_t i = 0; i < pTexto.size();) {
      const auto b = static_cast<unsigned char>(pTexto[i]);
      const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
      s.push_back(pTexto.substr(i, n));
      i += n;
    }
  }

  void Valor(std::vector<std::string>& s, int pNivel) {
    static const char* const kNumeros[] = {"0",
                                           "-0",
                                           "7",
                                           "-12",
                                           "1.50",
                                           "0.001",
                                           "1e3",
                                           "1E+2",
                                           "2.5e-3",
                                           "-1.5E10",
                                           "123456789012345678901234567890",
                                           "9223372036854775808",
                                           "1e308",
                                           "-1e999"};
    static const char* const kTextos[] = {
        R"("")",           R"("a")",      R"("Ação")",         R"("中文")",
        R"("\u00e9\n\t")", R"("\"\\\/")", R"("\ud83d\ude00")", R"("😀 x")",
        R"("\b\f\r")",     R"("Id")"};
    static const char* const kLiterais[] = {"true", "false", "null"};
    // Tokens that look like values and are none: an exponent without digits,
    // a lone surrogate, a leading zero, a bare fraction point, an unknown escape.
    static const char* const kQuaseValores[] = {"1e",      R"("\ud800")", "01",  "1.",  "+1",
                                                R"("\x")", "tru",         "nul", "'a'", "0x1F"};
    Brancos(s);
    if (Chance(2)) return Poe(s, Um(kQuaseValores));
    const uint32_t tipo = pNivel >= 10 ? 3 + Ate(3) : Ate(6);
    if (tipo == 0 || tipo == 1) {
      const bool objeto = tipo == 0;
      s.push_back(objeto ? "{" : "[");
      for (uint32_t n = Ate(5), i = 0; i < n; ++i) {
        if (i > 0) s.push_back(",");
        if (objeto) {
          Brancos(s);
          Poe(s, Um(kTextos));
          Brancos(s);
          s.push_back(":");
        }
        Valor(s, pNivel + 1);
        Brancos(s);
      }
      s.push_back(objeto ? "}" : "]");
    } else if (tipo == 2 || tipo == 3) {
      Poe(s, Um(kTextos));
    } else if (tipo == 4) {
      Poe(s, Um(kNumeros));
    } else {
      Poe(s, Um(kLiterais));
    }
  }
};

// The library's verdict, its numbers read as long double: JSON sets no range
// on numbers, and the library's own reading refuses one beyond a double's.
// Nothing when it refuses a number beyond even a long double's (an edit can
// make an exponent long): there the library has no verdict to compare with.
std::optional<bool> AceitoPelaBiblioteca(const std::string& pTexto) {
  using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t,
                                    std::uint64_t, long double>;
  try {
    const Json lido = Json::parse(pTexto);
    return !lido.is_discarded();
  } catch (const Json::out_of_range& e) {
    if (e.id == 406) return std::nullopt;  // "number overflow parsing"
    return false;
  } catch (const Json::exception&) {
    return false;
  }
}

std::string Junta(const std::vector<std::string>& pCaracteres) {
  std::string texto;
  for (const std::string& c : pCaracteres) texto += c;
  return texto;
}

TEST(JSONParserRandom, AgreesWithTheLibrarysVerdictOnGeneratedTexts) {
  constexpr int kTextos = 4000;
  Gerador g(20240917);
  int validos = 0;
  std::chrono::nanoseconds pior{};
  std::chrono::nanoseconds total{};
  for (int i = 0; i < kTextos; ++i) {
    std::vector<std::string> caracteres = g.Documento();
    if (g.Chance(60)) caracteres = g.Altera(std::move(caracteres));
    const std::string texto = Junta(caracteres);

    const std::optional<bool> aceito = AceitoPelaBiblioteca(texto);
    const auto inicio = testing::ThreadCpuTime();
    const bool lido = ParseJSON(texto).has_value();
    const auto gasto = testing::ThreadCpuTime() - inicio;
    pior = std::max(pior, gasto);
    total += gasto;

    if (!aceito) continue;
    EXPECT_EQ(lido, *aceito) << "text #" << i << ": " << texto;
    validos += *aceito;
  }
  // Both verdicts are well represented, so the comparison means something.
  EXPECT_GT(validos, kTextos / 4);
  EXPECT_LT(validos, kTextos * 3 / 4);
  // Generous bounds on the work done, in this thread's CPU time (sanitizer
  // builds run several times slower; a loaded machine only delays it): no
  // text makes the parser crawl.
  EXPECT_LT(pior, std::chrono::milliseconds(100));
  EXPECT_LT(total, std::chrono::seconds(2));
}

}  // namespace
}  // namespace marvex
