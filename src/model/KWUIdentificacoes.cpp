#include "model/KWUIdentificacoes.h"

#include "model/KWUEmbalagem.h"
#include "model/KWUMedida.h"
#include "model/KWUParceiro.h"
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
