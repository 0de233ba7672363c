#pragma once
// The round trip of every value of every enumeration type against the expected
// rows of tests/model/enum/enumeradores-esperados.tsv: one row per value with its
// name and the cells of its type's table (description, text code, integer code
// and any further column), written from the family's vocabulary and kept apart
// from the code's tables, so that a changed cell fails here until it is
// changed knowingly in both places.
//
// Each theme's test (KWUEnumeradores<Theme>Test.cpp) names each of its types,
// as declared, with the function of each column it has, in its function
// `TodosOsValores`, which its `testing::Valores<Theme>` returns:
//
//   ValoresEnum TodosOsValores() {
//     ValoresEnum v;
//     v.Acrescenta<TEnumTipoConexao>("TEnumTipoConexao", {.descricao = TEnum::TipoConexao,
//                                                         .toInt = TEnum::TipoConexaoToInt,
//                                                         .fromInt = TEnum::TipoConexaoFromInt});
//     return v;
//   }
//   ...
//   testing::ValoresEnum testing::ValoresSistema() { return TodosOsValores(); }
//
// KWUEnumeradoresEsperadosTest.cpp runs every theme's values, and fails naming
// each type of the file (or declared in src/model/enum/) that no theme
// registers, a type registered twice, and a type registered in another theme's
// test than that of the header declaring it. A name that is not the type's
// own (a registration copied from another type) fails as a value of its own,
// "registered twice" where the name is already registered in the theme.
//
// Each value's test compares its name with the row's, then writes what every
// function gives for it in the file's cell notation and compares it with its
// row: a text in double quotes, an integer, raises "message" (exactly
// EEnumeradorInvalido with that whole message; a bare raises checks the type
// alone, where no text is fixed), `name` (a value of another type), true or
// false, a decimal; a cell the row leaves open ("not fixed") is not compared. Then the
// value's own texts and integer read back as the value, except a cell that is
// no text or integer, the empty text of a reader that refuses it, and the
// codes a theme lists with their reasons. A type with no rows in the file, a
// value of the type without a row, a function for a column the type lacks, and
// a column that no function checks each fail as a value of their own. A file
// that does not read (a malformed row) gives no values at all: the one test
// of the file reports it, alone (KWUEnumeradoresEsperadosTest.cpp).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "model/enum/KWUEnumeradoresComum.h"
#include "model/enum/KWUEnumeradoresNomes.h"
#include "platform/Currency.h"
#include "support/Raises.h"

