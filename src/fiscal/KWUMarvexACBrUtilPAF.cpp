// TMarvexACBrHelper: the PAF-ECF, Bloco X and CNPJ and CPF look-up components.

#include <string_view>

#include "common/MarvexSettings.h"
#include "fiscal/KWUMarvexACBrUtil.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"

namespace marvex {
namespace {

// The developing company of the point-of-sale software, as the register files
// identify it, is each deployment's own: it comes from the family settings
// file, never from the code, so that no company is stamped into fiscal files
// by default. The PAF-ECF layout reads the keys below; the NFC-e layout the
// same keys ending in "_nfce".
constexpr const char* kSecaoDesenvolvedor = "DesenvolvedorPAF";
constexpr std::string_view kCNPJ = "cnpj";
constexpr std::string_view kRazaoSocial = "razao_social";
constexpr std::string_view kIE = "ie";
constexpr std::string_view kIM = "im";
constexpr std::string_view kUF = "uf";

bool Vazio(const std::string& pTexto) { return platform::Trim(pTexto).empty(); }

// The argument unchanged, spaces included, unless it is blank; then the
// layout's value of the settings file, "" when it has none.
std::string ComPadrao(const std::string& pValor, TACBrPAFLayout pLayout, std::string_view pChave) {
  if (!Vazio(pValor)) return pValor;
  std::string chave(pChave);
  if (pLayout == TACBrPAFLayout::lpPAFNFCe) chave += "_nfce";
  return ReadMarvexSetting(kSecaoDesenvolvedor, chave, "");
}

void Exige(const std::string& pCampo, const char* pMensagem) {
  if (Vazio(pCampo)) throw Exception(pMensagem);
}

}  // namespace

// --- PAF-ECF ------------------------------------------------------------------

std::unique_ptr<TACBrPAF> TMarvexACBrHelper::ACBrPAFNew(
    const std::string& pDesenvCnpj, const std::string& pDesenvIE, const std::string& pDesenvIM,
    const std::string& pDesenvNome, const std::string& pDesenvUF, const std::string& pPAFECFNome,
    const std::string& pPAFECFVersao, const std::string& pPAFECFLaudo, bool pLayoutPAFNFCe) {
  auto result = std::make_unique<TACBrPAF>();
  result->AssinarArquivo = false;
  result->Layout = pLayoutPAFNFCe ? TACBrPAFLayout::lpPAFNFCe : TACBrPAFLayout::lpPAFECF;

  const TACBrPAFLayout layout = result->Layout;
  TRegistroZ2& z2 = result->PAF_Z.RegistroZ2;
  z2.CNPJ = ComPadrao(pDesenvCnpj, layout, kCNPJ);
  z2.RAZAOSOCIAL = ComPadrao(pDesenvNome, layout, kRazaoSocial);
  z2.IE = ComPadrao(pDesenvIE, layout, kIE);
  z2.UF = ComPadrao(pDesenvUF, layout, kUF);
  z2.IM = ComPadrao(pDesenvIM, layout, kIM);
  Exige(z2.CNPJ, "CNPJ da empresa desenvolvedora do PAF-ECF não informado.");
  Exige(z2.RAZAOSOCIAL, "Razão Social da empresa desenvolvedora do PAF-ECF não informado.");

  TRegistroZ3& z3 = result->PAF_Z.RegistroZ3;
  z3.NOME = pPAFECFNome;
  z3.VERSAO = pPAFECFVersao;
  z3.LAUDO = pPAFECFLaudo;
  Exige(z3.LAUDO, "Número do Laudo do PAF-ECF não informado.");
  Exige(z3.NOME, "Nome comercial do PAF-ECF não informado.");
  Exige(z3.VERSAO, "Versão do PAF-ECF não informado.");
  return result;
}

std::unique_ptr<TACBrPAF> TMarvexACBrHelper::ACBrPAFNew2() { return std::make_unique<TACBrPAF>(); }

// --- Bloco X ------------------------------------------------------------------

std::unique_ptr<TACBrBlocoX> TMarvexACBrHelper::ACBrBlocoXNew(
    const std::string& pDesenvCnpj, const std::string& /*pDesenvIE*/,
    const std::string& /*pDesenvIM*/, const std::string& pDesenvNome,
    const std::string& pPAFECFNome, const std::string& pPAFECFVersao,
    const std::string& pPAFECFCredenciamento, bool pValidaDesenvolvedor, bool pValidaPAFECF,
    const TCfgEmpresa* pCfgEmpresa) {
  auto result = std::make_unique<TACBrBlocoX>();
  result->Configuracoes.VersaoER = TACBrBlocoXVersaoER::erv0206;

  TPafECFBlocoX& paf = result->PafECF;
  paf.CnpjDesenvolvedor = ComPadrao(pDesenvCnpj, TACBrPAFLayout::lpPAFECF, kCNPJ);
  paf.NomeEmpresarialDesenvolvedor = ComPadrao(pDesenvNome, TACBrPAFLayout::lpPAFECF, kRazaoSocial);
  if (pValidaDesenvolvedor) {
    Exige(paf.CnpjDesenvolvedor, "CNPJ da empresa desenvolvedora do PAF-ECF não informado.");
    Exige(paf.NomeEmpresarialDesenvolvedor,
          "Nome Empresarial (Razão Social) da empresa desenvolvedora do PAF-ECF não informado.");
  }

  paf.NumeroCredenciamento = pPAFECFCredenciamento;
  paf.NomeComercial = pPAFECFNome;
  paf.Versao = pPAFECFVersao;
  if (pValidaPAFECF) {
    Exige(paf.NumeroCredenciamento,
          "Número do credenciamento do PAF-ECF na unidade federativa que autorizou seu uso não "
          "informado.");
    Exige(paf.NomeComercial, "Nome comercial do PAF-ECF não informado.");
    Exige(paf.Versao, "Versão do PAF-ECF não informado.");
  }

  if (pCfgEmpresa != nullptr) ConfiguracaoTACBrBlocoXCfgEmpresa(result.get(), pCfgEmpresa);
  return result;
}

void TMarvexACBrHelper::ConfiguracaoTACBrBlocoXCfgEmpresa(TACBrBlocoX* ACBrBlocoX,
                                                          const TCfgEmpresa* pCfgEmpresa) {
  if (pCfgEmpresa == nullptr) throw Exception("Configurações da empresa não definidas!");
  if (ACBrBlocoX == nullptr) throw Exception("ACBrBlocoX não informado!");
  TConfiguracoesBlocoX& cfg = ACBrBlocoX->Configuracoes;

  const TCfgCertificado& certificado = pCfgEmpresa->Certificado();
  ConfiguracaoCertificado(&cfg.Geral, &cfg.Certificados, certificado.Caminho, certificado.Senha,
                          certificado.NumSerie());
  // The Bloco X is no document model of its own: the general time-out applies.
  ConfiguracaoWebServices(&cfg.WebServices, pCfgEmpresa, TEnumModeloDocumento::mdVazio);

  cfg.Geral.Salvar = true;
  cfg.Arquivos.AdicionarLiteral = false;
  cfg.Arquivos.Salvar = true;
  cfg.Arquivos.SepararPorCNPJ = true;
  cfg.Arquivos.SepararPorModelo = true;
  cfg.Arquivos.SepararPorAno = true;
  cfg.Arquivos.SepararPorMes = true;
  cfg.Arquivos.SepararPorDia = true;
  cfg.Arquivos.PathSalvar = PastaSalvar(pCfgEmpresa->PathSalvar);
}

// --- CNPJ and CPF look-ups ------------------------------------------------------

std::unique_ptr<TACBrConsultaCNPJ> TMarvexACBrHelper::ACBrConsultaCNPJNew() {
  auto result = std::make_unique<TACBrConsultaCNPJ>();
  ConfiguracaoTACBrConsultaCNPJCfgEmpresa(result.get());
  return result;
}

void TMarvexACBrHelper::ConfiguracaoTACBrConsultaCNPJCfgEmpresa(
    TACBrConsultaCNPJ* ACBrConsultaCNPJ) {
  if (ACBrConsultaCNPJ == nullptr) throw Exception("ACBrConsultaCNPJ não informado!");
  ACBrConsultaCNPJ->PesquisarIBGE = false;
  // The look-ups go out directly, as every component of the factory does.
  ACBrConsultaCNPJ->ProxyHost = "";
  ACBrConsultaCNPJ->ProxyPort = "";
  ACBrConsultaCNPJ->ProxyUser = "";
  ACBrConsultaCNPJ->ProxyPass = "";
}

std::unique_ptr<TACBrConsultaCPF> TMarvexACBrHelper::ACBrConsultaCPFNew() {
  auto result = std::make_unique<TACBrConsultaCPF>();
  ConfiguracaoTACBrConsultaCPFCfgEmpresa(result.get());
  return result;
}

void TMarvexACBrHelper::ConfiguracaoTACBrConsultaCPFCfgEmpresa(TACBrConsultaCPF* ACBrConsultaCPF) {
  if (ACBrConsultaCPF == nullptr) throw Exception("ACBrConsultaCPF não informado!");
  ACBrConsultaCPF->ProxyHost = "";
  ACBrConsultaCPF->ProxyPort = "";
  ACBrConsultaCPF->ProxyUser = "";
  ACBrConsultaCPF->ProxyPass = "";
}

}  // namespace marvex
