#include "model/enum/KWUEnumeradoresMiddleware.h"

#include "model/enum/KWUEnumeradoresMiddlewareTabelas.h"

namespace marvex {

using namespace enumeracao;

std::string TEnumConversoesServicos::ServicosAPIToStr(TEnumServicosAPI pEnum) {
  return enumeracao::Codigo<kServicosAPI>(pEnum);
}
TEnumServicosAPI TEnumConversoesServicos::ServicosAPIFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kServicosAPI>(pValor);
}

std::string TEnumConversoesServicos::ServicosConexaoAPIToStr(TEnumServicos_TConexaoAPI pEnum) {
  return enumeracao::Codigo<kServicos_TConexaoAPI>(pEnum);
}
TEnumServicos_TConexaoAPI TEnumConversoesServicos::ServicosConexaoAPIFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kServicos_TConexaoAPI>(pValor);
}

TEnumServicos_TConexaoLocalAPI TEnumConversoesServicos::ServicosConexaoLocalAPIFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kServicos_TConexaoLocalAPI>(pValor);
}

std::string TEnumConversoesServicos::ServicosNFeAPIToStr(TEnumServicos_TNFeAPI pEnum) {
  return enumeracao::Codigo<kServicos_TNFeAPI>(pEnum);
}
TEnumServicos_TNFeAPI TEnumConversoesServicos::ServicosNFeAPIFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kServicos_TNFeAPI>(pValor);
}

std::string TEnumConversoesServicos::ServicosNFeLocalAPIToStr(TEnumServicos_TNFeLocalAPI pEnum) {
  return enumeracao::Codigo<kServicos_TNFeLocalAPI>(pEnum);
}
TEnumServicos_TNFeLocalAPI TEnumConversoesServicos::ServicosNFeLocalAPIFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kServicos_TNFeLocalAPI>(pValor);
}

std::string TEnumConversoesServicos::ServicosCTeAPIToStr(TEnumServicos_TCTeAPI pEnum) {
  return enumeracao::Codigo<kServicos_TCTeAPI>(pEnum);
}
TEnumServicos_TCTeAPI TEnumConversoesServicos::ServicosCTeAPIFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kServicos_TCTeAPI>(pValor);
}

std::string TEnumConversoesServicos::ServicosMDFeAPIToStr(TEnumServicos_TMDFeAPI pEnum) {
  return enumeracao::Codigo<kServicos_TMDFeAPI>(pEnum);
}
TEnumServicos_TMDFeAPI TEnumConversoesServicos::ServicosMDFeAPIFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kServicos_TMDFeAPI>(pValor);
}

std::string TEnumConversoesServicos::ServicosMercaloAPIToStr(TEnumServicos_TMercaloAPI pEnum) {
  return enumeracao::Codigo<kServicos_TMercaloAPI>(pEnum);
}
TEnumServicos_TMercaloAPI TEnumConversoesServicos::ServicosMercaloAPIFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kServicos_TMercaloAPI>(pValor);
}

std::string TEnumConversoesServicos::ServicosMercaloLocalAPIToStr(
    TEnumServicos_TMercaloLocalAPI pEnum) {
  return enumeracao::Codigo<kServicos_TMercaloLocalAPI>(pEnum);
}
TEnumServicos_TMercaloLocalAPI TEnumConversoesServicos::ServicosMercaloLocalAPIFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kServicos_TMercaloLocalAPI>(pValor);
}

std::string TEnumConversoesServicos::ServicosImpressoraNaoFiscalAPIToStr(
    TEnumServicos_TImpressoraNaoFiscalAPI pEnum) {
  return enumeracao::Codigo<kServicos_TImpressoraNaoFiscalAPI>(pEnum);
}
TEnumServicos_TImpressoraNaoFiscalAPI
TEnumConversoesServicos::ServicosImpressoraNaoFiscalAPIFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kServicos_TImpressoraNaoFiscalAPI>(pValor);
}

std::string TEnumConversoesServicos::ServicosSSLAPIToStr(TEnumServicos_TSSLAPI pEnum) {
  return enumeracao::Codigo<kServicos_TSSLAPI>(pEnum);
}
TEnumServicos_TSSLAPI TEnumConversoesServicos::ServicosSSLAPIFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kServicos_TSSLAPI>(pValor);
}

std::string TEnumConversoesServicos::ServicosSSLLocalAPIToStr(TEnumServicos_TSSLLocalAPI pEnum) {
  return enumeracao::Codigo<kServicos_TSSLLocalAPI>(pEnum);
}
TEnumServicos_TSSLLocalAPI TEnumConversoesServicos::ServicosSSLLocalAPIFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kServicos_TSSLLocalAPI>(pValor);
}

std::string TEnumConversoesServicos::ServicosPAFAPIToStr(TEnumServicos_TPAFAPI pEnum) {
  return enumeracao::Codigo<kServicos_TPAFAPI>(pEnum);
}
TEnumServicos_TPAFAPI TEnumConversoesServicos::ServicosPAFAPIFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kServicos_TPAFAPI>(pValor);
}

TEnumServicos_TPafLocalAPI TEnumConversoesServicos::ServicosPafLocalAPIFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kServicos_TPafLocalAPI>(pValor);
}

std::string TEnumConversoesServicos::ServicosMiddlewareAPIToStr(
    TEnumServicos_TMiddlewareAPI pEnum) {
  return enumeracao::Codigo<kServicos_TMiddlewareAPI>(pEnum);
}
TEnumServicos_TMiddlewareAPI TEnumConversoesServicos::ServicosMiddlewareAPIFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kServicos_TMiddlewareAPI>(pValor);
}

std::string TEnumConversoesServicos::ServicosFidelidadeAPIToStr(
    TEnumServicos_TFidelidadeAPI pEnum) {
  return enumeracao::Codigo<kServicos_TFidelidadeAPI>(pEnum);
}
TEnumServicos_TFidelidadeAPI TEnumConversoesServicos::ServicosFidelidadeAPIFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kServicos_TFidelidadeAPI>(pValor);
}

std::string TEnumConversoesServicos::ServicosVeiculoAPIToStr(TEnumServicos_TVeiculoAPI pEnum) {
  return enumeracao::Codigo<kServicos_TVeiculoAPI>(pEnum);
}
TEnumServicos_TVeiculoAPI TEnumConversoesServicos::ServicosVeiculoAPIFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kServicos_TVeiculoAPI>(pValor);
}

}  // namespace marvex
