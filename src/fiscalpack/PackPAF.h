#pragma once
// The pack's components of point-of-sale software: the PAF-ECF register
// files, the Bloco X transmission of those files to the state tax authority,
// and the look-ups of a company's registry data by CNPJ and of a person's by
// CPF. They hold the settings the component factory applies; they write,
// sign and send nothing.

#include <cstdint>
#include <string>

#include "fiscalpack/PackBase.h"
#include "fiscalpack/PackHTTP.h"

namespace marvex {

// --- PAF-ECF ------------------------------------------------------------------

// The layout of the register files: the fiscal-printer one (PAF-ECF) or the
// NFC-e one (PAF-NFC-e).
enum class TACBrPAFLayout : uint8_t { lpPAFECF, lpPAFNFCe };

// Register Z2: the company that developed the point-of-sale software.
struct TRegistroZ2 {
  std::string CNPJ;
  std::string RAZAOSOCIAL;  // legal name
  std::string IE;           // state registration
  std::string UF;
  std::string IM;  // municipal registration
};

// Register Z3: the software itself.
struct TRegistroZ3 {
  std::string NOME;    // commercial name
  std::string VERSAO;  // version
  std::string LAUDO;   // number of the technical report that certified it
};

// The identification registers of the Z block.
struct TPAF_Z {
  TRegistroZ2 RegistroZ2;
  TRegistroZ3 RegistroZ3;
};

class TACBrPAF : public TComponent {
 public:
  using TComponent::TComponent;

  bool AssinarArquivo = true;  // sign the files it writes
  TACBrPAFLayout Layout = TACBrPAFLayout::lpPAFECF;
  TPAF_Z PAF_Z;
};

// --- Bloco X ------------------------------------------------------------------

// The version of the Bloco X requirements (ER) the files follow.
enum class TACBrBlocoXVersaoER : uint8_t { erv0204, erv0206 };

// The developer and the software, as the Bloco X files name them.
struct TPafECFBlocoX {
  std::string CnpjDesenvolvedor;
  std::string NomeEmpresarialDesenvolvedor;
  // The number under which the state that authorised the software's use
  // accredited it.
  std::string NumeroCredenciamento;
  std::string NomeComercial;
  std::string Versao;
};

// The document settings of the Bloco X component and its requirements version.
struct TConfiguracoesBlocoX : TConfiguracoes<> {
  TACBrBlocoXVersaoER VersaoER = TACBrBlocoXVersaoER::erv0204;
};

class TACBrBlocoX : public TComponent {
 public:
  using TComponent::TComponent;

  TConfiguracoesBlocoX Configuracoes;
  TPafECFBlocoX PafECF;
};

// --- CNPJ and CPF look-ups ------------------------------------------------------

// A look-up is an HTTP component of the pack: its proxy is the HTTP
// component's one.

// Looks up a company's registry data by its CNPJ.
class TACBrConsultaCNPJ : public TACBrHTTP {
 public:
  using TACBrHTTP::TACBrHTTP;

  // Also look up the IBGE code of the company's municipality.
  bool PesquisarIBGE = true;
};

// Looks up a person's registry data by CPF.
class TACBrConsultaCPF : public TACBrHTTP {
 public:
  using TACBrHTTP::TACBrHTTP;
};

}  // namespace marvex
