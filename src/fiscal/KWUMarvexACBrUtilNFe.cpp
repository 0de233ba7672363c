// TMarvexACBrHelper, NF-e and NFC-e: the invoice component and its printers.

#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>

#include "common/KWUFuncoes.h"
#include "fiscal/KWUConversoesACBr.h"
#include "fiscal/KWUMarvexACBrUtil.h"
#include "fiscal/KWUServicoSO.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"

namespace marvex {
namespace {

constexpr const char* kMarcaDaguaPrevia = "NFe SEM VALOR FISCAL - PRÉVIA DE VISUALIZAÇÃO";
constexpr const char* kUFPadrao = "AM";
constexpr const char* kMascaraQuantidade = "###,###,###,##0.00##";

const char* const kEmpresaNaoDefinida = "Configurações da empresa não definidas!";
const char* const kNFeNaoInformado = "ACBrNFe não informado!";

// A report template of the installation's "Report" folder.
std::string Modelo(const std::string& pArquivo) { return GetDirAplicacao("\\Report") + pArquivo; }

bool PastaExiste(const std::string& pPasta) {
  std::error_code ignorado;
  return std::filesystem::is_directory(pPasta, ignorado);
}

// Makes a printer the invoice component's printer; unless the printer's
// configuration completes, the component gets back the printer it had, so
// that it never refers to a printer its caller never received.
class TVinculoDANFE {
 public:
  TVinculoDANFE(TACBrNFe& pNFe, TACBrNFeDANFEClass* pDANFE) : FNFe(pNFe), FAnterior(pNFe.DANFE) {
    FNFe.DANFE = pDANFE;
  }
  ~TVinculoDANFE() {
    if (!FConfirmado) FNFe.DANFE = FAnterior;
  }
  TVinculoDANFE(const TVinculoDANFE&) = delete;
  TVinculoDANFE& operator=(const TVinculoDANFE&) = delete;
  void Confirma() { FConfirmado = true; }

