#pragma once
// TParceiro: a business partner (customer, supplier, carrier, branch...) with
// its documents, personal and commercial data, categories, roles and its
// addresses.

#include <array>
#include <memory>
#include <span>
#include <string>

#include "common/KWUPropriedades.h"
#include "model/enum/KWUEnumeradoresParceiro.h"
#include "model/enum/KWUEnumeradoresTributos.h"
#include "model/records/KWUCategoria.h"
#include "model/records/KWUEndereco.h"
#include "model/records/KWUMarvexList.h"
#include "model/records/KWUMarvexObject.h"
#include "model/records/KWUMensagemValidacaoList.h"
#include "model/records/KWUParceiroChaveCheckout.h"
#include "model/records/KWUUsuario.h"
#include "platform/Currency.h"
#include "platform/DateTime.h"
#include "platform/Types.h"

namespace marvex {

// A partner is known by its three-character branch (FilCli) and its code
// (CodCli); its own key stays empty.
class TParceiro : public TMarvexObject {
 public:
  // A partner with an empty key, no addresses, an empty checkout key and the
  // customer role.
  TParceiro();
  // The same, with FilCli := characters 1 to 3 of `pChave` and CodCli :=
  // characters 4 to 102. The key itself is not stored.
  explicit TParceiro(const std::string& pChave);

  std::string FilCli;        // branch of the partner
  std::string CodCli;        // partner code
  std::string FilVin;        // branch of the linked partner
  std::string CodVin;        // code of the linked partner
  std::string RazaoSocial;   // name (legal name)
  std::string NomeFantasia;  // the trade name; for a person, the last name
  Integer CodigoPais = 0;    // country code
  std::string Documento;     // CPF or CNPJ as entered
  std::string DocumentoVinculado;

  // The stored state registration cut to its first 14 characters.
  std::string Documento2() const;
  // Stores the whole text.
  void Documento2(const std::string& value) { FDocumento2 = value; }

  std::string Sufram;  // SUFRAMA registration
  TEnumTipoParceiro TipoPessoa = TEnumTipoParceiro::TEnumTipoParceiro_Fisica;
  bool VendaAoConsumidor = false;

  // For any person type but a natural person, the trimmed Documento cut to 14
  // characters and padded on the left with "0" to 14; else, or when
  // Documento is blank, empty.
  std::string CNPJ() const;
  // For a natural person, the trimmed Documento cut to 11 characters and
  // padded on the left with "0" to 11; else, or when Documento is blank, empty.
  std::string CPF() const;
  // True when CodigoPais is Brazil's.
  bool Brasil() const { return CodigoPais == kCodigoPaisBrasil; }

  // The partner's addresses, owned by the partner.
  TMarvexList<TEndereco>& EnderecoList() { return FEnderecoList; }
  const TMarvexList<TEndereco>& EnderecoList() const { return FEnderecoList; }
  // Holds `value`, freeing the list held before with its addresses.
  void EnderecoList(TMarvexList<TEndereco> value) { FEnderecoList = std::move(value); }

  TEnumRegimeTributario RegimeTributario = TEnumRegimeTributario::rtVazio;
  std::string SigEst;  // state
  std::string eMail;
  TDateTime DatNas;  // date of birth
  TEnumSexo CodSex = TEnumSexo::sxNaoConhecido;
  TEnumEstadoCivil EstadoCivil = TEnumEstadoCivil::ecIndefinido;
  std::string Observ;  // remarks
  std::string CelularDDD;
  std::string Celular;
  std::string Documento2Orgao;  // issuing body of the second document
  std::string Documento2Uf;     // issuing state of the second document
  TDateTime Documento2Emissao;  // issue date of the second document

  // The partner's checkout key, owned by the partner; null only after a null
  // one was given.
  TParceiroChaveCheckout* ChaveCheckout() const { return FChaveCheckout.get(); }
  // Holds `value` (null allowed), freeing the key held before.
  void ChaveCheckout(std::unique_ptr<TParceiroChaveCheckout> value);

  bool Revenda = false;  // reseller
  bool ConsumidorFinal = false;
  std::string InscricaoEstadual;
  std::string TipoDocumento;
  std::string FilEnd;   // branch of the main address
  Integer NumEnd = 0;   // number of the main address
  std::string CodRNTC;  // carrier registration code

  TSetOfRelacaoParceiro RelacaoParceiro() const { return FRelacaoParceiro; }
  // Stores `value` with rpCliente added: every partner is a customer.
  void RelacaoParceiro(TSetOfRelacaoParceiro value);

  std::string CNAE;  // activity code
  TDateTime DataOperacao;
  // A user the partner refers to; the partner never frees it.
  TUsuario* Usuario = nullptr;
  Integer FidelizacaoChave = 0;  // loyalty key
  bool EntidadeIsenta = false;
  TEnumDetTipoParceiro DetalheTipoParceiro = TEnumDetTipoParceiro::dtpNulo;
  bool PermiteCreditoSimples = false;
  Currency ValorLimiteCredito;        // credit limit
  TDateTime VencimentoLimiteCredito;  // expiry of the credit limit
  TEnumParceiroDenegado Denegado = TEnumParceiroDenegado::TEnumParceiroDenegado_Nao;

  // RazaoSocial, followed by a blank and the trimmed NomeFantasia when that
  // is not blank.
  std::string NomeCompleto() const;

  std::string CodigoExterno;
  std::string CodigoExternoVinculo;
  double PedidoMinimo = 0.0;  // minimum order value

  // The category held; one with an empty key is created and held when there
  // is none.
  TCategoria& Categoria1() { return Categoria(0); }
  TCategoria& Categoria2() { return Categoria(1); }
  TCategoria& Categoria3() { return Categoria(2); }
  // Holds `value` (null allowed), freeing the category held before.
  void Categoria1(std::unique_ptr<TCategoria> value) { FCategorias[0] = std::move(value); }
  void Categoria2(std::unique_ptr<TCategoria> value) { FCategorias[1] = std::move(value); }
  void Categoria3(std::unique_ptr<TCategoria> value) { FCategorias[2] = std::move(value); }

  bool OptanteMEI = false;
  bool Gravar = false;  // the partner is to be saved
  // True when some address is to be saved.
  bool GravarEnderecos() const;
  bool Update = false;

  // Errors identified as "Parceiro <FilCli>/<CodCli trimmed>": an empty
  // RazaoSocial; unless VendaAoConsumidor, a Brazilian partner without
  // Documento or a foreign one with it. Nothing when all is well.
  std::unique_ptr<TMensagemValidacaoList> Validar() const;

  // Its properties in the order above (sub-records, addresses, roles and the
  // user left out), then Chave.
  static std::span<const TPropriedade<TParceiro>> Propriedades();

 private:
  TCategoria& Categoria(std::size_t pIndice);

  std::string FDocumento2;
  TMarvexList<TEndereco> FEnderecoList;
  std::unique_ptr<TParceiroChaveCheckout> FChaveCheckout;
  TSetOfRelacaoParceiro FRelacaoParceiro{TEnumRelacaoParceiro::rpCliente};
  std::array<std::unique_ptr<TCategoria>, 3> FCategorias;
};

}  // namespace marvex
