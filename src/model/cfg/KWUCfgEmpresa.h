#pragma once
// TCfgEmpresa: the configuration root of one company. It holds the company's
// general settings and owns 24 sub-records, one per concern (certificate, web
// services, e-mail, printing, boletos, NFS-e data, POS control and the outside
// integrations), which the component factory reads.
//
// Ownership: the root frees its sub-records with itself, and SetObj<Name>
// frees the sub-record held before at once. Every sub-record but Email is
// always there: one replaced by nothing is at once a fresh record with its
// defaults, which is what the next read sees. Email alone may be missing.
//
// The token and the certificate, e-mail and integration credentials held in
// the tree are never written to a log line or an exception text.

#include <memory>
#include <span>
#include <string>

#include "common/KWUPropriedades.h"
#include "model/cfg/KWUCfgBoleto.h"
#include "model/cfg/KWUCfgCertificado.h"
#include "model/cfg/KWUCfgDadosNFSe.h"
#include "model/cfg/KWUCfgEmail.h"
#include "model/cfg/KWUCfgImpressaoCTe.h"
#include "model/cfg/KWUCfgImpressaoMDFe.h"
#include "model/cfg/KWUCfgImpressaoNFSe.h"
#include "model/cfg/KWUCfgImpressaoNFe.h"
#include "model/cfg/KWUCfgIntegracaoConsistem.h"
#include "model/cfg/KWUCfgIntegracaoFRAGA.h"
#include "model/cfg/KWUCfgIntegracaoGIMPLUS.h"
#include "model/cfg/KWUCfgIntegracaoMagazord.h"
#include "model/cfg/KWUCfgIntegracaoMercos.h"
#include "model/cfg/KWUCfgIntegracaoR7Server.h"
#include "model/cfg/KWUCfgIntegracaoV49.h"
#include "model/cfg/KWUCfgIntegracaoWebStore.h"
#include "model/cfg/KWUCfgManifestacao.h"
#include "model/cfg/KWUCfgPosControle.h"
#include "model/cfg/KWUCfgSkyhub.h"
#include "model/cfg/KWUCfgWebService.h"
#include "model/cfg/KWUCfgWebServiceCTe.h"
#include "model/cfg/KWUCfgWebServiceMDFe.h"
#include "model/cfg/KWUCfgWebServiceNFSe.h"
#include "model/cfg/KWUCfgWebServiceSAT.h"

namespace marvex {

class TCfgEmpresa {
 public:
  // Every sub-record created with its defaults; NFeOffLineCheckout true.
  TCfgEmpresa();
  ~TCfgEmpresa();
  // One company's tree is one object: it is neither copied nor moved.
  TCfgEmpresa(const TCfgEmpresa&) = delete;
  TCfgEmpresa& operator=(const TCfgEmpresa&) = delete;

