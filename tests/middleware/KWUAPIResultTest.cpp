/*
 * Exercises TAPIResultHelper, which turns a JSON reply into a TAPIResult holding a control part
 * (err, cod, msg) and a content part (int, str, curr, bool, date and a free-form livre value), and
 * turns one back into JSON. fromJSON accepts the reply with or without a "result" wrapper, and its
 * boolean decides whether the content part is read at all. toJSON's boolean decides whether the
 * content part is written. Writing, wrapping in "result" and reading again reproduces the same
 * text. getConteudoLivreFromString goes straight from reply text to the optional livre value.
 */
#include "middleware/KWUAPIResult.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Exception.h"
#include "support/Raises.h"

namespace marvex {
namespace {

using testing::Raises;
using Cod = TEnumAPIResultCod;

// One reply text, the read-content flag passed to fromJSON, and the control values expected after
// reading.
struct CasoResposta {
  const char* resposta;
  bool leConteudo;
  bool err;
  Cod cod;
  std::string msg;
};

TEST(APIResultTest, ReadsControlPartOfReplies) {
  // The cases show that every "**ABORTE**" marker is removed from the message
  // ("a**ABORTE**b**ABORTE**" reads as "ab"). A "MSG" key is read like "msg". A missing err reads
  // as false. A code with no enumerator, "77", reads as NaoDefinido.
  const CasoResposta casos[] = {
      {R"({"result":{"controle":{"err":true,"cod":"-1","msg":"Falha **ABORTE**"}}})", true, true,
       Cod::TEnumAPIResultCodGuardaNaoLocalizada, "Falha "},
      // A number code reads as its text; the answer may come unwrapped.
      {R"({"controle":{"err":false,"cod":-1,"msg":"ok"}})", true, false,
       Cod::TEnumAPIResultCodGuardaNaoLocalizada, "ok"},
      {R"({"result":{"controle":{"cod":"5","MSG":"a**ABORTE**b**ABORTE**"}}})", true, false,
       Cod::TEnumAPIResultCodNFeRejeicaoCadastral, "ab"},
      {R"({"result":{"controle":{"cod":"77"}}})", true, false, Cod::TEnumAPIResultCodNaoDefinido,
       ""},
      // No control part: the answer's text is the message.
      {R"({"result":{"x":1}})", true, false, Cod::TEnumAPIResultCodNaoDefinido, R"({"x":1})"},
      {R"({"result":{"conteudo":{"str":"x**ABORTE**"}}})", false, true,
       Cod::TEnumAPIResultCodNaoDefinido, R"({"conteudo":{"str":"x"}})"},
      {"{}", true, false, Cod::TEnumAPIResultCodNaoDefinido, "{}"},
  };
  for (const CasoResposta& caso : casos) {
    SCOPED_TRACE(caso.resposta);
    // ParseJSON yields an optional that is dereferenced directly, so every reply here must parse.
    const auto result = TAPIResultHelper::fromJSON(*ParseJSON(caso.resposta), caso.leConteudo);
    EXPECT_EQ(result->Controle().Err(), caso.err);
    EXPECT_EQ(result->Controle().Cod(), caso.cod);
    EXPECT_EQ(result->Controle().Msg(), caso.msg);
  }
}

TEST(APIResultTest, ReadsContentPartAndKeepsItsOwnFreeFormCopy) {
  std::unique_ptr<TAPIResult> result;
  {
    // The parsed JSON dies at the end of this block, before any content is read, so the result
    // must hold its own copy of livre rather than point into the source.
    const std::optional<TJSONValue> json =
        ParseJSON(R"({"result":{"controle":{"err":false,"cod":"","msg":""},)"
                  R"("conteudo":{"int":9007199254740993,"str":"abc","curr":12.34567,"bool":true,)"
                  R"("date":"01/03/2024 17:05:09","livre":{"a":[1,2.50],"b":"é"}}}})");
    result = TAPIResultHelper::fromJSON(*json, true);
  }
  const TConteudo& c = result->Conteudo();
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the integer must be read without
  // passing through floating point.
  EXPECT_EQ(c.Int(), 9007199254740993);
  EXPECT_EQ(c.Str(), "abc");
  // The currency keeps four decimals: 12.34567 scaled by 10000 is 123456.7, which rounds to
  // 123457.
  EXPECT_EQ(c.Curr(), Currency::FromScaled(123457));
  EXPECT_TRUE(c.Bool());
  // Dates are read day first, so "01/03/2024" is 1 March.
  EXPECT_EQ(c.Date(), EncodeDateTime(2024, 3, 1, 17, 5, 9));
  ASSERT_NE(c.Livre(), nullptr);
  EXPECT_EQ(ToJSONString(*c.Livre()), R"({"a":[1,2.50],"b":"é"})");
}

TEST(APIResultTest, AbsentContentValuesReadAsTheirDefaults) {
  const auto result = TAPIResultHelper::fromJSON(
      *ParseJSON(R"({"result":{"controle":{},"conteudo":{"livre":{}}}})"), true);
  const TConteudo& c = result->Conteudo();
  EXPECT_EQ(c.Int(), 0);
  EXPECT_EQ(c.Str(), "");
  EXPECT_EQ(c.Curr(), Currency());
  EXPECT_FALSE(c.Bool());
  EXPECT_EQ(c.Date(), TDateTime());
  ASSERT_NE(c.Livre(), nullptr);
  EXPECT_EQ(ToJSONString(*c.Livre()), "{}");
}

TEST(APIResultTest, ContentIsReadOnlyWhenAsked) {
  const auto result = TAPIResultHelper::fromJSON(
      *ParseJSON(R"({"result":{"controle":{},"conteudo":{"int":5,"livre":{}}}})"), false);
  // Although the reply holds int 5 and a livre object, passing false leaves Int at 0 and Livre
  // null.
  EXPECT_EQ(result->Conteudo().Int(), 0);
  EXPECT_EQ(result->Conteudo().Livre(), nullptr);
}

TEST(APIResultTest, MembersThatMustBeObjectsButAreNotRaise) {
  // A non-object where an object is required raises EInvalidCast. This covers the wrapped and
  // unwrapped forms as well as a top-level array.
  for (const char* resposta : {R"({"result":[1]})", R"({"result":{"controle":"x"}})",
                               R"({"controle":{},"conteudo":5})", "[1]"}) {
    SCOPED_TRACE(resposta);
    EXPECT_THAT([&] { TAPIResultHelper::fromJSON(*ParseJSON(resposta), true); },
                Raises<EInvalidCast>("Invalid class typecast"));
  }
}

TEST(APIResultTest, WritesFreshAnswer) {
  // A new result writes an empty code and the zero TDateTime as "30/12/1899 00:00:00". It omits
  // livre while livre is null, and with false the whole content part is left out.
  TAPIResult fresh;
  EXPECT_EQ(ToJSONString(TAPIResultHelper::toJSON(fresh, true)),
            R"({"controle":{"err":false,"cod":"","msg":""},)"
            R"("conteudo":{"int":0,"str":"","curr":0,"bool":false,"date":"30/12/1899 00:00:00"}})");
  EXPECT_EQ(ToJSONString(TAPIResultHelper::toJSON(fresh, false)),
            R"({"controle":{"err":false,"cod":"","msg":""}})");
}

TEST(APIResultTest, WritesFilledAnswerAndReadsItBack) {
  TAPIResult answer;
  answer.Controle().Err(true);
  answer.Controle().Cod(Cod::TEnumAPIResultCodEventoNaoLocalizado);
  answer.Controle().Msg("Não achou");
  answer.Conteudo().Int(-7);
  answer.Conteudo().Str("texto");
  answer.Conteudo().Curr(Currency::FromScaled(125000));
  answer.Conteudo().Bool(true);
  answer.Conteudo().Date(EncodeDateTime(2026, 12, 11, 14, 5, 9));
  answer.Conteudo().Livre(*ParseJSON(R"({"k":[1,"dois"]})"));
  const TJSONObject json = TAPIResultHelper::toJSON(answer, true);
  // EventoNaoLocalizado is written as "-2", and FromScaled(125000) is written as 12.5, with
  // trailing zeros dropped.
  EXPECT_EQ(ToJSONString(json), R"({"controle":{"err":true,"cod":"-2","msg":"Não achou"},)"
                                R"("conteudo":{"int":-7,"str":"texto","curr":12.5,"bool":true,)"
                                R"("date":"11/12/2026 14:05:09","livre":{"k":[1,"dois"]}}})");

  // The output is wrapped in "result" so fromJSON reads it back the same way it reads a server
  // reply.
  TJSONObject embrulhado = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(embrulhado, "result", json);
  const auto lido = TAPIResultHelper::fromJSON(embrulhado, true);
  EXPECT_EQ(ToJSONString(TAPIResultHelper::toJSON(*lido, true)), ToJSONString(json));
}

TEST(APIResultTest, PartsAreNeverMissing) {
  // After both parts are set to null, the accessors still return parts holding default values, so
  // callers never need to test for a missing part.
  TAPIResult result;
  result.SetObjControle(nullptr);
  result.SetObjConteudo(nullptr);
  EXPECT_FALSE(result.Controle().Err());
  EXPECT_EQ(result.Conteudo().Livre(), nullptr);
  auto controle = std::make_unique<TControle>();
  controle->Msg("m");
  result.SetObjControle(std::move(controle));
  EXPECT_EQ(result.Controle().Msg(), "m");
}

TEST(APIResultTest, FreeFormValueFromReplyText) {
  // The livre value may be any JSON, such as an array or an object. No value is returned when any
  // step of result, conteudo and livre is absent or conteudo is not an object; this includes the
  // unwrapped form, non-JSON text and empty text. A top-level array still raises EInvalidCast.
  EXPECT_EQ(ToJSONString(*TAPIResultHelper::getConteudoLivreFromString(
                R"({"result":{"conteudo":{"livre":[1,2]}}})")),
            "[1,2]");
  EXPECT_EQ(ToJSONString(*TAPIResultHelper::getConteudoLivreFromString(
                R"({"result":{"conteudo":{"livre":{"a":"b"}}}})")),
            R"({"a":"b"})");
  for (const char* resposta : {R"({"result":{"controle":{}}})", R"({"conteudo":{"livre":1}})",
                               R"({"result":{"conteudo":[1]}})", "não é JSON", ""}) {
    SCOPED_TRACE(resposta);
    EXPECT_FALSE(TAPIResultHelper::getConteudoLivreFromString(resposta).has_value());
  }
  EXPECT_THAT([] { TAPIResultHelper::getConteudoLivreFromString("[1]"); },
              Raises<EInvalidCast>("Invalid class typecast"));
}

}  // namespace
}  // namespace marvex
