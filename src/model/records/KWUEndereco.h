#pragma once
// TEndereco: an address of a business partner, with the partner it belongs
// to, the partner's person type and document, contact data and an optional
// checkout key of the partner. TEnderecoHelper builds and splits address keys,
// cuts texts to the widths of printed forms and converts addresses to and from
// their JSON form.

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "common/KWUJSONUtil.h"
#include "common/KWUPropriedades.h"
#include "model/enum/KWUEnumeradoresParceiro.h"
#include "model/records/KWUMarvexObject.h"
#include "model/records/KWUParceiroChaveCheckout.h"
#include "model/records/KWUUsuario.h"
#include "platform/Types.h"

namespace marvex {

// The country code of Brazil.
inline constexpr Integer kCodigoPaisBrasil = 1058;

// The key is the address's three-character branch code followed by its number
// in decimal (TEnderecoHelper::MontaChave).
class TEndereco : public TMarvexObject {
 public:
  // The key after the key rule; CodFil and NumEnd are taken from `pChave` as
  // given (its first three characters, and the integer of the rest or 0),
  // even when the key rule stores an empty key. CodPai is Brazil.
  explicit TEndereco(const std::string& pChave = {});

  std::string FilCli;      // branch of the partner the address belongs to
  std::string CodCli;      // code of that partner
  std::string CodFil;      // branch of the address
  Integer NumEnd = 0;      // number of the address within its branch
  Int64 CodIbg = 0;        // IBGE code of the municipality
  std::string Logradouro;  // street
  std::string Numero;      // house number
  std::string Comple;      // complement
  std::string Bairro;      // district
  TEnumTipoParceiro TipoPessoa = TEnumTipoParceiro::TEnumTipoParceiro_Fisica;

  // The ordinal of TipoPessoa (0 to 5).
  Integer TipoPessoaInt() const;
  // 0 to 5 set TipoPessoa to the value of that ordinal; any other value
  // leaves it unchanged.
  void TipoPessoaInt(Integer value);

  std::string Documento;               // CPF or CNPJ of the partner at this address
  std::string Documento2;              // state registration
  std::string CEP;                     // postal code
  Integer CodPai = kCodigoPaisBrasil;  // country code

  // Documento, as stored, for any person type but a natural person; else empty.
  std::string CNPJ() const;
  // Documento, as stored, for a natural person; else empty.
  std::string CPF() const;
  // True when CodPai is Brazil's.
  bool Brasil() const { return CodPai == kCodigoPaisBrasil; }

  std::string SiglaUF;  // two-letter state code

  const std::string& DDD() const { return FDDD; }
  // A value of more than two characters keeps its first two, blanks
  // included; a shorter one is stored trimmed.
  void DDD(const std::string& value);
  const std::string& Telefone() const { return FTelefone; }
  // Stored trimmed.
  void Telefone(const std::string& value);

  std::string Cidade;  // city name
  std::string InsMun;  // municipal registration
  std::string Pais;    // country name
  Integer Tipo = 0;

  // The partner's checkout key, owned by the address; null when there is none.
  TParceiroChaveCheckout* ChaveAlternativaParceiro() const {
    return FChaveAlternativaParceiro.get();
  }
  // Holds `value` (null allowed) and frees the key held before.
  void ChaveAlternativaParceiro(std::unique_ptr<TParceiroChaveCheckout> value);

  Integer ChaveAlternativaEndereco = 0;
  std::string CodigoMunicipio;

  // A user the address refers to; the address never frees it, except a user
  // it was given through AssumeUsuario.
  TUsuario* Usuario = nullptr;
  // Points Usuario at `pUsuario` and keeps it until the address is destroyed
  // or assumes another one. The JSON reader gives an address its user so.
  void AssumeUsuario(std::unique_ptr<TUsuario> pUsuario);

  std::string TipoLogradouro;
  std::string CodigoExterno;  // code in an outside system
  std::string NomeRecebedor;  // name of who receives at this address
  bool Update = false;
  bool Gravar = false;  // the address is to be saved

  // Its properties in the order above (sub-records and the user left out),
  // then Chave.
  static std::span<const TPropriedade<TEndereco>> Propriedades();

 private:
  std::string FDDD;
  std::string FTelefone;
  std::unique_ptr<TParceiroChaveCheckout> FChaveAlternativaParceiro;
  std::unique_ptr<TUsuario> FUsuarioProprio;
};

class TEnderecoHelper {
 public:
  TEnderecoHelper() = delete;

  // `pCodfil` (not padded) followed by the decimal text of `pNumend`; empty
  // when `pCodfil` is empty.
  static std::string MontaChave(const std::string& pCodfil, Integer pNumend);
  // Characters 1 to 3 of the key.
  static std::string ExtraiCodfilDaChave(const std::string& pChave);
  // The integer of characters 4 to 102 of the key; 0 when they are not one
  // (an empty text included).
  static Integer ExtraiNumendDaChave(const std::string& pChave);

  // The address's texts cut to the widths of printed forms: at most 60, 40,
  // 40 and 35 characters.
  static std::string Logradouro(const TEndereco& pEnd);
  static std::string Comple(const TEndereco& pEnd);
  static std::string Bairro(const TEndereco& pEnd);
  static std::string Cidade(const TEndereco& pEnd);

  // A new address created with the object's "Chave" and read from its other
  // pairs (each key as given, in lower case or in upper case; texts empty and
  // numbers 0 when absent). A blank "Logradouro" is read from "Endereco", a
  // blank "SiglaUF" from "UF"; "TipoPessoaInt" is applied after
  // "TipoPessoa". Nothing for a missing value or JSON null; a value of
  // another kind that is not an object raises Exception; a "CodIbg" that is
  // no integer raises EConvertError.
  static std::unique_ptr<TEndereco> fromJSON(const TJSONObject* pJsonObj);
  // The address's pairs (no "Chave"); every text present as a string, every
  // number as a number; "ChaveAlternativaParceiro" and "Usuario" only when
  // the address has them. Nothing for a missing address.
  static std::optional<TJSONObject> toJSON(const TEndereco* pObject);
};

}  // namespace marvex
