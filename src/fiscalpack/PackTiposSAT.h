#pragma once
// Types of the fiscal pack's CF-e SAT: how the SAT library is called, the
// issuer's tax regime and the payment means of a CF-e.

#include <cstdint>

namespace marvex {

// How the SAT device's library is loaded and called (none, cdecl, stdcall, or the MF-e integrator).
enum class TACBrSATModelo : uint8_t {
  satNenhum,
  satDinamico_cdecl,
  satDinamico_stdcall,
  mfe_Integrador_XML,
};

// The issuer's tax regime on a CF-e: Simples Nacional or the normal regime.
enum class TpcnRegTrib : uint8_t { RTSimplesNacional, RTRegimeNormal };

// The payment means of a CF-e (cMP).
enum class TpcnCodigoMP : uint8_t {
  mpDinheiro,
  mpCheque,
  mpCartaodeCredito,
  mpCartaodeDebito,
  mpCreditoLoja,
  mpValeAlimentacao,
  mpValeRefeicao,
  mpValePresente,
  mpValeCombustivel,
  mpBoletoBancario,
  mpDepositoBancario,
  mpPagamentoInstantaneo,
  mpTransfBancario,
  mpProgramaFidelidade,
  mpSemPagamento,
  mpOutros,
};

}  // namespace marvex
