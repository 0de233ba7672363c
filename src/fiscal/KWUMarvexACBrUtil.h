#pragma once
// `TMarvexACBrHelper`: the family's factory for the components of the fiscal
// pack. It turns the family's configuration records (the company tree, the
// SAT and device records, bank accounts, printers, the proxy record) into
// ready components. Class functions only, never instantiated, no state.
//
// Shapes of its members:
// - factories (names ending in New) create one component (no owner unless an
//   argument gives one), configure it and hand it to the caller;
// - configuration procedures (names beginning with Configuracao) apply
//   records to a component the caller passes;
// - for the electronic documents, three creators each: from a company record
//   (...CfgEmpresa), from loose parameters (...Parans), with defaults (...Padrao).
//
// Conventions every family follows:
// - a record or component argument that may be missing is a pointer; a
//   missing one that the member needs raises `Exception` (the base class)
//   with the member's fixed message, before anything is changed, and nothing
//   is logged for it;
// - a created component is returned as std::unique_ptr; a component that
//   another refers to (a document's printer) still belongs to the caller;
// - errors of the pack pass through unchanged (only TMarvexACBrHTTP logs them).
//
// The class is one unit split by family: this header declares every member,
// grouped by family; each family's members are defined in its own file,
// KWUMarvexACBrUtil<Family>.cpp (the common frame in KWUMarvexACBrUtil.cpp).

#include <memory>
#include <string>
#include <string_view>

#include "common/KWUCfgProxy.h"
#include "fiscalpack/PackBase.h"
#include "fiscalpack/PackCTe.h"
#include "fiscalpack/PackHTTP.h"
#include "model/KWUCfgEmpresa.h"
#include "model/KWUEnumeradores.h"
#include "model/KWURetorno.h"

namespace marvex {

// The pack's HTTP component with the family's error log: a failed request is
// logged (always, whatever the trace switch) and raised again as a plain
// `Exception` with the pack's message.
class TMarvexACBrHTTP : public TACBrHTTP {
 public:
  using TACBrHTTP::TACBrHTTP;
  using TACBrHTTP::HTTPPost;

  // On failure logs "TMarvexACBrHTTP.HTTPGet:<message>", CR LF and
  // "Requisição: <request document>".
  void HTTPGet(const std::string& AURL) override;
  // On failure logs "TMarvexACBrHTTP.HTTPPost:", then on lines of their own
  // "URL: <AURL>", "Requisição: <request document>" and "Erro: <message>".
  void HTTPPost(const std::string& AURL) override;
};

// The credit texts of the printed forms, in one place. Which one a printer
// shows follows GetEmpresaResponsavel: TEnumER_Vrk2 selects the sibling
// company's texts, the other companies the product's.
struct TTextosCredito {
  std::string_view NomeProduto;      // the product's display name
  std::string_view NomeFabricante;   // the maker's company name
  std::string_view SiteFabricante;   // the maker's web address
  std::string_view NomeEmpresaIrma;  // the sibling company's name
  std::string_view SiteEmpresaIrma;  // the sibling company's web address
  // "Desenvolvido por: " + NomeEmpresaIrma + " - " + SiteEmpresaIrma.
  std::string_view LinhaCreditoIrma;
};

// Opens the factory's private members to a test; each test specialises it
// for a tag of its own.
template <class>
struct TAcessoPrivado;

class TMarvexACBrHelper final {
 public:
  TMarvexACBrHelper() = delete;

  // ======== Common frame (KWUMarvexACBrUtil.cpp) ========

  static constexpr TTextosCredito Creditos{
      .NomeProduto = "Kelvor",
      .NomeFabricante = "Marvex Sistemas",
      .SiteFabricante = "www.marvex.com.br",
      .NomeEmpresaIrma = "VRK2",
      .SiteEmpresaIrma = "www.vrk2.com.br",
      .LinhaCreditoIrma = "Desenvolvido por: VRK2 - www.vrk2.com.br",
  };