  bool Ativo = false;
  std::string CNPJ;  // company's CNPJ
  std::string Nome;  // company name
  TCfgCertificado& Certificado() { return *FCertificado; }
  const TCfgCertificado& Certificado() const { return *FCertificado; }
  TCfgDadosNFSe& DadosNFSe() { return *FDadosNFSe; }
  const TCfgDadosNFSe& DadosNFSe() const { return *FDadosNFSe; }
  std::string DANFEImpressora;
  std::string PathSalvar;  // where the document components save their files
  std::string IdToken;     // identifier of the NFC-e taxpayer security code
  std::string Token;       // the NFC-e taxpayer security code
  TCfgWebService& WebService() { return *FWebService; }
  const TCfgWebService& WebService() const { return *FWebService; }
  TCfgWebServiceNFSe& WebServiceNFSe() { return *FWebServiceNFSe; }
  const TCfgWebServiceNFSe& WebServiceNFSe() const { return *FWebServiceNFSe; }
  TCfgWebServiceCTe& WebServiceCTe() { return *FWebServiceCTe; }
  const TCfgWebServiceCTe& WebServiceCTe() const { return *FWebServiceCTe; }
  TCfgWebServiceMDFe& WebServiceMDFe() { return *FWebServiceMDFe; }
  const TCfgWebServiceMDFe& WebServiceMDFe() const { return *FWebServiceMDFe; }
  TCfgWebServiceSAT& WebServiceSAT() { return *FWebServiceSAT; }
  const TCfgWebServiceSAT& WebServiceSAT() const { return *FWebServiceSAT; }
  // The e-mail settings, or nothing after SetObjEmail(nullptr): this one
  // sub-record is not re-created on reading.
  TCfgEmail* Email() { return FEmail.get(); }
  const TCfgEmail* Email() const { return FEmail.get(); }
  std::string PathNumNot;
  TCfgImpressaoNFe& ImpressaoNFe() { return *FImpressaoNFe; }
  const TCfgImpressaoNFe& ImpressaoNFe() const { return *FImpressaoNFe; }
  TCfgImpressaoNFSe& ImpressaoNFSe() { return *FImpressaoNFSe; }
  const TCfgImpressaoNFSe& ImpressaoNFSe() const { return *FImpressaoNFSe; }
  TCfgImpressaoCTe& ImpressaoCTe() { return *FImpressaoCTe; }
  const TCfgImpressaoCTe& ImpressaoCTe() const { return *FImpressaoCTe; }
  TCfgImpressaoMDFe& ImpressaoMDFe() { return *FImpressaoMDFe; }
  const TCfgImpressaoMDFe& ImpressaoMDFe() const { return *FImpressaoMDFe; }
  TCfgBoleto& Boleto() { return *FBoleto; }
  const TCfgBoleto& Boleto() const { return *FBoleto; }
  bool NFeOffLineCheckout = true;
  TCfgPosControle& PosControle() { return *FPosControle; }
  const TCfgPosControle& PosControle() const { return *FPosControle; }
  TCfgManifestacao& Manifestacao() { return *FManifestacao; }
  const TCfgManifestacao& Manifestacao() const { return *FManifestacao; }
  TCfgSkyhub& Skyhub() { return *FSkyhub; }
  const TCfgSkyhub& Skyhub() const { return *FSkyhub; }
  std::string CodigoFilial;  // branch code
  TCfgIntegracaoMercos& Mercos() { return *FMercos; }
  const TCfgIntegracaoMercos& Mercos() const { return *FMercos; }
  TCfgIntegracaoV49& V49() { return *FV49; }
  const TCfgIntegracaoV49& V49() const { return *FV49; }
  TCfgIntegracaoConsistem& Consistem() { return *FConsistem; }
  const TCfgIntegracaoConsistem& Consistem() const { return *FConsistem; }
  TCfgIntegracaoMagazord& Magazord() { return *FMagazord; }
  const TCfgIntegracaoMagazord& Magazord() const { return *FMagazord; }
  TCfgIntegracaoGIMPLUS& GIMPLUS() { return *FGIMPLUS; }
  const TCfgIntegracaoGIMPLUS& GIMPLUS() const { return *FGIMPLUS; }
  TCfgIntegracaoFRAGA& FRAGA() { return *FFRAGA; }
  const TCfgIntegracaoFRAGA& FRAGA() const { return *FFRAGA; }
  TCfgIntegracaoWebStore& WebStore() { return *FWebStore; }
  const TCfgIntegracaoWebStore& WebStore() const { return *FWebStore; }
  TCfgIntegracaoR7Server& R7Server() { return *FR7Server; }
  const TCfgIntegracaoR7Server& R7Server() const { return *FR7Server; }
  // True when DadosNFSe.InscricaoMunicipal and
  // WebServiceNFSe.CodigoMunicipioIbge are both not blank.
  bool EmissaoNFSeAtivo() const;
  std::string ImpressoraSeparacao;             // printer of the separation order
  std::string ModeloSeparacao;                 // layout of the separation order
  std::string ImpressoraDeclaracaoTransporte;  // printer of the transport declaration
  std::string ModeloDeclaracaoTransporte;      // layout of the transport declaration

