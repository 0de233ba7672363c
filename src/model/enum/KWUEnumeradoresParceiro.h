#pragma once
// The enumerations of the commercial records: the kind, roles, personal data and
// blocking of business partners (with the set of roles a partner holds), the kinds
// and roles of products and items, price and cost choices, the states of quotations
// and purchase orders, and the data of import declarations.

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "model/enum/KWUEnumeradoresComum.h"
#include "platform/Types.h"

namespace marvex {

// The kind of person that a partner is: a natural person, a legal entity, an entity, special, a
// micro-enterprise, or a branch of the company.
enum class TEnumTipoParceiro : uint8_t {
  TEnumTipoParceiro_Fisica,
  TEnumTipoParceiro_Juridica,
  TEnumTipoParceiro_Entidade,
  TEnumTipoParceiro_Especial,
  TEnumTipoParceiro_ME,
  TEnumTipoParceiro_Filial,
};

// For a public-sector partner, the level of government: state, federal, municipal, or other.
enum class TEnumDetTipoParceiro : uint8_t {
  dtpGovernoEst,
  dtpGovernoFed,
  dtpGovernoMun,
  dtpOutros,
  dtpNulo,
};

// The sex of a person.
enum class TEnumSexo : uint8_t {
  sxNaoConhecido,
  sxMasculino,
  sxFeminino,
};

// The marital status of a person.
enum class TEnumEstadoCivil : uint8_t {
  ecIndefinido,
  ecSolteiro,
  ecCasado,
  ecViuvo,
  ecDivorciado,
  ecUniaoEstavel,
  ecSeparado,
};

// Whether a partner is blocked: not blocked, blocked, or blocked with sales still allowed.
enum class TEnumParceiroDenegado : uint8_t {
  TEnumParceiroDenegado_Nao,
  TEnumParceiroDenegado_Sim,
  TEnumParceiroDenegado_PermiteVendas,
};

// A role that a partner plays for the company: customer (every partner is one), branch, carrier
// customer, card company, supplier, sales referrer, brand, internal technician, driver, sales
// representative, carrier, external technician.
enum class TEnumRelacaoParceiro : uint8_t {
  rpCliente,
  rpFilial,
  rpClienteTransportadora,
  rpCartoes,
  rpFornecedor,
  rpIndicadorVenda,
  rpMarca,
  rpTecInterno,
  rpMotorista,
  rpRepresentante,
  rpTransportador,
  rpTecExterno,
};

// The roles of one partner: a set of TEnumRelacaoParceiro held in 16 bits, bit n standing for
// the role of ordinal n (bit 0 rpCliente to bit 11 rpTecExterno; bits 12 to 15 always clear).
// TEnum converts no set as a whole: a set is read and written role by role with
// RelacaoParceiro, RelacaoParceiroToStr and RelacaoParceiroFromStr.
class TSetOfRelacaoParceiro {
 public:
  // The empty set.
  constexpr TSetOfRelacaoParceiro() = default;
  // The set of the given roles; a role given twice is held once.
  constexpr TSetOfRelacaoParceiro(std::initializer_list<TEnumRelacaoParceiro> pValores) {
    for (TEnumRelacaoParceiro v : pValores) Inclui(v);
  }
  // The set whose 16-bit form is `pBits`; bits 12 to 15 stand for no role and are dropped.
  static constexpr TSetOfRelacaoParceiro DosBits(uint16_t pBits) {
    TSetOfRelacaoParceiro s;
    s.FBits = pBits & kTodos;
    return s;
  }

  // The 16-bit form.
  constexpr uint16_t Bits() const { return FBits; }
  constexpr bool Vazio() const { return FBits == 0; }
  constexpr bool Contem(TEnumRelacaoParceiro pValor) const { return (FBits & Bit(pValor)) != 0; }
  // Adds or removes one role; a value outside the type is no role and changes nothing.
  constexpr TSetOfRelacaoParceiro& Inclui(TEnumRelacaoParceiro pValor) {
    FBits |= Bit(pValor);
    return *this;
  }
  constexpr TSetOfRelacaoParceiro& Exclui(TEnumRelacaoParceiro pValor) {
    FBits &= static_cast<uint16_t>(~Bit(pValor));
    return *this;
  }

