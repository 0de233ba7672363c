#pragma once
// The one engine behind every conversion of `TEnum`. Each enumeration type is
// described by one constexpr table (`Tipo`): its rows in ordinal order and its
// rules as data. The public TEnum functions are one-line forwards to the
// function templates at the end of this file, so adding a type is writing its
// table, its forwards and its value names; no conversion is coded by hand.
//
// How to add a type
// -----------------
// 1. In the theme's header declare the type with its values in their order:
//        enum class TEnumTipoConexao : uint8_t { tcBancoDados, tcXML, tcJSON };
//    and its functions as static members of the theme's conversion class.
// 2. In the theme's tables header write its table and check it:
//        inline constexpr Tipo<TEnumTipoConexao, 3> kTipoConexao{
//            .nome = "TEnumTipoConexao",
//            .linhas = {{
//                {TEnumTipoConexao::tcBancoDados, "Banco de Dados", "", 0},
//                {TEnumTipoConexao::tcXML, "XML", "", 1},
//                {TEnumTipoConexao::tcJSON, "JSON", "", 2},
//            }},
//            .regras = {.descricao = {.foraDaFaixa = Levanta(Forma::EnumeradorInvalido)}},
//        };
//        static_assert(Completa(kTipoConexao, TEnumTipoConexao::tcJSON));
//    A row holds the value, its description, its text code, its integer code
//    and its marks, on one line (the tables sit between "clang-format off"
//    and "on"). A cell the type has no function for is "" or 0. A type
//    whose ordinals are assigned (gaps allowed) keeps its rows ascending and
//    is checked with CompletaComOrdinaisAtribuidos instead.
// 3. In the theme's .cpp forward each public function:
//        TEnumTipoConexao TEnumConversoesSistema::TipoConexaoFromInt(Integer pValor) {
//          return enumeracao::DoInteiro<kTipoConexao>(pValor); }
// 4. In KWUEnumeradoresNomesTabelas.h list the identifier of each value, in
//    the table's row order:
//        template <>
//        struct Nomes<TEnumTipoConexao> {
//          using E = TEnumTipoConexao;
//          static constexpr NomeValor<E> kLinhas[] = {
//              MARVEX_NOME(tcBancoDados),
//              MARVEX_NOME(tcXML),
//              MARVEX_NOME(tcJSON),
//          };
//        };
//    and add its check beside the others in KWUEnumeradoresNomes.cpp:
//        static_assert(Confere(kTipoConexao));
//    Every function below demands the list at compile time, so a forward of
//    a type with no list fails to build with a message that names this step;
//    the check fails the build when the list's values differ from the rows.
// 5. In tests/model/enum/enumeradores-esperados.tsv add one row per value
//    (type, ordinal, value name, Description, Code, Int, further columns; see
//    the file's header), written from the family's own document, never copied
//    from the table:
//        TEnumTipoConexao<TAB>0<TAB>tcBancoDados<TAB>"Banco de Dados"<TAB>-<TAB>0
// 6. Register the type in its theme's test (tests/model/enum/KWUEnumeradores<Theme>Test.cpp)
//    with the function of each column it has, so that every value makes the
//    round trip against its row (tests/model/enum/KWUEnumeradoresIdaEVolta.h):
//        v.Acrescenta<TEnumTipoConexao>("TEnumTipoConexao", {.descricao = TEnum::TipoConexao,
//                                                            .toInt = TEnum::TipoConexaoToInt,
//                                                            .fromInt =
//                                                            TEnum::TipoConexaoFromInt});
//    and add the cases of its rules (outside values, failed reads) to that test.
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
// `Coluna`, a table of their own with the same row order, checked with
// ColunaCompleta and read with TextoColuna. Conversions that are no lookup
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
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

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
  uint8_t padrao = 0;  // ordinal of the fixed value (Padrao)
  Mensagem mensagem = {};
};

