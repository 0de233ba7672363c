// The typed readers and writers of TJSONUtil.

#include "common/KWUJSONUtil.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <fstream>
#include <new>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/Exception.h"
#include "support/ChildRun.h"
#include "support/JsonText.h"
#include "support/Raises.h"

namespace marvex {
namespace {

using testing::Json;
using testing::Raises;

// The error a reader must raise, by its message.
struct Falha {
  std::string mensagem;
};

// Builds the one message every reader raises for a value it cannot use. The quoted name is the key
// as passed, never the form that was found: the row with "valor":1.5 read as "Valor" expects
// "Valor".
Falha Erro(const std::string& nome) {
  return {"Erro ao acessar o valor do parametro \"" + nome + "\""};
}

// One row of a reader's table: the object, the key, and either the value
// read or the error's message.
template <class T>
struct Caso {
  // The object's JSON text, parsed fresh for each row by Json().
  std::string json;
  std::string chave;
  // The value the reader must return, or a Falha whose message the reader must raise instead.
  std::variant<T, Falha> esperado;
};

// Runs every row against one reader. It parses the row's object, then either compares the reader's
// result by EXPECT_EQ or demands that the call raise Exception with the row's message.
// SCOPED_TRACE names the failing row by its text and key.
template <class T, class Leitor>
void Verifica(const std::vector<Caso<T>>& casos, Leitor ler) {
  for (const Caso<T>& caso : casos) {
    SCOPED_TRACE(caso.json + " " + caso.chave);
    const TJSONValue objeto = Json(caso.json);
    if (std::holds_alternative<T>(caso.esperado)) {
      EXPECT_EQ(ler(&objeto, caso.chave), std::get<T>(caso.esperado));
    } else {
      // The result is discarded here: only whether the call raises, and with which message, is
      // checked.
      EXPECT_THAT([&] { ler(&objeto, caso.chave); },
                  Raises<Exception>(std::get<Falha>(caso.esperado).mensagem));
    }
  }
}

// GetInt looks the key up as given, in lower case and in upper case, in that order. A member of
// the wrong kind moves on to the next form, and no usable form gives the default. A number whose
// text is not an integer within 32 bits raises instead of defaulting; "2.0" raises too, since the
// text decides, not the value.
TEST(TJSONUtilReaders, GetIntTriesThreeKeyFormsAndOnlyNumbers) {
  Verifica<Integer>(
      {
          {R"({"Valor":5})", "Valor", 5},
          {R"({"valor":5})", "Valor", 5},
          {R"({"VALOR":5})", "Valor", 5},
          {R"({"vaLor":5})", "Valor", 7},              // only the three forms
          {R"({"":5})", "Valor", 7},                   // nor a pair without a name
          {R"({"Valor":"5"})", "Valor", 7},            // a string is not a number
          {R"({"Valor":"5","valor":6})", "Valor", 6},  // wrong kind: next form
          {R"({"Valor":true,"VALOR":-3})", "Valor", -3},
          {R"({"Valor":null})", "Valor", 7},
          {R"({})", "Valor", 7},
          {R"({"Valor":5,"Valor":6})", "Valor", 5},  // the first pair counts
          {R"({"Valor":-2147483648})", "Valor", INT32_MIN},
          {R"({"Valor":1.5})", "Valor", Erro("Valor")},
          {R"({"Valor":1e3})", "Valor", Erro("Valor")},
          {R"({"Valor":2.0})", "Valor", Erro("Valor")},  // the text is not an integer
          {R"({"Valor":2147483648})", "Valor", Erro("Valor")},
          {R"({"valor":1.5})", "Valor", Erro("Valor")},  // the message names the key as passed
      },
      [](const TJSONObject* o, const std::string& k) { return TJSONUtil::GetInt(o, k, 7); });
  // A null object gives the default and raises nothing.
  EXPECT_EQ(TJSONUtil::GetInt(nullptr, "Valor", 7), 7);
}

// Both ends of the 64-bit range read back exactly. One past the top, 9223372036854775808, raises
// rather than wrapping or defaulting.
TEST(TJSONUtilReaders, GetInt64ReadsTheWholeRange) {
  Verifica<Int64>(
      {
          {R"({"Id":9223372036854775807})", "Id", INT64_MAX},
          {R"({"id":-9223372036854775808})", "Id", INT64_MIN},
          {R"({"ID":12})", "Id", 12},
          {R"({"iD":12})", "Id", -1},
          {R"({"Id":"12"})", "Id", -1},
          {R"({"Id":9223372036854775808})", "Id", Erro("Id")},
          {R"({"Id":1.5})", "Id", Erro("Id")},
      },
      [](const TJSONObject* o, const std::string& k) { return TJSONUtil::GetInt64(o, k, -1); });
  EXPECT_EQ(TJSONUtil::GetInt64(nullptr, "Id", -1), -1);
}

TEST(TJSONUtilReaders, GetDoubAndGetCurrReadNumbers) {
  Verifica<double>(
      {
          {R"({"Preco":1.50})", "Preco", 1.5},
          {R"({"preco":-2})", "Preco", -2.0},
          {R"({"PRECO":1.5E+2})", "Preco", 150.0},
          {R"({"Preco":"1.5"})", "Preco", 9.0},
      },
      [](const TJSONObject* o, const std::string& k) { return TJSONUtil::GetDoub(o, k, 9.0); });
  // Currency holds units of 1/10000, so 100 becomes 1000000. 12.34567 times 10000 is 123456.7,
  // which rounds to 123457. -0.00004 gives -0.4, which rounds to 0. 1e300 has no such scaled value
  // and raises.
  Verifica<Currency>(
      {
          {R"({"Curr":12.34567})", "Curr", Currency::FromScaled(123457)},  // to the nearest
          {R"({"curr":-0.00004})", "Curr", Currency::FromScaled(0)},
          {R"({"CURR":100})", "Curr", Currency::FromScaled(1000000)},
          {R"({"Curr":"1"})", "Curr", Currency::FromScaled(5)},
          {R"({"Curr":1e300})", "Curr", Erro("Curr")},  // outside the range
      },
      [](const TJSONObject* o, const std::string& k) {
        return TJSONUtil::GetCurr(o, k, Currency::FromScaled(5));
      });
  // Both readers answer the default for a null object.
  EXPECT_EQ(TJSONUtil::GetDoub(nullptr, "x", 9.0), 9.0);
  EXPECT_EQ(TJSONUtil::GetCurr(nullptr, "x", Currency::FromScaled(5)), Currency::FromScaled(5));
}

// A number too small for a double is 0 to the readers, as it was to the
// parser; one too large is JSON to the parser, which keeps its text, and an
// error to the readers, never a value.
TEST(TJSONUtilReaders, GetDoubAndGetCurrReadAnUnderflowAsZero) {
  // Runs of 400 zeros move the decimal point without an exponent. "0." + zeros + "1" is 1E-401,
  // and "0." + zeros + "15E+401" is 1.5E-401 times 1E401, which is 1.5.
  const std::string zeros(400, '0');
  Verifica<double>(
      {
          {R"({"Preco":1E-400})", "Preco", 0.0},
          {R"({"preco":-1e-400})", "Preco", 0.0},
          {R"({"Preco":0.)" + zeros + R"(1})", "Preco", 0.0},
          {R"({"Preco":1)" + zeros + R"(E-800})", "Preco", 0.0},  // 1E-400 written long
          {R"({"Preco":0.)" + zeros + R"(15E+401})", "Preco", 1.5},
          // A long mantissa against a long exponent: the place of the first
          // digit and the exponent both count in full.
          {R"({"Preco":1)" + std::string(2000, '0') + R"(E-2400})", "Preco", 0.0},
      },
      [](const TJSONObject* o, const std::string& k) { return TJSONUtil::GetDoub(o, k, 9.0); });
  // Currency sees an underflow as 0 too, even under an exponent that no 64-bit integer can hold.
  Verifica<Currency>(
      {
          {R"({"Curr":1E-400})", "Curr", Currency::FromScaled(0)},
          {R"({"CURR":-1e-99999999999999999999})", "Curr", Currency::FromScaled(0)},
      },
      [](const TJSONObject* o, const std::string& k) {
        return TJSONUtil::GetCurr(o, k, Currency::FromScaled(5));
      });

  // Overflowing texts: 1E400, 1E400 written as 400 zeros, a 20-digit exponent, and 1E3000 times
  // 1E-2500, which is 1E500.
  for (const std::string& texto :
       {std::string("1E400"), "1" + zeros, std::string("-1e99999999999999999999"),
        "1" + std::string(3000, '0') + "E-2500"}) {
    const std::optional<TJSONValue> lido = ParseJSON(R"({"Preco":)" + texto + "}");
    ASSERT_TRUE(lido) << texto.substr(0, 20);
    const TJSONValue& objeto = *lido;
    // JSONText gives the member's number exactly as written, so the parser kept it instead of
    // refusing it or rounding it.
    EXPECT_EQ(JSONText(objeto["Preco"]), texto);
    // The unary plus turns each captureless lambda into a plain function pointer, so both share
    // one type in the initializer list.
    for (const auto& ler : {+[](const TJSONObject* o) { TJSONUtil::GetDoub(o, "Preco", 9.0); },
                            +[](const TJSONObject* o) { TJSONUtil::GetCurr(o, "Preco", {}); }}) {
      EXPECT_THAT([&] { ler(&objeto); }, Raises<Exception>(Erro("Preco").mensagem))
          << texto.substr(0, 20);
    }
  }
}

// GetBool does not stop at a false under one form: a true under a later form still wins, as the
// first row shows. A string or a number is no Boolean and gives the default.
TEST(TJSONUtilReaders, GetBoolPrefersTrueUnderAnyForm) {
  Verifica<bool>(
      {
          {R"({"Ativo":false,"ATIVO":true})", "Ativo", true},
          {R"({"ativo":false})", "Ativo", false},
          {R"({"Ativo":false})", "Ativo", false},
          {R"({"Ativo":"true"})", "Ativo", true},  // a string is not a Boolean: default
          {R"({"Ativo":1})", "Ativo", true},
          {R"({"aTivo":false})", "Ativo", true},
      },
      [](const TJSONObject* o, const std::string& k) { return TJSONUtil::GetBool(o, k, true); });
  EXPECT_FALSE(TJSONUtil::GetBool(nullptr, "Ativo", false));
}

// GetStr answers a number's own text, so "1.50" keeps its trailing zero. Every answer, the default
// included, passes a character filter. The Nome row shows the tab, ° and € dropped and 中 turned
// into '?', while ã passes.
TEST(TJSONUtilReaders, GetStrTakesStringsAndNumberTextsThroughTheFilter) {
  Verifica<std::string>(
      {
          {R"({"Id":12})", "Id", "12"},      // numbers are strings here
          {R"({"Id":1.50})", "Id", "1.50"},  // with their text as written
          {R"({"id":-1E+2})", "Id", "-1E+2"},
          {R"({"ID":"ab"})", "Id", "ab"},
          {R"({"Id":true,"id":"x"})", "Id", "x"},
          {R"({"Id":null})", "Id", "padrão"},  // the default, filtered too
          {R"({"Nome":"Jo\u00e3o\t°€ \u4e2d"})", "Nome", "João ?"},
          {R"({"Nome":"a\\nb"})", "Nome", "a\\nb"},  // no line-break handling
      },
      [](const TJSONObject* o, const std::string& k) {
        // The default holds a tab, so the null row shows the filter removing it ("padrão").
        return TJSONUtil::GetStr(o, k, "pa\tdrão", false);
      });
  // For a null object the default comes back as given, tab included, with no filtering.
  EXPECT_EQ(TJSONUtil::GetStr(nullptr, "Id", "pa\tdrão", false), "pa\tdrão");  // untouched
}

TEST(TJSONUtilReaders, GetObjAndGetValueAnswerMembersOfTheObject) {
  const TJSONValue o = Json(R"({"a":1,"Dados":[1],"dados":{"x":1},"Livre":{"y":2},"n":null})");
  // "Dados" is an array, a kind GetObj skips, so the lower-case form "dados" supplies the object.
  const TJSONObject* dados = TJSONUtil::GetObj(&o, "Dados");
  ASSERT_NE(dados, nullptr);
  // Pointer equality shows the answer points into the object passed in. It lives only as long as
  // that object.
  EXPECT_EQ(dados, &o["dados"]);  // a member of the object, not a copy
  EXPECT_EQ(TJSONUtil::GetObj(&o, "a"), nullptr);
  EXPECT_EQ(TJSONUtil::GetObj(&o, "Outro"), nullptr);
  EXPECT_EQ(TJSONUtil::GetObj(nullptr, "Dados"), nullptr);

  // GetValue takes any kind and stops at the first form found, so "Dados" answers the array that
  // GetObj passed over. For "N", only the lower-case form "n" exists, and its null member is still
  // found.
  EXPECT_EQ(TJSONUtil::GetValue(&o, "Dados"), &o["Dados"]);  // any kind, first form
  EXPECT_EQ(TJSONUtil::GetValue(&o, "N"), &o["n"]);
  EXPECT_EQ(TJSONUtil::GetValue(&o, "Outro"), nullptr);
  // Unlike every other reader, GetValue raises on a null object instead of answering a default.
  EXPECT_THAT([] { TJSONUtil::GetValue(nullptr, "Dados"); },
              Raises<Exception>(Erro("Dados").mensagem));
}

TEST(TJSONUtilReaders, GetStrListMakesANewListOrAnswersTheDefault) {
  const TJSONValue o = Json(R"({"LINHAS":["a\\nb",1.50,"c\t",true,null,{"k":"v"}],"x":"y"})");
  // The key is found in its upper-case form. With the last argument true, each escaped "\n" in a
  // string becomes "\r\n".
  const std::optional<TStringList> lidas =
      TJSONUtil::GetStrList(&o, "Linhas", TStringList{"padrao"}, true);
  // Strings are filtered ("c\t" becomes "c"). Numbers keep their text, and true, null and an
  // object appear as their compact JSON.
  EXPECT_EQ(lidas, (TStringList{"a\r\nb", "1.50", "c", "true", "null", "{\"k\":\"v\"}"}));

  // A member that is no array gives the default list, unfiltered: its tab survives.
  EXPECT_EQ(TJSONUtil::GetStrList(&o, "x", TStringList{"p\t"}, false), TStringList{"p\t"});
  // An absent default passes through as nullopt, both for a wrong kind here and for a null object
  // below.
  EXPECT_EQ(TJSONUtil::GetStrList(&o, "x", std::nullopt, false), std::nullopt);
  EXPECT_EQ(TJSONUtil::GetStrList(nullptr, "Linhas", std::nullopt, false), std::nullopt);
}

// GetDateTime first reads the regional day/month/year form, tolerating surrounding blanks and
// unpadded numbers. Only then does it read year-month-day at fixed positions. Any impossible date,
// mixed separators, a lone time, an empty text or a number gives the default.
TEST(TJSONUtilReaders, GetDateTimeReadsRegionalTextsThenDashedOnes) {
  const TDateTime marco = EncodeDateTime(2024, 3, 1, 14, 5, 9);
  const TDateTime padrao = EncodeDateTime(2000, 1, 1);
  Verifica<TDateTime>(
      {
          {R"({"Data":"01/03/2024 14:05:09"})", "Data", marco},
          {R"({"data":" 1/3/2024 14:05:09 "})", "Data", marco},
          {R"({"DATA":"01/03/2024"})", "Data", EncodeDateTime(2024, 3, 1)},
          {R"({"Data":"2024-03-01 14:05:09"})", "Data", marco},  // fixed positions
          {R"({"Data":"2024-03-01"})", "Data", EncodeDateTime(2024, 3, 1)},
          {R"({"Data":"2024-13-01"})", "Data", TDateTime()},  // the default
          {R"({"Data":"31/02/2024"})", "Data", TDateTime()},
          {R"({"Data":"2024/03-01"})", "Data", TDateTime()},  // "/" and "-": no second try
          {R"({"Data":"00:00:00"})", "Data", TDateTime()},
          {R"({"Data":""})", "Data", TDateTime()},
          {R"({"Data":45352})", "Data", TDateTime()},  // a number is no date text
          {R"({})", "Data", TDateTime()},
      },
      [](const TJSONObject* o, const std::string& k) {
        return TJSONUtil::GetDateTime(o, k, TDateTime());
      });
  // With a non-zero default the dashed form is never tried: a valid "2024-03-01 14:05:09" still
  // answers the default.
  Verifica<TDateTime>(
      {
          {R"({"Data":"01/03/2024 14:05:09"})", "Data", marco},
          {R"({"Data":"2024-03-01 14:05:09"})", "Data", padrao},  // a non-zero default wins
          {R"({"Data":"amanha"})", "Data", padrao},
      },
      [&](const TJSONObject* o, const std::string& k) {
        return TJSONUtil::GetDateTime(o, k, padrao);
      });
  EXPECT_EQ(TJSONUtil::GetDateTime(nullptr, "Data", padrao), padrao);
}

TEST(TJSONUtilWriters, SetStrNullsBlanksFiltersAndWritesLineBreaks) {
  // The third argument turns a text of only blanks into null. A text with anything else stays as
  // it is, blanks included.
  EXPECT_TRUE(TJSONUtil::SetStr("   ", false, true).is_null());
  EXPECT_EQ(TJSONUtil::SetStr("   ", false, false), "   ");
  EXPECT_EQ(TJSONUtil::SetStr(" a ", false, true), " a ");  // not trimmed
  // With the second argument true, each "\r\n" pair becomes a backslash and n; a lone "\r" or "\n"
  // is kept as it is.
  EXPECT_EQ(TJSONUtil::SetStr("a\r\nb", true, false), "a\\nb");
  EXPECT_EQ(TJSONUtil::SetStr("a\r\nb", false, false), "a\r\nb");
  EXPECT_EQ(TJSONUtil::SetStr("a\rb\nc", true, false), "a\rb\nc");  // lone breaks pass
  // The output filter again: the tab, °, €, and ÿæø are dropped, 中 becomes '?', and ç and ã pass.
  EXPECT_EQ(TJSONUtil::SetStr("Ação\t10°C 5€ 中 ÿæø", false, false), "Ação10C 5 ? ");

  // The line-break rule both ways.
  TJSONObject o = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(o, "Obs", TJSONUtil::SetStr("a\r\nb", true, false));
  // The written backslash is itself escaped in the JSON text, so a reader sees the two characters
  // backslash and n.
  EXPECT_EQ(ToJSONString(o), R"({"Obs":"a\\nb"})");
  const TJSONValue lido = *ParseJSON(ToJSONString(o));
  // Reading with the flag true restores "\r\n", closing the round trip. With the flag false the
  // escaped pair stays.
  EXPECT_EQ(TJSONUtil::GetStr(&lido, "Obs", "", true), "a\r\nb");
  EXPECT_EQ(TJSONUtil::GetStr(&lido, "Obs", "", false), "a\\nb");

  // SetStrList applies the same line-break rule and filter to each element, and an empty list
  // writes as [].
  EXPECT_EQ(ToJSONString(TJSONUtil::SetStrList({"a\r\nb", "c\t"}, true)), R"(["a\\nb","c"])");
  EXPECT_EQ(ToJSONString(TJSONUtil::SetStrList({}, true)), "[]");
}

TEST(TJSONUtilWriters, NumbersAreWrittenAsThePeersWriteThem) {
  struct {
    TJSONValue valor;
    std::string texto;
  } casos[] = {
      {TJSONUtil::SetInt(0, true), "null"},
      {TJSONUtil::SetInt(0, false), "0"},
      {TJSONUtil::SetInt(-2147483647 - 1, true), "-2147483648"},
      {TJSONUtil::SetInt64(0, true), "null"},
      {TJSONUtil::SetInt64(INT64_MAX, false), "9223372036854775807"},
      {TJSONUtil::SetDoub(0, true), "null"},
      {TJSONUtil::SetDoub(0, false), "0"},
      {TJSONUtil::SetDoub(12.5, false), "12.5"},
      {TJSONUtil::SetDoub(2.0, false), "2"},
      {TJSONUtil::SetDoub(0.1 + 0.2, false), "0.3"},  // 15 significant digits
      {TJSONUtil::SetDoub(1.0 / 3, false), "0.333333333333333"},
      {TJSONUtil::SetDoub(-123456789012345.6, false), "-123456789012346"},
      {TJSONUtil::SetDoub(1e15, false), "1E15"},
      {TJSONUtil::SetDoub(0.0001, false), "0.0001"},
      {TJSONUtil::SetDoub(0.000015, false), "1.5E-5"},
      {TJSONUtil::SetCurr(Currency::FromScaled(125000), true), "12.5"},  // not the scaled integer
      {TJSONUtil::SetCurr(Currency(), true), "null"},
      {TJSONUtil::SetCurr(Currency::FromScaled(-1), false), "-0.0001"},
      {TJSONUtil::SetBool(true), "true"},
      {TJSONUtil::SetBool(false), "false"},
      {TJSONUtil::SetNull(), "null"},
  };
  for (const auto& caso : casos) EXPECT_EQ(ToJSONString(caso.valor), caso.texto);
}

TEST(TJSONUtilWriters, SetDateTimeFormatsOrWritesTheZeroDate) {
  const TDateTime marco = EncodeDateTime(2024, 3, 1, 14, 5, 9);
  // A true last argument writes the zero date as "0000-00-00 00:00:00" whatever the format, "yyyy"
  // included. A false one formats zero as 30/12/1899 like any other date.
  EXPECT_EQ(TJSONUtil::SetDateTime(marco, "DD/MM/YYYY HH:NN:SS", true), "01/03/2024 14:05:09");
  EXPECT_EQ(TJSONUtil::SetDateTime(TDateTime(), "DD/MM/YYYY HH:NN:SS", true),
            "0000-00-00 00:00:00");
  EXPECT_EQ(TJSONUtil::SetDateTime(TDateTime(), "yyyy", true), "0000-00-00 00:00:00");
  EXPECT_EQ(TJSONUtil::SetDateTime(TDateTime(), "DD/MM/YYYY HH:NN:SS", false),
            "30/12/1899 00:00:00");
  // What SetDateTime writes, GetDateTime reads back.
  TJSONObject o = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(o, "Data", TJSONUtil::SetDateTime(marco, "DD/MM/YYYY HH:NN:SS", false));
  // The regional text written here is the form GetDateTime tries first, so the value returns
  // exactly.
  EXPECT_EQ(TJSONUtil::GetDateTime(&o, "Data", TDateTime()), marco);
}

TEST(TJSONUtilWriters, SetObjCopiesAValueOrAnswersNull) {
  const TJSONValue livre = Json(R"({"a":[1,2.50]})");
  // The copy keeps each number's text, so 2.50 is not shortened to 2.5.
  EXPECT_EQ(ToJSONString(TJSONUtil::SetObj(&livre, true)), R"({"a":[1,2.50]})");
  EXPECT_TRUE(TJSONUtil::SetObj(static_cast<const TJSONValue*>(nullptr), true).is_null());
  // A null source writes null when the flag is true and an empty object when it is false.
  EXPECT_EQ(ToJSONString(TJSONUtil::SetObj(static_cast<const TJSONValue*>(nullptr), false)), "{}");
}

// A reader that runs out of memory says nothing of the document: the lack is
// the caller's own, and passes as it is, never as the family's message that
// blames the value (a watchdog would count that against the middleware).
TEST(TJSONUtilMemory, AReaderWithoutMemoryLetsBadAllocPass) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's shadow memory does not live within an address-space limit";
#else
  const std::string fim = testing::RunInChild([] {
    TJSONValue objeto = TJSONValue::object();
    // 64 << 20 is 67108864 bytes. A reader that copies this string out needs about as much again,
    // far beyond the 16 MiB headroom allowed below.
    objeto["Nome"] = std::string(64 << 20, 'x');
    size_t emUso = 0;
    {
      std::ifstream status("/proc/self/status");
      for (std::string linha; std::getline(status, linha);)
        if (linha.rfind("VmSize:", 0) == 0) emUso = std::stoul(linha.substr(7)) * 1024;
    }
    struct rlimit antes {};
    ::getrlimit(RLIMIT_AS, &antes);
    struct rlimit limite = antes;
    // The address-space limit is the current size plus 16 << 20, which is 16777216 bytes.
    limite.rlim_cur = emUso + (16 << 20);
    // Without a measured size or an accepted limit the process ends with code 5, so it returns no
    // verdict at all.
    if (emUso == 0 || ::setrlimit(RLIMIT_AS, &limite) != 0) _exit(5);
    std::string como;
    try {
      static_cast<void>(TJSONUtil::GetStr(&objeto, "Nome", "", false));
      como = "lido";
    } catch (const std::bad_alloc&) {
      como = "bad_alloc";
    } catch (const std::exception&) {
      como = "outra";
    }
    ::setrlimit(RLIMIT_AS, &antes);
    return como;
  });
  EXPECT_EQ(fim, "bad_alloc");
#endif
}

}  // namespace
}  // namespace marvex
