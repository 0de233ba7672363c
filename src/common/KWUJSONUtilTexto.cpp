// JSON text: the family's parser and writer, and numbers held as their text.
//
// nlohmann/json keeps a number as a binary double and forgets how it was
// written, and its parser lets the last of two equal names win. The family's
// peers keep a number's text ("1.50" reads back as "1.50") and let the first
// name count, so the parser below builds the values itself from the
// library's SAX events, and a number is held as its text in the one slot of
// a value that carries raw bytes: a binary value of subtype kNumero.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "common/KWUJSONUtil.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"

namespace marvex {
namespace {

constexpr TJSONValue::binary_t::subtype_type kNumero = 0x4E;  // 'N'
constexpr size_t kProfundidadeMaxima = 512;

bool IsNumberText(const TJSONValue& v) {
  return v.is_binary() && v.get_binary().has_subtype() && v.get_binary().subtype() == kNumero;
}

// The grammar of a JSON number: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsJSONNumberGrammar(std::string_view t) {
  size_t i = 0;
  auto digits = [&] {
    const size_t start = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    return i > start;
  };
  if (i < t.size() && t[i] == '-') ++i;
  if (i < t.size() && t[i] == '0')
    ++i;
  else if (!digits())
    return false;
  if (i < t.size() && t[i] == '.' && (++i, !digits())) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (!digits()) return false;
  }
  return i == t.size();
}

// The platform's general float format with 15 significant digits: fixed
// notation unless the decimal point would fall more than 15 places to the
// right of the first digit or more than 3 zeros to its left.
std::string FormatFloat(double value) {
  if (value == 0) return "0";
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.14e", value);  // -d.dddddddddddddde+XX
  const std::string text = buffer;
  const bool negative = text[0] == '-';
  const size_t ePos = text.find('e');
  std::string digits;
  for (size_t i = negative ? 1 : 0; i < ePos; ++i)
    if (text[i] != '.') digits += text[i];
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int exponent = std::atoi(text.c_str() + ePos + 1);
  const int point = exponent + 1;  // value = 0.d1d2... x 10^point
  const int count = static_cast<int>(digits.size());
  std::string out = negative ? "-" : "";
  if (point > 15 || point < -3) {
    out += digits[0];
    // Appended piece by piece: GCC 12 misreads `"x" + text` here as
    // overlapping copies and warns in optimised builds.
    if (count > 1) out.append(".").append(digits, 1);
    out.append("E").append(std::to_string(exponent));
  } else if (point <= 0) {
    out += "0." + std::string(static_cast<size_t>(-point), '0') + digits;
  } else if (point >= count) {
    out += digits + std::string(static_cast<size_t>(point - count), '0');
  } else {
    out += digits.substr(0, static_cast<size_t>(point)) + "." +
           digits.substr(static_cast<size_t>(point));
  }
  return out;
}

// A number the parser is given as 0: its place among the text's numbers
// (from 0) and its text as written.
struct TNumeroGrande {
  size_t Ordem;
  std::string Texto;
};

// Builds values from the parser's events. The stack holds the open arrays
// and objects; only the innermost one grows, so the addresses of the outer
// ones stay valid.
class Construtor {
 public:
  using number_integer_t = TJSONValue::number_integer_t;
  using number_unsigned_t = TJSONValue::number_unsigned_t;
  using number_float_t = TJSONValue::number_float_t;
  using string_t = TJSONValue::string_t;
  using binary_t = TJSONValue::binary_t;

  // `pGrandes`: the numbers the library was given as 0 in their place (see
  // TrocaNumerosGrandes), put back as they were written; may be null.
  explicit Construtor(const std::vector<TNumeroGrande>* pGrandes = nullptr) : grandes_(pGrandes) {}