template <class E>
constexpr Falha Padrao(E pValor) {
  return {Falha::Tipo::Padrao, static_cast<uint8_t>(pValor), {}};
}
constexpr Falha Levanta(Forma pForma, std::string_view pNome = {}) {
  return {Falha::Tipo::Levanta, 0, {pForma, pNome}};
}
constexpr Falha LevantaTexto(std::string_view pTexto) {
  return {Falha::Tipo::Levanta, 0, {Forma::Livre, pTexto}};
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
// holding `kLinhas`, in KWUEnumeradoresNomesTabelas.h.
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
constexpr bool Crescente(const std::array<Row, N>& pLinhas) {
  for (std::size_t i = 1; i < N; ++i)
    if (Ord(pLinhas[i - 1].valor) >= Ord(pLinhas[i].valor)) return false;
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
  if (pFalha.tipo == Falha::Tipo::Padrao) return Tem(pTipo.linhas, pFalha.padrao);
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

}  // namespace detalhe

// Row i holds ordinal i, `pUltimo` (the type's last value) closes the table,
// and every rule names values of the type.
template <class E, std::size_t N>
constexpr bool Completa(const Tipo<E, N>& pTipo, E pUltimo) {
  return N > 0 && detalhe::EmSequencia(pTipo.linhas) && Ord(pUltimo) == N - 1 &&
         detalhe::RegrasValidas(pTipo);
}

// The same for a type with assigned ordinals: rows ascend by ordinal.
template <class E, std::size_t N>
constexpr bool CompletaComOrdinaisAtribuidos(const Tipo<E, N>& pTipo, E pUltimo) {
  return N > 0 && detalhe::Crescente(pTipo.linhas) && pTipo.linhas[N - 1].valor == pUltimo &&
         detalhe::RegrasValidas(pTipo);
}

// A column has one row for each row of its type, in the same order.
template <class E, std::size_t N, std::size_t M>
constexpr bool ColunaCompleta(const Tipo<E, N>& pTipo, const Coluna<E, M>& pColuna) {
  if (N != M) return false;
  for (std::size_t i = 0; i < N; ++i)
    if (pTipo.linhas[i].valor != pColuna.linhas[i].valor) return false;
  return detalhe::FalhaValida(pTipo, pColuna.regra.foraDaFaixa, false);
}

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

// Three-way comparison of two texts under the given case rule: a shorter
// text first, then byte by byte, so that most unequal texts part at their
// lengths.
constexpr int Compara(Caixa pCaixa, std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  if (a == b) return 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    if (x == y) continue;
    if (pCaixa == Caixa::SemCaixaAscii) {
      x = MaiusculaAscii(x);
      y = MaiusculaAscii(y);
      if (x == y) continue;
    }
    return x < y ? -1 : 1;
  }
  return 0;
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
      if (Compara(leitura.caixa, indice.entradas[indice.casas[c]].chave, chave) == 0) break;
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

// Called first by every conversion, so that a type cannot be forwarded to
// without its value names (step 4 of the recipe above). That each list names
// its type's values, in its table's order, is checked per type in
// KWUEnumeradoresNomes.cpp.
template <const auto& T>
constexpr void ExigeNomes() {
  static_assert(TemNomes<EnumDe<T>>,
                "this enumeration type has no value names: add its Nomes<E> list (one "
                "MARVEX_NOME row per value, in the table's row order) to "
                "model/enum/KWUEnumeradoresNomesTabelas.h");
}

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
  detalhe::ExigeNomes<T>();
  return detalhe::Texto(T.nome, T.linhas, T.regras.descricao, Ord(pEnum),
                        &Linha<EnumDe<T>>::descricao, kDescricaoLevanta);
}

// Text code of a value (ToStr).
template <const auto& T>
std::string Codigo(EnumDe<T> pEnum) {
  detalhe::ExigeNomes<T>();
  return detalhe::Texto(T.nome, T.linhas, T.regras.codigo, Ord(pEnum), &Linha<EnumDe<T>>::codigo,
                        kCodigoLevanta);
}

// Text of a value in a further column `C` of type `T`.
template <const auto& T, const auto& C>
std::string TextoColuna(EnumDe<T> pEnum) {
  detalhe::ExigeNomes<T>();
  return detalhe::Texto(T.nome, C.linhas, C.regra, Ord(pEnum), &LinhaColuna<EnumDe<T>>::texto,
                        kDescricaoLevanta);
}

// Integer code of a value (ToInt). A value outside the type gives -1 unless
// the type's rule says otherwise.
template <const auto& T>
Integer Inteiro(EnumDe<T> pEnum) {
  detalhe::ExigeNomes<T>();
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
  detalhe::ExigeNomes<T>();
  constexpr const auto& leitura = T.regras.doCodigo;
  constexpr const auto& indice = kIndiceTexto<T>;
  constexpr std::size_t kMascara = indice.casas.size() - 1;
  for (std::size_t c = Espalha(leitura.caixa, pValor) & kMascara;; c = (c + 1) & kMascara) {
    const int16_t e = indice.casas[c];
    if (e < 0) break;
    if (Compara(leitura.caixa, indice.entradas[e].chave, pValor) == 0)
      return indice.entradas[e].valor;
  }
  if constexpr (leitura.falha.tipo == Falha::Tipo::Padrao)
    return static_cast<EnumDe<T>>(leitura.falha.padrao);
  else
    LevantaMensagem(leitura.falha.mensagem, T.nome, pValor);
}

// Value of an integer code (FromInt).
template <const auto& T>
EnumDe<T> DoInteiro(Integer pValor) {
  detalhe::ExigeNomes<T>();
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
  detalhe::ExigeNomes<T>();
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
