#pragma once
// Types of the fiscal pack shared by every electronic document (NF-e, NFC-e,
// CT-e, MDF-e, NFS-e, SAT): environment, emission type, receipt position of the
// printed forms, and the security and time-zone choices of the web services.
//
// Our stand-in for the pack declares each type under the pack's name, with the
// values the family uses, in the order of their official codes where they have
// them. No code reads an ordinal except where a type's comment says so.

#include <cstdint>

namespace marvex {

// The web-service environment of a document: production or homologation.
enum class TpcnTipoAmbiente : uint8_t { taProducao, taHomologacao };

// How a document is issued: normally or through one of the contingency routes, in the order of
// their official codes 1 to 9.
enum class TpcnTipoEmissao : uint8_t {
  teNormal,
  teContingencia,
  teSCAN,
  teDPEC,
  teFSDA,
  teSVCAN,
  teSVCRS,
  teSVCSP,
  teOffLine,
};

// Where the printed form (DANFE, DACTE) places the receipt stub.
enum class TPosRecibo : uint8_t { prCabecalho, prRodape, prEsquerda };

// The cryptographic library of a document component's general settings;
// the None values, the value-initialised ones, are the pack's "not chosen".
enum class TSSLLib : uint8_t { libNone, libWinCrypt, libOpenSSL };

// The library that reads certificates and computes digests.
enum class TSSLCryptLib : uint8_t { cryNone, cryWinCrypt };

// The library that carries the HTTPS requests.
enum class TSSLHttpLib : uint8_t { httpNone, httpWinHttp };

// The library that signs the XML documents.
enum class TSSLXmlSignLib : uint8_t { xsNone, xsMsXml };

// The TLS versions a web-service connection may negotiate.
enum class TSSLType : uint8_t { LT_all, LT_TLSv1_2 };

// How the time zone of a document's date-times is found: from the system,
// from the state of the web services, or as set by hand.
enum class TTimeZoneModoDeteccao : uint8_t { tzSistema, tzPCN, tzManual };

}  // namespace marvex