  // The components' log event: writes "Erro "Tratado" do ACBr:" ("Não
  // Tratado" when `Tratado` is false), CR LF and the line to the log, only
  // when the middleware's trace switch is on. `Tratado` is not changed.
  static void ACBrGravarLog(const std::string& ALogLine, bool& Tratado);

  // A new HTTP component with an empty proxy. Both records are required
  // ("Objeto pCfgEmpresa não instanciado.", then "Objeto pCfgProxy não
  // instanciado.") and neither is read further.
  static std::unique_ptr<TMarvexACBrHTTP> MarvexACBrHTTPNew(const TCfgEmpresa* pCfgEmpresa,
                                                            const TCfgProxy* pCfgProxy);

  // A new SSL component configured by ConfiguracaoDFeSSL.
  static std::unique_ptr<TDFeSSL> DFeSSLNew(const TCfgEmpresa* pCfgEmpresa);
  // The fixed TLS and cryptographic libraries, the company's certificate
  // (path through the 8-bit code page, password in 8 bits; both empty
  // without a company), and an empty name space and proxy. A missing
  // component raises "DFeSSL não informado!".
  static void ConfiguracaoDFeSSL(TDFeSSL* pDFeSSL, const TCfgEmpresa* pCfgEmpresa);

  // The company responsible for this build: always TEnumER_MarvexSistemas.
  static TEnumEmpresaResponsavel GetEmpresaResponsavel();

  // Key "ImprimeEmUmaLinha" of section "Impressao" (default true) of
  // "<current folder>/<executable file name with its extension>.ini", read
  // on every call.
  static bool GetImprimeEmUmaLinha();

  // "<exe folder>/Arquivos/Boleto/PDF/yyyy/mm/dd/" of today, created with
  // its parents (a folder that cannot be created is simply missing).
  static std::string GetDirBoletoPDF();

  // tfOk with the number as the validator writes it back, or tfErro with the
  // validator's message; an empty number passes. Never raises for a bad number.
  static TRetorno ValidarInscEst(const std::string& pIE, const std::string& pUF);

  // ======== NF-e and NFC-e (KWUMarvexACBrUtilNFe.cpp) ========
  // Owner: the NF-e family. To declare here: CreateTACBrNFePadrao,
  // CreateTACBrNFeParans, CreateTACBrNFeCfgEmpresa,
  // ConfiguracaoTACBrNFeCfgEmpresa, PathSchemasTACBrNFeVersaoDF,
  // ACBrNFeDANFEFRNew, ACBrNFeDANFEFREventoNew, ACBrNFeDANFCEFRNew,
  // ACBrNFeDANFCEFRNewParans, ACBrNFeDANFeESCPOSNew,
  // ConfiguracaoTACBrNFeDANFEFR, ConfiguracaoTACBrNFeDANFEFREvento,
  // ConfiguracaoTACBrNFeDANFCEFR (private members in the NF-e private section).

  // ======== CT-e and MDF-e (KWUMarvexACBrUtilCTe.cpp) ========
  // The transport documents follow the NF-e step for step: base settings
  // first, then the company's settings over them. Neither has a CSC: the
  // creators accept one and apply none.

  // The loose-parameter creator with empty certificate, CSC and CSRT.
  static std::unique_ptr<TACBrCTe> CreateTACBrCTePadrao(TEnumModeloDocumento pModelo);
  static std::unique_ptr<TACBrMDFe> CreateTACBrMDFePadrao(TEnumModeloDocumento pModelo);

  // The company creator on a temporary company in "AM" with this
  // certificate and the default document folder; the CT-e's record also
  // keeps the CSC and its id as its token, which nothing reads.
  static std::unique_ptr<TACBrCTe> CreateTACBrCTeParans(
      TEnumModeloDocumento pModelo, const std::string& pPathCertificado,
      const std::string& pSenhaCertificado, const std::string& pNumeroSerieCertificado,
      const std::string& pCSC, const std::string& pIdCSC, Integer pIdCSRT,
      const std::string& pCSRT);
  static std::unique_ptr<TACBrMDFe> CreateTACBrMDFeParans(
      TEnumModeloDocumento pModelo, const std::string& pPathCertificado,
      const std::string& pSenhaCertificado, const std::string& pNumeroSerieCertificado,
      const std::string& pCSC, const std::string& pIdCSC, Integer pIdCSRT,
      const std::string& pCSRT);

