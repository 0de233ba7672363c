/*
 * Carries out the masking entry points. Each first bounds its input by kCorpoMaximoMascara, then
 * holds a TReservaMascara share of the process-wide budget while it reads. A refused share gives a
 * withheld summary at once. Bodies go through the structural masker and URLs through
 * OcultaSegredosURL, and both are then cut to the log's limit.
 */
#include "fiscalpack/PackMascara.h"

#include <atomic>
#include <string>

#include "fiscalpack/PackMascaraDocumento.h"
#include "fiscalpack/PackMascaraTexto.h"

namespace marvex {
namespace {

// The memory the readings under way hold, of kMemoriaMascaras.
std::atomic<size_t> gMemoriaEmUso{0};

constexpr std::string_view kSemMemoria =
    "a memória das leituras do log está em uso por outras requisições com falha";

// A 10-byte body with no content type and reason r gives "(corpo retido: 10 bytes, tipo não
// informado; r)".
std::string ParaRetido(std::string_view pCorpo, std::string_view pContentType,
                       std::string_view pMotivo) {
  return "(corpo retido: " + std::to_string(pCorpo.size()) + " bytes, tipo " +
         (pContentType.empty() ? std::string("não informado") : std::string(pContentType)) + "; " +
         std::string(pMotivo) + ")";
}

// The body read whole, or why not; nothing when it is shown as written.
std::optional<TMascara> Le(std::string_view pCorpo, std::string_view pContentType) {
  // The size is checked before any memory is asked for, so an oversized body never takes a share.
  if (pCorpo.size() > kCorpoMaximoMascara)
    return TMascara::Retido("corpo maior que o limite de " + std::to_string(kCorpoMaximoMascara) +
                            " bytes da leitura");
  if (pCorpo.empty()) return std::nullopt;
  // A 1000-byte body asks for 4000 + 1048576 bytes; the share lives until the reading returns.
  const std::optional<TReservaMascara> reserva =
      TReservaMascara::Toma(MemoriaDaLeitura(pCorpo.size()));
  if (!reserva) return TMascara::Retido(std::string(kSemMemoria));
  mascara::TMascarador mascarador(pCorpo.size());
  return mascarador.Le(pCorpo, 0, pContentType, true);
}

}  // namespace

std::optional<TReservaMascara> TReservaMascara::Toma(size_t pBytes) {
  size_t emUso = gMemoriaEmUso.load();
  do {
    // Comparing against what is left avoids overflowing emUso + pBytes; a failed exchange reloads
    // emUso and the check runs again.
    if (pBytes > kMemoriaMascaras - emUso) return std::nullopt;
  } while (!gMemoriaEmUso.compare_exchange_weak(emUso, emUso + pBytes));
  return TReservaMascara(pBytes);
}

// A moved-from reservation holds 0, so its destructor gives nothing back.
TReservaMascara::~TReservaMascara() { gMemoriaEmUso -= FBytes; }

TMascara OcultaSegredosDocumento(std::string_view pCorpo, std::string_view pContentType) {
  std::optional<TMascara> lido = Le(pCorpo, pContentType);
  // When Le gives nothing, the body is shown as written.
  return lido ? *std::move(lido) : TMascara::Mostrado(std::string(pCorpo));
}

std::string CorpoParaLog(std::string_view pCorpo, std::string_view pContentType) {
  const std::optional<TMascara> lido = Le(pCorpo, pContentType);
  // A reading that was not understood shows only the summary, never the text.
  if (lido && !lido->Entendido) return ParaRetido(pCorpo, pContentType, lido->Motivo);
  return mascara::CortadoParaLog(lido ? std::string_view(lido->Texto) : pCorpo, kCorpoNoLog);
}

std::string URLParaLog(std::string_view pURL) {
  const auto retida = [&](std::string_view pMotivo) {
    return "(URL retida: " + std::to_string(pURL.size()) + " bytes; " + std::string(pMotivo) + ")";
  };
  if (pURL.size() > kCorpoMaximoMascara)
    return retida("maior que o limite de " + std::to_string(kCorpoMaximoMascara) +
                  " bytes da leitura");
  // The share covers the URL masking, which runs before the reservation is destroyed.
  const std::optional<TReservaMascara> reserva =
      TReservaMascara::Toma(MemoriaDaLeitura(pURL.size()));
  if (!reserva) return retida(kSemMemoria);
  return mascara::CortadoParaLog(OcultaSegredosURL(pURL), kURLNoLog);
}

}  // namespace marvex