namespace marvex::testing {

// ---------------------------------------------------------------------------
// The expected rows (KWUEnumeradoresIdaEVolta.cpp)

struct LinhaEsperada {
  int ordinal = 0;
  std::string valor;  // the value's name
  // Cells by column: "Description", "Code", "Int" and the type's further columns.
  std::map<std::string, std::string, std::less<>> celulas;
};

// The expected rows by type, as read from one file; `erro` says where and why
// the file does not read (its first malformed row), and then `tipos` is empty.
struct Esperados {
  std::map<std::string, std::vector<LinhaEsperada>, std::less<>> tipos;
  std::string erro;
};
Esperados LeEsperados(const std::string& pArquivo);

// The rows of a type in ordinal order; empty when the file has none (or could
// not be read: ErroDoArquivo says why).
const std::vector<LinhaEsperada>& LinhasEsperadas(std::string_view pTipo);
const std::string& ErroDoArquivo();

// The cell of column `pColuna` of a row, or "-" where the table has no such column.
std::string_view CelulaDe(const LinhaEsperada& pLinha, std::string_view pColuna);
// The text of a quoted cell, or false for a cell that is no text.
bool TextoDaCelula(std::string_view pCelula, std::string& pTexto);
// The integer of a cell, or false for a cell that is no integer.
bool InteiroDaCelula(std::string_view pCelula, Integer& pInteiro);
// The cell that names value `pOrdinal` of type `pTipo` (`name`).
std::string CelulaDoValor(std::string_view pTipo, int pOrdinal);

// What a function gives, written as a cell.
inline std::string Celula(const std::string& pTexto) { return "\"" + pTexto + "\""; }
inline std::string Celula(Integer pInteiro) { return std::to_string(pInteiro); }
inline std::string Celula(bool pValor) { return pValor ? "true" : "false"; }
std::string Celula(Currency pValor);
// The shortest decimal that reads back as `pValor` ("24", "0.5").
std::string Celula(double pValor);

// The cell of a call's result.
template <class F>
std::string CelulaDaChamada(F pChamada) {
  return Celula(pChamada());
}

// ---------------------------------------------------------------------------
// The types of a theme

// One value of one type, named "<type>_<value>", with its checks.
struct ValorEnum {
  std::string nome;
  std::function<void()> verifica;
};

inline void PrintTo(const ValorEnum& pValor, std::ostream* pSaida) { *pSaida << pValor.nome; }

// The test's name of a value.
inline std::string NomeDoValor(const ::testing::TestParamInfo<ValorEnum>& pInfo) {
  return pInfo.param.nome;
}

// The parameterised test of every value; its one test, ConvertsToItsCodesAndBack, runs a
// value's checks (KWUEnumeradoresIdaEVolta.cpp).
class TodoValorEnum : public ::testing::TestWithParam<ValorEnum> {};

// A further column of a type's table and what its function gives for a value,
// as a cell.
template <class E>
struct Coluna {
  std::string nome;
  std::function<std::string(E)> celula;
};

// The column `pNome` of function `pFuncao` (a text, integer, Boolean or decimal).
template <class E, class R>
Coluna<E> Col(std::string pNome, R (*pFuncao)(E)) {
  return {std::move(pNome), [pFuncao](E v) { return CelulaDaChamada([&] { return pFuncao(v); }); }};
}

// The column `pNome` of function `pFuncao`, which gives a value of type `pTipoAlvo`.
template <class E, class A>
requires std::is_enum_v<A> Coluna<E> ColValor(std::string pNome, std::string pTipoAlvo,
                                              A (*pFuncao)(E)) {
  return {std::move(pNome), [pTipoAlvo, pFuncao](E v) {
            return CelulaDoValor(pTipoAlvo, static_cast<int>(pFuncao(v)));
          }};
}

// The public functions of a type, each for the column of its table; null
// where the type has none.
template <class E>
struct FuncoesEnum {
  std::string (*descricao)(E) = nullptr;       // Description
  std::string (*toStr)(E) = nullptr;           // Code
  E (*fromStr)(const std::string&) = nullptr;  // reads the texts of column `leitura`
  Integer (*toInt)(E) = nullptr;               // Int
  E (*fromInt)(Integer) = nullptr;             // reads the integers of column `leituraInteiro`
  std::vector<Coluna<E>> colunas = {};         // the further columns
  // The column whose texts the text reader takes.
  std::string leitura = "Code";
  // The column whose integers the integer reader takes.
  std::string leituraInteiro = "Int";
  // The reader refuses the empty text, so a value whose code is empty has no
  // code to read back.
  bool recusaVazio = false;
};

// Which code of a value does not read back as the value.
enum class Volta : uint8_t { Texto, Inteiro };

// A value whose own code does not read back, for its type's reason.
struct SemVolta {
  std::string tipo;
  int ordinal;
  Volta codigo = Volta::Texto;
  auto operator<=>(const SemVolta&) const = default;
};
using SemIdaEVolta = std::set<SemVolta>;

// True for a "raises" cell: `pMensagem` is then its message, or empty for a bare
// raises (the type alone is checked).
bool LevantaDaCelula(std::string_view pCelula, std::optional<std::string>& pMensagem);

// The cells a row leaves open: no function's result is compared with them.
bool CelulaEmAberto(std::string_view pCelula);

// A failing value, named "<type>_<pSufixo>", that reports a fault of a type's checks themselves.
ValorEnum FalhaDoTipo(const std::string& pTipo, const std::string& pFalha,
                      const std::string& pSufixo = "Colunas");

// The values of a theme's types, each with its checks.
class ValoresEnum {
 public:
  explicit ValoresEnum(SemIdaEVolta pSemIdaEVolta = {}) : semIdaEVolta_(std::move(pSemIdaEVolta)) {}