  bool null() { return Poe(nullptr); }
  bool boolean(bool v) { return Poe(v); }
  bool number_integer(number_integer_t v) { return PoeNumero(std::to_string(v)); }
  bool number_unsigned(number_unsigned_t v) { return PoeNumero(std::to_string(v)); }
  bool number_float(number_float_t, const string_t& texto) { return PoeNumero(texto); }
  bool string(string_t& v) { return Poe(std::move(v)); }
  bool binary(binary_t&) { return false; }
  bool start_object(std::size_t) { return Abre(TJSONValue::object()); }
  bool start_array(std::size_t) { return Abre(TJSONValue::array()); }
  bool end_object() { return Fecha(); }
  bool end_array() { return Fecha(); }
  bool key(string_t& nome) {
    // Appended even when the name is already there: the first pair counts.
    auto& pares = abertos_.back()->get_ref<TJSONValue::object_t&>();
    pares.emplace_back(std::move(nome), nullptr);
    pendente_ = &pares.back().second;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const TJSONValue::exception& erro) {
    numeroAlemDoDouble_ = erro.id == kErroNumeroAlemDoDouble;
    return false;
  }

  TJSONValue Resultado() { return std::move(raiz_); }
  // Whether the text was refused for a number beyond a double's range alone.
  bool NumeroAlemDoDouble() const { return numeroAlemDoDouble_; }

 private:
  // The library's "number overflow parsing".
  static constexpr int kErroNumeroAlemDoDouble = 406;

  bool PoeNumero(const std::string& texto) {
    const size_t ordem = numeros_++;
    if (grandes_ != nullptr && proximoGrande_ < grandes_->size() &&
        (*grandes_)[proximoGrande_].Ordem == ordem)
      return Poe(JSONNumber((*grandes_)[proximoGrande_++].Texto));
    return Poe(JSONNumber(texto));
  }
  bool Poe(TJSONValue valor) {
    Coloca(std::move(valor));
    return true;
  }
  TJSONValue* Coloca(TJSONValue valor) {
    if (abertos_.empty()) {
      raiz_ = std::move(valor);
      return &raiz_;
    }
    TJSONValue& topo = *abertos_.back();
    if (topo.is_array()) {
      topo.get_ref<TJSONValue::array_t&>().push_back(std::move(valor));
      return &topo.get_ref<TJSONValue::array_t&>().back();
    }
    *pendente_ = std::move(valor);
    return pendente_;
  }
  bool Abre(TJSONValue vazio) {
    if (abertos_.size() >= kProfundidadeMaxima) return false;
    abertos_.push_back(Coloca(std::move(vazio)));
    return true;
  }
  bool Fecha() {
    abertos_.pop_back();
    return true;
  }

  TJSONValue raiz_;
  std::vector<TJSONValue*> abertos_;
  TJSONValue* pendente_ = nullptr;
  const std::vector<TNumeroGrande>* grandes_;
  size_t numeros_ = 0;
  size_t proximoGrande_ = 0;
  bool numeroAlemDoDouble_ = false;
};

// The text with each number that is beyond a double's range (or below it)
// written as 0, each such number's text and place among the text's numbers
// put in `pGrandes`. A number is every run of number characters that starts
// outside a string with a digit or "-": in a JSON text, exactly the numbers
// the parser meets, in the same order. Numbers below a double's range are
// given to the parser as 0 too, and put back as written, as the parser would
// have kept them.
std::string TrocaNumerosGrandes(std::string_view pTexto, std::vector<TNumeroGrande>& pGrandes) {
  static constexpr std::string_view kDoNumero = "0123456789+-.eE";
  std::string trocado;
  trocado.reserve(pTexto.size());
  size_t numeros = 0;
  for (size_t i = 0; i < pTexto.size();) {
    const char c = pTexto[i];
    size_t fim = i + 1;
    if (c == '"') {
      while (fim < pTexto.size() && pTexto[fim] != '"') fim += pTexto[fim] == '\\' ? 2 : 1;
      fim = std::min(fim + 1, pTexto.size());
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      while (fim < pTexto.size() && kDoNumero.find(pTexto[fim]) != std::string_view::npos) ++fim;
      const std::string_view numero = pTexto.substr(i, fim - i);
      double valor = 0;
      const auto [parou, erro] =
          std::from_chars(numero.data(), numero.data() + numero.size(), valor);
      const size_t ordem = numeros++;
      if (erro == std::errc::result_out_of_range && parou == numero.data() + numero.size() &&
          IsJSONNumberGrammar(numero)) {
        pGrandes.push_back({ordem, std::string(numero)});
        trocado += '0';
        i = fim;
        continue;
      }
    }
    trocado.append(pTexto.substr(i, fim - i));
    i = fim;
  }
  return trocado;
}