  // A component with the base settings and the company's certificate, then
  // the company's configuration. A missing company raises "Configurações da
  // empresa não definidas!".
  static std::unique_ptr<TACBrCTe> CreateTACBrCTeCfgEmpresa(TEnumModeloDocumento pModelo,
                                                            const TCfgEmpresa* pCfgEmpresa,
                                                            Integer pIdCSRT,
                                                            const std::string& pCSRT);
  static std::unique_ptr<TACBrMDFe> CreateTACBrMDFeCfgEmpresa(TEnumModeloDocumento pModelo,
                                                              const TCfgEmpresa* pCfgEmpresa,
                                                              Integer pIdCSRT,
                                                              const std::string& pCSRT);

  // The company's certificate, CSRT and web services, with the environment
  // of the document's own record (WebServiceCTe or WebServiceMDFe) over the
  // general one; files saved and sorted by company, model and date into the
  // company's folder; the schemas of that environment. A missing company
  // raises "Configurações da empresa não definidas!", then a missing
  // component "ACBrCTe não informado!" or "ACBrMDFe não informado!".
  static void ConfiguracaoTACBrCTeCfgEmpresa(TACBrCTe* ACBrCTe, TEnumModeloDocumento pModelo,
                                             const TCfgEmpresa* pCfgEmpresa, Integer pIdCSRT,
                                             const std::string& pCSRT);
  static void ConfiguracaoTACBrMDFeCfgEmpresa(TACBrMDFe* ACBrMDFe, TEnumModeloDocumento pModelo,
                                              const TCfgEmpresa* pCfgEmpresa, Integer pIdCSRT,
                                              const std::string& pCSRT);

  // The schema folder under the exe folder, ending in a separator: the first
  // of Schemas/<CTe|MDFe>/ve<digits> and Schemas/ve<digits> that exists, else
  // Schemas/<CTe|MDFe>; in homologation its "_homologacao" twin when that exists.
  static std::string PathSchemasTACBrCTeVersaoDF(TpcnTipoAmbiente pAmbiente, TVersaoCTe pVersao);
  static std::string PathSchemasTACBrMDFeVersaoDF(TpcnTipoAmbiente pAmbiente,
                                                  TVersaoMDFe pVersao);

  // A new printer, made the component's DACTE or DAMDFE, then configured as
  // below. The caller owns it. A missing component raises "ACBrCTe não
  // informado!" or "ACBrMDFe não informado!"; when the configuration fails
  // the component gets back the printer it had.
  static std::unique_ptr<TACBrCTeDACTEFR> ACBrCTeDACTEFRNew(TACBrCTe* ACBrCTe,
                                                            const TCfgEmpresa* pCfgEmpresa,
                                                            const std::string& pImpressora,
                                                            bool pSetImpressora, bool pEhPrevia);
  static std::unique_ptr<TACBrCTeDACTEFR> ACBrCTeDACTEFREventoNew(TACBrCTe* ACBrCTe,
                                                                  const TCfgEmpresa* pCfgEmpresa,
                                                                  const std::string& pImpressora,
                                                                  bool pSetImpressora);
  static std::unique_ptr<TACBrMDFeDAMDFEFR> ACBrMDFeDAMDFEFRNew(TACBrMDFe* ACBrMDFe,
                                                                const TCfgEmpresa* pCfgEmpresa,
                                                                const std::string& pImpressora,
                                                                bool pSetImpressora,
                                                                bool pEhPrevia);

