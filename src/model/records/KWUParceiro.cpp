#include "model/records/KWUParceiro.h"

#include <utility>

#include "common/KWUFuncoes.h"
#include "model/enum/KWUEnumeradoresNomesParceiroTabelas.h"
#include "model/enum/KWUEnumeradoresNomesTributosTabelas.h"
#include "model/enum/KWUPropriedadeEnumerador.h"
#include "model/records/KWUIdentificacoes.h"
#include "platform/CodePage.h"
#include "platform/Utf8Copy.h"

namespace marvex {

namespace {

// The document as the fiscal forms want it: trimmed, cut to `pTamanho`
// characters and padded with leading zeros to that width.
std::string DocumentoFormatado(const std::string& pDocumento, std::size_t pTamanho) {
  return PreencheEsquerda(platform::Utf8Left(platform::Trim(pDocumento), pTamanho), '0',
                          static_cast<Integer>(pTamanho));
}

}  // namespace

TParceiro::TParceiro()
    : TMarvexObject(), FChaveCheckout(std::make_unique<TParceiroChaveCheckout>()) {}

TParceiro::TParceiro(const std::string& pChave) : TParceiro() {
  FilCli = platform::Utf8Copy(pChave, 1, 3);
  CodCli = platform::Utf8Copy(pChave, 4, 99);
}

std::string TParceiro::Documento2() const { return platform::Utf8Left(FDocumento2, 14); }

std::string TParceiro::CNPJ() const {
  if (TipoPessoa == TEnumTipoParceiro::TEnumTipoParceiro_Fisica ||
      platform::Trim(Documento).empty())
    return {};
  return DocumentoFormatado(Documento, 14);
}

std::string TParceiro::CPF() const {
  if (TipoPessoa != TEnumTipoParceiro::TEnumTipoParceiro_Fisica ||
      platform::Trim(Documento).empty())
    return {};
  return DocumentoFormatado(Documento, 11);
}

void TParceiro::ChaveCheckout(std::unique_ptr<TParceiroChaveCheckout> value) {
  FChaveCheckout = std::move(value);
}

void TParceiro::RelacaoParceiro(TSetOfRelacaoParceiro value) {
  FRelacaoParceiro = value.Inclui(TEnumRelacaoParceiro::rpCliente);
}

std::string TParceiro::NomeCompleto() const {
  const std::string fantasia = platform::Trim(NomeFantasia);
  return fantasia.empty() ? RazaoSocial : RazaoSocial + " " + fantasia;
}

TCategoria& TParceiro::Categoria(std::size_t pIndice) {
  if (!FCategorias[pIndice]) FCategorias[pIndice] = std::make_unique<TCategoria>();
  return *FCategorias[pIndice];
}

bool TParceiro::GravarEnderecos() const {
  for (const std::unique_ptr<TEndereco>& endereco : FEnderecoList)
    if (endereco->Gravar) return true;
  return false;
}

std::unique_ptr<TMensagemValidacaoList> TParceiro::Validar() const {
  auto lista = std::make_unique<TMensagemValidacaoList>();
  const std::string identificacao = TIdentificacoes::GetIdentificacao(*this);
  if (RazaoSocial.empty()) lista->AddNew(TEnumTipMsg::tpErro, identificacao, "Nome é obrigatório.");
  // A sale to an anonymous consumer carries no document to check.
  if (!VendaAoConsumidor) {
    if (Brasil() && Documento.empty())
      lista->AddNew(TEnumTipMsg::tpErro, identificacao, "CPF/CNPJ é obrigatório.");
    if (!Brasil() && !Documento.empty())
      lista->AddNew(TEnumTipMsg::tpErro, identificacao,
                    "CPF/CNPJ não pode ser informado para cliente estrangeiro.");
  }
  if (lista->Count() == 0) return nullptr;
  return lista;
}

std::span<const TPropriedade<TParceiro>> TParceiro::Propriedades() {
  using P = TTabelaPropriedades<TParceiro>;
  using E = TPropriedadeEnumerador<TParceiro>;
  static constexpr TPropriedade<TParceiro> kTabela[] = {
      P::Campo<&TParceiro::FilCli>("FilCli"),
      P::Campo<&TParceiro::CodCli>("CodCli"),
      P::Campo<&TParceiro::FilVin>("FilVin"),
      P::Campo<&TParceiro::CodVin>("CodVin"),
      P::Campo<&TParceiro::RazaoSocial>("RazaoSocial"),
      P::Campo<&TParceiro::NomeFantasia>("NomeFantasia"),
      P::Campo<&TParceiro::CodigoPais>("CodigoPais"),
      P::Campo<&TParceiro::Documento>("Documento"),
      P::Campo<&TParceiro::DocumentoVinculado>("DocumentoVinculado"),
      {"Documento2", [](const TParceiro& o) -> TValorPropriedade { return o.Documento2(); }},
      P::Campo<&TParceiro::Sufram>("Sufram"),
      E::Campo<&TParceiro::TipoPessoa>("TipoPessoa"),
      P::Campo<&TParceiro::VendaAoConsumidor>("VendaAoConsumidor"),
      P::Computada<&TParceiro::CNPJ>("CNPJ"),
      P::Computada<&TParceiro::CPF>("CPF"),
      P::Computada<&TParceiro::Brasil>("Brasil"),
      E::Campo<&TParceiro::RegimeTributario>("RegimeTributario"),
      P::Campo<&TParceiro::SigEst>("SigEst"),
      P::Campo<&TParceiro::eMail>("eMail"),
      P::Campo<&TParceiro::DatNas>("DatNas"),
      E::Campo<&TParceiro::CodSex>("CodSex"),
      E::Campo<&TParceiro::EstadoCivil>("EstadoCivil"),
      P::Campo<&TParceiro::Observ>("Observ"),
      P::Campo<&TParceiro::CelularDDD>("CelularDDD"),
      P::Campo<&TParceiro::Celular>("Celular"),
      P::Campo<&TParceiro::Documento2Orgao>("Documento2Orgao"),
      P::Campo<&TParceiro::Documento2Uf>("Documento2Uf"),
      P::Campo<&TParceiro::Documento2Emissao>("Documento2Emissao"),
      P::Campo<&TParceiro::Revenda>("Revenda"),
      P::Campo<&TParceiro::ConsumidorFinal>("ConsumidorFinal"),
      P::Campo<&TParceiro::InscricaoEstadual>("InscricaoEstadual"),
      P::Campo<&TParceiro::TipoDocumento>("TipoDocumento"),
      P::Campo<&TParceiro::FilEnd>("FilEnd"),
      P::Campo<&TParceiro::NumEnd>("NumEnd"),
      P::Campo<&TParceiro::CodRNTC>("CodRNTC"),
      P::Campo<&TParceiro::CNAE>("CNAE"),
      P::Campo<&TParceiro::DataOperacao>("DataOperacao"),
      P::Campo<&TParceiro::FidelizacaoChave>("FidelizacaoChave"),
      P::Campo<&TParceiro::EntidadeIsenta>("EntidadeIsenta"),
      E::Campo<&TParceiro::DetalheTipoParceiro>("DetalheTipoParceiro"),
      P::Campo<&TParceiro::PermiteCreditoSimples>("PermiteCreditoSimples"),
      P::Campo<&TParceiro::ValorLimiteCredito>("ValorLimiteCredito"),
      P::Campo<&TParceiro::VencimentoLimiteCredito>("VencimentoLimiteCredito"),
      E::Campo<&TParceiro::Denegado>("Denegado"),
      P::Computada<&TParceiro::NomeCompleto>("NomeCompleto"),
      P::Campo<&TParceiro::CodigoExterno>("CodigoExterno"),
      P::Campo<&TParceiro::CodigoExternoVinculo>("CodigoExternoVinculo"),
      P::Campo<&TParceiro::PedidoMinimo>("PedidoMinimo"),
      P::Campo<&TParceiro::OptanteMEI>("OptanteMEI"),
      P::Campo<&TParceiro::Gravar>("Gravar"),
      P::Computada<&TParceiro::GravarEnderecos>("GravarEnderecos"),
      P::Campo<&TParceiro::Update>("Update"),
      TMarvexObject::PropriedadeChave<TParceiro>(),
  };
  return kTabela;
}

}  // namespace marvex
