// TMarvexACBrHelper, boletos: the boleto component from a bank account and
// the FastReport boleto printer with its template.

#include <algorithm>
#include <filesystem>

#include "common/KWUFuncoes.h"
#include "fiscal/KWUConversoesACBr.h"
#include "fiscal/KWUMarvexACBrUtil.h"
#include "fiscal/KWUServicoSO.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"

namespace marvex {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRelatorioPadrao = "Boleto.fr3";

// The bank number of a bank code; a text that is no number reads as 0, which
// the bank table then refuses with the code it was given.
Integer NumeroBanco(const std::string& pCodigoBanco) {
  try {
    return StrParaInt(pCodigoBanco, 0);
  } catch (const EConvertError&) {
    return 0;
  }
}

// Whether `pNome` names an existing file inside the Report folder. A name
// that is absolute or climbs out with ".." never does: a template is a
// report script, so only the program's own folder may supply one.
bool ExisteNoRelatorio(const std::string& pPastaRelatorio, const std::string& pNome) {
  const fs::path nome(pNome);
  if (pNome.empty() || nome.has_root_path()) return false;
  if (std::any_of(nome.begin(), nome.end(), [](const fs::path& p) { return p == ".."; }))
    return false;
  std::error_code ignorado;
  return fs::is_regular_file(fs::path(pPastaRelatorio) / nome, ignorado);
}

const char* NomeRelatorio(TEnumLayoutBoleto pLayoutBoleto) {
  switch (pLayoutBoleto) {
    case TEnumLayoutBoleto::TEnumLayoutBoleto_Carne: return "BoletoCarne.fr3";
    case TEnumLayoutBoleto::TEnumLayoutBoleto_Fatura: return "BoletoFatura.fr3";
    case TEnumLayoutBoleto::TEnumLayoutBoleto_PadraoEntrega: return "BoletoEntrega.fr3";
    default: return kRelatorioPadrao;
  }
}

}  // namespace

std::unique_ptr<TACBrBoleto> TMarvexACBrHelper::ACBrBoletoNew(
    const TContaBancaria* pContaBancaria) {
  CriarDiretorios();
  auto result = std::make_unique<TACBrBoleto>();
  result->Homologacao = false;
  result->DirArqRemessa = GetDirAplicacao("\\Boleto\\Remessa");
  result->DirArqRetorno = GetDirAplicacao("\\Boleto\\Retorno");
  result->LeCedenteRetorno = true;
  result->LerNossoNumeroCompleto = true;
  result->ImprimirMensagemPadrao = true;
  result->RemoveAcentosArqRemessa = true;
  if (pContaBancaria != nullptr) ConfiguracaoTACBrBoletoContaBancaria(result.get(), pContaBancaria);
  return result;
}

void TMarvexACBrHelper::ConfiguracaoTACBrBoletoContaBancaria(TACBrBoleto* ACBrBoleto,
                                                             const TContaBancaria* pContaBancaria) {
  if (ACBrBoleto == nullptr) throw Exception("ACBrBoleto não informado!");
  if (pContaBancaria == nullptr) throw Exception("Conta Bancaria não informado!");
  const TParceiro* titular = pContaBancaria->Titular();
  if (titular == nullptr) throw Exception("Titular da Conta Bancaria não informado!");
  if (platform::Trim(pContaBancaria->Carteira).empty())
    throw Exception("Carteira da Conta Bancaria não informada!");

  const TContaBancaria& conta = *pContaBancaria;
  ACBrBoleto->LayoutRemessa = TConvACBr::ConverteLayoutRemessa(conta.LayoutRemessa);

  TACBrCedente& cedente = ACBrBoleto->Cedente;
  cedente.Nome = titular->RazaoSocial;
  cedente.CNPJCPF = titular->Documento;
  cedente.TipoInscricao = TConvACBr::ConverteTipoParceiroCedente(titular->TipoPessoa);

  // Only the holder's first address is the cedent's; a holder without one
  // ends here with the list's own error.
  const TEndereco& endereco = titular->EnderecoList().First();
  cedente.Logradouro = endereco.Logradouro;
  cedente.NumeroRes = endereco.Numero;
  cedente.Complemento = endereco.Comple;
  cedente.Bairro = endereco.Bairro;
  cedente.Cidade = endereco.Cidade;
  cedente.UF = endereco.SiglaUF;
  cedente.CEP = endereco.CEP;
  cedente.Telefone = endereco.DDD().empty() ? endereco.Telefone()
                                            : "(" + endereco.DDD() + ") " + endereco.Telefone();

  ACBrBoleto->Banco.TipoCobranca =
      TConvACBr::GetTipoCobrancaBancaria(NumeroBanco(conta.CodigoBanco()));

  cedente.Agencia = conta.NumeroAgencia;
  // Banks read an empty agency digit as a blank in the remittance files.
  cedente.AgenciaDigito = conta.DigitoAgencia.empty() ? " " : conta.DigitoAgencia;
  cedente.Conta = conta.ContaCorrente;
  cedente.ContaDigito = conta.DigitoContaCorrente;
  cedente.DigitoVerificadorAgenciaConta = conta.DigitoVerificadorAgenciaConta;
  cedente.Modalidade = conta.CodigoModalidade;
  cedente.Convenio = conta.CodigoConvenio;
  cedente.CodigoCedente = conta.CodigoCedente;
  cedente.CodigoTransmissao = conta.CodigoTransmissao;

  cedente.CaracTitulo = TConvACBr::ConverteCaracteristicaCarteira(conta.CaracteristicaCarteira);
  cedente.TipoDocumento = TConvACBr::ConverteTipoDocumento(conta.TipoDocumento);
  cedente.TipoCarteira = TConvACBr::ConverteTipoCarteira(conta.TipoCarteira);
  cedente.ResponEmissao = TConvACBr::ConverteResponEmissao(conta.ResponEmissao);
}

