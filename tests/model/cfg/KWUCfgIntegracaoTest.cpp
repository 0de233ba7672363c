// The POS-control and integration records: which settings make each one
// usable (Ativo), and their time-outs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/cfg/KWUCfgEmpresa.h"

namespace marvex {
namespace {

// Ativo of a record is true exactly when each of `pExigidos` is not blank,
// whatever the other texts hold.
template <class T>
void VerificaAtivo(const char* pRegistro, std::vector<std::string T::*> pExigidos,
                   std::vector<std::string T::*> pOutros) {
  SCOPED_TRACE(pRegistro);
  T registro;
  EXPECT_FALSE(registro.Ativo());
  for (std::string T::*campo : pExigidos) registro.*campo = "x";
  EXPECT_TRUE(registro.Ativo());
  for (std::string T::*campo : pOutros) registro.*campo = " \t\r\n";
  EXPECT_TRUE(registro.Ativo()) << "a text that takes no part counted";
  for (std::size_t i = 0; i < pExigidos.size(); ++i) {
    T incompleto = registro;
    incompleto.*pExigidos[i] = " \t\r\n";
    EXPECT_FALSE(incompleto.Ativo()) << "blank required text " << i;
    incompleto.*pExigidos[i] = "";
    EXPECT_FALSE(incompleto.Ativo()) << "empty required text " << i;
  }
}

TEST(TCfgIntegracao, EachRecordIsActiveExactlyWhenItsRequiredTextsAreFilled) {
  VerificaAtivo<TCfgPosControle>("PosControle",
                                 {&TCfgPosControle::Senha, &TCfgPosControle::Usuario,
                                  &TCfgPosControle::OcpApimSubscriptionKey},
                                 {&TCfgPosControle::AuthToken_JWT});
  VerificaAtivo<TCfgSkyhub>(
      "Skyhub", {&TCfgSkyhub::Email, &TCfgSkyhub::ApiKey, &TCfgSkyhub::AccountmanagerKey}, {});
  VerificaAtivo<TCfgIntegracaoMercos>(
      "Mercos",
      {&TCfgIntegracaoMercos::URLBase, &TCfgIntegracaoMercos::ApplicationToken,
       &TCfgIntegracaoMercos::CompanyToken},
      {});
  VerificaAtivo<TCfgIntegracaoV49>(
      "V49", {&TCfgIntegracaoV49::URLBase, &TCfgIntegracaoV49::ApplicationToken}, {});
  VerificaAtivo<TCfgIntegracaoConsistem>(
      "Consistem", {&TCfgIntegracaoConsistem::URLBase, &TCfgIntegracaoConsistem::ApplicationToken},
      {&TCfgIntegracaoConsistem::URLComercial, &TCfgIntegracaoConsistem::CodigoEmpresa});
  VerificaAtivo<TCfgIntegracaoMagazord>(
      "Magazord", {&TCfgIntegracaoMagazord::URLBase, &TCfgIntegracaoMagazord::Usuario},
      {&TCfgIntegracaoMagazord::Senha, &TCfgIntegracaoMagazord::IdFilial,
       &TCfgIntegracaoMagazord::BuscarCategoriaEm});
  VerificaAtivo<TCfgIntegracaoGIMPLUS>(
      "GIMPLUS",
      {&TCfgIntegracaoGIMPLUS::URLBase, &TCfgIntegracaoGIMPLUS::ClientID,
       &TCfgIntegracaoGIMPLUS::ClientSecret},
      {&TCfgIntegracaoGIMPLUS::AuthToken_JWT, &TCfgIntegracaoGIMPLUS::AuthToken_Refresh});
  VerificaAtivo<TCfgIntegracaoFRAGA>(
      "FRAGA",
      {&TCfgIntegracaoFRAGA::URLBase, &TCfgIntegracaoFRAGA::URLLogin,
       &TCfgIntegracaoFRAGA::ClientID, &TCfgIntegracaoFRAGA::ClientSecret,
       &TCfgIntegracaoFRAGA::GrantType},
      {&TCfgIntegracaoFRAGA::Access_Token, &TCfgIntegracaoFRAGA::Token_Type,
       &TCfgIntegracaoFRAGA::Scope});
  VerificaAtivo<TCfgIntegracaoWebStore>(
      "WebStore", {&TCfgIntegracaoWebStore::URLBase, &TCfgIntegracaoWebStore::StoreToken},
      {&TCfgIntegracaoWebStore::AcessKey, &TCfgIntegracaoWebStore::AcessSecret});
  VerificaAtivo<TCfgIntegracaoR7Server>(
      "R7Server", {&TCfgIntegracaoR7Server::URL},
      {&TCfgIntegracaoR7Server::UserName, &TCfgIntegracaoR7Server::Password});
}

TEST(TCfgIntegracao, ActivityFollowsTheRootsRecordAsItChanges) {
  TCfgEmpresa empresa;
  EXPECT_FALSE(empresa.Mercos().Ativo());
  empresa.Mercos().URLBase = "https://api.mercos.com";
  empresa.Mercos().ApplicationToken = "app";
  empresa.Mercos().CompanyToken = "empresa";
  EXPECT_TRUE(empresa.Mercos().Ativo());
  empresa.Mercos().CompanyToken = "   ";
  EXPECT_FALSE(empresa.Mercos().Ativo());
}

TEST(TCfgIntegracao, OnlyPosControlStartsWithATimeOut) {
  const TCfgEmpresa empresa;
  EXPECT_EQ(empresa.PosControle().TimeOut, 30);
  EXPECT_EQ(TCfgPosControle().TimeOut, 30);
  const Integer outros[] = {empresa.Skyhub().TimeOut,   empresa.Mercos().TimeOut,
                            empresa.V49().TimeOut,      empresa.Consistem().TimeOut,
                            empresa.Magazord().TimeOut, empresa.GIMPLUS().TimeOut,
                            empresa.FRAGA().TimeOut,    empresa.WebStore().TimeOut};
  for (Integer timeOut : outros) EXPECT_EQ(timeOut, 0);
}

}  // namespace
}  // namespace marvex
