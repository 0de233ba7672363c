#pragma once
// TCfgCertificado: the company's digital certificate (a PFX file and its
// password). The password is never written to a log line or an exception
// text.

#include <span>
#include <string>

#include "common/KWUPropriedades.h"
#include "platform/DateTime.h"

namespace marvex {

class TCfgCertificado {
 public:
  std::string Caminho;  // path of the certificate file
  std::string Senha;    // password of the certificate file

  // The stored serial number, untrimmed, or "0000000000" when it is blank.
  std::string NumSerie() const;
  // Stores the serial number unchanged.
  void NumSerie(const std::string& value) { FNumSerie = value; }

  TDateTime DataVencimento;  // expiry date
  // The expiry date as "dd/mm/yyyy", or "00/00/0000" when there is none.
  std::string DataVencimentoStr() const;

  std::string CNPJ;

  // Caminho to CNPJ in the order above.
  static std::span<const TPropriedade<TCfgCertificado>> Propriedades();

 private:
  std::string FNumSerie;
};

}  // namespace marvex
