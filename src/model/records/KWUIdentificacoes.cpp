#include "model/records/KWUIdentificacoes.h"

#include "model/records/KWUEmbalagem.h"
#include "model/records/KWUMedida.h"
#include "model/records/KWUParceiro.h"
#include "platform/CodePage.h"

namespace marvex {

std::string TIdentificacoes::GetIdentificacao(const TParceiro& pParceiro) {
  return "Parceiro " + pParceiro.FilCli + "/" + platform::Trim(pParceiro.CodCli);
}

std::string TIdentificacoes::GetIdentificacao(const TEmbalagem& pEmbalagem) {
  // A packaging not yet tied to a unit is still reported, with no symbol.
  return "Embalagem " + (pEmbalagem.Medida ? pEmbalagem.Medida->UniMed : std::string());
}

std::string TIdentificacoes::GetIdentificacao(const TMedida& pMedida) {
  return "(Sigla) Unidade de medida: " + pMedida.UniMed + "/" + "Descrição: " + pMedida.Desmed;
}

}  // namespace marvex
