// JSON text under the family's rules, the character filter, the object and
// array helpers, record tables and the enciphered accessors.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/KWUJSONUtil.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"
#include "support/JsonText.h"
#include "support/Raises.h"
#include "support/TempDir.h"

namespace marvex {
namespace {

using testing::Json;
using testing::Raises;

TEST(JSONText, TheFirstOfTwoEqualNamesCountsAndBothAreKept) {
  TJSONValue o = Json(R"({"Id":1,"b":{"x":1,"x":2},"Id":2})");
  EXPECT_EQ(TJSONUtil::GetInt(&o, "Id", 0), 1);
  EXPECT_EQ(TJSONUtil::GetInt(TJSONUtil::GetObj(&o, "b"), "x", 0), 1);
  EXPECT_EQ(ToJSONString(o), R"({"Id":1,"b":{"x":1,"x":2},"Id":2})");
  TJSONUtil::RemovePair(o, "Id");  // removes one pair: the second now counts
  EXPECT_EQ(TJSONUtil::GetInt(&o, "Id", 0), 2);

  TJSONObject novo = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(novo, "a", TJSONUtil::SetInt(1, false));
  TJSONUtil::Add(novo, "a", TJSONUtil::SetInt(2, false));
  EXPECT_EQ(ToJSONString(novo), R"({"a":1,"a":2})");
  EXPECT_EQ(TJSONUtil::GetInt(&novo, "a", 0), 1);
}

TEST(JSONText, NumbersKeepTheTextTheyWereWrittenWith) {
  for (const std::string& texto : std::vector<std::string>{
           "1.50", "-0.0", "1e3", "1.5E+2", "2.0", "12345678901234567890123",
           "0.10000000000000000555", "-9223372036854775808", "18446744073709551615"}) {
    const TJSONValue v = Json("[" + texto + "]");
    EXPECT_TRUE(IsJSONNumber(v[0])) << texto;
    EXPECT_EQ(JSONText(v[0]), texto);
    EXPECT_EQ(ToJSONString(v), "[" + texto + "]");
  }
  // The library's own numbers are numbers too, written the family's way.
  TJSONValue nativo = TJSONValue::object();
  nativo["i"] = 5;
  nativo["d"] = 0.1 + 0.2;
  EXPECT_EQ(ToJSONString(nativo), R"({"i":5,"d":0.3})");
  EXPECT_EQ(TJSONUtil::GetInt(&nativo, "i", 0), 5);
  EXPECT_EQ(TJSONUtil::GetStr(&nativo, "d", "", false), "0.3");

  EXPECT_THAT([] { JSONNumber(std::string("1.")); },
              Raises<Exception>("Texto de número JSON inválido: \"1.\""));
  EXPECT_THAT([] { JSONNumber(std::string("0x1F")); },
              Raises<Exception>("Texto de número JSON inválido: \"0x1F\""));
  EXPECT_TRUE(JSONNumber(std::numeric_limits<double>::infinity()).is_null());
}

// A number's text follows JSON's grammar exactly: no sign but "-", no
// leading zero, digits on both sides of the point and after the exponent.
TEST(JSONText, ANumbersTextFollowsTheJsonGrammar) {
  for (const char* bom : {"0", "-0", "9", "10", "-90", "0.09", "1.5e9", "1E-0", "-1.5e+10", "0e0"})
    EXPECT_EQ(JSONText(JSONNumber(std::string(bom))), bom);
  for (const char* mau : {"", "-", "01", "-01", "+1", ".5", "1.", "1.e3", "1e", "1e+", "1e-x",
                          "--1", "1x", "1,5", "0.a", " 1", "1 ", "1ee2"})
    EXPECT_THAT([mau] { JSONNumber(std::string(mau)); },
                Raises<Exception>(std::string("Texto de número JSON inválido: \"") + mau + "\""))
        << mau;
}

// A double is written as the platform writes it with 15 significant digits:
// fixed up to 15 places left of the point and 4 zeros right of it, then
// with an exponent; no trailing zeros.
TEST(JSONText, ADoubleIsWrittenWithFifteenSignificantDigits) {
  const struct {
    double valor;
    const char* texto;
  } casos[] = {
      {0.0, "0"},
      {1.0, "1"},
      {-1.0, "-1"},
      {100.0, "100"},
      {123.456, "123.456"},
      {-2.5, "-2.5"},
      {0.5, "0.5"},
      {0.001, "0.001"},
      {0.0001, "0.0001"},
      {0.00001, "1E-5"},
      {-0.000012, "-1.2E-5"},
      {1e14, "100000000000000"},
      {999999999999999.0, "999999999999999"},
      {1e15, "1E15"},
      {1.25e20, "1.25E20"},
      {1.0 / 3.0, "0.333333333333333"},
      {2.0 / 3.0, "0.666666666666667"},
  };
  for (const auto& caso : casos) {
    EXPECT_EQ(JSONText(JSONNumber(caso.valor)), caso.texto) << caso.valor;
    EXPECT_EQ(JSONText(TJSONValue(caso.valor)), caso.texto) << caso.valor;
  }
  const double infinito = std::numeric_limits<double>::infinity();
  EXPECT_FALSE(IsJSONNumber(TJSONValue(infinito)));
  EXPECT_EQ(JSONText(TJSONValue(infinito)), std::nullopt);
  EXPECT_EQ(JSONText(TJSONValue()), std::nullopt);
  EXPECT_EQ(ToJSONString(TJSONValue(-infinito)), "null");
  EXPECT_EQ(JSONText(TJSONValue(std::numeric_limits<uint64_t>::max())), "18446744073709551615");
  EXPECT_EQ(JSONText(TJSONValue(int64_t{-7})), "-7");
}

TEST(JSONText, WhatIsNotJsonGivesNothing) {
  for (const std::string& texto : std::vector<std::string>{
           "", "   ", "{", R"({"a":1} x)", "{'a':1}", "[1,]", "[1e999,]", "1e999x", "[01e999]",
           "[1e999 2]", R"([1e999,"sem fim)", std::string(513, '[') + std::string(513, ']')})
    EXPECT_FALSE(ParseJSON(texto).has_value()) << texto.substr(0, 20);
  EXPECT_TRUE(ParseJSON(std::string(512, '[') + std::string(512, ']')).has_value());
  EXPECT_EQ(ToJSONString(Json(" \r\n{ \"a\" : [ true , null ] }\t")), R"({"a":[true,null]})");
}

// JSON sets no range on numbers: one past a double's largest value is read
// as any other, its text kept as written, wherever it stands, beside strings
// that hold number characters, which stay as they are.
TEST(JSONText, ANumberBeyondADoubleIsJsonAndKeepsItsText) {
  const std::string noves308(308, '9');
  const std::string noves309(309, '9');
  for (const std::string& numero : {
           noves308,  // the last run of nines a double holds
           noves309,  // the first it does not
           "-" + noves309,
           std::string("1.7976931348623157e308"),  // the largest double
           std::string("1.7976931348623159e308"),  // past it, beyond rounding
           std::string("1E+99999999999999999999"),
           std::string("0.5E999"),
           std::string("1e-999"),
       }) {
    const std::optional<TJSONValue> lido = ParseJSON("{\"n\":" + numero + "}");
    ASSERT_TRUE(lido) << numero.substr(0, 24);
    EXPECT_EQ(JSONText((*lido)["n"]), numero);
    EXPECT_TRUE(IsJSONNumber((*lido)["n"]));
  }
  const std::string texto = R"({"a":"x\"1e999\\","b":[1,1e999,-2.5E+999,3.0],"c":1e-999,)"
                            R"("d":[{"e":1E999}],"f":")" +
                            noves309 + R"(","g":)" + noves309 + "}";
  ASSERT_TRUE(ParseJSON(texto));
  EXPECT_EQ(ToJSONString(*ParseJSON(texto)), texto);
}

