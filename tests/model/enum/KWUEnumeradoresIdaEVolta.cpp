#include "model/enum/KWUEnumeradoresIdaEVolta.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace marvex::testing {
namespace {

// The file of expected rows; MARVEX_ENUMERADORES_ESPERADOS names another, for the
// check that a malformed row is reported alone (scripts/check-expected-rows.sh).
std::string Arquivo() {
  const char* outro = std::getenv("MARVEX_ENUMERADORES_ESPERADOS");
  // An unset or empty variable falls back to the file kept beside the tests.
  return outro != nullptr && *outro != '\0'
             ? std::string(outro)
             : std::string(MARVEX_TEST_SOURCE_DIR "/model/enum/enumeradores-esperados.tsv");
}

std::vector<std::string> Campos(const std::string& pLinha) {
  std::vector<std::string> campos;
  std::istringstream in(pLinha);
  // Splits on tabs only: "a\t\tb" keeps an empty middle field, while a trailing tab adds no field,
  // so "a\tb\t" gives two.
  for (std::string campo; std::getline(in, campo, '\t');) campos.push_back(campo);
  return campos;
}

// What is wrong with a row's fields, or "" when nothing is.
std::string FalhaDaLinha(const std::string& pLinha, const std::vector<std::string>& pCampos,
                         int& pOrdinal) {
  // The six fields are type, ordinal, value name, Description, Code and Int, so a row with fewer
  // cannot be filled.
  if (pCampos.size() < 6) {
    std::string falha = "malformed row: " + std::to_string(pCampos.size()) +
                        " tab-separated field(s) where at least 6 are expected";
    if (pLinha.find(' ') != std::string::npos) falha += " (blanks written instead of tabs?)";
    return falha;
  }
  const auto& o = pCampos[1];
  // The ordinal must be the whole field: "3x" stops at 'x', and "99999999999" overflows, so both
  // are rejected.
  const auto r = std::from_chars(o.data(), o.data() + o.size(), pOrdinal);
  if (o.empty() || r.ec != std::errc{} || r.ptr != o.data() + o.size())
    return "malformed row: its ordinal \"" + o + "\" is no integer";
  return {};
}

}  // namespace

Esperados LeEsperados(const std::string& pArquivo) {
  Esperados e;
  std::ifstream in(pArquivo);
  if (!in) {
    e.erro = "cannot read " + pArquivo;
    return e;
  }
  int numero = 0;
  for (std::string linha; std::getline(in, linha);) {
    // Blank and comment lines are counted too, so the error names the line as an editor shows it.
    ++numero;
    if (linha.empty() || linha[0] == '#') continue;
    const auto campos = Campos(linha);
    int ordinal = -1;
    const std::string falha = FalhaDaLinha(linha, campos, ordinal);
    if (!falha.empty()) {
      e.erro = pArquivo + ":" + std::to_string(numero) + ": " + falha + ": " + linha;
      // Rows read before the bad one are dropped, so a file with an error never gives partial
      // rows.
      e.tipos.clear();
      return e;
    }
    LinhaEsperada l{.ordinal = ordinal, .valor = campos[2], .celulas = {}};
    l.celulas["Description"] = campos[3];
    l.celulas["Code"] = campos[4];
    l.celulas["Int"] = campos[5];
    // Further columns are written name=value, so "Ativo=true" sets cell "Ativo" to "true". A field
    // without '=' becomes a column of that name with an empty cell.
    for (std::size_t i = 6; i < campos.size(); ++i) {
      const auto igual = campos[i].find('=');
      l.celulas[campos[i].substr(0, igual)] =
          igual == std::string::npos ? std::string() : campos[i].substr(igual + 1);
    }
    e.tipos[campos[0]].push_back(std::move(l));
  }
  return e;
}

namespace {

const Esperados& Todos() {
  // This is a function-local static, so the file is read once, on the first call, and every later
  // query sees the same result.
  static const Esperados e = LeEsperados(Arquivo());
  return e;
}

}  // namespace

const std::vector<LinhaEsperada>& LinhasEsperadas(std::string_view pTipo) {
  // A static empty vector keeps the returned reference valid for a type without rows.
  static const std::vector<LinhaEsperada> kNenhuma;
  const auto it = Todos().tipos.find(pTipo);
  return it == Todos().tipos.end() ? kNenhuma : it->second;
}

