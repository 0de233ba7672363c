// TMarvexACBrHelper, device family: serial devices and the instruments on
// them, label and POS printers, and the CF-e SAT driver, receipt and query.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "common/KWUFuncoes.h"
#include "fiscal/KWUConversoesACBr.h"
#include "fiscal/KWUMarvexACBrUtil.h"
#include "model/enum/KWUEnumeradoresEngine.h"
#include "model/enum/KWUEnumeradoresNomesDispositivosTabelas.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"

namespace marvex {
namespace {

// Each message is shared by several of the procedures below, so a missing record is reported with
// the same text whichever component is being set up.
constexpr const char* kSemDevice = "Configurações do Device não definidas!";
constexpr const char* kSemSAT = "Configurações do SAT não definidas!";
constexpr const char* kSemEmpresa = "Configurações da empresa não definidas!";
constexpr const char* kSemPorta = "Porta não informado!";
constexpr const char* kSemModelo = "Modelo não informado!";
// A missing component is outside the SAT procedures' contract; it is refused
// after the record checks, as the device procedures refuse theirs, rather
// than left to crash.
constexpr const char* kSemACBrSAT = "ACBrSAT não informado!";

// A name that is only spaces counts as blank, e.g. "  " is refused like "".
bool EmBranco(const std::string& pTexto) { return platform::Trim(pTexto).empty(); }

// Today's log folder of the components: <exe folder>/Logs/yyyy/mm/dd/, created.
std::string PastaLogDatada() { return GetDirLog("", true); }

// What each of the family's printer models means to the POS printer.
struct TModeloPosPrinter {
  // The family's model; its numeric value must equal the row's index (see ModelosNaOrdem).
  TEnumModeloImpressora Modelo;
  TACBrPosPrinterModelo ModeloACBr;
  // Module width given to the QR code configuration: 3 for Daruma, 4 for the rest.
  Integer LarguraModulo;
  // Only the Daruma row sets this; the other models keep the printer's own code page.
  bool PaginaCodigo1252;
};

// SetModeloACBrPosPrinter reads a row by the model's numeric value, so a row's position is its key
// and rows must not be reordered or skipped.
constexpr std::array kModelosPosPrinter{
    TModeloPosPrinter{TEnumModeloImpressora::miNenhuma, TACBrPosPrinterModelo::ppTexto, 4, false},
    TModeloPosPrinter{TEnumModeloImpressora::miDaruma, TACBrPosPrinterModelo::ppEscDaruma, 3, true},
    TModeloPosPrinter{TEnumModeloImpressora::miEpson, TACBrPosPrinterModelo::ppEscPosEpson, 4,
                      false},
    TModeloPosPrinter{TEnumModeloImpressora::miBematech, TACBrPosPrinterModelo::ppEscBematech, 4,
                      false},
    // Sweda printers speak Epson's ESC/POS.
    TModeloPosPrinter{TEnumModeloImpressora::miSweda, TACBrPosPrinterModelo::ppEscPosEpson, 4,
                      false},
    TModeloPosPrinter{TEnumModeloImpressora::miEscVox, TACBrPosPrinterModelo::ppEscVox, 4, false},
    TModeloPosPrinter{TEnumModeloImpressora::miDiebold, TACBrPosPrinterModelo::ppEscDiebold, 4,
                      false},
    TModeloPosPrinter{TEnumModeloImpressora::miEpsonP2, TACBrPosPrinterModelo::ppEscEpsonP2, 4,
                      false},
    TModeloPosPrinter{TEnumModeloImpressora::miCustomPos, TACBrPosPrinterModelo::ppCustomPos, 4,
                      false},
    TModeloPosPrinter{TEnumModeloImpressora::miPosStar, TACBrPosPrinterModelo::ppEscPosStar, 4,
                      false},
    TModeloPosPrinter{TEnumModeloImpressora::miZJiang, TACBrPosPrinterModelo::ppEscZJiang, 4,
                      false},
    TModeloPosPrinter{TEnumModeloImpressora::miGPrinter, TACBrPosPrinterModelo::ppEscGPrinter, 4,
                      false},
    TModeloPosPrinter{TEnumModeloImpressora::miDatecs, TACBrPosPrinterModelo::ppEscDatecs, 4,
                      false},
    TModeloPosPrinter{TEnumModeloImpressora::miEscSunmi, TACBrPosPrinterModelo::ppEscSunmi, 4,
                      false},
    TModeloPosPrinter{TEnumModeloImpressora::miExterno, TACBrPosPrinterModelo::ppExterno, 4, false},
};

// Walks the table and checks that row i holds the model whose value is i; e.g. row 4 must be
// miSweda.
constexpr bool ModelosNaOrdem() {
  for (std::size_t i = 0; i < kModelosPosPrinter.size(); ++i)
    if (static_cast<std::size_t>(kModelosPosPrinter[i].Modelo) != i) return false;
  return true;
}
MARVEX_CONFERE_LADO(kModelosPosPrinter,
                    enumeracao::ChavesDe(kModelosPosPrinter, &TModeloPosPrinter::Modelo));
// A row added out of order, or a gap in the enumeration, fails the build here instead of silently
// picking the wrong printer at run time.
static_assert(ModelosNaOrdem(), "rows in the order of TEnumModeloImpressora");

// The return codes of a SAT device that mean "still processing the previous
// command": one per command family, 9098 not among them.
constexpr std::array<Integer, 13> kCodigosEmProcessamento{
    5098, 6098, 7098, 8098, 10098, 11098, 12098, 13098, 14098, 15098, 16098, 17098, 18098};

// The lowest layout version the SAT drivers accept, in currency units.
constexpr int64_t kVersaoLayoutMinima = 700;  // 0.07

}  // namespace

// --- Serial device ----------------------------------------------------------

void TMarvexACBrHelper::ConfiguracaoTACBrDeviceCfgDevice(TACBrDevice* ACBrDevice,
                                                         const TCfgDevice* pCfgDevice) {
  // The record is checked before the component, then the port; a call with both null reports the
  // missing record.
  if (pCfgDevice == nullptr) throw Exception(kSemDevice);
  if (ACBrDevice == nullptr) throw Exception("ACBrDevice não informado!");
  if (EmBranco(pCfgDevice->Porta)) throw Exception(kSemPorta);

  ACBrDevice->Porta = pCfgDevice->Porta;
  // Any rate outside 50 to 4000000 falls back to 9600; e.g. 0 (unset) gives 9600, while 115200 is
  // kept.
  ACBrDevice->Baud =
      pCfgDevice->Baud >= 50 && pCfgDevice->Baud <= 4000000 ? pCfgDevice->Baud : 9600;
  ACBrDevice->Parity = TConvACBr::ConverteSerialParity(pCfgDevice->Parity);
  ACBrDevice->Stop = TConvACBr::ConverteSerialStop(pCfgDevice->Stop);
  ACBrDevice->HandShake = TConvACBr::ConverteHandShake(pCfgDevice->HandShake);
  ACBrDevice->SoftFlow = pCfgDevice->SoftFlow;
  ACBrDevice->HardFlow = pCfgDevice->HardFlow;
  // Zero in the record means "not configured": the device keeps its own value.
  if (pCfgDevice->Data > 0) ACBrDevice->Data = pCfgDevice->Data;
  if (pCfgDevice->MaxBandwidth > 0) ACBrDevice->MaxBandwidth = pCfgDevice->MaxBandwidth;
  if (pCfgDevice->SendBytesCount > 0) ACBrDevice->SendBytesCount = pCfgDevice->SendBytesCount;
  if (pCfgDevice->SendBytesInterval > 0)
    ACBrDevice->SendBytesInterval = pCfgDevice->SendBytesInterval;
  // Unlike the fields above, the timeout is read through a method of the record, and it too is
  // applied only when positive.
  if (pCfgDevice->TimeOut() > 0) ACBrDevice->TimeOut = pCfgDevice->TimeOut();
  // The default name is built from today's folder at configuration time, so a device configured
  // today logs under today's date.
  ACBrDevice->ArqLOG =
      EmBranco(pCfgDevice->ArqLOG) ? PastaLogDatada() + "ACBrDevice.log" : pCfgDevice->ArqLOG;
}

// The new device is owned by the returned pointer; if configuration raises, it is destroyed before
// the exception leaves.
std::unique_ptr<TACBrDevice> TMarvexACBrHelper::ACBrDeviceNew(const TCfgDevice* pCfgDevice) {
  auto result = std::make_unique<TACBrDevice>();
  ConfiguracaoTACBrDeviceCfgDevice(result.get(), pCfgDevice);
  return result;
}

// --- Scale ------------------------------------------------------------------

void TMarvexACBrHelper::ConfiguracaoTACBrBALCfgDevice(TACBrBAL* ACBrBAL, TACBrBALModelo pModelo,
                                                      const TCfgDevice* pCfgDevice) {
  if (pCfgDevice == nullptr) throw Exception(kSemDevice);
  if (ACBrBAL == nullptr) throw Exception("ACBrBAL não informado!");
  // The model is checked before the port, so a blank port is first detected in
  // ConfiguracaoTACBrDeviceCfgDevice, after Modelo and Porta were already written to the scale.
  if (pModelo == TACBrBALModelo::balNenhum) throw Exception(kSemModelo);
  ACBrBAL->Modelo = pModelo;
  ACBrBAL->Porta = pCfgDevice->Porta;
  // The scale's inner device gets the full serial setup, including the port again and the log
  // file.
  ConfiguracaoTACBrDeviceCfgDevice(&ACBrBAL->Device, pCfgDevice);
}

std::unique_ptr<TACBrBAL> TMarvexACBrHelper::ACBrBALNew(TACBrBALModelo pModelo,
                                                        const TCfgDevice* pCfgDevice) {
  auto result = std::make_unique<TACBrBAL>();
  ConfiguracaoTACBrBALCfgDevice(result.get(), pModelo, pCfgDevice);
  return result;
}

// --- Cheque printer ---------------------------------------------------------

void TMarvexACBrHelper::ConfiguracaoTACBrCHQCfgDevice(TACBrCHQ* ACBrCHQ, TACBrCHQModelo pModelo,
                                                      const TCfgDevice* pCfgDevice,
                                                      const std::string& pArquivoBemaFiINI) {
  if (pCfgDevice == nullptr) throw Exception(kSemDevice);
  if (ACBrCHQ == nullptr) throw Exception("ACBrCHQ não informado!");
  if (pModelo == TACBrCHQModelo::chqNenhuma) throw Exception(kSemModelo);
  // The fiscal-printer model is refused outright; the message points the caller to the
  // fiscal-printer method instead.
  if (pModelo == TACBrCHQModelo::chqImpressoraECF)
    throw Exception(
        "Para Impressão de Cheque em Impressora Fiscal utilize o método "
        "\"TMarvexECFWS.ECF_ImprimeCheque\".");
  ACBrCHQ->Modelo = pModelo;
  ACBrCHQ->Porta = pCfgDevice->Porta;
  // The device is configured before the INI name, so a bad port raises before the driver file is
  // touched.
  ConfiguracaoTACBrDeviceCfgDevice(&ACBrCHQ->Device, pCfgDevice);
  // Only the empty text means "no driver file": a blank name is still passed on.
  if (!pArquivoBemaFiINI.empty()) ACBrCHQ->ArquivoBemaFiINI = pArquivoBemaFiINI;
}

std::unique_ptr<TACBrCHQ> TMarvexACBrHelper::ACBrCHQNew(TACBrCHQModelo pModelo,
                                                        const TCfgDevice* pCfgDevice,
                                                        const std::string& pArquivoBemaFiINI) {
  auto result = std::make_unique<TACBrCHQ>();
  ConfiguracaoTACBrCHQCfgDevice(result.get(), pModelo, pCfgDevice, pArquivoBemaFiINI);
  return result;
}

// --- Bar-code reader --------------------------------------------------------

void TMarvexACBrHelper::ConfiguracaoTACBrLCBCfgDevice(TACBrLCB* ACBrLCB, TCfgDevice* pCfgDevice,
                                                      const std::string& pSufixo) {
  // The record is non-const because a blank log name is filled in on the caller's record below.
  if (pCfgDevice == nullptr) throw Exception(kSemDevice);
  if (ACBrLCB == nullptr) throw Exception("ACBrLCB não informado!");
  if (EmBranco(pCfgDevice->Porta)) throw Exception(kSemPorta);

  // The suffix arrives as UTF-8 and is stored as ANSI, the encoding the reader's text is compared
  // in.
  ACBrLCB->Sufixo = platform::Utf8ToAnsi(pSufixo);
  // The suffix is stripped from readings only when one is given; an empty suffix leaves readings
  // as read.
  ACBrLCB->ExcluirSufixo = !ACBrLCB->Sufixo.empty();
  // Both prefixes are always cleared, so a reused reader keeps no prefix from an earlier setup.
  ACBrLCB->PrefixoAExcluir = "";
  ACBrLCB->PrefixoAIncluir = "";
  ACBrLCB->Porta = pCfgDevice->Porta;
  // The reader's log is kept in the caller's record, so that the reader and
  // whoever reads the record later agree on one file (even on a later day).
  if (EmBranco(pCfgDevice->ArqLOG)) pCfgDevice->ArqLOG = PastaLogDatada() + "ACBrLCB.log";
  // Since ArqLOG is no longer blank here, the device copies the caller's name instead of building
  // its own.
  ConfiguracaoTACBrDeviceCfgDevice(&ACBrLCB->Device, pCfgDevice);
}

std::unique_ptr<TACBrLCB> TMarvexACBrHelper::ACBrLCBNew(TCfgDevice* pCfgDevice,
                                                        const std::string& pSufixo) {
  auto result = std::make_unique<TACBrLCB>();
  ConfiguracaoTACBrLCBCfgDevice(result.get(), pCfgDevice, pSufixo);
  return result;
}

// --- Label printer ----------------------------------------------------------

void TMarvexACBrHelper::ConfiguracaoACBrETQImpressora(TACBrETQ* ACBrETQ,
                                                      const TImpressora* pImpressora) {
  // No port check is made here, unlike the serial devices; a blank port is passed on as is.
  if (pImpressora == nullptr) throw Exception("Configurações da impressora não definidas!");
  if (ACBrETQ == nullptr) throw Exception("ACBrETQ não informado!");
  ACBrETQ->Modelo = TConvACBr::ConverteTipoComunicacaoImpressora(pImpressora->Tipo);
  ACBrETQ->Porta = pImpressora->Porta;
  // Memory clearing is always switched on, whatever the record says.
  ACBrETQ->LimparMemoria = true;
  ACBrETQ->Temperatura = pImpressora->Temperatura;
  ACBrETQ->Velocidade = pImpressora->Velocidade;
  ACBrETQ->DPI = TConvACBr::ConverteDPIImpressora(pImpressora->DPI);
  ACBrETQ->Unidade = TConvACBr::ConverteUnidadeImpressora(pImpressora->Unidade);
}

std::unique_ptr<TACBrETQ> TMarvexACBrHelper::ACBrETQNew(const TImpressora* pImpressora) {
  auto result = std::make_unique<TACBrETQ>();
  ConfiguracaoACBrETQImpressora(result.get(), pImpressora);
  return result;
}

// --- POS printer ------------------------------------------------------------

void TMarvexACBrHelper::SetModeloACBrPosPrinter(TACBrPosPrinter* ACBrPosPrinter,
                                                TEnumModeloImpressora pModelo) {
  if (ACBrPosPrinter == nullptr) throw Exception("ACBrPosPrinter não informado!");
  // The enumeration value is the row index; e.g. miSweda selects the Epson ESC/POS row with module
  // width 4.
  const auto indice = static_cast<std::size_t>(pModelo);
  // A value past the table's end leaves the printer as it was, without raising.
  if (indice >= kModelosPosPrinter.size()) return;
  const TModeloPosPrinter& linha = kModelosPosPrinter[indice];
  ACBrPosPrinter->Modelo = linha.ModeloACBr;
  ACBrPosPrinter->ConfigQRCode.LarguraModulo = linha.LarguraModulo;
  // Setting only when true means switching a printer from Daruma to another model keeps code page
  // 1252.
  if (linha.PaginaCodigo1252) ACBrPosPrinter->PaginaDeCodigo = TACBrPosPaginaCodigo::pc1252;
}

std::unique_ptr<TACBrPosPrinter> TMarvexACBrHelper::ACBrPosPrinterNew(
    TEnumModeloImpressora pModelo) {
  auto result = std::make_unique<TACBrPosPrinter>();
  // The model is set first so that the fixed values below are not overwritten by it.
  SetModeloACBrPosPrinter(result.get(), pModelo);
  result->Device.Baud = 115200;
  result->ConfigBarras.MostrarCodigo = true;
  result->ConfigBarras.LarguraLinha = 2;
  result->ConfigBarras.Altura = 100;
  result->LinhasEntreCupons = 5;
  result->ArqLOG = PastaLogDatada() + "ACBrPosPrinter.log";
  // Daruma printers lose bytes when fed at the others' pace.
  result->Device.SendBytesInterval = pModelo == TEnumModeloImpressora::miDaruma ? 300 : 100;
  return result;
}

// --- SAT driver -------------------------------------------------------------

void TMarvexACBrHelper::ConfiguracaoTACBrSATCfgSAT(TACBrSAT* ACBrSAT, const TCfgSAT* pCfgSAT) {
  if (pCfgSAT == nullptr) throw Exception(kSemSAT);
  if (ACBrSAT == nullptr) throw Exception(kSemACBrSAT);
  ACBrSAT->Modelo = TConvACBr::ConverteAcessoDLL(pCfgSAT->AcessoDLL);
  ACBrSAT->NomeDLL = pCfgSAT->LocalDLL;
  ACBrSAT->ValidarNumeroSessaoResposta = true;
  // Session numbers in replies are checked, with 20 attempts to match one.
  ACBrSAT->NumeroTentativasValidarSessao = 20;
  // Only the offline emulator is a test device; every other SAT is real.
  ACBrSAT->Config.ide_tpAmb = TConvACBr::ConverteAmbienteSEFAZ(
      pCfgSAT->TipoSAT == TEnumTipoSAT::tsEmuladorOffline ? TEnumAmbienteSEFAZ::amHomologacao
                                                          : TEnumAmbienteSEFAZ::amProducao);
  // The record's code-page value is narrowed to 16 bits when copied.
  ACBrSAT->Config.PaginaDeCodigo = static_cast<uint16_t>(pCfgSAT->PaginaCodigoUTF8);
  ACBrSAT->Config.EhUTF8 = pCfgSAT->UsaUTF8;
  // Versions are compared in currency units: 0.06 is 600, below 700, so 0.07 is used; 0.08 is 800
  // and is kept as 0.08.
  ACBrSAT->Config.infCFe_versaoDadosEnt = pCfgSAT->VersaoLayout.Scaled() < kVersaoLayoutMinima
                                              ? 0.07
                                              : pCfgSAT->VersaoLayout.ToDouble();
}

void TMarvexACBrHelper::ConfiguracaoTACBrSATCfgEmpresa(TACBrSAT* ACBrSAT,
                                                       const TCfgEmpresa* pCfgEmpresa) {
  if (pCfgEmpresa == nullptr) throw Exception(kSemEmpresa);
  if (ACBrSAT == nullptr) throw Exception(kSemACBrSAT);
  ACBrSAT->Config.emit_CNPJ = pCfgEmpresa->CNPJ;
  TACBrSATConfigArquivos& arquivos = ACBrSAT->ConfigArquivos;
  // Saving is switched on here; ACBrSATNew creates the driver with saving off, so only a company
  // record turns it on.
  arquivos.SalvarCFe = true;
  arquivos.SalvarCFeCanc = true;
  arquivos.SalvarEnvio = true;
  // Files are split into folders by CNPJ, model, year, month and day under the chosen folder.
  arquivos.SepararPorCNPJ = true;
  arquivos.SepararPorModelo = true;
  arquivos.SepararPorAno = true;
  arquivos.SepararPorMes = true;
  arquivos.SepararPorDia = true;
  // An empty folder stays empty: the driver then uses its own.
  const std::string pasta = PastaSalvar(pCfgEmpresa->PathSalvar);
  arquivos.PastaEnvio = pasta;
  arquivos.PastaCFeVenda = pasta;
  arquivos.PastaCFeCancelamento = pasta;
}

void TMarvexACBrHelper::ConfiguracaoTACBrSATCfgSATCfgEmpresa(TACBrSAT* ACBrSAT,
                                                             const TCfgSAT* pCfgSAT,
                                                             const TCfgEmpresa* pCfgEmpresa) {
  // All three are checked before anything is applied, so a missing company record leaves the SAT
  // settings untouched too.
  if (pCfgSAT == nullptr) throw Exception(kSemSAT);
  if (pCfgEmpresa == nullptr) throw Exception(kSemEmpresa);
  if (ACBrSAT == nullptr) throw Exception(kSemACBrSAT);
  ConfiguracaoTACBrSATCfgSAT(ACBrSAT, pCfgSAT);
  ConfiguracaoTACBrSATCfgEmpresa(ACBrSAT, pCfgEmpresa);
}

std::unique_ptr<TACBrSAT> TMarvexACBrHelper::ACBrSATNew(const TCfgSAT* pCfgSAT,
                                                        const TCfgEmpresa* pCfgEmpresa) {
  // The folders are created first because the default file folders below point into them.
  CriarDiretorios();
  auto result = std::make_unique<TACBrSAT>();
  TACBrSATConfigArquivos& arquivos = result->ConfigArquivos;
  // Defaults: nothing saved, all files under GetDirArquivos. With no records at all the driver
  // comes back in this state; with only the SAT record, saving stays off.
  arquivos.SalvarCFe = false;
  arquivos.SalvarCFeCanc = false;
  arquivos.SalvarEnvio = false;
  arquivos.SepararPorCNPJ = true;
  arquivos.SepararPorModelo = true;
  arquivos.SepararPorAno = true;
  arquivos.SepararPorMes = true;
  arquivos.SepararPorDia = true;
  arquivos.PastaEnvio = GetDirArquivos();
  arquivos.PastaCFeVenda = GetDirArquivos();
  arquivos.PastaCFeCancelamento = GetDirArquivos();
  result->ArqLOG = PastaLogDatada() + "ACBrSAT.log";
  // With both records the combined routine applies SAT then company; with one, only that part is
  // applied and the other keeps the defaults above.
  if (pCfgSAT != nullptr && pCfgEmpresa != nullptr) {
    ConfiguracaoTACBrSATCfgSATCfgEmpresa(result.get(), pCfgSAT, pCfgEmpresa);
  } else {
    if (pCfgSAT != nullptr) ConfiguracaoTACBrSATCfgSAT(result.get(), pCfgSAT);
    if (pCfgEmpresa != nullptr) ConfiguracaoTACBrSATCfgEmpresa(result.get(), pCfgEmpresa);
  }
  return result;
}

// --- SAT receipt ------------------------------------------------------------

std::unique_ptr<TACBrSATExtratoESCPOS> TMarvexACBrHelper::ACBrSATExtratoESCPOSNew(
    TACBrPosPrinter* ACBrPosPrinter) {
  auto result = std::make_unique<TACBrSATExtratoESCPOS>();
  // The receipt prints through the printer passed in; a null pointer is stored as given.
  result->PosPrinter = ACBrPosPrinter;
  result->ImprimeQRCode = true;
  result->ImprimeEmUmaLinha = GetImprimeEmUmaLinha();
  // Quantities show at least two and at most four decimals, unit prices two to three.
  result->CasasDecimais.MaskqCom = "0.00##";
  result->CasasDecimais.MaskvUnCom = "0.00#";
  // The system name and site on the receipt come from the program's credits.
  result->Sistema = std::string(Creditos.NomeProduto);
  result->Site = std::string(Creditos.SiteFabricante);
  return result;
}

// --- SAT web-service query --------------------------------------------------

void TMarvexACBrHelper::ConfiguracaoTACBrSATWSCfgEmpresa(TACBrSATWS* ACBrSATWS,
                                                         const TCfgEmpresa* pCfgEmpresa) {
  if (pCfgEmpresa == nullptr) throw Exception(kSemEmpresa);
  if (ACBrSATWS == nullptr) throw Exception("ACBrSATWS não informado!");
  // The service wants a decimal point whatever the regional settings say.
  std::string versao = fmt::format("{:.2f}", 0.07);
  std::replace(versao.begin(), versao.end(), ',', '.');
  ACBrSATWS->WebServices.ConsultarSATWS.versaoDados = versao;
  // The security key and the state both come from the company's SAT web-service settings.
  ACBrSATWS->WebServices.ConsultarSATWS.chaveSeguranca =
      pCfgEmpresa->WebServiceSAT().ChaveDeSeguranca;
  TWebServicesConf& webServices = ACBrSATWS->Configuracoes.WebServices;
  webServices.UF = pCfgEmpresa->WebServiceSAT().UF;
  // Replies are not saved; the save path is still set to today's log folder.
  webServices.Salvar = false;
  ACBrSATWS->Configuracoes.Arquivos.PathSalvar = PastaLogDatada();
  ACBrSATWS->Configuracoes.Geral.SSLLib = TSSLLib::libOpenSSL;
  // All proxy fields are cleared, so no proxy from an earlier setup remains on a reused component.
  webServices.ProxyHost = "";
  webServices.ProxyPort = "";
  webServices.ProxyUser = "";
  webServices.ProxyPass = "";
}

std::unique_ptr<TACBrSATWS> TMarvexACBrHelper::ACBrSATWSNew(const TCfgEmpresa* pCfgEmpresa) {
  auto result = std::make_unique<TACBrSATWS>();
  // The log handler is attached even without a record, so an unconfigured query still logs through
  // ACBrGravarLog.
  result->OnGerarLog = &TMarvexACBrHelper::ACBrGravarLog;
  // A null record is skipped here, where the configuration routine itself would raise.
  if (pCfgEmpresa != nullptr) ConfiguracaoTACBrSATWSCfgEmpresa(result.get(), pCfgEmpresa);
  return result;
}

// --- SAT return codes -------------------------------------------------------

bool TMarvexACBrHelper::SATEmProcessamento(Integer pCodigoDeRetorno) {
  // A plain search over the 13 codes: e.g. 6098 is true, 9098 and 6000 are false.
  return std::find(kCodigosEmProcessamento.begin(), kCodigosEmProcessamento.end(),
                   pCodigoDeRetorno) != kCodigosEmProcessamento.end();
}

}  // namespace marvex
