// TMarvexACBrHelper, device family: the refusals of every procedure in their
// order, the settings each factory applies (tables of "setting -> value"),
// the dated log files in a program folder of its own, the SAT driver's
// defaults and records, and the busy return codes of a SAT device.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "fiscal/FabricaFixture.h"
#include "fiscal/KWUMarvexACBrUtil.h"
#include "platform/Exception.h"
#include "support/FakeClock.h"
#include "support/Raises.h"
#include "support/TempDir.h"

namespace marvex {

// Tests the device family of the helper: serial device, scale, cheque printer, bar-code reader,
// label printer, POS printer, the SAT driver with its receipt and query service, and the SAT busy
// codes. DispositivoTeste is only a tag that selects the TAcessoPrivado specialization through
// which the tests call the private serial-device routine. DispositivosTest supplies a program
// folder, a separate working folder and a fixed clock. LogDoDia builds the expected dated log path
// from these. Most tests check that each refusal message fires in its order and whether the
// refused call left the component unchanged; the scale is the one case where it does not. The
// other tests compare each factory's settings against tables of inputs and expected values.
struct DispositivoTeste;

// The family's private serial-device routine.
template <>
struct TAcessoPrivado<DispositivoTeste> {
  // Forwards to the helper's serial-device routine, so tests can apply a record to a component
  // they build themselves, as the refusal and keep-values tests do.
  static void ConfiguracaoTACBrDeviceCfgDevice(TACBrDevice* d, const TCfgDevice* c) {
    TMarvexACBrHelper::ConfiguracaoTACBrDeviceCfgDevice(d, c);
  }
};

namespace {

namespace fs = std::filesystem;
using H = TMarvexACBrHelper;
using Privado = TAcessoPrivado<DispositivoTeste>;
using testing::FakeClock;
using testing::FakeModule;
using testing::Raises;
using testing::TempDir;
using testing::WriteFile;

// A program folder (the running module is <exe>/Kelvor.exe), a working folder
// apart from it as the current folder, and a fixed day.
class DispositivosTest : public testing::FabricaComPastaTest {
 protected:
  // Every test starts with a non-blank port, so the port check passes unless a test blanks it.
  DispositivosTest() { device.Porta = "COM3"; }

  // The dated log file of a component, as a normal path to compare.
  std::string LogDoDia(const std::string& pArquivo, const char* pDia = "11") const {
    // The year and month folders are fixed to the fixture clock. pDia lets a test name a day
    // folder explicitly. Normalising lets this path compare equal to a path written with other
    // separators or redundant parts.
    return (exe.path() / "Logs" / "2026" / "12" / pDia / pArquivo).lexically_normal().string();
  }
  static std::string Normal(const std::string& pCaminho) {
    // Purely lexical: it does not touch the file system, so it also works on paths that do not
    // exist.
    return fs::path(pCaminho).lexically_normal().string();
  }

