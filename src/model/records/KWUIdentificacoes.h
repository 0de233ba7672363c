#pragma once
// TIdentificacoes: the texts that name a record in its validation messages.

#include <string>

namespace marvex {

class TParceiro;
class TEmbalagem;
class TMedida;

class TIdentificacoes {
 public:
  TIdentificacoes() = delete;

  // "Parceiro " + FilCli (as stored) + "/" + the trimmed CodCli.
  static std::string GetIdentificacao(const TParceiro& pParceiro);
  // "Embalagem " + the symbol of its unit of measure (empty without one).
  static std::string GetIdentificacao(const TEmbalagem& pEmbalagem);
  // "(Sigla) Unidade de medida: " + UniMed + "/Descrição: " + Desmed.
  static std::string GetIdentificacao(const TMedida& pMedida);
};

}  // namespace marvex
