#pragma once
// The one engine behind every conversion of `TEnum`. Each enumeration type is
// described by one constexpr table (`Tipo`): its rows in ordinal order and its
// rules as data. The public TEnum functions are one-line forwards to the
// function templates at the end of this file, so adding a type is writing its
// table, its forwards and its value names; no conversion is coded by hand.
// A new theme (a subject of its own) is written once, as told after the steps
// below; its types then follow the steps.
//
// How to add a type (the example type, TEnumTurno, is not one of ours)
// -----------------------------------------------------------------------
// 1. In the theme's header declare the type with its values in their order:
//        enum class TEnumTurno : uint8_t { tuManha, tuTarde, tuNoite };
//    and its functions as static members of the theme's conversion class.
// 2. In the theme's tables header (KWUEnumeradores<Theme>Tabelas.h) write its
//    table, one row per value in the declaration's order:
//        inline constexpr Tipo<TEnumTurno, 3> kTurno{
//            .nome = "TEnumTurno",
//            .linhas = {{
//                {TEnumTurno::tuManha, "Manhã", "", 1},
//                {TEnumTurno::tuTarde, "Tarde", "", 2},
//                {TEnumTurno::tuNoite, "Noite", "", 3},
//            }},
//            .regras = {.descricao = {.foraDaFaixa = Levanta(Forma::EnumeradorInvalido)}},
//        };
//        MARVEX_CONFERE_TABELA(kTurno);
//    A row holds the value, its description, its text code, its integer code
//    and its marks, on one line (the tables sit between "clang-format off"
//    and "on"). A cell the type has no function for is "" or 0. A type
//    whose ordinals are assigned (gaps allowed) keeps its rows ascending.
//    The line after the table checks it (a further column is checked by
//    MARVEX_CONFERE_COLUNA(kTable, kColumn);): a fault fails the build there,
//    naming the table and the fault (see "The checks at the author's line").
// 3. In the theme's .cpp forward each public function:
//        TEnumTurno TEnumConversoesSistema::TurnoFromInt(Integer pValor) {
//          return enumeracao::DoInteiro<kTurno>(pValor); }
// 4. In the theme's names header (KWUEnumeradoresNomes<Theme>Tabelas.h), list
//    the identifier of each value in the declaration's order:
//        template <>
//        struct Nomes<TEnumTurno> {
//          using E = TEnumTurno;
//          static constexpr NomeValor<E> kLinhas[] = {
//              MARVEX_NOME(tuManha),
//              MARVEX_NOME(tuTarde),
//              MARVEX_NOME(tuNoite),
//          };
//        };
//        MARVEX_CONFERE_NOMES(TEnumTurno);
//    The theme's tables header includes its names header; any other unit
//    that reads a value's name (a record that publishes it, NomeEnumerador)
//    includes the names header of the value's theme.
//    The build then fails at the line of the check, naming the table (or the
//    type) and the fault, when the list is missing, out of the declaration's
//    order or lacks a declared value, when the count N of Tipo<E, N> is larger
//    than the rows written, when a row of the table differs from the list (a
//    value without a row included), or when a rule's fixed value is of another
//    type or outside the table (naming the rule); the errors that follow name
//    the entry. Every function below checks the table again (ConfereTabela).
// 5. In tests/model/enum/enumeradores-esperados.tsv add one row per value
//    (type, ordinal, value name, Description, Code, Int, further columns; see
//    the file's header), written from the type's table in the family's
//    vocabulary (the texts, codes and integers it gives for each value),
//    never copied from our table:
//        TEnumTurno<TAB>0<TAB>tuManha<TAB>"Manhã"<TAB>-<TAB>1
// 6. Register the type in its theme's test, in `TodosOsValores` of
//    tests/model/enum/KWUEnumeradores<Theme>Test.cpp, with the function of
//    each column it has, so that every value is checked against its row
//    (tests/model/enum/KWUEnumeradoresIdaEVolta.h):
//        v.Acrescenta<TEnumTurno>("TEnumTurno", {.descricao = TEnum::Turno,
//                                                .toInt = TEnum::TurnoToInt,
//                                                .fromInt = TEnum::TurnoFromInt});
//    and add the cases of its rules (outside values, failed reads) to that
//    test. A type with rows but no registration, a type declared in any
//    folder of src/model/ without rows, and a value without a row each fail a
//    test that names them.
//
// How to add a theme (the example theme, Turnos, is not one of ours)
// -------------------------------------------------------------------
// Every place that lists the themes gets the new one:
// - KWUEnumeradoresTurnos.h (the types and TEnumConversoesTurnos),
//   KWUEnumeradoresTurnos.cpp and KWUEnumeradoresTurnosTabelas.h, as the steps
//   above say;
// - the names header KWUEnumeradoresNomesTurnosTabelas.h, which includes
//   KWUEnumeradoresTurnos.h and KWUEnumeradoresNomes.h and holds the lists of
//   step 4; KWUEnumeradoresTurnosTabelas.h includes it;
// - the base list: KWUEnumeradores.h includes KWUEnumeradoresTurnos.h and names
//   TEnumConversoesTurnos among the bases of TEnum;
// - tests/model/enum/KWUEnumeradoresIdaEVolta.h declares
//   `ValoresEnum ValoresTurnos();` beside the other themes', and the theme's
//   test, tests/model/enum/KWUEnumeradoresTurnosTest.cpp, defines it (step 6);
// - tests/model/enum/KWUEnumeradoresEsperadosTest.cpp, in two places: the
//   line that runs the theme's values,
//       INSTANTIATE_TEST_SUITE_P(Turnos, TodoValorEnum,
//                                ::testing::ValuesIn(ValoresTurnos().Valores()), NomeDoValor);
//   and the theme's entry in kTemas,
//       {"KWUEnumeradoresTurnosTest.cpp", ValoresTurnos},
//   without which its types fail as registered by no theme's test.
//
// The rules (`Regras`), each with a default that is the common behaviour:
// - descricao, codigo, inteiro (`Escrita`): what the description, ToStr and
//   ToInt functions do for a value outside the type (`foraDaFaixa`: by default
//   the empty text, and -1 for an integer; or a fixed value's cell with
//   `Padrao(value)`, or a message with `Levanta(Forma::...)`) and which
//   message a row marked as raising gives (`celula`, by default "Enumerador
//   inválido para <type>."). A message of the type's own is
//   `LevantaTexto("Modelo de impressora não tratado:%s")`.
// - doCodigo, doInteiro (`LeituraTexto`, `LeituraInteiro`): the readers. Text
//   comparison exact or with ASCII letters folded (`caixa`); what no match
//   gives (`falha`: by default the "Valor de enumerador" message, or a fixed
//   value); further accepted texts or integers (`extras`), compared at the
//   place of the value they give. Rows marked kCodigoNaoLido / kInteiroNaoLido
//   are not compared. Where two texts match, the one of the lower ordinal
//   wins (its row before its extras).
// - lista (`Lista`): whether a pair's `Valor` is the integer (default) or the
//   text code, and the order of the values when it is not the ordinal order
//   (values left out of `ordem` are not listed).
// Further per-value texts (a second description, a file extension) are a
// `Coluna`, a table of their own with the same row order, read (and checked)
// with TextoColuna. Conversions that are no lookup
// (a text searched for words, a pair of types) stay plain functions of their
// theme, written beside the forwards.
//
// Readers look texts up in a hash table and integers in a sorted array, both
// built at compile time, so a type with hundreds of values costs one hash and
// a probe or a binary search; nothing is allocated but the text a function
// returns.