TEST(JSONText, StringsAreEscapedAndBadBytesReplacedNeverThrown) {
  TJSONObject o = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(o, "t\"x", std::string("a\"b\\c/\b\f\n\r\t\x01 é"));
  EXPECT_EQ(ToJSONString(o), R"({"t\"x":"a\"b\\c/\b\f\n\r\t\u0001 é"})");

  TJSONArray a = TJSONUtil::NewJSONObjetList();
  TJSONUtil::Add(a, std::string("ok\xC3(\xFF fim"));  // not UTF-8
  EXPECT_EQ(ToJSONString(a), "[\"ok\xEF\xBF\xBD(\xEF\xBF\xBD fim\"]");
  // A text with a bad byte still parses; the byte reads as U+FFFD.
  EXPECT_EQ(JSONText(Json("[\"a\xFF\"]")[0]), "a\xEF\xBF\xBD");
}

// JSON forbids every character below U+0020 raw in a string; U+0020 and
// U+007F are written as they are. Each written text must read back through a
// strict parser as the very character.
TEST(JSONText, EveryControlCharacterIsEscapedAndTheSpaceIsNot) {
  struct Caso {
    char c;
    const char* escrito;
  };
  // clang-format off
  const Caso casos[] = {
      {'\x00', R"("\u0000")"}, {'\x08', R"("\b")"},     {'\x09', R"("\t")"},
      {'\x0A', R"("\n")"},     {'\x0B', R"("\u000b")"}, {'\x0C', R"("\f")"},
      {'\x0D', R"("\r")"},     {'\x1E', R"("\u001e")"}, {'\x1F', R"("\u001f")"},
      {'\x20', R"(" ")"},      {'\x7F', "\"\x7F\""},
  };
  // clang-format on
  for (const Caso& caso : casos) {
    TJSONArray a = TJSONUtil::NewJSONObjetList();
    TJSONUtil::Add(a, std::string(1, caso.c));
    EXPECT_EQ(ToJSONString(a), std::string("[") + caso.escrito + "]") << static_cast<int>(caso.c);
  }
  for (int c = 0x00; c <= 0x20; ++c) {
    TJSONArray a = TJSONUtil::NewJSONObjetList();
    TJSONUtil::Add(a, std::string(1, static_cast<char>(c)));
    const std::string escrito = ToJSONString(a);
    EXPECT_TRUE(nlohmann::json::accept(escrito)) << c;
    if (nlohmann::json::accept(escrito)) {
      EXPECT_EQ(nlohmann::json::parse(escrito)[0], std::string(1, static_cast<char>(c))) << c;
    }
  }
}

