#include "model/enum/KWUEnumeradoresSistema.h"

#include "model/enum/KWUEnumeradoresSistemaTabelas.h"

namespace marvex {

using namespace enumeracao;

std::string TEnumConversoesSistema::APIResultCodToStr(TEnumAPIResultCod pEnum) {
  return enumeracao::Codigo<kAPIResultCod>(pEnum);
}
TEnumAPIResultCod TEnumConversoesSistema::APIResultCodFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kAPIResultCod>(pValor);
}

std::string TEnumConversoesSistema::CodigoEmpresa(TEnumCodigoEmpresa pEnum) {
  return enumeracao::Descricao<kCodigoEmpresa>(pEnum);
}
Integer TEnumConversoesSistema::CodigoEmpresaToInt(TEnumCodigoEmpresa pEnum) {
  return enumeracao::Inteiro<kCodigoEmpresa>(pEnum);
}
TEnumCodigoEmpresa TEnumConversoesSistema::CodigoEmpresaFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kCodigoEmpresa>(pValor);
}

std::string TEnumConversoesSistema::ConexaoMiddlewareTipoRetorno(
    TEnumConexaoMiddlewareTipoRetorno pEnum) {
  return enumeracao::Descricao<kConexaoMiddlewareTipoRetorno>(pEnum);
}
std::string TEnumConversoesSistema::ConexaoMiddlewareTipoRetornoToStr(
    TEnumConexaoMiddlewareTipoRetorno pEnum) {
  return enumeracao::Codigo<kConexaoMiddlewareTipoRetorno>(pEnum);
}
TEnumConexaoMiddlewareTipoRetorno TEnumConversoesSistema::ConexaoMiddlewareTipoRetornoFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kConexaoMiddlewareTipoRetorno>(pValor);
}

std::string TEnumConversoesSistema::EmpresaResponsavel(TEnumEmpresaResponsavel pEnum) {
  return enumeracao::Descricao<kEmpresaResponsavel>(pEnum);
}
std::string TEnumConversoesSistema::EmpresaResponsavelToStr(TEnumEmpresaResponsavel pEnum) {
  return enumeracao::Codigo<kEmpresaResponsavel>(pEnum);
}
TEnumEmpresaResponsavel TEnumConversoesSistema::EmpresaResponsavelFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kEmpresaResponsavel>(pValor);
}

std::string TEnumConversoesSistema::TipoConexao(TEnumTipoConexao pEnum) {
  return enumeracao::Descricao<kTipoConexao>(pEnum);
}
Integer TEnumConversoesSistema::TipoConexaoToInt(TEnumTipoConexao pEnum) {
  return enumeracao::Inteiro<kTipoConexao>(pEnum);
}
TEnumTipoConexao TEnumConversoesSistema::TipoConexaoFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kTipoConexao>(pValor);
}

std::string TEnumConversoesSistema::AcessoDLL(TEnumAcessoDLL pEnum) {
  return enumeracao::Descricao<kAcessoDLL>(pEnum);
}
Integer TEnumConversoesSistema::AcessoDLLToInt(TEnumAcessoDLL pEnum) {
  return enumeracao::Inteiro<kAcessoDLL>(pEnum);
}
TEnumAcessoDLL TEnumConversoesSistema::AcessoDLLFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kAcessoDLL>(pValor);
}
TParListaList TEnumConversoesSistema::AcessoDLLGetList() {
  return enumeracao::ListaDePares<kAcessoDLL>();
}

std::string TEnumConversoesSistema::BancoDados(TEnumBancoDados pEnum) {
  return enumeracao::Descricao<kBancoDados>(pEnum);
}
std::string TEnumConversoesSistema::BancoDadosToStr(TEnumBancoDados pEnum) {
  return enumeracao::Codigo<kBancoDados>(pEnum);
}
TEnumBancoDados TEnumConversoesSistema::BancoDadosFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kBancoDados>(pValor);
}
Integer TEnumConversoesSistema::BancoDadosToInt(TEnumBancoDados pEnum) {
  return enumeracao::Inteiro<kBancoDados>(pEnum);
}
TEnumBancoDados TEnumConversoesSistema::BancoDadosFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kBancoDados>(pValor);
}
TParListaList TEnumConversoesSistema::BancoDadosGetList() {
  return enumeracao::ListaDePares<kBancoDados>();
}

std::string TEnumConversoesSistema::OrigemConsultaRetaguarda(TEnumOrigemConsultaRetaguarda pEnum) {
  return enumeracao::Descricao<kOrigemConsultaRetaguarda>(pEnum);
}
std::string TEnumConversoesSistema::OrigemConsultaRetaguardaToStr(
    TEnumOrigemConsultaRetaguarda pEnum) {
  return enumeracao::Codigo<kOrigemConsultaRetaguarda>(pEnum);
}
TEnumOrigemConsultaRetaguarda TEnumConversoesSistema::OrigemConsultaRetaguardaFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kOrigemConsultaRetaguarda>(pValor);
}

std::string TEnumConversoesSistema::SistemaOrigem(TEnumSistemaOrigem pEnum) {
  return enumeracao::Descricao<kSistemaOrigem>(pEnum);
}
std::string TEnumConversoesSistema::SistemaOrigemToStr(TEnumSistemaOrigem pEnum) {
  return enumeracao::Codigo<kSistemaOrigem>(pEnum);
}
TEnumSistemaOrigem TEnumConversoesSistema::SistemaOrigemFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kSistemaOrigem>(pValor);
}