  // Union, difference and intersection.
  friend constexpr TSetOfRelacaoParceiro operator+(TSetOfRelacaoParceiro a,
                                                   TSetOfRelacaoParceiro b) {
    return DosBits(a.FBits | b.FBits);
  }
  friend constexpr TSetOfRelacaoParceiro operator-(TSetOfRelacaoParceiro a,
                                                   TSetOfRelacaoParceiro b) {
    return DosBits(a.FBits & ~b.FBits);
  }
  friend constexpr TSetOfRelacaoParceiro operator*(TSetOfRelacaoParceiro a,
                                                   TSetOfRelacaoParceiro b) {
    return DosBits(a.FBits & b.FBits);
  }
  friend constexpr bool operator==(TSetOfRelacaoParceiro, TSetOfRelacaoParceiro) = default;

  // The roles of the set in ordinal order: `for (TEnumRelacaoParceiro r : pSet)`.
  class Iterador {
   public:
    constexpr explicit Iterador(uint16_t pResto) : FResto(pResto) {}
    constexpr TEnumRelacaoParceiro operator*() const {
      return static_cast<TEnumRelacaoParceiro>(std::countr_zero(FResto));
    }
    constexpr Iterador& operator++() {
      FResto &= static_cast<uint16_t>(FResto - 1);
      return *this;
    }
    friend constexpr bool operator==(Iterador, Iterador) = default;

   private:
    uint16_t FResto;
  };
  constexpr Iterador begin() const { return Iterador(FBits); }
  constexpr Iterador end() const { return Iterador(0); }

 private:
  static constexpr int kPapeis = static_cast<int>(TEnumRelacaoParceiro::rpTecExterno) + 1;
  static constexpr uint16_t kTodos = (1u << kPapeis) - 1;
  static constexpr uint16_t Bit(TEnumRelacaoParceiro pValor) {
    const int n = static_cast<int>(pValor);
    return n < kPapeis ? static_cast<uint16_t>(1u << n) : 0;
  }