std::unique_ptr<TACBrBoletoFCFR> TMarvexACBrHelper::ACBrBoletoFCFRNew(
    const TContaBancaria* pContaBancaria, const TCfgEmpresa* pCfgEmpresa,
    const std::string& pNomeImpressora) {
  if (pContaBancaria == nullptr) throw Exception("Conta Bancaria não informado!");
  if (pCfgEmpresa == nullptr) throw Exception("Configurações da empresa não definidas!");
  const TCfgBoleto& cfgBoleto = pCfgEmpresa->Boleto();

  auto result = std::make_unique<TACBrBoletoFCFR>();
  result->DirLogo = GetDirAplicacao(cfgBoleto.LogoColorido ? "\\images\\LogoBoleto\\Colorido"
                                                           : "\\images\\LogoBoleto\\PretoBranco");
  result->MostrarPreview = false;
  result->MostrarSetup = false;
  result->MostrarProgresso = false;
  // The credit line names the company responsible for this build, as the
  // other printed forms do.
  result->SoftwareHouse = std::string(
      GetEmpresaResponsavel() == TEnumEmpresaResponsavel::TEnumER_Vrk2 ? Creditos.NomeEmpresaIrma
                                                                       : Creditos.NomeFabricante);
  result->Impressora = TServicoSO::GetNomeImpressoraValida(pNomeImpressora, cfgBoleto.Impressora);
  result->LayOut = TConvACBr::ConverteBolLayOut(pContaBancaria->LayoutBoleto);
  result->FastReportFile = GetArquivoRelatorioBoleto(pContaBancaria->LayoutBoleto,
                                                     pContaBancaria->NomeArquivoPersonalizado,
                                                     pContaBancaria->CodigoBanco());
  result->ModoThread = true;
  result->Report.EngineOptions.SilentMode = true;
  return result;
}

std::string TMarvexACBrHelper::GetArquivoRelatorioBoleto(
    TEnumLayoutBoleto pLayoutBoleto, const std::string& pNomeArquivoPersonalizado,
    const std::string& pCodigoBanco) {
  const std::string pasta = GetDirAplicacao("\\Report");
  const bool personalizado = pLayoutBoleto == TEnumLayoutBoleto::TEnumLayoutBoleto_Outro;

  std::string nome = NomeRelatorio(pLayoutBoleto);
  if (personalizado) {
    // Custom names were written on Windows: a backslash separates folders.
    nome = pNomeArquivoPersonalizado;
    std::replace(nome.begin(), nome.end(), '\\', '/');
  }
  if (!ExisteNoRelatorio(pasta, nome)) nome = kRelatorioPadrao;

  // The standard layouts prefer the bank's own variant of their template,
  // even when that template fell back to the plain boleto.
  if (!personalizado) {
    const std::string candidato =
        fs::path(nome).stem().string() + "_" + PreencheEsquerda(pCodigoBanco, '0', 3) + ".fr3";
    if (ExisteNoRelatorio(pasta, candidato)) nome = candidato;
  }
  return pasta + nome;
}

}  // namespace marvex