std::string TEnumConversoesSistema::OrigemRequisicaoExterna(TEnumOrigemRequisicaoExterna pEnum) {
  return enumeracao::Descricao<kOrigemRequisicaoExterna>(pEnum);
}
std::string TEnumConversoesSistema::OrigemRequisicaoExternaDesc(
    TEnumOrigemRequisicaoExterna pEnum) {
  return enumeracao::TextoColuna<kOrigemRequisicaoExterna, kOrigemRequisicaoExternaDesc>(pEnum);
}
std::string TEnumConversoesSistema::OrigemRequisicaoExternaToStr(
    TEnumOrigemRequisicaoExterna pEnum) {
  return enumeracao::Codigo<kOrigemRequisicaoExterna>(pEnum);
}
TEnumOrigemRequisicaoExterna TEnumConversoesSistema::OrigemRequisicaoExternaFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kOrigemRequisicaoExterna>(pValor);
}

std::string TEnumConversoesSistema::StatusRequisicaoExterna(TEnumStatusRequisicaoExterna pEnum) {
  return enumeracao::Descricao<kStatusRequisicaoExterna>(pEnum);
}
std::string TEnumConversoesSistema::StatusRequisicaoExternaToStr(
    TEnumStatusRequisicaoExterna pEnum) {
  return enumeracao::Codigo<kStatusRequisicaoExterna>(pEnum);
}
TEnumStatusRequisicaoExterna TEnumConversoesSistema::StatusRequisicaoExternaFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kStatusRequisicaoExterna>(pValor);
}

std::string TEnumConversoesSistema::OrigemLogMiddleware(TEnumOrigemLogMiddleware pEnum) {
  return enumeracao::Descricao<kOrigemLogMiddleware>(pEnum);
}
Integer TEnumConversoesSistema::OrigemLogMiddlewareToInt(TEnumOrigemLogMiddleware pEnum) {
  return enumeracao::Inteiro<kOrigemLogMiddleware>(pEnum);
}
TEnumOrigemLogMiddleware TEnumConversoesSistema::OrigemLogMiddlewareFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kOrigemLogMiddleware>(pValor);
}

std::string TEnumConversoesSistema::TipoLogMiddleware(TEnumTipoLogMiddleware pEnum) {
  return enumeracao::Descricao<kTipoLogMiddleware>(pEnum);
}
Integer TEnumConversoesSistema::TipoLogMiddlewareToInt(TEnumTipoLogMiddleware pEnum) {
  return enumeracao::Inteiro<kTipoLogMiddleware>(pEnum);
}
TEnumTipoLogMiddleware TEnumConversoesSistema::TipoLogMiddlewareFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kTipoLogMiddleware>(pValor);
}

std::string TEnumConversoesSistema::JobsToStr(TEnumJobs pEnum) {
  return enumeracao::Codigo<kJobs>(pEnum);
}

std::string TEnumConversoesSistema::ArquivoBDTipo(TEnumArquivoBDTipo pEnum) {
  return enumeracao::Descricao<kArquivoBDTipo>(pEnum);
}
std::string TEnumConversoesSistema::ArquivoBDTipoToStr(TEnumArquivoBDTipo pEnum) {
  return enumeracao::Codigo<kArquivoBDTipo>(pEnum);
}
TEnumArquivoBDTipo TEnumConversoesSistema::ArquivoBDTipoFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kArquivoBDTipo>(pValor);
}

std::string TEnumConversoesSistema::ParamCfgSistemaTipo(TEnumParamCfgSistemaTipo pEnum) {
  return enumeracao::Descricao<kParamCfgSistemaTipo>(pEnum);
}
std::string TEnumConversoesSistema::ParamCfgSistemaTipoToStr(TEnumParamCfgSistemaTipo pEnum) {
  return enumeracao::Codigo<kParamCfgSistemaTipo>(pEnum);
}
TEnumParamCfgSistemaTipo TEnumConversoesSistema::ParamCfgSistemaTipoFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kParamCfgSistemaTipo>(pValor);
}

std::string TEnumConversoesSistema::TipoOperacaoDAO(TEnumTipoOperacaoDAO pEnum) {
  return enumeracao::Descricao<kTipoOperacaoDAO>(pEnum);
}

std::string TEnumConversoesSistema::StatusImportacao(TEnumStatusImportacao pEnum) {
  return enumeracao::Descricao<kStatusImportacao>(pEnum);
}
Integer TEnumConversoesSistema::StatusImportacaoToInt(TEnumStatusImportacao pEnum) {
  return enumeracao::Inteiro<kStatusImportacao>(pEnum);
}
TEnumStatusImportacao TEnumConversoesSistema::StatusImportacaoFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kStatusImportacao>(pValor);
}

std::string TEnumConversoesSistema::PerfilToStr(TEnumPerfil pEnum) {
  return enumeracao::Codigo<kPerfil>(pEnum);
}
TEnumPerfil TEnumConversoesSistema::PerfilFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kPerfil>(pValor);
}

std::string TEnumConversoesSistema::RequisitoPerfilToStr(TEnumRequisitoPerfil pEnum) {
  return enumeracao::Codigo<kRequisitoPerfil>(pEnum);
}
TEnumRequisitoPerfil TEnumConversoesSistema::RequisitoPerfilFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kRequisitoPerfil>(pValor);
}

}  // namespace marvex
