/*
 * Shared frame of the fiscal component factory. An HTTP wrapper logs and re-raises failed
 * requests. Fixed TLS, signing and time-zone choices feed every configuration routine. Folder
 * helpers build the working tree under the executable's folder. Routines copy the company record's
 * certificate, CSC, CSRT and web-service data into the pack's settings objects, each checking its
 * pointer arguments before it writes anything. The remaining helpers validate state registrations
 * and normalise save folders and margin texts. No state is kept between calls.
 */
#include "fiscal/KWUMarvexACBrUtil.h"

#include <cctype>
#include <charconv>
#include <filesystem>
#include <initializer_list>
#include <optional>

#include "common/KWUFuncoes.h"
#include "common/KWUGerarTrace.h"
#include "common/KWULeitorConfiguracoes.h"
#include "fiscal/KWUConversoesACBr.h"
#include "fiscalpack/PackMascara.h"
#include "fiscalpack/PackValidador.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"
#include "platform/Folders.h"

namespace marvex {
namespace {

// A folder that cannot be made shows when the component first writes there.
void CriaPasta(const std::string& pPasta) { platform::CreateFolders(pPasta, 0777).IgnoreFailure(); }

// A path that went through the 8-bit code page loses the characters the code
// page lacks, as the pack's certificate loader would see it.
std::string PorCodePage(const std::string& pTexto) {
  return platform::AnsiToUtf8(platform::Utf8ToAnsi(pTexto));
}

// The request document as the log shows it: masked and bounded, or withheld
// with its size, type and the reason (CorpoParaLog).
std::string TextoRequisicao(const THTTPSend* pHTTPSend) {
  // A missing sender gives an empty text, so the log entry still gets written.
  if (pHTTPSend == nullptr) return {};
  return CorpoParaLog(pHTTPSend->Document, pHTTPSend->MimeType);
}

// A decimal text as the family's users write it, nothing when it is no such
// number. Built by hand because from_chars knows only the point and refuses a
// leading plus.
std::optional<double> LeDecimal(const std::string& pTexto) {
  // Surrounding blanks are dropped first; inner blanks later fail the full-length check.
  const std::string texto = platform::Trim(pTexto);
  std::string numero;
  size_t i = 0;
  // Copies the run of digits at `i` into `numero` and returns how many it took, so callers can
  // require at least one.
  const auto digitos = [&] {
    const size_t inicio = i;
    while (i < texto.size() && std::isdigit(static_cast<unsigned char>(texto[i])))
      numero += texto[i++];
    return i - inicio;
  };
  // A minus is kept and a plus is dropped, because from_chars rejects a leading plus.
  if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) {
    if (texto[i] == '-') numero += '-';
    ++i;
  }
  // Digits on either side of the comma count together, so "5," and ",5" are read but a lone "," or
  // a bare sign is refused.
  size_t mantissa = digitos();
  if (i < texto.size() && texto[i] == ',') {
    // The comma becomes the point that from_chars expects.
    numero += '.';
    ++i;
    mantissa += digitos();
  }
  if (mantissa == 0) return std::nullopt;
  if (i < texto.size() && (texto[i] == 'e' || texto[i] == 'E')) {
    numero += 'e';
    ++i;
    // The exponent's own sign is copied as written; from_chars accepts a plus there.
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) numero += texto[i++];
    // An exponent needs at least one digit, so "1,5e" is refused.
    if (digitos() == 0) return std::nullopt;
  }
  // Any unread character refuses the text, so "1.5" (point) and "1.000,5" (thousands separator)
  // give nothing.
  if (i != texto.size()) return std::nullopt;
  double valor = 0;
  const auto [fim, erro] = std::from_chars(numero.data(), numero.data() + numero.size(), valor);
  // Out-of-range values such as "1e999" come back as an error and give nothing. Example: " -1,25e2
  // " is rebuilt as "-1.25e2" and gives -125.
  if (erro != std::errc() || fim != numero.data() + numero.size()) return std::nullopt;
  return valor;
}

}  // namespace

// --- TMarvexACBrHTTP --------------------------------------------------------

void TMarvexACBrHTTP::HTTPGet(const std::string& AURL) {
  // Only the message survives: the rethrow below is a plain Exception, whatever type the pack
  // raised.
  try {
    TACBrHTTP::HTTPGet(AURL);
  } catch (const Exception& E) {
    const THTTPSend* envio = HTTPSend();
    const TTextoLog requisicao =
        envio ? TextoLog("Requisição: {}", TextoRequisicao(envio)) : TextoLog("");
    // The second argument forces the entry even when tracing is off.
    RegistraLog(TextoLog("TMarvexACBrHTTP.HTTPGet:{}\r\n{}", E.Message(), requisicao), true);
    throw Exception(E.Message());
  }
}