const std::string& ErroDoArquivo() { return Todos().erro; }

std::string_view CelulaDe(const LinhaEsperada& pLinha, std::string_view pColuna) {
  const auto it = pLinha.celulas.find(pColuna);
  // A missing column reads as "-", the same mark the table uses for a column the type lacks.
  return it == pLinha.celulas.end() ? std::string_view("-") : std::string_view(it->second);
}

bool TextoDaCelula(std::string_view pCelula, std::string& pTexto) {
  // Both quotes are needed. A lone '"' fails the size check, and inner quotes are kept as they
  // are.
  if (pCelula.size() < 2 || pCelula.front() != '"' || pCelula.back() != '"') return false;
  pTexto = std::string(pCelula.substr(1, pCelula.size() - 2));
  return true;
}

bool InteiroDaCelula(std::string_view pCelula, Integer& pInteiro) {
  const char* fim = pCelula.data() + pCelula.size();
  const auto r = std::from_chars(pCelula.data(), fim, pInteiro);
  // The whole cell must parse, so "12 " and "" both give false.
  return !pCelula.empty() && r.ec == std::errc{} && r.ptr == fim;
}

std::string CelulaDoValor(std::string_view pTipo, int pOrdinal) {
  for (const auto& l : LinhasEsperadas(pTipo))
    if (l.ordinal == pOrdinal) return "`" + l.valor + "`";
  return std::string(pTipo) + " #" + std::to_string(pOrdinal);
}

std::string Celula(Currency pValor) {
  // The value is read as units of 1/10000 and negated in unsigned arithmetic. For example, -12345
  // gives a=12345, with whole part "1" and decimals "2345", written "-1.2345". A scaled 5 pads to
  // "0.0005".
  const int64_t s = pValor.Scaled();
  const uint64_t a = s < 0 ? 0 - static_cast<uint64_t>(s) : static_cast<uint64_t>(s);
  std::string casas = std::to_string(a % 10000);
  casas.insert(0, 4 - casas.size(), '0');
  return (s < 0 ? "-" : "") + std::to_string(a / 10000) + "." + casas;
}

std::string Celula(double pValor) {
  char texto[32];
  // to_chars without a format gives the shortest text that reads back, so 0.5 gives "0.5" and 24.0
  // gives "24".
  const auto r = std::to_chars(texto, texto + sizeof texto, pValor);
  return std::string(texto, r.ptr);
}

std::set<std::string, std::less<>> TiposEsperados() {
  std::set<std::string, std::less<>> tipos;
  for (const auto& [tipo, linhas] : Todos().tipos) tipos.insert(tipo);
  return tipos;
}

bool LevantaDaCelula(std::string_view pCelula, std::optional<std::string>& pMensagem) {
  // A bare "raises" clears the message, so only the exception type is checked.
  if (pCelula == "raises") {
    pMensagem.reset();
    return true;
  }
  std::string texto;
  // Skips the seven characters of "raises " and needs the rest quoted, so raises "x" gives x.
  if (!pCelula.starts_with("raises ") || !TextoDaCelula(pCelula.substr(7), texto)) return false;
  pMensagem = texto;
  return true;
}

bool CelulaEmAberto(std::string_view pCelula) {
  return pCelula == "not fixed" || pCelula == "not defined" ||
         pCelula == "see Left to the implementer";
}

ValorEnum FalhaDoTipo(const std::string& pTipo, const std::string& pFalha,
                      const std::string& pSufixo) {
  // The lambda copies type and message, so the failure can be reported after the caller's strings
  // are gone.
  return {pTipo + "_" + pSufixo, [pTipo, pFalha] { ADD_FAILURE() << pTipo << ": " << pFalha; }};
}

// KWUEnumeradoresEsperadosTest.cpp instantiates this one test with the values of every theme.
TEST_P(TodoValorEnum, ConvertsToItsCodesAndBack) { GetParam().verifica(); }
// A file of expected rows that does not read gives no values at all, so that
// its one test reports it alone; a type that no theme registers fails a test of
// its own (KWUEnumeradoresEsperadosTest.cpp).
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(TodoValorEnum);

}  // namespace marvex::testing