  // Appends one checked value per expected row of type `pTipo`, whose values
  // are those of `E`.
  template <class E>
  ValoresEnum& Acrescenta(const std::string& pTipo, FuncoesEnum<E> f) {
    // A file that does not read is reported once, by its own test, not again by every value.
    if (!ErroDoArquivo().empty()) return *this;
    const std::string declarado = NomeDeclarado<E>();
    if (tipos_.contains(pTipo)) {
      // Two values of one name would abort the whole test program (gtest refuses
      // a parameterised test name twice): one failing value says it instead.
      valores_.push_back(FalhaDoTipo(pTipo,
                                     "is registered twice in this theme's TodosOsValores, again "
                                     "for type " +
                                         declarado + ": give each type its own name",
                                     "RegistradoDuasVezes" + std::to_string(++repetidos_)));
      return *this;
    }
    if (pTipo != declarado) {
      valores_.push_back(FalhaDoTipo(pTipo,
                                     "is the name under which type " + declarado +
                                         " is registered: register each type by its own name",
                                     "RegistradoParaOutroTipo" + std::to_string(++repetidos_)));
      return *this;
    }
    tipos_.insert(pTipo);
    const auto& linhas = LinhasEsperadas(pTipo);
    if (linhas.empty()) {
      valores_.push_back(FalhaDoTipo(pTipo, "no expected rows. " + ErroDoArquivo(), "SemLinhas"));
      return *this;
    }
    for (const auto& n : enumeracao::Nomes<E>::kLinhas)
      if (!TemLinha(linhas, enumeracao::Ord(n.valor)))
        valores_.push_back(FalhaDoTipo(pTipo,
                                       "value " + std::string(n.nome) + " (ordinal " +
                                           std::to_string(enumeracao::Ord(n.valor)) +
                                           ") has no expected row.",
                                       std::string(n.nome) + "_SemLinha"));
    auto colunas = std::make_shared<std::vector<Coluna<E>>>(f.colunas);
    auto escreve = [&](const char* pNome, auto pFuncao) {
      if (pFuncao) colunas->push_back(Col(pNome, pFuncao));
    };
    escreve("Description", f.descricao);
    escreve("Code", f.toStr);
    escreve("Int", f.toInt);
    const std::string falha = FalhaDasColunas(linhas.front(), *colunas, f);
    if (!falha.empty()) valores_.push_back(FalhaDoTipo(pTipo, falha));

    for (const LinhaEsperada& linha : linhas) {
      const E v = static_cast<E>(linha.ordinal);
      std::string texto;
      Integer inteiro = 0;
      const bool textoVolta = f.fromStr && TextoDaCelula(CelulaDe(linha, f.leitura), texto) &&
                              !(f.recusaVazio && texto.empty()) &&
                              !semIdaEVolta_.contains({pTipo, linha.ordinal, Volta::Texto});
      const bool inteiroVolta = f.fromInt &&
                                InteiroDaCelula(CelulaDe(linha, f.leituraInteiro), inteiro) &&
                                !semIdaEVolta_.contains({pTipo, linha.ordinal, Volta::Inteiro});
      valores_.push_back(
          {pTipo + "_" + linha.valor, [=] {
             EXPECT_EQ(NomeEnumerador(v), linha.valor) << "the name of ordinal " << linha.ordinal;
             for (const auto& c : *colunas) {
               const std::string esperada(CelulaDe(linha, c.nome));
               std::optional<std::string> mensagem;
               if (LevantaDaCelula(esperada, mensagem) && mensagem) {
                 EXPECT_THAT([&] { c.celula(v); }, Raises<EEnumeradorInvalido>(*mensagem))
                     << c.nome;
               } else if (LevantaDaCelula(esperada, mensagem)) {
                 EXPECT_THAT([&] { c.celula(v); }, Raises<EEnumeradorInvalido>()) << c.nome;
               } else if (!CelulaEmAberto(esperada)) {
                 EXPECT_EQ(c.celula(v), esperada) << c.nome;
               }
             }
             if (textoVolta) {
               EXPECT_EQ(f.fromStr(texto), v) << texto;
             }
             if (inteiroVolta) {
               EXPECT_EQ(f.fromInt(inteiro), v) << inteiro;
             }
           }});
    }
    return *this;
  }

  const std::vector<ValorEnum>& Valores() const { return valores_; }
  // The names of the types appended.
  const std::set<std::string, std::less<>>& Tipos() const { return tipos_; }

 private:
  // The type's name as declared ("TEnumTipoConta"), without its namespace.
  template <class E>
  static std::string NomeDeclarado() {
    const std::string nome = raises_detail::TypeName(typeid(E));
    const auto fim = nome.rfind("::");
    return fim == std::string::npos ? nome : nome.substr(fim + 2);
  }

  // What is wrong with the columns a type's functions check: a column the
  // table lacks, a function for a column of dashes, or a column of values that
  // no function checks. Empty when nothing is.
  template <class E>
  static std::string FalhaDasColunas(const LinhaEsperada& pLinha,
                                     const std::vector<Coluna<E>>& pColunas,
                                     const FuncoesEnum<E>& f) {
    std::set<std::string, std::less<>> verificadas;
    for (const auto& c : pColunas) verificadas.insert(c.nome);
    if (f.fromStr) verificadas.insert(f.leitura);
    if (f.fromInt) verificadas.insert(f.leituraInteiro);
    std::string falha;
    for (const auto& nome : verificadas) {
      const auto it = pLinha.celulas.find(nome);
      if (it == pLinha.celulas.end())
        falha += "the table has no column \"" + nome + "\". ";
      else if (it->second == "-")
        falha += "column \"" + nome + "\" has no function in the table. ";
    }
    for (const auto& [nome, celula] : pLinha.celulas)
      if (celula != "-" && !verificadas.contains(nome))
        falha += "no function checks column \"" + nome + "\". ";
    return falha;
  }

  static bool TemLinha(const std::vector<LinhaEsperada>& pLinhas, int pOrdinal) {
    for (const auto& l : pLinhas)
      if (l.ordinal == pOrdinal) return true;
    return false;
  }

  SemIdaEVolta semIdaEVolta_;
  std::vector<ValorEnum> valores_;
  std::set<std::string, std::less<>> tipos_;
  int repetidos_ = 0;
};

// The values of each theme's types, registered in the theme's test
// (KWUEnumeradores<Theme>Test.cpp) and run by KWUEnumeradoresEsperadosTest.cpp.
ValoresEnum ValoresBancario();
ValoresEnum ValoresDispositivos();
ValoresEnum ValoresFiscal();
ValoresEnum ValoresIntegracao();
ValoresEnum ValoresMiddleware();
ValoresEnum ValoresPagamento();
ValoresEnum ValoresParceiro();
ValoresEnum ValoresSistema();
ValoresEnum ValoresTributos();
ValoresEnum ValoresUF();
ValoresEnum ValoresVendas();

// The names of the types that have rows in the file.
std::set<std::string, std::less<>> TiposEsperados();

}  // namespace marvex::testing
