#pragma once
// The fiscal pack's CF-e SAT components: the driver of the SAT device, its
// receipt on a POS printer and the tax authority's query service. They hold
// settings only: no library is loaded, nothing is printed or sent.

#include <cstdint>
#include <string>

#include "fiscalpack/PackBase.h"
#include "fiscalpack/PackDispositivos.h"
#include "fiscalpack/PackTiposSAT.h"
#include "platform/Types.h"

namespace marvex {

// What the SAT driver puts into every CF-e it builds.
struct TACBrSATConfig {
  TpcnTipoAmbiente ide_tpAmb = TpcnTipoAmbiente::taHomologacao;
  std::string emit_CNPJ;
  uint16_t PaginaDeCodigo = 0;
  bool EhUTF8 = false;
  double infCFe_versaoDadosEnt = 0.07;  // layout version of the data sent
};

// Which CF-e files the driver keeps and in which folders (each ends with a
// separator).
struct TACBrSATConfigArquivos {
  bool SalvarCFe = false;
  bool SalvarCFeCanc = false;
  bool SalvarEnvio = false;
  bool SepararPorCNPJ = false;
  bool SepararPorModelo = false;
  bool SepararPorAno = false;
  bool SepararPorMes = false;
  bool SepararPorDia = false;
  std::string PastaEnvio;
  std::string PastaCFeVenda;
  std::string PastaCFeCancelamento;
};

// The driver of a SAT device: how its library is called and where it lies,
// the session checks, the CF-e settings, the files kept and the log file.
class TACBrSAT : public TComponent {
 public:
  using TComponent::TComponent;

  TACBrSATModelo Modelo = TACBrSATModelo::satNenhum;
  std::string NomeDLL;
  bool ValidarNumeroSessaoResposta = false;
  Integer NumeroTentativasValidarSessao = 0;
  TACBrSATConfig Config;
  TACBrSATConfigArquivos ConfigArquivos;
  std::string ArqLOG;
};

// The number formats of a printed receipt.
struct TACBrSATCasasDecimais {
  std::string MaskqCom;    // quantity
  std::string MaskvUnCom;  // unit price
};

// The CF-e receipt printed on a POS printer (a link the caller owns; none is
// allowed), with the credit texts at its foot.
class TACBrSATExtratoESCPOS : public TComponent {
 public:
  using TComponent::TComponent;

  TACBrPosPrinter* PosPrinter = nullptr;
  bool ImprimeQRCode = false;
  bool ImprimeEmUmaLinha = false;
  TACBrSATCasasDecimais CasasDecimais;
  std::string Sistema;
  std::string Site;
};

// The query of a CF-e at the tax authority: layout version (text with a
// decimal point) and the taxpayer's security key.
struct TConsultarSATWS {
  std::string versaoDados;
  std::string chaveSeguranca;
};

// The services of the query component.
struct TWebServicesSATWS {
  TConsultarSATWS ConsultarSATWS;
};

// The tax authority's CF-e query service with its log event.
class TACBrSATWS : public TComponent {
 public:
  using TComponent::TComponent;

  TConfiguracoes<> Configuracoes;
  TWebServicesSATWS WebServices;
  TACBrGravarLog OnGerarLog;
};

}  // namespace marvex
