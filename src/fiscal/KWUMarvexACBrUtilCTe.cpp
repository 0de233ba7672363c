// TMarvexACBrHelper: the transport documents, CT-e and MDF-e, and their
// report-engine printers, the DACTE and the DAMDFE.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string_view>
#include <system_error>
#include <utility>

#include "common/KWUFuncoes.h"
#include "fiscal/KWUConversoesACBr.h"
#include "fiscal/KWUMarvexACBrUtil.h"
#include "fiscal/KWUServicoSO.h"
#include "model/enum/KWUEnumeradoresEngine.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"

namespace marvex {
namespace {

// The family's layout versions of the two documents.
constexpr std::string_view kVersaoCTe = "4.00";
constexpr std::string_view kVersaoMDFe = "3.00";
static_assert(StrToVersaoCTe(kVersaoCTe) == TVersaoCTe::ve400);
static_assert(StrToVersaoMDFe(kVersaoMDFe) == TVersaoMDFe::ve300);

// The pack's version texts hold every version its types declare (a version
// without its text would be written as an empty one).
using pack_cte_detalhe::kVersoesCTe;
using pack_cte_detalhe::kVersoesMDFe;
using VersaoCTeTexto = std::pair<TVersaoCTe, std::string_view>;
using VersaoMDFeTexto = std::pair<TVersaoMDFe, std::string_view>;
MARVEX_CONFERE_LADO(kVersoesCTe, enumeracao::ChavesDe(kVersoesCTe, &VersaoCTeTexto::first));
MARVEX_CONFERE_LADO(kVersoesMDFe, enumeracao::ChavesDe(kVersoesMDFe, &VersaoMDFeTexto::first));

// The state of the temporary company of the loose-parameter creators.
constexpr const char* kUFParans = "AM";

constexpr const char* kFormatoAlerta = "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.";

// The templates and watermark of one printed form.
struct TFormulario {
  std::string_view MarcaDagua;
  std::string_view Retrato;
  std::string_view Paisagem;
  std::string_view Eventos;
};

constexpr TFormulario kDACTE{
    .MarcaDagua = "CTe SEM VALOR FISCAL - PRÉVIA DE VISUALIZAÇÃO",
    .Retrato = "DACTE_RETRATO.fr3",
    .Paisagem = "DACTE_PAISAGEM.fr3",
    .Eventos = "DACTE_EVENTOS.fr3",
};
constexpr std::string_view kDACTEInutilizacao = "DACTE_INUTILIZACAO.fr3";

constexpr TFormulario kDAMDFE{
    .MarcaDagua = "MDFe SEM VALOR FISCAL - PRÉVIA DE VISUALIZAÇÃO",
    .Retrato = "DAMDFe_Retrato.fr3",
    .Paisagem = "DAMDFe_Paisagem.fr3",
    .Eventos = "EVENTOS_MDFE.fr3",
};

// A template of the installation's report folder; whether it is there is the
// report engine's concern.
std::string Modelo(std::string_view pArquivo) {
  return GetDirAplicacao("\\Report") + std::string(pArquivo);
}

// --- Shared base and company settings ---------------------------------------

void GeralBase(TGeralConf& pGeral) {
  pGeral.ExibirErroSchema = true;
  pGeral.FormatoAlerta = kFormatoAlerta;
  pGeral.RetirarAcentos = true;
  pGeral.ValidarDigest = false;
  pGeral.RetirarEspacos = false;
}

void WebServicesBase(TWebServicesConf& pWebServices) {
  pWebServices.Salvar = false;
  pWebServices.AguardarConsultaRet = 2000;
  pWebServices.IntervaloTentativas = 100;
  pWebServices.TimeOut = 30000;
  pWebServices.Tentativas = 5;
  pWebServices.AjustaAguardaConsultaRet = true;
}

// The base keeps no files; the company's configuration keeps every one,
// sorted by company, model and date. Both keep only processed documents.
void SalvarArquivos(TArquivosConf& pArquivos, bool pSalvar) {
  pArquivos.AdicionarLiteral = false;
  pArquivos.Salvar = pSalvar;
  pArquivos.SepararPorCNPJ = pSalvar;
  pArquivos.SepararPorModelo = pSalvar;
  pArquivos.SepararPorAno = pSalvar;
  pArquivos.SepararPorMes = pSalvar;
  pArquivos.SepararPorDia = pSalvar;
}

TpcnTipoAmbiente AmbienteDe(Integer pAmbiente) {
  return TConvACBr::ConverteAmbienteSEFAZ(TEnum::AmbienteSEFAZFromInt(pAmbiente));
}

// The first schema folder that exists of the document's versioned one and
// the shared versioned one, else the document's own; the homologation twin
// when there is one.
std::string PathSchemas(TpcnTipoAmbiente pAmbiente, TEnumModeloDocumento pModelo,
                        std::string_view pVersao) {
  std::string v;
  std::copy_if(pVersao.begin(), pVersao.end(), std::back_inserter(v),
               [](unsigned char c) { return std::isdigit(c) != 0; });
  const std::string pasta = TEnum::ModeloDocumentoToDFe(pModelo);
  const auto existe = [](const std::string& pCandidato) {
    std::error_code ignorado;
    return std::filesystem::is_directory(GetDirAplicacao(pCandidato), ignorado);
  };
  std::string candidato = "Schemas\\" + pasta + "\\ve" + v;
  if (!existe(candidato)) {
    candidato = "Schemas\\ve" + v;
    if (!existe(candidato)) candidato = "Schemas\\" + pasta;
  }
  if (pAmbiente == TpcnTipoAmbiente::taHomologacao && existe(candidato + "_homologacao"))
    candidato += "_homologacao";
  return GetDirAplicacao(candidato);
}

// --- Printed forms ----------------------------------------------------------

// What the DACTE and the DAMDFE take alike from their printing record, up to
// the orientation; `pTipo` is the printer's own orientation setting.
template <class TRegistro>
void ImpressaoInicio(TACBrTransporteReportFR& pImpressora, TTipoImpressaoTransporte& pTipo,
                     const TRegistro& pRegistro, const TFormulario& pFormulario,
                     const std::string& pSistema, const std::string& pNomeImpressora,
                     bool pSetImpressora, bool pEhPrevia) {
  pImpressora.Logo = pRegistro.LogoMarca;
  if (pEhPrevia) pImpressora.MarcaDaguaMSG = pFormulario.MarcaDagua;
  pImpressora.Sistema = pSistema;
  pImpressora.Site = pRegistro.WebSite;
  pImpressora.UsaSeparadorPathPDF = true;
  pImpressora.PathPDF = pRegistro.PathPDF;
  pImpressora.Impressora = "";
  if (pSetImpressora)
    pImpressora.Impressora =
        TServicoSO::GetNomeImpressoraValida(pNomeImpressora, pRegistro.Impressora);
  pImpressora.MostraSetup = false;
  pImpressora.MostraPreview = false;
  pImpressora.MostraStatus = false;
  switch (pRegistro.TipoImpressao) {
    case TEnumTipoImpressao::TEnumTipoImpressao_Retrato:
      pImpressora.FastFile = Modelo(pFormulario.Retrato);
      pTipo = TTipoImpressaoTransporte::tiRetrato;
      break;
    case TEnumTipoImpressao::TEnumTipoImpressao_Paisagem:
      pImpressora.FastFile = Modelo(pFormulario.Paisagem);
      pTipo = TTipoImpressaoTransporte::tiPaisagem;
      break;
  }
}

// The rest they share: the events' template, copies, margins (read by the
// factory's `pLeMargem`), a silent engine.
template <class TRegistro>
void ImpressaoFim(TACBrTransporteReportFR& pImpressora, const TRegistro& pRegistro,
                  const TFormulario& pFormulario, void (*pLeMargem)(const std::string&, double&)) {
  pImpressora.FastFileEvento = Modelo(pFormulario.Eventos);
  pImpressora.NumCopias = pRegistro.NumeroVias;
  pLeMargem(pRegistro.MargemInferior, pImpressora.MargemInferior);
  pLeMargem(pRegistro.MargemSuperior, pImpressora.MargemSuperior);
  pLeMargem(pRegistro.MargemEsquerda, pImpressora.MargemEsquerda);
  pLeMargem(pRegistro.MargemDireita, pImpressora.MargemDireita);
  pImpressora.frxReport.EngineOptions.SilentMode = true;
}

// A new printer becomes the document's; should its configuration fail, the
// document gets back the printer it had rather than keep one that is gone.
template <class TImpressora, class TConfigura>
std::unique_ptr<TImpressora> NovaImpressora(TImpressora*& pLigacao, TConfigura pConfigura) {
  auto result = std::make_unique<TImpressora>();
  TImpressora* const anterior = pLigacao;
  pLigacao = result.get();
  try {
    pConfigura(result.get());
  } catch (...) {
    pLigacao = anterior;
    throw;
  }
  return result;
}

}  // namespace

// --- Creators ---------------------------------------------------------------

std::unique_ptr<TACBrCTe> TMarvexACBrHelper::CreateTACBrCTePadrao(TEnumModeloDocumento pModelo) {
  return CreateTACBrCTeParans(pModelo, "", "", "", "", "", 0, "");
}

std::unique_ptr<TACBrMDFe> TMarvexACBrHelper::CreateTACBrMDFePadrao(TEnumModeloDocumento pModelo) {
  return CreateTACBrMDFeParans(pModelo, "", "", "", "", "", 0, "");
}

std::unique_ptr<TACBrCTe> TMarvexACBrHelper::CreateTACBrCTeParans(
    TEnumModeloDocumento pModelo, const std::string& pPathCertificado,
    const std::string& pSenhaCertificado, const std::string& pNumeroSerieCertificado,
    const std::string& pCSC, const std::string& pIdCSC, Integer pIdCSRT, const std::string& pCSRT) {
  TCfgEmpresa empresa;
  EmpresaParans(empresa, kUFParans, pPathCertificado, pSenhaCertificado, pNumeroSerieCertificado,
                pCSC, pIdCSC);
  return CreateTACBrCTeCfgEmpresa(pModelo, &empresa, pIdCSRT, pCSRT);
}

std::unique_ptr<TACBrMDFe> TMarvexACBrHelper::CreateTACBrMDFeParans(
    TEnumModeloDocumento pModelo, const std::string& pPathCertificado,
    const std::string& pSenhaCertificado, const std::string& pNumeroSerieCertificado,
    const std::string& /*pCSC*/, const std::string& /*pIdCSC*/, Integer pIdCSRT,
    const std::string& pCSRT) {
  // The manifest takes no CSC: the company gets none.
  TCfgEmpresa empresa;
  EmpresaParans(empresa, kUFParans, pPathCertificado, pSenhaCertificado, pNumeroSerieCertificado,
                "", "");
  return CreateTACBrMDFeCfgEmpresa(pModelo, &empresa, pIdCSRT, pCSRT);
}

std::unique_ptr<TACBrCTe> TMarvexACBrHelper::CreateTACBrCTeCfgEmpresa(
    TEnumModeloDocumento pModelo, const TCfgEmpresa* pCfgEmpresa, Integer pIdCSRT,
    const std::string& pCSRT) {
  if (pCfgEmpresa == nullptr) throw Exception("Configurações da empresa não definidas!");
  const TCfgCertificado& certificado = pCfgEmpresa->Certificado();
  auto result = CreateTACBrCTeBase(certificado.Caminho, certificado.Senha, certificado.NumSerie(),
                                   pCfgEmpresa->Token, pCfgEmpresa->IdToken, pIdCSRT, pCSRT);
  ConfiguracaoTACBrCTeCfgEmpresa(result.get(), pModelo, pCfgEmpresa, pIdCSRT, pCSRT);
  return result;
}

std::unique_ptr<TACBrMDFe> TMarvexACBrHelper::CreateTACBrMDFeCfgEmpresa(
    TEnumModeloDocumento pModelo, const TCfgEmpresa* pCfgEmpresa, Integer pIdCSRT,
    const std::string& pCSRT) {
  if (pCfgEmpresa == nullptr) throw Exception("Configurações da empresa não definidas!");
  const TCfgCertificado& certificado = pCfgEmpresa->Certificado();
  auto result = CreateTACBrMDFeBase(certificado.Caminho, certificado.Senha, certificado.NumSerie(),
                                    pCfgEmpresa->Token, pCfgEmpresa->IdToken, pIdCSRT, pCSRT);
  ConfiguracaoTACBrMDFeCfgEmpresa(result.get(), pModelo, pCfgEmpresa, pIdCSRT, pCSRT);
  return result;
}

// --- Base settings ----------------------------------------------------------

std::unique_ptr<TACBrCTe> TMarvexACBrHelper::CreateTACBrCTeBase(
    const std::string& pPathCertificado, const std::string& pSenhaCertificado,
    const std::string& pNumeroSerieCertificado, const std::string& /*pCSC*/,
    const std::string& /*pIdCSC*/, Integer pIdCSRT, const std::string& pCSRT) {
  CriarDiretorios();
  auto result = std::make_unique<TACBrCTe>();
  TConfiguracoesCTe& cfg = result->Configuracoes;
  GeralBase(cfg.Geral);
  WebServicesBase(cfg.WebServices);
  cfg.Geral.VersaoDF = *StrToVersaoCTe(kVersaoCTe);
  SalvarArquivos(cfg.Arquivos, false);
  cfg.Arquivos.EmissaoPathCTe = false;
  cfg.Arquivos.SalvarApenasCTeProcessados = true;
  cfg.WebServices.SSLType = GetSSLType();
  cfg.Arquivos.DownloadDFe.SepararPorNome = false;
  cfg.Arquivos.PathSchemas =
      PathSchemasTACBrCTeVersaoDF(TpcnTipoAmbiente::taProducao, cfg.Geral.VersaoDF);
  cfg.Arquivos.PathSalvar = GetDirArquivos();
  cfg.Arquivos.PathCTe = cfg.Arquivos.PathSalvar;
  cfg.Arquivos.PathInu = cfg.Arquivos.PathSalvar;
  cfg.Arquivos.PathEvento = cfg.Arquivos.PathSalvar;
  cfg.Arquivos.DownloadDFe.PathDownload = cfg.Arquivos.PathSalvar;
  ConfiguracaoCertificado(&cfg.Geral, &cfg.Certificados, pPathCertificado, pSenhaCertificado,
                          pNumeroSerieCertificado);
  ConfiguracaoRespTec(&cfg.RespTec, pIdCSRT, pCSRT);
  return result;
}

std::unique_ptr<TACBrMDFe> TMarvexACBrHelper::CreateTACBrMDFeBase(
    const std::string& pPathCertificado, const std::string& pSenhaCertificado,
    const std::string& pNumeroSerieCertificado, const std::string& /*pCSC*/,
    const std::string& /*pIdCSC*/, Integer pIdCSRT, const std::string& pCSRT) {
  CriarDiretorios();
  auto result = std::make_unique<TACBrMDFe>();
  TConfiguracoesMDFe& cfg = result->Configuracoes;
  GeralBase(cfg.Geral);
  WebServicesBase(cfg.WebServices);
  cfg.Geral.VersaoDF = *StrToVersaoMDFe(kVersaoMDFe);
  SalvarArquivos(cfg.Arquivos, false);
  cfg.Arquivos.EmissaoPathMDFe = false;
  cfg.Arquivos.SalvarApenasMDFeProcessados = true;
  cfg.WebServices.SSLType = GetSSLType();
  cfg.Arquivos.DownloadDFe.SepararPorNome = false;
  cfg.Arquivos.PathSchemas =
      PathSchemasTACBrMDFeVersaoDF(TpcnTipoAmbiente::taProducao, cfg.Geral.VersaoDF);
  cfg.Arquivos.PathSalvar = GetDirArquivos();
  cfg.Arquivos.PathMDFe = cfg.Arquivos.PathSalvar;
  cfg.Arquivos.PathEvento = cfg.Arquivos.PathSalvar;
  cfg.Arquivos.DownloadDFe.PathDownload = cfg.Arquivos.PathSalvar;
  ConfiguracaoCertificado(&cfg.Geral, &cfg.Certificados, pPathCertificado, pSenhaCertificado,
                          pNumeroSerieCertificado);
  ConfiguracaoRespTec(&cfg.RespTec, pIdCSRT, pCSRT);
  return result;
}

// --- Company settings -------------------------------------------------------

void TMarvexACBrHelper::ConfiguracaoTACBrCTeCfgEmpresa(TACBrCTe* ACBrCTe,
                                                       TEnumModeloDocumento pModelo,
                                                       const TCfgEmpresa* pCfgEmpresa,
                                                       Integer pIdCSRT, const std::string& pCSRT) {
  if (pCfgEmpresa == nullptr) throw Exception("Configurações da empresa não definidas!");
  if (ACBrCTe == nullptr) throw Exception("ACBrCTe não informado!");
  TConfiguracoesCTe& cfg = ACBrCTe->Configuracoes;
  const TCfgCertificado& certificado = pCfgEmpresa->Certificado();
  ConfiguracaoCertificado(&cfg.Geral, &cfg.Certificados, certificado.Caminho, certificado.Senha,
                          certificado.NumSerie());
  ConfiguracaoRespTec(&cfg.RespTec, pIdCSRT, pCSRT);
  ConfiguracaoWebServices(&cfg.WebServices, pCfgEmpresa, pModelo);
  // The CT-e has an environment of its own, which wins over the general one.
  cfg.WebServices.Ambiente = AmbienteDe(pCfgEmpresa->WebServiceCTe().Ambiente);
  cfg.Geral.Salvar = false;
  cfg.Geral.ModeloDF = TConvACBr::ConverteModeloDocFiscalCTe(pModelo);
  SalvarArquivos(cfg.Arquivos, true);
  cfg.Arquivos.EmissaoPathCTe = true;
  cfg.Arquivos.SalvarApenasCTeProcessados = true;
  cfg.Arquivos.DownloadDFe.SepararPorNome = false;
  cfg.Arquivos.PathSchemas =
      PathSchemasTACBrCTeVersaoDF(cfg.WebServices.Ambiente, cfg.Geral.VersaoDF);
  cfg.Arquivos.PathSalvar = PastaSalvar(pCfgEmpresa->PathSalvar);
  cfg.Arquivos.PathCTe = cfg.Arquivos.PathSalvar;
  cfg.Arquivos.PathInu = cfg.Arquivos.PathSalvar;
  cfg.Arquivos.PathEvento = cfg.Arquivos.PathSalvar;
  cfg.Arquivos.DownloadDFe.PathDownload = cfg.Arquivos.PathSalvar;
}

void TMarvexACBrHelper::ConfiguracaoTACBrMDFeCfgEmpresa(TACBrMDFe* ACBrMDFe,
                                                        TEnumModeloDocumento pModelo,
                                                        const TCfgEmpresa* pCfgEmpresa,
                                                        Integer pIdCSRT, const std::string& pCSRT) {
  if (pCfgEmpresa == nullptr) throw Exception("Configurações da empresa não definidas!");
  if (ACBrMDFe == nullptr) throw Exception("ACBrMDFe não informado!");
  TConfiguracoesMDFe& cfg = ACBrMDFe->Configuracoes;
  const TCfgCertificado& certificado = pCfgEmpresa->Certificado();
  ConfiguracaoCertificado(&cfg.Geral, &cfg.Certificados, certificado.Caminho, certificado.Senha,
                          certificado.NumSerie());
  ConfiguracaoRespTec(&cfg.RespTec, pIdCSRT, pCSRT);
  ConfiguracaoWebServices(&cfg.WebServices, pCfgEmpresa, pModelo);
  // The MDF-e has an environment of its own, which wins over the general one.
  cfg.WebServices.Ambiente = AmbienteDe(pCfgEmpresa->WebServiceMDFe().Ambiente);
  cfg.Geral.Salvar = false;
  SalvarArquivos(cfg.Arquivos, true);
  cfg.Arquivos.EmissaoPathMDFe = true;
  cfg.Arquivos.SalvarApenasMDFeProcessados = true;
  cfg.Arquivos.DownloadDFe.SepararPorNome = false;
  cfg.Arquivos.PathSchemas =
      PathSchemasTACBrMDFeVersaoDF(cfg.WebServices.Ambiente, cfg.Geral.VersaoDF);
  cfg.Arquivos.PathSalvar = PastaSalvar(pCfgEmpresa->PathSalvar);
  cfg.Arquivos.PathMDFe = cfg.Arquivos.PathSalvar;
  cfg.Arquivos.PathEvento = cfg.Arquivos.PathSalvar;
  cfg.Arquivos.DownloadDFe.PathDownload = cfg.Arquivos.PathSalvar;
}

// --- Schema folders ---------------------------------------------------------

std::string TMarvexACBrHelper::PathSchemasTACBrCTeVersaoDF(TpcnTipoAmbiente pAmbiente,
                                                           TVersaoCTe pVersao) {
  return PathSchemas(pAmbiente, TEnumModeloDocumento::mdCTe, VersaoCTeToStr(pVersao));
}

std::string TMarvexACBrHelper::PathSchemasTACBrMDFeVersaoDF(TpcnTipoAmbiente pAmbiente,
                                                            TVersaoMDFe pVersao) {
  return PathSchemas(pAmbiente, TEnumModeloDocumento::mdMDFe, VersaoMDFeToStr(pVersao));
}

// --- Printers ---------------------------------------------------------------

std::unique_ptr<TACBrCTeDACTEFR> TMarvexACBrHelper::ACBrCTeDACTEFRNew(
    TACBrCTe* ACBrCTe, const TCfgEmpresa* pCfgEmpresa, const std::string& pImpressora,
    bool pSetImpressora, bool pEhPrevia) {
  if (ACBrCTe == nullptr) throw Exception("ACBrCTe não informado!");
  CriarDiretorios();
  return NovaImpressora(ACBrCTe->DACTE, [&](TACBrCTeDACTEFR* pDACTE) {
    ConfiguracaoTACBrCTeDACTEFR(pDACTE, pCfgEmpresa, pImpressora, pSetImpressora, pEhPrevia);
  });
}

std::unique_ptr<TACBrCTeDACTEFR> TMarvexACBrHelper::ACBrCTeDACTEFREventoNew(
    TACBrCTe* ACBrCTe, const TCfgEmpresa* pCfgEmpresa, const std::string& pImpressora,
    bool pSetImpressora) {
  if (ACBrCTe == nullptr) throw Exception("ACBrCTe não informado!");
  CriarDiretorios();
  return NovaImpressora(ACBrCTe->DACTE, [&](TACBrCTeDACTEFR* pDACTE) {
    ConfiguracaoTACBrCTeDACTEFREvento(pDACTE, pCfgEmpresa, pImpressora, pSetImpressora);
  });
}

std::unique_ptr<TACBrMDFeDAMDFEFR> TMarvexACBrHelper::ACBrMDFeDAMDFEFRNew(
    TACBrMDFe* ACBrMDFe, const TCfgEmpresa* pCfgEmpresa, const std::string& pImpressora,
    bool pSetImpressora, bool pEhPrevia) {
  if (ACBrMDFe == nullptr) throw Exception("ACBrMDFe não informado!");
  CriarDiretorios();
  return NovaImpressora(ACBrMDFe->DAMDFE, [&](TACBrMDFeDAMDFEFR* pDAMDFE) {
    ConfiguracaoTACBrMDFeDAMDFEFR(pDAMDFE, pCfgEmpresa, pImpressora, pSetImpressora, pEhPrevia);
  });
}

void TMarvexACBrHelper::ConfiguracaoTACBrCTeDACTEFR(TACBrCTeDACTEFR* ACBrCTeDACTEFR,
                                                    const TCfgEmpresa* pCfgEmpresa,
                                                    const std::string& pImpressora,
                                                    bool pSetImpressora, bool pEhPrevia) {
  if (ACBrCTeDACTEFR == nullptr) throw Exception("ACBrCTeDACTEFR não informado!");
  if (pCfgEmpresa == nullptr) throw Exception("Configurações da empresa não definidas!");
  const TCfgImpressaoCTe& registro = pCfgEmpresa->ImpressaoCTe();
  const std::string sistema(GetEmpresaResponsavel() == TEnumEmpresaResponsavel::TEnumER_Vrk2
                                ? Creditos.LinhaCreditoIrma
                                : Creditos.NomeProduto);
  ImpressaoInicio(*ACBrCTeDACTEFR, ACBrCTeDACTEFR->TipoDACTE, registro, kDACTE, sistema,
                  pImpressora, pSetImpressora, pEhPrevia);
  ACBrCTeDACTEFR->PosCanhoto = TConvACBr::ConvertePosicaoReciboDacte(registro.PosicaoReciboDacte);
  ACBrCTeDACTEFR->FastFileInutilizacao = Modelo(kDACTEInutilizacao);
  ImpressaoFim(*ACBrCTeDACTEFR, registro, kDACTE, &LeMargem);
}

void TMarvexACBrHelper::ConfiguracaoTACBrCTeDACTEFREvento(TACBrCTeDACTEFR* ACBrCTeDACTEFR,
                                                          const TCfgEmpresa* pCfgEmpresa,
                                                          const std::string& pImpressora,
                                                          bool pSetImpressora) {
  ConfiguracaoTACBrCTeDACTEFR(ACBrCTeDACTEFR, pCfgEmpresa, pImpressora, pSetImpressora, false);
  ACBrCTeDACTEFR->TipoDACTE = TTipoImpressaoTransporte::tiRetrato;
  ACBrCTeDACTEFR->NumCopias = 1;
}

void TMarvexACBrHelper::ConfiguracaoTACBrMDFeDAMDFEFR(TACBrMDFeDAMDFEFR* ACBrMDFeDAMDFEFR,
                                                      const TCfgEmpresa* pCfgEmpresa,
                                                      const std::string& pImpressora,
                                                      bool pSetImpressora, bool pEhPrevia) {
  if (ACBrMDFeDAMDFEFR == nullptr) throw Exception("ACBrMDFeDAMDFEFR não informado!");
  if (pCfgEmpresa == nullptr) throw Exception("Configurações da empresa não definidas!");
  const TCfgImpressaoMDFe& registro = pCfgEmpresa->ImpressaoMDFe();
  // The DAMDFE asks the responsible company's name itself rather than its enumeration.
  const std::string sistema(platform::SameText(GetNomeEmpresaResponsavel(), "vrk2")
                                ? Creditos.LinhaCreditoIrma
                                : Creditos.NomeProduto);
  ImpressaoInicio(*ACBrMDFeDAMDFEFR, ACBrMDFeDAMDFEFR->TipoDAMDFe, registro, kDAMDFE, sistema,
                  pImpressora, pSetImpressora, pEhPrevia);
  ImpressaoFim(*ACBrMDFeDAMDFEFR, registro, kDAMDFE, &LeMargem);
}

}  // namespace marvex