  // The company's DACTE settings (ImpressaoCTe): logo, watermark of a
  // preview, credit, PDF folder, a printer that really prints (only with
  // pSetImpressora), silent templates of the orientation, receipt stub,
  // copies and the margins given. A missing printer raises "ACBrCTeDACTEFR
  // não informado!", then a missing company "Configurações da empresa não
  // definidas!".
  static void ConfiguracaoTACBrCTeDACTEFR(TACBrCTeDACTEFR* ACBrCTeDACTEFR,
                                          const TCfgEmpresa* pCfgEmpresa,
                                          const std::string& pImpressora, bool pSetImpressora,
                                          bool pEhPrevia);
  // As above without a watermark, then portrait and one copy whatever the
  // record says.
  static void ConfiguracaoTACBrCTeDACTEFREvento(TACBrCTeDACTEFR* ACBrCTeDACTEFR,
                                                const TCfgEmpresa* pCfgEmpresa,
                                                const std::string& pImpressora,
                                                bool pSetImpressora);
  // The DACTE's settings from ImpressaoMDFe, with no receipt stub and no
  // voiding template. A missing printer raises "ACBrMDFeDAMDFEFR não
  // informado!", then a missing company "Configurações da empresa não definidas!".
  static void ConfiguracaoTACBrMDFeDAMDFEFR(TACBrMDFeDAMDFEFR* ACBrMDFeDAMDFEFR,
                                            const TCfgEmpresa* pCfgEmpresa,
                                            const std::string& pImpressora, bool pSetImpressora,
                                            bool pEhPrevia);

  // ======== NFS-e (KWUMarvexACBrUtilNFSe.cpp) ========
  // Owner: the NFS-e family. To declare here: ACBrNFSeXNew,
  // ConfiguracaoTACBrNFSeXCfgEmpresa, ACBrNFSeXDANFSeFRNew,
  // ConfiguracaoTACBrNFSeXDANFSeFR, CreateTACBrNFSeXCfgEmpresa,
  // CreateTACBrNFSeXPadrao, CreateTACBrNFSeXParans, PathSchemasTACBrNFSeX.

  // ======== Boletos (KWUMarvexACBrUtilBoleto.cpp) ========
  // Owner: the boleto family. To declare here: ACBrBoletoNew,
  // ConfiguracaoTACBrBoletoContaBancaria, ACBrBoletoFCFRNew.

  // ======== SAT, POS printer and devices (KWUMarvexACBrUtilSAT.cpp) ========
  // Owner: the device family. To declare here: ACBrDeviceNew,
  // ConfiguracaoTACBrBALCfgDevice, ACBrBALNew, ConfiguracaoTACBrCHQCfgDevice,
  // ACBrCHQNew, ConfiguracaoTACBrLCBCfgDevice, ACBrLCBNew,
  // ConfiguracaoACBrETQImpressora, ACBrETQNew, SetModeloACBrPosPrinter,
  // ACBrPosPrinterNew, ConfiguracaoTACBrSATCfgSAT, ConfiguracaoTACBrSATCfgEmpresa,
  // ConfiguracaoTACBrSATCfgSATCfgEmpresa, ACBrSATNew, ACBrSATExtratoESCPOSNew,
  // ConfiguracaoTACBrSATWSCfgEmpresa, ACBrSATWSNew, SATEmProcessamento.

  // ======== PAF-ECF, Bloco X and look-ups (KWUMarvexACBrUtilPAF.cpp) ========
  // Owner: the PAF family. To declare here: ACBrPAFNew, ACBrPAFNew2,
  // ACBrBlocoXNew, ConfiguracaoTACBrBlocoXCfgEmpresa, ACBrConsultaCNPJNew,
  // ConfiguracaoTACBrConsultaCNPJCfgEmpresa, ACBrConsultaCPFNew,
  // ConfiguracaoTACBrConsultaCPFCfgEmpresa.

 private:
  // Tests reach the private members through a specialisation of their own.
  template <class>
  friend struct TAcessoPrivado;

  // ======== Common frame: what the families share ========

  // The fixed settings every component of the factory gets.
  static TSSLLib GetSSLLib();                          // libWinCrypt
  static TSSLCryptLib GetSSLCryptLib();                // cryWinCrypt
  static TSSLHttpLib GetSSLHttpLib();                  // httpWinHttp
  static TSSLXmlSignLib GetSSLXmlSignLib();            // xsMsXml
  static TSSLType GetSSLType();                         // LT_all
  static TTimeZoneModoDeteccao GetTimeZoneModoDeteccao();  // tzPCN
  static std::string GetNomeEmpresaResponsavel();      // "marvex"

