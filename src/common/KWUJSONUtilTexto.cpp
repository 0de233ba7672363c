// JSON text: the family's parser and writer, and numbers held as their text.
//
// nlohmann/json keeps a number as a binary double and forgets how it was
// written, and its parser lets the last of two equal names win. The family's
// peers keep a number's text ("1.50" reads back as "1.50") and let the first
// name count, so the parser below builds the values itself from the
// library's SAX events, and a number is held as its text in the one slot of
// a value that carries raw bytes: a binary value of subtype kNumero.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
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

  bool null() { return Poe(nullptr); }
  bool boolean(bool v) { return Poe(v); }
  bool number_integer(number_integer_t v) { return Poe(JSONNumber(std::to_string(v))); }
  bool number_unsigned(number_unsigned_t v) { return Poe(JSONNumber(std::to_string(v))); }
  bool number_float(number_float_t, const string_t& texto) { return Poe(JSONNumber(texto)); }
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
  bool parse_error(std::size_t, const std::string&, const TJSONValue::exception&) { return false; }

  TJSONValue Resultado() { return std::move(raiz_); }

 private:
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
};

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
  if (!TJSONValue::sax_parse(texto, &construtor)) return std::nullopt;
  return construtor.Resultado();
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