  uint16_t FBits = 0;
};

// The kind of a product: material, service, or outsourced.
enum class TEnumTipoProduto : uint8_t {
  tfMaterial,
  tfServico,
  tfTerceirizado,
};

// The kind of a product in a second classification with letter codes: material or service.
enum class TEnumTipoProduto001 : uint8_t {
  tp001Material,
  tp001Servico,
  tp001Nulo,
};

// The type of an item as the fiscal item register classifies it: goods for resale, raw
// material, packaging, product in process, finished product, by-product, intermediate product,
// material for use and consumption, fixed asset, service, other inputs, other.
enum class TEnumTipoItem : uint8_t {
  tiMercadoriaRevenda,
  tiMateriaPrima,
  tiEmbalagem,
  tiProdutoProcesso,
  tiProdutoAcabado,
  tiSubproduto,
  tiProdutoIntermediario,
  tiMaterialConsumo,
  tiAtivoImobilizado,
  tiServicos,
  tiOutrosInsumos,
  tiOutras,
};

// The part that an item plays in a kit: the kit's header, a normal item, or an item of a kit.
enum class TEnumSitKit : uint8_t {
  skHeader,
  skNormal,
  skItemKit,
};

// The link state of an item: open, complete, or not a link.
enum class TEnumVinculoItem : uint8_t {
  viAberto,
  viCompleto,
  viNao,
};

// The state of a pending update: to be processed or being processed.
enum class TEnumPenAtu : uint8_t {
  pnAProcessar,
  pnProcessando,
  pnNulo,
};

// What formed the price of an item: a promotion by payment plan, a DAV (a pre-sale document),
// an exchange rate, a discount, a closing promotion, a price entered by hand, a kit, a note, a
// promotion, an SQL formula, or a price table.
enum class TEnumFormadorPreco : uint8_t {
  fpPromocaoPorPlano,
  fpDAV,
  fpCambio,
  fpDesconto,
  fpPromocaoFechamento,
  fpInformado,
  fpKit,
  fpNF,
  fpPromocao,
  fpFormulaSQL,
  fpTabela,
  fpNulo,
};

// Which value of a product is meant: sale price, replacement cost, purchase price, average
// fiscal cost, average managerial cost, or simulated price.
enum class TEnumTipoValorProduto : uint8_t {
  TEnumTipoValorProduto_Venda,
  TEnumTipoValorProduto_CustoDeReposicao,
  TEnumTipoValorProduto_PrecoDeCompra,
  TEnumTipoValorProduto_CustoMedioFiscal,
  TEnumTipoValorProduto_CustoMedioGerencial,
  TEnumTipoValorProduto_PrecoSimulado,
};

// What a cost variation is based on: the last purchase or the grid.
enum class TEnumVariacaoCustoTipo : uint8_t {
  TEnumVariacaoCustoTipo_UltimaCompra,
  TEnumVariacaoCustoTipo_Grade,
};

// The rule of the ABC/XYZ classification of products: not used, cost times quantity, or number
// of sales.
enum class TEnumRegraAbcXyz : uint8_t {
  TEnumRegraAbcXyz_NaoUsa,
  TEnumRegraAbcXyz_CustoxQuantidade,
  TEnumRegraAbcXyz_NumeroVendas,
};

// The kind of computing equipment that a product is: a set of CPU, monitor and mouse, CPU,
// modem, monitor, mouse, notebook, router, smartphone, tablet, keyboard, or all-in-one.
enum class TEnumTipoMPBem : uint8_t {
  TEnumTipoMPBem_Vazio,
  TEnumTipoMPBem_Conj_CPU_Monitor_Mouse,
  TEnumTipoMPBem_CPU,
  TEnumTipoMPBem_Modem,
  TEnumTipoMPBem_Monitor,
  TEnumTipoMPBem_Mouse,
  TEnumTipoMPBem_Notebooks,
  TEnumTipoMPBem_Roteadores,
  TEnumTipoMPBem_Smartphones,
  TEnumTipoMPBem_Tablet,
  TEnumTipoMPBem_Teclado,
  TEnumTipoMPBem_AllinOne,
};

// The kind of document from which an operation comes: service order, DAV, pre-sale, cash
// reinforcement, purchase voucher, local service order or local DAV of the point of sale, a CPF
// or CNPJ, or a sale.
enum class TEnumOrigemTipo : uint8_t {
  TEnumOrigemTipoOS,
  TEnumOrigemTipoDAV,
  TEnumOrigemTipoPreVenda,
  TEnumOrigemTipoReforco,
  TEnumOrigemTipoValeCompra,
  TEnumOrigemTipoOSLocal,
  TEnumOrigemTipoDAVLocal,
  TEnumOrigemTipoCPF_CNPJ,
  TEnumOrigemTipoVenda,
};

// The state of a quotation: open, cancelled, sent to the suppliers, or finished.
enum class TEnumSituacaoCotacao : uint8_t {
  TEnumSituacaoCotacao_Aberta,
  TEnumSituacaoCotacao_Cancelada,
  TEnumSituacaoCotacao_EnviadaFornecedor,
  TEnumSituacaoCotacao_Finalizada,
};

// The state of an item of a quotation: open, cancelled, or finished.
enum class TEnumSituacaoItemCotacao : uint8_t {
  TEnumSituacaoItemCotacao_Aberta,
  TEnumSituacaoItemCotacao_Cancelada,
  TEnumSituacaoItemCotacao_Finalizada,
};

// The state of one supplier's part of a quotation: open, cancelled, sent, or received.
enum class TEnumSituacaoCotacaoFornecedor : uint8_t {
  TEnumSituacaoCotacaoFornecedor_Aberta,
  TEnumSituacaoCotacaoFornecedor_Cancelada,
  TEnumSituacaoCotacaoFornecedor_Enviada,
  TEnumSituacaoCotacaoFornecedor_Recebida,
};

// The state of an item of a supplier's quotation: open, cancelled, or received.
enum class TEnumSituacaoItemFornecedor : uint8_t {
  TEnumSituacaoItemFornecedor_Aberta,
  TEnumSituacaoItemFornecedor_Cancelada,
  TEnumSituacaoItemFornecedor_Recebida,
};

// Whether a supplier's item won the quotation.
enum class TEnumSituacaoItemFornecedorVencedor : uint8_t {
  TEnumSituacaoItemFornecedorVencedor_True,
  TEnumSituacaoItemFornecedorVencedor_False,
};

// The format in which a quotation is exported for a supplier: JSON or Excel.
enum class TEnumTipoExportacaoCotacaoFornecedor : uint8_t {
  TEnumTipoExportacaoCotacaoFornecedor_JSON,
  TEnumTipoExportacaoCotacaoFornecedor_Excel,
};

// The state of a purchase order: open, cancelled, delivered, rejected, or approved.
enum class TEnumSituacaoPedidoDeCompra : uint8_t {
  TEnumSituacaoPedidoDeCompra_Aberto,
  TEnumSituacaoPedidoDeCompra_Cancelado,
  TEnumSituacaoPedidoDeCompra_Entregue,
  TEnumSituacaoPedidoDeCompra_Reprovado,
  TEnumSituacaoPedidoDeCompra_Aprovado,
};

// The state of an item of a purchase order: open, cancelled, or delivered.
enum class TEnumSituacaoPedidoDeCompraItem : uint8_t {
  TEnumSituacaoPedidoDeCompraItem_Aberto,
  TEnumSituacaoPedidoDeCompraItem_Cancelado,
  TEnumSituacaoPedidoDeCompraItem_Entregue,
};

// Where an IVO entry comes from: a replenishment order, a quotation for a customer (orçamento),
// or a sale.
enum class TEnumSituacaoOrigemIVO : uint8_t {
  TEnumSituacaoOrigemIVO_PedidoReposicao,
  TEnumSituacaoOrigemIVO_Orcamento,
  TEnumSituacaoOrigemIVO_Venda,
};

// The kind of import document: an import declaration (DI) or a simplified import declaration.
enum class TEnumTipoDocumentoImportacao : uint8_t {
  tiDeclaracaoImportacao,
  tiDeclaracaoSimplificadaImportacao,
  tiDeclaracaoImportacaoNulo,
};

// The kind of import declaration as a two-value code.
enum class TEnumTipoDI : uint8_t {
  tpDeclaracaoImportacao,
  tpDeclaracaoImportacaoSimplificada,
};

// Whether an import is still in transit or has been received.
enum class TEnumSituacaoTransitoImportacao : uint8_t {
  tiImportacaoEmTransito,
  tiImportacaoRecebida,
  tiTransitoImportacaoNulo,
};

// The international transport route of the goods of an import declaration.
enum class TEnumViaTransporteDI : uint8_t {
  tiSemTransporte,
  tiMaritima,
  tiFluvial,
  tiLacustre,
  tiAerea,
  tiPostal,
  tiFerroviaria,
  tiRodoviaria,
  tiConduto,
  tiMeiosProprios,
  tiEntradaSaidaFicta,
  tiCourier,
  tiHandcarry,
};

// How an import was intermediated: not informed, on the importer's own account, on account and
// order of a third party, or by order (encomenda).
enum class TEnumIntermediacaoDI : uint8_t {
  inNaoInformada,
  inContaPropria,
  inContaOrdem,
  inEncomenda,
};

// Whether the registration of an import declaration is complete.
enum class TEnumCadastroDI : uint8_t {
  caIncompleto,
  caCompleto,
};

// Their conversions; TEnum inherits them (see KWUEnumeradores.h).
class TEnumConversoesParceiro {
 public:
  TEnumConversoesParceiro() = delete;