  // Each frees the sub-record held and holds `Value`, which the root owns from
  // then on. A null `Value` holds a fresh record with its defaults, except for
  // Email, which then holds nothing.
  void SetObjCertificado(std::unique_ptr<TCfgCertificado> Value);
  void SetObjDadosNFSe(std::unique_ptr<TCfgDadosNFSe> Value);
  void SetObjWebService(std::unique_ptr<TCfgWebService> Value);
  void SetObjWebServiceNFSe(std::unique_ptr<TCfgWebServiceNFSe> Value);
  void SetObjWebServiceCTe(std::unique_ptr<TCfgWebServiceCTe> Value);
  void SetObjWebServiceMDFe(std::unique_ptr<TCfgWebServiceMDFe> Value);
  void SetObjWebServiceSAT(std::unique_ptr<TCfgWebServiceSAT> Value);
  void SetObjEmail(std::unique_ptr<TCfgEmail> Value);
  void SetObjImpressaoNFe(std::unique_ptr<TCfgImpressaoNFe> Value);
  void SetObjImpressaoNFSe(std::unique_ptr<TCfgImpressaoNFSe> Value);
  void SetObjImpressaoCTe(std::unique_ptr<TCfgImpressaoCTe> Value);
  void SetObjImpressaoMDFe(std::unique_ptr<TCfgImpressaoMDFe> Value);
  void SetObjBoleto(std::unique_ptr<TCfgBoleto> Value);
  void SetObjPosControle(std::unique_ptr<TCfgPosControle> Value);
  void SetObjManifestacao(std::unique_ptr<TCfgManifestacao> Value);
  void SetObjSkyhub(std::unique_ptr<TCfgSkyhub> Value);
  void SetObjMercos(std::unique_ptr<TCfgIntegracaoMercos> Value);
  void SetObjV49(std::unique_ptr<TCfgIntegracaoV49> Value);
  void SetObjConsistem(std::unique_ptr<TCfgIntegracaoConsistem> Value);
  void SetObjMagazord(std::unique_ptr<TCfgIntegracaoMagazord> Value);
  void SetObjGIMPLUS(std::unique_ptr<TCfgIntegracaoGIMPLUS> Value);
  void SetObjFRAGA(std::unique_ptr<TCfgIntegracaoFRAGA> Value);
  void SetObjWebStore(std::unique_ptr<TCfgIntegracaoWebStore> Value);
  void SetObjR7Server(std::unique_ptr<TCfgIntegracaoR7Server> Value);

  // The published properties that are plain values, in the order above:
  // Ativo to ModeloDeclaracaoTransporte. The sub-records are not rows (a
  // property value has no record kind); each publishes its own table.
  static std::span<const TPropriedade<TCfgEmpresa>> Propriedades();

 private:
  std::unique_ptr<TCfgCertificado> FCertificado;
  std::unique_ptr<TCfgDadosNFSe> FDadosNFSe;
  std::unique_ptr<TCfgWebService> FWebService;
  std::unique_ptr<TCfgWebServiceNFSe> FWebServiceNFSe;
  std::unique_ptr<TCfgWebServiceCTe> FWebServiceCTe;
  std::unique_ptr<TCfgWebServiceMDFe> FWebServiceMDFe;
  std::unique_ptr<TCfgWebServiceSAT> FWebServiceSAT;
  std::unique_ptr<TCfgEmail> FEmail;
  std::unique_ptr<TCfgImpressaoNFe> FImpressaoNFe;
  std::unique_ptr<TCfgImpressaoNFSe> FImpressaoNFSe;
  std::unique_ptr<TCfgImpressaoCTe> FImpressaoCTe;
  std::unique_ptr<TCfgImpressaoMDFe> FImpressaoMDFe;
  std::unique_ptr<TCfgBoleto> FBoleto;
  std::unique_ptr<TCfgPosControle> FPosControle;
  std::unique_ptr<TCfgManifestacao> FManifestacao;
  std::unique_ptr<TCfgSkyhub> FSkyhub;
  std::unique_ptr<TCfgIntegracaoMercos> FMercos;
  std::unique_ptr<TCfgIntegracaoV49> FV49;
  std::unique_ptr<TCfgIntegracaoConsistem> FConsistem;
  std::unique_ptr<TCfgIntegracaoMagazord> FMagazord;
  std::unique_ptr<TCfgIntegracaoGIMPLUS> FGIMPLUS;
  std::unique_ptr<TCfgIntegracaoFRAGA> FFRAGA;
  std::unique_ptr<TCfgIntegracaoWebStore> FWebStore;
  std::unique_ptr<TCfgIntegracaoR7Server> FR7Server;
};

}  // namespace marvex
