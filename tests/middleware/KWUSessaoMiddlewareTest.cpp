// TSessaoMiddleware: a new session's values and its look-up components, made
// once on first use, kept, and made afresh after they are freed.

#include "middleware/KWUSessaoMiddleware.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>

namespace {

// This test program's operator new and delete count the heap blocks made
// minus those freed by a thread while a ContagemDeBlocos lives on it, so that
// what a session makes and frees shows without a sanitizer. Every other
// allocation goes straight to malloc and free.
thread_local bool tContando = false;
thread_local long tBlocos = 0;

void Libera(void* pBloco) noexcept {
  if (pBloco != nullptr && tContando) --tBlocos;
  std::free(pBloco);
}

}  // namespace

void* operator new(std::size_t pTamanho) {
  void* bloco = std::malloc(pTamanho == 0 ? 1 : pTamanho);
  if (bloco == nullptr) throw std::bad_alloc();
  if (tContando) ++tBlocos;
  return bloco;
}

void operator delete(void* pBloco) noexcept { Libera(pBloco); }
void operator delete(void* pBloco, std::size_t) noexcept { Libera(pBloco); }

namespace marvex {
namespace {

class ContagemDeBlocos {
 public:
  ContagemDeBlocos() {
    tBlocos = 0;
    tContando = true;
  }
  ~ContagemDeBlocos() { tContando = false; }
  long Vivos() const { return tBlocos; }
};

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

// The two look-ups of a session, read and freed through its members.
struct LookUp {
  const char* nome;
  TACBrHTTP* (*le)(TSessaoMiddleware&);
  void (*libera)(TSessaoMiddleware&);
};
const LookUp kLookUps[] = {
    {"CNPJ", [](TSessaoMiddleware& s) -> TACBrHTTP* { return s.ACBrConsultaCNPJ(); },
     [](TSessaoMiddleware& s) { s.ACBrConsultaCNPJFree(); }},
    {"CPF", [](TSessaoMiddleware& s) -> TACBrHTTP* { return s.ACBrConsultaCPF(); },
     [](TSessaoMiddleware& s) { s.ACBrConsultaCPFFree(); }},
};

TEST(TSessaoMiddleware, EachLookUpIsMadeOnceAndAfreshAfterItIsFreed) {
  for (size_t i = 0; i < 2; ++i) {
    const LookUp& esta = kLookUps[i];
    const LookUp& outra = kLookUps[1 - i];
    SCOPED_TRACE(esta.nome);
    TSessaoMiddleware s;
    esta.libera(s);  // never made: nothing happens
    TACBrHTTP* primeira = esta.le(s);
    ASSERT_NE(primeira, nullptr);
    EXPECT_EQ(primeira->Owner(), nullptr);
    EXPECT_EQ(esta.le(s), primeira);

    // What the caller changes lives as long as the component does, and the
    // other look-up's free leaves it alone.
    primeira->ProxyHost = "proxy.local";
    outra.le(s)->ProxyHost = "outro.local";
    outra.libera(s);
    EXPECT_EQ(esta.le(s)->ProxyHost, "proxy.local");

    esta.libera(s);
    esta.libera(s);  // already freed: nothing happens
    EXPECT_EQ(esta.le(s)->ProxyHost, "");
  }
}

TEST(TSessaoMiddleware, CNPJLookUpIsConfiguredByTheFactoryEachTimeItIsMade) {
  TSessaoMiddleware s;
  EXPECT_FALSE(s.ACBrConsultaCNPJ()->PesquisarIBGE);  // the component's own default is true
  s.ACBrConsultaCNPJ()->PesquisarIBGE = true;
  s.ACBrConsultaCNPJFree();
  EXPECT_FALSE(s.ACBrConsultaCNPJ()->PesquisarIBGE);
}

TEST(TSessaoMiddleware, LookUpsAreMadeOnlyWhenReadAndFreedWithTheSession) {
  const ContagemDeBlocos blocos;
  auto sessao = std::unique_ptr<TMarvexObject>(std::make_unique<TSessaoMiddleware>("k"));
  EXPECT_EQ(blocos.Vivos(), 1);  // the session alone
  auto& s = static_cast<TSessaoMiddleware&>(*sessao);
  s.ACBrConsultaCNPJ();
  s.ACBrConsultaCPF();
  EXPECT_GE(blocos.Vivos(), 3);
  sessao.reset();  // freed through the base record, components included
  EXPECT_EQ(blocos.Vivos(), 0);
}

}  // namespace
}  // namespace marvex