  // TEnumTipoParceiro: any integer other than 1 to 5 reads as Fisica.
  static std::string TipoParceiro(TEnumTipoParceiro pEnum);
  static Integer TipoParceiroToInt(TEnumTipoParceiro pEnum);
  static TEnumTipoParceiro TipoParceiroFromInt(Integer pValor);

  // TEnumDetTipoParceiro: any text other than "E", "F", "M" and "O" reads as dtpNulo.
  static std::string DetTipoParceiro(TEnumDetTipoParceiro pEnum);
  static std::string DetTipoParceiroToStr(TEnumDetTipoParceiro pEnum);
  static TEnumDetTipoParceiro DetTipoParceiroFromStr(const std::string& pValor);

  // TEnumSexo: any integer other than 1 and 2 reads as sxNaoConhecido.
  static std::string Sexo(TEnumSexo pEnum);
  static Integer SexoToInt(TEnumSexo pEnum);
  static TEnumSexo SexoFromInt(Integer pValor);

  // TEnumEstadoCivil: any integer other than 1 to 6 reads as ecIndefinido.
  static std::string EstadoCivil(TEnumEstadoCivil pEnum);
  static Integer EstadoCivilToInt(TEnumEstadoCivil pEnum);
  static TEnumEstadoCivil EstadoCivilFromInt(Integer pValor);

