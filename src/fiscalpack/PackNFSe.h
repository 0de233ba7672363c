#pragma once
// The fiscal pack's NFS-e components: TACBrNFSeX, which talks to the
// municipality's web service, and TACBrNFSeXDANFSeFR, which prints the
// invoice (the DANFSe) through the report engine. Like every component of
// our pack they hold settings only: nothing is sent and nothing is printed.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "fiscalpack/PackBase.h"
#include "platform/Types.h"

namespace marvex {

class TACBrNFSeX;

// --- The DANFSe printer -----------------------------------------------------

// Which report layout the DANFSe printer uses.
enum class TTipoDANFSE : uint8_t { tpPadrao };

// Prints the NFS-e of its document component from a report template. The
// margins are in millimetres.
class TACBrNFSeXDANFSeFR : public TComponent {
 public:
  using TComponent::TComponent;

  // The service provider as the printed form shows it.
  struct TPrestador {
    std::string Logo;
  };
  // The report engine's report and the few of its options the factory sets.
  struct TfrxEngineOptions {
    bool SilentMode = false;  // no dialogs of the engine itself
  };
  struct TfrxReport {
    TfrxEngineOptions EngineOptions;
  };

  TACBrNFSeX* ACBrNFSe = nullptr;  // a link: the document component it prints
  std::string Logo;                // the city hall's logo
  TPrestador Prestador;
  std::string Sistema;  // the issuing system's credit text
  std::string Site;
  bool UsaSeparadorPathPDF = false;
  std::string PathPDF;
  std::string Impressora;  // empty: the default printer
  bool MostraSetup = true;
  bool MostraPreview = true;
  bool MostraStatus = true;
  std::string FastFile;  // the report template
  TTipoDANFSE TipoDANFSE = TTipoDANFSE::tpPadrao;
  Integer NumCopias = 1;
  double MargemInferior = 10.0;
  double MargemSuperior = 10.0;
  double MargemEsquerda = 10.0;
  double MargemDireita = 10.0;
  TfrxReport frxReport;
};

// --- The NFS-e component ----------------------------------------------------

// The issuer as the municipality's web service knows it, with the web
// service's own credentials (the password is never logged).
struct TEmitenteConfNFSe {
  std::string CNPJ;
  std::string InscMun;
  std::string RazSocial;
  std::string WSUser;
  std::string WSSenha;
  std::string WSFraseSecr;
};

// General settings of the NFS-e component: the municipality (its IBGE code),
// the issuer, and whether a batch is looked up right after it is sent.
struct TGeralConfNFSe : TGeralConf {
  Integer CodigoMunicipio = 0;
  TEmitenteConfNFSe Emitente;
  bool ConsultaLoteAposEnvio = true;
};

// Where the NFS-e files go: generated, cancelled, RPS and NFS-e folders, and
// how their files are named.
struct TArquivosConfNFSe : TArquivosConf {
  bool EmissaoPathNFSe = false;
  bool TabServicosExt = false;
  bool NomeLongoNFSe = false;
  std::string PathGer;
  std::string PathCan;
  std::string PathRPS;
  std::string PathNFSe;
};

using TConfiguracoesNFSe = TConfiguracoes<TGeralConfNFSe, TArquivosConfNFSe>;

class TACBrNFSeX : public TComponent {
 public:
  using TComponent::TComponent;

  TConfiguracoesNFSe Configuracoes;
  TACBrGravarLog OnGerarLog;
  TACBrNFSeXDANFSeFR* DANFSE = nullptr;  // a link: the printer in use

  // Links a printer made for this component alone and keeps it alive for
  // as long as the component lives, so that nobody else has to free it.
  void AdotarDANFSE(std::unique_ptr<TACBrNFSeXDANFSeFR> pDANFSE) {
    FDANFSEProprio = std::move(pDANFSE);
    DANFSE = FDANFSEProprio.get();
  }

 private:
  std::unique_ptr<TACBrNFSeXDANFSeFR> FDANFSEProprio;
};

}  // namespace marvex
