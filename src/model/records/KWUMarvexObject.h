#pragma once
// TMarvexObject, the base of the family's keyed records, and the tools every
// domain and configuration record is built with.
//
// How a record is written
// -----------------------
// Every record of the model layer follows one pattern, so that a record is
// mostly its declaration (TUsuario in KWUUsuario.h is the model to copy):
//
// 1. Fields. A property that only reads and writes its own value is a public
//    data member with its default in the declaration (`Integer SigNat = 0;`).
//    A property with a rule is an accessor pair named as the property, over a
//    private field named with "F": `const std::string& DDD() const` and
//    `void DDD(const std::string& value)`. A computed read-only property is a
//    const member function (`bool RegistroAtivo() const`).
// 2. Construction. A keyed record has `explicit TX(const std::string& pChave
//    = {})` that hands the key to its base, so the key rule below applies to
//    every record, then sets its own defaults.
// 3. Sub-records. An owned sub-record is a `std::unique_ptr<TSub>` field; the
//    record frees it with itself, and replacing it (`SetObjX(std::unique_ptr
//    <TSub>)`) frees the one held before. A record that only refers to
//    another (an address's user) holds a plain pointer and never frees it;
//    say so at the field. Owning lists are `TMarvexList<T>` (KWUMarvexList.h)
//    where the record's form calls for a keyed list, else a
//    `std::vector<std::unique_ptr<T>>`.
// 4. Copies. Records copy as values (slicing to a base is refused). A record
//    whose form has `Clone` answers a `std::unique_ptr` to a new record with
//    exactly the members that form copies.
// 5. Property table. A record read by name (TJSONUtil::ToJSONObject) defines
//    `static std::span<const TPropriedade<TX>> Propriedades();` in its .cpp
//    with a `static constexpr` array built from TTabelaPropriedades<TX>
//    rows: its own properties in their declared order, then those of its
//    bases (`TMarvexObject::PropriedadeChave<TX>()` last), which is the order
//    in which the platform's type information lists a class's properties.
// 6. JSON form. A companion class `TXHelper` (class functions only) holds
//    fromJSON and toJSON. Pointers in, "nothing" out: `fromJSON(const
//    TJSONObject*)` answers a `std::unique_ptr<TX>`, null for a missing value
//    or JSON null; `toJSON(const TX*)` answers `std::optional<TJSONObject>`.
//    The array reader is `fromJSONArray` (TJSONObject and TJSONArray are one
//    C++ type, so the two readers cannot share a name). The keys and their
//    order live in one table in the .cpp, read and written by one loop.
// 7. Validation. `Validar` answers a `std::unique_ptr<TMensagemValidacaoList>`
//    (KWUMensagemValidacaoList.h) filled through AddNew.
// 8. Secrets. A record holding a password or token never writes it, nor the
//    record, nor its JSON form, into a log line or an exception text.

#include <concepts>
#include <span>
#include <string>
#include <type_traits>

#include "common/KWUPropriedades.h"
#include "platform/Types.h"

namespace marvex {

// The value of one property in its TValorPropriedade kind: Booleans as bool,
// integers of 32 bits or fewer as Integer, wider integers as Int64,
// floating-point numbers as double, texts, money and dates as they are.
// Enumerations have no implicit kind: their row reads their identifier text
// ("tpNFe") through a getter of their own.
template <class V>
TValorPropriedade ValorDePropriedade(const V& pValor) {
  static_assert(!std::is_enum_v<V>,
                "an enumeration property is published by a getter answering its identifier");
  if constexpr (std::is_same_v<V, bool>)
    return pValor;
  else if constexpr (std::is_integral_v<V> && sizeof(V) <= sizeof(Integer))
    return static_cast<Integer>(pValor);
  else if constexpr (std::is_integral_v<V>)
    return static_cast<Int64>(pValor);
  else if constexpr (std::is_floating_point_v<V>)
    return static_cast<double>(pValor);
  else
    return TValorPropriedade(pValor);
}

// Rows of the property table of record T.
template <class T>
struct TTabelaPropriedades {
  // A property held in the public data member `Membro` of T or of a base.
  template <auto Membro>
  static constexpr TPropriedade<T> Campo(const char* pNome) {
    return {pNome, [](const T& o) -> TValorPropriedade { return ValorDePropriedade(o.*Membro); }};
  }
  // A property read through the const member function `Leitor` (which must
  // not be overloaded: a read-write accessor pair is published with its own
  // lambda row, as PropriedadeChave does).
  template <auto Leitor>
  static constexpr TPropriedade<T> Computada(const char* pNome) {
    return {pNome,
            [](const T& o) -> TValorPropriedade { return ValorDePropriedade((o.*Leitor)()); }};
  }
};

// A keyed record. The key is a text; no record of the family can carry the
// key "CHECKOUT:ESCOLHA" (see Chave).
class TMarvexObject {
 public:
  // A record whose key is `pChave` after the key rule; OwnsObjects false.
  explicit TMarvexObject(const std::string& pChave = {});
  virtual ~TMarvexObject() = default;

  // The stored key, as stored.
  const std::string& Chave() const { return FChave; }
  // Stores an empty key when `value` trimmed is exactly "CHECKOUT:ESCOLHA"
  // (case counts), else `value` unchanged, blanks included.
  void Chave(const std::string& value);

  // A flag for descendants; nothing here reads it.
  bool OwnsObjects = false;

  // The row of the key in the property table of a descendant T.
  template <std::derived_from<TMarvexObject> T>
  static constexpr TPropriedade<T> PropriedadeChave() {
    return {"Chave", [](const T& o) -> TValorPropriedade { return o.Chave(); }};
  }

  // The properties of a bare keyed record: its key.
  static std::span<const TPropriedade<TMarvexObject>> Propriedades();

 protected:
  // Descendants copy and move as values; a base part is never copied alone.
  TMarvexObject(const TMarvexObject&) = default;
  TMarvexObject(TMarvexObject&&) = default;
  TMarvexObject& operator=(const TMarvexObject&) = default;
  TMarvexObject& operator=(TMarvexObject&&) = default;

 private:
  std::string FChave;
};

}  // namespace marvex
