#pragma once
// The one check of a raised error: a gmock matcher that runs a callable and
// passes only when it raises an exception whose dynamic type is exactly E (a
// type derived from E fails: callers catch the family's types by name) and
// whose whole message (Message() for the family's exceptions, so a quoted zero
// byte does not cut it) is the text given:
//
//   EXPECT_THAT([] { StrParaInt("x", 0); }, Raises<EConvertError>("'x' is not a valid integer value"));
//
// Raises<E>(matcher) takes a gmock string matcher, for the few messages that
// quote something varying (a path, an OS reason); Raises<E>() checks the type
// alone, for errors whose text nobody fixes. A failure names what was raised:
// its type and its message, or that nothing was. Like every gmock matcher it
// runs the callable once more to explain a failure.

#include <cxxabi.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <concepts>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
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

template <typename E>
class RaisesMatcher {
 public:
  // `pTexto` is set when the message must be exactly that text: a failure then
  // also says where the message departs from it.
  RaisesMatcher(std::optional<::testing::Matcher<const std::string&>> pMensagem,
                std::optional<std::string> pTexto)
      : mensagem_(std::move(pMensagem)), texto_(std::move(pTexto)) {}

  template <typename F>
  bool MatchAndExplain(const F& pChamada, ::testing::MatchResultListener* pOuvinte) const {
    try {
      pChamada();
    } catch (const std::exception& e) {
      return Confere(typeid(e), ExceptionMessage(e), pOuvinte);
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
    if (mensagem_) {
      *pSaida << " whose whole message ";
      mensagem_->DescribeTo(pSaida);
    }
  }

  // The verdict comes first and the message last, where gtest may add the
  // message's UTF-8 text on a line of its own.
  bool Confere(const std::type_info& pTipo, const std::string& pMensagem,
               ::testing::MatchResultListener* pOuvinte) const {
    const std::string texto = ::testing::PrintToString(pMensagem);
    *pOuvinte << "raised " << NomeDoTipo(pTipo);
    if (pTipo != typeid(E)) {
      *pOuvinte << ", not exactly " << NomeDoTipo(typeid(E)) << ", with the message " << texto;
      return false;
    }
    ::testing::StringMatchResultListener porque;
    if (mensagem_ && !mensagem_->MatchAndExplain(pMensagem, &porque)) {
      *pOuvinte << ", but its message " << Desvio(pMensagem);
      if (!porque.str().empty()) *pOuvinte << " (" << porque.str() << ")";
      *pOuvinte << ": " << texto;
      return false;
    }
    *pOuvinte << " with the message " << texto;
    return true;
  }

  // How a message that fails differs from the expected one.
  std::string Desvio(const std::string& pMensagem) const {
    if (!texto_) return "does not match";
    const auto aqui =
        std::mismatch(pMensagem.begin(), pMensagem.end(), texto_->begin(), texto_->end()).first;
    return "departs from the expected text at byte " + std::to_string(aqui - pMensagem.begin());
  }

  std::optional<::testing::Matcher<const std::string&>> mensagem_;
  std::optional<std::string> texto_;
};

}  // namespace raises_detail

// Raises exactly E with exactly this message.
template <typename E>
  requires std::derived_from<E, std::exception>
auto Raises(std::string pMensagem) {
  ::testing::Matcher<const std::string&> igual = ::testing::Eq(pMensagem);
  return ::testing::MakePolymorphicMatcher(
      raises_detail::RaisesMatcher<E>(std::move(igual), std::move(pMensagem)));
}

// Raises exactly E with a message that `pMensagem` (a gmock string matcher)
// accepts; only for a message that quotes something varying.
template <typename E, typename M>
  requires std::derived_from<E, std::exception> &&
           (!std::convertible_to<M, std::string_view>)
auto Raises(M pMensagem) {
  return ::testing::MakePolymorphicMatcher(raises_detail::RaisesMatcher<E>(
      ::testing::Matcher<const std::string&>(std::move(pMensagem)), std::nullopt));
}

// Raises exactly E, whatever its message; only where no text is fixed.
template <typename E>
  requires std::derived_from<E, std::exception>
auto Raises() {
  return ::testing::MakePolymorphicMatcher(
      raises_detail::RaisesMatcher<E>(std::nullopt, std::nullopt));
}

// The message of the marvex::Exception that `action` raises; "" and a test
// failure when it raises none.
inline std::string MensagemDe(const std::function<void()>& action) {
  try {
    action();
  } catch (const Exception& e) {
    return e.Message();
  }
  ADD_FAILURE() << "nothing was raised";
  return {};
}

}  // namespace marvex::testing
