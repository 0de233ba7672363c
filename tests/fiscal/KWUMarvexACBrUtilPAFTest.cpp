// TMarvexACBrHelper, PAF-ECF, Bloco X and look-ups: the developer defaults of
// each layout, the identification checks in their order, the Bloco X
// settings taken from a company, and the look-ups' settings.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "fiscal/KWUMarvexACBrUtil.h"
#include "fiscal/FabricaFixture.h"
#include "platform/Exception.h"

namespace marvex {
namespace {

using testing::Erro;

// Check digits of a CNPJ: weights 2 to 9 from the right, twice.
bool CNPJValido(const std::string& pCNPJ) {
  if (pCNPJ.size() != 14) return false;
  auto digito = [&](size_t pTamanho) {
    int soma = 0, peso = 2;
    for (size_t i = pTamanho; i-- > 0;) {
      soma += (pCNPJ[i] - '0') * peso;
      peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return static_cast<char>('0' + (resto < 2 ? 0 : 11 - resto));
  };
  return digito(12) == pCNPJ[12] && digito(13) == pCNPJ[13];
}

// The software's identification, all given.
struct Software {
  std::string nome = "Kelvor PDV";
  std::string versao = "5.2";
  std::string laudo = "ABC1234567";
};

std::unique_ptr<TACBrPAF> PAF(bool pNFCe, const std::string& pCnpj = "",
                              const std::string& pNome = "", const std::string& pIE = "",
                              const std::string& pIM = "", const std::string& pUF = "",
                              const Software& s = {}) {
  return TMarvexACBrHelper::ACBrPAFNew(pCnpj, pIE, pIM, pNome, pUF, s.nome, s.versao, s.laudo,
                                       pNFCe);
}

// --- PAF-ECF ------------------------------------------------------------------

TEST(ACBrPAFNew, BlankDeveloperTakesTheLayoutsBuiltInSet) {
  const auto ecf = PAF(false);
  const auto nfce = PAF(true);
  EXPECT_EQ(ecf->Layout, TACBrPAFLayout::lpPAFECF);
  EXPECT_EQ(nfce->Layout, TACBrPAFLayout::lpPAFNFCe);
  for (const TACBrPAF* paf : {ecf.get(), nfce.get()}) {
    const TRegistroZ2& z2 = paf->PAF_Z.RegistroZ2;
    SCOPED_TRACE(z2.CNPJ);
    EXPECT_FALSE(paf->AssinarArquivo);
    EXPECT_TRUE(CNPJValido(z2.CNPJ));
    EXPECT_FALSE(z2.RAZAOSOCIAL.empty());
    EXPECT_EQ(z2.UF, "SC");
    EXPECT_EQ(TMarvexACBrHelper::ValidarInscEst(z2.IE, "SC").Tipo, TEnumRetorno::tfOk);
    EXPECT_EQ(z2.IE.size(), 9u);
    EXPECT_TRUE(z2.IM.size() == 5 || z2.IM.size() == 6) << z2.IM;
  }
  // Each layout has a set of its own.
  const TRegistroZ2& a = ecf->PAF_Z.RegistroZ2;
  const TRegistroZ2& b = nfce->PAF_Z.RegistroZ2;
  EXPECT_NE(a.CNPJ, b.CNPJ);
  EXPECT_NE(a.IE, b.IE);
  EXPECT_NE(a.IM, b.IM);
  EXPECT_EQ(a.CNPJ, "42719358000119");
  EXPECT_EQ(b.CNPJ, "42719358000208");
}

TEST(ACBrPAFNew, DeveloperArgumentsAreTakenUnchangedUnlessBlank) {
  const auto padrao = PAF(false);
  const TRegistroZ2& p = padrao->PAF_Z.RegistroZ2;

  const auto brancos = PAF(false, "  ", "\t", " ", "   ", " \r\n");
  const TRegistroZ2& b = brancos->PAF_Z.RegistroZ2;
  EXPECT_EQ(b.CNPJ, p.CNPJ);
  EXPECT_EQ(b.RAZAOSOCIAL, p.RAZAOSOCIAL);
  EXPECT_EQ(b.IE, p.IE);
  EXPECT_EQ(b.IM, p.IM);
  EXPECT_EQ(b.UF, "SC");

  const auto dados = PAF(true, " 11222333000181 ", "Ação Ltda ", "123", " 99", "pr");
  const TRegistroZ2& d = dados->PAF_Z.RegistroZ2;
  EXPECT_EQ(d.CNPJ, " 11222333000181 ");
  EXPECT_EQ(d.RAZAOSOCIAL, "Ação Ltda ");
  EXPECT_EQ(d.IE, "123");
  EXPECT_EQ(d.IM, " 99");
  EXPECT_EQ(d.UF, "pr");
}

TEST(ACBrPAFNew, SoftwareIsTakenAsGiven) {
  const auto paf = PAF(false, "", "", "", "", "", Software{" Nome ", "1.0 ", " 77"});
  const TRegistroZ3& z3 = paf->PAF_Z.RegistroZ3;
  EXPECT_EQ(z3.NOME, " Nome ");
  EXPECT_EQ(z3.VERSAO, "1.0 ");
  EXPECT_EQ(z3.LAUDO, " 77");
}

TEST(ACBrPAFNew, SoftwareChecksInTheirOrder) {
  const std::string laudo = "Número do Laudo do PAF-ECF não informado.";
  const std::string nome = "Nome comercial do PAF-ECF não informado.";
  const std::string versao = "Versão do PAF-ECF não informado.";
  const struct {
    Software software;
    std::string mensagem;
  } casos[] = {
      {{"", "", ""}, laudo},  // the report number comes first
      {{"N", "V", " \t"}, laudo}, {{"", "", "L"}, nome},     {{"  ", "V", "L"}, nome},
      {{"N", "", "L"}, versao},   {{"N", " ", "L"}, versao},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.mensagem);
    for (bool nfce : {false, true})
      EXPECT_EQ(Erro([&] { PAF(nfce, "", "", "", "", "", caso.software); }), caso.mensagem);
  }
}

// Every setting a PAF component holds, as text.
std::vector<std::string> Ajustes(const TACBrPAF& p) {
  const TRegistroZ2& z2 = p.PAF_Z.RegistroZ2;
  const TRegistroZ3& z3 = p.PAF_Z.RegistroZ3;
  return {p.AssinarArquivo ? "assina" : "nao assina",
          std::to_string(static_cast<int>(p.Layout)),
          z2.CNPJ, z2.RAZAOSOCIAL, z2.IE, z2.UF, z2.IM, z3.NOME, z3.VERSAO, z3.LAUDO};
}

// The factory sets nothing: the component is as the pack itself creates one,
// whereas ACBrPAFNew turns signing off and fills the registers.
TEST(ACBrPAFNew2, EverySettingIsTheOneThePackGivesANewComponent) {
  const auto paf = TMarvexACBrHelper::ACBrPAFNew2();
  ASSERT_NE(paf, nullptr);
  EXPECT_EQ(paf->Owner(), nullptr);
  const TACBrPAF doPacote;
  EXPECT_EQ(Ajustes(*paf), Ajustes(doPacote));
  const auto configurado = PAF(false, "11444777000161", "Exemplo Ltda");
  EXPECT_NE(Ajustes(*paf), Ajustes(*configurado));
  EXPECT_NE(paf->AssinarArquivo, configurado->AssinarArquivo);
}

// --- Bloco X ------------------------------------------------------------------

struct BlocoXArgs {
  std::string cnpj{};
  std::string nome{};
  std::string software = "Kelvor PDV";
  std::string versao = "5.2";
  std::string credenciamento = "SC-123";
  bool validaDesenvolvedor = true;
  bool validaPAFECF = true;
};

std::unique_ptr<TACBrBlocoX> BlocoX(const BlocoXArgs& a, const TCfgEmpresa* pEmpresa = nullptr) {
  return TMarvexACBrHelper::ACBrBlocoXNew(a.cnpj, "ignorada", "ignorada", a.nome, a.software,
                                          a.versao, a.credenciamento, a.validaDesenvolvedor,
                                          a.validaPAFECF, pEmpresa);
}

TEST(ACBrBlocoXNew, DeveloperDefaultsToThePAFECFSetAndSoftwareIsTakenAsGiven) {
  const auto ecf = PAF(false);
  const auto bx = BlocoX({});
  EXPECT_EQ(bx->Configuracoes.VersaoER, TACBrBlocoXVersaoER::erv0206);
  EXPECT_EQ(bx->PafECF.CnpjDesenvolvedor, ecf->PAF_Z.RegistroZ2.CNPJ);
  EXPECT_EQ(bx->PafECF.NomeEmpresarialDesenvolvedor, ecf->PAF_Z.RegistroZ2.RAZAOSOCIAL);
  EXPECT_EQ(bx->PafECF.NumeroCredenciamento, "SC-123");
  EXPECT_EQ(bx->PafECF.NomeComercial, "Kelvor PDV");
  EXPECT_EQ(bx->PafECF.Versao, "5.2");

  const auto dados = BlocoX({.cnpj = " 11222333000181", .nome = "Outra "});
  EXPECT_EQ(dados->PafECF.CnpjDesenvolvedor, " 11222333000181");
  EXPECT_EQ(dados->PafECF.NomeEmpresarialDesenvolvedor, "Outra ");
  const auto brancos = BlocoX({.cnpj = "   ", .nome = "\t"});
  EXPECT_EQ(brancos->PafECF.CnpjDesenvolvedor, ecf->PAF_Z.RegistroZ2.CNPJ);
}

TEST(ACBrBlocoXNew, SoftwareChecksOnlyWhenAskedAndInTheirOrder) {
  const std::string credenciamento =
      "Número do credenciamento do PAF-ECF na unidade federativa que autorizou seu uso não "
      "informado.";
  const std::string nome = "Nome comercial do PAF-ECF não informado.";
  const std::string versao = "Versão do PAF-ECF não informado.";
  const struct {
    BlocoXArgs args;
    std::string mensagem;
  } casos[] = {
      {{.software = "", .versao = "", .credenciamento = ""}, credenciamento},
      {{.credenciamento = " "}, credenciamento},
      {{.software = "", .versao = ""}, nome},
      {{.versao = "  "}, versao},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.mensagem);
    EXPECT_EQ(Erro([&] { BlocoX(caso.args); }), caso.mensagem);
    BlocoXArgs semCheck = caso.args;
    semCheck.validaPAFECF = false;
    EXPECT_NE(BlocoX(semCheck), nullptr);
  }
  const auto vazio = BlocoX({.software = "",
                             .versao = "",
                             .credenciamento = "",
                             .validaDesenvolvedor = false,
                             .validaPAFECF = false});
  EXPECT_EQ(vazio->PafECF.NumeroCredenciamento, "");
  EXPECT_EQ(vazio->PafECF.NomeComercial, "");
  EXPECT_EQ(vazio->PafECF.Versao, "");
}

TEST(ACBrBlocoXNew, WithoutACompanyTheDocumentSettingsKeepThePacksDefaults) {
  const auto bx = BlocoX({});
  const TConfiguracoesBlocoX padrao;
  const TConfiguracoesBlocoX& c = bx->Configuracoes;
  EXPECT_EQ(c.Geral.SSLLib, padrao.Geral.SSLLib);
  EXPECT_EQ(c.Certificados.ArquivoPFX, "");
  EXPECT_EQ(c.WebServices.UF, padrao.WebServices.UF);
  EXPECT_EQ(c.WebServices.TimeOut, padrao.WebServices.TimeOut);
  EXPECT_EQ(c.Arquivos.Salvar, padrao.Arquivos.Salvar);
  EXPECT_EQ(c.Arquivos.SepararPorCNPJ, padrao.Arquivos.SepararPorCNPJ);
  EXPECT_EQ(c.Arquivos.PathSalvar, "");
}

// A company whose settings the Bloco X configuration reads.
class BlocoXEmpresa : public ::testing::Test {
 protected:
  BlocoXEmpresa() {
    empresa.Certificado().Caminho = "/certificados/empresa.pfx";
    empresa.Certificado().Senha = "segredo";
    empresa.Certificado().NumSerie("12AB");
    empresa.WebService().UF = "SC";
    empresa.WebService().Ambiente = 1;
    empresa.WebService().TimeOutNFe = 7;
    empresa.WebService().TimeOutNFCe = 3;
    empresa.WebService().TimeOutWebService = 45;
    empresa.PathSalvar = "  /dados/blocox  ";
  }
  TCfgEmpresa empresa;
};

TEST_F(BlocoXEmpresa, ConfiguracaoAppliesCertificateWebServicesAndFiles) {
  TACBrBlocoX bx;
  bx.Configuracoes.WebServices.ProxyHost = "proxy.local";
  bx.Configuracoes.WebServices.ProxyPort = "3128";
  bx.Configuracoes.WebServices.ProxyUser = "u";
  bx.Configuracoes.WebServices.ProxyPass = "p";
  bx.Configuracoes.Geral.Salvar = false;
  bx.Configuracoes.Arquivos.AdicionarLiteral = true;
  TMarvexACBrHelper::ConfiguracaoTACBrBlocoXCfgEmpresa(&bx, &empresa);

  const TConfiguracoesBlocoX& c = bx.Configuracoes;
  EXPECT_EQ(c.Geral.SSLLib, TSSLLib::libWinCrypt);
  EXPECT_EQ(c.Geral.SSLCryptLib, TSSLCryptLib::cryWinCrypt);
  EXPECT_EQ(c.Geral.SSLHttpLib, TSSLHttpLib::httpWinHttp);
  EXPECT_EQ(c.Geral.SSLXmlSignLib, TSSLXmlSignLib::xsMsXml);
  EXPECT_TRUE(c.Geral.Salvar);
  EXPECT_EQ(c.Certificados.ArquivoPFX, "/certificados/empresa.pfx");
  EXPECT_EQ(c.Certificados.Senha, "segredo");

  const TWebServicesConf& ws = c.WebServices;
  EXPECT_EQ(ws.UF, "SC");
  EXPECT_EQ(ws.Ambiente, TpcnTipoAmbiente::taHomologacao);
  EXPECT_FALSE(ws.Visualizar);
  EXPECT_EQ(ws.TimeOut, 45000);  // the general time-out, not a document's
  EXPECT_EQ(ws.TimeZoneConf.ModoDeteccao, TTimeZoneModoDeteccao::tzPCN);
  EXPECT_EQ(ws.SSLType, TSSLType::LT_all);
  EXPECT_EQ(ws.ProxyHost + ws.ProxyPort + ws.ProxyUser + ws.ProxyPass, "");

  const TArquivosConf& a = c.Arquivos;
  EXPECT_FALSE(a.AdicionarLiteral);
  for (bool ligado : {a.Salvar, a.SepararPorCNPJ, a.SepararPorModelo, a.SepararPorAno,
                      a.SepararPorMes, a.SepararPorDia})
    EXPECT_TRUE(ligado);
  EXPECT_EQ(a.PathSalvar, "/dados/blocox/");
}

TEST_F(BlocoXEmpresa, GeneralTimeOutOfZeroOrLessIsAMinute) {
  for (Integer segundos : {0, -5}) {
    empresa.WebService().TimeOutWebService = segundos;
    TACBrBlocoX bx;
    TMarvexACBrHelper::ConfiguracaoTACBrBlocoXCfgEmpresa(&bx, &empresa);
    EXPECT_EQ(bx.Configuracoes.WebServices.TimeOut, 60000) << segundos;
  }
}

TEST_F(BlocoXEmpresa, PathSalvarIsTrimmedAndEndsInASeparator) {
  const struct {
    const char* path;
    const char* esperado;
  } casos[] = {
      {"", ""},
      {"   ", ""},
      {"/dados/blocox", "/dados/blocox/"},
      {" /dados/blocox/ ", "/dados/blocox/"},
      {"C:\\Dados\\", "C:\\Dados\\"},
      {"relativo", "relativo/"},
  };
  for (const auto& caso : casos) {
    empresa.PathSalvar = caso.path;
    TACBrBlocoX bx;
    TMarvexACBrHelper::ConfiguracaoTACBrBlocoXCfgEmpresa(&bx, &empresa);
    EXPECT_EQ(bx.Configuracoes.Arquivos.PathSalvar, caso.esperado) << '"' << caso.path << '"';
  }
}

TEST_F(BlocoXEmpresa, ConfiguracaoRefusesMissingObjectsCompanyFirst) {
  TACBrBlocoX bx;
  EXPECT_EQ(Erro([] { TMarvexACBrHelper::ConfiguracaoTACBrBlocoXCfgEmpresa(nullptr, nullptr); }),
            "Configurações da empresa não definidas!");
  EXPECT_EQ(Erro([&] { TMarvexACBrHelper::ConfiguracaoTACBrBlocoXCfgEmpresa(&bx, nullptr); }),
            "Configurações da empresa não definidas!");
  EXPECT_EQ(Erro([&] { TMarvexACBrHelper::ConfiguracaoTACBrBlocoXCfgEmpresa(nullptr, &empresa); }),
            "ACBrBlocoX não informado!");
  EXPECT_EQ(bx.Configuracoes.Arquivos.PathSalvar, "");
}

TEST_F(BlocoXEmpresa, NewWithACompanyIsConfiguredFromIt) {
  const auto bx = BlocoX({}, &empresa);
  EXPECT_EQ(bx->Owner(), nullptr);
  EXPECT_EQ(bx->Configuracoes.VersaoER, TACBrBlocoXVersaoER::erv0206);
  EXPECT_EQ(bx->Configuracoes.Certificados.ArquivoPFX, "/certificados/empresa.pfx");
  EXPECT_EQ(bx->Configuracoes.WebServices.TimeOut, 45000);
  EXPECT_EQ(bx->Configuracoes.Arquivos.PathSalvar, "/dados/blocox/");
  // A refused identification raises before the company is read.
  EXPECT_EQ(Erro([&] { BlocoX({.versao = ""}, &empresa); }), "Versão do PAF-ECF não informado.");
}

// --- CNPJ and CPF look-ups ------------------------------------------------------

TEST(ConsultaCNPJCPF, NewComponentsGoOutDirectlyWithoutIBGE) {
  const auto cnpj = TMarvexACBrHelper::ACBrConsultaCNPJNew();
  const auto cpf = TMarvexACBrHelper::ACBrConsultaCPFNew();
  ASSERT_NE(cnpj, nullptr);
  ASSERT_NE(cpf, nullptr);
  EXPECT_EQ(cnpj->Owner(), nullptr);
  EXPECT_EQ(cpf->Owner(), nullptr);
  EXPECT_FALSE(cnpj->PesquisarIBGE);
  EXPECT_EQ(cnpj->ProxyHost + cnpj->ProxyPort + cnpj->ProxyUser + cnpj->ProxyPass, "");
  EXPECT_EQ(cpf->ProxyHost + cpf->ProxyPort + cpf->ProxyUser + cpf->ProxyPass, "");
}

TEST(ConsultaCNPJCPF, ConfiguracaoClearsAProxyAndRefusesAMissingComponent) {
  TACBrConsultaCNPJ cnpj;
  TACBrConsultaCPF cpf;
  for (TACBrHTTP* http : {static_cast<TACBrHTTP*>(&cnpj), static_cast<TACBrHTTP*>(&cpf)}) {
    http->ProxyHost = "proxy.local";
    http->ProxyPort = "3128";
    http->ProxyUser = "u";
    http->ProxyPass = "p";
  }
  TMarvexACBrHelper::ConfiguracaoTACBrConsultaCNPJCfgEmpresa(&cnpj);
  TMarvexACBrHelper::ConfiguracaoTACBrConsultaCPFCfgEmpresa(&cpf);
  EXPECT_FALSE(cnpj.PesquisarIBGE);
  for (const TACBrHTTP* http : {static_cast<TACBrHTTP*>(&cnpj), static_cast<TACBrHTTP*>(&cpf)})
    EXPECT_EQ(http->ProxyHost + http->ProxyPort + http->ProxyUser + http->ProxyPass, "");

  EXPECT_EQ(Erro([] { TMarvexACBrHelper::ConfiguracaoTACBrConsultaCNPJCfgEmpresa(nullptr); }),
            "ACBrConsultaCNPJ não informado!");
  EXPECT_EQ(Erro([] { TMarvexACBrHelper::ConfiguracaoTACBrConsultaCPFCfgEmpresa(nullptr); }),
            "ACBrConsultaCPF não informado!");
}

}  // namespace
}  // namespace marvex
