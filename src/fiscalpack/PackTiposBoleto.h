#pragma once
// Types of the fiscal pack's boleto component: the bank's collection type, the
// cedent's person kind, portfolio and document kinds, who issues and who
// delivers the boleto, the remittance and print layouts, and the fine,
// interest and protest-day codes of a title.

#include <cstdint>

namespace marvex {

// The bank whose collection rules a boleto follows (one value per bank, by bank
// number); cobNenhum while no bank is chosen.
enum class TACBrTipoCobranca : uint8_t {
  cobNenhum,
  cobBancoDoBrasil,
  cobBancoDaAmazonia,
  cobBancoDoNordeste,
  cobSantander,
  cobBanestes,
  cobBanrisul,
  cobBanese,
  cobBRB,
  cobBancoCECRED,
  cobUnicredRS,
  cobCrediSIS,
  cobUniprime,
  cobCaixaEconomica,
  cobUnicredES,
  cobBradesco,
  cobBancoABCBrasil,
  cobItau,
  cobBancoMercantil,
  cobHSBC,
  cobBancoSafra,
  cobCitiBank,
  cobSicred,
  cobBancoob,
};

// A person's kind: natural person or legal entity.
enum class TACBrPessoa : uint8_t { pFisica, pJuridica };

// The cedent's kind, the range pFisica..pJuridica of TACBrPessoa; each value keeps its TACBrPessoa
// ordinal.
enum class TACBrPessoaCedente : uint8_t {
  pFisica = static_cast<uint8_t>(TACBrPessoa::pFisica),
  pJuridica = static_cast<uint8_t>(TACBrPessoa::pJuridica),
};

// Widens a cedent's kind to the person kind of the same name.
constexpr TACBrPessoa ParaPessoa(TACBrPessoaCedente pPessoa) {
  return static_cast<TACBrPessoa>(pPessoa);
}
static_assert(ParaPessoa(TACBrPessoaCedente::pFisica) == TACBrPessoa::pFisica);
static_assert(ParaPessoa(TACBrPessoaCedente::pJuridica) == TACBrPessoa::pJuridica);

// The portfolio type of the cedent's account: registered, simple or electronic.
enum class TACBrTipoCarteira : uint8_t { tctRegistrada, tctSimples, tctEletronica };

// The characteristic of the titles' portfolio (simple, linked, pledged, discounted...).
enum class TACBrCaracTitulo : uint8_t {
  tcSimples,
  tcVinculada,
  tcCaucionada,
  tcDescontada,
  tcSimplesRapComReg,
  tcCaucionadaRapComReg,
  tcVendor,
};

// The cedent's document kind; the values carry their bank codes, 1 traditional and 2 book-entry.
enum class TACBrTipoDocumento : uint8_t { Tradicional = 1, Escritural = 2 };

// Who issues the boleto: the bank, the client, or the bank re-issuing or not.
enum class TACBrResponEmissao : uint8_t {
  tbBancoEmite,
  tbCliEmite,
  tbBancoReemite,
  tbBancoNaoReemite,
};

// Who delivers the boleto to the payer: the cedent, the bank, or the bank by e-mail.
enum class TACBrCarteiraEnvio : uint8_t { tceCedente, tceBanco, tceBancoEmail };

// The layout of the remittance file: CNAB 240 or CNAB 400.
enum class TACBrLayoutRemessa : uint8_t { c240, c400 };

// The printed layout of a boleto: standard, booklet, invoice, standard with delivery receipt.
enum class TACBrBolLayOut : uint8_t { lPadrao, lCarne, lFatura, lPadraoEntrega };

// How a title's fine is given: a percentage, a fixed value, or none.
enum class TACBrCodigoMulta : uint8_t { cmPercentual, cmValorFixo, cmIsento };

// How a title's late interest is given: value per day, monthly rate, exempt, monthly value, daily
// rate.
enum class TACBrCodigoJuros : uint8_t {
  cjValorDia,
  cjTaxaMensal,
  cjIsento,
  cjValorMensal,
  cjTaxaDiaria,
};

// Whether the days before a protest count working days or calendar days.
enum class TACBrTipoDiasIntrucao : uint8_t { diUteis, diCorridos };

}  // namespace marvex