 private:
  TACBrNFe& FNFe;
  TACBrNFeDANFEClass* FAnterior;
  bool FConfirmado = false;
};

TACBrNFe& ExigeNFe(TACBrNFe* pNFe) {
  if (pNFe == nullptr) throw Exception(kNFeNaoInformado);
  return *pNFe;
}

// Every file option of the invoice component, in its order; only `Salvar`
// (and the options that follow from it) differ between the base and a company.
void ConfiguracaoArquivos(TArquivosConfNFe& pArquivos, bool pSalvar) {
  pArquivos.AdicionarLiteral = false;
  pArquivos.Salvar = pSalvar;
  pArquivos.SalvarEvento = pSalvar;
  pArquivos.SepararPorCNPJ = pSalvar;
  pArquivos.SepararPorModelo = pSalvar;
  pArquivos.EmissaoPathNFe = pSalvar;
  pArquivos.SepararPorAno = pSalvar;
  pArquivos.SepararPorMes = pSalvar;
  pArquivos.SepararPorDia = pSalvar;
  pArquivos.SalvarApenasNFeProcessadas = true;
}

// Every folder of the invoices, events and downloads is the save folder as
// the component holds it.
void ConfiguracaoPastas(TArquivosConfNFe& pArquivos, const std::string& pPathSalvar) {
  pArquivos.PathSalvar = pPathSalvar;
  pArquivos.PathNFe = pArquivos.PathSalvar;
  pArquivos.PathInu = pArquivos.PathSalvar;
  pArquivos.PathEvento = pArquivos.PathSalvar;
  pArquivos.DownloadDFe.PathDownload = pArquivos.PathSalvar;
}

}  // namespace

// --- Fixed values -----------------------------------------------------------

std::string TMarvexACBrHelper::GetVersaoQRCode(const std::string& pUF) {
  return platform::Trim(pUF).empty() ? "2" : TEnum::VersaoQRCodeUF(pUF);
}

bool TMarvexACBrHelper::GetCamposFatObrigatorios() { return true; }

// No start dates are kept for these rules: each starts "now", which puts it
// in force only for a call made exactly at midnight.
TDateTime TMarvexACBrHelper::GetDataVigenciaRejeicao938() { return Now(); }
TDateTime TMarvexACBrHelper::GetDataVigenciaNT2018005() { return Now(); }
TDateTime TMarvexACBrHelper::GetDataVigenciaNT2020006() { return Now(); }

std::string TMarvexACBrHelper::GetArquivoRelatorioDANFCe(bool A4) {
  return Modelo(A4 ? "DANFeNFCe_A4.fr3" : "DANFeNFCe_Kelvor.fr3");
}

std::string TMarvexACBrHelper::GetArquivoRelatorioDANFeNM(bool A4) {
  return Modelo(A4 ? "DANFeNM_A4.fr3" : "DANFeNM_Kelvor.fr3");
}

TMarvexACBrHelper::TRegrasNFe TMarvexACBrHelper::ConfiguracaoRegrasNFe(TGeralConfNFe& pGeral) {
  auto emVigor = [](TDateTime pInicio) {
    const TDateTime hoje(std::floor(Now().Value));
    return pInicio.Value > 0 && hoje >= pInicio;
  };
  pGeral.ForcarGerarTagRejeicao938 = emVigor(GetDataVigenciaRejeicao938())
                                         ? TForcarGeracaoTag::fgtSempre
                                         : TForcarGeracaoTag::fgtNunca;
  TRegrasNFe regras;
  // The tag of rejection 938 belongs to technical note 2018.005: forcing it
  // brings the note with it.
  regras.UsaNT_2018_005 = emVigor(GetDataVigenciaNT2018005()) ||
                          pGeral.ForcarGerarTagRejeicao938 == TForcarGeracaoTag::fgtSempre;
  regras.UsaNT_2020_006 = emVigor(GetDataVigenciaNT2020006());
  return regras;
}

// --- The invoice component --------------------------------------------------

std::unique_ptr<TACBrNFe> TMarvexACBrHelper::CreateTACBrNFePadrao(TEnumModeloDocumento pModelo) {
  return CreateTACBrNFeParans(pModelo, "", "", "", "", "", 0, "");
}

std::unique_ptr<TACBrNFe> TMarvexACBrHelper::CreateTACBrNFeParans(
    TEnumModeloDocumento pModelo, const std::string& pPathCertificado,
    const std::string& pSenhaCertificado, const std::string& pNumeroSerieCertificado,
    const std::string& pCSC, const std::string& pIdCSC, Integer pIdCSRT, const std::string& pCSRT) {
  TCfgEmpresa empresa;
  EmpresaParans(empresa, kUFPadrao, pPathCertificado, pSenhaCertificado, pNumeroSerieCertificado,
                pCSC, pIdCSC);
  return CreateTACBrNFeCfgEmpresa(pModelo, &empresa, pIdCSRT, pCSRT);
}

std::unique_ptr<TACBrNFe> TMarvexACBrHelper::CreateTACBrNFeCfgEmpresa(
    TEnumModeloDocumento pModelo, const TCfgEmpresa* pCfgEmpresa, Integer pIdCSRT,
    const std::string& pCSRT) {
  if (pCfgEmpresa == nullptr) throw Exception(kEmpresaNaoDefinida);
  const TCfgCertificado& certificado = pCfgEmpresa->Certificado();
  auto result = CreateTACBrNFeBase(certificado.Caminho, certificado.Senha, certificado.NumSerie(),
                                   pCfgEmpresa->Token, pCfgEmpresa->IdToken, pIdCSRT, pCSRT);
  ConfiguracaoTACBrNFeCfgEmpresa(result.get(), pModelo, pCfgEmpresa, pIdCSRT, pCSRT);
  return result;
}

std::unique_ptr<TACBrNFe> TMarvexACBrHelper::CreateTACBrNFeBase(
    const std::string& pPathCertificado, const std::string& pSenhaCertificado,
    const std::string& pNumeroSerieCertificado, const std::string& pCSC, const std::string& pIdCSC,
    Integer pIdCSRT, const std::string& pCSRT) {
  CriarDiretorios();
  auto result = std::make_unique<TACBrNFe>();
  TConfiguracoesNFe& cfg = result->Configuracoes;
  TGeralConfNFe& geral = cfg.Geral;
  TArquivosConfNFe& arquivos = cfg.Arquivos;

  geral.ExibirErroSchema = true;
  geral.FormatoAlerta = "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.";
  geral.RetirarAcentos = true;
  geral.ValidarDigest = false;
  geral.RetirarEspacos = false;

  cfg.WebServices.Salvar = false;
  cfg.WebServices.AguardarConsultaRet = 2000;
  cfg.WebServices.IntervaloTentativas = 100;
  cfg.WebServices.TimeOut = 30000;
  cfg.WebServices.Tentativas = 5;
  cfg.WebServices.AjustaAguardaConsultaRet = true;

  geral.VersaoDF = StrToVersaoDF(TEnum::VersaoNfeToStr(TEnumVersaoNfe::vn400));

  ConfiguracaoArquivos(arquivos, false);

  cfg.WebServices.SSLType = GetSSLType();
  geral.CamposFatObrigatorios = GetCamposFatObrigatorios();
  geral.VersaoQRCode = StrToVersaoQrCode(GetVersaoQRCode(""));

  const TRegrasNFe regras = ConfiguracaoRegrasNFe(geral);
  arquivos.DownloadDFe.SepararPorNome = false;
  arquivos.PathSchemas =
      PathSchemasTACBrNFeVersaoDF(TpcnTipoAmbiente::taProducao, TEnumModeloDocumento::mdNFe,
                                  geral.VersaoDF, regras.UsaNT_2018_005, regras.UsaNT_2020_006);
  ConfiguracaoPastas(arquivos, GetDirArquivos());

  ConfiguracaoCertificado(&geral, &cfg.Certificados, pPathCertificado, pSenhaCertificado,
                          pNumeroSerieCertificado);
  ConfiguracaoCSC(&geral, pCSC, pIdCSC);
  ConfiguracaoRespTec(&cfg.RespTec, pIdCSRT, pCSRT);
  return result;
}

void TMarvexACBrHelper::ConfiguracaoTACBrNFeCfgEmpresa(TACBrNFe* ACBrNFe,
                                                       TEnumModeloDocumento pModelo,
                                                       const TCfgEmpresa* pCfgEmpresa,
                                                       Integer pIdCSRT, const std::string& pCSRT) {
  if (pCfgEmpresa == nullptr) throw Exception(kEmpresaNaoDefinida);
  TConfiguracoesNFe& cfg = ExigeNFe(ACBrNFe).Configuracoes;
  TGeralConfNFe& geral = cfg.Geral;
  TArquivosConfNFe& arquivos = cfg.Arquivos;
  const TCfgCertificado& certificado = pCfgEmpresa->Certificado();

  ConfiguracaoCertificado(&geral, &cfg.Certificados, certificado.Caminho, certificado.Senha,
                          certificado.NumSerie());
  ConfiguracaoCSC(&geral, pCfgEmpresa->Token, pCfgEmpresa->IdToken);
  ConfiguracaoWebServices(&cfg.WebServices, pCfgEmpresa, pModelo);
  ConfiguracaoRespTec(&cfg.RespTec, pIdCSRT, pCSRT);

  geral.Salvar = false;
  geral.ModeloDF = TConvACBr::ConverteModeloDocFiscal(pModelo);
  geral.VersaoQRCode = StrToVersaoQrCode(GetVersaoQRCode(pCfgEmpresa->WebService().UF));

  ConfiguracaoArquivos(arquivos, true);

  geral.CamposFatObrigatorios = GetCamposFatObrigatorios();
  // Set once more from no state, as the base does; this value is the one
  // that stays (every state has the same version).
  geral.VersaoQRCode = StrToVersaoQrCode(GetVersaoQRCode(""));

  const TRegrasNFe regras = ConfiguracaoRegrasNFe(geral);
  arquivos.DownloadDFe.SepararPorNome = false;

  // The schemas follow what the component now holds: its environment and the
  // family's model of its pack model ("55" NF-e, "65" NFC-e).
  arquivos.PathSchemas = PathSchemasTACBrNFeVersaoDF(
      cfg.WebServices.Ambiente, TEnum::ModeloDocumentoFromCodigo(ModeloDFToStr(geral.ModeloDF)),
      geral.VersaoDF, regras.UsaNT_2018_005, regras.UsaNT_2020_006);

  ConfiguracaoPastas(arquivos, PastaSalvar(pCfgEmpresa->PathSalvar));
}

std::string TMarvexACBrHelper::PathSchemasTACBrNFeVersaoDF(TpcnTipoAmbiente pAmbiente,
                                                           TEnumModeloDocumento pModeloDF,
                                                           TpcnVersaoDF pVersao,
                                                           bool /*pUsaNT_2018_005*/,
                                                           bool /*pUsaNT_2020_006*/) {
  std::string versao;
  for (char c : VersaoDFToStr(pVersao))
    if (c >= '0' && c <= '9') versao += c;

  std::string modelo;
  switch (pModeloDF) {
    case TEnumModeloDocumento::mdCupomFiscal:
    case TEnumModeloDocumento::mdInvalido:
    case TEnumModeloDocumento::mdVazio:
      modelo = TEnum::ModeloDocumentoToDFe(TEnumModeloDocumento::mdNFe);
      break;
    default: modelo = TEnum::ModeloDocumentoToDFe(pModeloDF); break;
  }

  const std::string geral = "Schemas\\ve" + versao;
  std::string candidato = "Schemas\\" + modelo + "\\ve" + versao;
  if (!PastaExiste(GetDirAplicacao(candidato))) {
    // An NFC-e shares the NF-e's schemas where it has none of its own.
    const std::string nfe = "Schemas\\NFe\\ve" + versao;
    if (pModeloDF == TEnumModeloDocumento::mdNFCe && PastaExiste(GetDirAplicacao(nfe)))
      candidato = nfe;
    else
      candidato = geral;
  }
  if (pAmbiente == TpcnTipoAmbiente::taHomologacao &&
      PastaExiste(GetDirAplicacao(candidato + "_homologacao")))
    candidato += "_homologacao";
  return GetDirAplicacao(candidato);
}

// --- Printers ---------------------------------------------------------------

std::unique_ptr<TACBrNFeDANFEFR> TMarvexACBrHelper::ACBrNFeDANFEFRNew(
    TACBrNFe* ACBrNFe, const TCfgEmpresa* pCfgEmpresa, const std::string& pImpressora,
    bool pSetImpressora, bool pEhPrevia) {
  TACBrNFe& nfe = ExigeNFe(ACBrNFe);
  CriarDiretorios();
  auto result = std::make_unique<TACBrNFeDANFEFR>();
  TVinculoDANFE vinculo(nfe, result.get());
  ConfiguracaoTACBrNFeDANFEFR(result.get(), pCfgEmpresa, pImpressora, pSetImpressora, pEhPrevia);
  vinculo.Confirma();
  return result;
}

std::unique_ptr<TACBrNFeDANFEFR> TMarvexACBrHelper::ACBrNFeDANFEFREventoNew(
    TACBrNFe* ACBrNFe, const TCfgEmpresa* pCfgEmpresa, const std::string& pImpressora,
    bool pSetImpressora) {
  TACBrNFe& nfe = ExigeNFe(ACBrNFe);
  CriarDiretorios();
  auto result = std::make_unique<TACBrNFeDANFEFR>();
  TVinculoDANFE vinculo(nfe, result.get());
  ConfiguracaoTACBrNFeDANFEFREvento(result.get(), pCfgEmpresa, pImpressora, pSetImpressora);
  vinculo.Confirma();
  return result;
}

std::unique_ptr<TACBrNFeDANFCEFR> TMarvexACBrHelper::ACBrNFeDANFCEFRNew(
    TACBrNFe* ACBrNFe, const TCfgEmpresa* pCfgEmpresa, const std::string& pImpressora,
    bool pSetImpressora, bool pEhPrevia, bool pEhNotaManual) {
  TACBrNFe& nfe = ExigeNFe(ACBrNFe);
  CriarDiretorios();
  auto result = std::make_unique<TACBrNFeDANFCEFR>();
  ConfiguracaoTACBrNFeDANFCEFR(result.get(), pCfgEmpresa, pImpressora, pSetImpressora, pEhPrevia,
                               pEhNotaManual);
  nfe.DANFE = result.get();
  return result;
}

std::unique_ptr<TACBrNFeDANFCEFR> TMarvexACBrHelper::ACBrNFeDANFCEFRNewParans(
    TACBrNFe* ACBrNFe, const std::string& pImpressora, bool pSetImpressora, bool pEhPrevia,
    bool pEhNotaManual) {
  TCfgEmpresa empresa;
  TCfgImpressaoNFe& impressao = empresa.ImpressaoNFe();
  impressao.PathPDF = GetDirAplicacao("\\PDF");
  impressao.Impressora = "";
  impressao.NumeroVias = 1;
  impressao.ImprimeTotalLiquido = true;
  impressao.ImprimeLogoExpandida = false;
  impressao.ImprimeDetalhamentoEspecifico = false;
  impressao.UsaCodigoEan = false;
  impressao.WebSite = "";
  return ACBrNFeDANFCEFRNew(ACBrNFe, &empresa, pImpressora, pSetImpressora, pEhPrevia,
                            pEhNotaManual);
}

std::unique_ptr<TACBrNFeDANFeESCPOS> TMarvexACBrHelper::ACBrNFeDANFeESCPOSNew(
    TACBrNFe* ACBrNFe, TACBrPosPrinter* ACBrPosPrinter) {
  TACBrNFe& nfe = ExigeNFe(ACBrNFe);
  auto result = std::make_unique<TACBrNFeDANFeESCPOS>();
  TVinculoDANFE vinculo(nfe, result.get());
  TACBrNFeDANFeESCPOS& danfe = *result;
  danfe.ACBrNFe = ACBrNFe;
  danfe.PosPrinter = ACBrPosPrinter;

  danfe.MostraPreview = false;
  danfe.MostraStatus = true;
  danfe.TipoDANFE = TpcnTipoImpressao::tiNFCe;

  danfe.MargemInferior = 0.8;
  danfe.MargemSuperior = 0.8;
  danfe.MargemEsquerda = 0.6;
  danfe.MargemDireita = 0.51;

  danfe.CasasDecimais.MaskqCom = kMascaraQuantidade;
  danfe.CasasDecimais.MaskvUnCom = kMascaraQuantidade;
  danfe.CasasDecimais.Formato = TDetFormato::tdetMascara;
  danfe.ExibeInforAdicProduto = TinfAdcProd::infDescricao;

  if (GetEmpresaResponsavel() == TEnumEmpresaResponsavel::TEnumER_Vrk2) {
    danfe.Sistema = Creditos.NomeEmpresaIrma;
    danfe.Site = Creditos.SiteEmpresaIrma;
  } else {
    danfe.Sistema = Creditos.NomeProduto;
    danfe.Site = Creditos.SiteFabricante;
  }

  danfe.UsaSeparadorPathPDF = true;
  danfe.PathPDF = GetDirArquivos() + "PDF";
  danfe.NumCopias = 1;

  danfe.ImprimeTotalLiquido = true;
  danfe.ExibeResumoRodape = true;
  danfe.Cancelada = false;
  danfe.ViaConsumidor = true;
  danfe.ImprimeTributos = TpcnTributos::trbSeparadamente;
  danfe.ImprimeEmUmaLinha = GetImprimeEmUmaLinha();
  danfe.ImprimeDescAcrescItem = true;
  vinculo.Confirma();
  return result;
}

void TMarvexACBrHelper::ConfiguracaoTACBrNFeDANFEFR(TACBrNFeDANFEFR* ACBrNFeDANFEFR,
                                                    const TCfgEmpresa* pCfgEmpresa,
                                                    const std::string& pImpressora,
                                                    bool pSetImpressora, bool pEhPrevia) {
  if (ACBrNFeDANFEFR == nullptr) throw Exception("ACBrNFeDANFEFR não informado!");
  if (pCfgEmpresa == nullptr) throw Exception(kEmpresaNaoDefinida);
  TACBrNFeDANFEFR& danfe = *ACBrNFeDANFEFR;
  const TCfgImpressaoNFe& impressao = pCfgEmpresa->ImpressaoNFe();

  if (pEhPrevia) danfe.MarcaDaguaMSG = kMarcaDaguaPrevia;
  danfe.Sistema = GetEmpresaResponsavel() == TEnumEmpresaResponsavel::TEnumER_Vrk2
                      ? Creditos.LinhaCreditoIrma
                      : Creditos.NomeProduto;
  danfe.Site = impressao.WebSite;
  danfe.ImprimeCodigoEan = impressao.UsaCodigoEan;
  danfe.UsaSeparadorPathPDF = true;
  danfe.PathPDF = impressao.PathPDF;

  danfe.Impressora = "";
  if (pSetImpressora)
    danfe.Impressora = TServicoSO::GetNomeImpressoraValida(pImpressora, impressao.Impressora);
  danfe.MostraSetup = false;
  danfe.MostraPreview = false;
  danfe.MostraStatus = false;

  switch (impressao.TipoImpressao) {
    case TEnumTipoImpressao::TEnumTipoImpressao_Retrato:
      danfe.FastFile =
          impressao.LayoutDANFE.empty() ? Modelo("DANFeRetrato_Kelvor.fr3") : impressao.LayoutDANFE;
      danfe.TipoDANFE = TpcnTipoImpressao::tiRetrato;
      break;
    case TEnumTipoImpressao::TEnumTipoImpressao_Paisagem:
      danfe.FastFile = impressao.LayoutDANFE.empty() ? Modelo("DANFePaisagem_Kelvor.fr3")
                                                     : impressao.LayoutDANFE;
      danfe.TipoDANFE = TpcnTipoImpressao::tiPaisagem;
      break;
  }
  danfe.PosCanhoto = TConvACBr::ConvertePosicaoReciboDanfe(impressao.PosicaoReciboDanfe);
  danfe.FastFileEvento = Modelo("EVENTOS.fr3");
  danfe.FastFileInutilizacao = Modelo("INUTILIZACAO.fr3");
  danfe.NumCopias = impressao.NumeroVias;

  // An empty margin keeps the printer's own value.
  const std::pair<const std::string*, double*> margens[] = {
      {&impressao.MargemInferior, &danfe.MargemInferior},
      {&impressao.MargemSuperior, &danfe.MargemSuperior},
      {&impressao.MargemEsquerda, &danfe.MargemEsquerda},
      {&impressao.MargemDireita, &danfe.MargemDireita},
  };
  for (const auto& [texto, margem] : margens) LeMargem(*texto, *margem);

  danfe.dmDanfe()->frxReport.EngineOptions.SilentMode = true;
  danfe.ImprimeTotalLiquido = impressao.ImprimeTotalLiquido;
  danfe.IncorporarBackgroundPdf = false;
  danfe.IncorporarFontesPdf = false;
  danfe.ExpandeLogoMarca = impressao.ImprimeLogoExpandida;
  danfe.ImprimeDetalhamentoEspecifico = impressao.ImprimeDetalhamentoEspecifico;
}

void TMarvexACBrHelper::ConfiguracaoTACBrNFeDANFEFREvento(TACBrNFeDANFEFR* ACBrNFeDANFEFR,
                                                          const TCfgEmpresa* pCfgEmpresa,
                                                          const std::string& pImpressora,
                                                          bool pSetImpressora) {
  ConfiguracaoTACBrNFeDANFEFR(ACBrNFeDANFEFR, pCfgEmpresa, pImpressora, pSetImpressora, false);
  ACBrNFeDANFEFR->TipoDANFE = TpcnTipoImpressao::tiRetrato;
  ACBrNFeDANFEFR->NumCopias = 1;
  ACBrNFeDANFEFR->IncorporarBackgroundPdf = false;
  ACBrNFeDANFEFR->IncorporarFontesPdf = false;
}

void TMarvexACBrHelper::ConfiguracaoTACBrNFeDANFCEFR(TACBrNFeDANFCEFR* ACBrNFeDANFCEFR,
                                                     const TCfgEmpresa* pCfgEmpresa,
                                                     const std::string& pImpressora,
                                                     bool pSetImpressora, bool /*pEhPrevia*/,
                                                     bool pEhNotaManual) {
  if (ACBrNFeDANFCEFR == nullptr) throw Exception("ACBrNFeDANFCEFR não informado!");
  if (pCfgEmpresa == nullptr) throw Exception(kEmpresaNaoDefinida);
  TACBrNFeDANFCEFR& danfe = *ACBrNFeDANFCEFR;
  const TCfgImpressaoNFe& impressao = pCfgEmpresa->ImpressaoNFe();

  danfe.Sistema = GetEmpresaResponsavel() == TEnumEmpresaResponsavel::TEnumER_Vrk2
                      ? Creditos.LinhaCreditoIrma
                      : Creditos.NomeProduto;
  danfe.Site = impressao.WebSite;
  danfe.ImprimeCodigoEan = impressao.UsaCodigoEan;
  danfe.UsaSeparadorPathPDF = true;
  danfe.PathPDF = impressao.PathPDF;

  danfe.Impressora = "";
  if (pSetImpressora) {
    RegistraLog(TextoLog("TMarvexACBrHelper.ConfiguracaoTACBrNFeDANFCEFR - Impressora: \"{}\"",
                         pImpressora),
                true);
    RegistraLog(TextoLog("TMarvexACBrHelper.ConfiguracaoTACBrNFeDANFCEFR - Impressora Empresa: "
                         "\"{}\"",
                         impressao.Impressora),
                true);
    danfe.Impressora = TServicoSO::GetNomeImpressoraValida(pImpressora, impressao.Impressora);
  }
  danfe.MostraSetup = false;
  danfe.MostraPreview = false;
  danfe.MostraStatus = false;

  // The A4 layouts are for a printer the caller named; a receipt printer
  // chosen from the company's settings gets the narrow layout.
  const bool a4 = pSetImpressora && !platform::Trim(pImpressora).empty();
  danfe.FastFile = pEhNotaManual ? GetArquivoRelatorioDANFeNM(a4) : GetArquivoRelatorioDANFCe(a4);

  danfe.TipoDANFE = TpcnTipoImpressao::tiRetrato;
  danfe.NumCopias = impressao.NumeroVias;
  danfe.ImprimeTotalLiquido = impressao.ImprimeTotalLiquido;
  danfe.IncorporarBackgroundPdf = false;
  danfe.IncorporarFontesPdf = false;
  danfe.ExpandeLogoMarca = impressao.ImprimeLogoExpandida;
}

}  // namespace marvex
