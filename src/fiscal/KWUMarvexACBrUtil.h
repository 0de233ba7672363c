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
#include "fiscalpack/PackBoleto.h"
#include "fiscalpack/PackCTe.h"
#include "fiscalpack/PackDispositivos.h"
#include "fiscalpack/PackHTTP.h"
#include "fiscalpack/PackNFSe.h"
#include "fiscalpack/PackNFe.h"
#include "fiscalpack/PackPAF.h"
#include "fiscalpack/PackSAT.h"
#include "model/cfg/KWUCfgDevice.h"
#include "model/cfg/KWUCfgEmpresa.h"
#include "model/cfg/KWUCfgSAT.h"
#include "model/enum/KWUEnumeradores.h"
#include "model/records/KWUContaBancaria.h"
#include "model/records/KWUImpressora.h"
#include "model/records/KWURetorno.h"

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
  // Both entries show the URL masked and cut at 4 KiB as the log writes it
  // (URLParaLog) and the document only as far as it was masked whole: cut at
  // 64 KiB as the log writes it, or withheld with its size, type and why
  // (CorpoParaLog).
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
  // on every call by LeBooleano (common/KWULeitorConfiguracoes.h): a value
  // that is no integer, or a file that cannot be used, gives true, logged.
  static bool GetImprimeEmUmaLinha();

  // "<exe folder>/Arquivos/Boleto/PDF/yyyy/mm/dd/" of today, created with
  // its parents (a folder that cannot be created is simply missing).
  static std::string GetDirBoletoPDF();

  // tfOk with the number as the validator writes it back, or tfErro with the
  // validator's message; an empty number passes. Never raises for a bad number.
  static TRetorno ValidarInscEst(const std::string& pIE, const std::string& pUF);

  // ======== NF-e and NFC-e (KWUMarvexACBrUtilNFe.cpp) ========
  // `pModelo` is mdNFe or mdNFCe; any other model builds an NFC-e component
  // with the general web-service time-out.

  // CreateTACBrNFeParans with no certificate, CSC or CSRT.
  static std::unique_ptr<TACBrNFe> CreateTACBrNFePadrao(TEnumModeloDocumento pModelo);
  // CreateTACBrNFeCfgEmpresa for a company of state "AM" with this
  // certificate and CSC, saving under the default document folder.
  static std::unique_ptr<TACBrNFe> CreateTACBrNFeParans(TEnumModeloDocumento pModelo,
                                                        const std::string& pPathCertificado,
                                                        const std::string& pSenhaCertificado,
                                                        const std::string& pNumeroSerieCertificado,
                                                        const std::string& pCSC,
                                                        const std::string& pIdCSC, Integer pIdCSRT,
                                                        const std::string& pCSRT);
  // A new component with the base settings (working folders created), then
  // the company's settings over them. A missing company raises
  // "Configurações da empresa não definidas!".
  static std::unique_ptr<TACBrNFe> CreateTACBrNFeCfgEmpresa(TEnumModeloDocumento pModelo,
                                                            const TCfgEmpresa* pCfgEmpresa,
                                                            Integer pIdCSRT,
                                                            const std::string& pCSRT);
  // The company's certificate, CSC, web services (state, environment, the
  // model's time-out), CSRT, model, file options and folders (its PathSalvar).
  // Raises "Configurações da empresa não definidas!", then "ACBrNFe não
  // informado!".
  static void ConfiguracaoTACBrNFeCfgEmpresa(TACBrNFe* ACBrNFe, TEnumModeloDocumento pModelo,
                                             const TCfgEmpresa* pCfgEmpresa, Integer pIdCSRT,
                                             const std::string& pCSRT);
  // "<exe folder>/Schemas/<model>/ve<version digits>/" when that folder
  // exists, else the NF-e's (NFC-e only), else "<exe folder>/Schemas/ve<v>/"
  // (not checked); in homologation its "_homologacao" twin when that exists.
  static std::string PathSchemasTACBrNFeVersaoDF(TpcnTipoAmbiente pAmbiente,
                                                 TEnumModeloDocumento pModeloDF,
                                                 TpcnVersaoDF pVersao, bool pUsaNT_2018_005,
                                                 bool pUsaNT_2020_006);

  // The printer factories make their printer the `DANFE` of `ACBrNFe`; the
  // printer still belongs to the caller. A missing component raises "ACBrNFe
  // não informado!" before anything is done, and a printer whose
  // configuration fails leaves `ACBrNFe` with the printer it had.

  // A DANFE configured by ConfiguracaoTACBrNFeDANFEFR (working folders created).
  static std::unique_ptr<TACBrNFeDANFEFR> ACBrNFeDANFEFRNew(TACBrNFe* ACBrNFe,
                                                            const TCfgEmpresa* pCfgEmpresa,
                                                            const std::string& pImpressora,
                                                            bool pSetImpressora, bool pEhPrevia);
  // A DANFE for event reports, configured by ConfiguracaoTACBrNFeDANFEFREvento.
  static std::unique_ptr<TACBrNFeDANFEFR> ACBrNFeDANFEFREventoNew(TACBrNFe* ACBrNFe,
                                                                  const TCfgEmpresa* pCfgEmpresa,
                                                                  const std::string& pImpressora,
                                                                  bool pSetImpressora);
  // A DANFCe configured by ConfiguracaoTACBrNFeDANFCEFR (working folders created).
  static std::unique_ptr<TACBrNFeDANFCEFR> ACBrNFeDANFCEFRNew(TACBrNFe* ACBrNFe,
                                                              const TCfgEmpresa* pCfgEmpresa,
                                                              const std::string& pImpressora,
                                                              bool pSetImpressora, bool pEhPrevia,
                                                              bool pEhNotaManual);
  // ACBrNFeDANFCEFRNew for a company whose printing settings are the
  // defaults: PDF files in "<exe folder>/PDF/", one copy, net total printed.
  static std::unique_ptr<TACBrNFeDANFCEFR> ACBrNFeDANFCEFRNewParans(TACBrNFe* ACBrNFe,
                                                                    const std::string& pImpressora,
                                                                    bool pSetImpressora,
                                                                    bool pEhPrevia,
                                                                    bool pEhNotaManual);
  // An NFC-e receipt printed through `ACBrPosPrinter` (a link, may be null),
  // with the fixed receipt settings and the one-line flag of the printed
  // forms' settings file. No folder is created.
  static std::unique_ptr<TACBrNFeDANFeESCPOS> ACBrNFeDANFeESCPOSNew(
      TACBrNFe* ACBrNFe, TACBrPosPrinter* ACBrPosPrinter);

  // The company's printing settings of the NF-e: credits, PDF folder, the
  // printer (chosen only when `pSetImpressora`; empty when none can print),
  // the template of its layout (LayoutDANFE when given), receipt position,
  // copies, margins (decimal comma; 0 when unreadable, unchanged when empty),
  // silent report engine; a preview gets the watermark. Raises
  // "ACBrNFeDANFEFR não informado!", then "Configurações da empresa não
  // definidas!"; a receipt position outside its type raises its conversion's error.
  static void ConfiguracaoTACBrNFeDANFEFR(TACBrNFeDANFEFR* ACBrNFeDANFEFR,
                                          const TCfgEmpresa* pCfgEmpresa,
                                          const std::string& pImpressora, bool pSetImpressora,
                                          bool pEhPrevia);
  // ConfiguracaoTACBrNFeDANFEFR without preview, then portrait and one copy.
  static void ConfiguracaoTACBrNFeDANFEFREvento(TACBrNFeDANFEFR* ACBrNFeDANFEFR,
                                                const TCfgEmpresa* pCfgEmpresa,
                                                const std::string& pImpressora,
                                                bool pSetImpressora);
  // The company's printing settings of the NFC-e: credits, PDF folder, the
  // printer (chosen, and both names logged, only when `pSetImpressora`), the
  // consumer receipt's or the manual note's template (A4 when a printer was
  // asked for by name), portrait, copies. `pEhPrevia` changes nothing.
  // Raises "ACBrNFeDANFCEFR não informado!", then "Configurações da empresa
  // não definidas!".
  static void ConfiguracaoTACBrNFeDANFCEFR(TACBrNFeDANFCEFR* ACBrNFeDANFCEFR,
                                           const TCfgEmpresa* pCfgEmpresa,
                                           const std::string& pImpressora, bool pSetImpressora,
                                           bool pEhPrevia, bool pEhNotaManual);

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
  static std::unique_ptr<TACBrCTe> CreateTACBrCTeParans(TEnumModeloDocumento pModelo,
                                                        const std::string& pPathCertificado,
                                                        const std::string& pSenhaCertificado,
                                                        const std::string& pNumeroSerieCertificado,
                                                        const std::string& pCSC,
                                                        const std::string& pIdCSC, Integer pIdCSRT,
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
  static std::string PathSchemasTACBrMDFeVersaoDF(TpcnTipoAmbiente pAmbiente, TVersaoMDFe pVersao);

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

  // Working folders, then a new NFS-e component with owner `pOwner`,
  // configured by the company record when there is one, logging through
  // ACBrGravarLog. A proxy record, when given, is applied (its port as
  // decimal text) with a 45-second time-out. With `pDANFE` the component
  // gets a DANFSe printer of its own (no printer name chosen).
  static std::unique_ptr<TACBrNFSeX> ACBrNFSeXNew(TComponent* pOwner,
                                                  const TCfgEmpresa* pCfgEmpresa,
                                                  const TCfgProxy* pCfgProxy, bool pDANFE);
  // Applies the company's certificate, municipality, environment, issuer and
  // folders. Refuses, before changing anything and in this order, a missing
  // record, a missing component, and a blank certificate serial number,
  // municipal registration, municipality or company name (each message
  // ends with the company's CNPJ). A municipality code that is not an
  // integer raises EConvertError; one whose first two digits are no state,
  // the state enumeration's error.
  static void ConfiguracaoTACBrNFSeXCfgEmpresa(TACBrNFSeX* ACBrNFSeX,
                                               const TCfgEmpresa* pCfgEmpresa);
  // A new DANFSe printer (no owner) of the component, configured by
  // ConfiguracaoTACBrNFSeXDANFSeFR; it is not attached to the component. A
  // missing component raises "ACBrNFSeX não informado!".
  static std::unique_ptr<TACBrNFSeXDANFSeFR> ACBrNFSeXDANFSeFRNew(TACBrNFSeX* ACBrNFSeX,
                                                                  const TCfgEmpresa* pCfgEmpresa,
                                                                  const std::string& pImpressora,
                                                                  bool pSetImpressora);
  // Logos, credit text, site, PDF folder (the company's, else
  // Arquivos/PDF/NFSe/), the printer (only with `pSetImpressora`, and only
  // one that really prints), no dialogs, the portrait template, copies and
  // the margins given (a margin that is no number becomes 0). A missing
  // printer raises "ACBrNFSeXDANFSeFR não informado!".
  static void ConfiguracaoTACBrNFSeXDANFSeFR(TACBrNFSeXDANFSeFR* ACBrNFSeXDANFSeFR,
                                             const TCfgEmpresa* pCfgEmpresa,
                                             const std::string& pImpressora, bool pSetImpressora);
  // ACBrNFSeXNew with the company and an empty proxy, then a one-minute
  // time-out and the company applied once more. A missing record raises
  // "Configurações da empresa não definidas!". `pModelo`, `pIdCSRT` and
  // `pCSRT` are not used.
  static std::unique_ptr<TACBrNFSeX> CreateTACBrNFSeXCfgEmpresa(TEnumModeloDocumento pModelo,
                                                                const TCfgEmpresa* pCfgEmpresa,
                                                                Integer pIdCSRT,
                                                                const std::string& pCSRT);
  // ACBrNFSeXNew with no owner, company, proxy or printer.
  static std::unique_ptr<TACBrNFSeX> CreateTACBrNFSeXPadrao(TEnumModeloDocumento pModelo);
  // CreateTACBrNFSeXCfgEmpresa on a company made of the certificate, the CSC
  // and the Arquivos folder. Such a company has no municipal registration,
  // so this always raises "Inscrição Municipal não informada no
  // VUDezozedeve para o CNPJ .".
  static std::unique_ptr<TACBrNFSeX> CreateTACBrNFSeXParans(
      TEnumModeloDocumento pModelo, const std::string& pPathCertificado,
      const std::string& pSenhaCertificado, const std::string& pNumeroSerieCertificado,
      const std::string& pCSC, const std::string& pIdCSC, Integer pIdCSRT,
      const std::string& pCSRT);
  // The schema folder beside the executable: Schemas/NFSe/ when it exists,
  // else NFSeConfig/Schemas/; in homologation the "_homologacao" twin of the
  // chosen folder when that one exists.
  static std::string PathSchemasTACBrNFSeX(TpcnTipoAmbiente pAmbiente);

  // ======== Boletos (KWUMarvexACBrUtilBoleto.cpp) ========
  // The boleto component and its printer are not linked here: the caller
  // links them.

  // Creates the working folders, then a boleto component for production
  // with the remittance and return folders ("<exe>/Boleto/Remessa/" and
  // "<exe>/Boleto/Retorno/"), reading the cedent and the whole "nosso
  // número" from return files, the standard message printed and remittance
  // files without accents; configured from `pContaBancaria` when one is given
  // (an error there passes to the caller and no component is returned).
  static std::unique_ptr<TACBrBoleto> ACBrBoletoNew(const TContaBancaria* pContaBancaria);

  // Applies the account to the component: remittance layout, the cedent
  // from the holder and its first address, the bank from the bank code, the
  // agency, account and agreement codes and the portfolio's rules. Refuses a
  // missing component ("ACBrBoleto não informado!"), account ("Conta Bancaria
  // não informado!"), holder ("Titular da Conta Bancaria não informado!") or
  // a blank wallet ("Carteira da Conta Bancaria não informada!") before
  // changing anything. A holder without addresses raises the list's index
  // error, and a bank code outside the known banks or not numeric the bank
  // error, with the cedent already partly set.
  static void ConfiguracaoTACBrBoletoContaBancaria(TACBrBoleto* ACBrBoleto,
                                                   const TContaBancaria* pContaBancaria);

  // A FastReport boleto printer for the account: the colour or black-and-
  // white logo folder of the company's boleto settings, no dialogs, the
  // maker's name, the first usable of `pNomeImpressora` and the company's
  // boleto printer, the account's layout and template, thread mode and a
  // silent report engine. Refuses a missing account ("Conta Bancaria não
  // informado!"), then a missing company ("Configurações da empresa não
  // definidas!") before creating anything.
  static std::unique_ptr<TACBrBoletoFCFR> ACBrBoletoFCFRNew(const TContaBancaria* pContaBancaria,
                                                            const TCfgEmpresa* pCfgEmpresa,
                                                            const std::string& pNomeImpressora);

  // ======== SAT, POS printer and devices (KWUMarvexACBrUtilSAT.cpp) ========
  // The device procedures refuse a missing record ("Configurações do Device
  // não definidas!") and a missing component ("<component> não informado!")
  // before they change anything. Log files are dated:
  // "<exe folder>/Logs/yyyy/mm/dd/<component>.log" of the day of the call.

  // A new serial device configured from the record.
  static std::unique_ptr<TACBrDevice> ACBrDeviceNew(const TCfgDevice* pCfgDevice);

  // The scale's model (balNenhum raises "Modelo não informado!") and port,
  // then its serial device from the record.
  static void ConfiguracaoTACBrBALCfgDevice(TACBrBAL* ACBrBAL, TACBrBALModelo pModelo,
                                            const TCfgDevice* pCfgDevice);
  static std::unique_ptr<TACBrBAL> ACBrBALNew(TACBrBALModelo pModelo, const TCfgDevice* pCfgDevice);

  // The cheque printer's model and port, its serial device, then the driver's
  // settings file when one is named. chqNenhuma raises "Modelo não
  // informado!"; chqImpressoraECF is refused (it prints through the fiscal
  // printer's own service).
  static void ConfiguracaoTACBrCHQCfgDevice(TACBrCHQ* ACBrCHQ, TACBrCHQModelo pModelo,
                                            const TCfgDevice* pCfgDevice,
                                            const std::string& pArquivoBemaFiINI);
  static std::unique_ptr<TACBrCHQ> ACBrCHQNew(TACBrCHQModelo pModelo, const TCfgDevice* pCfgDevice,
                                              const std::string& pArquivoBemaFiINI);

  // The reader's suffix (cut off when not empty), no prefixes, its port and
  // its serial device. A record without a log file gets the dated
  // "ACBrLCB.log" written into its own ArqLOG: the caller's record changes.
  // A blank port raises "Porta não informado!".
  static void ConfiguracaoTACBrLCBCfgDevice(TACBrLCB* ACBrLCB, TCfgDevice* pCfgDevice,
                                            const std::string& pSufixo);
  static std::unique_ptr<TACBrLCB> ACBrLCBNew(TCfgDevice* pCfgDevice, const std::string& pSufixo);

  // The label printer's language, port, memory clearing, temperature, speed,
  // resolution and unit from the printer record. A missing record raises
  // "Configurações da impressora não definidas!".
  static void ConfiguracaoACBrETQImpressora(TACBrETQ* ACBrETQ, const TImpressora* pImpressora);
  static std::unique_ptr<TACBrETQ> ACBrETQNew(const TImpressora* pImpressora);

  // The POS printer's language and QR-code module width for the family's
  // printer model (Daruma also prints in code page 1252). A value outside the
  // model type changes nothing. A missing printer raises "ACBrPosPrinter não
  // informado!" (the SAT and query procedures likewise refuse a missing
  // component after their record checks: "ACBrSAT não informado!",
  // "ACBrSATWS não informado!").
  static void SetModeloACBrPosPrinter(TACBrPosPrinter* ACBrPosPrinter,
                                      TEnumModeloImpressora pModelo);
  // A new POS printer for the model at 115200 baud, with its bar-code and
  // spacing settings and the dated "ACBrPosPrinter.log"; the caller sets the port.
  static std::unique_ptr<TACBrPosPrinter> ACBrPosPrinterNew(TEnumModeloImpressora pModelo);

  // The SAT library, session checks, environment (test for the offline
  // emulator), code page, UTF-8 and layout version (at least 0.07). A missing
  // record raises "Configurações do SAT não definidas!".
  static void ConfiguracaoTACBrSATCfgSAT(TACBrSAT* ACBrSAT, const TCfgSAT* pCfgSAT);
  // The issuer's CNPJ; every CF-e file kept and sorted into the company's
  // folder. A missing record raises "Configurações da empresa não definidas!".
  static void ConfiguracaoTACBrSATCfgEmpresa(TACBrSAT* ACBrSAT, const TCfgEmpresa* pCfgEmpresa);
  // Both records (the SAT record is checked first), SAT record first.
  static void ConfiguracaoTACBrSATCfgSATCfgEmpresa(TACBrSAT* ACBrSAT, const TCfgSAT* pCfgSAT,
                                                   const TCfgEmpresa* pCfgEmpresa);
  // Creates the working folders and a SAT driver that keeps no files in
  // "<exe folder>/Arquivos/" and logs to the dated "ACBrSAT.log", then
  // applies the records that are given (either may be missing).
  static std::unique_ptr<TACBrSAT> ACBrSATNew(const TCfgSAT* pCfgSAT,
                                              const TCfgEmpresa* pCfgEmpresa);
  // A CF-e receipt on the given POS printer (none allowed), with its QR code,
  // the one-line flag of the printed forms' settings file and the credits.
  static std::unique_ptr<TACBrSATExtratoESCPOS> ACBrSATExtratoESCPOSNew(
      TACBrPosPrinter* ACBrPosPrinter);

  // The query's layout version "0.07", the company's security key and state,
  // nothing saved but into the dated log folder, OpenSSL and no proxy. A
  // missing record raises "Configurações da empresa não definidas!".
  static void ConfiguracaoTACBrSATWSCfgEmpresa(TACBrSATWS* ACBrSATWS,
                                               const TCfgEmpresa* pCfgEmpresa);
  // A query component logging through ACBrGravarLog, configured from the
  // company when one is given.
  static std::unique_ptr<TACBrSATWS> ACBrSATWSNew(const TCfgEmpresa* pCfgEmpresa);

  // Whether a SAT return code says the device is still busy: the 13 codes
  // 5098 to 18098 ending in 098, 9098 excepted.
  static bool SATEmProcessamento(Integer pCodigoDeRetorno);

  // ======== PAF-ECF, Bloco X and look-ups (KWUMarvexACBrUtilPAF.cpp) ========
  // A developer field "defaults" below: it takes its argument unchanged when
  // the argument is not blank once trimmed, else the developing company's
  // value in section "DesenvolvedorPAF" of the family settings file
  // (MarvexSettings.h): keys "cnpj", "razao_social", "ie", "im" and "uf" for
  // the PAF-ECF layout, the same keys ending in "_nfce" for the NFC-e one;
  // "" when the key is absent. There are no built-in values. The software's
  // fields have no defaults.
  // A refused identification raises after the component was made; the
  // component is then freed.

  // A PAF component that signs nothing, in the NFC-e layout when
  // `pLayoutPAFNFCe`, else the PAF-ECF one. Register Z2 from the developer
  // arguments, each defaulting to the chosen layout's settings; then
  // "CNPJ da empresa desenvolvedora do PAF-ECF não informado." and "Razão
  // Social da empresa desenvolvedora do PAF-ECF não informado." for a blank
  // CNPJ or legal name. Register Z3 from the software arguments; then "Número
  // do Laudo do PAF-ECF não informado.", "Nome comercial do PAF-ECF não
  // informado." and "Versão do PAF-ECF não informado.", in this order.
  static std::unique_ptr<TACBrPAF> ACBrPAFNew(
      const std::string& pDesenvCnpj, const std::string& pDesenvIE, const std::string& pDesenvIM,
      const std::string& pDesenvNome, const std::string& pDesenvUF, const std::string& pPAFECFNome,
      const std::string& pPAFECFVersao, const std::string& pPAFECFLaudo, bool pLayoutPAFNFCe);
  // A PAF component with the pack's defaults.
  static std::unique_ptr<TACBrPAF> ACBrPAFNew2();

  // A Bloco X component of requirements version 02.06. The developer's CNPJ
  // and legal name default to the PAF-ECF layout's settings (the
  // state and municipal registrations are accepted and not used). When
  // `pValidaDesenvolvedor`: "CNPJ da empresa desenvolvedora do PAF-ECF não
  // informado." and "Nome Empresarial (Razão Social) da empresa
  // desenvolvedora do PAF-ECF não informado.". When `pValidaPAFECF`, for a
  // blank accreditation number, name and version in this order: "Número do
  // credenciamento do PAF-ECF na unidade federativa que autorizou seu uso não
  // informado.", "Nome comercial do PAF-ECF não informado.", "Versão do
  // PAF-ECF não informado.". Then, with a company,
  // ConfiguracaoTACBrBlocoXCfgEmpresa.
  static std::unique_ptr<TACBrBlocoX> ACBrBlocoXNew(
      const std::string& pDesenvCnpj, const std::string& pDesenvIE, const std::string& pDesenvIM,
      const std::string& pDesenvNome, const std::string& pPAFECFNome,
      const std::string& pPAFECFVersao, const std::string& pPAFECFCredenciamento,
      bool pValidaDesenvolvedor, bool pValidaPAFECF, const TCfgEmpresa* pCfgEmpresa);
  // The company's certificate, its web services as for a document without a
  // model (the general time-out), every file saved and sorted by CNPJ,
  // model, year, month and day into the company's PathSalvar (trimmed, with a
  // trailing separator when not empty). Missing objects raise
  // "Configurações da empresa não definidas!", then "ACBrBlocoX não informado!".
  static void ConfiguracaoTACBrBlocoXCfgEmpresa(TACBrBlocoX* ACBrBlocoX,
                                                const TCfgEmpresa* pCfgEmpresa);

  // A CNPJ look-up configured by ConfiguracaoTACBrConsultaCNPJCfgEmpresa.
  static std::unique_ptr<TACBrConsultaCNPJ> ACBrConsultaCNPJNew();
  // No IBGE look-up and an empty proxy; a missing component raises
  // "ACBrConsultaCNPJ não informado!".
  static void ConfiguracaoTACBrConsultaCNPJCfgEmpresa(TACBrConsultaCNPJ* ACBrConsultaCNPJ);
  // A CPF look-up configured by ConfiguracaoTACBrConsultaCPFCfgEmpresa.
  static std::unique_ptr<TACBrConsultaCPF> ACBrConsultaCPFNew();
  // An empty proxy; a missing component raises "ACBrConsultaCPF não informado!".
  static void ConfiguracaoTACBrConsultaCPFCfgEmpresa(TACBrConsultaCPF* ACBrConsultaCPF);

 private:
  // Tests reach the private members through a specialisation of their own.
  template <class>
  friend struct TAcessoPrivado;

  // ======== Common frame: what the families share ========

  // The fixed settings every component of the factory gets.
  static TSSLLib GetSSLLib();                              // libWinCrypt
  static TSSLCryptLib GetSSLCryptLib();                    // cryWinCrypt
  static TSSLHttpLib GetSSLHttpLib();                      // httpWinHttp
  static TSSLXmlSignLib GetSSLXmlSignLib();                // xsMsXml
  static TSSLType GetSSLType();                            // LT_all
  static TTimeZoneModoDeteccao GetTimeZoneModoDeteccao();  // tzPCN
  static std::string GetNomeEmpresaResponsavel();          // "marvex"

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
  static void ConfiguracaoRespTec(TRespTecConf* pRespTec, Integer pIdCSRT,
                                  const std::string& pCSRT);
  // The company's state and environment, no preview, the model's time-out in
  // milliseconds (NFC-e and NF-e their own, zero included; the others the
  // general one, 60000 when 0 or less), the fixed time zone, an empty proxy
  // and the fixed TLS versions. Missing objects raise "WebServices não
  // informado!", then "Configurações da empresa não definidas!"; an
  // environment other than 0 and 1 raises the enumeration's error.
  static void ConfiguracaoWebServices(TWebServicesConf* pWebServices,
                                      const TCfgEmpresa* pCfgEmpresa, TEnumModeloDocumento pModelo);

  // Fills a new company record as the loose-parameter creators stand it in:
  // state `pUF`, this certificate (path, password, serial), CSC and its id,
  // and the default document folder.
  static void EmpresaParans(TCfgEmpresa& pEmpresa, const std::string& pUF,
                            const std::string& pPathCertificado,
                            const std::string& pSenhaCertificado,
                            const std::string& pNumeroSerieCertificado, const std::string& pCSC,
                            const std::string& pIdCSC);

  // A company's save folder as every family's components take it: trimmed,
  // with a '/' appended unless it is empty or already ends in '/' or '\\' (a
  // folder written on either system is left as it was).
  static std::string PastaSalvar(const std::string& pPathSalvar);

  // A printed form's margin from its record text: an empty text keeps
  // `pMargem`; any other is read as the users write decimals (Brazilian
  // settings: a comma before the decimals, no thousands separator, an
  // optional sign and exponent, surrounding blanks allowed), 0 when it is no
  // such number.
  static void LeMargem(const std::string& pTexto, double& pMargem);

  // ======== NF-e and NFC-e: private members ========

  // A new component with the base settings: layout 4.00, the default
  // document folder, production schemas of the NF-e, this certificate, CSC
  // and CSRT. Creates the working folders first.
  static std::unique_ptr<TACBrNFe> CreateTACBrNFeBase(const std::string& pPathCertificado,
                                                      const std::string& pSenhaCertificado,
                                                      const std::string& pNumeroSerieCertificado,
                                                      const std::string& pCSC,
                                                      const std::string& pIdCSC, Integer pIdCSRT,
                                                      const std::string& pCSRT);
  // The rejection-938 tag and the two technical-note flags, set the same way
  // by the base and the company's settings.
  struct TRegrasNFe {
    bool UsaNT_2018_005 = false;
    bool UsaNT_2020_006 = false;
  };
  static TRegrasNFe ConfiguracaoRegrasNFe(TGeralConfNFe& pGeral);
  // "2" for a blank state code, else the state's QR-code version.
  static std::string GetVersaoQRCode(const std::string& pUF);
  static bool GetCamposFatObrigatorios();  // true
  // The start moments of three rules of the national layout: each is the
  // moment of the call, so a rule is in force only when called at midnight.
  static TDateTime GetDataVigenciaRejeicao938();
  static TDateTime GetDataVigenciaNT2018005();
  static TDateTime GetDataVigenciaNT2020006();
  // "<exe folder>/Report/" followed by "DANFeNFCe_A4.fr3" (A4) or
  // "DANFeNFCe_Kelvor.fr3".
  static std::string GetArquivoRelatorioDANFCe(bool A4);
  // "<exe folder>/Report/" followed by "DANFeNM_A4.fr3" (A4) or "DANFeNM_Kelvor.fr3".
  static std::string GetArquivoRelatorioDANFeNM(bool A4);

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
                                                        const std::string& pIdCSC, Integer pIdCSRT,
                                                        const std::string& pCSRT);

  // ======== NFS-e: private members ========

  // The TLS versions of a municipality's web service: TLS 1.2 only for
  // 4202404, any version elsewhere.
  static TSSLType GetSSLTypeNFSe(Integer pCodigoMunicipio);

  // ======== Boletos: private members ========

  // The full path of the boleto template in "<exe>/Report/": the layout's
  // file ("Boleto.fr3", "BoletoCarne.fr3", "BoletoFatura.fr3",
  // "BoletoEntrega.fr3", or `pNomeArquivoPersonalizado` for
  // TEnumLayoutBoleto_Outro), "Boleto.fr3" when that file is missing, and
  // for every layout but TEnumLayoutBoleto_Outro the bank's own variant
  // ("<name>_<bank code padded to three>.fr3") when it exists. A custom name
  // that would leave the Report folder counts as missing.
  static std::string GetArquivoRelatorioBoleto(TEnumLayoutBoleto pLayoutBoleto,
                                               const std::string& pNomeArquivoPersonalizado,
                                               const std::string& pCodigoBanco);

  // ======== SAT, POS printer and devices: private members ========

  // Port (required: a blank one raises "Porta não informado!"), speed (9600
  // outside 50..4000000), framing and flow control; the counts and time-out
  // only when above 0; the record's log file, else the dated "ACBrDevice.log".
  static void ConfiguracaoTACBrDeviceCfgDevice(TACBrDevice* ACBrDevice,
                                               const TCfgDevice* pCfgDevice);
};

}  // namespace marvex
