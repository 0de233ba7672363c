#pragma once
// The only way text reaches the log: `TextoLog` takes a fixed message text,
// with "{}" where each argument goes, and its arguments, and makes each
// argument fit to stand inside one entry as outside text (TextoExterno)
// unless it is the system's own: a `TTextoProprio`, which only a constant of
// the program can make, an integer, written as it is, or a `TTextoLog` made
// here before. RegistraLog takes nothing else, so a run-time string
// concatenated into an entry does not build:
//
//   RegistraLog(TextoLog("Executa o comando kill: {}", comando), true);
//   RegistraLog("Iniciando Serviço.", true);  // a constant is own text
//
// A message text whose "{}" do not match the arguments in number does not
// build either (the error names OsArgumentosNaoBatemComAsLacunasDoTexto).
// Any other brace is written as it is. Nothing here raises but for memory.

#include <array>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace marvex {

// The system's own text: a string literal or another constant of the
// program, never a string made while it runs.
class TTextoProprio {
 public:
  consteval TTextoProprio(const char* pTexto) : FTexto(pTexto) {}
  // A constant that holds a NUL byte, as a test of the writer needs.
  consteval explicit TTextoProprio(std::string_view pTexto) : FTexto(pTexto) {}
  constexpr std::string_view Texto() const { return FTexto; }

 private:
  std::string_view FTexto;
};

class TTextoLog;

namespace detalhe_log {

void OsArgumentosNaoBatemComAsLacunasDoTexto();  // never defined: a mismatch fails the build

consteval size_t Lacunas(std::string_view pFormato) {
  size_t quantas = 0;
  for (size_t i = pFormato.find("{}"); i != std::string_view::npos; i = pFormato.find("{}", i + 2))
    ++quantas;
  return quantas;
}

template <class T>
concept Inteiro = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                  !std::same_as<T, char8_t> && !std::same_as<T, char16_t> &&
                  !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>;

std::string Externo(std::string_view pTexto);

}  // namespace detalhe_log

// What may stand in a "{}": own text, text made here, an integer, or outside
// text (anything that reads as a string), which is escaped.
template <class T>
concept ArgumentoLog = std::same_as<T, TTextoProprio> || std::same_as<T, TTextoLog> ||
    detalhe_log::Inteiro<T> || std::convertible_to<const T&, std::string_view>;

// A message text checked when the program is built against the arguments
// that go with it.
template <class... A>
class TFormatoLog {
 public:
  consteval TFormatoLog(const char* pTexto) : FTexto(pTexto) {
    if (detalhe_log::Lacunas(FTexto) != sizeof...(A))
      detalhe_log::OsArgumentosNaoBatemComAsLacunasDoTexto();
  }
  constexpr std::string_view Texto() const { return FTexto; }

 private:
  std::string_view FTexto;
};

template <ArgumentoLog... A>
TTextoLog TextoLog(TFormatoLog<std::type_identity_t<A>...> pFormato, const A&... pArgumentos);

// Text fit for the log: own text and escaped outside text, as TextoLog made
// it. Nothing else makes one.
class TTextoLog {
 public:
  TTextoLog(TTextoProprio pTexto) : FTexto(pTexto.Texto()) {}
  const std::string& Texto() const { return FTexto; }
  bool Vazio() const { return FTexto.empty(); }

  // Texts fit for the log stay so when joined (an entry of several lines).
  TTextoLog& operator+=(const TTextoLog& pOutro) {
    FTexto += pOutro.FTexto;
    return *this;
  }
  friend TTextoLog operator+(TTextoLog pEsquerda, const TTextoLog& pDireita) {
    return pEsquerda += pDireita;
  }

 private:
  explicit TTextoLog(std::string pTexto) : FTexto(std::move(pTexto)) {}
  // `pPedacos`, made fit already, in the "{}" of `pFormato`, in order.
  static TTextoLog Monta(std::string_view pFormato, const std::string* pPedacos, size_t pQuantos);
  template <ArgumentoLog... A>
  friend TTextoLog TextoLog(TFormatoLog<std::type_identity_t<A>...> pFormato,
                            const A&... pArgumentos);
  std::string FTexto;
};

namespace detalhe_log {

template <class T>
std::string Pedaco(const T& pValor) {
  if constexpr (std::same_as<T, TTextoProprio>)
    return std::string(pValor.Texto());
  else if constexpr (std::same_as<T, TTextoLog>)
    return pValor.Texto();
  else if constexpr (Inteiro<T>)
    return std::to_string(pValor);
  else
    return Externo(std::string_view(pValor));
}

}  // namespace detalhe_log

template <ArgumentoLog... A>
TTextoLog TextoLog(TFormatoLog<std::type_identity_t<A>...> pFormato, const A&... pArgumentos) {
  const std::array<std::string, sizeof...(A)> pedacos{detalhe_log::Pedaco(pArgumentos)...};
  return TTextoLog::Monta(pFormato.Texto(), pedacos.data(), pedacos.size());
}

}  // namespace marvex