  TCfgDevice device;
};

// --- Serial device ----------------------------------------------------------

TEST_F(DispositivosTest, DeviceRefusalsComeInTheirOrderBeforeAnythingChanges) {
  TACBrDevice acbr;
  TCfgDevice semPorta;
  // Whitespace-only counts as a missing port. Baud 19200 is set so the test can show it is not
  // applied.
  semPorta.Porta = " \t ";
  semPorta.Baud = 19200;
  EXPECT_THAT([&] { Privado::ConfiguracaoTACBrDeviceCfgDevice(nullptr, nullptr); },
              Raises<Exception>("Configurações do Device não definidas!"));
  EXPECT_THAT([&] { Privado::ConfiguracaoTACBrDeviceCfgDevice(nullptr, &semPorta); },
              Raises<Exception>("ACBrDevice não informado!"));
  EXPECT_THAT([&] { Privado::ConfiguracaoTACBrDeviceCfgDevice(&acbr, &semPorta); },
              Raises<Exception>("Porta não informado!"));
  // After the port refusal the component still has its own defaults, an empty port and 9600 baud,
  // so every check runs before anything is written.
  EXPECT_EQ(acbr.Porta, "");
  EXPECT_EQ(acbr.Baud, 9600);
  EXPECT_THAT([&] { H::ACBrDeviceNew(nullptr); },
              Raises<Exception>("Configurações do Device não definidas!"));
}

TEST_F(DispositivosTest, DeviceTakesTheRecordsSettings) {
  device.Porta = " /dev/ttyS0 ";  // used as it stands
  device.Baud = 115200;
  device.Data = 7;
  // The family's enums are translated to the library's enums, for example TEnumSerialParity_Even
  // to pEven.
  device.Parity = TEnumSerialParity::TEnumSerialParity_Even;
  device.Stop = TEnumSerialStop::TEnumSerialStop_2;
  device.HandShake = TEnumHandShake::TEnumHandShake_RTS_CTS;
  device.SoftFlow = true;
  device.HardFlow = false;
  device.MaxBandwidth = 960;
  device.SendBytesCount = 16;
  device.SendBytesInterval = 50;
  device.TimeOut(12);
  device.ArqLOG = "/var/log/serial.log";

  const auto acbr = H::ACBrDeviceNew(&device);
  EXPECT_EQ(acbr->Owner(), nullptr);
  EXPECT_EQ(acbr->Porta, " /dev/ttyS0 ");
  EXPECT_EQ(acbr->Baud, 115200);
  EXPECT_EQ(acbr->Data, 7);
  EXPECT_EQ(acbr->Parity, TACBrSerialParity::pEven);
  EXPECT_EQ(acbr->Stop, TACBrSerialStop::s2);
  EXPECT_EQ(acbr->HandShake, TACBrHandShake::hsRTS_CTS);
  EXPECT_TRUE(acbr->SoftFlow);
  EXPECT_FALSE(acbr->HardFlow);
  EXPECT_EQ(acbr->MaxBandwidth, 960);
  EXPECT_EQ(acbr->SendBytesCount, 16);
  EXPECT_EQ(acbr->SendBytesInterval, 50);
  EXPECT_EQ(acbr->TimeOut, 12);
  EXPECT_EQ(acbr->ArqLOG, "/var/log/serial.log");

  // Each flow flag reaches its own setting.
  device.SoftFlow = false;
  device.HardFlow = true;
  const auto outro = H::ACBrDeviceNew(&device);
  EXPECT_FALSE(outro->SoftFlow);
  EXPECT_TRUE(outro->HardFlow);
}

// The smallest count a record can hold is taken as it stands.
TEST_F(DispositivosTest, ACountOfOneIsTaken) {
  // A value of 1 is applied. Together with the next tests, this shows that any value of 1 or more
  // is used, and 0 or less is ignored.
  device.Data = 1;
  device.MaxBandwidth = 1;
  device.SendBytesCount = 1;
  device.SendBytesInterval = 1;
  device.TimeOut(1);
  const auto uns = H::ACBrDeviceNew(&device);
  EXPECT_EQ(uns->Data, 1);
  EXPECT_EQ(uns->MaxBandwidth, 1);
  EXPECT_EQ(uns->SendBytesCount, 1);
  EXPECT_EQ(uns->SendBytesInterval, 1);
  EXPECT_EQ(uns->TimeOut, 1);
}

TEST_F(DispositivosTest, DeviceSpeedOutsideItsRangeFallsBackTo9600) {
  const struct {
    // Speeds from 50 to 4000000 inclusive are taken. Anything outside that range becomes 9600: 49
    // and 4000001 fall back, while 50 and 4000000 are kept.
    Integer baud, esperado;
  } casos[] = {{49, 9600}, {0, 9600},          {-1200, 9600}, {4000001, 9600},
               {50, 50},   {4000000, 4000000}, {2400, 2400}};
  for (const auto& caso : casos) {
    device.Baud = caso.baud;
    EXPECT_EQ(H::ACBrDeviceNew(&device)->Baud, caso.esperado) << caso.baud;
  }
}

TEST_F(DispositivosTest, DeviceKeepsItsOwnValuesWhereTheRecordHasNone) {
  TACBrDevice acbr;
  // The component's values are preset, so the assertions below can show they survive record values
  // of zero or less.
  acbr.Data = 5;
  acbr.MaxBandwidth = 11;
  acbr.SendBytesCount = 12;
  acbr.SendBytesInterval = 13;
  acbr.TimeOut = 14;
  device.Data = 0;
  device.MaxBandwidth = -1;
  device.SendBytesCount = 0;
  device.SendBytesInterval = -5;  // and TimeOut never written: 0
  Privado::ConfiguracaoTACBrDeviceCfgDevice(&acbr, &device);
  EXPECT_EQ(acbr.Data, 5);
  EXPECT_EQ(acbr.MaxBandwidth, 11);
  EXPECT_EQ(acbr.SendBytesCount, 12);
  EXPECT_EQ(acbr.SendBytesInterval, 13);
  EXPECT_EQ(acbr.TimeOut, 14);
}

TEST_F(DispositivosTest, DeviceLogFileIsTheRecordsOrTheDatedOne) {
  // An empty or blank ArqLOG becomes the dated ACBrDevice.log in the program folder. A non-blank
  // value is passed on as it is.
  const struct {
    const char* arqLOG;
    std::string esperado;
  } casos[] = {
      {"", LogDoDia("ACBrDevice.log")},
      {"   ", LogDoDia("ACBrDevice.log")},
      {" /tmp/com.log ", " /tmp/com.log "},  // not blank: passed on with its spaces
  };
  for (const auto& caso : casos) {
    device.ArqLOG = caso.arqLOG;
    const std::string arqLOG = H::ACBrDeviceNew(&device)->ArqLOG;
    // The untouched value is compared raw, while the dated paths go through Normal.
    EXPECT_EQ(caso.esperado.front() == ' ' ? arqLOG : Normal(arqLOG), caso.esperado)
        << "'" << caso.arqLOG << "'";
  }
  // Building the dated log path also creates its day folder.
  EXPECT_TRUE(fs::is_directory(exe.path() / "Logs/2026/12/11"));
}

// --- Scale and cheque printer -----------------------------------------------

TEST_F(DispositivosTest, ScaleRefusalsInTheirOrder) {
  TACBrBAL bal;
  // The record is checked first, then the component, then the model (balNenhum is refused), and
  // only then the port.
  EXPECT_THAT(
      [&] { H::ConfiguracaoTACBrBALCfgDevice(nullptr, TACBrBALModelo::balNenhum, nullptr); },
      Raises<Exception>("Configurações do Device não definidas!"));
  EXPECT_THAT(
      [&] { H::ConfiguracaoTACBrBALCfgDevice(nullptr, TACBrBALModelo::balNenhum, &device); },
      Raises<Exception>("ACBrBAL não informado!"));
  EXPECT_THAT([&] { H::ACBrBALNew(TACBrBALModelo::balNenhum, &device); },
              Raises<Exception>("Modelo não informado!"));
  // The instrument's own model and port are set before its device checks the port.
  device.Porta = " ";
  // Unlike the serial device, the scale has already taken the model and the port when its device
  // refuses the blank port, so a failed call leaves the scale changed.
  EXPECT_THAT([&] { H::ConfiguracaoTACBrBALCfgDevice(&bal, TACBrBALModelo::balToledo, &device); },
              Raises<Exception>("Porta não informado!"));
  EXPECT_EQ(bal.Modelo, TACBrBALModelo::balToledo);
  EXPECT_EQ(bal.Porta, " ");
}

TEST_F(DispositivosTest, ScaleAndItsDevice) {
  device.Baud = 4800;
  // The port is copied both to the scale and to its device. The device gets the dated log file,
  // and the scale is the device's owner.
  const auto bal = H::ACBrBALNew(TACBrBALModelo::balToledo, &device);
  EXPECT_EQ(bal->Modelo, TACBrBALModelo::balToledo);
  EXPECT_EQ(bal->Porta, "COM3");
  EXPECT_EQ(bal->Device.Porta, "COM3");
  EXPECT_EQ(bal->Device.Baud, 4800);
  EXPECT_EQ(Normal(bal->Device.ArqLOG), LogDoDia("ACBrDevice.log"));
  EXPECT_EQ(bal->Device.Owner(), bal.get());
}

TEST_F(DispositivosTest, ChequePrinterRefusalsInTheirOrder) {
  TACBrCHQ chq;
  EXPECT_THAT([&] { H::ACBrCHQNew(TACBrCHQModelo::chqNenhuma, nullptr, ""); },
              Raises<Exception>("Configurações do Device não definidas!"));
  EXPECT_THAT(
      [&] { H::ConfiguracaoTACBrCHQCfgDevice(nullptr, TACBrCHQModelo::chqNenhuma, &device, ""); },
      Raises<Exception>("ACBrCHQ não informado!"));
  EXPECT_THAT([&] { H::ACBrCHQNew(TACBrCHQModelo::chqNenhuma, &device, ""); },
              Raises<Exception>("Modelo não informado!"));
  // Printing on a fiscal printer is refused with a pointer to another method. The assertions after
  // this show that the model, the port and the driver file were left untouched.
  EXPECT_THAT(
      [&] {
        H::ConfiguracaoTACBrCHQCfgDevice(&chq, TACBrCHQModelo::chqImpressoraECF, &device,
                                         "BemaFI32.ini");
      },
      Raises<Exception>("Para Impressão de Cheque em Impressora Fiscal utilize o método "
                        "\"TMarvexECFWS.ECF_ImprimeCheque\"."));
  EXPECT_EQ(chq.Modelo, TACBrCHQModelo::chqNenhuma);
  EXPECT_EQ(chq.Porta, "");
  EXPECT_EQ(chq.Device.Porta, "");
  EXPECT_EQ(chq.ArquivoBemaFiINI, "");
}

TEST_F(DispositivosTest, ChequePrinterTakesTheDriverFileUnlessItIsEmpty) {
  // Only an empty string leaves the driver file alone. A single space replaces it, while "" keeps
  // the value set on the line below.
  const auto chq = H::ACBrCHQNew(TACBrCHQModelo::chqBematech, &device, " ");
  EXPECT_EQ(chq->Modelo, TACBrCHQModelo::chqBematech);
  EXPECT_EQ(chq->Porta, "COM3");
  EXPECT_EQ(chq->Device.Porta, "COM3");
  EXPECT_EQ(chq->ArquivoBemaFiINI, " ");

  chq->ArquivoBemaFiINI = "C:/BemaFI32.ini";
  H::ConfiguracaoTACBrCHQCfgDevice(chq.get(), TACBrCHQModelo::chqBematech, &device, "");
  EXPECT_EQ(chq->ArquivoBemaFiINI, "C:/BemaFI32.ini");
}

// --- Bar-code reader --------------------------------------------------------

TEST_F(DispositivosTest, ReaderRefusesBeforeItSetsAnything) {
  TACBrLCB lcb;
  EXPECT_THAT([&] { H::ACBrLCBNew(nullptr, "\r"); },
              Raises<Exception>("Configurações do Device não definidas!"));
  EXPECT_THAT([&] { H::ConfiguracaoTACBrLCBCfgDevice(nullptr, &device, "\r"); },
              Raises<Exception>("ACBrLCB não informado!"));
  device.Porta = "";
  // With an empty port the call is refused before the suffix is set or a log path is written back
  // into the record.
  EXPECT_THAT([&] { H::ConfiguracaoTACBrLCBCfgDevice(&lcb, &device, "\r"); },
              Raises<Exception>("Porta não informado!"));
  EXPECT_EQ(lcb.Sufixo, "");
  EXPECT_EQ(device.ArqLOG, "");
}

TEST_F(DispositivosTest, ReaderSuffixIsCutOffWhenThereIsOne) {
  const struct {
    const char* sufixo;
    std::string esperado;
    bool excluir;
  } casos[] = {{"", "", false}, {"\r\n", "\r\n", true}, {"ç", "\xE7", true}};
  for (const auto& caso : casos) {
    TACBrLCB lcb;
    // Both prefixes are preset so that the test shows the routine clears them in every case.
    lcb.PrefixoAExcluir = "A";
    lcb.PrefixoAIncluir = "B";
    H::ConfiguracaoTACBrLCBCfgDevice(&lcb, &device, caso.sufixo);
    EXPECT_EQ(lcb.Sufixo, caso.esperado);
    EXPECT_EQ(lcb.ExcluirSufixo, caso.excluir);
    EXPECT_EQ(lcb.PrefixoAExcluir, "");
    EXPECT_EQ(lcb.PrefixoAIncluir, "");
    EXPECT_EQ(lcb.Porta, "COM3");
    EXPECT_EQ(lcb.Device.Porta, "COM3");
  }
}

TEST_F(DispositivosTest, ReaderWritesItsLogFileIntoTheRecordAndKeepsItLater) {
  // A blank ArqLOG is filled in the record itself, not only in the component, so the caller's
  // TCfgDevice changes.
  device.ArqLOG = "  ";
  const auto lcb = H::ACBrLCBNew(&device, "");
  EXPECT_EQ(Normal(device.ArqLOG), LogDoDia("ACBrLCB.log"));
  EXPECT_EQ(lcb->Device.ArqLOG, device.ArqLOG);

  // After the clock moves on a day, the record already holds the earlier day's path, which is not
  // blank, so the new reader reuses it.
  clock.SetNow(EncodeDateTime(2026, 12, 12, 8, 0, 0));
  const auto outro = H::ACBrLCBNew(&device, "");
  EXPECT_EQ(Normal(outro->Device.ArqLOG), LogDoDia("ACBrLCB.log", "11"));

  device.ArqLOG = "/tmp/leitor.log";
  EXPECT_EQ(H::ACBrLCBNew(&device, "")->Device.ArqLOG, "/tmp/leitor.log");
}

// --- Label printer ----------------------------------------------------------

TEST_F(DispositivosTest, LabelPrinter) {
  TACBrETQ etq;
  TImpressora impressora;
  // The printer record is checked before the component, and ACBrETQNew refuses a null record with
  // the same message.
  EXPECT_THAT([&] { H::ConfiguracaoACBrETQImpressora(nullptr, nullptr); },
              Raises<Exception>("Configurações da impressora não definidas!"));
  EXPECT_THAT([&] { H::ConfiguracaoACBrETQImpressora(nullptr, &impressora); },
              Raises<Exception>("ACBrETQ não informado!"));
  EXPECT_THAT([&] { H::ACBrETQNew(nullptr); },
              Raises<Exception>("Configurações da impressora não definidas!"));

  impressora.Tipo = TEnumTipoComunicacaoImpressora::TEnumTipoComunicacaoImpressora_ZPLII;
  impressora.Porta = "LPT1";
  impressora.Temperatura = 18;
  impressora.Velocidade = 3;
  impressora.DPI = TEnumDPIImpressora::TEnumDPIImpressora_300;
  impressora.Unidade = TEnumUnidadeImpressora::TEnumUnidadeImpressora_Dots;
  // The record's type, DPI and unit are mapped to the library's enums. LimparMemoria is turned on.
  const auto acbr = H::ACBrETQNew(&impressora);
  EXPECT_EQ(acbr->Modelo, TACBrETQModelo::etqZPLII);
  EXPECT_EQ(acbr->Porta, "LPT1");
  EXPECT_TRUE(acbr->LimparMemoria);
  EXPECT_EQ(acbr->Temperatura, 18);
  EXPECT_EQ(acbr->Velocidade, 3);
  EXPECT_EQ(acbr->DPI, TACBrETQDPI::dpi300);
  EXPECT_EQ(acbr->Unidade, TACBrETQUnidade::etqDots);
}

// --- POS printer ------------------------------------------------------------

TEST(TMarvexACBrHelperPosPrinter, ModelTable) {
  using M = TEnumModeloImpressora;
  using P = TACBrPosPrinterModelo;
  // Both Sweda and Epson map to ppEscPosEpson. Only Daruma sets the QR module width to 3 and the
  // code page to pc1252. Every other model sets the width to 4 and leaves the preset pc860 code
  // page alone.
  const struct {
    M modelo;
    P esperado;
    Integer largura;
  } casos[] = {
      {M::miNenhuma, P::ppTexto, 4},       {M::miDaruma, P::ppEscDaruma, 3},
      {M::miEpson, P::ppEscPosEpson, 4},   {M::miBematech, P::ppEscBematech, 4},
      {M::miSweda, P::ppEscPosEpson, 4},   {M::miEscVox, P::ppEscVox, 4},
      {M::miDiebold, P::ppEscDiebold, 4},  {M::miEpsonP2, P::ppEscEpsonP2, 4},
      {M::miCustomPos, P::ppCustomPos, 4}, {M::miPosStar, P::ppEscPosStar, 4},
      {M::miZJiang, P::ppEscZJiang, 4},    {M::miGPrinter, P::ppEscGPrinter, 4},
      {M::miDatecs, P::ppEscDatecs, 4},    {M::miEscSunmi, P::ppEscSunmi, 4},
      {M::miExterno, P::ppExterno, 4},
  };
  for (const auto& caso : casos) {
    TACBrPosPrinter printer;
    // The model and width are preset to values that no case expects, except for EscVox, so each
    // assertion proves that a new value was written.
    printer.Modelo = P::ppEscVox;
    printer.ConfigQRCode.LarguraModulo = 9;
    printer.PaginaDeCodigo = TACBrPosPaginaCodigo::pc860;
    H::SetModeloACBrPosPrinter(&printer, caso.modelo);
    SCOPED_TRACE(static_cast<int>(caso.modelo));
    EXPECT_EQ(printer.Modelo, caso.esperado);
    EXPECT_EQ(printer.ConfigQRCode.LarguraModulo, caso.largura);
    EXPECT_EQ(printer.PaginaDeCodigo, caso.modelo == M::miDaruma ? TACBrPosPaginaCodigo::pc1252
                                                                 : TACBrPosPaginaCodigo::pc860);
  }

  TACBrPosPrinter printer;
  printer.Modelo = P::ppEscVox;
  printer.ConfigQRCode.LarguraModulo = 9;
  // A value that no case lists leaves both the model and the module width as they were.
  H::SetModeloACBrPosPrinter(&printer, static_cast<M>(15));
  EXPECT_EQ(printer.Modelo, P::ppEscVox);
  EXPECT_EQ(printer.ConfigQRCode.LarguraModulo, 9);
}

TEST_F(DispositivosTest, PosPrinterNew) {
  for (const auto modelo : {TEnumModeloImpressora::miDaruma, TEnumModeloImpressora::miEpson}) {
    const bool daruma = modelo == TEnumModeloImpressora::miDaruma;
    // Daruma gets a 300 ms send interval and the other model gets 100. The port is left empty, and
    // both get the dated ACBrPosPrinter.log.
    const auto printer = H::ACBrPosPrinterNew(modelo);
    EXPECT_EQ(printer->Modelo,
              daruma ? TACBrPosPrinterModelo::ppEscDaruma : TACBrPosPrinterModelo::ppEscPosEpson);
    EXPECT_EQ(printer->Device.Baud, 115200);
    EXPECT_TRUE(printer->ConfigBarras.MostrarCodigo);
    EXPECT_EQ(printer->ConfigBarras.LarguraLinha, 2);
    EXPECT_EQ(printer->ConfigBarras.Altura, 100);
    EXPECT_EQ(printer->LinhasEntreCupons, 5);
    EXPECT_EQ(Normal(printer->ArqLOG), LogDoDia("ACBrPosPrinter.log"));
    EXPECT_EQ(printer->Device.SendBytesInterval, daruma ? 300 : 100);
    EXPECT_EQ(printer->Porta, "");
  }
}

// --- SAT driver -------------------------------------------------------------

class SATTest : public DispositivosTest {
 protected:
  // VersaoLayout 800, read at a scale of 10000, is 0.08. The padded company path checks trimming.
  SATTest() {
    sat.AcessoDLL = TEnumAcessoDLL::adStdcall;
    sat.LocalDLL = "C:/SAT/SAT.dll";
    sat.TipoSAT = TEnumTipoSAT::tsAparelhoSAT;
    sat.PaginaCodigoUTF8 = 65001;
    sat.UsaUTF8 = true;
    sat.VersaoLayout = Currency::FromScaled(800);
    empresa.CNPJ = "11222333000181";
    empresa.PathSalvar = " /dados/cfe ";
  }
  TCfgSAT sat;
  TCfgEmpresa empresa;
};

TEST_F(SATTest, SATRecordSettings) {
  TACBrSAT acbr;
  EXPECT_THAT([&] { H::ConfiguracaoTACBrSATCfgSAT(&acbr, nullptr); },
              Raises<Exception>("Configurações do SAT não definidas!"));
  H::ConfiguracaoTACBrSATCfgSAT(&acbr, &sat);
  // A stdcall DLL selects the stdcall dynamic model. A device SAT runs in production, while the
  // offline emulator runs in homologation.
  EXPECT_EQ(acbr.Modelo, TACBrSATModelo::satDinamico_stdcall);
  EXPECT_EQ(acbr.NomeDLL, "C:/SAT/SAT.dll");
  EXPECT_TRUE(acbr.ValidarNumeroSessaoResposta);
  EXPECT_EQ(acbr.NumeroTentativasValidarSessao, 20);
  EXPECT_EQ(acbr.Config.ide_tpAmb, TpcnTipoAmbiente::taProducao);
  EXPECT_EQ(acbr.Config.PaginaDeCodigo, 65001);
  EXPECT_TRUE(acbr.Config.EhUTF8);
  EXPECT_DOUBLE_EQ(acbr.Config.infCFe_versaoDadosEnt, 0.08);
  EXPECT_EQ(acbr.Config.emit_CNPJ, "");  // the company's, not the SAT record's

  sat.TipoSAT = TEnumTipoSAT::tsEmuladorOffline;
  // 65536 + 1252 keeps only its low 16 bits, which gives 1252.
  sat.PaginaCodigoUTF8 = 65536 + 1252;  // kept to 16 bits
  H::ConfiguracaoTACBrSATCfgSAT(&acbr, &sat);
  EXPECT_EQ(acbr.Config.ide_tpAmb, TpcnTipoAmbiente::taHomologacao);
  EXPECT_EQ(acbr.Config.PaginaDeCodigo, 1252);
}

TEST_F(SATTest, LayoutVersionIsAtLeast007) {
  const struct {
    int64_t escala;
    double esperado;
  } casos[] = {{699, 0.07}, {0, 0.07}, {-100, 0.07}, {700, 0.07}, {800, 0.08}, {1000, 0.1}};
  for (const auto& caso : casos) {
    TACBrSAT acbr;
    sat.VersaoLayout = Currency::FromScaled(caso.escala);
    H::ConfiguracaoTACBrSATCfgSAT(&acbr, &sat);
    EXPECT_DOUBLE_EQ(acbr.Config.infCFe_versaoDadosEnt, caso.esperado) << caso.escala;
  }
}

TEST_F(SATTest, CompanyRecordTurnsSavingOnInItsFolder) {
  TACBrSAT acbr;
  EXPECT_THAT([&] { H::ConfiguracaoTACBrSATCfgEmpresa(&acbr, nullptr); },
              Raises<Exception>("Configurações da empresa não definidas!"));
  const struct {
    const char* pathSalvar;
    const char* esperado;
  } casos[] = {{" /dados/cfe ", "/dados/cfe/"},
               {"/dados/cfe/", "/dados/cfe/"},
               {"D:\\CFe\\", "D:\\CFe\\"},
               {"  ", ""}};
  for (const auto& caso : casos) {
    empresa.PathSalvar = caso.pathSalvar;
    H::ConfiguracaoTACBrSATCfgEmpresa(&acbr, &empresa);
    const TACBrSATConfigArquivos& a = acbr.ConfigArquivos;
    EXPECT_EQ(a.PastaEnvio, caso.esperado);
    EXPECT_EQ(a.PastaCFeVenda, caso.esperado);
    EXPECT_EQ(a.PastaCFeCancelamento, caso.esperado);
  }
  const TACBrSATConfigArquivos& a = acbr.ConfigArquivos;
  EXPECT_EQ(acbr.Config.emit_CNPJ, "11222333000181");
  for (const bool valor : {a.SalvarCFe, a.SalvarCFeCanc, a.SalvarEnvio, a.SepararPorCNPJ,
                           a.SepararPorModelo, a.SepararPorAno, a.SepararPorMes, a.SepararPorDia})
    EXPECT_TRUE(valor);
}

TEST_F(SATTest, BothRecordsAreCheckedSATFirst) {
  TACBrSAT acbr;
  // The SAT record is checked before the company record. The NomeDLL check below shows that
  // neither record is applied until both are present.
  EXPECT_THAT([&] { H::ConfiguracaoTACBrSATCfgSATCfgEmpresa(&acbr, nullptr, nullptr); },
              Raises<Exception>("Configurações do SAT não definidas!"));
  EXPECT_THAT([&] { H::ConfiguracaoTACBrSATCfgSATCfgEmpresa(&acbr, &sat, nullptr); },
              Raises<Exception>("Configurações da empresa não definidas!"));
  EXPECT_EQ(acbr.NomeDLL, "");  // nothing applied
  H::ConfiguracaoTACBrSATCfgSATCfgEmpresa(&acbr, &sat, &empresa);
  EXPECT_EQ(acbr.NomeDLL, "C:/SAT/SAT.dll");
  EXPECT_EQ(acbr.Config.emit_CNPJ, "11222333000181");
}

TEST_F(SATTest, NewWithoutRecordsKeepsNoFilesInTheDocumentFolder) {
  const auto acbr = H::ACBrSATNew(nullptr, nullptr);
  // Compared raw: the document folder is exe plus "/Arquivos/" exactly as written here.
  const std::string arquivos = exe.str() + "/Arquivos/";
  const TACBrSATConfigArquivos& a = acbr->ConfigArquivos;
  // With no company, saving is off but the separation flags are on. A company record turns saving
  // on.
  EXPECT_FALSE(a.SalvarCFe);
  EXPECT_FALSE(a.SalvarCFeCanc);
  EXPECT_FALSE(a.SalvarEnvio);
  for (const bool valor :
       {a.SepararPorCNPJ, a.SepararPorModelo, a.SepararPorAno, a.SepararPorMes, a.SepararPorDia})
    EXPECT_TRUE(valor);
  EXPECT_EQ(a.PastaEnvio, arquivos);
  EXPECT_EQ(a.PastaCFeVenda, arquivos);
  EXPECT_EQ(a.PastaCFeCancelamento, arquivos);
  EXPECT_EQ(Normal(acbr->ArqLOG), LogDoDia("ACBrSAT.log"));
  EXPECT_EQ(acbr->Modelo, TACBrSATModelo::satNenhum);
  // The working folders exist.
  EXPECT_TRUE(fs::is_directory(exe.path() / "Arquivos"));
  EXPECT_TRUE(fs::is_directory(exe.path() / "Report/DAV"));
}

TEST_F(SATTest, NewAppliesWhicheverRecordsAreGiven) {
  // Each record changes only its own settings. With only the SAT record, saving stays off; with
  // only the company record, the DLL name stays empty.
  const auto soSAT = H::ACBrSATNew(&sat, nullptr);
  EXPECT_EQ(soSAT->NomeDLL, "C:/SAT/SAT.dll");
  EXPECT_FALSE(soSAT->ConfigArquivos.SalvarCFe);

  const auto soEmpresa = H::ACBrSATNew(nullptr, &empresa);
  EXPECT_EQ(soEmpresa->NomeDLL, "");
  EXPECT_TRUE(soEmpresa->ConfigArquivos.SalvarCFe);
  EXPECT_EQ(soEmpresa->ConfigArquivos.PastaCFeVenda, "/dados/cfe/");

  const auto ambos = H::ACBrSATNew(&sat, &empresa);
  EXPECT_EQ(ambos->NomeDLL, "C:/SAT/SAT.dll");
  EXPECT_EQ(ambos->ConfigArquivos.PastaEnvio, "/dados/cfe/");
  EXPECT_EQ(Normal(ambos->ArqLOG), LogDoDia("ACBrSAT.log"));
}

// --- SAT receipt and query --------------------------------------------------

TEST_F(SATTest, ReceiptOnAPosPrinter) {
  TACBrPosPrinter printer;
  // A settings file named after the module, placed in the working folder, turns one-line printing
  // off. Once it is removed, the default turns one-line printing on again.
  WriteFile(cwd.path() / "Kelvor.exe.ini", "[Impressao]\nImprimeEmUmaLinha=0\n");
  const auto extrato = H::ACBrSATExtratoESCPOSNew(&printer);
  EXPECT_EQ(extrato->PosPrinter, &printer);
  EXPECT_TRUE(extrato->ImprimeQRCode);
  EXPECT_FALSE(extrato->ImprimeEmUmaLinha);
  EXPECT_EQ(extrato->CasasDecimais.MaskqCom, "0.00##");
  EXPECT_EQ(extrato->CasasDecimais.MaskvUnCom, "0.00#");
  EXPECT_EQ(extrato->Sistema, "Kelvor");
  EXPECT_EQ(extrato->Site, "www.marvex.com.br");

  fs::remove(cwd.path() / "Kelvor.exe.ini");
  const auto semImpressora = H::ACBrSATExtratoESCPOSNew(nullptr);
  EXPECT_EQ(semImpressora->PosPrinter, nullptr);
  EXPECT_TRUE(semImpressora->ImprimeEmUmaLinha);
}

TEST_F(SATTest, QueryService) {
  TACBrSATWS ws;
  EXPECT_THAT([&] { H::ConfiguracaoTACBrSATWSCfgEmpresa(&ws, nullptr); },
              Raises<Exception>("Configurações da empresa não definidas!"));

  empresa.WebServiceSAT().ChaveDeSeguranca = "chave-de-teste";
  empresa.WebServiceSAT().UF = "CE";
  const auto acbr = H::ACBrSATWSNew(&empresa);
  using Gancho = void (*)(const std::string&, bool&);
  ASSERT_NE(acbr->OnGerarLog.target<Gancho>(), nullptr);
  EXPECT_EQ(*acbr->OnGerarLog.target<Gancho>(), &TMarvexACBrHelper::ACBrGravarLog);
  // The data version, the key and the UF come from the company record, as shown by the empty data
  // version when no company is given below. The files go into the dated log folder, which is
  // LogDoDia with an empty name.
  EXPECT_EQ(acbr->WebServices.ConsultarSATWS.versaoDados, "0.07");
  EXPECT_EQ(acbr->WebServices.ConsultarSATWS.chaveSeguranca, "chave-de-teste");
  EXPECT_EQ(acbr->Configuracoes.WebServices.UF, "CE");
  EXPECT_FALSE(acbr->Configuracoes.WebServices.Salvar);
  EXPECT_EQ(Normal(acbr->Configuracoes.Arquivos.PathSalvar), LogDoDia(""));
  EXPECT_EQ(acbr->Configuracoes.Geral.SSLLib, TSSLLib::libOpenSSL);

  // Re-applied to a component that had a proxy: the query goes out directly.
  TWebServicesConf& w = ws.Configuracoes.WebServices;
  w.ProxyHost = "proxy";
  w.ProxyPort = "3128";
  w.ProxyUser = "u";
  w.ProxyPass = "p";
  w.Salvar = true;
  H::ConfiguracaoTACBrSATWSCfgEmpresa(&ws, &empresa);
  EXPECT_EQ(w.ProxyHost + w.ProxyPort + w.ProxyUser + w.ProxyPass, "");
  EXPECT_FALSE(w.Salvar);

  const auto semEmpresa = H::ACBrSATWSNew(nullptr);
  // The log hook is set even when no company is given.
  EXPECT_TRUE(static_cast<bool>(semEmpresa->OnGerarLog));
  EXPECT_EQ(semEmpresa->WebServices.ConsultarSATWS.versaoDados, "");
}

TEST_F(SATTest, AMissingComponentIsRefusedAfterTheRecords) {
  const struct {
    std::function<void()> chamada;
    const char* mensagem;
  } casos[] = {
      {[&] { H::SetModeloACBrPosPrinter(nullptr, TEnumModeloImpressora::miEpson); },
       "ACBrPosPrinter não informado!"},
      {[&] { H::ConfiguracaoTACBrSATCfgSAT(nullptr, nullptr); },
       "Configurações do SAT não definidas!"},
      {[&] { H::ConfiguracaoTACBrSATCfgSAT(nullptr, &sat); }, "ACBrSAT não informado!"},
      {[&] { H::ConfiguracaoTACBrSATCfgEmpresa(nullptr, &empresa); }, "ACBrSAT não informado!"},
      {[&] { H::ConfiguracaoTACBrSATCfgSATCfgEmpresa(nullptr, &sat, &empresa); },
       "ACBrSAT não informado!"},
      {[&] { H::ConfiguracaoTACBrSATWSCfgEmpresa(nullptr, nullptr); },
       "Configurações da empresa não definidas!"},
      {[&] { H::ConfiguracaoTACBrSATWSCfgEmpresa(nullptr, &empresa); }, "ACBrSATWS não informado!"},
  };
  for (const auto& caso : casos) EXPECT_THAT(caso.chamada, Raises<Exception>(caso.mensagem));
}

// --- SAT return codes -------------------------------------------------------

TEST(TMarvexACBrHelperSAT, BusyReturnCodes) {
  // The listed busy codes run from 5098 to 18098, each a whole number of thousands plus 098. 9098,
  // wrong endings such as 5099, and codes outside that span such as 4098, 19098 or -5098 are not
  // busy.
  for (const Integer codigo :
       {5098, 6098, 7098, 8098, 10098, 11098, 12098, 13098, 14098, 15098, 16098, 17098, 18098})
    EXPECT_TRUE(H::SATEmProcessamento(codigo)) << codigo;
  for (const Integer codigo : {9098, 5099, 4098, 19098, 0, -5098, 98, 6000})
    EXPECT_FALSE(H::SATEmProcessamento(codigo)) << codigo;
}

}  // namespace
}  // namespace marvex
