#include "model/enum/KWUEnumeradoresBancario.h"

#include "model/enum/KWUEnumeradoresBancarioTabelas.h"

namespace marvex {

using namespace enumeracao;

std::string TEnumConversoesBancario::TipoConta(TEnumTipoConta pEnum) {
  return enumeracao::Descricao<kTipoConta>(pEnum);
}
std::string TEnumConversoesBancario::TipoContaToStr(TEnumTipoConta pEnum) {
  return enumeracao::Codigo<kTipoConta>(pEnum);
}
TEnumTipoConta TEnumConversoesBancario::TipoContaFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoConta>(pValor);
}

std::string TEnumConversoesBancario::AcaoTituloBancario(TEnumAcaoTituloBancario pEnum) {
  return enumeracao::Descricao<kAcaoTituloBancario>(pEnum);
}
std::string TEnumConversoesBancario::AcaoTituloBancarioToStr(TEnumAcaoTituloBancario pEnum) {
  return enumeracao::Codigo<kAcaoTituloBancario>(pEnum);
}
TEnumAcaoTituloBancario TEnumConversoesBancario::AcaoTituloBancarioFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kAcaoTituloBancario>(pValor);
}

std::string TEnumConversoesBancario::TipoDocumentoTituloBancario(
    TEnumTipoDocumentoTituloBancario pEnum) {
  return enumeracao::Descricao<kTipoDocumentoTituloBancario>(pEnum);
}
std::string TEnumConversoesBancario::TipoDocumentoTituloBancarioToStr(
    TEnumTipoDocumentoTituloBancario pEnum) {
  return enumeracao::Codigo<kTipoDocumentoTituloBancario>(pEnum);
}
TEnumTipoDocumentoTituloBancario TEnumConversoesBancario::TipoDocumentoTituloBancarioFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoDocumentoTituloBancario>(pValor);
}

std::string TEnumConversoesBancario::TipoCarteiraTituloBancario(
    TEnumTipoCarteiraTituloBancario pEnum) {
  return enumeracao::Descricao<kTipoCarteiraTituloBancario>(pEnum);
}
std::string TEnumConversoesBancario::TipoCarteiraTituloBancarioToStr(
    TEnumTipoCarteiraTituloBancario pEnum) {
  return enumeracao::Codigo<kTipoCarteiraTituloBancario>(pEnum);
}
TEnumTipoCarteiraTituloBancario TEnumConversoesBancario::TipoCarteiraTituloBancarioFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoCarteiraTituloBancario>(pValor);
}

std::string TEnumConversoesBancario::DistribuicaoBoleto(TEnumDistribuicaoBoleto pEnum) {
  return enumeracao::Descricao<kDistribuicaoBoleto>(pEnum);
}
std::string TEnumConversoesBancario::DistribuicaoBoletoToStr(TEnumDistribuicaoBoleto pEnum) {
  return enumeracao::Codigo<kDistribuicaoBoleto>(pEnum);
}
TEnumDistribuicaoBoleto TEnumConversoesBancario::DistribuicaoBoletoFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kDistribuicaoBoleto>(pValor);
}

std::string TEnumConversoesBancario::ResponEmissaoTituloBancario(
    TEnumResponEmissaoTituloBancario pEnum) {
  return enumeracao::Descricao<kResponEmissaoTituloBancario>(pEnum);
}
std::string TEnumConversoesBancario::ResponEmissaoTituloBancarioToStr(
    TEnumResponEmissaoTituloBancario pEnum) {
  return enumeracao::Codigo<kResponEmissaoTituloBancario>(pEnum);
}
TEnumResponEmissaoTituloBancario TEnumConversoesBancario::ResponEmissaoTituloBancarioFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kResponEmissaoTituloBancario>(pValor);
}