  // TEnumParceiroDenegado: the integers start at 1; any integer other than 2 and 3 reads as
  // Nao.
  static std::string ParceiroDenegado(TEnumParceiroDenegado pEnum);
  static Integer ParceiroDenegadoToInt(TEnumParceiroDenegado pEnum);
  static TEnumParceiroDenegado ParceiroDenegadoFromInt(Integer pValor);

  // TEnumRelacaoParceiro: any text that is no code reads as rpCliente, the role every partner
  // has; a value outside the type is described and coded as rpCliente.
  static std::string RelacaoParceiro(TEnumRelacaoParceiro pEnum);
  static std::string RelacaoParceiroToStr(TEnumRelacaoParceiro pEnum);
  static TEnumRelacaoParceiro RelacaoParceiroFromStr(const std::string& pValor);

  // TEnumTipoProduto: any text that is no code reads as tfMaterial.
  static std::string TipoProduto(TEnumTipoProduto pEnum);
  static std::string TipoProdutoToStr(TEnumTipoProduto pEnum);
  static TEnumTipoProduto TipoProdutoFromStr(const std::string& pValor);

  // TEnumTipoProduto001: any text other than "M" and "S" reads as tp001Nulo.
  static std::string TipoProduto001(TEnumTipoProduto001 pEnum);
  static std::string TipoProduto001ToStr(TEnumTipoProduto001 pEnum);
  static TEnumTipoProduto001 TipoProduto001FromStr(const std::string& pValor);

  // TEnumTipoItem: the descriptions use an en dash; a text that is no code raises "Valor de
  // enumerador".
  static std::string TipoItem(TEnumTipoItem pEnum);
  static std::string TipoItemToStr(TEnumTipoItem pEnum);
  static TEnumTipoItem TipoItemFromStr(const std::string& pValor);

  // TEnumSitKit: any text that is no code reads as skHeader.
  static std::string SitKit(TEnumSitKit pEnum);
  static std::string SitKitToStr(TEnumSitKit pEnum);
  static TEnumSitKit SitKitFromStr(const std::string& pValor);

  // TEnumVinculoItem: only "A" and "C" are read; every other text, "N" included, is viNao.
  static std::string VinculoItem(TEnumVinculoItem pEnum);
  static std::string VinculoItemToStr(TEnumVinculoItem pEnum);
  static TEnumVinculoItem VinculoItemFromStr(const std::string& pValor);

  // TEnumPenAtu: any text other than "T" and "P" reads as pnNulo.
  static std::string PenAtu(TEnumPenAtu pEnum);
  static std::string PenAtuToStr(TEnumPenAtu pEnum);
  static TEnumPenAtu PenAtuFromStr(const std::string& pValor);

  // TEnumFormadorPreco: any text that is no code reads as fpNulo.
  static std::string FormadorPreco(TEnumFormadorPreco pEnum);
  static std::string FormadorPrecoToStr(TEnumFormadorPreco pEnum);
  static TEnumFormadorPreco FormadorPrecoFromStr(const std::string& pValor);

  // TEnumTipoValorProduto: any text that is no code reads as Venda.
  static std::string TipoValorProduto(TEnumTipoValorProduto pEnum);
  static std::string TipoValorProdutoToStr(TEnumTipoValorProduto pEnum);
  static TEnumTipoValorProduto TipoValorProdutoFromStr(const std::string& pValor);

