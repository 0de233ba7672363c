#pragma once
// The published properties of a record: a plain, explicit table that lets
// generic code (TJSONUtil::ToJSONObject) walk a record by property name.
//
// A record publishes its properties through a static member function
//
//   static std::span<const TPropriedade<TMeuRegistro>> Propriedades();
//
// returning one row per property, inherited properties included, in the
// record's declared order. A row holds the property's name and a getter; the
// kind of the property is the alternative of TValorPropriedade its getter
// answers. For example:
//
//   std::span<const TPropriedade<TCfgProxy>> TCfgProxy::Propriedades() {
//     static constexpr TPropriedade<TCfgProxy> kTabela[] = {
//         {"Host", [](const TCfgProxy& o) -> TValorPropriedade { return o.Host(); }},
//         {"Porta", [](const TCfgProxy& o) -> TValorPropriedade { return o.Porta(); }},
//     };
//     return kTabela;
//   }

#include <concepts>
#include <span>
#include <string>
#include <variant>

#include "platform/Currency.h"
#include "platform/DateTime.h"
#include "platform/Types.h"

namespace marvex {

// The value of one property; its alternative is the property's kind:
//   Integer           integer kinds of 32 bits or fewer
//   Int64             64-bit integers
//   double            floating-point numbers
//   Currency          money
//   TDateTime         dates and times
//   bool              Booleans
//   std::string       texts, and enumerations as their identifier ("tpNFe")
using TValorPropriedade =
    std::variant<Integer, Int64, double, Currency, TDateTime, bool, std::string>;

template <class T>
struct TPropriedade {
  const char* Nome;
  TValorPropriedade (*Ler)(const T&);
};

// A record type that publishes its properties.
template <class T>
concept TRegistroPublicado = requires {
  { T::Propriedades() } -> std::convertible_to<std::span<const TPropriedade<T>>>;
};

}  // namespace marvex