#include <algorithm>
#include <array>
#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "model/enum/KWUEnumeradoresComum.h"
#include "platform/Types.h"

namespace marvex::enumeracao {

// ---------------------------------------------------------------------------
// Table format

// Marks of a row.
inline constexpr uint8_t kDescricaoLevanta = 1 << 0;  // description raises
inline constexpr uint8_t kCodigoLevanta = 1 << 1;     // ToStr raises
inline constexpr uint8_t kInteiroLevanta = 1 << 2;    // ToInt raises
inline constexpr uint8_t kCodigoNaoLido = 1 << 3;     // FromStr does not compare the code
inline constexpr uint8_t kInteiroNaoLido = 1 << 4;    // FromInt does not compare the integer

template <class E>
struct Linha {
  E valor;
  std::string_view descricao;
  std::string_view codigo;
  Integer inteiro = 0;
  uint8_t marcas = 0;
};

// The messages of EEnumeradorInvalido. The four shared forms end with a name:
// `texto` when it is given, else the type's own name. `Livre` is the whole
// text of `texto`, where "%s" stands for the offending input.
enum class Forma : uint8_t {
  ValorInvalido,       // Valor de enumerador "<input>" inválido para <nome>.
  NaoImplementada,     // Opção de enumerador não implementada para <nome>.
  EnumeradorInvalido,  // Enumerador inválido para <nome>.
  OpcaoInvalida,       // Opção inválida para <nome>.
  Livre,
};

struct Mensagem {
  Forma forma = Forma::ValorInvalido;
  std::string_view texto = {};
};

// What a function does with an input that it has no row or match for.
struct Falha {
  enum class Tipo : uint8_t { Nenhuma, Padrao, Levanta };
  Tipo tipo = Tipo::Nenhuma;
  uint8_t padrao{};  // ordinal of the fixed value (Padrao)
  Mensagem mensagem = {};
  std::string_view enumeracao = {};  // the fixed value's type (Padrao): see Identidade
};

namespace detalhe {
// One identity per enumeration: the compiler's own signature of this function
// for the type, which names it. A fixed value of another type than its
// table's, which the ordinal alone would take for a row, fails the build.
// (Texts, not addresses: the sanitizers' builds cannot compare the addresses
// of two variables when the program is compiled.)
template <class E>
constexpr std::string_view Identidade() {
  return __PRETTY_FUNCTION__;
}
}  // namespace detalhe

template <class E>
constexpr Falha Padrao(E pValor) {
  return {Falha::Tipo::Padrao, static_cast<uint8_t>(pValor), {}, detalhe::Identidade<E>()};
}
constexpr Falha Levanta(Forma pForma, std::string_view pNome = {}) {
  return {.tipo = Falha::Tipo::Levanta, .mensagem = {pForma, pNome}};
}
constexpr Falha LevantaTexto(std::string_view pTexto) {
  return {.tipo = Falha::Tipo::Levanta, .mensagem = {Forma::Livre, pTexto}};
}

enum class Caixa : uint8_t { Exata, SemCaixaAscii };

template <class E>
struct TextoExtra {
  std::string_view texto;
  E valor;
};

template <class E>
struct InteiroExtra {
  Integer inteiro;
  E valor;
};

struct Escrita {
  Falha foraDaFaixa = {};
  Mensagem celula = {Forma::EnumeradorInvalido};
};

template <class E>
struct LeituraTexto {
  Caixa caixa = Caixa::Exata;
  Falha falha = Levanta(Forma::ValorInvalido);
  std::span<const TextoExtra<E>> extras = {};
};

template <class E>
struct LeituraInteiro {
  Falha falha = Levanta(Forma::ValorInvalido);
  std::span<const InteiroExtra<E>> extras = {};
};

enum class Fonte : uint8_t { Inteiro, Codigo };

template <class E>
struct Lista {
  Fonte valor = Fonte::Inteiro;
  std::span<const E> ordem = {};
};

template <class E>
struct Regras {
  Escrita descricao = {};
  Escrita codigo = {};
  Escrita inteiro = {};
  LeituraTexto<E> doCodigo = {};
  LeituraInteiro<E> doInteiro = {};
  Lista<E> lista = {};
};

template <class E, std::size_t N>
struct Tipo {
  using Enum = E;
  std::string_view nome;
  std::array<Linha<E>, N> linhas;
  Regras<E> regras = {};
  // True for a second table of a type that holds some of its values only
  // (the codes one reader knows): its rows ascend by ordinal.
  bool parcial = false;
};

template <class E>
struct LinhaColuna {
  E valor;
  std::string_view texto;
  uint8_t marcas = 0;  // kDescricaoLevanta: the column's function raises for this value
};

// A further per-value text of a type, with its own rules for a value outside
// the type and for a raising cell.
template <class E, std::size_t N>
struct Coluna {
  std::array<LinhaColuna<E>, N> linhas;
  Escrita regra = {};
};

// The identifier of each value of a type, as declared ("tcXML"), in the
// order of the type's table rows: one specialisation of `Nomes` per type,
// holding `kLinhas`, in the theme's KWUEnumeradoresNomes<Theme>Tabelas.h.
template <class E>
struct NomeValor {
  E valor;
  std::string_view nome;
};

template <class E>
struct Nomes;

template <class E>
concept TemNomes = requires {
  Nomes<E>::kLinhas;
};

// ---------------------------------------------------------------------------
// Compile-time checks

template <class E>
constexpr uint8_t Ord(E pValor) {
  return static_cast<uint8_t>(pValor);
}

namespace detalhe {

template <class Row, std::size_t N>
constexpr bool EmSequencia(const std::array<Row, N>& pLinhas) {
  for (std::size_t i = 0; i < N; ++i)
    if (Ord(pLinhas[i].valor) != i) return false;
  return true;
}

template <class Row, std::size_t N>
constexpr bool Tem(const std::array<Row, N>& pLinhas, uint8_t pOrdinal) {
  for (const auto& l : pLinhas)
    if (Ord(l.valor) == pOrdinal) return true;
  return false;
}

template <class E, std::size_t N>
constexpr bool FalhaValida(const Tipo<E, N>& pTipo, const Falha& pFalha, bool pLeitor) {
  if (pFalha.tipo == Falha::Tipo::Padrao)
    return pFalha.enumeracao == Identidade<E>() && Tem(pTipo.linhas, pFalha.padrao);
  return !pLeitor || pFalha.tipo == Falha::Tipo::Levanta;
}

template <class E, std::size_t N>
constexpr bool RegrasValidas(const Tipo<E, N>& pTipo) {
  const auto& r = pTipo.regras;
  if (!FalhaValida(pTipo, r.descricao.foraDaFaixa, false) ||
      !FalhaValida(pTipo, r.codigo.foraDaFaixa, false) ||
      !FalhaValida(pTipo, r.inteiro.foraDaFaixa, false) ||
      !FalhaValida(pTipo, r.doCodigo.falha, true) || !FalhaValida(pTipo, r.doInteiro.falha, true))
    return false;
  for (const auto& x : r.doCodigo.extras)
    if (!Tem(pTipo.linhas, Ord(x.valor))) return false;
  for (const auto& x : r.doInteiro.extras)
    if (!Tem(pTipo.linhas, Ord(x.valor))) return false;
  for (E v : r.lista.ordem)
    if (!Tem(pTipo.linhas, Ord(v))) return false;
  return !pTipo.nome.empty();
}

// A row that the initializer did not write: std::array zero-fills the rows
// after the last one written, so a row deleted with the count left as it was
// shows as a row of ordinal 0 with no texts (a written "" is a text).
template <class E>
constexpr bool NaoEscrita(const Linha<E>& pLinha) {
  return Ord(pLinha.valor) == 0 && pLinha.descricao.data() == nullptr &&
         pLinha.codigo.data() == nullptr && pLinha.inteiro == 0 && pLinha.marcas == 0;
}
template <class E>
constexpr bool NaoEscrita(const LinhaColuna<E>& pLinha) {
  return Ord(pLinha.valor) == 0 && pLinha.texto.data() == nullptr && pLinha.marcas == 0;
}

// The number of rows written (the zero-filled rows at the end left out, but
// for the first row).
template <class Row, std::size_t N>
constexpr std::size_t LinhasEscritas(const std::array<Row, N>& pLinhas) {
  std::size_t n = N;
  while (n > 1 && NaoEscrita(pLinhas[n - 1])) --n;
  return n;
}

// The count written in Tipo<E, N> (or Coluna<E, N>) is the number of rows written.
template <class Row, std::size_t N>
constexpr bool ContagemCerta(const std::array<Row, N>& pLinhas) {
  return LinhasEscritas(pLinhas) == N;
}

}  // namespace detalhe

// A column has one row for each row of its type, in the same order.
template <class E, std::size_t N, std::size_t M>
constexpr bool ColunaCompleta(const Tipo<E, N>& pTipo, const Coluna<E, M>& pColuna) {
  if (N != M) return false;
  for (std::size_t i = 0; i < N; ++i)
    if (pTipo.linhas[i].valor != pColuna.linhas[i].valor) return false;
  return detalhe::FalhaValida(pTipo, pColuna.regra.foraDaFaixa, false);
}

// ---------------------------------------------------------------------------
// The checks every conversion demands
//
// A fault in a type's names list or table fails the build at the check after
// the list or table (MARVEX_CONFERE_..., below), then again at the first
// conversion of the type (and at NomeEnumerador), each time with the
// static_assert that says which step of the recipe is wrong followed by an
// "incomplete type" error on one of the templates below, whose arguments name
// the type and the entry at fault, e.g.
//   'NomesSemOValorDeclarado<marvex::TEnumTurno, marvex::TEnumTurno::tuNoite>'
// They are declared only, so that naming one is the error.

// Entry `Entrada` of the names list (counted from 0), `Valor`, comes after
// `Anterior`, which the type declares after it (or is the same value): the
// list is out of the declaration's order, or names a value twice.
template <class E, std::size_t Entrada, E Valor, E Anterior>
struct NomesForaDeOrdem;
// The type declares `Valor`, which its names list leaves out.
template <class E, E Valor>
struct NomesSemOValorDeclarado;
// Row `Linha` of the table (counted from 0) holds `Valor` where the names list
// holds `Esperado`: the table is out of order, lacks a value or has one too many.
template <class E, std::size_t Linha, E Valor, E Esperado>
struct LinhaDiferenteDosNomes;
// The table says it has `Contagem` rows (Tipo<E, Contagem>) but writes only
// `Escritas`: a row was deleted and the count left as it was.
template <class E, std::size_t Contagem, std::size_t Escritas>
struct ContagemMaiorQueAsLinhas;
// The table has fewer rows than the type has values: the value `Falta` has none.
template <class E, E Falta>
struct TabelaSemALinhaDoValor;
// The table names a value outside the type in one of its rules (`Padrao`,
// also one of another type, an extra text or integer, the list's order), or
// has no name.
template <class E>
struct RegrasComValorForaDoTipo;
// Row `Linha` of a further column (counted from 0) holds another value than
// the same row of the type's table, or is missing or one too many; or the
// column's rule names a value outside the table.
template <class E, std::size_t Linha>
struct ColunaDiferenteDaTabela;

namespace detalhe {

// The compiler's own text for the function template below: it writes a value
// that the enumeration declares by its name ("... V = marvex::TEnumX::a ...")
// and any other by a cast ("... V = (marvex::TEnumX)7 ..."). This is how a
// value added to a declaration, and to nothing else, is found without a
// marker in every declaration.
template <auto V>
constexpr std::string_view Assinatura() {
  return __PRETTY_FUNCTION__;
}

template <class E, unsigned O>
constexpr bool Declarado() {
  constexpr std::string_view s = Assinatura<static_cast<E>(O)>();
  constexpr std::size_t p = s.find("V = ");
  static_assert(p != std::string_view::npos, "unknown compiler: see Assinatura");
  return s[p + 4] != '(' && (s[p + 4] < '0' || s[p + 4] > '9') && s[p + 4] != '-';
}

// The first declared ordinal in [De, Ate), or Ate when there is none.
template <class E, unsigned De, unsigned Ate>
constexpr unsigned PrimeiroDeclarado() {
  if constexpr (De >= Ate)
    return Ate;
  else if constexpr (Declarado<E, De>())
    return De;
  else
    return PrimeiroDeclarado<E, De + 1, Ate>();
}

template <class E, class L>
constexpr std::size_t PrimeiraForaDeOrdem(const L& pLinhas) {
  for (std::size_t i = 1; i < std::size(pLinhas); ++i)
    if (Ord(pLinhas[i - 1].valor) >= Ord(pLinhas[i].valor)) return i;
  return std::size(pLinhas);
}

// The first declared value that the ascending names list leaves out: one
// between two entries, before the first, or right after the last (a value
// added at the end of a declaration). 256 when there is none.
template <class E, std::size_t I = 0>
constexpr unsigned PrimeiroSemNome() {
  constexpr const auto& l = Nomes<E>::kLinhas;
  constexpr std::size_t n = std::size(l);
  constexpr unsigned kMax = std::numeric_limits<std::underlying_type_t<E>>::max();
  if constexpr (I == n) {
    // A list has one entry at least: C++ declares no empty array.
    constexpr unsigned proximo = Ord(l[n - 1].valor) + 1u;
    if constexpr (proximo > kMax)
      return 256;
    else
      return Declarado<E, proximo>() ? proximo : 256;
  } else {
    constexpr unsigned de = I == 0 ? 0 : Ord(l[I - 1].valor) + 1u;
    constexpr unsigned achado = PrimeiroDeclarado<E, de, Ord(l[I].valor)>();
    if constexpr (achado < Ord(l[I].valor))
      return achado;
    else
      return PrimeiroSemNome<E, I + 1>();
  }
}

}  // namespace detalhe

// The names list of `E` exists, ascends by ordinal, and names every value the
// type declares. Called by every reader of the list, so that declaring the
// list is all it takes to have it checked.
template <class E>
constexpr bool ConfereNomes() {
  static_assert(TemNomes<E>,
                "this enumeration type has no value names in sight: add its Nomes<E> list (one "
                "MARVEX_NOME row per value, in the declaration's order) to its theme's "
                "model/enum/KWUEnumeradoresNomes<Theme>Tabelas.h, and include that header");
  if constexpr (TemNomes<E>) {
    constexpr const auto& l = Nomes<E>::kLinhas;
    constexpr std::size_t fora = detalhe::PrimeiraForaDeOrdem<E>(l);
    if constexpr (fora < std::size(l)) {
      static_assert(
          fora == std::size(l),
          "the names list in model/enum/KWUEnumeradoresNomes<Theme>Tabelas.h is out of the "
          "declaration's order: see NomesForaDeOrdem<type, entry, value, previous entry> below");
      NomesForaDeOrdem<E, fora, l[fora].valor, l[fora - 1].valor> erro;
    } else {
      constexpr unsigned falta = detalhe::PrimeiroSemNome<E>();
      if constexpr (falta < 256) {
        static_assert(falta == 256,
                      "the names list in model/enum/KWUEnumeradoresNomes<Theme>Tabelas.h lacks a "
                      "value that the type declares: see NomesSemOValorDeclarado<type, value> "
                      "below");
        NomesSemOValorDeclarado<E, static_cast<E>(falta)> erro;
      }
    }
  }
  return true;
}

namespace detalhe {

template <class E>
constexpr bool NomesCertos() {
  if constexpr (TemNomes<E>)
    return PrimeiraForaDeOrdem<E>(Nomes<E>::kLinhas) == std::size(Nomes<E>::kLinhas) &&
           PrimeiroSemNome<E>() == 256;
  else
    return false;
}

template <const auto& T>
constexpr std::size_t PrimeiraLinhaDiferente() {
  const auto& l = Nomes<typename std::remove_cvref_t<decltype(T)>::Enum>::kLinhas;
  std::size_t i = 0;
  for (; i < T.linhas.size() && i < std::size(l); ++i)
    if (T.linhas[i].valor != l[i].valor) return i;
  return i;
}

}  // namespace detalhe

// Table `T` has one row per value of its type, in the names list's (that is,
// the declaration's) order, and its rules name values of the type. A table
// marked `parcial` holds some values only: its rows ascend instead.
template <const auto& T>
constexpr bool ConfereTabela() {
  using E = typename std::remove_cvref_t<decltype(T)>::Enum;
  static_assert(ConfereNomes<E>());
  // The rows are compared with a list that is right, or not at all.
  if constexpr (detalhe::NomesCertos<E>()) {
    constexpr const auto& l = Nomes<E>::kLinhas;
    constexpr std::size_t n = T.linhas.size();
    if constexpr (!detalhe::ContagemCerta(T.linhas)) {
      static_assert(detalhe::ContagemCerta(T.linhas),
                    "the row count N of Tipo<type, N> is larger than the rows written: see "
                    "ContagemMaiorQueAsLinhas<type, N, rows written> below");
      ContagemMaiorQueAsLinhas<E, n, detalhe::LinhasEscritas(T.linhas)> erro;
    } else if constexpr (T.parcial) {
      constexpr std::size_t fora = detalhe::PrimeiraForaDeOrdem<E>(T.linhas);
      if constexpr (fora < n) {
        static_assert(fora == n, "a partial table's rows must ascend by ordinal");
        LinhaDiferenteDosNomes<E, fora, T.linhas[fora].valor, T.linhas[fora].valor> erro;
      }
    } else {
      constexpr std::size_t i = detalhe::PrimeiraLinhaDiferente<T>();
      if constexpr (i < n && i < std::size(l)) {
        static_assert(i == n, "the table's rows must follow the names list, one per value");
        LinhaDiferenteDosNomes<E, i, T.linhas[i].valor, l[i].valor> erro;
      } else if constexpr (n < std::size(l)) {
        static_assert(n == std::size(l), "the table has no row for a value of its type");
        TabelaSemALinhaDoValor<E, l[n].valor> erro;
      } else if constexpr (n > std::size(l)) {
        static_assert(n == std::size(l), "the table has more rows than its type has values");
        LinhaDiferenteDosNomes<E, std::size(l), T.linhas[std::size(l)].valor,
                               T.linhas[std::size(l)].valor>
            erro;
      }
    }
    if constexpr (!detalhe::RegrasValidas(T)) {
      static_assert(detalhe::RegrasValidas(T),
                    "a rule of the table names a value outside its rows or of another type, or "
                    "the table has no .nome: MARVEX_CONFERE_TABELA after the table says which");
      RegrasComValorForaDoTipo<E> erro;
    }
  }
  return true;
}

// Column `C` has one row per row of table `T`, in the same order.
template <const auto& T, const auto& C>
constexpr bool ConfereColuna() {
  using E = typename std::remove_cvref_t<decltype(T)>::Enum;
  static_assert(ConfereTabela<T>());
  if constexpr (!ColunaCompleta(T, C)) {
    static_assert(ColunaCompleta(T, C), "the column's rows must follow its table's rows");
    constexpr std::size_t i = [] {
      std::size_t k = 0;
      while (k < T.linhas.size() && k < C.linhas.size() && T.linhas[k].valor == C.linhas[k].valor)
        ++k;
      return k;
    }();
    ColunaDiferenteDaTabela<E, i> erro;
  }
  return true;
}

// ---------------------------------------------------------------------------
// The checks at the author's line
//
// Every table is followed by MARVEX_CONFERE_TABELA(kTable); every further
// column by MARVEX_CONFERE_COLUNA(kTable, kColumn); and every names list by
// MARVEX_CONFERE_NOMES(Type);. A fault then fails the build first at that line
// (file, line and column of the name in the parentheses), with a static_assert
// that names the table, column or type and says what is wrong, as fmt checks a
// format string at its caller; the errors after it, from ConfereTabela above,
// name the entry at fault. The predicates below never fail the build
// themselves, and each holds where an earlier one has already failed, so that
// one fault gives one message.
//
// How the line is the author's: a compiler places a failed static_assert at its
// condition, and inside a macro at the condition's first token. So each check
// declares, in a namespace of its own, a Boolean named as the macro's argument
// and asserts that name alone, the token the author wrote.

namespace detalhe {

template <const auto& T>
using EnumDaTabela = typename std::remove_cvref_t<decltype(T)>::Enum;

// The rows follow the names list (a partial table's ascend), as far as both go.
template <const auto& T>
constexpr bool LinhasNaOrdem() {
  using E = EnumDaTabela<T>;
  if constexpr (!NomesCertos<E>() || !ContagemCerta(T.linhas))
    return true;
  else if constexpr (T.parcial)
    return PrimeiraForaDeOrdem<E>(T.linhas) == T.linhas.size();
  else
    return PrimeiraLinhaDiferente<T>() == std::min(T.linhas.size(), std::size(Nomes<E>::kLinhas));
}

// The rows against the values: less, greater, or equal (also where a fault
// was reported before).
template <const auto& T>
constexpr std::strong_ordering LinhasAMais() {
  using E = EnumDaTabela<T>;
  if constexpr (!NomesCertos<E>() || !ContagemCerta(T.linhas) || T.parcial || !LinhasNaOrdem<T>())
    return std::strong_ordering::equal;
  else
    return T.linhas.size() <=> std::size(Nomes<E>::kLinhas);
}

// A rule's fixed value is of the table's own type...
template <class E>
constexpr bool PadraoDoTipo(const Falha& pFalha) {
  return pFalha.tipo != Falha::Tipo::Padrao || pFalha.enumeracao == Identidade<E>();
}
// ... and has a row in the table.
template <class E, std::size_t N>
constexpr bool PadraoNasLinhas(const Tipo<E, N>& pTipo, const Falha& pFalha) {
  return !PadraoDoTipo<E>(pFalha) || pFalha.tipo != Falha::Tipo::Padrao ||
         Tem(pTipo.linhas, pFalha.padrao);
}
template <class E, std::size_t N, class Lista>
constexpr bool TodosNasLinhas(const Tipo<E, N>& pTipo, const Lista& pValores) {
  for (const auto& x : pValores)
    if constexpr (std::is_enum_v<std::remove_cvref_t<decltype(x)>>) {
      if (!Tem(pTipo.linhas, Ord(x))) return false;
    } else {
      if (!Tem(pTipo.linhas, Ord(x.valor))) return false;
    }
  return true;
}

// The verdict of each check of table T, one per fault, for MARVEX_CONFERE_TABELA.
template <const auto& T>
struct Veredito {
  using E = EnumDaTabela<T>;
  static constexpr bool nomes = NomesCertos<E>();
  static constexpr bool contagem = ContagemCerta(T.linhas);
  static constexpr bool ordem = LinhasNaOrdem<T>();
  static constexpr bool semFalta = LinhasAMais<T>() >= 0;
  static constexpr bool semSobra = LinhasAMais<T>() <= 0;
  static constexpr bool descricaoDoTipo = PadraoDoTipo<E>(T.regras.descricao.foraDaFaixa);
  static constexpr bool descricaoNasLinhas = PadraoNasLinhas(T, T.regras.descricao.foraDaFaixa);
  static constexpr bool codigoDoTipo = PadraoDoTipo<E>(T.regras.codigo.foraDaFaixa);
  static constexpr bool codigoNasLinhas = PadraoNasLinhas(T, T.regras.codigo.foraDaFaixa);
  static constexpr bool inteiroDoTipo = PadraoDoTipo<E>(T.regras.inteiro.foraDaFaixa);
  static constexpr bool inteiroNasLinhas = PadraoNasLinhas(T, T.regras.inteiro.foraDaFaixa);
  static constexpr bool doCodigoDoTipo = PadraoDoTipo<E>(T.regras.doCodigo.falha);
  static constexpr bool doCodigoNasLinhas = PadraoNasLinhas(T, T.regras.doCodigo.falha);
  static constexpr bool doInteiroDoTipo = PadraoDoTipo<E>(T.regras.doInteiro.falha);
  static constexpr bool doInteiroNasLinhas = PadraoNasLinhas(T, T.regras.doInteiro.falha);
  static constexpr bool leitores = T.regras.doCodigo.falha.tipo != Falha::Tipo::Nenhuma &&
                                   T.regras.doInteiro.falha.tipo != Falha::Tipo::Nenhuma;
  static constexpr bool extrasTexto = TodosNasLinhas(T, T.regras.doCodigo.extras);
  static constexpr bool extrasInteiro = TodosNasLinhas(T, T.regras.doInteiro.extras);
  static constexpr bool lista = TodosNasLinhas(T, T.regras.lista.ordem);
  static constexpr bool nome = !T.nome.empty();
};

// The same for column C of table T.
template <const auto& T, const auto& C>
struct VereditoColuna {
  static constexpr bool contagem = ContagemCerta(C.linhas);
  static constexpr bool linhas = !contagem || ColunaCompleta(T, C);
};

}  // namespace detalhe

#define MARVEX_CONFERE_(NOME, ESPACO, VEREDITO, TEXTO) \
  namespace marvex_confere_##ESPACO##_##NOME {         \
    constexpr bool NOME = VEREDITO;                    \
    static_assert(NOME, #NOME ": " TEXTO);             \
  }

#define MARVEX_CONFERE_REGRA_(T, CAMPO, REGRA)                                \
  MARVEX_CONFERE_(T, CAMPO##DoTipo, MarvexVeredito_##T::CAMPO##DoTipo,        \
                  "the fixed value (Padrao) of rule .regras." REGRA           \
                  " is a value of another enumeration type than the table's") \
  MARVEX_CONFERE_(T, CAMPO##NasLinhas, MarvexVeredito_##T::CAMPO##NasLinhas,  \
                  "the fixed value (Padrao) of rule .regras." REGRA " has no row in the table")

// Checks table T where it is written (see above).
#define MARVEX_CONFERE_TABELA(T)                                                                   \
  using MarvexVeredito_##T = ::marvex::enumeracao::detalhe::Veredito<T>;                           \
  MARVEX_CONFERE_(T, nomes, MarvexVeredito_##T::nomes,                                             \
                  "the names list of its type in model/enum/KWUEnumeradoresNomes<Theme>Tabelas.h " \
                  "is missing, out of the declaration's order or lacks a declared value")          \
  MARVEX_CONFERE_(                                                                                 \
      T, contagem, MarvexVeredito_##T::contagem,                                                   \
      "the row count N of Tipo<type, N> is larger than the rows written: N must be "               \
      "the number of rows (see ContagemMaiorQueAsLinhas<type, N, rows written> below)")            \
  MARVEX_CONFERE_(T, ordem, MarvexVeredito_##T::ordem,                                             \
                  "a row differs from the names list: one row per value, in the declaration's "    \
                  "order (see LinhaDiferenteDosNomes<type, row, value, expected> below)")          \
  MARVEX_CONFERE_(T, semFalta, MarvexVeredito_##T::semFalta,                                       \
                  "the table has no row for a value of its type (see "                             \
                  "TabelaSemALinhaDoValor<type, value> below)")                                    \
  MARVEX_CONFERE_(T, semSobra, MarvexVeredito_##T::semSobra,                                       \
                  "the table has more rows than its type has values")                              \
  MARVEX_CONFERE_REGRA_(T, descricao, "descricao.foraDaFaixa")                                     \
  MARVEX_CONFERE_REGRA_(T, codigo, "codigo.foraDaFaixa")                                           \
  MARVEX_CONFERE_REGRA_(T, inteiro, "inteiro.foraDaFaixa")                                         \
  MARVEX_CONFERE_REGRA_(T, doCodigo, "doCodigo.falha")                                             \
  MARVEX_CONFERE_REGRA_(T, doInteiro, "doInteiro.falha")                                           \
  MARVEX_CONFERE_(T, leitores, MarvexVeredito_##T::leitores,                                       \
                  "a reader's rule (.regras.doCodigo.falha, .regras.doInteiro.falha) must give a " \
                  "fixed value (Padrao) or raise (Levanta)")                                       \
  MARVEX_CONFERE_(T, extrasTexto, MarvexVeredito_##T::extrasTexto,                                 \
                  "a value of .regras.doCodigo.extras has no row in the table")                    \
  MARVEX_CONFERE_(T, extrasInteiro, MarvexVeredito_##T::extrasInteiro,                             \
                  "a value of .regras.doInteiro.extras has no row in the table")                   \
  MARVEX_CONFERE_(T, lista, MarvexVeredito_##T::lista,                                             \
                  "a value of .regras.lista.ordem has no row in the table")                        \
  MARVEX_CONFERE_(T, nome, MarvexVeredito_##T::nome, "the table has no .nome")                     \
  static_assert(::marvex::enumeracao::ConfereTabela<T>())

// Checks column C of table T where it is written.
#define MARVEX_CONFERE_COLUNA(T, C)                                                                \
  using MarvexVeredito_##C = ::marvex::enumeracao::detalhe::VereditoColuna<T, C>;                  \
  MARVEX_CONFERE_(C, contagem, MarvexVeredito_##C::contagem,                                       \
                  "the row count N of Coluna<type, N> is larger than the rows written: N must be " \
                  "the number of rows of " #T)                                                     \
  MARVEX_CONFERE_(C, linhas, MarvexVeredito_##C::linhas,                                           \
                  "the column's rows must follow the rows of " #T                                  \
                  " one for one, and its rule's "                                                  \
                  "fixed value must be one of them (see ColunaDiferenteDaTabela<type, row> "       \
                  "below)")                                                                        \
  static_assert(::marvex::enumeracao::ConfereColuna<T, C>())

// Checks the names list of type E where it is written.
#define MARVEX_CONFERE_NOMES(E)                                                                 \
  constexpr bool MarvexNomesCertos_##E = ::marvex::enumeracao::detalhe::NomesCertos<E>();       \
  MARVEX_CONFERE_(E, nomes, MarvexNomesCertos_##E,                                              \
                  "the names list is out of the declaration's order or lacks a declared value " \
                  "(see NomesForaDeOrdem or NomesSemOValorDeclarado below)")                    \
  static_assert(::marvex::enumeracao::ConfereNomes<E>())

// ---------------------------------------------------------------------------
// Side tables: tables of their own kind keyed by the values of a type
//
// A side table (a conversion of the fiscal pack, a further attribute of each
// value kept beside its type's table, an array read by ordinal) covers its key
// type: every value of the type is a key exactly once (or, in a conversion, is
// named among the values it leaves to its rule for other keys), and no key is
// outside the type. The values come from the type, never from a count written
// by hand: from its names list, which is checked against the declaration (so a
// value added at the end of the declaration is one of them), or, for a type
// without one (the fiscal pack's, a record's kind), from the declaration
// itself. A value added to a type and not to one of its side tables fails the
// build at that table's check:
//
//   MARVEX_CONFERE_LADO(kTable, ChavesDe(kTable, &Row::field));  // keyed rows
//   MARVEX_CONFERE_POR_ORDINAL(kTable, TEnumX);                  // read by ordinal
//
// the first error names the table, the ones after it the value
// (ValorMalCobertoPeloLado<type, value>).

namespace detalhe {

template <class E, std::size_t... O>
constexpr auto OrdinaisDeclarados(std::index_sequence<O...>) {
  constexpr std::size_t n = (std::size_t{0} + ... + (Declarado<E, O>() ? 1 : 0));
  std::array<uint8_t, n> ordinais{};
  std::size_t k = 0;
  ((Declarado<E, O>() ? (ordinais[k++] = static_cast<uint8_t>(O), 0) : 0), ...);
  return ordinais;
}

}  // namespace detalhe

// The ordinals of the values of E, ascending.
template <class E>
constexpr auto OrdinaisDoTipo() {
  static_assert(std::is_enum_v<E> && sizeof(E) == 1, "a side table is keyed by a one-byte enum");
  if constexpr (TemNomes<E>) {
    static_assert(ConfereNomes<E>());
    constexpr const auto& l = Nomes<E>::kLinhas;
    std::array<uint8_t, std::size(l)> ordinais{};
    for (std::size_t i = 0; i < ordinais.size(); ++i) ordinais[i] = Ord(l[i].valor);
    return ordinais;
  } else {
    return detalhe::OrdinaisDeclarados<E>(std::make_index_sequence<256>{});
  }
}

// How many values E has.
template <class E>
constexpr std::size_t QuantosValores() {
  return OrdinaisDoTipo<E>().size();
}

// The key of each row of a side table: the field `pCampo` of each.
template <class Row, std::size_t N, class E>
constexpr std::array<E, N> ChavesDe(const std::array<Row, N>& pLinhas, E Row::*pCampo) {
  std::array<E, N> chaves{};
  for (std::size_t i = 0; i < N; ++i) chaves[i] = pLinhas[i].*pCampo;
  return chaves;
}

// The ordinal of the first value of E that `pChaves` does not name exactly
// once, else of the first key outside E; 256 when the keys are the values of
// E, each once.
template <class E, std::size_t K>
constexpr unsigned PrimeiroMalCoberto(const std::array<E, K>& pChaves) {
  constexpr auto valores = OrdinaisDoTipo<E>();
  for (uint8_t o : valores) {
    std::size_t vezes = 0;
    for (E c : pChaves)
      if (Ord(c) == o) ++vezes;
    if (vezes != 1) return o;
  }
  for (E c : pChaves)
    if (std::find(valores.begin(), valores.end(), Ord(c)) == valores.end()) return Ord(c);
  return 256;
}

// Whether an array of N cells read by the ordinal of E has one cell per value:
// E's values are 0 to N - 1.
template <class E>
constexpr bool UmaCelulaPorValor(std::size_t pCelulas) {
  constexpr auto valores = OrdinaisDoTipo<E>();
  if (pCelulas != valores.size()) return false;
  for (std::size_t i = 0; i < valores.size(); ++i)
    if (valores[i] != i) return false;
  return true;
}

// The side table has no key for `Valor`, or has it twice, or `Valor` is no
// value of the type (a cast).
template <class E, E Valor>
struct ValorMalCobertoPeloLado;

template <auto Chaves>
constexpr bool ConfereLado() {
  using E = typename decltype(Chaves)::value_type;
  constexpr unsigned o = PrimeiroMalCoberto(Chaves);
  if constexpr (o < 256) {
    static_assert(o == 256,
                  "the side table does not key each value of its type exactly once: see "
                  "ValorMalCobertoPeloLado<type, value> below");
    ValorMalCobertoPeloLado<E, static_cast<E>(o)> erro;
  }
  return true;
}

// Checks side table T, whose keys are CHAVES (an std::array of the key type's
// values, e.g. ChavesDe(T, &Row::valor)), where it is written.
#define MARVEX_CONFERE_LADO(T, CHAVES)                                                             \
  constexpr bool MarvexLadoCoberto_##T = ::marvex::enumeracao::PrimeiroMalCoberto(CHAVES) == 256u; \
  MARVEX_CONFERE_(T, lado, MarvexLadoCoberto_##T,                                                  \
                  "the table must key each value of its key type exactly once: a value added "     \
                  "to the type needs its row here (see ValorMalCobertoPeloLado<type, value> "      \
                  "below)")                                                                        \
  static_assert(::marvex::enumeracao::ConfereLado<CHAVES>())

// Checks array T, read by the ordinal of E, where it is written.
#define MARVEX_CONFERE_POR_ORDINAL(T, E)                                                          \
  constexpr bool MarvexPorOrdinal_##T = ::marvex::enumeracao::UmaCelulaPorValor<E>(std::size(T)); \
  MARVEX_CONFERE_(T, porOrdinal, MarvexPorOrdinal_##T,                                            \
                  "the array must have one cell per value of " #E                                 \
                  ", in its order: a value "                                                      \
                  "added to the type needs its cell here")

// ---------------------------------------------------------------------------
// Run-time helpers (KWUEnumeradoresEngine.cpp)

// Raises EEnumeradorInvalido with the message for `pEntrada`, the offending
// input as the message shows it.
[[noreturn]] void LevantaMensagem(const Mensagem& pMensagem, std::string_view pNomeTipo,
                                  std::string_view pEntrada);
[[noreturn]] void LevantaMensagem(const Mensagem& pMensagem, std::string_view pNomeTipo,
                                  Integer pEntrada);

// ---------------------------------------------------------------------------
// Text comparison and the indexes of the readers

// Upper case of the ASCII letters a to z only; every other byte, those of
// accented letters included, stays as it is.
constexpr unsigned char MaiusculaAscii(unsigned char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

// Whether two texts are equal under the given case rule; texts of other
// lengths part at once.
constexpr bool Iguais(Caixa pCaixa, std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  if (pCaixa == Caixa::Exata) return a == b;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (MaiusculaAscii(static_cast<unsigned char>(a[i])) !=
        MaiusculaAscii(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// A cheap hash of the text under the case rule (texts equal under the rule
// hash alike): its length and five of its bytes spread over its length. The
// probe compares whole texts, so a collision costs time, never a wrong value.
constexpr uint32_t Espalha(Caixa pCaixa, std::string_view pTexto) {
  const std::size_t n = pTexto.size();
  uint32_t h = static_cast<uint32_t>(n) * 0x9E3779B1u;
  if (n == 0) return h;
  for (std::size_t i : {std::size_t{0}, n / 4, n / 2, n - 1 - n / 4, n - 1}) {
    unsigned char c = static_cast<unsigned char>(pTexto[i]);
    if (pCaixa == Caixa::SemCaixaAscii) c = MaiusculaAscii(c);
    h = (h ^ c) * 0x01000193u;
    h ^= h >> 15;
  }
  return h;
}

template <class K, class E>
struct Entrada {
  K chave{};
  E valor{};
  std::size_t prioridade = 0;  // comparison order: lower wins among equal keys
};

namespace detalhe {

template <class E, std::size_t N>
constexpr std::size_t Posicao(const std::array<Linha<E>, N>& pLinhas, E pValor) {
  for (std::size_t i = 0; i < N; ++i)
    if (pLinhas[i].valor == pValor) return i;
  return N;
}

template <const auto& T, uint8_t NaoLido, class Extras>
constexpr std::size_t ContaChaves(const Extras& pExtras) {
  std::size_t n = pExtras.size();
  for (const auto& l : T.linhas)
    if (!(l.marcas & NaoLido)) ++n;
  return n;
}

// The text index: an open-addressing hash table at least twice as large as
// its keys (so a probe always meets an empty slot), filled in comparison
// order, so that of two keys equal under the case rule the first one stays.
template <class E, std::size_t N, std::size_t M>
struct IndiceTexto {
  std::array<Entrada<std::string_view, E>, N> entradas{};
  std::array<int16_t, M> casas{};
};

template <const auto& T>
constexpr auto MontaIndiceTexto() {
  using E = typename std::remove_cvref_t<decltype(T)>::Enum;
  constexpr const auto& leitura = T.regras.doCodigo;
  constexpr uint8_t kNaoLido = kCodigoNaoLido | kCodigoLevanta;
  constexpr std::size_t n = ContaChaves<T, kNaoLido>(leitura.extras);
  constexpr std::size_t m = std::bit_ceil(2 * n + 1);
  static_assert(n < 0x7fff);
  IndiceTexto<E, n, m> indice;
  std::size_t k = 0;
  for (std::size_t i = 0; i < T.linhas.size(); ++i)
    if (!(T.linhas[i].marcas & kNaoLido))
      indice.entradas[k++] = {T.linhas[i].codigo, T.linhas[i].valor, 2 * i};
  for (const auto& x : leitura.extras)
    indice.entradas[k++] = {x.texto, x.valor, 2 * Posicao(T.linhas, x.valor) + 1};
  std::sort(indice.entradas.begin(), indice.entradas.end(),
            [](const auto& a, const auto& b) { return a.prioridade < b.prioridade; });
  indice.casas.fill(-1);
  for (std::size_t e = 0; e < n; ++e) {
    const auto& chave = indice.entradas[e].chave;
    for (std::size_t c = Espalha(leitura.caixa, chave) & (m - 1);; c = (c + 1) & (m - 1)) {
      if (indice.casas[c] < 0) {
        indice.casas[c] = static_cast<int16_t>(e);
        break;
      }
      if (Iguais(leitura.caixa, indice.entradas[indice.casas[c]].chave, chave)) break;
    }
  }
  return indice;
}

template <const auto& T>
constexpr auto MontaIndiceInteiro() {
  using E = typename std::remove_cvref_t<decltype(T)>::Enum;
  constexpr const auto& leitura = T.regras.doInteiro;
  constexpr uint8_t kNaoLido = kInteiroNaoLido;
  std::array<Entrada<Integer, E>, ContaChaves<T, kNaoLido>(leitura.extras)> indice{};
  std::size_t k = 0;
  for (std::size_t i = 0; i < T.linhas.size(); ++i)
    if (!(T.linhas[i].marcas & kNaoLido))
      indice[k++] = {T.linhas[i].inteiro, T.linhas[i].valor, 2 * i};
  for (const auto& x : leitura.extras)
    indice[k++] = {x.inteiro, x.valor, 2 * Posicao(T.linhas, x.valor) + 1};
  std::sort(indice.begin(), indice.end(), [](const auto& a, const auto& b) {
    return a.chave != b.chave ? a.chave < b.chave : a.prioridade < b.prioridade;
  });
  return indice;
}

}  // namespace detalhe

// The readers' indexes.
template <const auto& T>
inline constexpr auto kIndiceTexto = detalhe::MontaIndiceTexto<T>();
template <const auto& T>
inline constexpr auto kIndiceInteiro = detalhe::MontaIndiceInteiro<T>();

// ---------------------------------------------------------------------------
// The conversions

template <const auto& T>
using EnumDe = typename std::remove_cvref_t<decltype(T)>::Enum;

namespace detalhe {

// The row of a value, or null for a value outside the type.
template <class Row, std::size_t N>
constexpr const Row* Procura(const std::array<Row, N>& pLinhas, uint8_t pOrdinal) {
  if (pOrdinal < N && Ord(pLinhas[pOrdinal].valor) == pOrdinal) return &pLinhas[pOrdinal];
  // Only a type with assigned ordinals gets here; its rows ascend.
  auto it = std::lower_bound(pLinhas.begin(), pLinhas.end(), pOrdinal,
                             [](const Row& l, uint8_t o) { return Ord(l.valor) < o; });
  return (it != pLinhas.end() && Ord(it->valor) == pOrdinal) ? &*it : nullptr;
}

// A value-to-text function: the row's cell, the cell's message when the row
// is marked `pLevanta`, or the rule for a value outside the type.
template <class Row, std::size_t N, class Campo>
std::string Texto(std::string_view pNome, const std::array<Row, N>& pLinhas, const Escrita& pRegra,
                  uint8_t pOrdinal, Campo pCampo, uint8_t pLevanta) {
  const Row* l = Procura(pLinhas, pOrdinal);
  if (l == nullptr) {
    switch (pRegra.foraDaFaixa.tipo) {
      case Falha::Tipo::Nenhuma: return {};
      case Falha::Tipo::Padrao: l = Procura(pLinhas, pRegra.foraDaFaixa.padrao); break;
      case Falha::Tipo::Levanta:
        LevantaMensagem(pRegra.foraDaFaixa.mensagem, pNome, Integer{pOrdinal});
    }
  } else if (l->marcas & pLevanta) {
    LevantaMensagem(pRegra.celula, pNome, Integer{pOrdinal});
  }
  return std::string(l->*pCampo);
}

}  // namespace detalhe

// Description of a value (the description function).
template <const auto& T>
std::string Descricao(EnumDe<T> pEnum) {
  static_assert(ConfereTabela<T>());
  return detalhe::Texto(T.nome, T.linhas, T.regras.descricao, Ord(pEnum),
                        &Linha<EnumDe<T>>::descricao, kDescricaoLevanta);
}

// Text code of a value (ToStr).
template <const auto& T>
std::string Codigo(EnumDe<T> pEnum) {
  static_assert(ConfereTabela<T>());
  return detalhe::Texto(T.nome, T.linhas, T.regras.codigo, Ord(pEnum), &Linha<EnumDe<T>>::codigo,
                        kCodigoLevanta);
}

// Text of a value in a further column `C` of type `T`.
template <const auto& T, const auto& C>
std::string TextoColuna(EnumDe<T> pEnum) {
  static_assert(ConfereColuna<T, C>());
  return detalhe::Texto(T.nome, C.linhas, C.regra, Ord(pEnum), &LinhaColuna<EnumDe<T>>::texto,
                        kDescricaoLevanta);
}

// Integer code of a value (ToInt). A value outside the type gives -1 unless
// the type's rule says otherwise.
template <const auto& T>
Integer Inteiro(EnumDe<T> pEnum) {
  static_assert(ConfereTabela<T>());
  const auto& regra = T.regras.inteiro;
  const auto* l = detalhe::Procura(T.linhas, Ord(pEnum));
  if (l == nullptr) {
    switch (regra.foraDaFaixa.tipo) {
      case Falha::Tipo::Nenhuma: return -1;
      case Falha::Tipo::Padrao:
        return detalhe::Procura(T.linhas, regra.foraDaFaixa.padrao)->inteiro;
      case Falha::Tipo::Levanta:
        LevantaMensagem(regra.foraDaFaixa.mensagem, T.nome, Integer{Ord(pEnum)});
    }
  }
  if (l->marcas & kInteiroLevanta) LevantaMensagem(regra.celula, T.nome, Integer{Ord(pEnum)});
  return l->inteiro;
}

// Value of a text code (FromStr and the other text readers).
template <const auto& T>
EnumDe<T> DoCodigo(std::string_view pValor) {
  static_assert(ConfereTabela<T>());
  constexpr const auto& leitura = T.regras.doCodigo;
  constexpr const auto& indice = kIndiceTexto<T>;
  constexpr std::size_t kMascara = indice.casas.size() - 1;
  for (std::size_t c = Espalha(leitura.caixa, pValor) & kMascara;; c = (c + 1) & kMascara) {
    const int16_t e = indice.casas[c];
    if (e < 0) break;
    if (Iguais(leitura.caixa, indice.entradas[e].chave, pValor)) return indice.entradas[e].valor;
  }
  if constexpr (leitura.falha.tipo == Falha::Tipo::Padrao)
    return static_cast<EnumDe<T>>(leitura.falha.padrao);
  else
    LevantaMensagem(leitura.falha.mensagem, T.nome, pValor);
}

// Value of an integer code (FromInt).
template <const auto& T>
EnumDe<T> DoInteiro(Integer pValor) {
  static_assert(ConfereTabela<T>());
  constexpr const auto& leitura = T.regras.doInteiro;
  constexpr const auto& indice = kIndiceInteiro<T>;
  auto it = std::lower_bound(indice.begin(), indice.end(), pValor,
                             [](const auto& e, Integer v) { return e.chave < v; });
  if (it != indice.end() && it->chave == pValor) return it->valor;
  if constexpr (leitura.falha.tipo == Falha::Tipo::Padrao)
    return static_cast<EnumDe<T>>(leitura.falha.padrao);
  else
    LevantaMensagem(leitura.falha.mensagem, T.nome, pValor);
}

// A new pick list: one pair per value (GetList).
template <const auto& T>
TParListaList ListaDePares() {
  static_assert(ConfereTabela<T>());
  const auto& regra = T.regras.lista;
  TParListaList lista;
  auto acrescenta = [&](EnumDe<T> v) {
    if (regra.valor == Fonte::Codigo)
      lista.push_back(std::make_unique<TParLista>(Codigo<T>(v), Descricao<T>(v)));
    else
      lista.push_back(std::make_unique<TParLista>(Inteiro<T>(v), Descricao<T>(v)));
  };
  if (regra.ordem.empty()) {
    lista.reserve(T.linhas.size());
    for (const auto& l : T.linhas) acrescenta(l.valor);
  } else {
    lista.reserve(regra.ordem.size());
    for (auto v : regra.ordem) acrescenta(v);
  }
  return lista;
}

}  // namespace marvex::enumeracao
