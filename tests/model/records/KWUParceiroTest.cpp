// Partners: construction, computed documents and names, roles, owned
// sub-records and the check of a partner before it is saved.

#include "model/records/KWUParceiro.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/KWUJSONUtil.h"
#include "model/records/KWUCategoria.h"
#include "model/records/KWUIdentificacoes.h"

namespace marvex {
namespace {

using enum TEnumTipoParceiro;
using enum TEnumRelacaoParceiro;

// A category that tells when it is freed.
class CategoriaVigiada : public TCategoria {
 public:
  explicit CategoriaVigiada(bool& pLiberada) : FLiberada(pLiberada) {}
  ~CategoriaVigiada() override { FLiberada = true; }

 private:
  bool& FLiberada;
};

TEST(TParceiro, StartsAsACustomerWithAnEmptyCheckoutKeyAndNoAddresses) {
  const TParceiro parceiro;
  EXPECT_EQ(parceiro.Chave(), "");
  EXPECT_EQ(parceiro.EnderecoList().Count(), 0);
  ASSERT_NE(parceiro.ChaveCheckout(), nullptr);
  EXPECT_EQ(parceiro.ChaveCheckout()->Chave, 0);
  EXPECT_EQ(parceiro.RelacaoParceiro(), TSetOfRelacaoParceiro{rpCliente});
  EXPECT_EQ(parceiro.DetalheTipoParceiro, TEnumDetTipoParceiro::dtpNulo);
  EXPECT_EQ(parceiro.RegimeTributario, TEnumRegimeTributario::rtVazio);
  EXPECT_EQ(parceiro.TipoPessoa, TEnumTipoParceiro_Fisica);
  EXPECT_EQ(parceiro.CodSex, TEnumSexo::sxNaoConhecido);
  EXPECT_EQ(parceiro.EstadoCivil, TEnumEstadoCivil::ecIndefinido);
  EXPECT_EQ(parceiro.Denegado, TEnumParceiroDenegado::TEnumParceiroDenegado_Nao);
  EXPECT_EQ(parceiro.CodigoPais, 0);
  EXPECT_FALSE(parceiro.Brasil());
  EXPECT_FALSE(parceiro.GravarEnderecos());
  EXPECT_FALSE(parceiro.Gravar);
  EXPECT_FALSE(parceiro.EntidadeIsenta);
  EXPECT_FALSE(parceiro.PermiteCreditoSimples);
  EXPECT_EQ(parceiro.FidelizacaoChave, 0);
  EXPECT_TRUE(parceiro.ValorLimiteCredito.IsZero());
  EXPECT_TRUE(parceiro.DatNas.IsZero());
  EXPECT_EQ(parceiro.Usuario, nullptr);
}

TEST(TParceiro, SplitsItsKeyIntoBranchAndCodeWithoutKeepingIt) {
  const TParceiro parceiro("001C123");
  EXPECT_EQ(parceiro.Chave(), "");
  EXPECT_EQ(parceiro.FilCli, "001");
  EXPECT_EQ(parceiro.CodCli, "C123");
  EXPECT_EQ(parceiro.RelacaoParceiro(), TSetOfRelacaoParceiro{rpCliente});

  const TParceiro longo("001" + std::string(120, '7'));
  EXPECT_EQ(longo.CodCli, std::string(99, '7'));
  const TParceiro curto("01");
  EXPECT_EQ(curto.FilCli, "01");
  EXPECT_EQ(curto.CodCli, "");
}

TEST(TParceiro, DocumentsArePaddedAndCutForTheirKind) {
  const struct {
    TEnumTipoParceiro tipo;
    std::string documento;
    std::string cnpj;
    std::string cpf;
  } casos[] = {
      {TEnumTipoParceiro_Juridica, " 123456789012 ", "00123456789012", ""},
      {TEnumTipoParceiro_Juridica, "1234567890123456", "12345678901234", ""},
      {TEnumTipoParceiro_ME, "12345678000199", "12345678000199", ""},
      {TEnumTipoParceiro_Filial, "  ", "", ""},
      {TEnumTipoParceiro_Fisica, "123456789", "", "00123456789"},
      {TEnumTipoParceiro_Fisica, "\t12345678901234", "", "12345678901"},
      {TEnumTipoParceiro_Fisica, "", "", ""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE("[" + caso.documento + "]");
    TParceiro parceiro;
    parceiro.TipoPessoa = caso.tipo;
    parceiro.Documento = caso.documento;
    EXPECT_EQ(parceiro.CNPJ(), caso.cnpj);
    EXPECT_EQ(parceiro.CPF(), caso.cpf);
  }
}

TEST(TParceiro, StateRegistrationReadsAsItsFirstFourteenCharacters) {
  TParceiro parceiro;
  parceiro.Documento2("123456789012345678");
  EXPECT_EQ(parceiro.Documento2(), "12345678901234");
  parceiro.Documento2("ÍSENTO");
  EXPECT_EQ(parceiro.Documento2(), "ÍSENTO");
}

TEST(TParceiro, FullNameAddsTheTrimmedSecondName) {
  const struct {
    std::string razao;
    std::string fantasia;
    std::string completo;
  } casos[] = {
      {"Maria", " Silva ", "Maria Silva"},
      {"Maria ", "  \t", "Maria "},  // exactly RazaoSocial
      {"", "Silva", " Silva"},
      {"Loja", "", "Loja"},
  };
  for (const auto& caso : casos) {
    TParceiro parceiro;
    parceiro.RazaoSocial = caso.razao;
    parceiro.NomeFantasia = caso.fantasia;
    EXPECT_EQ(parceiro.NomeCompleto(), caso.completo);
  }
}

TEST(TParceiro, IsAlwaysACustomer) {
  TParceiro parceiro;
  parceiro.RelacaoParceiro({rpFornecedor});
  EXPECT_EQ(parceiro.RelacaoParceiro(), (TSetOfRelacaoParceiro{rpCliente, rpFornecedor}));
  parceiro.RelacaoParceiro({});
  EXPECT_EQ(parceiro.RelacaoParceiro(), TSetOfRelacaoParceiro{rpCliente});
  parceiro.RelacaoParceiro({rpCliente, rpTecExterno});
  EXPECT_EQ(parceiro.RelacaoParceiro(), (TSetOfRelacaoParceiro{rpCliente, rpTecExterno}));
}

TEST(TParceiro, CreatesACategoryOnFirstReadAndFreesOneItReplaces) {
  TParceiro parceiro;
  TCategoria& primeira = parceiro.Categoria1();
  primeira.Descricao = "Atacado";
  EXPECT_EQ(&parceiro.Categoria1(), &primeira);
  EXPECT_EQ(parceiro.Categoria1().Chave(), "");
  EXPECT_NE(&parceiro.Categoria2(), &parceiro.Categoria3());

  bool liberada = false;
  parceiro.Categoria2(std::make_unique<CategoriaVigiada>(liberada));
  parceiro.Categoria2(std::make_unique<TCategoria>("C2"));
  EXPECT_TRUE(liberada);
  EXPECT_EQ(parceiro.Categoria2().Chave(), "C2");

  parceiro.Categoria1(nullptr);
  EXPECT_EQ(parceiro.Categoria1().Descricao, "");  // a new one

  liberada = false;
  {
    TParceiro outro;
    outro.Categoria3(std::make_unique<CategoriaVigiada>(liberada));
  }
  EXPECT_TRUE(liberada);
}

TEST(TParceiro, OwnsItsAddressesAndKnowsWhenOneIsToBeSaved) {
  TParceiro parceiro;
  parceiro.EnderecoList().Add(std::make_unique<TEndereco>("00101"));
  parceiro.EnderecoList().Add(std::make_unique<TEndereco>("00102"));
  EXPECT_FALSE(parceiro.GravarEnderecos());
  parceiro.EnderecoList().GetPelaChave("00102")->Gravar = true;
  EXPECT_TRUE(parceiro.GravarEnderecos());

  TMarvexList<TEndereco> nova;
  nova.Add(std::make_unique<TEndereco>("00203"));
  parceiro.EnderecoList(std::move(nova));  // the old list and its addresses are freed
  ASSERT_EQ(parceiro.EnderecoList().Count(), 1);
  EXPECT_EQ(parceiro.EnderecoList().First().NumEnd, 3);
  EXPECT_FALSE(parceiro.GravarEnderecos());

  parceiro.ChaveCheckout(std::make_unique<TParceiroChaveCheckout>());
  parceiro.ChaveCheckout()->Filial = "002";
  EXPECT_EQ(parceiro.ChaveCheckout()->Filial, "002");
}

struct CasoValidar {
  const char* nome;
  std::string razao;
  Integer pais;
  std::string documento;
  bool consumidor;
  std::vector<std::string> mensagens;
};

TEST(TParceiro, ValidarReportsMissingNameAndDocumentRules) {
  const CasoValidar casos[] = {
      {"new partner", "", 0, "", false, {"Nome é obrigatório."}},
      {"Brazilian without document",
       "",
       1058,
       "",
       false,
       {"Nome é obrigatório.", "CPF/CNPJ é obrigatório."}},
      {"foreigner with document",
       "Acme",
       249,
       "X1",
       false,
       {"CPF/CNPJ não pode ser informado para cliente estrangeiro."}},
      {"consumer sale skips documents", "", 1058, "", true, {"Nome é obrigatório."}},
      {"consumer sale abroad", "Acme", 249, "X1", true, {}},
      {"blank name is a name", " ", 1058, " ", false, {}},
      {"named Brazilian with document", "Maria", 1058, "12345678909", false, {}},
  };
  for (const CasoValidar& caso : casos) {
    SCOPED_TRACE(caso.nome);
    TParceiro parceiro("001 C9 ");
    parceiro.RazaoSocial = caso.razao;
    parceiro.CodigoPais = caso.pais;
    parceiro.Documento = caso.documento;
    parceiro.VendaAoConsumidor = caso.consumidor;
    const std::unique_ptr<TMensagemValidacaoList> lista = parceiro.Validar();
    if (caso.mensagens.empty()) {
      EXPECT_EQ(lista, nullptr);
      continue;
    }
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->Count(), static_cast<Integer>(caso.mensagens.size()));
    for (Integer i = 0; i < lista->Count(); ++i) {
      EXPECT_EQ(lista->Items(i).Mensagem, caso.mensagens[i]);
      EXPECT_EQ(lista->Items(i).Tipo, TEnumTipMsg::tpErro);
      EXPECT_EQ(lista->Items(i).Identificacao, "Parceiro 001/C9");
      EXPECT_EQ(lista->Items(i).Chave(), std::to_string(i + 1));
    }
  }
}

TEST(TIdentificacoes, NamesAPartnerByBranchAndTrimmedCode) {
  TParceiro parceiro;
  parceiro.FilCli = " 01";
  parceiro.CodCli = "  123 ";
  EXPECT_EQ(TIdentificacoes::GetIdentificacao(parceiro), "Parceiro  01/123");
}

TEST(TParceiro, PublishesItsPropertiesThenItsKey) {
  TParceiro parceiro("001C1");
  parceiro.RazaoSocial = "Acme";
  parceiro.NomeFantasia = "Loja";
  parceiro.TipoPessoa = TEnumTipoParceiro_Juridica;
  parceiro.Documento = "123";
  parceiro.CodigoPais = 1058;
  parceiro.RegimeTributario = TEnumRegimeTributario::rtSimplesNacional;
  parceiro.CodSex = TEnumSexo::sxFeminino;
  parceiro.ValorLimiteCredito = Currency::FromScaled(12345000);
  parceiro.PedidoMinimo = 2.5;
  EXPECT_EQ(ToJSONString(TJSONUtil::ToJSONObject(parceiro)),
            R"({"FilCli":"001","CodCli":"C1","FilVin":"","CodVin":"","RazaoSocial":"Acme",)"
            R"("NomeFantasia":"Loja","CodigoPais":1058,"Documento":"123",)"
            R"("DocumentoVinculado":"","Documento2":"","Sufram":"",)"
            R"("TipoPessoa":"TEnumTipoParceiro_Juridica","VendaAoConsumidor":false,)"
            R"("CNPJ":"00000000000123","CPF":"","Brasil":true,)"
            R"("RegimeTributario":"rtSimplesNacional","SigEst":"","eMail":"","DatNas":0,)"
            R"("CodSex":"sxFeminino","EstadoCivil":"ecIndefinido","Observ":"",)"
            R"("CelularDDD":"","Celular":"","Documento2Orgao":"","Documento2Uf":"",)"
            R"("Documento2Emissao":0,"Revenda":false,"ConsumidorFinal":false,)"
            R"("InscricaoEstadual":"","TipoDocumento":"","FilEnd":"","NumEnd":0,"CodRNTC":"",)"
            R"("CNAE":"","DataOperacao":0,"FidelizacaoChave":0,"EntidadeIsenta":false,)"
            R"("DetalheTipoParceiro":"dtpNulo","PermiteCreditoSimples":false,)"
            R"("ValorLimiteCredito":1234.5,"VencimentoLimiteCredito":0,)"
            R"("Denegado":"TEnumParceiroDenegado_Nao","NomeCompleto":"Acme Loja",)"
            R"("CodigoExterno":"","CodigoExternoVinculo":"","PedidoMinimo":2.5,)"
            R"("OptanteMEI":false,"Gravar":false,"GravarEnderecos":false,"Update":false,)"
            R"("Chave":""})");

  TCategoria categoria("K1");
  categoria.Descricao = "Varejo";
  EXPECT_EQ(ToJSONString(TJSONUtil::ToJSONObject(categoria)),
            R"({"Descricao":"Varejo","CodigoExterno":"","Chave":"K1"})");
}

}  // namespace
}  // namespace marvex