TEST(JSONText, ParseJSONValueReducesTheTextToAscii) {
  const std::optional<TJSONValue> v = TJSONUtil::ParseJSONValue(R"({"Nome":"José 中"})");
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(TJSONUtil::GetStr(&*v, "Nome", "", false), "Jose ?");
  EXPECT_FALSE(TJSONUtil::ParseJSONValue("Erro interno").has_value());
}

// The kept characters, group by group in their fixed order (UTF-8).
constexpr const char* kGruposValidos[] = {
    "ÁÀÃÂÄÉÈÊËÍÌÎÏÓÒÕÔÖÚÙÛÜÝÇÑ",
    " ",
    "áàãâäéèêëíìîïóòõôöúùûüýçñ",
    "'\n\r",
    "ABCDEFGHIJKLMNOPQRSTUVXWYZ",
    "abcdefghijklmnopqrstuvxwyz",
    "1234567890",
    "-=´~[],.;/"
    "\\"
    "\""
    "!@#$%¨&*()_+"
    "`"
    "^{}<>:?|¹²³£¢¬§ªº",
    "\\\\"
    "fim",
};

std::string ListaValida() {
  std::string lista;
  for (const char* grupo : kGruposValidos) lista += grupo;
  return lista;
}

// The code points of a UTF-8 text whose characters all lie below U+0800.
std::vector<unsigned> CodigosDe(const std::string& pUtf8) {
  std::vector<unsigned> codigos;
  for (std::size_t i = 0; i < pUtf8.size(); ++i) {
    const auto b = static_cast<unsigned char>(pUtf8[i]);
    if (b < 0x80) {
      codigos.push_back(b);
    } else {
      codigos.push_back(((b & 0x1Fu) << 6) | (static_cast<unsigned char>(pUtf8[++i]) & 0x3Fu));
    }
  }
  return codigos;
}

TEST(CharacterFilter, TheListIsTheWholeFixedListInItsOrder) {
  EXPECT_EQ(TJSONUtil::GetCaracteresValidos(), ListaValida());
  EXPECT_EQ(CodigosDe(ListaValida()).size(), 163u);
}

// Every byte alone and all 256 in a row: a byte is kept exactly when it is the
// Windows-1252 byte of a listed character (all of them lie in ASCII or in
// U+00A0..U+00FF, where the byte is the code point).
TEST(CharacterFilter, KeepsExactlyTheBytesOfTheListedCharacters) {
  bool mantem[256] = {};
  for (unsigned codigo : CodigosDe(ListaValida())) {
    ASSERT_LT(codigo, 256u);
    mantem[codigo] = true;
  }
  std::string todos, mantidos;
  for (unsigned b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    EXPECT_EQ(TJSONUtil::LimpaString(byte), mantem[b] ? byte : "") << "byte " << b;
    todos += byte;
    if (mantem[b]) mantidos += byte;
  }
  EXPECT_EQ(TJSONUtil::LimpaString(todos), mantidos);
  EXPECT_EQ(TJSONUtil::LimpaString(todos + todos), mantidos + mantidos);
}

