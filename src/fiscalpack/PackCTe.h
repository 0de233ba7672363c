#pragma once
// The pack's transport-document components: the CT-e (electronic bill of
// lading) with its report-engine printer, the DACTE, and the MDF-e
// (electronic cargo manifest) with its report-engine printer, the DAMDFE.
// Settings only: nothing is built, signed, sent or printed.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "fiscalpack/PackBase.h"
#include "fiscalpack/PackTiposCTe.h"
#include "fiscalpack/PackTiposDFe.h"

namespace marvex {

// --- Layout versions as text ------------------------------------------------

namespace pack_cte_detalhe {
// One text per version the types declare; fiscal/KWUMarvexACBrUtilCTe.cpp checks
// that they hold every one (the check lives in the family's engine, above the pack).
inline constexpr std::array<std::pair<TVersaoCTe, std::string_view>, 1> kVersoesCTe{{
    {TVersaoCTe::ve400, "4.00"},
}};
inline constexpr std::array<std::pair<TVersaoMDFe, std::string_view>, 1> kVersoesMDFe{{
    {TVersaoMDFe::ve300, "3.00"},
}};

template <class T, size_t N>
constexpr std::optional<T> DoTexto(const std::array<std::pair<T, std::string_view>, N>& pTabela,
                                   std::string_view pTexto) {
  for (const auto& [valor, texto] : pTabela)
    if (texto == pTexto) return valor;
  return std::nullopt;
}

template <class T, size_t N>
constexpr std::string_view ParaTexto(const std::array<std::pair<T, std::string_view>, N>& pTabela,
                                     T pValor) {
  for (const auto& [valor, texto] : pTabela)
    if (valor == pValor) return texto;
  return {};
}
}  // namespace pack_cte_detalhe

// The layout version's text ("4.00"); its reading back gives nothing for a
// text the pack does not know.
constexpr std::string_view VersaoCTeToStr(TVersaoCTe pVersao) {
  return pack_cte_detalhe::ParaTexto(pack_cte_detalhe::kVersoesCTe, pVersao);
}
constexpr std::optional<TVersaoCTe> StrToVersaoCTe(std::string_view pTexto) {
  return pack_cte_detalhe::DoTexto(pack_cte_detalhe::kVersoesCTe, pTexto);
}
// The layout version's text ("3.00"); its reading back gives nothing for a
// text the pack does not know.
constexpr std::string_view VersaoMDFeToStr(TVersaoMDFe pVersao) {
  return pack_cte_detalhe::ParaTexto(pack_cte_detalhe::kVersoesMDFe, pVersao);
}
constexpr std::optional<TVersaoMDFe> StrToVersaoMDFe(std::string_view pTexto) {
  return pack_cte_detalhe::DoTexto(pack_cte_detalhe::kVersoesMDFe, pTexto);
}

// --- Printed forms ----------------------------------------------------------

// The page orientation of a DACTE or DAMDFE.
enum class TTipoImpressaoTransporte : uint8_t { tiRetrato, tiPaisagem };

// What the DACTE and the DAMDFE share: the report engine's printer of a
// transport document, its templates, texts, printer choice, copies and
// margins (in the pack's own unit). Its report only records its settings.
class TACBrTransporteReportFR : public TComponent {
 public:
  using TComponent::TComponent;

  std::string Logo;           // logo file
  std::string MarcaDaguaMSG;  // watermark text
  std::string Sistema;        // the issuing system's credit
  std::string Site;
  bool UsaSeparadorPathPDF = false;
  std::string PathPDF;
  std::string Impressora;  // "" prints on the default printer
  bool MostraSetup = false;
  bool MostraPreview = true;
  bool MostraStatus = true;
  std::string FastFile;        // the document's template
  std::string FastFileEvento;  // the events' template
  Integer NumCopias = 1;
  double MargemInferior = 0.8;
  double MargemSuperior = 0.8;
  double MargemEsquerda = 0.6;
  double MargemDireita = 0.51;

  // The report engine behind the printer.
  struct {
    struct {
      bool SilentMode = false;  // no dialog of the engine's own
    } EngineOptions;
  } frxReport;
};

class TACBrCTeDACTEFR : public TACBrTransporteReportFR {
 public:
  using TACBrTransporteReportFR::TACBrTransporteReportFR;

  TTipoImpressaoTransporte TipoDACTE = TTipoImpressaoTransporte::tiRetrato;
  TPosRecibo PosCanhoto = TPosRecibo::prCabecalho;  // where the receipt stub goes
  std::string FastFileInutilizacao;                 // the voiding report's template
};

class TACBrMDFeDAMDFEFR : public TACBrTransporteReportFR {
 public:
  using TACBrTransporteReportFR::TACBrTransporteReportFR;

  TTipoImpressaoTransporte TipoDAMDFe = TTipoImpressaoTransporte::tiRetrato;
};

// --- CT-e -------------------------------------------------------------------

struct TGeralConfCTe : TGeralConf {
  TModeloCTe ModeloDF = TModeloCTe::moCTe;
  TVersaoCTe VersaoDF = TVersaoCTe::ve400;
};

struct TArquivosConfCTe : TArquivosConf {
  bool EmissaoPathCTe = false;  // file by the emission date rather than today's
  bool SalvarApenasCTeProcessados = false;
  std::string PathCTe;
  std::string PathInu;  // voided numbers
  std::string PathEvento;
};

using TConfiguracoesCTe = TConfiguracoes<TGeralConfCTe, TArquivosConfCTe>;

class TACBrCTe : public TComponent {
 public:
  using TComponent::TComponent;

  TConfiguracoesCTe Configuracoes;
  TACBrCTeDACTEFR* DACTE = nullptr;  // a link: the caller owns the printer
};

// --- MDF-e ------------------------------------------------------------------

struct TGeralConfMDFe : TGeralConf {
  TVersaoMDFe VersaoDF = TVersaoMDFe::ve300;
};

struct TArquivosConfMDFe : TArquivosConf {
  bool EmissaoPathMDFe = false;  // file by the emission date rather than today's
  bool SalvarApenasMDFeProcessados = false;
  std::string PathMDFe;
  std::string PathEvento;
};

using TConfiguracoesMDFe = TConfiguracoes<TGeralConfMDFe, TArquivosConfMDFe>;

class TACBrMDFe : public TComponent {
 public:
  using TComponent::TComponent;

  TConfiguracoesMDFe Configuracoes;
  TACBrMDFeDAMDFEFR* DAMDFE = nullptr;  // a link: the caller owns the printer
};

}  // namespace marvex