  // TEnumVariacaoCustoTipo: a text other than "C" and "G" raises "Valor de enumerador".
  static std::string VariacaoCustoTipo(TEnumVariacaoCustoTipo pEnum);
  static std::string VariacaoCustoTipoToStr(TEnumVariacaoCustoTipo pEnum);
  static TEnumVariacaoCustoTipo VariacaoCustoTipoFromStr(const std::string& pValor);

  // TEnumRegraAbcXyz: only read, from the integers 0 to 2 in ordinal order; any other integer
  // raises "Valor de enumerador".
  static TEnumRegraAbcXyz RegraAbcXyzFromInt(Integer pValor);

  // TEnumTipoMPBem: no description; any text that is no code reads as Vazio, whose code is the
  // empty text.
  static std::string TipoMPBemToStr(TEnumTipoMPBem pEnum);
  static TEnumTipoMPBem TipoMPBemFromStr(const std::string& pValor);

  // TEnumOrigemTipo: the integers run from 1 to 9; any other integer, 0 included, raises "Valor
  // de enumerador".
  static std::string OrigemTipo(TEnumOrigemTipo pEnum);
  static Integer OrigemTipoToInt(TEnumOrigemTipo pEnum);
  static TEnumOrigemTipo OrigemTipoFromInt(Integer pValor);

  // TEnumSituacaoCotacao: no description; `SituacaoCotacao` reads a code (exact case). Any
  // other text, the empty one included, and the code of a value outside the type raise "Opção
  // de enumerador não implementada para TEnumSituacaoCotacao."
  static std::string SituacaoCotacaoToStr(TEnumSituacaoCotacao pEnum);
  static TEnumSituacaoCotacao SituacaoCotacao(const std::string& pTipo);

  // TEnumSituacaoItemCotacao: no description; `SituacaoItemCotacao` reads a code (exact case).
  // Any other text, the empty one included, and the code of a value outside the type raise
  // "Opção de enumerador não implementada para TEnumSituacaoItemCotacao."
  static std::string SituacaoItemCotacaoToStr(TEnumSituacaoItemCotacao pEnum);
  static TEnumSituacaoItemCotacao SituacaoItemCotacao(const std::string& pTipo);

  // TEnumSituacaoCotacaoFornecedor: no description; `SituacaoCotacaoFornecedor` reads a code
  // (exact case). Any other text, the empty one included, and the code of a value outside the
  // type raise "Opção de enumerador não implementada para TEnumSituacaoCotacaoFornecedor."
  static std::string SituacaoCotacaoFornecedorToStr(TEnumSituacaoCotacaoFornecedor pEnum);
  static TEnumSituacaoCotacaoFornecedor SituacaoCotacaoFornecedor(const std::string& pTipo);

  // TEnumSituacaoItemFornecedor: no description; `SituacaoItemFornecedor` reads a code (exact
  // case). Any other text, the empty one included, and the code of a value outside the type
  // raise "Opção de enumerador não implementada para TEnumSituacaoItemFornecedor."
  static std::string SituacaoItemFornecedorToStr(TEnumSituacaoItemFornecedor pEnum);
  static TEnumSituacaoItemFornecedor SituacaoItemFornecedor(const std::string& pTipo);

  // TEnumSituacaoItemFornecedorVencedor: no description; `SituacaoItemFornecedorVencedor` reads
  // a code (exact case). Any other text, the empty one included, and the code of a value
  // outside the type raise "Opção de enumerador não implementada para
  // TEnumSituacaoItemFornecedorVencedor."
  static std::string SituacaoItemFornecedorVencedorToStr(TEnumSituacaoItemFornecedorVencedor pEnum);
  static TEnumSituacaoItemFornecedorVencedor SituacaoItemFornecedorVencedor(
      const std::string& pTipo);