TEST(CharacterFilter, DropsWhatIsNotListedWhateverTheLocale) {
  const std::string entrada =
      "A\tB\xB0"
      "C\x80"
      "D\xFF\xE6\xF8"
      "E\x01\x7F?\xE7\xB4";  // 8-bit text
  const std::string esperado = "ABCDE?\xE7\xB4";
  EXPECT_EQ(TJSONUtil::LimpaString(entrada), esperado);
  EXPECT_EQ(TJSONUtil::LimpaString(""), "");

  const std::string antes = std::setlocale(LC_ALL, nullptr);
  for (const char* locale : {"C.UTF-8", "pt_BR.UTF-8", "en_US.ISO-8859-1", "POSIX"}) {
    if (std::setlocale(LC_ALL, locale) == nullptr) continue;
    EXPECT_EQ(TJSONUtil::LimpaString(entrada), esperado) << locale;
    EXPECT_EQ(TJSONUtil::SetStr("Çã\t° 中 ŝ", false, false), "Çã ? s") << locale;
    EXPECT_EQ(*TJSONUtil::ParseJSONValue(R"(["Ça ŝ 中"])")->at(0).get_ptr<const std::string*>(),
              "Ca s ?")
        << locale;
  }
  std::setlocale(LC_ALL, antes.c_str());
}

TEST(JSONHelpers, RemovePairVazioAndArrays) {
  TJSONValue o = Json(R"({"Id":1,"id":2,"ID":3,"iD":4})");
  TJSONUtil::RemovePair(o, "Id");
  EXPECT_EQ(ToJSONString(o), R"({"iD":4})");
  TJSONUtil::RemovePair(o, "Outro");
  EXPECT_EQ(ToJSONString(o), R"({"iD":4})");

  const TJSONValue vazios[] = {TJSONValue(), TJSONValue(""), Json("null")};
  for (const TJSONValue& v : vazios) EXPECT_TRUE(TJSONUtil::Vazio(&v));
  EXPECT_TRUE(TJSONUtil::Vazio(nullptr));
  const TJSONValue cheios[] = {TJSONUtil::NewJSONObjet(), TJSONUtil::NewJSONObjetList(),
                               TJSONValue(" "), TJSONUtil::SetInt(0, false), TJSONValue(false)};
  for (const TJSONValue& v : cheios) EXPECT_FALSE(TJSONUtil::Vazio(&v)) << ToJSONString(v);

  EXPECT_EQ(ToJSONString(TJSONUtil::GetJSONArrayFromStringList({"a\t", "b"})), "[\"a\\t\",\"b\"]");
  EXPECT_EQ(ToJSONString(TJSONUtil::GetJSONArrayFromStringList({})), "[]");

  TJSONObject destino = TJSONUtil::NewJSONObjet();
  TJSONUtil::AddArrayStr(destino, "Lista", {"x", "y\t"});
  EXPECT_EQ(ToJSONString(destino), R"({"Lista":["x","y\t"]})");
  TJSONValue naoObjeto = TJSONUtil::NewJSONObjetList();
  TJSONUtil::AddArrayStr(naoObjeto, "Lista", {"x"});  // swallowed, nothing added
  EXPECT_EQ(ToJSONString(naoObjeto), "[]");
  EXPECT_THAT([&] { TJSONUtil::Add(naoObjeto, "a", 1); },
              Raises<Exception>("Add: o destino não é um objeto JSON"));
}

// A record that publishes its properties, as the family's records do.
struct TRegistroTeste {
  Integer Codigo = 7;
  Int64 Grande = 9007199254740993;
  double Taxa = 1.23456;
  Currency Valor = Currency::FromScaled(125000);
  TDateTime Data = EncodeDateTime(2024, 3, 1, 12, 0, 0);
  bool Ativo = true;
  std::string Tipo = "tpNFe";
  std::string Nome = "Ação\t°";

