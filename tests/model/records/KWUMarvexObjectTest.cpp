// Keyed records and lists: the key rule, look-up by key, ownership of the
// list's items, branch-and-code keys and validation messages with their text.

#include "model/records/KWUMarvexObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/KWUJSONUtil.h"
#include "model/records/KWUFilialCodigo.h"
#include "model/records/KWUMarvexList.h"
#include "model/records/KWUMensagemValidacaoList.h"
#include "model/records/KWURetorno.h"
#include "support/FakeClock.h"
#include "support/Raises.h"

namespace marvex {
namespace {

using testing::Raises;

struct CasoChave {
  std::string dada;
  std::string guardada;
};

TEST(TMarvexObject, KeyRuleEmptiesOnlyTheChoicePlaceholder) {
  const CasoChave casos[] = {
      {"CHECKOUT:ESCOLHA", ""},
      {" \tCHECKOUT:ESCOLHA\r\n ", ""},
      {"checkout:escolha", "checkout:escolha"},
      {"Checkout:Escolha", "Checkout:Escolha"},
      {"CHECKOUT:ESCOLHA2", "CHECKOUT:ESCOLHA2"},
      {"CHECKOUT: ESCOLHA", "CHECKOUT: ESCOLHA"},
      {"  001ABC ", "  001ABC "},
      {"", ""},
  };
  for (const CasoChave& caso : casos) {
    SCOPED_TRACE(caso.dada);
    EXPECT_EQ(TMarvexObject(caso.dada).Chave(), caso.guardada);
    TMarvexObject objeto("antes");
    objeto.Chave(caso.dada);
    EXPECT_EQ(objeto.Chave(), caso.guardada);
    EXPECT_FALSE(objeto.OwnsObjects);
  }
}

TEST(TMarvexObject, PublishesItsKey) {
  TMarvexObject objeto("001X");
  ASSERT_EQ(TMarvexObject::Propriedades().size(), 1u);
  EXPECT_STREQ(TMarvexObject::Propriedades()[0].Nome, "Chave");
  EXPECT_EQ(ToJSONString(TJSONUtil::ToJSONObject(objeto)), R"({"Chave":"001X"})");
}

TMarvexList<TMarvexObject> ListaDeChaves(const std::vector<std::string>& pChaves) {
  TMarvexList<TMarvexObject> lista;
  for (const std::string& chave : pChaves) lista.Add(std::make_unique<TMarvexObject>(chave));
  return lista;
}

TEST(TMarvexList, LooksUpTheFirstItemOfAKey) {
  TMarvexList<TMarvexObject> lista = ListaDeChaves({"A", "1", "B", "A"});
  ASSERT_EQ(lista.Count(), 4);
  EXPECT_EQ(lista.GetPelaChave("A"), &lista[0]);
  EXPECT_EQ(lista.GetPelaChave("B"), &lista[2]);
  EXPECT_EQ(lista.GetPelaChave(1), &lista[1]);  // a number is compared as its text
  EXPECT_TRUE(lista.Exists("B"));
  EXPECT_EQ(lista.GetPelaChave("a"), nullptr);  // exact text, case counts
  EXPECT_EQ(lista.GetPelaChave("A "), nullptr);
  EXPECT_FALSE(lista.Exists("C"));
  EXPECT_FALSE(lista.Exists(2));
  EXPECT_FALSE(TMarvexList<TMarvexObject>().Exists(""));
}

TEST(TMarvexList, OwnsItsItemsAndNeverHoldsNothing) {
  TMarvexList<TMarvexObject> lista = ListaDeChaves({"A", "B", "C"});
  EXPECT_EQ(lista.Add(nullptr), -1);
  EXPECT_EQ(lista.Count(), 3);
  EXPECT_EQ(lista.Add(std::make_unique<TMarvexObject>("D")), 3);

  std::unique_ptr<TMarvexObject> fora = lista.Extract(1);
  EXPECT_EQ(fora->Chave(), "B");
  EXPECT_EQ(lista.Remove(&lista[0]), 0);
  EXPECT_EQ(lista.Remove(fora.get()), -1);  // no longer in the list
  lista.Delete(0);
  ASSERT_EQ(lista.Count(), 1);
  EXPECT_EQ(lista.First().Chave(), "D");
  EXPECT_THAT([&] { lista.Items(1); }, Raises<Exception>("Índice de lista fora dos limites (1)."));
  EXPECT_THAT([&] { lista.Delete(-1); },
              Raises<Exception>("Índice de lista fora dos limites (-1)."));
  lista.Clear();
  EXPECT_EQ(lista.Count(), 0);
  EXPECT_THAT([&] { lista.First(); }, Raises<Exception>("Índice de lista fora dos limites (0)."));
}

TEST(TFilialCodigo, SplitsTheKeyByCharacters) {
  const std::string longa = "001" + std::string(120, 'x');
  const struct {
    std::string chave, filial, codigo;
  } casos[] = {
      {"", "", ""},
      {"01", "01", ""},
      {"001", "001", ""},
      {"001123", "001", "123"},
      {"ÁÇÕ12é", "ÁÇÕ", "12é"},
      {longa, "001", std::string(99, 'x')},
      {" 01 23", " 01", " 23"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.chave);
    TFilialCodigo registro(caso.chave);
    EXPECT_EQ(registro.GetFilial(), caso.filial);
    EXPECT_EQ(registro.GetCodigo(), caso.codigo);
  }
}

TEST(TMensagemValidacaoList, NumbersNewMessagesByTheListCount) {
  testing::FakeClock relogio(EncodeDateTime(2025, 3, 4, 10, 11, 12));
  TMensagemValidacaoList lista;
  EXPECT_EQ(lista.GetProximoCodigo(), 1);
  std::unique_ptr<TMensagemValidacao> primeira = lista.New(TEnumTipMsg::tpAviso, "Id", "Texto");
  std::unique_ptr<TMensagemValidacao> segunda = lista.New(TEnumTipMsg::tpErro, "", "");
  EXPECT_EQ(primeira->Chave(), "1");
  EXPECT_EQ(segunda->Chave(), "1");  // nothing added in between
  EXPECT_EQ(lista.Count(), 0);
  EXPECT_EQ(primeira->Tipo, TEnumTipMsg::tpAviso);
  EXPECT_EQ(primeira->Identificacao, "Id");
  EXPECT_EQ(primeira->Mensagem, "Texto");
  EXPECT_EQ(primeira->DataHora, EncodeDateTime(2025, 3, 4, 10, 11, 12));

  EXPECT_EQ(lista.Add(std::move(primeira)), 0);
  EXPECT_EQ(lista.Add(nullptr), -1);
  TMensagemValidacao& terceira = lista.AddNew(TEnumTipMsg::tpInfo, "", "C");
  EXPECT_EQ(terceira.Chave(), "2");
  EXPECT_EQ(&lista[1], &terceira);
  EXPECT_EQ(lista.GetProximoCodigo(), 3);
  EXPECT_EQ(lista.GetPelaChave(2), &terceira);
}

TEST(TMensagemValidacao, NamesItsKind) {
  TMensagemValidacao mensagem;
  const std::pair<TEnumTipMsg, const char*> casos[] = {{TEnumTipMsg::tpErro, "Erro"},
                                                       {TEnumTipMsg::tpAviso, "Aviso"},
                                                       {TEnumTipMsg::tpInfo, "Informativo"},
                                                       {TEnumTipMsg::tpDebug, "Debug"}};
  for (const auto& [tipo, texto] : casos) {
    mensagem.Tipo = tipo;
    EXPECT_EQ(mensagem.TipoToString(), texto);
  }
}

struct Msg {
  TEnumTipMsg tipo;
  std::string identificacao;
  std::string texto;
};

TMensagemValidacaoList Lista(const std::vector<Msg>& pMensagens) {
  TMensagemValidacaoList lista;
  for (const Msg& m : pMensagens) lista.AddNew(m.tipo, m.identificacao, m.texto);
  return lista;
}

TEST(TMensagemValidacaoList, RendersAllMessagesGroupedByKind) {
  using enum TEnumTipMsg;
  const std::vector<Msg> erroAvisoErro = {{tpErro, "", "A"}, {tpAviso, "", "B"}, {tpErro, "", "C"}};
  const struct {
    const char* nome;
    std::vector<Msg> mensagens;
    Integer limite;
    bool exibeTipo;
    std::string esperado;
  } casos[] = {
      {"with kinds", erroAvisoErro, 10, true, "Erro: \r\nA\r\nC\r\nAviso: \r\nB"},
      {"without kinds", erroAvisoErro, 10, false, "A\r\nC\r\n\r\nB\r\n"},
      {"limit equal to count", erroAvisoErro, 3, true, "Erro: \r\nA\r\nC\r\nAviso: \r\nB"},
      {"limit 0", erroAvisoErro, 0, true, "\r\nMais (3) mensagens..."},
      {"negative limit", erroAvisoErro, -2, false, "\r\nMais (3) mensagens..."},
      {"limit 2", erroAvisoErro, 2, false, "A\r\n\r\nB\r\n\r\nMais (1) mensagens..."},
      {"only warnings", {{tpAviso, "", "W"}}, 10, true, "\r\nAviso: \r\nW"},
      {"groups in fixed order",
       {{tpInfo, "", "I"}, {tpDebug, "", "D"}, {tpAviso, "", "W"}, {tpErro, "", "E"}},
       10,
       true,
       "Erro: \r\nE\r\nAviso: \r\nW\r\nDebug: \r\nD\r\nInformativo: \r\nI"},
      {"identification shown without kinds",
       {{tpErro, "Parceiro 001/7", "X"}, {tpInfo, "", "Y"}},
       10,
       false,
       "Parceiro 001/7 X\r\n\r\nY\r\n"},
      {"identification hidden with kinds",
       {{tpErro, "Parceiro 001/7", "X"}, {tpInfo, "", "Y"}},
       10,
       true,
       "Erro: \r\nX\r\nInformativo: \r\nY"},
      {"no messages", {}, 10, true, ""},
      {"no messages, limit 0", {}, 0, false, ""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    EXPECT_EQ(Lista(caso.mensagens).GetAllMessages(caso.limite, caso.exibeTipo), caso.esperado);
  }
}

TEST(TMensagemValidacaoList, MergeMovesTheMessagesInOrder) {
  using enum TEnumTipMsg;
  TMensagemValidacaoList destino = Lista({{tpErro, "", "A"}});
  TMensagemValidacaoList origem = Lista({{tpAviso, "", "B"}, {tpInfo, "", "C"}});
  const TMensagemValidacao* b = &origem[0];

  destino.Merge(std::move(origem));
  ASSERT_EQ(destino.Count(), 3);
  EXPECT_EQ(&destino[1], b);  // the same message, not a copy
  EXPECT_EQ(destino[2].Mensagem, "C");
  EXPECT_EQ(origem.Count(), 0);  // each message has one owner

  destino.Merge(std::move(destino));
  EXPECT_EQ(destino.Count(), 3);
}

TEST(TRetorno, StartsAsAnEmptyError) {
  const TRetorno retorno;
  EXPECT_EQ(retorno.Tipo, TEnumRetorno::tfErro);
  EXPECT_EQ(retorno.Id, 0);
  EXPECT_EQ(retorno.Mensagem, "");
  EXPECT_EQ(static_cast<int>(TEnumRetorno::tfNaoExiste), 4);
}

}  // namespace
}  // namespace marvex
