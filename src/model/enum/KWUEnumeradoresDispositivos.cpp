#include "model/enum/KWUEnumeradoresDispositivos.h"

#include <memory>

#include "model/enum/KWUEnumeradoresDispositivosTabelas.h"

namespace marvex {

using namespace enumeracao;

std::string TEnumConversoesDispositivos::ModeloImpressora(TEnumModeloImpressora pEnum) {
  return enumeracao::Descricao<kModeloImpressora>(pEnum);
}
std::string TEnumConversoesDispositivos::ModeloImpressoraToStr(TEnumModeloImpressora pModelo) {
  return enumeracao::Codigo<kModeloImpressora>(pModelo);
}
TEnumModeloImpressora TEnumConversoesDispositivos::ModeloImpressoraFromStr(
    const std::string& pModelo) {
  return enumeracao::DoCodigo<kModeloImpressora>(pModelo);
}
TParListaList TEnumConversoesDispositivos::ModeloImpressoraGetList() {
  return enumeracao::ListaDePares<kModeloImpressora>();
}

std::string TEnumConversoesDispositivos::TipoComunicacaoImpressora(
    TEnumTipoComunicacaoImpressora pEnum) {
  return enumeracao::Descricao<kTipoComunicacaoImpressora>(pEnum);
}
std::string TEnumConversoesDispositivos::TipoComunicacaoImpressoraToStr(
    TEnumTipoComunicacaoImpressora pEnum) {
  return enumeracao::Codigo<kTipoComunicacaoImpressora>(pEnum);
}
TEnumTipoComunicacaoImpressora TEnumConversoesDispositivos::TipoComunicacaoImpressoraFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoComunicacaoImpressora>(pValor);
}
std::string TEnumConversoesDispositivos::TipoComunicacaoImpressoraFileExt(
    TEnumTipoComunicacaoImpressora pEnum) {
  return enumeracao::TextoColuna<kTipoComunicacaoImpressora, kTipoComunicacaoImpressoraFileExt>(
      pEnum);
}
TParListaList TEnumConversoesDispositivos::TipoComunicacaoImpressoraGetList() {
  return enumeracao::ListaDePares<kTipoComunicacaoImpressora>();
}

std::string TEnumConversoesDispositivos::DPIImpressora(TEnumDPIImpressora pEnum) {
  return enumeracao::Descricao<kDPIImpressora>(pEnum);
}
Integer TEnumConversoesDispositivos::DPIImpressoraToInt(TEnumDPIImpressora pEnum) {
  return enumeracao::Inteiro<kDPIImpressora>(pEnum);
}
TEnumDPIImpressora TEnumConversoesDispositivos::DPIImpressoraFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kDPIImpressora>(pValor);
}
TParListaList TEnumConversoesDispositivos::DPIImpressoraGetList() {
  return enumeracao::ListaDePares<kDPIImpressora>();
}

std::string TEnumConversoesDispositivos::OrientacaoEtiqueta(TEnumOrientacaoEtiqueta pEnum) {
  return enumeracao::Descricao<kOrientacaoEtiqueta>(pEnum);
}
Integer TEnumConversoesDispositivos::OrientacaoEtiquetaToInt(TEnumOrientacaoEtiqueta pEnum) {
  return enumeracao::Inteiro<kOrientacaoEtiqueta>(pEnum);
}
TEnumOrientacaoEtiqueta TEnumConversoesDispositivos::OrientacaoEtiquetaFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kOrientacaoEtiqueta>(pValor);
}

std::string TEnumConversoesDispositivos::ExibeCodigoBarraEtiqueta(
    TEnumExibeCodigoBarraEtiqueta pEnum) {
  return enumeracao::Descricao<kExibeCodigoBarraEtiqueta>(pEnum);
}
std::string TEnumConversoesDispositivos::ExibeCodigoBarraEtiquetaToStr(
    TEnumExibeCodigoBarraEtiqueta pEnum) {
  return enumeracao::Codigo<kExibeCodigoBarraEtiqueta>(pEnum);
}
TEnumExibeCodigoBarraEtiqueta TEnumConversoesDispositivos::ExibeCodigoBarraEtiquetaFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kExibeCodigoBarraEtiqueta>(pValor);
}

std::string TEnumConversoesDispositivos::UnidadeImpressora(TEnumUnidadeImpressora pEnum) {
  return enumeracao::Descricao<kUnidadeImpressora>(pEnum);
}
std::string TEnumConversoesDispositivos::UnidadeImpressoraToStr(TEnumUnidadeImpressora pEnum) {
  return enumeracao::Codigo<kUnidadeImpressora>(pEnum);
}
TEnumUnidadeImpressora TEnumConversoesDispositivos::UnidadeImpressoraFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kUnidadeImpressora>(pValor);
}

