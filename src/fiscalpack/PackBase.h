#pragma once
// The base of our fiscal pack: what every component shares (its owner and its
// log event) and the configuration objects of a document component (general,
// files, web services, certificate, technical responsible), plus the SSL
// component. The pack's components hold settings only: they build, sign,
// send and print nothing. Each holds exactly the settings the component
// factory applies, under the pack's names, with the pack's defaults.
//
// How to add a component
// ----------------------
// 1. Declare it in its family's file, src/fiscalpack/Pack<Family>.h (PackNFe.h,
//    PackCTe.h, PackNFSe.h, PackBoleto.h, PackSAT.h, PackDispositivos.h,
//    PackPAF.h...), with a .cpp only when it has behaviour. Its enumeration
//    types go to PackTipos<Family>.h.
// 2. Derive it from TComponent and take the owner as the first constructor
//    argument, defaulting to none:
//        class TACBrNFe : public TComponent {
//         public:
//          using TComponent::TComponent;
//          TConfiguracoesNFe Configuracoes;
//          TACBrNFeDANFEFR* DANFE = nullptr;  // a link: the caller owns it
//        };
// 3. Settings are public fields named and typed as the pack's properties,
//    initialised with the pack's defaults. Declare only what the factory sets
//    or reads; texts the pack keeps in 8 bits hold Windows-1252 bytes.
// 4. A document component groups its settings as
//    `TConfiguracoes<TGeral, TArquivos, TWebServices>` below. Where a family
//    has more settings than the base object, derive the family's own object
//    in its own file and name it in the template:
//        struct TArquivosConfNFe : TArquivosConf {
//          bool SalvarEvento = false;
//          std::string PathNFe;
//        };
//        using TConfiguracoesNFe = TConfiguracoes<TGeralConfNFe, TArquivosConfNFe>;
//    The factory's shared routines take the base objects by pointer, so a
//    derived object is passed as it is (&Configuracoes.Geral).
// 5. A link to another component (a document's printer, a receipt's POS
//    printer, a printer's document) is a plain pointer that owns nothing.
// 6. A component with a log event holds `TACBrGravarLog OnGerarLog;`.

#include <functional>
#include <string>

#include "fiscalpack/PackTiposDFe.h"
#include "fiscalpack/PackTiposNFe.h"
#include "platform/Types.h"

namespace marvex {

// The log event of the pack's components: a line to log and whether the
// component has handled it (the handler may say so through `Tratado`).
using TACBrGravarLog = std::function<void(const std::string& ALogLine, bool& Tratado)>;

// The root of every component. The owner is recorded, never freed through:
// whoever asks for a component holds it in a std::unique_ptr.
class TComponent {
 public:
  explicit TComponent(TComponent* AOwner = nullptr) : FOwner(AOwner) {}
  virtual ~TComponent() = default;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return FOwner; }

 private:
  TComponent* FOwner;
};

// --- Configuration objects of a document component -------------------------

// General settings: the cryptographic libraries and how documents are checked
// and written.
struct TGeralConf {
  TSSLLib SSLLib = TSSLLib::libNone;
  TSSLCryptLib SSLCryptLib = TSSLCryptLib::cryNone;
  TSSLHttpLib SSLHttpLib = TSSLHttpLib::httpNone;
  TSSLXmlSignLib SSLXmlSignLib = TSSLXmlSignLib::xsNone;
  bool Salvar = true;  // keep the documents' working files
  bool ExibirErroSchema = true;
  std::string FormatoAlerta = "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.";
  bool RetirarAcentos = true;
  bool ValidarDigest = true;
  bool RetirarEspacos = true;
};

// General settings of the NF-e and NFC-e component: the taxpayer security
// code (CSC), the model, layout and QR-code versions and the invoice rules.
struct TGeralConfNFe : TGeralConf {
  std::string CSC;
  std::string IdCSC;
  TpcnModeloDF ModeloDF = TpcnModeloDF::moNFe;
  TpcnVersaoDF VersaoDF = TpcnVersaoDF::ve400;
  TpcnVersaoQrCode VersaoQRCode = TpcnVersaoQrCode::veqr000;
  bool CamposFatObrigatorios = true;
  TForcarGeracaoTag ForcarGerarTagRejeicao938 = TForcarGeracaoTag::fgtNunca;
};

// The certificate: a PFX file (its path as text) and its password (8-bit
// text, Windows-1252 bytes).
struct TCertificadosConf {
  std::string ArquivoPFX;
  std::string Senha;
  std::string NumeroSerie;
  bool VerificarValidade = false;
};

// How the time zone of the documents' date-times is found.
struct TTimeZoneConf {
  TTimeZoneModoDeteccao ModoDeteccao = TTimeZoneModoDeteccao::tzSistema;
  std::string TimeZoneStr;  // used by tzManual only
};

// The tax authority's web services: state, environment, time-out (in
// milliseconds), retries, proxy and TLS versions.
struct TWebServicesConf {
  std::string UF = "SP";
  TpcnTipoAmbiente Ambiente = TpcnTipoAmbiente::taHomologacao;
  bool Visualizar = false;
  bool Salvar = false;
  Integer TimeOut = 5000;
  Integer AguardarConsultaRet = 0;
  Integer IntervaloTentativas = 1000;
  Integer Tentativas = 5;
  bool AjustaAguardaConsultaRet = false;
  TTimeZoneConf TimeZoneConf;
  std::string ProxyHost;
  std::string ProxyPort;  // the port as text
  std::string ProxyUser;
  std::string ProxyPass;
  TSSLType SSLType = TSSLType::LT_all;
};

// The responsible technician's code (CSRT) and its id.
struct TRespTecConf {
  Integer IdCSRT = 0;
  std::string CSRT;
};

// Where downloaded documents go.
struct TDownloadConf {
  bool SepararPorNome = true;
  std::string PathDownload;
};

// Where the documents' files go and how they are sorted into folders.
struct TArquivosConf {
  bool AdicionarLiteral = false;
  bool Salvar = false;
  bool SepararPorCNPJ = false;
  bool SepararPorModelo = false;
  bool SepararPorAno = false;
  bool SepararPorMes = false;
  bool SepararPorDia = false;
  std::string PathSalvar;
  std::string PathSchemas;
  TDownloadConf DownloadDFe;
};

// The settings of one document component, grouped as the pack groups them.
template <class TGeral = TGeralConf, class TArquivos = TArquivosConf,
          class TWebServices = TWebServicesConf>
struct TConfiguracoes {
  TGeral Geral;
  TArquivos Arquivos;
  TWebServices WebServices;
  TCertificadosConf Certificados;
  TRespTecConf RespTec;
};

// --- The SSL component -----------------------------------------------------

// Signs and carries a document component's requests on its own: the TLS and
// cryptographic libraries, the certificate (the password in 8-bit text) and
// the proxy. It has no SSLLib of its own.
class TDFeSSL : public TComponent {
 public:
  using TComponent::TComponent;

  TSSLType SSLType = TSSLType::LT_all;
  TSSLCryptLib SSLCryptLib = TSSLCryptLib::cryNone;
  TSSLHttpLib SSLHttpLib = TSSLHttpLib::httpNone;
  TSSLXmlSignLib SSLXmlSignLib = TSSLXmlSignLib::xsNone;
  std::string ArquivoPFX;
  std::string Senha;
  std::string NameSpaceURI;
  std::string ProxyHost;
  std::string ProxyPort;
  std::string ProxyUser;
  std::string ProxyPass;
};

}  // namespace marvex
