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
// - `CobreTodos`: the rows name every value of the family type, exactly once,
//   up to its last value (for the conversions that map the whole type).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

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

template <class De, class Para, std::size_t N>
struct Tabela {
  std::array<Par<De, Para>, N> pares;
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
template <class De, class Para, std::size_t N, class Chave>
Para Converte(const Tabela<De, Para, N>& pTabela, const Chave& pChave) {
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

template <class De, class Para, std::size_t N>
constexpr bool Crescente(const Tabela<De, Para, N>& pTabela) {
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

template <class De, class Para, std::size_t N>
constexpr bool CobreTodos(const Tabela<De, Para, N>& pTabela, De pUltimo) {
  if (static_cast<std::size_t>(pUltimo) + 1 != N) {
    return false;
  }
  for (std::size_t i = 0; i < N; ++i) {
    if (static_cast<std::size_t>(pTabela.pares[i].de) != i) {
      return false;
    }
  }
  return true;
}

}  // namespace marvex::conversao