  // TEnumTipoExportacaoCotacaoFornecedor: no description; `TipoExportacaoCotacaoFornecedor`
  // reads a code (exact case). Any other text, the empty one included, and the code of a value
  // outside the type raise "Opção de enumerador não implementada para
  // TEnumTipoExportacaoCotacaoFornecedor."
  static std::string TipoExportacaoCotacaoFornecedorToStr(
      TEnumTipoExportacaoCotacaoFornecedor pEnum);
  static TEnumTipoExportacaoCotacaoFornecedor TipoExportacaoCotacaoFornecedor(
      const std::string& pTipo);

  // TEnumSituacaoPedidoDeCompra: a text that is no code raises "Valor de enumerador".
  static std::string SituacaoPedidoDeCompra(TEnumSituacaoPedidoDeCompra pEnum);
  static std::string SituacaoPedidoDeCompraToStr(TEnumSituacaoPedidoDeCompra pEnum);
  static TEnumSituacaoPedidoDeCompra SituacaoPedidoDeCompraFromStr(const std::string& pValor);

  // TEnumSituacaoPedidoDeCompraItem: a text that is no code raises "Valor de enumerador".
  static std::string SituacaoPedidoDeCompraItem(TEnumSituacaoPedidoDeCompraItem pEnum);
  static std::string SituacaoPedidoDeCompraItemToStr(TEnumSituacaoPedidoDeCompraItem pEnum);
  static TEnumSituacaoPedidoDeCompraItem SituacaoPedidoDeCompraItemFromStr(
      const std::string& pValor);

  // TEnumSituacaoOrigemIVO: the functions drop "Situacao" from the stem. A text other than "P",
  // "O" and "V" never raises: it reads as PedidoReposicao, the type's first value.
  static std::string OrigemIVO(TEnumSituacaoOrigemIVO pEnum);
  static std::string OrigemIVOToStr(TEnumSituacaoOrigemIVO pEnum);
  static TEnumSituacaoOrigemIVO OrigemIVOFromStr(const std::string& pValor);

  // TEnumTipoDocumentoImportacao: any text other than "0" and "1" reads as
  // tiDeclaracaoImportacaoNulo.
  static std::string TipoDocumentoImportacao(TEnumTipoDocumentoImportacao pEnum);
  static std::string TipoDocumentoImportacaoToStr(TEnumTipoDocumentoImportacao pEnum);
  static TEnumTipoDocumentoImportacao TipoDocumentoImportacaoFromStr(const std::string& pValor);

  // TEnumTipoDI: no description; the reader also takes the two-digit codes "00" and "01"; any
  // other text raises "Valor de enumerador".
  static std::string TipoDIToStr(TEnumTipoDI pEnum);
  static TEnumTipoDI TipoDIFromStr(const std::string& pValor);

  // TEnumSituacaoTransitoImportacao: any text other than "1" and "2" reads as
  // tiTransitoImportacaoNulo.
  static std::string SituacaoTransitoImportacao(TEnumSituacaoTransitoImportacao pEnum);
  static std::string SituacaoTransitoImportacaoToStr(TEnumSituacaoTransitoImportacao pEnum);
  static TEnumSituacaoTransitoImportacao SituacaoTransitoImportacaoFromStr(
      const std::string& pValor);

  // TEnumViaTransporteDI: an integer other than 0 to 12 raises "Valor de enumerador".
  static std::string ViaTransporteDI(TEnumViaTransporteDI pEnum);
  static Integer ViaTransporteDIToInt(TEnumViaTransporteDI pEnum);
  static TEnumViaTransporteDI ViaTransporteDIFromInt(Integer pValor);

  // TEnumIntermediacaoDI: an integer other than 0 to 3 raises "Valor de enumerador".
  static std::string IntermediacaoDI(TEnumIntermediacaoDI pEnum);
  static Integer IntermediacaoDIToInt(TEnumIntermediacaoDI pEnum);
  static TEnumIntermediacaoDI IntermediacaoDIFromInt(Integer pValor);

  // TEnumCadastroDI: only "C" is read; every other text, "I" included, is caIncompleto.
  static std::string CadastroDI(TEnumCadastroDI pEnum);
  static std::string CadastroDIToStr(TEnumCadastroDI pEnum);
  static TEnumCadastroDI CadastroDIFromStr(const std::string& pValor);
};

}  // namespace marvex
