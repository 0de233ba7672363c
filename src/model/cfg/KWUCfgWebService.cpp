#include "model/cfg/KWUCfgWebService.h"

#include <algorithm>
#include <limits>

#include "model/cfg/KWUCfgComum.h"
#include "model/records/KWUMarvexObject.h"

namespace marvex {

namespace {

Integer HorasRestantes(TDateTime pInicio, Integer pHoras) {
  // Wall-clock arithmetic in milliseconds, the hours widened to 64 bits, so
  // that neither a long window nor the calendar's last date overflows.
  const std::optional<Int64> inicio = cfg::MilissegundosLocais(pInicio);
  const std::optional<Int64> agora = cfg::MilissegundosLocais(Now());
  if (!inicio || !agora) return 0;
  const Int64 fim = *inicio + Int64{pHoras} * cfg::kMsPorHora;
  if (*agora >= fim) return 0;
  const Int64 horas = (fim - *agora) / cfg::kMsPorHora + 1;
  return static_cast<Integer>(std::min<Int64>(horas, std::numeric_limits<Integer>::max()));
}

}  // namespace

Integer TCfgWebService::HorasRestantesSVCNFe() const {
  return HorasRestantes(DataInicioSVCNFe, UtilizarSVCNFeHoras);
}

Integer TCfgWebService::HorasRestantesSVCCTe() const {
  return HorasRestantes(DataInicioSVCCTe, UtilizarSVCCTeHoras);
}

Integer TCfgWebService::HorasRestantesSVCMDFe() const {
  return HorasRestantes(DataInicioSVCMDFe, UtilizarSVCMDFeHoras);
}

bool TCfgWebService::AtivarSVCNFe() const { return UtilizarSVCNFe && HorasRestantesSVCNFe() > 0; }

bool TCfgWebService::AtivarSVCCTe() const { return UtilizarSVCCTe && HorasRestantesSVCCTe() > 0; }

bool TCfgWebService::AtivarSVCMDFe() const {
  return UtilizarSVCMDFe && HorasRestantesSVCMDFe() > 0;
}

std::span<const TPropriedade<TCfgWebService>> TCfgWebService::Propriedades() {
  using T = TCfgWebService;
  using P = TTabelaPropriedades<T>;
  static constexpr TPropriedade<T> kTabela[] = {
      P::Campo<&T::Ambiente>("Ambiente"),
      P::Campo<&T::UF>("UF"),
      P::Campo<&T::ProcessamentoAssincronoNFe>("ProcessamentoAssincronoNFe"),
      P::Campo<&T::ProcessamentoAssincronoCTe>("ProcessamentoAssincronoCTe"),
      P::Campo<&T::ProcessamentoAssincronoMDFe>("ProcessamentoAssincronoMDFe"),
      P::Campo<&T::TimeOutNFe>("TimeOutNFe"),
      P::Campo<&T::TimeOutNFCe>("TimeOutNFCe"),
      P::Campo<&T::TimeOutWebService>("TimeOutWebService"),
      P::Campo<&T::TimeOutInutilizacao>("TimeOutInutilizacao"),
      P::Campo<&T::UtilizarSVCNFe>("UtilizarSVCNFe"),
      P::Campo<&T::UtilizarSVCNFeHoras>("UtilizarSVCNFeHoras"),
      P::Campo<&T::DataInicioSVCNFe>("DataInicioSVCNFe"),
      P::Campo<&T::UtilizarSVCCTe>("UtilizarSVCCTe"),
      P::Campo<&T::UtilizarSVCCTeHoras>("UtilizarSVCCTeHoras"),
      P::Campo<&T::DataInicioSVCCTe>("DataInicioSVCCTe"),
      P::Campo<&T::UtilizarSVCMDFe>("UtilizarSVCMDFe"),
      P::Campo<&T::UtilizarSVCMDFeHoras>("UtilizarSVCMDFeHoras"),
      P::Campo<&T::DataInicioSVCMDFe>("DataInicioSVCMDFe"),
      P::Computada<&T::AtivarSVCNFe>("AtivarSVCNFe"),
      P::Computada<&T::HorasRestantesSVCNFe>("HorasRestantesSVCNFe"),
      P::Computada<&T::AtivarSVCCTe>("AtivarSVCCTe"),
      P::Computada<&T::HorasRestantesSVCCTe>("HorasRestantesSVCCTe"),
      P::Computada<&T::AtivarSVCMDFe>("AtivarSVCMDFe"),
      P::Computada<&T::HorasRestantesSVCMDFe>("HorasRestantesSVCMDFe"),
  };
  return kTabela;
}

}  // namespace marvex