  static std::span<const TPropriedade<TRegistroTeste>> Propriedades() {
    using R = TRegistroTeste;
    static constexpr TPropriedade<R> kTabela[] = {
        {"Codigo", [](const R& o) -> TValorPropriedade { return o.Codigo; }},
        {"Grande", [](const R& o) -> TValorPropriedade { return o.Grande; }},
        {"Taxa", [](const R& o) -> TValorPropriedade { return o.Taxa; }},
        {"Valor", [](const R& o) -> TValorPropriedade { return o.Valor; }},
        {"Data", [](const R& o) -> TValorPropriedade { return o.Data; }},
        {"Ativo", [](const R& o) -> TValorPropriedade { return o.Ativo; }},
        {"Tipo", [](const R& o) -> TValorPropriedade { return o.Tipo; }},
        {"Nome", [](const R& o) -> TValorPropriedade { return o.Nome; }},
    };
    return kTabela;
  }
};

TEST(JSONHelpers, ToJSONObjectWalksThePropertyTableByKind) {
  TRegistroTeste registro;
  EXPECT_EQ(ToJSONString(TJSONUtil::ToJSONObject(registro)),
            R"({"Codigo":7,"Grande":"9007199254740993","Taxa":1.2346,"Valor":12.5,)"
            R"("Data":45352.5,"Ativo":true,"Tipo":"tpNFe","Nome":"Ação"})");
  registro.Taxa = 1e300;  // outside the currency range
  // The message quotes 1e300 in full, all 301 digits of it.
  EXPECT_THAT([&] { TJSONUtil::ToJSONObject(registro); },
              Raises<EConvertError>(::testing::AllOf(
                  ::testing::StartsWith("10000000000000000525047602552044202487044685811081591"),
                  ::testing::EndsWith(".000000 is not a valid currency value"))));
}

TEST(JSONHelpers, SetObjOfARecordWritesItsFieldsWithUtcDates) {
  setenv("TZ", "America/Sao_Paulo", 1);  // UTC-3, no daylight saving in 2024
  tzset();
  const TRegistroTeste registro;
  EXPECT_EQ(ToJSONString(TJSONUtil::SetObj(&registro, true)),
            R"({"Codigo":7,"Grande":9007199254740993,"Taxa":1.23456,"Valor":12.5,)"
            R"("Data":"2024-03-01T15:00:00.000Z","Ativo":true,"Tipo":"tpNFe","Nome":"Ação\t°"})");
  EXPECT_TRUE(TJSONUtil::SetObj(static_cast<const TRegistroTeste*>(nullptr), true).is_null());
  unsetenv("TZ");
  tzset();
}

// A family settings file with a key table, in force for the test.
class CifraTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string ini = "[Chaves]\r\n";
    for (int i = 0; i < 14; ++i) {
      std::string chave = "Chave" + std::to_string(i) + "-";
      while (chave.size() < 64) chave += static_cast<char>('A' + (chave.size() * 5 + i) % 26);
      ini += std::to_string(i) + "=" + chave + "\r\n";
    }
    testing::WriteFile(dir_.path() / "marvex.ini", ini);
    setenv("MARVEX_CONFIG", (dir_.path() / "marvex.ini").c_str(), 1);
  }
  void TearDown() override { unsetenv("MARVEX_CONFIG"); }

  testing::TempDir dir_;
};

TEST_F(CifraTeste, SetCriptAndGetCriptRoundTripUnfiltered) {
  const std::string segredo = "Senha\tçã°!";
  const TJSONValue cifrado = TJSONUtil::SetCript(segredo);
  ASSERT_TRUE(cifrado.is_string());
  EXPECT_NE(cifrado, segredo);
  EXPECT_EQ(TJSONUtil::SetCript(""), "");

  TJSONObject o = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(o, "SENHA", cifrado);
  TJSONUtil::Add(o, "Vazia", "");
  TJSONUtil::Add(o, "Rasgada", "isto nao e cifra");
  EXPECT_EQ(TJSONUtil::GetCript(&o, "Senha", "padrao"), segredo);
  EXPECT_EQ(TJSONUtil::GetCript(&o, "Vazia", "padrao"), "");
  EXPECT_EQ(TJSONUtil::GetCript(&o, "Outra", "padrao\t"), "padrao\t");
  EXPECT_EQ(TJSONUtil::GetCript(nullptr, "Senha", "padrao"), "padrao");
  // A damaged cipher text is no value.
  EXPECT_THAT([&] { TJSONUtil::GetCript(&o, "Rasgada", "padrao"); },
              Raises<Exception>("Erro ao acessar o valor do parametro \"Rasgada\""));
}

}  // namespace
}  // namespace marvex
