// TMarvexACBrHelper, boletos: the boleto component with its folders and the
// cedent taken from a bank account, the refusals and the failures that leave
// the cedent half set, the FastReport printer, and the choice of its template
// among real files of a program folder of its own.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fiscal/FabricaFixture.h"
#include "fiscal/KWUMarvexACBrUtil.h"
#include "platform/DateTime.h"
#include "platform/Exception.h"
#include "support/FakeClock.h"
#include "support/FakePrintSystem.h"
#include "support/Raises.h"
#include "support/TempDir.h"

namespace marvex {

// Declared only, never defined: it is the tag that selects the TAcessoPrivado specialization
// below, through which the template tests call the helper's GetArquivoRelatorioBoleto.
struct BoletoTeste;

template <>
struct TAcessoPrivado<BoletoTeste> {
  static std::string GetArquivoRelatorioBoleto(TEnumLayoutBoleto pLayout, const std::string& pNome,
                                               const std::string& pBanco) {
    // Passes the layout, custom name and bank code on unchanged and returns the helper's path as
    // is, so the tests compare its exact text.
    return TMarvexACBrHelper::GetArquivoRelatorioBoleto(pLayout, pNome, pBanco);
  }
};

namespace {

namespace fs = std::filesystem;
using H = TMarvexACBrHelper;
using Privado = TAcessoPrivado<BoletoTeste>;
using testing::FakeClock;
using testing::FakeModule;
using testing::FakePrintSystem;
using testing::Raises;
using testing::TempDir;
using testing::WriteFile;

// An account whose every applied field has a value of its own, held by a
// legal entity with one address.
std::unique_ptr<TContaBancaria> Conta() {
  // Each text field gets a value unlike the others, so a cedent field that matches one shows which
  // account field it was copied from; tests then change a single field of this account.
  auto conta = std::make_unique<TContaBancaria>("7");
  auto titular = std::make_unique<TParceiro>("1");
  titular->RazaoSocial = "Ferragens São João Ltda";
  titular->Documento = "12345678000195";
  titular->TipoPessoa = TEnumTipoParceiro::TEnumTipoParceiro_Juridica;
  auto endereco = std::make_unique<TEndereco>("1");
  endereco->Logradouro = "Rua das Palmeiras";
  endereco->Numero = "100";
  endereco->Comple = "Sala 2";
  endereco->Bairro = "Centro";
  endereco->Cidade = "Joinville";
  endereco->SiglaUF = "SC";
  endereco->CEP = "89201000";
  // DDD and number are kept apart here; the cedent is expected to join them as "(47) 3333-4444",
  // and with an empty DDD to keep the number alone.
  endereco->DDD("47");
  endereco->Telefone("3333-4444");
  // The only address; the configuration reads the first one, and removing it makes that read fail
  // with the list's index error.
  titular->EnderecoList().Add(std::move(endereco));
  conta->Titular(std::move(titular));
  // 341 is the code the tests map to cobItau; it also picks the BoletoCarne_341.fr3 template in
  // the printer test.
  conta->CodigoBanco("341");
  conta->NomeBanco = "Itaú";
  conta->NumeroAgencia = "1234";
  conta->DigitoAgencia = "5";
  conta->ContaCorrente = "98765";
  conta->DigitoContaCorrente = "X";
  conta->DigitoVerificadorAgenciaConta = "8";
  conta->CodigoModalidade = "02";
  conta->CodigoConvenio = "445566";
  conta->CodigoCedente = "778899";
  conta->CodigoTransmissao = "TX01";
  conta->Carteira = "109";
  // Each enum below has a counterpart that AnAccountFillsTheCedentAndTheBank expects: Vinculada
  // gives tcVinculada, Escritural gives Escritural, Eletronica gives tctEletronica, BancoReemite
  // gives tbBancoReemite and the 240 layout gives c240.
  conta->CaracteristicaCarteira =
      TEnumCaracteristicaCarteira::TEnumCaracteristicaCarteira_Vinculada;
  conta->TipoDocumento =
      TEnumTipoDocumentoTituloBancario::TEnumTipoDocumentoTituloBancario_Escritural;
  conta->TipoCarteira = TEnumTipoCarteiraTituloBancario::TEnumTipoCarteiraTituloBancario_Eletronica;
  conta->ResponEmissao =
      TEnumResponEmissaoTituloBancario::TEnumResponEmissaoTituloBancario_BancoReemite;
  conta->LayoutRemessa = TEnumLayoutRemessa::TEnumLayoutRemessa_240;
  // Carne makes the printer use lCarne and the BoletoCarne templates.
  conta->LayoutBoleto = TEnumLayoutBoleto::TEnumLayoutBoleto_Carne;
  return conta;
}

// A program folder of its own (the running module is <exe>/Kelvor.exe) on a
// fixed day.
class BoletoTest : public testing::FabricaTest {
 protected:
  // The path the helper is expected to store: the exe folder joined with pSub plus one closing
  // '/', so Pasta("Boleto/Remessa") gives "<exe>/Boleto/Remessa/".
  std::string Pasta(const std::string& pSub) const { return (exe.path() / pSub).string() + "/"; }
  fs::path Relatorio() const { return exe.path() / "Report"; }
  // Writes each name under Report with a minimal FastReport body, making its parent folders first
  // so "Bancos/Meu.fr3" works; a name like "Boleto_001.fr3/x" turns "Boleto_001.fr3" into a
  // folder, which the lookup must not take. An empty list still creates Report.
  void Modelos(const std::vector<std::string>& pArquivos) {
    fs::create_directories(Relatorio());
    for (const std::string& arquivo : pArquivos) {
      fs::create_directories((Relatorio() / arquivo).parent_path());
      WriteFile(Relatorio() / arquivo, "<TfrxReport/>");
    }
  }
};

// --- The boleto component ---------------------------------------------------

TEST_F(BoletoTest, WithoutAnAccountTheComponentHasItsFoldersAndFlagsAndAnEmptyCedent) {
  // Null account: the component is built with its own settings only, and Owner() being null shows
  // it is returned without a parent.
  const std::unique_ptr<TACBrBoleto> boleto = H::ACBrBoletoNew(nullptr);
  ASSERT_NE(boleto, nullptr);
  EXPECT_EQ(boleto->Owner(), nullptr);
  EXPECT_FALSE(boleto->Homologacao);
  EXPECT_EQ(boleto->DirArqRemessa, Pasta("Boleto/Remessa"));
  EXPECT_EQ(boleto->DirArqRetorno, Pasta("Boleto/Retorno"));
  EXPECT_TRUE(boleto->LeCedenteRetorno);
  EXPECT_TRUE(boleto->LerNossoNumeroCompleto);
  EXPECT_TRUE(boleto->ImprimirMensagemPadrao);
  EXPECT_TRUE(boleto->RemoveAcentosArqRemessa);
  EXPECT_EQ(boleto->Cedente.Nome, "");
  EXPECT_EQ(boleto->Cedente.Agencia, "");
  // No bank code was applied, so the collection type stays cobNenhum.
  EXPECT_EQ(boleto->Banco.TipoCobranca, TACBrTipoCobranca::cobNenhum);
  // No printer is attached; ACBrBoletoFCFRNew makes one separately and leaves its ACBrBoleto null.
  EXPECT_EQ(boleto->ACBrBoletoFC, nullptr);
  // The working folders come first, the boleto PDF folder of the day included.
  for (const char* pasta : {"Boleto/Remessa", "Boleto/Retorno", "Arquivos/Boleto/PDF/2026/12/11",
                            "images/LogoBoleto/PretoBranco", "Report"})
    EXPECT_TRUE(fs::is_directory(exe.path() / pasta)) << pasta;
}

TEST_F(BoletoTest, AnAccountFillsTheCedentAndTheBank) {
  const std::unique_ptr<TContaBancaria> conta = Conta();
  const std::unique_ptr<TACBrBoleto> boleto = H::ACBrBoletoNew(conta.get());
  const TACBrCedente& c = boleto->Cedente;
  // Each row pairs a cedent field with the value the account should give it; campo is streamed
  // into the failure message so a failing row names its field.
  const struct {
    const char* campo;
    std::string valor, esperado;
  } textos[] = {
      {"Nome", c.Nome, "Ferragens São João Ltda"},
      {"CNPJCPF", c.CNPJCPF, "12345678000195"},
      {"Logradouro", c.Logradouro, "Rua das Palmeiras"},
      {"NumeroRes", c.NumeroRes, "100"},
      {"Complemento", c.Complemento, "Sala 2"},
      {"Bairro", c.Bairro, "Centro"},
      {"Cidade", c.Cidade, "Joinville"},
      {"UF", c.UF, "SC"},
      {"CEP", c.CEP, "89201000"},
      {"Telefone", c.Telefone, "(47) 3333-4444"},
      {"Agencia", c.Agencia, "1234"},
      {"AgenciaDigito", c.AgenciaDigito, "5"},
      {"Conta", c.Conta, "98765"},
      {"ContaDigito", c.ContaDigito, "X"},  // as entered, not the computed digit
      {"DigitoVerificadorAgenciaConta", c.DigitoVerificadorAgenciaConta, "8"},
      {"Modalidade", c.Modalidade, "02"},
      {"Convenio", c.Convenio, "445566"},
      {"CodigoCedente", c.CodigoCedente, "778899"},
      {"CodigoTransmissao", c.CodigoTransmissao, "TX01"},
  };
  for (const auto& t : textos) EXPECT_EQ(t.valor, t.esperado) << t.campo;
  // pJuridica follows from the holder's Juridica kind.
  EXPECT_EQ(c.TipoInscricao, TACBrPessoaCedente::pJuridica);
  EXPECT_EQ(c.CaracTitulo, TACBrCaracTitulo::tcVinculada);
  EXPECT_EQ(c.TipoDocumento, TACBrTipoDocumento::Escritural);
  EXPECT_EQ(c.TipoCarteira, TACBrTipoCarteira::tctEletronica);
  EXPECT_EQ(c.ResponEmissao, TACBrResponEmissao::tbBancoReemite);
  EXPECT_EQ(boleto->LayoutRemessa, TACBrLayoutRemessa::c240);
  // cobItau follows from the account's bank code 341.
  EXPECT_EQ(boleto->Banco.TipoCobranca, TACBrTipoCobranca::cobItau);
  // The account's settings do not touch the component's own.
  EXPECT_EQ(boleto->DirArqRemessa, Pasta("Boleto/Remessa"));
  EXPECT_TRUE(boleto->RemoveAcentosArqRemessa);
}

TEST_F(BoletoTest, TheHoldersKindAgencyDigitAndTelephoneFollowTheirRules) {
  // Row one: a natural person with empty agency digit and DDD, giving a single-space digit and the
  // bare number. Row two: a branch (Filial) counts as a legal entity and a "0" digit is kept.
  const struct {
    TEnumTipoParceiro tipo;
    std::string digitoAgencia, ddd, esperadoDigito, esperadoTelefone;
    TACBrPessoaCedente esperadoTipo;
  } casos[] = {
      {TEnumTipoParceiro::TEnumTipoParceiro_Fisica, "", "", " ", "3333-4444",
       TACBrPessoaCedente::pFisica},
      {TEnumTipoParceiro::TEnumTipoParceiro_Filial, "0", "47", "0", "(47) 3333-4444",
       TACBrPessoaCedente::pJuridica},
  };
  for (const auto& caso : casos) {
    // The expected telephone differs per row, so it names the row in failure output.
    SCOPED_TRACE(caso.esperadoTelefone);
    const std::unique_ptr<TContaBancaria> conta = Conta();
    conta->Titular()->TipoPessoa = caso.tipo;
    conta->DigitoAgencia = caso.digitoAgencia;
    conta->Titular()->EnderecoList().First().DDD(caso.ddd);
    // A default-constructed component, so only the account configuration is exercised, not the
    // folders ACBrBoletoNew makes.
    TACBrBoleto boleto;
    H::ConfiguracaoTACBrBoletoContaBancaria(&boleto, conta.get());
    EXPECT_EQ(boleto.Cedente.TipoInscricao, caso.esperadoTipo);
    EXPECT_EQ(boleto.Cedente.AgenciaDigito, caso.esperadoDigito);
    EXPECT_EQ(boleto.Cedente.Telefone, caso.esperadoTelefone);
  }
}

TEST_F(BoletoTest, TheBankCodeChoosesTheCollectionType) {
  // 341 and 0341 both give Itaú, so leading zeros don't count, and " 1 " gives Banco do Brasil, so
  // surrounding blanks are dropped before the code is matched.
  const struct {
    std::string codigo;
    TACBrTipoCobranca esperado;
  } casos[] = {
      {"341", TACBrTipoCobranca::cobItau},          {"0341", TACBrTipoCobranca::cobItau},
      {" 1 ", TACBrTipoCobranca::cobBancoDoBrasil}, {"353", TACBrTipoCobranca::cobSantander},
      {"756", TACBrTipoCobranca::cobBancoob},
  };
  for (const auto& caso : casos) {
    const std::unique_ptr<TContaBancaria> conta = Conta();
    conta->CodigoBanco(caso.codigo);
    TACBrBoleto boleto;
    H::ConfiguracaoTACBrBoletoContaBancaria(&boleto, conta.get());
    EXPECT_EQ(boleto.Banco.TipoCobranca, caso.esperado) << caso.codigo;
  }
}

// The bank error leaves the cedent with what was set before the bank: the
// holder and the address, but no agency.
TEST_F(BoletoTest, AnUnknownOrNonNumericBankCodeEndsTheConfigurationHalfWay) {
  const struct {
    // codigo is the account's value and numero the number the error reports: empty or non-numeric
    // codes, "12a" included, are reported as 0, so a code isn't read by its leading digits, while
    // an unknown numeric "999" is reported as itself.
    std::string codigo, numero;
  } casos[] = {{"abc", "0"}, {"", "0"}, {"999", "999"}, {"12a", "0"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.codigo);
    const std::unique_ptr<TContaBancaria> conta = Conta();
    conta->CodigoBanco(caso.codigo);
    TACBrBoleto boleto;
    EXPECT_THAT(
        [&] { H::ConfiguracaoTACBrBoletoContaBancaria(&boleto, conta.get()); },
        Raises<Exception>("Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: " +
                          caso.numero));
    // c240 shows the layout was applied before the bank step failed; an untouched component keeps
    // c400, as RefusalsComeInOrderAndChangeNothing shows.
    EXPECT_EQ(boleto.LayoutRemessa, TACBrLayoutRemessa::c240);
    EXPECT_EQ(boleto.Cedente.Nome, "Ferragens São João Ltda");
    EXPECT_EQ(boleto.Cedente.Telefone, "(47) 3333-4444");
    // The agency is applied only after the bank, so it is still empty.
    EXPECT_EQ(boleto.Cedente.Agencia, "");
    EXPECT_EQ(boleto.Banco.TipoCobranca, TACBrTipoCobranca::cobNenhum);
  }
}

TEST_F(BoletoTest, AHolderWithoutAddressesEndsAfterItsNameDocumentAndKind) {
  const std::unique_ptr<TContaBancaria> conta = Conta();
  // Removes the only address, so the first-address read fails with the out-of-range error for
  // index 0.
  conta->Titular()->EnderecoList().Delete(0);
  TACBrBoleto boleto;
  EXPECT_THAT([&] { H::ConfiguracaoTACBrBoletoContaBancaria(&boleto, conta.get()); },
              Raises<Exception>("Índice de lista fora dos limites (0)."));
  EXPECT_EQ(boleto.Cedente.Nome, "Ferragens São João Ltda");
  EXPECT_EQ(boleto.Cedente.CNPJCPF, "12345678000195");
  // Address fields are never reached, nor the bank step below.
  EXPECT_EQ(boleto.Cedente.Logradouro, "");
  EXPECT_EQ(boleto.Banco.TipoCobranca, TACBrTipoCobranca::cobNenhum);
}

TEST_F(BoletoTest, RefusalsComeInOrderAndChangeNothing) {
  const struct {
    // Rows add one object at a time, so each shows the next check in order: component, account,
    // holder, wallet. A wallet of blanks and a tab is refused like an empty one, so it is trimmed
    // before being checked; row three's " " wallet is never looked at because the holder check
    // comes first.
    const char* esperado;
    bool semBoleto, semConta, semTitular;
    std::string carteira;
  } casos[] = {
      {"ACBrBoleto não informado!", true, true, true, ""},
      {"Conta Bancaria não informado!", false, true, true, ""},
      {"Titular da Conta Bancaria não informado!", false, false, true, " "},
      {"Carteira da Conta Bancaria não informada!", false, false, false, " \t "},
      {"Carteira da Conta Bancaria não informada!", false, false, false, ""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.esperado);
    std::unique_ptr<TContaBancaria> conta = Conta();
    conta->Carteira = caso.carteira;
    if (caso.semTitular) conta->Titular(nullptr);
    TACBrBoleto boleto;
    EXPECT_THAT(
        [&] {
          H::ConfiguracaoTACBrBoletoContaBancaria(caso.semBoleto ? nullptr : &boleto,
                                                  caso.semConta ? nullptr : conta.get());
        },
        Raises<Exception>(caso.esperado));
    // c400 and the empty name are the component's untouched defaults, so each refusal happens
    // before anything is written.
    EXPECT_EQ(boleto.LayoutRemessa, TACBrLayoutRemessa::c400);
    EXPECT_EQ(boleto.Cedente.Nome, "");
  }
}

TEST_F(BoletoTest, AFailingAccountGivesNoComponent) {
  const std::unique_ptr<TContaBancaria> conta = Conta();
  conta->Carteira = "";
  std::unique_ptr<TACBrBoleto> boleto;
  EXPECT_THAT([&] { boleto = H::ACBrBoletoNew(conta.get()); },
              Raises<Exception>("Carteira da Conta Bancaria não informada!"));
  // The throw happens inside ACBrBoletoNew, so the assignment never runs and the pointer stays
  // null.
  EXPECT_EQ(boleto, nullptr);
}

// --- The FastReport printer -------------------------------------------------

TEST_F(BoletoTest, ThePrinterRefusesAMissingAccountFirstThenAMissingCompany) {
  const std::unique_ptr<TContaBancaria> conta = Conta();
  TCfgEmpresa empresa;
  // With both null, and with only the company given, the account message wins, so the account is
  // checked first.
  EXPECT_THAT([&] { H::ACBrBoletoFCFRNew(nullptr, nullptr, ""); },
              Raises<Exception>("Conta Bancaria não informado!"));
  EXPECT_THAT([&] { H::ACBrBoletoFCFRNew(nullptr, &empresa, ""); },
              Raises<Exception>("Conta Bancaria não informado!"));
  EXPECT_THAT([&] { H::ACBrBoletoFCFRNew(conta.get(), nullptr, ""); },
              Raises<Exception>("Configurações da empresa não definidas!"));
  EXPECT_FALSE(fs::exists(exe.path() / "Boleto"));  // nothing was created
}

TEST_F(BoletoTest, ThePrinterTakesTheCompanysLogoAndPrinterAndTheAccountsLayout) {
  FakePrintSystem impressao;
  // Two installed printers, so both the asked EPSON and the company's Zebra can be found.
  impressao.Printers("EPSON\nZebra\n");
  impressao.Ports("device for EPSON: usb://EPSON/TM-T20\ndevice for Zebra: usb://Zebra/ZD\n");
  // Both the Carne template and its 341 variant exist, so the variant is chosen.
  Modelos({"BoletoCarne.fr3", "BoletoCarne_341.fr3"});
  const std::unique_ptr<TContaBancaria> conta = Conta();
  TCfgEmpresa empresa;
  empresa.Boleto().Impressora = "Zebra";

  // Row one: colour logo and the asked EPSON over the company's Zebra. Row two: no printer asked,
  // so the company's Zebra, and the black-and-white logo folder.
  const struct {
    bool colorido;
    std::string pedida, logo, impressora;
  } casos[] = {
      {true, "EPSON", "images/LogoBoleto/Colorido", "EPSON"},
      {false, "", "images/LogoBoleto/PretoBranco", "Zebra"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.logo);
    // The same company and account are reused; only the logo flag changes between rows.
    empresa.Boleto().LogoColorido = caso.colorido;
    const std::unique_ptr<TACBrBoletoFCFR> fr =
        H::ACBrBoletoFCFRNew(conta.get(), &empresa, caso.pedida);
    ASSERT_NE(fr, nullptr);
    EXPECT_EQ(fr->Owner(), nullptr);
    EXPECT_EQ(fr->DirLogo, Pasta(caso.logo));
    EXPECT_EQ(fr->Impressora, caso.impressora);
    EXPECT_FALSE(fr->MostrarPreview);
    EXPECT_FALSE(fr->MostrarSetup);
    EXPECT_FALSE(fr->MostrarProgresso);
    EXPECT_EQ(fr->SoftwareHouse, "Marvex Sistemas");
    EXPECT_EQ(fr->LayOut, TACBrBolLayOut::lCarne);
    EXPECT_EQ(fr->FastReportFile, (Relatorio() / "BoletoCarne_341.fr3").string());
    EXPECT_TRUE(fr->ModoThread);
    EXPECT_TRUE(fr->Report.EngineOptions.SilentMode);
    EXPECT_EQ(fr->ACBrBoleto, nullptr);
  }
}

TEST_F(BoletoTest, ACustomLayoutPrintsAsTheStandardOneWithItsOwnTemplate) {
  FakePrintSystem impressao;
  Modelos({"Meu.fr3"});
  const std::unique_ptr<TContaBancaria> conta = Conta();
  // Outro prints with the standard lPadrao layout but its own file, looked up by
  // NomeArquivoPersonalizado.
  conta->LayoutBoleto = TEnumLayoutBoleto::TEnumLayoutBoleto_Outro;
  conta->NomeArquivoPersonalizado = "Meu.fr3";
  TCfgEmpresa empresa;
  const std::unique_ptr<TACBrBoletoFCFR> fr = H::ACBrBoletoFCFRNew(conta.get(), &empresa, "");
  EXPECT_EQ(fr->LayOut, TACBrBolLayOut::lPadrao);
  EXPECT_EQ(fr->FastReportFile, (Relatorio() / "Meu.fr3").string());
  EXPECT_EQ(fr->Impressora, "");  // no printer asked, none configured
}

// --- The template -----------------------------------------------------------

TEST_F(BoletoTest, TheTemplateIsTheLayoutsFileOrTheBanksVariantOrThePlainBoleto) {
  using L = TEnumLayoutBoleto;
  // Rows trace the lookup for the known layouts: Padrao, Carne, Fatura and PadraoEntrega name the
  // bases Boleto, BoletoCarne, BoletoFatura and BoletoEntrega. When <base>.fr3 is a file,
  // <base>_<bank>.fr3 is taken if it is a file too, else <base>.fr3. Otherwise, and for an unknown
  // layout, Boleto_<bank>.fr3 is taken if it is a file, else Boleto.fr3, returned even when
  // absent. The bank code is padded to three digits: "1" gives "001", "33" gives "033".
  const struct {
    const char* descricao;
    L layout;
    // For Outro this names the file under Report, backslashes read as separators: it is taken as
    // is when it is a file there, with no bank variant tried. A missing, empty, absolute or
    // '..'-bearing name goes straight to Boleto.fr3, skipping even an existing Boleto_<bank>.fr3,
    // and "custom climbing back" shows a '..' name is refused even when it leads back into Report.
    std::string personalizado, banco;
    std::vector<std::string> arquivos;
    std::string esperado;
  } casos[] = {
      {"no template at all", L::TEnumLayoutBoleto_Padrao, "", "1", {}, "Boleto.fr3"},
      {"standard", L::TEnumLayoutBoleto_Padrao, "", "1", {"Boleto.fr3"}, "Boleto.fr3"},
      {"booklet and its bank variant",
       L::TEnumLayoutBoleto_Carne,
       "",
       "1",
       {"BoletoCarne.fr3", "BoletoCarne_001.fr3"},
       "BoletoCarne_001.fr3"},
      {"booklet missing: the plain boleto's variant",
       L::TEnumLayoutBoleto_Carne,
       "",
       "1",
       {"Boleto_001.fr3", "BoletoCarne_001.fr3"},
       "Boleto_001.fr3"},
      {"booklet without variant",
       L::TEnumLayoutBoleto_Carne,
       "",
       "1",
       {"BoletoCarne.fr3", "BoletoCarne_341.fr3"},
       "BoletoCarne.fr3"},
      {"invoice",
       L::TEnumLayoutBoleto_Fatura,
       "",
       "341",
       {"BoletoFatura.fr3", "BoletoFatura_341.fr3"},
       "BoletoFatura_341.fr3"},
      {"delivery receipt",
       L::TEnumLayoutBoleto_PadraoEntrega,
       "",
       "341",
       {"BoletoEntrega.fr3"},
       "BoletoEntrega.fr3"},
      {"a folder is no template",
       L::TEnumLayoutBoleto_Fatura,
       "",
       "1",
       {"BoletoFatura.fr3/x", "Boleto_001.fr3/x"},
       "Boleto.fr3"},
      {"unknown layout", static_cast<L>(9), "", "33", {"Boleto_033.fr3"}, "Boleto_033.fr3"},
      {"custom, no variant tried",
       L::TEnumLayoutBoleto_Outro,
       "Meu.fr3",
       "1",
       {"Meu.fr3", "Meu_001.fr3"},
       "Meu.fr3"},
      {"custom missing",
       L::TEnumLayoutBoleto_Outro,
       "Falta.fr3",
       "1",
       {"Boleto_001.fr3"},
       "Boleto.fr3"},
      {"custom empty", L::TEnumLayoutBoleto_Outro, "", "1", {"Boleto.fr3"}, "Boleto.fr3"},
      {"custom in a sub-folder",
       L::TEnumLayoutBoleto_Outro,
       "Bancos\\Meu.fr3",
       "1",
       {"Bancos/Meu.fr3"},
       "Bancos/Meu.fr3"},
      {"custom outside the folder",
       L::TEnumLayoutBoleto_Outro,
       "../Fora.fr3",
       "1",
       {"Fora.fr3"},
       "Boleto.fr3"},
      {"custom climbing back",
       L::TEnumLayoutBoleto_Outro,
       "Bancos/../../Report/Meu.fr3",
       "1",
       {"Meu.fr3", "Bancos/x"},
       "Boleto.fr3"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.descricao);
    // Report is emptied each row so one row's templates can't answer the next.
    fs::remove_all(Relatorio());
    Modelos(caso.arquivos);
    // Fora.fr3 sits in the exe folder beside Report, so the rows reaching outside would find a
    // real file if the lookup followed them.
    WriteFile(exe.path() / "Fora.fr3", "<TfrxReport/>");
    EXPECT_EQ(Privado::GetArquivoRelatorioBoleto(caso.layout, caso.personalizado, caso.banco),
              (Relatorio() / caso.esperado).string());
  }
}

TEST_F(BoletoTest, AnAbsoluteCustomNameIsNeverTaken) {
  // Report exists but is empty and the absolute name points at a real file outside it, so getting
  // Boleto.fr3 means an existing file was turned down.
  Modelos({});
  WriteFile(exe.path() / "Fora.fr3", "<TfrxReport/>");
  EXPECT_EQ(Privado::GetArquivoRelatorioBoleto(TEnumLayoutBoleto::TEnumLayoutBoleto_Outro,
                                               (exe.path() / "Fora.fr3").string(), "1"),
            (Relatorio() / "Boleto.fr3").string());
}

}  // namespace
}  // namespace marvex
