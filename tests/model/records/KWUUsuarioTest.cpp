// Users: state, Clone, keys and the JSON form the middleware exchanges.

#include "model/records/KWUUsuario.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/KWUJSONUtil.h"
#include "platform/Exception.h"
#include "support/JsonText.h"
#include "support/Raises.h"

namespace marvex {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using testing::Json;
using testing::Raises;

// Builds a user whose key "001ANA" holds branch "001" and code "ANA", while its Filial and Codigo
// fields hold "002" and "ANA2", so a test can tell whether the key or those fields were read.
TUsuario UsuarioCompleto() {
  TUsuario usuario("001ANA");
  usuario.Filial = "002";
  usuario.Codigo = "ANA2";
  usuario.Nome = "Ana Conceição";
  usuario.Apelido = "Aninha";
  usuario.Permissoes = "VENDAS;CAIXA";
  usuario.Senha = "s3nh@!";
  usuario.CodigoExterno = "EXT-9";
  usuario.EMail = "ana@exemplo.com.br";
  // A negative status makes this user inactive, and the JSON form must still leave it out.
  usuario.SigNat = -3;
  return usuario;
}

// A default user is active; only a negative SigNat makes it inactive, so -1 turns it off and 5
// turns it back on.
TEST(TUsuario, IsActiveUnlessItsStatusIsNegative) {
  TUsuario usuario;
  EXPECT_TRUE(usuario.RegistroAtivo());
  usuario.SigNat = -1;
  EXPECT_FALSE(usuario.RegistroAtivo());
  usuario.SigNat = 5;
  EXPECT_TRUE(usuario.RegistroAtivo());
}

// The clone keeps the key, and GetFilial and GetCodigo answer "001" and "ANA" from it, while the
// Filial and Codigo fields come back empty rather than "002" and "ANA2"; the clone does not own
// objects.
TEST(TUsuario, CloneCopiesAllButBranchAndCode) {
  const TUsuario original = UsuarioCompleto();
  std::unique_ptr<TUsuario> clone = original.Clone();
  EXPECT_EQ(clone->Chave(), "001ANA");
  EXPECT_EQ(clone->Filial, "");
  EXPECT_EQ(clone->Codigo, "");
  EXPECT_EQ(clone->GetFilial(), "001");
  EXPECT_EQ(clone->GetCodigo(), "ANA");
  EXPECT_EQ(clone->Nome, original.Nome);
  EXPECT_EQ(clone->Apelido, original.Apelido);
  EXPECT_EQ(clone->Permissoes, original.Permissoes);
  EXPECT_EQ(clone->Senha, original.Senha);
  EXPECT_EQ(clone->CodigoExterno, original.CodigoExterno);
  EXPECT_EQ(clone->EMail, original.EMail);
  EXPECT_EQ(clone->SigNat, -3);
  EXPECT_FALSE(clone->OwnsObjects);
}

// An empty branch gives an empty key whatever the code, and an empty code gives the branch alone.
// Splitting counts characters, not bytes, so "É" is one: "0É" is shorter than three and comes back
// whole, and "ÁÉÍJOÃO" leaves "JOÃO". A key of three characters has an empty code, and a code of
// 100 comes back cut to 99.
TEST(TUsuarioHelper, BuildsAndSplitsKeys) {
  EXPECT_EQ(TUsuarioHelper::MontaChave("", "ANA"), "");
  EXPECT_EQ(TUsuarioHelper::MontaChave("001", ""), "001");
  EXPECT_EQ(TUsuarioHelper::MontaChave("1 ", " ANA"), "1  ANA");  // neither padded nor trimmed
  EXPECT_EQ(TUsuarioHelper::ExtraiFilusuDaChave("001ANA"), "001");
  EXPECT_EQ(TUsuarioHelper::ExtraiFilusuDaChave("0É"), "0É");
  EXPECT_EQ(TUsuarioHelper::ExtraiCodusuDaChave("ÁÉÍJOÃO"), "JOÃO");
  EXPECT_EQ(TUsuarioHelper::ExtraiCodusuDaChave("001"), "");
  EXPECT_EQ(TUsuarioHelper::ExtraiCodusuDaChave("001" + std::string(100, 'z')),
            std::string(99, 'z'));
}

// Chave comes first, then eight fields, all as strings; SigNat is not written. A null user gives
// no object at all.
TEST(TUsuarioHelper, WritesNineStringsInTheMiddlewareOrder) {
  const TUsuario vazio;
  EXPECT_EQ(ToJSONString(*TUsuarioHelper::toJSON(&vazio)),
            R"({"Chave":"","Filial":"","Codigo":"","Nome":"","Apelido":"","Permissoes":"",)"
            R"("Senha":"","CodigoExterno":"","EMail":""})");

  const TUsuario usuario = UsuarioCompleto();
  EXPECT_EQ(ToJSONString(*TUsuarioHelper::toJSON(&usuario)),
            R"({"Chave":"001ANA","Filial":"002","Codigo":"ANA2","Nome":"Ana Conceição",)"
            R"("Apelido":"Aninha","Permissoes":"VENDAS;CAIXA","Senha":"s3nh@!",)"
            R"("CodigoExterno":"EXT-9","EMail":"ana@exemplo.com.br"})");
  EXPECT_FALSE(TUsuarioHelper::toJSON(static_cast<const TUsuario*>(nullptr)).has_value());
}

// Every written field survives the round trip, but the status comes back 0, so a user who was
// inactive reads back as active.
TEST(TUsuarioHelper, ReadsBackWhatItWrites) {
  const TUsuario original = UsuarioCompleto();
  const TJSONObject json = *TUsuarioHelper::toJSON(&original);
  std::unique_ptr<TUsuario> lido = TUsuarioHelper::fromJSON(&json);
  ASSERT_NE(lido, nullptr);
  EXPECT_EQ(lido->Chave(), original.Chave());
  EXPECT_EQ(lido->Filial, original.Filial);
  EXPECT_EQ(lido->Codigo, original.Codigo);
  EXPECT_EQ(lido->Nome, original.Nome);
  EXPECT_EQ(lido->Apelido, original.Apelido);
  EXPECT_EQ(lido->Permissoes, original.Permissoes);
  EXPECT_EQ(lido->Senha, original.Senha);
  EXPECT_EQ(lido->CodigoExterno, original.CodigoExterno);
  EXPECT_EQ(lido->EMail, original.EMail);
  EXPECT_EQ(lido->SigNat, 0);  // the status is not part of the form
  EXPECT_TRUE(lido->RegistroAtivo());
}

// A name is matched as written, in lower case or in upper case. A number becomes its text, as with
// 12, and a missing field stays empty. The key " CHECKOUT:ESCOLHA " reads as no key.
TEST(TUsuarioHelper, ReadsKeysInAnyOfTheirThreeForms) {
  const TJSONValue json = Json(R"({"nome":"Rui","APELIDO":"R","Senha":12,"Filial":"001"})");
  std::unique_ptr<TUsuario> usuario = TUsuarioHelper::fromJSON(&json);
  ASSERT_NE(usuario, nullptr);
  EXPECT_EQ(usuario->Chave(), "");  // no "Chave"
  EXPECT_EQ(usuario->Nome, "Rui");
  EXPECT_EQ(usuario->Apelido, "R");
  EXPECT_EQ(usuario->Senha, "12");
  EXPECT_EQ(usuario->Filial, "001");
  EXPECT_EQ(usuario->EMail, "");

  const TJSONValue escolha = Json(R"({"Chave":" CHECKOUT:ESCOLHA "})");
  EXPECT_EQ(TUsuarioHelper::fromJSON(&escolha)->Chave(), "");
}

// A null pointer and a JSON null both read as no user, while any other kind of value raises.
TEST(TUsuarioHelper, ReadsNothingFromNothingAndRefusesOtherKinds) {
  const TJSONValue nulo = Json("null");
  EXPECT_EQ(TUsuarioHelper::fromJSON(nullptr), nullptr);
  EXPECT_EQ(TUsuarioHelper::fromJSON(&nulo), nullptr);
  const TJSONValue texto = Json(R"("segredo")");
  // A string is no user, and the refusal does not quote it.
  EXPECT_THAT([&] { TUsuarioHelper::fromJSON(&texto); },
              Raises<Exception>(Not(HasSubstr("segredo"))));
}

// A missing or null list gives nothing, unlike [], which gives an empty list. Null elements are
// skipped, so four elements give three users, and {} gives a user with an empty key. The element
// index in the error counts from 0, and it is counted before nulls are dropped.
TEST(TUsuarioHelper, ReadsArraysOfUsers) {
  EXPECT_FALSE(TUsuarioHelper::fromJSONArray(nullptr).has_value());
  const TJSONValue nulo = Json("null");
  EXPECT_FALSE(TUsuarioHelper::fromJSONArray(&nulo).has_value());

  const TJSONValue vazio = Json("[]");
  std::optional<TUsuarioList> lista = TUsuarioHelper::fromJSONArray(&vazio);
  ASSERT_TRUE(lista.has_value());
  EXPECT_TRUE(lista->empty());

  const TJSONValue tres = Json(R"([{"Chave":"001A"},null,{"Chave":"001B","Nome":"Bia"},{}])");
  lista = TUsuarioHelper::fromJSONArray(&tres);
  ASSERT_EQ(lista->size(), 3u);  // the null element reads as nothing
  EXPECT_EQ((*lista)[0]->Chave(), "001A");
  EXPECT_EQ((*lista)[1]->Nome, "Bia");
  EXPECT_EQ((*lista)[2]->Chave(), "");

  const TJSONValue comNumero = Json(R"([{"Chave":"001A"},5])");
  EXPECT_THAT([&] { TUsuarioHelper::fromJSONArray(&comNumero); },
              Raises<Exception>("O elemento 1 da lista de usuários não é um objeto JSON."));
  const TJSONValue objeto = Json(R"({"Chave":"001A"})");
  EXPECT_THAT([&] { TUsuarioHelper::fromJSONArray(&objeto); },
              Raises<Exception>("A lista de usuários deve ser um array JSON."));
}

// Null entries in the list are skipped, so three entries give an array of two, with "001B" at
// index 1; that array reads back as two users.
TEST(TUsuarioHelper, WritesArraysOfUsers) {
  EXPECT_FALSE(TUsuarioHelper::toJSON(static_cast<const TUsuarioList*>(nullptr)).has_value());
  TUsuarioList lista;
  EXPECT_EQ(ToJSONString(*TUsuarioHelper::toJSON(&lista)), "[]");

  lista.push_back(std::make_unique<TUsuario>("001A"));
  lista.push_back(nullptr);
  lista.push_back(std::make_unique<TUsuario>("001B"));
  const TJSONArray array = *TUsuarioHelper::toJSON(&lista);
  ASSERT_EQ(array.size(), 2u);
  EXPECT_EQ(TJSONUtil::GetStr(&array[1], "Chave", "", false), "001B");

  std::optional<TUsuarioList> lidos = TUsuarioHelper::fromJSONArray(&array);
  ASSERT_EQ(lidos->size(), 2u);
  EXPECT_EQ((*lidos)[0]->Chave(), "001A");
}

// This published form differs from the middleware's: the properties come in declaration order, it
// includes SigNat and RegistroAtivo, and Chave comes last.
TEST(TUsuario, PublishesItsPropertiesThenItsKey) {
  const TUsuario usuario = UsuarioCompleto();
  EXPECT_EQ(ToJSONString(TJSONUtil::ToJSONObject(usuario)),
            R"({"Filial":"002","Codigo":"ANA2","Nome":"Ana Conceição","Apelido":"Aninha",)"
            R"("Permissoes":"VENDAS;CAIXA","Senha":"s3nh@!","CodigoExterno":"EXT-9",)"
            R"("EMail":"ana@exemplo.com.br","SigNat":-3,"RegistroAtivo":false,"Chave":"001ANA"})");
}

}  // namespace
}  // namespace marvex
