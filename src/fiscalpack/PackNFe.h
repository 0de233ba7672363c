#pragma once
// The pack's electronic-invoice component `TACBrNFe` (NF-e, model 55, and
// NFC-e, model 65) with its configuration objects, and the printers of its
// printed forms: the report-engine DANFE (`TACBrNFeDANFEFR`, also for event
// and voiding reports), the report-engine DANFCe (`TACBrNFeDANFCEFR`, also for
// manually issued notes) and the ESC/POS receipt (`TACBrNFeDANFeESCPOS`).
//
// Like the rest of our pack they hold settings only: nothing is built, sent
// or printed. A component refers to another (the invoice to its printer, the
// receipt to its POS printer) by a plain pointer that owns nothing.

#include <string>

#include "fiscalpack/PackBase.h"
#include "fiscalpack/PackDispositivos.h"
#include "fiscalpack/PackTiposDFe.h"
#include "fiscalpack/PackTiposNFe.h"
#include "platform/Types.h"

namespace marvex {

// --- Types of the printed forms ---------------------------------------------

// The layout of a printed invoice; tiSemGeracao, the pack's default, prints
// nothing until one is chosen.
enum class TpcnTipoImpressao : uint8_t { tiSemGeracao, tiRetrato, tiPaisagem, tiNFCe };

// How quantities and unit prices are formatted: by a number of decimal
// places or by a mask.
enum class TDetFormato : uint8_t { tdetInteger, tdetMascara };

// Where a receipt shows a product's additional information.
enum class TinfAdcProd : uint8_t { infNenhum, infDescricao, infSeparadamente };

// How a receipt shows the approximate taxes: in the totals, apart, or not at all.
enum class TpcnTributos : uint8_t { trbNormal, trbSeparadamente, trbNenhum };

// --- Text codes of the layout types ---------------------------------------

// "55" or "65".
std::string ModeloDFToStr(TpcnModeloDF pModelo);
// "4.00".
std::string VersaoDFToStr(TpcnVersaoDF pVersao);
// The layout version of a text ("4.00"); any other text raises Exception.
TpcnVersaoDF StrToVersaoDF(const std::string& pVersao);
// The QR-code version of "0", "1" or "2"; any other text raises Exception.
TpcnVersaoQrCode StrToVersaoQrCode(const std::string& pVersao);

// --- Configuration of the invoice component ---------------------------------

// Where the invoice component keeps its files: besides the base folders, one
// for the invoices, one for voided number ranges and one for events, and
// whether events and only the processed invoices are kept.
struct TArquivosConfNFe : TArquivosConf {
  bool SalvarEvento = false;
  bool EmissaoPathNFe = false;  // sort the invoices by their emission date
  bool SalvarApenasNFeProcessadas = false;
  std::string PathNFe;
  std::string PathInu;
  std::string PathEvento;
};

using TConfiguracoesNFe = TConfiguracoes<TGeralConfNFe, TArquivosConfNFe>;

class TACBrNFeDANFEClass;

// The NF-e and NFC-e component: its settings and the printer of its printed
// form (a link; the caller owns the printer).
class TACBrNFe : public TComponent {
 public:
  using TComponent::TComponent;

  TConfiguracoesNFe Configuracoes;
  TACBrNFeDANFEClass* DANFE = nullptr;
};

// --- Printers ---------------------------------------------------------------

// What every printer of an invoice shares: the credit texts, where the PDF
// files go, the printer and the dialogs, copies, margins (millimetres), the
// layout and the totals.
class TACBrNFeDANFEClass : public TComponent {
 public:
  using TComponent::TComponent;

  TACBrNFe* ACBrNFe = nullptr;  // the invoice component printed (a link)
  std::string Sistema;          // the issuing system's credit line
  std::string Site;
  bool ImprimeCodigoEan = false;
  bool UsaSeparadorPathPDF = false;  // PDF files in a folder per document
  std::string PathPDF;
  std::string Impressora;  // empty: the system's default printer
  bool MostraSetup = false;
  bool MostraPreview = true;
  bool MostraStatus = true;
  Integer NumCopias = 1;
  TpcnTipoImpressao TipoDANFE = TpcnTipoImpressao::tiSemGeracao;
  double MargemInferior = 0.7;
  double MargemSuperior = 0.7;
  double MargemEsquerda = 0.7;
  double MargemDireita = 0.7;
  bool ImprimeTotalLiquido = false;
  bool ExpandeLogoMarca = false;
};

// The report-engine printer of the NF-e (DANFE) and of its events and voided
// ranges: the report templates (".fr3" files) and the engine's options.
class TACBrNFeDANFEFR : public TACBrNFeDANFEClass {
 public:
  using TACBrNFeDANFEClass::TACBrNFeDANFEClass;

  // The report engine's options: silent mode shows no dialog and no error box.
  struct TEngineOptions {
    bool SilentMode = false;
  };
  struct TReport {
    TEngineOptions EngineOptions;
  };
  // The data module that holds the printer's report.
  struct TDataModule {
    TReport frxReport;
  };

  std::string MarcaDaguaMSG;  // a watermark across every page
  std::string FastFile;       // the invoice's template
  std::string FastFileEvento;
  std::string FastFileInutilizacao;
  TPosRecibo PosCanhoto = TPosRecibo::prCabecalho;
  bool IncorporarBackgroundPdf = true;
  bool IncorporarFontesPdf = true;
  bool ImprimeDetalhamentoEspecifico = true;

  // The data module of the report; the report engine's options live there.
  TDataModule* dmDanfe() { return &FdmDanfe; }
  const TDataModule* dmDanfe() const { return &FdmDanfe; }

 private:
  TDataModule FdmDanfe;
};

// The report-engine printer of the NFC-e (DANFCe) and of manually issued
// notes: the DANFE's settings with the consumer receipt's templates.
class TACBrNFeDANFCEFR : public TACBrNFeDANFEFR {
 public:
  using TACBrNFeDANFEFR::TACBrNFeDANFEFR;
};

// The ESC/POS receipt of the NFC-e, printed through a POS printer (a link).
class TACBrNFeDANFeESCPOS : public TACBrNFeDANFEClass {
 public:
  using TACBrNFeDANFEClass::TACBrNFeDANFEClass;

  // How quantities and unit prices are written.
  struct TCasasDecimais {
    TDetFormato Formato = TDetFormato::tdetInteger;
    std::string MaskqCom = ",0.0000";
    std::string MaskvUnCom = ",0.0000";
  };

  TACBrPosPrinter* PosPrinter = nullptr;
  TCasasDecimais CasasDecimais;
  TinfAdcProd ExibeInforAdicProduto = TinfAdcProd::infNenhum;
  bool ExibeResumoRodape = false;  // summary of the items in the footer
  bool Cancelada = false;
  bool ViaConsumidor = false;
  TpcnTributos ImprimeTributos = TpcnTributos::trbNormal;
  bool ImprimeEmUmaLinha = false;  // each item on one line
  bool ImprimeDescAcrescItem = false;
};

}  // namespace marvex
