#include "model/enum/KWUEnumeradoresUF.h"

#include <string_view>

#include "model/enum/KWUEnumeradoresUFTabelas.h"
#include "platform/Exception.h"

namespace marvex {

using namespace enumeracao;

namespace {

// The data of the first state whose abbreviation equals `pUF`, or null. Stored documents carry
// the abbreviation as the authority writes it, so nothing is trimmed or folded.
const DadosUF* Estado(std::string_view pUF) {
  for (const auto& l : kUF.linhas)
    if (l.codigo == pUF) return &kDadosUF[Ord(l.valor)];
  return nullptr;
}

}  // namespace

std::string TEnumConversoesUF::UFToSigla(TEnumUF pEnum) { return enumeracao::Codigo<kUF>(pEnum); }
TEnumUF TEnumConversoesUF::UFFromCodigoIbge(Integer pValor) {
  return enumeracao::DoInteiro<kUF>(pValor);
}

double TEnumConversoesUF::PrazoCancelamentoFromModeloUF(TEnumModeloDocumento pModelo,
                                                        const std::string& pUF) {
  const DadosUF* uf = Estado(pUF);
  // An unknown state keeps the common deadline and is no reason to refuse the model.
  if (uf == nullptr) return 24.0;
  switch (pModelo) {
    case TEnumModeloDocumento::mdNFCe: return uf->horasNFCe;
    case TEnumModeloDocumento::mdNFe: return uf->horasNFe;
    default: throw Exception("Prazo não definido para Modelo informado.");
  }
}

TEnumTipoEmissao TEnumConversoesUF::TipoEmissaoContingenciaFromModeloUF(
    TEnumModeloDocumento pModelo, const std::string& pUF) {
  const DadosUF* uf = Estado(pUF);
  switch (pModelo) {
    case TEnumModeloDocumento::mdNFCe:
      return uf ? uf->contingenciaNFCe : TEnumTipoEmissao::TEnumTipoEmissao_OffLine;
    case TEnumModeloDocumento::mdNFe:
      return uf ? uf->contingenciaNFe : TEnumTipoEmissao::TEnumTipoEmissao_SVCAN;
    case TEnumModeloDocumento::mdMDFe:
      return uf ? uf->contingenciaMDFe : TEnumTipoEmissao::TEnumTipoEmissao_SVCAN;
    default:
      // Only a known state is refused for a model without contingency; for a text that is no
      // state nothing was chosen and the emission stays normal.
      if (uf == nullptr) return TEnumTipoEmissao::TEnumTipoEmissao_Normal;
      throw Exception("Tipo de Emissão não encontrar para Modelo informado.");
  }
}

std::string TEnumConversoesUF::VersaoQRCodeUF(const std::string& pUF) {
  const DadosUF* uf = Estado(pUF);
  return uf ? std::string(uf->versaoQRCode) : std::string("2");
}

}  // namespace marvex
