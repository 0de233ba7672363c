#pragma once
// The pack's boleto components: the boleto component with its cedent (the
// payee and its bank account) and its bank, and the FastReport boleto
// printer. They hold the settings the component factory applies; they write
// no remittance file, read no return file and print nothing.
//
// A boleto component and its printer may be linked either way (the boleto's
// `ACBrBoletoFC`, the printer's `ACBrBoleto`); a link owns nothing, and the
// factory leaves both empty: the caller links them.

#include <string>

#include "fiscalpack/PackBase.h"
#include "fiscalpack/PackTiposBoleto.h"

namespace marvex {

class TACBrBoletoFCClass;

// The payee of the boletos: who it is, where it is and the bank account the
// titles are collected into, with the rules of its portfolio.
class TACBrCedente {
 public:
  std::string Nome;
  std::string CNPJCPF;
  TACBrPessoaCedente TipoInscricao = TACBrPessoaCedente::pJuridica;

  std::string Logradouro;
  std::string NumeroRes;
  std::string Complemento;
  std::string Bairro;
  std::string Cidade;
  std::string UF;
  std::string CEP;
  std::string Telefone;

  std::string Agencia;
  std::string AgenciaDigito;
  std::string Conta;
  std::string ContaDigito;
  std::string DigitoVerificadorAgenciaConta;
  std::string Modalidade;
  std::string Convenio;
  std::string CodigoCedente;
  std::string CodigoTransmissao;

  TACBrCaracTitulo CaracTitulo = TACBrCaracTitulo::tcSimples;
  TACBrTipoDocumento TipoDocumento = TACBrTipoDocumento::Tradicional;
  TACBrTipoCarteira TipoCarteira = TACBrTipoCarteira::tctSimples;
  TACBrResponEmissao ResponEmissao = TACBrResponEmissao::tbCliEmite;
};

// The bank whose collection rules the boletos follow; none until one is chosen.
class TACBrBanco {
 public:
  TACBrTipoCobranca TipoCobranca = TACBrTipoCobranca::cobNenhum;
};

// The boleto component: the folders of the remittance and return files, how
// return files are read and remittance files written, the cedent and the bank.
class TACBrBoleto : public TComponent {
 public:
  using TComponent::TComponent;

  bool Homologacao = false;  // the bank's test environment
  std::string DirArqRemessa;
  std::string DirArqRetorno;
  bool LeCedenteRetorno = false;
  bool LerNossoNumeroCompleto = false;
  bool ImprimirMensagemPadrao = true;
  bool RemoveAcentosArqRemessa = false;
  TACBrLayoutRemessa LayoutRemessa = TACBrLayoutRemessa::c400;

  TACBrCedente Cedente;
  TACBrBanco Banco;

  TACBrBoletoFCClass* ACBrBoletoFC = nullptr;  // a link: the caller owns the printer
};

// What every boleto printer shares: the folder of the banks' logos, the
// dialogs it may show, the credit line, the printer and the printed layout.
class TACBrBoletoFCClass : public TComponent {
 public:
  using TComponent::TComponent;

  std::string DirLogo;
  bool MostrarPreview = true;
  bool MostrarSetup = true;
  bool MostrarProgresso = true;
  std::string SoftwareHouse;
  std::string Impressora;  // empty: the system's default printer
  TACBrBolLayOut LayOut = TACBrBolLayOut::lPadrao;

  TACBrBoleto* ACBrBoleto = nullptr;  // a link: the caller owns the boleto component
};

// The boleto printer that fills a FastReport template.
class TACBrBoletoFCFR : public TACBrBoletoFCClass {
 public:
  using TACBrBoletoFCClass::TACBrBoletoFCClass;

  // The report engine's options that the factory sets.
  struct TEngineOptions {
    bool SilentMode = false;  // report errors raise instead of showing a dialog
  };
  // The report engine behind the printer.
  struct TReport {
    TEngineOptions EngineOptions;
  };

  std::string FastReportFile;  // the template's full path
  bool ModoThread = false;     // the printer may run outside the main thread
  TReport Report;
};

}  // namespace marvex