std::string TEnumConversoesBancario::LayoutBoleto(TEnumLayoutBoleto pEnum) {
  return enumeracao::Descricao<kLayoutBoleto>(pEnum);
}
std::string TEnumConversoesBancario::LayoutBoletoToStr(TEnumLayoutBoleto pEnum) {
  return enumeracao::Codigo<kLayoutBoleto>(pEnum);
}
TEnumLayoutBoleto TEnumConversoesBancario::LayoutBoletoFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kLayoutBoleto>(pValor);
}

std::string TEnumConversoesBancario::TipoDeMulta(TEnumTipoDeMulta pEnum) {
  return enumeracao::Descricao<kTipoDeMulta>(pEnum);
}
std::string TEnumConversoesBancario::TipoDeMultaToStr(TEnumTipoDeMulta pEnum) {
  return enumeracao::Codigo<kTipoDeMulta>(pEnum);
}
TEnumTipoDeMulta TEnumConversoesBancario::TipoDeMultaFromStr(const std::string& pValor) {
  return enumeracao::DoCodigo<kTipoDeMulta>(pValor);
}

std::string TEnumConversoesBancario::TipoDeJurosMora(TEnumTipoDeJurosMora pEnum) {
  return enumeracao::Descricao<kTipoDeJurosMora>(pEnum);
}
Integer TEnumConversoesBancario::TipoDeJurosMoraToInt(TEnumTipoDeJurosMora pEnum) {
  return enumeracao::Inteiro<kTipoDeJurosMora>(pEnum);
}
TEnumTipoDeJurosMora TEnumConversoesBancario::TipoDeJurosMoraFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kTipoDeJurosMora>(pValor);
}

std::string TEnumConversoesBancario::TipoDiasProtesto(TEnumTipoDiasProtesto pEnum) {
  return enumeracao::Descricao<kTipoDiasProtesto>(pEnum);
}
Integer TEnumConversoesBancario::TipoDiasProtestoToInt(TEnumTipoDiasProtesto pEnum) {
  return enumeracao::Inteiro<kTipoDiasProtesto>(pEnum);
}
TEnumTipoDiasProtesto TEnumConversoesBancario::TipoDiasProtestoFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kTipoDiasProtesto>(pValor);
}

std::string TEnumConversoesBancario::CaracteristicaCarteira(TEnumCaracteristicaCarteira pEnum) {
  return enumeracao::Descricao<kCaracteristicaCarteira>(pEnum);
}
std::string TEnumConversoesBancario::CaracteristicaCarteiraToStr(
    TEnumCaracteristicaCarteira pEnum) {
  return enumeracao::Codigo<kCaracteristicaCarteira>(pEnum);
}
TEnumCaracteristicaCarteira TEnumConversoesBancario::CaracteristicaCarteiraFromStr(
    const std::string& pValor) {
  return enumeracao::DoCodigo<kCaracteristicaCarteira>(pValor);
}

std::string TEnumConversoesBancario::LayoutRemessa(TEnumLayoutRemessa pEnum) {
  return enumeracao::Descricao<kLayoutRemessa>(pEnum);
}
Integer TEnumConversoesBancario::LayoutRemessaToInt(TEnumLayoutRemessa pEnum) {
  return enumeracao::Inteiro<kLayoutRemessa>(pEnum);
}
TEnumLayoutRemessa TEnumConversoesBancario::LayoutRemessaFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kLayoutRemessa>(pValor);
}

std::string TEnumConversoesBancario::InstrucaoBaixaTitulo(TEnumInstrucaoBaixaTitulo pEnum) {
  return enumeracao::Descricao<kInstrucaoBaixaTitulo>(pEnum);
}
Integer TEnumConversoesBancario::InstrucaoBaixaTituloToInt(TEnumInstrucaoBaixaTitulo pEnum) {
  return enumeracao::Inteiro<kInstrucaoBaixaTitulo>(pEnum);
}
TEnumInstrucaoBaixaTitulo TEnumConversoesBancario::InstrucaoBaixaTituloFromInt(Integer pValor) {
  return enumeracao::DoInteiro<kInstrucaoBaixaTitulo>(pValor);
}

}  // namespace marvex