  // Creates the twelve working folders under the exe folder (Arquivos,
  // Boleto, Boleto/Remessa, Boleto/Retorno, today's boleto PDF folder, Logs,
  // images, images/LogoBoleto and its Colorido and PretoBranco, Report,
  // Report/DAV). Existing folders are left as they are; nothing is reported.
  static void CriarDiretorios();
  // "<exe folder>/Arquivos/", the default document folder.
  static std::string GetDirArquivos();

  // The four fixed libraries into general settings; a missing object raises
  // "Configurações Gerais não informado!".
  static void ConfiguracaoSSLGeral(TGeralConf* pGeral);
  // ConfiguracaoSSLGeral, then the PFX path (through the 8-bit code page) and
  // the password (8-bit). The serial number is accepted and not applied.
  // Missing objects raise "Configurações Gerais não informado!" or
  // "Configurações do Certificado não informado!".
  static void ConfiguracaoCertificado(TGeralConf* pGeral, TCertificadosConf* pCertificados,
                                      const std::string& pCaminho, const std::string& pSenha,
                                      const std::string& pNumSerie);
  // CSC and its id; a missing object raises "Configurações Gerais da NFe não informado!".
  static void ConfiguracaoCSC(TGeralConfNFe* pGeral, const std::string& pCSC,
                              const std::string& pIdCSC);
  // CSRT and its id; a missing object raises "Objeto de Configurações do
  // Responsável Técnico não informado!".
  static void ConfiguracaoRespTec(TRespTecConf* pRespTec, Integer pIdCSRT, const std::string& pCSRT);
  // The company's state and environment, no preview, the model's time-out in
  // milliseconds (NFC-e and NF-e their own, zero included; the others the
  // general one, 60000 when 0 or less), the fixed time zone, an empty proxy
  // and the fixed TLS versions. Missing objects raise "WebServices não
  // informado!", then "Configurações da empresa não definidas!"; an
  // environment other than 0 and 1 raises the enumeration's error.
  static void ConfiguracaoWebServices(TWebServicesConf* pWebServices, const TCfgEmpresa* pCfgEmpresa,
                                      TEnumModeloDocumento pModelo);

  // ======== NF-e and NFC-e: private members ========
  // Owner: the NF-e family (CreateTACBrNFeBase, GetVersaoQRCode,
  // GetCamposFatObrigatorios, the three GetDataVigencia..., GetArquivoRelatorioDANFCe,
  // GetArquivoRelatorioDANFeNM).

  // ======== CT-e and MDF-e: private members ========

  // A new component with the base settings: the working folders made, the
  // layout version, nothing saved, production schemas, the default document
  // folder, this certificate and CSRT. The CSC is accepted and not used.
  static std::unique_ptr<TACBrCTe> CreateTACBrCTeBase(const std::string& pPathCertificado,
                                                      const std::string& pSenhaCertificado,
                                                      const std::string& pNumeroSerieCertificado,
                                                      const std::string& pCSC,
                                                      const std::string& pIdCSC, Integer pIdCSRT,
                                                      const std::string& pCSRT);
  static std::unique_ptr<TACBrMDFe> CreateTACBrMDFeBase(const std::string& pPathCertificado,
                                                        const std::string& pSenhaCertificado,
                                                        const std::string& pNumeroSerieCertificado,
                                                        const std::string& pCSC,
                                                        const std::string& pIdCSC,
                                                        Integer pIdCSRT, const std::string& pCSRT);

  // ======== NFS-e: private members ========
  // Owner: the NFS-e family (GetSSLTypeNFSe).

  // ======== Boletos: private members ========
  // Owner: the boleto family (GetArquivoRelatorioBoleto).

  // ======== SAT, POS printer and devices: private members ========
  // Owner: the device family (ConfiguracaoTACBrDeviceCfgDevice).
};

}  // namespace marvex