void EscreveTexto(std::string& out, const std::string& texto) {
  // Bytes that are not UTF-8 are replaced, so one bad byte never costs the
  // whole document.
  const std::string valido = platform::ValidUtf8(texto);
  out += '"';
  for (const char c : valido) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
          out += escape;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

void Escreve(std::string& out, const TJSONValue& v) {
  switch (v.type()) {
    case TJSONValue::value_t::object: {
      out += '{';
      bool primeiro = true;
      for (const auto& [nome, valor] : v.get_ref<const TJSONValue::object_t&>()) {
        if (!primeiro) out += ',';
        primeiro = false;
        EscreveTexto(out, nome);
        out += ':';
        Escreve(out, valor);
      }
      out += '}';
      break;
    }
    case TJSONValue::value_t::array: {
      out += '[';
      bool primeiro = true;
      for (const TJSONValue& elemento : v) {
        if (!primeiro) out += ',';
        primeiro = false;
        Escreve(out, elemento);
      }
      out += ']';
      break;
    }
    case TJSONValue::value_t::string: EscreveTexto(out, v.get_ref<const std::string&>()); break;
    case TJSONValue::value_t::boolean: out += v.get<bool>() ? "true" : "false"; break;
    default: {
      const std::optional<std::string> numero = IsJSONNumber(v) ? JSONText(v) : std::nullopt;
      out += numero ? *numero : "null";
    }
  }
}

}  // namespace

std::optional<TJSONValue> ParseJSON(std::string_view pTexto) {
  // The library refuses malformed UTF-8 in a string; the family reads each
  // bad byte as U+FFFD. The text is read as bytes, never widened.
  const std::string texto = platform::ValidUtf8(pTexto);
  Construtor construtor;
  if (TJSONValue::sax_parse(texto, &construtor)) return construtor.Resultado();
  // JSON sets no range on numbers, and the family keeps a number's text: one
  // beyond a double's range fails only the reader that wants it as a number.
  // The library refuses it, so it is read again with such numbers given to it
  // as 0 and their texts put back.
  if (!construtor.NumeroAlemDoDouble()) return std::nullopt;
  std::vector<TNumeroGrande> grandes;
  const std::string trocado = TrocaNumerosGrandes(texto, grandes);
  Construtor deNovo(&grandes);
  if (!TJSONValue::sax_parse(trocado, &deNovo)) return std::nullopt;
  return deNovo.Resultado();
}

std::string ToJSONString(const TJSONValue& pValor) {
  std::string out;
  Escreve(out, pValor);
  return out;
}

TJSONValue JSONNumber(std::string pTexto) {
  if (!IsJSONNumberGrammar(pTexto))
    throw Exception("Texto de número JSON inválido: \"" + pTexto + "\"");
  return TJSONValue::binary(TJSONValue::binary_t::container_type(pTexto.begin(), pTexto.end()),
                            kNumero);
}

TJSONValue JSONNumber(Int64 pValor) { return JSONNumber(std::to_string(pValor)); }

TJSONValue JSONNumber(double pValor) {
  if (!std::isfinite(pValor)) return nullptr;
  return JSONNumber(FormatFloat(pValor));
}

bool IsJSONNumber(const TJSONValue& pValor) {
  return IsNumberText(pValor) || pValor.is_number_integer() ||
         (pValor.is_number_float() && std::isfinite(pValor.get<double>()));
}

std::optional<std::string> JSONText(const TJSONValue& pValor) {
  if (pValor.is_string()) return pValor.get_ref<const std::string&>();
  if (IsNumberText(pValor)) {
    const auto& bytes = pValor.get_binary();
    return std::string(bytes.begin(), bytes.end());
  }
  if (pValor.is_number_unsigned()) return std::to_string(pValor.get<uint64_t>());
  if (pValor.is_number_integer()) return std::to_string(pValor.get<int64_t>());
  if (pValor.is_number_float() && std::isfinite(pValor.get<double>()))
    return FormatFloat(pValor.get<double>());
  return std::nullopt;
}

}  // namespace marvex