void TMarvexACBrHTTP::HTTPPost(const std::string& AURL) {
  try {
    TACBrHTTP::HTTPPost(AURL);
  } catch (const Exception& E) {
    const THTTPSend* envio = HTTPSend();
    const TTextoLog requisicao =
        envio ? TextoLog("Requisição: {}\r\n", TextoRequisicao(envio)) : TextoLog("");
    RegistraLog(TextoLog("TMarvexACBrHTTP.HTTPPost:\r\nURL: {}\r\n{}Erro: {}", URLParaLog(AURL),
                         requisicao, E.Message()),
                true);
    throw Exception(E.Message());
  }
}

// --- Fixed settings ---------------------------------------------------------

TSSLLib TMarvexACBrHelper::GetSSLLib() { return TSSLLib::libWinCrypt; }
TSSLCryptLib TMarvexACBrHelper::GetSSLCryptLib() { return TSSLCryptLib::cryWinCrypt; }
TSSLHttpLib TMarvexACBrHelper::GetSSLHttpLib() { return TSSLHttpLib::httpWinHttp; }
TSSLXmlSignLib TMarvexACBrHelper::GetSSLXmlSignLib() { return TSSLXmlSignLib::xsMsXml; }
TSSLType TMarvexACBrHelper::GetSSLType() { return TSSLType::LT_all; }
TTimeZoneModoDeteccao TMarvexACBrHelper::GetTimeZoneModoDeteccao() {
  return TTimeZoneModoDeteccao::tzPCN;
}
// GetEmpresaResponsavel converts this text, so changing it changes the enumeration returned.
std::string TMarvexACBrHelper::GetNomeEmpresaResponsavel() { return "marvex"; }

TEnumEmpresaResponsavel TMarvexACBrHelper::GetEmpresaResponsavel() {
  return TEnum::EmpresaResponsavelFromStr(GetNomeEmpresaResponsavel());
}

// --- Working folders --------------------------------------------------------

std::string TMarvexACBrHelper::GetDirArquivos() { return DiretorioExecutavel() + "/Arquivos/"; }

std::string TMarvexACBrHelper::GetDirBoletoPDF() {
  const std::string arquivos = GetDirArquivos();
  // MontaDiretorioData turns the PDF folder into its dated subfolder.
  const std::string result = MontaDiretorioData(arquivos + "Boleto/PDF");
  // The folders are created outermost first, ending with the dated one.
  for (const std::string& pasta :
       {arquivos, arquivos + "Boleto/", arquivos + "Boleto/PDF/", result})
    CriaPasta(pasta);
  return result;
}

void TMarvexACBrHelper::CriarDiretorios() {
  CriaPasta(GetDirArquivos());
  CriaPasta(GetDirAplicacao("\\Boleto"));
  CriaPasta(GetDirAplicacao("\\Boleto\\Remessa"));
  CriaPasta(GetDirAplicacao("\\Boleto\\Retorno"));
  // GetDirBoletoPDF already creates this path and its parents; this call only repeats the last
  // step on the returned path.
  CriaPasta(GetDirBoletoPDF());
  CriaPasta(GetDirAplicacao("\\Logs"));
  CriaPasta(GetDirAplicacao("\\images"));
  CriaPasta(GetDirAplicacao("\\images\\LogoBoleto"));
  CriaPasta(GetDirAplicacao("\\images\\LogoBoleto\\Colorido"));
  CriaPasta(GetDirAplicacao("\\images\\LogoBoleto\\PretoBranco"));
  CriaPasta(GetDirAplicacao("\\Report"));
  CriaPasta(GetDirAplicacao("\\Report\\DAV"));
}

// --- Settings file of the printed forms -------------------------------------

namespace {

// The default text "1" is what a missing key or section reads as.
constexpr TChaveConfiguracao kImprimeEmUmaLinha = {
    "Impressao",   "ImprimeEmUmaLinha", TTipoConfiguracao::Booleano,
    kMenorInteiro, kMaiorInteiro,       "1"};

}  // namespace

bool TMarvexACBrHelper::GetImprimeEmUmaLinha() {
  // The executable's extension stays inside the name: this is not the
  // service's own settings file.
  const std::filesystem::path arquivo =
      std::filesystem::current_path() / (NomeExecutavel() + ".ini");
  return LeBooleano(arquivo.string(), kImprimeEmUmaLinha);
}

// --- Log hook ---------------------------------------------------------------

