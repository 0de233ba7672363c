// TMarvexACBrHelper, NFS-e family: the NFS-e component, its three creators,
// the company's settings, the schema folder and the DANFSe printer.

#include <filesystem>
#include <string>

#include "common/KWUFuncoes.h"
#include "fiscal/KWUConversoesACBr.h"
#include "fiscal/KWUMarvexACBrUtil.h"
#include "fiscal/KWUServicoSO.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"

namespace marvex {
namespace {

bool EmBranco(const std::string& pTexto) { return platform::Trim(pTexto).empty(); }

// Decimal text to an integer, `pPadrao` when it is not one.
Integer InteiroOuPadrao(const std::string& pTexto, Integer pPadrao) {
  try {
    return StrParaInt(pTexto, pPadrao);
  } catch (const EConvertError&) {
    return pPadrao;
  }
}

bool PastaExiste(const std::string& pPasta) {
  std::error_code ignorado;
  return std::filesystem::is_directory(pPasta, ignorado);
}

}  // namespace

// --- The NFS-e component ----------------------------------------------------

std::unique_ptr<TACBrNFSeX> TMarvexACBrHelper::ACBrNFSeXNew(TComponent* pOwner,
                                                            const TCfgEmpresa* pCfgEmpresa,
                                                            const TCfgProxy* pCfgProxy,
                                                            bool pDANFE) {
  CriarDiretorios();
  auto result = std::make_unique<TACBrNFSeX>(pOwner);
  if (pCfgEmpresa != nullptr) ConfiguracaoTACBrNFSeXCfgEmpresa(result.get(), pCfgEmpresa);
  result->OnGerarLog = &TMarvexACBrHelper::ACBrGravarLog;
  if (pCfgProxy != nullptr) {
    TWebServicesConf& ws = result->Configuracoes.WebServices;
    ws.ProxyHost = pCfgProxy->Host();
    ws.ProxyPort = std::to_string(pCfgProxy->Porta());
    ws.ProxyUser = pCfgProxy->Usuario();
    ws.ProxyPass = pCfgProxy->Senha();
    // A municipality behind a proxy answers slowly; without a proxy the
    // component keeps its own time-out.
    ws.TimeOut = 45000;
  }
  if (pDANFE) result->AdotarDANFSE(ACBrNFSeXDANFSeFRNew(result.get(), pCfgEmpresa, "", false));
  return result;
}

void TMarvexACBrHelper::ConfiguracaoTACBrNFSeXCfgEmpresa(TACBrNFSeX* ACBrNFSeX,
                                                         const TCfgEmpresa* pCfgEmpresa) {
  if (pCfgEmpresa == nullptr) throw Exception("Configurações da empresa não definidas!");
  if (ACBrNFSeX == nullptr) throw Exception("ACBrNFSeX não informado!");
  const TCfgEmpresa& empresa = *pCfgEmpresa;
  const TCfgWebServiceNFSe& wsNFSe = empresa.WebServiceNFSe();
  const std::string& cnpj = empresa.CNPJ;

  // Everything the municipality needs is checked before the component is touched.
  if (EmBranco(empresa.Certificado().NumSerie()))
    throw Exception("Número de Série do certificado não informado no VUDezozedeve para o CNPJ " +
                    cnpj + ".");
  if (EmBranco(empresa.DadosNFSe().InscricaoMunicipal))
    throw Exception("Inscrição Municipal não informada no VUDezozedeve para o CNPJ " + cnpj + ".");
  if (EmBranco(wsNFSe.CodigoMunicipioIbge))
    throw Exception(
        "Município não informado nas configurações de WebService da NFS-e no VUDezozedeve para o "
        "CNPJ " +
        cnpj + ".");
  if (EmBranco(empresa.Nome))
    throw Exception("Razão Social (Nome) não informado no VUDezozedeve para o CNPJ " + cnpj + ".");

  TConfiguracoesNFSe& cfg = ACBrNFSeX->Configuracoes;
  ConfiguracaoCertificado(&cfg.Geral, &cfg.Certificados, empresa.Certificado().Caminho,
                          empresa.Certificado().Senha, empresa.Certificado().NumSerie());
  cfg.WebServices.SSLType = GetSSLTypeNFSe(StrParaInt(wsNFSe.CodigoMunicipioIbge));
  cfg.Certificados.VerificarValidade = true;
  cfg.WebServices.Ambiente = TConvACBr::ConverteAmbienteSEFAZ(wsNFSe.Ambiente);
  cfg.WebServices.Visualizar = false;
  // The state is the one whose IBGE code opens the municipality's code. The
  // code's number above skips leading blanks, so its state does too: read
  // from the blanks it would be state 0 and refuse a code taken as valid.
  cfg.WebServices.UF = TEnum::UFToSigla(TEnum::UFFromCodigoIbge(
      InteiroOuPadrao(platform::Utf8Left(platform::Trim(wsNFSe.CodigoMunicipioIbge), 2), 0)));
  cfg.WebServices.Salvar = false;
  cfg.Geral.Salvar = false;
  cfg.Geral.CodigoMunicipio = InteiroOuPadrao(wsNFSe.CodigoMunicipioIbge, 0);

  TEmitenteConfNFSe& emitente = cfg.Geral.Emitente;
  emitente.CNPJ = cnpj;
  emitente.InscMun = empresa.DadosNFSe().InscricaoMunicipal;
  emitente.RazSocial = empresa.Nome;
  emitente.WSUser = wsNFSe.Usuario;
  emitente.WSSenha = wsNFSe.Senha;
  emitente.WSFraseSecr = "";
  cfg.Geral.ConsultaLoteAposEnvio = false;
  cfg.Geral.RetirarEspacos = false;

  TArquivosConfNFSe& arquivos = cfg.Arquivos;
  arquivos.AdicionarLiteral = true;
  arquivos.EmissaoPathNFSe = true;
  arquivos.TabServicosExt = false;
  arquivos.SepararPorModelo = true;
  arquivos.SepararPorAno = true;
  arquivos.SepararPorMes = true;
  arquivos.SepararPorCNPJ = true;
  arquivos.Salvar = true;
  arquivos.NomeLongoNFSe = true;

  arquivos.PathSalvar = PastaSalvar(empresa.PathSalvar);
  arquivos.PathGer = arquivos.PathSalvar;
  arquivos.PathCan = arquivos.PathSalvar;
  arquivos.PathRPS = arquivos.PathSalvar;
  arquivos.PathNFSe = arquivos.PathSalvar;
  arquivos.PathSchemas = PathSchemasTACBrNFSeX(cfg.WebServices.Ambiente);
  arquivos.DownloadDFe.SepararPorNome = false;
  arquivos.DownloadDFe.PathDownload = arquivos.PathSalvar;
  arquivos.Salvar = true;
}

TSSLType TMarvexACBrHelper::GetSSLTypeNFSe(Integer pCodigoMunicipio) {
  // This municipality's web service refuses anything older than TLS 1.2.
  return pCodigoMunicipio == 4202404 ? TSSLType::LT_TLSv1_2 : TSSLType::LT_all;
}

std::string TMarvexACBrHelper::PathSchemasTACBrNFSeX(TpcnTipoAmbiente pAmbiente) {
  std::string nome = "Schemas\\" + TEnum::ModeloDocumentoToDFe(TEnumModeloDocumento::mdNFSe);
  // Installations that keep the municipalities' schemas apart use the
  // second folder; it is taken as it is, present or not.
  if (!PastaExiste(GetDirAplicacao(nome))) nome = "NFSeConfig\\Schemas";
  if (pAmbiente == TpcnTipoAmbiente::taHomologacao &&
      PastaExiste(GetDirAplicacao(nome + "_homologacao")))
    nome += "_homologacao";
  return GetDirAplicacao(nome);
}

// --- Creators ---------------------------------------------------------------

std::unique_ptr<TACBrNFSeX> TMarvexACBrHelper::CreateTACBrNFSeXCfgEmpresa(
    TEnumModeloDocumento /*pModelo*/, const TCfgEmpresa* pCfgEmpresa, Integer /*pIdCSRT*/,
    const std::string& /*pCSRT*/) {
  if (pCfgEmpresa == nullptr) throw Exception("Configurações da empresa não definidas!");
  TCfgProxy semProxy;
  auto result = ACBrNFSeXNew(nullptr, pCfgEmpresa, &semProxy, false);
  result->Configuracoes.WebServices.TimeOut = 60000;
  ConfiguracaoTACBrNFSeXCfgEmpresa(result.get(), pCfgEmpresa);
  return result;
}

std::unique_ptr<TACBrNFSeX> TMarvexACBrHelper::CreateTACBrNFSeXPadrao(
    TEnumModeloDocumento /*pModelo*/) {
  return ACBrNFSeXNew(nullptr, nullptr, nullptr, false);
}

std::unique_ptr<TACBrNFSeX> TMarvexACBrHelper::CreateTACBrNFSeXParans(
    TEnumModeloDocumento pModelo, const std::string& pPathCertificado,
    const std::string& pSenhaCertificado, const std::string& pNumeroSerieCertificado,
    const std::string& pCSC, const std::string& pIdCSC, Integer pIdCSRT, const std::string& pCSRT) {
  // The loose parameters carry no municipal data, so the company built from
  // them is refused by the NFS-e checks; the shape is kept for callers that
  // choose a creator by its parameters.
  TCfgEmpresa empresa;
  EmpresaParans(empresa, "AM", pPathCertificado, pSenhaCertificado, pNumeroSerieCertificado, pCSC,
                pIdCSC);
  return CreateTACBrNFSeXCfgEmpresa(pModelo, &empresa, pIdCSRT, pCSRT);
}

// --- The DANFSe printer -----------------------------------------------------

std::unique_ptr<TACBrNFSeXDANFSeFR> TMarvexACBrHelper::ACBrNFSeXDANFSeFRNew(
    TACBrNFSeX* ACBrNFSeX, const TCfgEmpresa* pCfgEmpresa, const std::string& pImpressora,
    bool pSetImpressora) {
  if (ACBrNFSeX == nullptr) throw Exception("ACBrNFSeX não informado!");
  auto result = std::make_unique<TACBrNFSeXDANFSeFR>();
  result->ACBrNFSe = ACBrNFSeX;
  ConfiguracaoTACBrNFSeXDANFSeFR(result.get(), pCfgEmpresa, pImpressora, pSetImpressora);
  return result;
}

void TMarvexACBrHelper::ConfiguracaoTACBrNFSeXDANFSeFR(TACBrNFSeXDANFSeFR* ACBrNFSeXDANFSeFR,
                                                       const TCfgEmpresa* pCfgEmpresa,
                                                       const std::string& pImpressora,
                                                       bool pSetImpressora) {
  if (ACBrNFSeXDANFSeFR == nullptr) throw Exception("ACBrNFSeXDANFSeFR não informado!");
  TACBrNFSeXDANFSeFR& danfse = *ACBrNFSeXDANFSeFR;
  if (pCfgEmpresa != nullptr) {
    danfse.Logo = pCfgEmpresa->ImpressaoNFSe().LogoMarcaPrefeitura;
    danfse.Prestador.Logo = pCfgEmpresa->ImpressaoNFSe().LogoMarcaPrestador;
  }
  danfse.Sistema = std::string(GetEmpresaResponsavel() == TEnumEmpresaResponsavel::TEnumER_Vrk2
                                   ? Creditos.NomeEmpresaIrma
                                   : Creditos.NomeProduto);
  if (pCfgEmpresa != nullptr) danfse.Site = pCfgEmpresa->ImpressaoNFe().WebSite;
  danfse.UsaSeparadorPathPDF = true;
  danfse.PathPDF =
      pCfgEmpresa != nullptr ? pCfgEmpresa->ImpressaoNFe().PathPDF : GetDirArquivos() + "PDF/NFSe/";
  danfse.Impressora = "";
  if (pSetImpressora) danfse.Impressora = TServicoSO::GetNomeImpressoraValida(pImpressora, "");
  danfse.MostraSetup = false;
  danfse.MostraPreview = false;
  danfse.MostraStatus = false;

  // There is one template; landscape prints with it too.
  const bool retratoOuPaisagem =
      pCfgEmpresa == nullptr ||
      pCfgEmpresa->ImpressaoNFe().TipoImpressao == TEnumTipoImpressao::TEnumTipoImpressao_Retrato ||
      pCfgEmpresa->ImpressaoNFe().TipoImpressao == TEnumTipoImpressao::TEnumTipoImpressao_Paisagem;
  if (retratoOuPaisagem) {
    danfse.FastFile = GetDirAplicacao("\\Report\\NFSe") + "DANFSeRetrato_Kelvor.fr3";
    danfse.TipoDANFSE = TTipoDANFSE::tpPadrao;
  }

  if (pCfgEmpresa != nullptr) {
    const TCfgImpressaoNFe& impressao = pCfgEmpresa->ImpressaoNFe();
    danfse.NumCopias = impressao.NumeroVias;
    // An empty margin keeps the printer's own; one that is no number is 0.
    LeMargem(impressao.MargemInferior, danfse.MargemInferior);
    LeMargem(impressao.MargemSuperior, danfse.MargemSuperior);
    LeMargem(impressao.MargemEsquerda, danfse.MargemEsquerda);
    LeMargem(impressao.MargemDireita, danfse.MargemDireita);
  }
  danfse.frxReport.EngineOptions.SilentMode = true;
}

}  // namespace marvex
