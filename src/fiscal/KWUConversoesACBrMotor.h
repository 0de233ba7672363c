#pragma once
// The one engine behind the conversions of `TConvACBr`. Each conversion that
// is a mapping is one constexpr table (`Tabela`): its rows, each a key (a
// family value, an integer code or a text code) and the value it gives, and
// what every other key gives (`Senao`). `Converte` looks the key up; the first
// row whose key is equal wins.
//
// The checks that keep a table honest run at compile time:
// - `Crescente`: the keys of a value or integer table ascend strictly, so no
//   key is named twice and no row was lost to a zero-filled slot;
// - `Distintas`: the keys of a text table are distinct and none is empty;
// - `MARVEX_CONFERE_CONVERSAO(kTable);`, on the line after every table keyed
//   by an enumeration: each value of the key type is the key of one row or
//   is named once in `semLinha`, the values left on purpose to `senao` (a
//   "not informed" value that raises, one that gives the default). The
//   values come from the type itself (the enumeration engine's side-table
//   check, KWUEnumeradoresEngine.h), so a value added to the type fails the
//   build here, at the table's check, until it has its row or is named in
//   `semLinha`.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "model/enum/KWUEnumeradoresEngine.h"
#include "platform/Exception.h"
#include "platform/Types.h"

namespace marvex::conversao {

template <class De, class Para>
struct Par {
  De de;
  Para para;
};

// What a key that no row names gives.
struct Senao {
  enum class Tipo : uint8_t {
    Padrao,            // the table's `padrao` value
    Erro,              // Exception with `mensagem`
    ErroComArgumento,  // Exception with `mensagem`, the key as text, then `fim`
  };
  Tipo tipo = Tipo::Erro;
  std::string_view mensagem = {};
  std::string_view fim = {};
};

inline constexpr Senao kDaPadrao{Senao::Tipo::Padrao};
constexpr Senao Erro(std::string_view pMensagem) { return {Senao::Tipo::Erro, pMensagem}; }
constexpr Senao ErroComArgumento(std::string_view pMensagem, std::string_view pFim = {}) {
  return {Senao::Tipo::ErroComArgumento, pMensagem, pFim};
}

// A table of N rows; a table keyed by an enumeration names in `semLinha` the
// M values of the key type that have no row, which `senao` takes.
template <class De, class Para, std::size_t N, std::size_t M = 0>
struct Tabela {
  std::array<Par<De, Para>, N> pares;
  std::array<De, M> semLinha = {};
  Senao senao;
  Para padrao{};
};

namespace detalhe {

inline std::string ComoTexto(std::string_view pTexto) { return std::string(pTexto); }
inline std::string ComoTexto(Integer pValor) { return std::to_string(pValor); }

// Values of an enumeration have no text of their own here; a table keyed by
// one never uses ErroComArgumento.
template <class E>
requires std::is_enum_v<E> std::string ComoTexto(E pValor) {
  return std::to_string(static_cast<long long>(pValor));
}

template <class T>
constexpr auto Ordem(T pValor) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<long long>(pValor);
  } else {
    return pValor;
  }
}

}  // namespace detalhe

// The value the table gives for `pChave`; raises Exception where it says so.
template <class De, class Para, std::size_t N, std::size_t M, class Chave>
Para Converte(const Tabela<De, Para, N, M>& pTabela, const Chave& pChave) {
  for (const auto& par : pTabela.pares) {
    if (par.de == pChave) {
      return par.para;
    }
  }
  switch (pTabela.senao.tipo) {
    case Senao::Tipo::Padrao: return pTabela.padrao;
    case Senao::Tipo::Erro: throw Exception(std::string(pTabela.senao.mensagem));
    case Senao::Tipo::ErroComArgumento: break;
  }
  throw Exception(std::string(pTabela.senao.mensagem) + detalhe::ComoTexto(pChave) +
                  std::string(pTabela.senao.fim));
}

template <class De, class Para, std::size_t N, std::size_t M>
constexpr bool Crescente(const Tabela<De, Para, N, M>& pTabela) {
  for (std::size_t i = 1; i < N; ++i) {
    if (!(detalhe::Ordem(pTabela.pares[i - 1].de) < detalhe::Ordem(pTabela.pares[i].de))) {
      return false;
    }
  }
  return true;
}

template <class Para, std::size_t N>
constexpr bool Distintas(const Tabela<std::string_view, Para, N>& pTabela) {
  for (std::size_t i = 0; i < N; ++i) {
    if (pTabela.pares[i].de.empty()) {
      return false;
    }
    for (std::size_t j = 0; j < i; ++j) {
      if (pTabela.pares[i].de == pTabela.pares[j].de) {
        return false;
      }
    }
  }
  return true;
}

// The keys a table keyed by an enumeration accounts for: those of its rows,
// then the values it leaves to `senao`.
template <class De, class Para, std::size_t N, std::size_t M>
requires std::is_enum_v<De>
constexpr std::array<De, N + M> Chaves(const Tabela<De, Para, N, M>& pTabela) {
  std::array<De, N + M> chaves{};
  for (std::size_t i = 0; i < N; ++i) chaves[i] = pTabela.pares[i].de;
  for (std::size_t i = 0; i < M; ++i) chaves[N + i] = pTabela.semLinha[i];
  return chaves;
}

}  // namespace marvex::conversao

// Checks table T, keyed by an enumeration, where it is written: its rows and
// `semLinha` name each value of the key type exactly once. The first error
// names the table, the ones after it the value
// (ValorMalCobertoPeloLado<type, value>).
#define MARVEX_CONFERE_CONVERSAO(T)                                                              \
  constexpr bool MarvexConversaoCoberta_##T =                                                    \
      ::marvex::enumeracao::PrimeiroMalCoberto(::marvex::conversao::Chaves(T)) == 256u;          \
  MARVEX_CONFERE_(T, cobre, MarvexConversaoCoberta_##T,                                          \
                  "each value of the key type must have a row or be named once in .semLinha (a " \
                  "value added to the type needs one of them here; see "                         \
                  "ValorMalCobertoPeloLado<type, value> below)")                                 \
  static_assert(::marvex::enumeracao::ConfereLado<::marvex::conversao::Chaves(T)>())
