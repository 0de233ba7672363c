// TSessaoMiddleware: a new session's values and its look-up components, made
// once on first use, kept, and made afresh after they are freed.

#include "middleware/KWUSessaoMiddleware.h"

#include <gtest/gtest.h>

#include <memory>

namespace marvex {
namespace {

TEST(TSessaoMiddleware, NewSessionAsksForSimpleRepliesAndHoldsNothingElse) {
  const TSessaoMiddleware s("  sessao 1 ");
  EXPECT_EQ(s.Chave(), "  sessao 1 ");
  EXPECT_FALSE(s.OwnsObjects);
  EXPECT_EQ(s.TipoRetorno,
            TEnumConexaoMiddlewareTipoRetorno::TEnumConexaoMiddlewareTipoRetorno_Simples);
  EXPECT_EQ(s.VersaoLayout + s.CodigoEmpresa + s.VersaoBase + s.PortaMiddlewareServidor, 0);
  EXPECT_EQ(s.DataSolicitacao, TDateTime());
  EXPECT_EQ(s.Assinatura + s.NomeSistema + s.NomeMaquina + s.VersaoSistema + s.UserOS + s.CNPJ +
                s.CodigoUsuario + s.IPMiddlewareServidor + s.FilialUsuario,
            "");
  // The key rule of every keyed record holds here too.
  EXPECT_EQ(TSessaoMiddleware("CHECKOUT:ESCOLHA").Chave(), "");
}

TEST(TSessaoMiddleware, CNPJLookUpIsMadeOnceAndAfreshAfterItIsFreed) {
  TSessaoMiddleware s;
  TACBrConsultaCNPJ* primeira = s.ACBrConsultaCNPJ();
  ASSERT_NE(primeira, nullptr);
  EXPECT_EQ(primeira->Owner(), nullptr);
  EXPECT_FALSE(primeira->PesquisarIBGE);  // configured by the factory
  EXPECT_EQ(s.ACBrConsultaCNPJ(), primeira);

  // What the caller changes lives as long as the component does.
  primeira->PesquisarIBGE = true;
  primeira->ProxyHost = "proxy.local";
  EXPECT_TRUE(s.ACBrConsultaCNPJ()->PesquisarIBGE);

  s.ACBrConsultaCNPJFree();
  s.ACBrConsultaCNPJFree();  // nothing to free: nothing happens
  TACBrConsultaCNPJ* nova = s.ACBrConsultaCNPJ();
  ASSERT_NE(nova, nullptr);
  EXPECT_FALSE(nova->PesquisarIBGE);
  EXPECT_EQ(nova->ProxyHost, "");
}

TEST(TSessaoMiddleware, CPFLookUpIsMadeOnceAndAfreshAfterItIsFreed) {
  TSessaoMiddleware s;
  s.ACBrConsultaCPFFree();  // never made: nothing happens
  TACBrConsultaCPF* primeira = s.ACBrConsultaCPF();
  ASSERT_NE(primeira, nullptr);
  EXPECT_EQ(primeira->Owner(), nullptr);
  EXPECT_EQ(s.ACBrConsultaCPF(), primeira);
  primeira->ProxyHost = "proxy.local";

  // Each look-up is freed on its own.
  s.ACBrConsultaCNPJ();
  s.ACBrConsultaCNPJFree();
  EXPECT_EQ(s.ACBrConsultaCPF()->ProxyHost, "proxy.local");

  s.ACBrConsultaCPFFree();
  EXPECT_EQ(s.ACBrConsultaCPF()->ProxyHost, "");
}

// A component left behind or freed twice shows in the sanitizer build.
TEST(TSessaoMiddleware, DestroyedWithItsLookUpsOrWithoutThem) {
  { TSessaoMiddleware nenhuma; }
  {
    TSessaoMiddleware ambas;
    ambas.ACBrConsultaCNPJ();
    ambas.ACBrConsultaCPF();
  }
  auto porBase = std::unique_ptr<TMarvexObject>(std::make_unique<TSessaoMiddleware>("k"));
  static_cast<TSessaoMiddleware*>(porBase.get())->ACBrConsultaCNPJ();
  porBase.reset();  // freed through the base record, components included
}

}  // namespace
}  // namespace marvex