std::string TEnumConversoesDispositivos::TipoCodBarraImpressora(TEnumTipoCodBarraImpressora pEnum) {
  return enumeracao::Descricao<kTipoCodBarraImpressora>(pEnum);
}
std::string TEnumConversoesDispositivos::TipoCodBarraImpressoraToStr(
    TEnumTipoCodBarraImpressora pEnum) {
  return enumeracao::Codigo<kTipoCodBarraImpressora>(pEnum);
}
TEnumTipoCodBarraImpressora TEnumConversoesDispositivos::TipoCodBarraImpressoraFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoCodBarraImpressora>(pValor);
}

std::string TEnumConversoesDispositivos::SerialParity(TEnumSerialParity pEnum) {
  return enumeracao::Descricao<kSerialParity>(pEnum);
}
std::string TEnumConversoesDispositivos::SerialParityToStr(TEnumSerialParity pEnum) {
  return enumeracao::Codigo<kSerialParity>(pEnum);
}
TEnumSerialParity TEnumConversoesDispositivos::SerialParityFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kSerialParity>(pValor);
}

std::string TEnumConversoesDispositivos::SerialStop(TEnumSerialStop pEnum) {
  return enumeracao::Descricao<kSerialStop>(pEnum);
}
std::string TEnumConversoesDispositivos::SerialStopToStr(TEnumSerialStop pEnum) {
  return enumeracao::Codigo<kSerialStop>(pEnum);
}
TEnumSerialStop TEnumConversoesDispositivos::SerialStopFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kSerialStop>(pValor);
}

std::string TEnumConversoesDispositivos::HandShake(TEnumHandShake pEnum) {
  return enumeracao::Descricao<kHandShake>(pEnum);
}
std::string TEnumConversoesDispositivos::HandShakeToStr(TEnumHandShake pEnum) {
  return enumeracao::Codigo<kHandShake>(pEnum);
}
TEnumHandShake TEnumConversoesDispositivos::HandShakeFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kHandShake>(pValor);
}

std::string TEnumConversoesDispositivos::LampadaSinaleira(TEnumLampadaSinaleira pEnum) {
  return enumeracao::Descricao<kLampadaSinaleira>(pEnum);
}
std::string TEnumConversoesDispositivos::LampadaSinaleiraToStr(TEnumLampadaSinaleira pEnum) {
  return enumeracao::Codigo<kLampadaSinaleira>(pEnum);
}
TEnumLampadaSinaleira TEnumConversoesDispositivos::LampadaSinaleiraFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kLampadaSinaleira>(pValor);
}

Integer TEnumConversoesDispositivos::EnvioEmailToInt(TEnumEnvioEmail pEnum) {
  return enumeracao::Inteiro<kEnvioEmail>(pEnum);
}
TEnumEnvioEmail TEnumConversoesDispositivos::EnvioEmailFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kEnvioEmail>(pValor);
}

std::string TEnumConversoesDispositivos::EmailSituacao(TEnumEmailSituacao pEnum) {
  return enumeracao::Descricao<kEmailSituacao>(pEnum);
}
std::string TEnumConversoesDispositivos::EmailSituacaoToStr(TEnumEmailSituacao pEnum) {
  return enumeracao::Codigo<kEmailSituacao>(pEnum);
}
TEnumEmailSituacao TEnumConversoesDispositivos::EmailSituacaoFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kEmailSituacao>(pValor);
}

std::string TEnumConversoesDispositivos::EmailCriptografia(TEnumEmailCriptografia pEnum) {
  return enumeracao::Descricao<kEmailCriptografia>(pEnum);
}
Integer TEnumConversoesDispositivos::EmailCriptografiaToInt(TEnumEmailCriptografia pEnum) {
  return enumeracao::Inteiro<kEmailCriptografia>(pEnum);
}
TEnumEmailCriptografia TEnumConversoesDispositivos::EmailCriptografiaFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kEmailCriptografia>(pValor);
}

TParListaList TEnumConversoesDispositivos::PortaVirtualImpressoraGetList() {
  TParListaList lista;
  lista.reserve(kPortasVirtuaisImpressora.size());
  for (const auto& [porta, impressora] : kPortasVirtuaisImpressora)
    lista.push_back(std::make_unique<TParLista>(std::string(porta), std::string(impressora)));
  return lista;
}

}  // namespace marvex
