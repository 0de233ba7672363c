#pragma once
// Types of the fiscal pack's NFS-e (municipal service invoice): how RPS are
// sent, the nature of the operation, the taxation of the service, the ISS
// liability, the special tax regime and who withholds the tax.

#include <cstdint>

namespace marvex {

// How RPS are sent to the municipality; the two batch modes lie in the opposite order of the
// family's.
enum class TmodoEnvio : uint8_t {
  meAutomatico,
  meLoteAssincrono,
  meLoteSincrono,
  meUnitario,
  meTeste,
};

namespace nfse {

// The nature of an NFS-e operation. It lives in `nfse` because the pack has a
// boleto operation type of the same name; the two are unrelated.
enum class TOperacao : uint8_t {
  toSemDeducao,
  toComDeducaoMateriais,
  toImuneIsenta,
  toDevolucaoSimplesRemessa,
  toIntermediacao,
};

}  // namespace nfse

// How a service is taxed by the ISS (exempt, not levied in the municipality, immune, taxable...).
enum class TTributacao : uint8_t {
  ttIsentaISS,
  ttNaoIncidencianoMunic,
  ttImune,
  ttExigibilidadeSusp,
  ttNaoTributavel,
  ttTributavel,
  ttTributavelFixo,
  ttTributavelSN,
  ttMEI,
};

// The RPS taxation: the service's taxation inside or outside the issuer's municipality;
// ttExpServicos is ordinal 8.
enum class TTipoTributacaoRPS : uint8_t {
  ttTribnoMunIsento,
  ttTribforaMunIsento,
  ttTribnoMunImune,
  ttTribforaMunImune,
  ttTribnoMunSuspensa,
  ttTribforaMunSuspensa,
  ttTribnoMun,
  ttTribforaMun,
  ttExpServicos,
  ttSimplesNacional,
  ttRetidonoMun,
};

// Whether and why the ISS of a service is due (due, not levied, exempt, export, immune, suspended,
// fixed).
enum class TnfseExigibilidadeISS : uint8_t {
  exiExigivel,
  exiNaoIncidencia,
  exiIsencao,
  exiExportacao,
  exiImunidade,
  exiSuspensaDecisaoJudicial,
  exiSuspensaProcessoAdministrativo,
  exiISSFixo,
};

// The provider's special tax regime for the ISS.
enum class TnfseRegimeEspecialTributacao : uint8_t {
  retNenhum,
  retMicroempresaMunicipal,
  retEstimativa,
  retSociedadeProfissionais,
  retCooperativa,
  retMicroempresarioIndividual,
  retMicroempresarioEmpresaPP,
  retLucroReal,
  retLucroPresumido,
  retSimplesNacional,
};

// Who withholds the ISS: nobody, the taker, the provider or the intermediary.
enum class TnfseResponsavelRetencao : uint8_t { rtNenhum, rtTomador, rtPrestador, rtIntermediario };

}  // namespace marvex
