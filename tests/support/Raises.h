#pragma once
// The one check of a raised error: a gmock matcher that runs a callable and
// passes only when it raises an exception whose dynamic type is exactly E (a
// type derived from E fails: callers catch the family's types by name) and
// whose whole message (Message() for the family's exceptions, so a quoted zero
// byte does not cut it) is the text given:
//
//   EXPECT_THAT([] { TParceiroChaveCheckout("1"); },
//               Raises<Exception>("Não implementado TParceiroChaveCheckout.Create"));
//
// Raises<E>(matcher) takes a gmock string matcher, for the few messages that
// quote something varying (a path, an OS reason); Raises<E>() checks the type
// alone, for errors whose text nobody fixes; RaisesWhere<E>(matcher) checks
// the type and what else the exception carries (a gmock matcher of const E&).
// A failure names what was raised: its type and its message, or that nothing
// was. Under EXPECT_THAT, as with gmock's own matchers, a failing call runs a
// second time to explain the failure.

#include <cxxabi.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <concepts>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "platform/Exception.h"

namespace marvex::testing {

namespace raises_detail {

// A type's name as written in code ("marvex::EConvertError").
inline std::string NomeDoTipo(const std::type_info& pTipo) {
  struct Libera {
    void operator()(char* p) const { std::free(p); }
  };
  int estado = 0;
  const std::unique_ptr<char, Libera> nome(
      abi::__cxa_demangle(pTipo.name(), nullptr, nullptr, &estado));
  return estado == 0 && nome ? std::string(nome.get()) : std::string(pTipo.name());
}

// What a raised E must also satisfy, each part optional.
template <typename E>
struct Exigencias {
  std::optional<::testing::Matcher<const std::string&>> mensagem = std::nullopt;
  // Set when the message must be exactly this text: a failure then also says
  // where the message departs from it.
  std::optional<std::string> texto = std::nullopt;
  std::optional<::testing::Matcher<const E&>> excecao = std::nullopt;
};

template <typename E>
class RaisesMatcher {
 public:
  explicit RaisesMatcher(Exigencias<E> pExige) : exige_(std::move(pExige)) {}

  template <typename F>
  bool MatchAndExplain(const F& pChamada, ::testing::MatchResultListener* pOuvinte) const {
    try {
      pChamada();
    } catch (const std::exception& e) {
      return Confere(e, pOuvinte);
    } catch (...) {
      const std::type_info* tipo = abi::__cxa_current_exception_type();
      *pOuvinte << "raised " << (tipo ? NomeDoTipo(*tipo) : "an unknown type")
                << ", which is no std::exception";
      return false;
    }
    *pOuvinte << "raised nothing";
    return false;
  }

  void DescribeTo(std::ostream* pSaida) const { Descreve("raises", pSaida); }
  void DescribeNegationTo(std::ostream* pSaida) const { Descreve("does not raise", pSaida); }

 private:
  void Descreve(const char* pVerbo, std::ostream* pSaida) const {
    *pSaida << pVerbo << " exactly " << NomeDoTipo(typeid(E));
    if (exige_.mensagem) {
      *pSaida << " whose whole message ";
      exige_.mensagem->DescribeTo(pSaida);
    }
    if (exige_.excecao) {
      *pSaida << " that ";
      exige_.excecao->DescribeTo(pSaida);
    }
  }

  // The verdict comes first and the message last, where gtest may add the
  // message's UTF-8 text on a line of its own.
  bool Confere(const std::exception& pExcecao, ::testing::MatchResultListener* pOuvinte) const {
    const std::string mensagem = ExceptionMessage(pExcecao);
    const std::string texto = ::testing::PrintToString(mensagem);
    *pOuvinte << "raised " << NomeDoTipo(typeid(pExcecao));
    if (typeid(pExcecao) != typeid(E)) {
      *pOuvinte << ", not exactly " << NomeDoTipo(typeid(E)) << ", with the message " << texto;
      return false;
    }
    ::testing::StringMatchResultListener porque;
    if (exige_.mensagem && !exige_.mensagem->MatchAndExplain(mensagem, &porque)) {
      *pOuvinte << ", but its message " << Desvio(mensagem);
      if (!porque.str().empty()) *pOuvinte << " (" << porque.str() << ")";
      *pOuvinte << ": " << texto;
      return false;
    }
    if (exige_.excecao &&
        !exige_.excecao->MatchAndExplain(dynamic_cast<const E&>(pExcecao), &porque)) {
      *pOuvinte << ", but it ";
      // A listener that keeps no explanation has no stream to describe into.
      if (std::ostream* saida = pOuvinte->stream()) exige_.excecao->DescribeNegationTo(saida);
      if (!porque.str().empty()) *pOuvinte << " (" << porque.str() << ")";
      *pOuvinte << "; its message: " << texto;
      return false;
    }
    *pOuvinte << " with the message " << texto;
    return true;
  }

  // How a message that fails differs from the expected one.
  std::string Desvio(const std::string& pMensagem) const {
    if (!exige_.texto) return "does not match";
    const std::string& esperado = *exige_.texto;
    const auto aqui =
        std::mismatch(pMensagem.begin(), pMensagem.end(), esperado.begin(), esperado.end()).first;
    return "departs from the expected text at byte " + std::to_string(aqui - pMensagem.begin());
  }

  Exigencias<E> exige_;
};

}  // namespace raises_detail

// Raises exactly E with exactly this message.
template <typename E>
requires std::derived_from<E, std::exception>
auto Raises(std::string pMensagem) {
  ::testing::Matcher<const std::string&> igual = ::testing::Eq(pMensagem);
  return ::testing::MakePolymorphicMatcher(raises_detail::RaisesMatcher<E>(
      {.mensagem = std::move(igual), .texto = std::move(pMensagem)}));
}

// Raises exactly E with a message that `pMensagem` (a gmock string matcher)
// accepts; only for a message that quotes something varying.
template <typename E, typename M>
requires std::derived_from<E, std::exception> &&
    (!std::convertible_to<M, std::string_view>)auto Raises(M pMensagem) {
  return ::testing::MakePolymorphicMatcher(raises_detail::RaisesMatcher<E>(
      {.mensagem = ::testing::Matcher<const std::string&>(std::move(pMensagem))}));
}

// Raises exactly E, whatever its message; only where no text is fixed.
template <typename E>
requires std::derived_from<E, std::exception>
auto Raises() { return ::testing::MakePolymorphicMatcher(raises_detail::RaisesMatcher<E>({})); }

// Raises exactly E, which `pExcecao` (a gmock matcher of const E&, such as
// Field(&E::Falha, ...)) accepts; for errors that carry more than a text.
template <typename E, typename M>
requires std::derived_from<E, std::exception>
auto RaisesWhere(M pExcecao) {
  return ::testing::MakePolymorphicMatcher(raises_detail::RaisesMatcher<E>(
      {.excecao = ::testing::Matcher<const E&>(std::move(pExcecao))}));
}

}  // namespace marvex::testing
