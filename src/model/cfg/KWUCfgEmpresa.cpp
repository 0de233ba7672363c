#include "model/cfg/KWUCfgEmpresa.h"

#include <utility>

#include "model/cfg/KWUCfgComum.h"
#include "model/records/KWUMarvexObject.h"

namespace marvex {

namespace {

// A sub-record replaced by nothing comes back as a fresh one, so that no
// reader of the tree ever meets a missing sub-record.
template <class T>
void Substitui(std::unique_ptr<T>& pCampo, std::unique_ptr<T> pNovo) {
  pCampo = pNovo ? std::move(pNovo) : std::make_unique<T>();
}

}  // namespace

TCfgEmpresa::TCfgEmpresa()
    : FCertificado(std::make_unique<TCfgCertificado>()),
      FDadosNFSe(std::make_unique<TCfgDadosNFSe>()),
      FWebService(std::make_unique<TCfgWebService>()),
      FWebServiceNFSe(std::make_unique<TCfgWebServiceNFSe>()),
      FWebServiceCTe(std::make_unique<TCfgWebServiceCTe>()),
      FWebServiceMDFe(std::make_unique<TCfgWebServiceMDFe>()),
      FWebServiceSAT(std::make_unique<TCfgWebServiceSAT>()),
      FEmail(std::make_unique<TCfgEmail>()),
      FImpressaoNFe(std::make_unique<TCfgImpressaoNFe>()),
      FImpressaoNFSe(std::make_unique<TCfgImpressaoNFSe>()),
      FImpressaoCTe(std::make_unique<TCfgImpressaoCTe>()),
      FImpressaoMDFe(std::make_unique<TCfgImpressaoMDFe>()),
      FBoleto(std::make_unique<TCfgBoleto>()),
      FPosControle(std::make_unique<TCfgPosControle>()),
      FManifestacao(std::make_unique<TCfgManifestacao>()),
      FSkyhub(std::make_unique<TCfgSkyhub>()),
      FMercos(std::make_unique<TCfgIntegracaoMercos>()),
      FV49(std::make_unique<TCfgIntegracaoV49>()),
      FConsistem(std::make_unique<TCfgIntegracaoConsistem>()),
      FMagazord(std::make_unique<TCfgIntegracaoMagazord>()),
      FGIMPLUS(std::make_unique<TCfgIntegracaoGIMPLUS>()),
      FFRAGA(std::make_unique<TCfgIntegracaoFRAGA>()),
      FWebStore(std::make_unique<TCfgIntegracaoWebStore>()),
      FR7Server(std::make_unique<TCfgIntegracaoR7Server>()) {}

TCfgEmpresa::~TCfgEmpresa() = default;

bool TCfgEmpresa::EmissaoNFSeAtivo() const {
  return cfg::TodosPreenchidos(
      {DadosNFSe().InscricaoMunicipal, WebServiceNFSe().CodigoMunicipioIbge});
}

void TCfgEmpresa::SetObjCertificado(std::unique_ptr<TCfgCertificado> Value) {
  Substitui(FCertificado, std::move(Value));
}

void TCfgEmpresa::SetObjDadosNFSe(std::unique_ptr<TCfgDadosNFSe> Value) {
  Substitui(FDadosNFSe, std::move(Value));
}

void TCfgEmpresa::SetObjWebService(std::unique_ptr<TCfgWebService> Value) {
  Substitui(FWebService, std::move(Value));
}

void TCfgEmpresa::SetObjWebServiceNFSe(std::unique_ptr<TCfgWebServiceNFSe> Value) {
  Substitui(FWebServiceNFSe, std::move(Value));
}

void TCfgEmpresa::SetObjWebServiceCTe(std::unique_ptr<TCfgWebServiceCTe> Value) {
  Substitui(FWebServiceCTe, std::move(Value));
}

void TCfgEmpresa::SetObjWebServiceMDFe(std::unique_ptr<TCfgWebServiceMDFe> Value) {
  Substitui(FWebServiceMDFe, std::move(Value));
}

void TCfgEmpresa::SetObjWebServiceSAT(std::unique_ptr<TCfgWebServiceSAT> Value) {
  Substitui(FWebServiceSAT, std::move(Value));
}

void TCfgEmpresa::SetObjEmail(std::unique_ptr<TCfgEmail> Value) { FEmail = std::move(Value); }

void TCfgEmpresa::SetObjImpressaoNFe(std::unique_ptr<TCfgImpressaoNFe> Value) {
  Substitui(FImpressaoNFe, std::move(Value));
}

void TCfgEmpresa::SetObjImpressaoNFSe(std::unique_ptr<TCfgImpressaoNFSe> Value) {
  Substitui(FImpressaoNFSe, std::move(Value));
}

void TCfgEmpresa::SetObjImpressaoCTe(std::unique_ptr<TCfgImpressaoCTe> Value) {
  Substitui(FImpressaoCTe, std::move(Value));
}

void TCfgEmpresa::SetObjImpressaoMDFe(std::unique_ptr<TCfgImpressaoMDFe> Value) {
  Substitui(FImpressaoMDFe, std::move(Value));
}

void TCfgEmpresa::SetObjBoleto(std::unique_ptr<TCfgBoleto> Value) {
  Substitui(FBoleto, std::move(Value));
}

void TCfgEmpresa::SetObjPosControle(std::unique_ptr<TCfgPosControle> Value) {
  Substitui(FPosControle, std::move(Value));
}

void TCfgEmpresa::SetObjManifestacao(std::unique_ptr<TCfgManifestacao> Value) {
  Substitui(FManifestacao, std::move(Value));
}

void TCfgEmpresa::SetObjSkyhub(std::unique_ptr<TCfgSkyhub> Value) {
  Substitui(FSkyhub, std::move(Value));
}

void TCfgEmpresa::SetObjMercos(std::unique_ptr<TCfgIntegracaoMercos> Value) {
  Substitui(FMercos, std::move(Value));
}

void TCfgEmpresa::SetObjV49(std::unique_ptr<TCfgIntegracaoV49> Value) {
  Substitui(FV49, std::move(Value));
}

void TCfgEmpresa::SetObjConsistem(std::unique_ptr<TCfgIntegracaoConsistem> Value) {
  Substitui(FConsistem, std::move(Value));
}

void TCfgEmpresa::SetObjMagazord(std::unique_ptr<TCfgIntegracaoMagazord> Value) {
  Substitui(FMagazord, std::move(Value));
}

void TCfgEmpresa::SetObjGIMPLUS(std::unique_ptr<TCfgIntegracaoGIMPLUS> Value) {
  Substitui(FGIMPLUS, std::move(Value));
}

void TCfgEmpresa::SetObjFRAGA(std::unique_ptr<TCfgIntegracaoFRAGA> Value) {
  Substitui(FFRAGA, std::move(Value));
}

void TCfgEmpresa::SetObjWebStore(std::unique_ptr<TCfgIntegracaoWebStore> Value) {
  Substitui(FWebStore, std::move(Value));
}

void TCfgEmpresa::SetObjR7Server(std::unique_ptr<TCfgIntegracaoR7Server> Value) {
  Substitui(FR7Server, std::move(Value));
}

std::span<const TPropriedade<TCfgEmpresa>> TCfgEmpresa::Propriedades() {
  using T = TCfgEmpresa;
  using P = TTabelaPropriedades<T>;
  static constexpr TPropriedade<T> kTabela[] = {
      P::Campo<&T::Ativo>("Ativo"),
      P::Campo<&T::CNPJ>("CNPJ"),
      P::Campo<&T::Nome>("Nome"),
      P::Campo<&T::DANFEImpressora>("DANFEImpressora"),
      P::Campo<&T::PathSalvar>("PathSalvar"),
      P::Campo<&T::IdToken>("IdToken"),
      P::Campo<&T::Token>("Token"),
      P::Campo<&T::PathNumNot>("PathNumNot"),
      P::Campo<&T::NFeOffLineCheckout>("NFeOffLineCheckout"),
      P::Campo<&T::CodigoFilial>("CodigoFilial"),
      P::Computada<&T::EmissaoNFSeAtivo>("EmissaoNFSeAtivo"),
      P::Campo<&T::ImpressoraSeparacao>("ImpressoraSeparacao"),
      P::Campo<&T::ModeloSeparacao>("ModeloSeparacao"),
      P::Campo<&T::ImpressoraDeclaracaoTransporte>("ImpressoraDeclaracaoTransporte"),
      P::Campo<&T::ModeloDeclaracaoTransporte>("ModeloDeclaracaoTransporte"),
  };
  return kTabela;
}

}  // namespace marvex
