// TMarvexACBrHelper: the PAF-ECF, Bloco X and CNPJ and CPF look-up components.

#include <array>
#include <cstddef>
#include <string_view>

#include "fiscal/KWUMarvexACBrUtil.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"

namespace marvex {
namespace {

// The developing company of the point-of-sale software, as the register files
// identify it.
struct TDesenvolvedorPAF {
  TACBrPAFLayout Layout;
  std::string_view CNPJ;         // 14 digits
  std::string_view RazaoSocial;  // legal name
  std::string_view IE;           // state registration, 9 digits
  std::string_view IM;           // municipal registration, 5 or 6 digits
  std::string_view UF;
};

// One developer set for each layout, indexed by the layout.
constexpr std::array<TDesenvolvedorPAF, 2> kDesenvolvedores{{
    {TACBrPAFLayout::lpPAFECF, "42719358000119", "MARVEX SISTEMAS LTDA", "257318461", "48213",
     "SC"},
    {TACBrPAFLayout::lpPAFNFCe, "42719358000208", "MARVEX SISTEMAS LTDA", "257319271", "482139",
     "SC"},
}};

constexpr bool SoDigitos(std::string_view pTexto, std::size_t pMinimo, std::size_t pMaximo) {
  if (pTexto.size() < pMinimo || pTexto.size() > pMaximo) return false;
  for (char c : pTexto)
    if (c < '0' || c > '9') return false;
  return true;
}

constexpr bool TabelaValida() {
  for (std::size_t i = 0; i < kDesenvolvedores.size(); ++i) {
    const TDesenvolvedorPAF& d = kDesenvolvedores[i];
    if (static_cast<std::size_t>(d.Layout) != i) return false;
    if (!SoDigitos(d.CNPJ, 14, 14) || !SoDigitos(d.IE, 9, 9) || !SoDigitos(d.IM, 5, 6))
      return false;
    if (d.RazaoSocial.empty() || d.UF != "SC") return false;
  }
  return true;
}
static_assert(TabelaValida(), "one developer set per layout, in the layout's order and forms");

const TDesenvolvedorPAF& Desenvolvedor(TACBrPAFLayout pLayout) {
  return kDesenvolvedores[static_cast<std::size_t>(pLayout)];
}

bool Vazio(const std::string& pTexto) { return platform::Trim(pTexto).empty(); }

// The argument unchanged, spaces included, unless it is blank.
std::string ComPadrao(const std::string& pValor, std::string_view pPadrao) {
  return Vazio(pValor) ? std::string(pPadrao) : pValor;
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

  const TDesenvolvedorPAF& padrao = Desenvolvedor(result->Layout);
  TRegistroZ2& z2 = result->PAF_Z.RegistroZ2;
  z2.CNPJ = ComPadrao(pDesenvCnpj, padrao.CNPJ);
  z2.RAZAOSOCIAL = ComPadrao(pDesenvNome, padrao.RazaoSocial);
  z2.IE = ComPadrao(pDesenvIE, padrao.IE);
  z2.UF = ComPadrao(pDesenvUF, padrao.UF);
  z2.IM = ComPadrao(pDesenvIM, padrao.IM);
  // The built-in values are never blank; the checks stay for a table that
  // would one day lack a value.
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

  const TDesenvolvedorPAF& padrao = Desenvolvedor(TACBrPAFLayout::lpPAFECF);
  TPafECFBlocoX& paf = result->PafECF;
  paf.CnpjDesenvolvedor = ComPadrao(pDesenvCnpj, padrao.CNPJ);
  paf.NomeEmpresarialDesenvolvedor = ComPadrao(pDesenvNome, padrao.RazaoSocial);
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