void TMarvexACBrHelper::ACBrGravarLog(const std::string& ALogLine, bool& Tratado) {
  // `Tratado` is only read, never written back to the pack.
  const TTextoProprio estado = Tratado ? TTextoProprio("Tratado") : TTextoProprio("Não Tratado");
  // Logged only when the trace switch is on, unlike the HTTP wrapper, which always logs.
  RegistraLog(TextoLog("Erro \"{}\" do ACBr:\r\n{}", estado, ALogLine), GetGerarTrace());
}

// --- Shared configuration routines ------------------------------------------

void TMarvexACBrHelper::ConfiguracaoSSLGeral(TGeralConf* pGeral) {
  if (pGeral == nullptr) throw Exception("Configurações Gerais não informado!");
  pGeral->SSLLib = GetSSLLib();
  pGeral->SSLCryptLib = GetSSLCryptLib();
  pGeral->SSLHttpLib = GetSSLHttpLib();
  pGeral->SSLXmlSignLib = GetSSLXmlSignLib();
}

void TMarvexACBrHelper::ConfiguracaoCertificado(TGeralConf* pGeral,
                                                TCertificadosConf* pCertificados,
                                                const std::string& pCaminho,
                                                const std::string& pSenha,
                                                const std::string& /*pNumSerie*/) {
  // Both pointers are checked before any field is written, so a refusal leaves the settings
  // untouched.
  if (pGeral == nullptr) throw Exception("Configurações Gerais não informado!");
  if (pCertificados == nullptr) throw Exception("Configurações do Certificado não informado!");
  // Re-checks `pGeral`, which has already passed the test above.
  ConfiguracaoSSLGeral(pGeral);
  // The path round-trips through the 8-bit code page, while the password below stays in 8 bits.
  pCertificados->ArquivoPFX = PorCodePage(pCaminho);
  pCertificados->Senha = platform::Utf8ToAnsi(pSenha);
}

void TMarvexACBrHelper::ConfiguracaoCSC(TGeralConfNFe* pGeral, const std::string& pCSC,
                                        const std::string& pIdCSC) {
  if (pGeral == nullptr) throw Exception("Configurações Gerais da NFe não informado!");
  // The CSC and its id are copied as given, blank values included.
  pGeral->CSC = pCSC;
  pGeral->IdCSC = pIdCSC;
}

void TMarvexACBrHelper::ConfiguracaoRespTec(TRespTecConf* pRespTec, Integer pIdCSRT,
                                            const std::string& pCSRT) {
  if (pRespTec == nullptr)
    throw Exception("Objeto de Configurações do Responsável Técnico não informado!");
  pRespTec->IdCSRT = pIdCSRT;
  pRespTec->CSRT = pCSRT;
}

void TMarvexACBrHelper::ConfiguracaoWebServices(TWebServicesConf* pWebServices,
                                                const TCfgEmpresa* pCfgEmpresa,
                                                TEnumModeloDocumento pModelo) {
  if (pWebServices == nullptr) throw Exception("WebServices não informado!");
  if (pCfgEmpresa == nullptr) throw Exception("Configurações da empresa não definidas!");
  const TCfgWebService& ws = pCfgEmpresa->WebService();
  // The state is already written when the environment conversion below raises for an unknown
  // value.
  pWebServices->UF = ws.UF;
  pWebServices->Ambiente =
      TConvACBr::ConverteAmbienteSEFAZ(TEnum::AmbienteSEFAZFromInt(ws.Ambiente));
  pWebServices->Visualizar = false;
  // The record holds seconds. The NF-e and NFC-e time-outs are taken as they
  // stand, zero included; only the general one falls back to a minute.
  switch (pModelo) {
    case TEnumModeloDocumento::mdNFCe:
      pWebServices->TimeOut = SecondsToMilliseconds(ws.TimeOutNFCe);
      break;
    case TEnumModeloDocumento::mdNFe:
      pWebServices->TimeOut = SecondsToMilliseconds(ws.TimeOutNFe);
      break;
    default:
      pWebServices->TimeOut =
          ws.TimeOutWebService > 0 ? SecondsToMilliseconds(ws.TimeOutWebService) : 60000;
      break;
  }
  pWebServices->TimeZoneConf.ModoDeteccao = GetTimeZoneModoDeteccao();
  // The proxy is blanked on every call, replacing whatever the settings held before.
  pWebServices->ProxyHost = "";
  pWebServices->ProxyPort = "";
  pWebServices->ProxyUser = "";
  pWebServices->ProxyPass = "";
  pWebServices->SSLType = GetSSLType();
}

// --- HTTP and SSL components ------------------------------------------------

std::unique_ptr<TMarvexACBrHTTP> TMarvexACBrHelper::MarvexACBrHTTPNew(
    const TCfgEmpresa* pCfgEmpresa, const TCfgProxy* pCfgProxy) {
  if (pCfgEmpresa == nullptr) throw Exception("Objeto pCfgEmpresa não instanciado.");
  if (pCfgProxy == nullptr) throw Exception("Objeto pCfgProxy não instanciado.");
  auto result = std::make_unique<TMarvexACBrHTTP>();
  // Every component of the factory goes out directly; the proxy record is
  // required but, as for the others, not applied.
  result->ProxyHost = "";
  result->ProxyPort = "";
  result->ProxyUser = "";
  result->ProxyPass = "";
  return result;
}

std::unique_ptr<TDFeSSL> TMarvexACBrHelper::DFeSSLNew(const TCfgEmpresa* pCfgEmpresa) {
  auto result = std::make_unique<TDFeSSL>();
  // A null company is accepted here and leaves the certificate empty.
  ConfiguracaoDFeSSL(result.get(), pCfgEmpresa);
  return result;
}

void TMarvexACBrHelper::ConfiguracaoDFeSSL(TDFeSSL* pDFeSSL, const TCfgEmpresa* pCfgEmpresa) {
  if (pDFeSSL == nullptr) throw Exception("DFeSSL não informado!");
  pDFeSSL->SSLType = GetSSLType();
  pDFeSSL->SSLCryptLib = GetSSLCryptLib();
  pDFeSSL->SSLHttpLib = GetSSLHttpLib();
  pDFeSSL->SSLXmlSignLib = GetSSLXmlSignLib();
  // Without a company, the certificate fields are emptied rather than left as they were.
  if (pCfgEmpresa != nullptr) {
    pDFeSSL->ArquivoPFX = PorCodePage(pCfgEmpresa->Certificado().Caminho);
    pDFeSSL->Senha = platform::Utf8ToAnsi(pCfgEmpresa->Certificado().Senha);
  } else {
    pDFeSSL->ArquivoPFX = "";
    pDFeSSL->Senha = "";
  }
  pDFeSSL->NameSpaceURI = "";
  pDFeSSL->ProxyHost = "";
  pDFeSSL->ProxyPort = "";
  pDFeSSL->ProxyUser = "";
  pDFeSSL->ProxyPass = "";
}

// --- State registration -----------------------------------------------------

TRetorno TMarvexACBrHelper::ValidarInscEst(const std::string& pIE, const std::string& pUF) {
  TRetorno result;
  result.Tipo = TEnumRetorno::tfErro;
  result.Mensagem = "";
  TACBrValidador validador;
  // With exceptions off, failure is reported only through Validar's result and MsgErro.
  validador.RaiseExcept = false;
  validador.AjustarTamanho = true;
  // An empty number validates as ok.
  validador.PermiteVazio = true;
  validador.TipoDocto = TACBrValTipoDocto::docInscEst;
  validador.Documento = pIE;
  validador.Complemento = pUF;
  if (validador.Validar()) {
    result.Tipo = TEnumRetorno::tfOk;
    // The number as the validator adjusted it, not the caller's text.
    result.Mensagem = validador.DoctoValidado();
  } else {
    result.Tipo = TEnumRetorno::tfErro;
    result.Mensagem = validador.MsgErro();
  }
  return result;
}

void TMarvexACBrHelper::EmpresaParans(TCfgEmpresa& pEmpresa, const std::string& pUF,
                                      const std::string& pPathCertificado,
                                      const std::string& pSenhaCertificado,
                                      const std::string& pNumeroSerieCertificado,
                                      const std::string& pCSC, const std::string& pIdCSC) {
  // Writes into the caller's record and overwrites its state, certificate, CSC and save folder.
  pEmpresa.WebService().UF = pUF;
  pEmpresa.Certificado().Caminho = pPathCertificado;
  pEmpresa.Certificado().Senha = pSenhaCertificado;
  pEmpresa.Certificado().NumSerie(pNumeroSerieCertificado);
  pEmpresa.Token = pCSC;
  pEmpresa.IdToken = pIdCSC;
  pEmpresa.PathSalvar = GetDirArquivos();
}

std::string TMarvexACBrHelper::PastaSalvar(const std::string& pPathSalvar) {
  std::string pasta = platform::Trim(pPathSalvar);
  // Example: " C:\dados " becomes "C:\dados/", "C:\dados\" stays as is, and blanks alone give "".
  if (!pasta.empty() && pasta.back() != '/' && pasta.back() != '\\') pasta += '/';
  return pasta;
}

void TMarvexACBrHelper::LeMargem(const std::string& pTexto, double& pMargem) {
  // "2,5" gives 2.5, "2.5" or "abc" gives 0, and "" keeps the previous margin.
  if (!pTexto.empty()) pMargem = LeDecimal(pTexto).value_or(0.0);
}

}  // namespace marvex
