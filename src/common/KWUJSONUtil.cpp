#include "common/KWUJSONUtil.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <new>
#include <utility>

#include "common/KWUFuncoes.h"
#include "common/KWUSEGURDLL.h"
#include "platform/CodePage.h"
#include "platform/DateTimeFormat.h"
#include "platform/Exception.h"

namespace marvex {
namespace {

// The characters the filter keeps, in the order the family has always
// listed them (X before W; the backslashes and "fim" at the end are
// repeated on purpose, so that the list keeps its 163 characters).
constexpr std::string_view kCaracteresValidos =
    "ÁÀÃÂÄÉÈÊËÍÌÎÏÓÒÕÔÖÚÙÛÜÝÇÑ"
    " "
    "áàãâäéèêëíìîïóòõôöúùûüýçñ"
    "'\n\r"
    "ABCDEFGHIJKLMNOPQRSTUVXWYZ"
    "abcdefghijklmnopqrstuvxwyz"
    "1234567890"
    "-=´~[],.;/\\\"!@#$%¨&*()_+`^{}<>:?|¹²³£¢¬§ªº"
    "\\\\fim";

// The list as Windows-1252 bytes: every character of it lies in ASCII or in
// U+00A0..U+00FF, where the code page's byte is the code point itself.
struct TabelaFiltro {
  std::array<bool, 256> Mantem{};
  size_t Caracteres = 0;
  bool SoCodePage = true;
};

constexpr TabelaFiltro MontaTabela() {
  TabelaFiltro t;
  for (size_t i = 0; i < kCaracteresValidos.size(); ++t.Caracteres) {
    const auto b = static_cast<unsigned char>(kCaracteresValidos[i]);
    unsigned codigo = b;
    if (b >= 0x80) {  // two-byte UTF-8 sequence
      codigo = ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(kCaracteresValidos[i + 1]) & 0x3Fu);
      t.SoCodePage = t.SoCodePage && b >= 0xC2 && b <= 0xC3 && codigo >= 0xA0;
      i += 2;
    } else {
      ++i;
    }
    if (codigo < 256) t.Mantem[codigo] = true;
  }
  return t;
}

constexpr TabelaFiltro kFiltro = MontaTabela();
static_assert(kFiltro.Caracteres == 163, "the filter keeps 163 characters");
static_assert(kFiltro.SoCodePage, "every kept character has a Windows-1252 byte of its own");

std::string Substitui(std::string texto, std::string_view de, std::string_view para) {
  for (size_t pos = texto.find(de); pos != std::string::npos;
       pos = texto.find(de, pos + para.size()))
    texto.replace(pos, de.size(), para);
  return texto;
}

// A Unicode text through the filter: to the code page, filtered, back.
std::string Limpa(const std::string& texto) {
  return platform::AnsiToUtf8(TJSONUtil::LimpaString(platform::Utf8ToAnsi(texto)));
}

std::string TrataLeitura(const std::string& texto, bool trataQuebra) {
  const std::string limpo = Limpa(texto);
  return trataQuebra ? Substitui(limpo, "\\n", "\r\n") : limpo;
}

// The three forms a key is looked for under, in order: as given, in lower
// case, in upper case.
std::array<std::string, 3> FormasDaChave(const std::string& nome) {
  return {nome, platform::AsciiLowerCase(nome), platform::AsciiUpperCase(nome)};
}

// The value under the first of the three key forms whose first pair is of an
// accepted kind.
template <class Aceita>
const TJSONValue* Procura(const TJSONObject* objeto, const std::string& nome, Aceita aceita) {
  if (objeto == nullptr || !objeto->is_object()) return nullptr;
  for (const std::string& forma : FormasDaChave(nome)) {
    const auto it = objeto->find(forma);
    if (it != objeto->end() && aceita(*it)) return &*it;
  }
  return nullptr;
}

bool ETexto(const TJSONValue& v) { return v.is_string() || IsJSONNumber(v); }

// Any failure of a reader becomes the family's one message naming the key.
template <class Leitura>
auto Protegido(const std::string& nome, Leitura leitura, const char* fim = "") {
  try {
    return leitura();
  } catch (const std::bad_alloc&) {
    // Says nothing of the value: a reader that ran out of memory must not
    // blame the document (the watchdog would count it against the middleware).
    throw;
  } catch (...) {
    throw Exception("Erro ao acessar o valor do parametro \"" + nome + "\"" + fim);
  }
}

template <class Inteiro>
Inteiro TextoParaInteiro(const std::string& texto) {
  Inteiro valor{};
  const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  if (erro != std::errc() || fim != texto.data() + texto.size())
    throw EConvertError("'" + texto + "' is not a valid integer value");
  return valor;
}

// Whether a JSON number text is below 1 in size: the place of its first
// significant digit plus its exponent, counted with a ceiling, since only
// the sign of the sum matters.
bool MenorQueUm(std::string_view texto) {
  constexpr Int64 kTeto = Int64{1} << 40;
  if (texto.starts_with('-')) texto.remove_prefix(1);
  const size_t fimMantissa = std::min(texto.find_first_of("eE"), texto.size());
  const std::string_view mantissa = texto.substr(0, fimMantissa);
  const size_t ponto = std::min(mantissa.find('.'), mantissa.size());
  const size_t primeiro = mantissa.find_first_of("123456789");
  if (primeiro == std::string_view::npos) return true;  // zero
  // 123.4 is 0.1234E3 and 0.0012 is 0.12E-2: the digits before the point,
  // less the zeros after it.
  Int64 ordem = primeiro < ponto
                    ? static_cast<Int64>(std::min<size_t>(ponto - primeiro, kTeto))
                    : -static_cast<Int64>(std::min<size_t>(primeiro - ponto - 1, kTeto));
  if (fimMantissa < texto.size()) {
    std::string_view expoente = texto.substr(fimMantissa + 1);
    const bool negativo = expoente.starts_with('-');
    if (negativo || expoente.starts_with('+')) expoente.remove_prefix(1);
    Int64 valor = 0;
    for (const char c : expoente) valor = std::min(valor * 10 + (c - '0'), kTeto);
    ordem += negativo ? -valor : valor;
  }
  return ordem <= 0;
}

// A number too small for a double reads as 0, as the parser read it; one
// too large is no double and fails.
double TextoParaDouble(const std::string& texto) {
  double valor = 0;
  const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  if (fim != texto.data() + texto.size() ||
      (erro != std::errc() && !(erro == std::errc::result_out_of_range && MenorQueUm(texto))))
    throw EConvertError("'" + texto + "' is not a valid floating point value");
  if (erro != std::errc()) return texto.starts_with('-') ? -0.0 : 0.0;
  return valor;
}

std::string TextoNumero(const TJSONValue& v) { return *JSONText(v); }

std::string DataIsoUtc(TDateTime local) {
  const DateTimeParts utc = UtcDateTimeParts(ToTimePoint(local));
  char texto[64];
  std::snprintf(texto, sizeof texto, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.Year, utc.Month,
                utc.Day, utc.Hour, utc.Minute, utc.Second, utc.Millisecond);
  return texto;
}

}  // namespace

// --- Writers ---

TJSONValue TJSONUtil::SetStr(const std::string& pStr, bool pTrataQuebra, bool pUsaNull) {
  if (pUsaNull && platform::Trim(pStr).empty()) return SetNull();
  return Limpa(pTrataQuebra ? Substitui(pStr, "\r\n", "\\n") : pStr);
}

TJSONArray TJSONUtil::SetStrList(const TStringList& pStrList, bool pTrataQuebra) {
  TJSONArray result = NewJSONObjetList();
  for (const std::string& linha : pStrList) Add(result, SetStr(linha, pTrataQuebra, false));
  return result;
}

TJSONValue TJSONUtil::SetInt(Integer pInt, bool pUsaNull) { return SetInt64(pInt, pUsaNull); }

TJSONValue TJSONUtil::SetInt64(Int64 pInt, bool pUsaNull) {
  if (pUsaNull && pInt == 0) return SetNull();
  return JSONNumber(pInt);
}

TJSONValue TJSONUtil::SetCurr(Currency pNum, bool pUsaNull) {
  if (pUsaNull && pNum.IsZero()) return SetNull();
  return JSONNumber(pNum.ToDouble());
}

TJSONValue TJSONUtil::SetDoub(double pNum, bool pUsaNull) {
  if (pUsaNull && pNum == 0) return SetNull();
  return JSONNumber(pNum);
}

TJSONValue TJSONUtil::SetBool(bool pBoo) { return pBoo; }

TJSONValue TJSONUtil::SetDateTime(TDateTime pDat, const std::string& pFormat, bool pTrataZero) {
  if (pTrataZero && pDat.IsZero()) return "0000-00-00 00:00:00";
  return platform::FormatDateTime(pFormat, pDat);
}

// The cipher works on the 8-bit bytes of a text, so that an accented secret
// gives the cipher text the family's other programs give.
TJSONValue TJSONUtil::SetCript(const std::string& pStr) {
  if (pStr.empty()) return "";
  return platform::AnsiToUtf8(CriptografaTexto(platform::Utf8ToAnsi(pStr)));
}

TJSONValue TJSONUtil::SetObj(const TJSONValue* pObj, bool pUsaNull) {
  if (pObj == nullptr) return pUsaNull ? SetNull() : NewJSONObjet();
  return *pObj;
}

TJSONValue TJSONUtil::SetNull() { return nullptr; }

// --- Readers ---

std::string TJSONUtil::GetStr(const TJSONObject* pJSONObject, const std::string& pParametro,
                              const std::string& pDefault, bool pTrataQuebra) {
  if (pJSONObject == nullptr) return pDefault;
  return Protegido(pParametro, [&] {
    const TJSONValue* valor = Procura(pJSONObject, pParametro, ETexto);
    return TrataLeitura(valor ? *JSONText(*valor) : pDefault, pTrataQuebra);
  });
}

std::optional<TStringList> TJSONUtil::GetStrList(const TJSONObject* pJSONObject,
                                                 const std::string& pParametro,
                                                 std::optional<TStringList> pDefault,
                                                 bool pTrataQuebra) {
  if (pJSONObject == nullptr) return pDefault;
  return Protegido(pParametro, [&]() -> std::optional<TStringList> {
    const TJSONValue* lista =
        Procura(pJSONObject, pParametro, [](const TJSONValue& v) { return v.is_array(); });
    if (lista == nullptr) return std::move(pDefault);
    TStringList result;
    for (const TJSONValue& elemento : *lista)
      result.push_back(TrataLeitura(
          elemento.is_string() ? *JSONText(elemento) : ToJSONString(elemento), pTrataQuebra));
    return result;
  });
}

const TJSONObject* TJSONUtil::GetObj(const TJSONObject* pJSONObject,
                                     const std::string& pParametro) {
  if (pJSONObject == nullptr) return nullptr;
  return Protegido(
      pParametro,
      [&] {
        return Procura(pJSONObject, pParametro, [](const TJSONValue& v) { return v.is_object(); });
      },
      ".");
}

const TJSONValue* TJSONUtil::GetValue(const TJSONObject* pJSONObject,
                                      const std::string& pParametro) {
  return Protegido(pParametro, [&] {
    if (pJSONObject == nullptr) throw Exception("no object");
    return Procura(pJSONObject, pParametro, [](const TJSONValue&) { return true; });
  });
}

Integer TJSONUtil::GetInt(const TJSONObject* pJSONObject, const std::string& pParametro,
                          Integer pDefault) {
  if (pJSONObject == nullptr) return pDefault;
  return Protegido(pParametro, [&] {
    const TJSONValue* valor = Procura(pJSONObject, pParametro, IsJSONNumber);
    return valor ? TextoParaInteiro<Integer>(TextoNumero(*valor)) : pDefault;
  });
}

Int64 TJSONUtil::GetInt64(const TJSONObject* pJSONObject, const std::string& pParametro,
                          Int64 pDefault) {
  if (pJSONObject == nullptr) return pDefault;
  return Protegido(pParametro, [&] {
    const TJSONValue* valor = Procura(pJSONObject, pParametro, IsJSONNumber);
    return valor ? TextoParaInteiro<Int64>(TextoNumero(*valor)) : pDefault;
  });
}

Currency TJSONUtil::GetCurr(const TJSONObject* pJSONObject, const std::string& pParametro,
                            Currency pDefault) {
  if (pJSONObject == nullptr) return pDefault;
  return Protegido(pParametro, [&] {
    const TJSONValue* valor = Procura(pJSONObject, pParametro, IsJSONNumber);
    return valor ? Currency::FromDouble(TextoParaDouble(TextoNumero(*valor))) : pDefault;
  });
}

double TJSONUtil::GetDoub(const TJSONObject* pJSONObject, const std::string& pParametro,
                          double pDefault) {
  if (pJSONObject == nullptr) return pDefault;
  return Protegido(pParametro, [&] {
    const TJSONValue* valor = Procura(pJSONObject, pParametro, IsJSONNumber);
    return valor ? TextoParaDouble(TextoNumero(*valor)) : pDefault;
  });
}

bool TJSONUtil::GetBool(const TJSONObject* pJSONObject, const std::string& pParametro,
                        bool pDefault) {
  if (pJSONObject == nullptr) return pDefault;
  return Protegido(pParametro, [&] {
    // Every form is searched for true before any for false.
    if (Procura(pJSONObject, pParametro, [](const TJSONValue& v) { return v == true; }))
      return true;
    if (Procura(pJSONObject, pParametro, [](const TJSONValue& v) { return v == false; }))
      return false;
    return pDefault;
  });
}

TDateTime TJSONUtil::GetDateTime(const TJSONObject* pJSONObject, const std::string& pParametro,
                                 TDateTime pDefault) {
  if (pJSONObject == nullptr) return pDefault;
  return Protegido(pParametro, [&] {
    const std::string texto = GetStr(pJSONObject, pParametro, "", false);
    TDateTime result = pDefault;
    TDateTime lida;
    const std::string aparado = platform::Trim(texto);
    if (!aparado.empty() && platform::TryStrToDateTime(aparado, lida)) result = lida;
    if (!result.IsZero()) return result;
    // A "yyyy-mm-dd" text, which the regional settings do not read, still
    // gives its date when the caller's default is no date.
    if (texto.find('/') != std::string::npos || texto.find('-') == std::string::npos) return result;
    try {
      return StrParaDateTime(texto);
    } catch (const Exception&) {
      return pDefault;
    }
  });
}

std::string TJSONUtil::GetCript(const TJSONObject* pJSONObject, const std::string& pParametro,
                                const std::string& pDefault) {
  if (pJSONObject == nullptr) return pDefault;
  // A cipher text that does not decipher raises: it is never taken for the
  // secret itself.
  return Protegido(pParametro, [&] {
    const TJSONValue* valor = Procura(pJSONObject, pParametro, ETexto);
    if (valor == nullptr) return pDefault;
    return platform::AnsiToUtf8(DescriptografaTexto(platform::Utf8ToAnsi(*JSONText(*valor))));
  });
}

// --- Text ---

std::string TJSONUtil::GetCaracteresValidos() { return std::string(kCaracteresValidos); }

std::string TJSONUtil::LimpaString(const std::string& cStr) {
  std::string result;
  result.reserve(cStr.size());
  for (const char c : cStr)
    if (kFiltro.Mantem[static_cast<unsigned char>(c)]) result += c;
  return result;
}

// --- Objects and arrays ---

std::optional<TJSONValue> TJSONUtil::ParseJSONValue(const std::string& pStrJson) {
  return ParseJSON(platform::Utf8ToAscii(pStrJson));
}

void TJSONUtil::RemovePair(TJSONObject& pJSONObject, const std::string& pName) {
  if (!pJSONObject.is_object()) return;
  auto& pares = pJSONObject.get_ref<TJSONValue::object_t&>();
  for (const std::string& forma : FormasDaChave(pName))
    pares.erase(forma);  // the first pair of that name, when there is one
}

TJSONObject TJSONUtil::NewJSONObjet() { return TJSONValue::object(); }

TJSONArray TJSONUtil::NewJSONObjetList() { return TJSONValue::array(); }

void TJSONUtil::Add(TJSONObject& pJSONObjet, const std::string& pChave, TJSONValue pValor) {
  if (!pJSONObjet.is_object()) throw Exception("Add: o destino não é um objeto JSON");
  pJSONObjet.get_ref<TJSONValue::object_t&>().emplace_back(pChave, std::move(pValor));
}

void TJSONUtil::Add(TJSONArray& pJSONObjetList, TJSONValue pValor) {
  if (!pJSONObjetList.is_array()) throw Exception("Add: o destino não é uma lista JSON");
  pJSONObjetList.get_ref<TJSONValue::array_t&>().push_back(std::move(pValor));
}

TJSONArray TJSONUtil::GetJSONArrayFromStringList(const TStringList& AStringList) {
  TJSONArray result = NewJSONObjetList();
  for (const std::string& linha : AStringList) Add(result, linha);
  return result;
}

void TJSONUtil::AddArrayStr(TJSONObject& jsonObj, const std::string& name,
                            const std::vector<std::string>& values) noexcept {
  try {
    Add(jsonObj, name, GetJSONArrayFromStringList(values));
  } catch (...) {
    // Whatever fails leaves the object as it was; the caller is not told.
  }
}

bool TJSONUtil::Vazio(const TJSONValue* pJSONObject) {
  if (pJSONObject == nullptr || pJSONObject->is_null()) return true;
  return pJSONObject->is_string() && pJSONObject->get_ref<const std::string&>().empty();
}

// --- Records ---

TJSONValue TJSONUtil::ValorPropriedade(const TValorPropriedade& pValor) {
  struct Visitante {
    TJSONValue operator()(Integer v) const { return SetInt(v, false); }
    // A 64-bit integer is written as its digits in a string, as the family's
    // records have always published it.
    TJSONValue operator()(Int64 v) const { return SetStr(std::to_string(v), false, false); }
    TJSONValue operator()(double v) const { return SetCurr(Currency::FromDouble(v), false); }
    TJSONValue operator()(Currency v) const { return SetCurr(v, false); }
    TJSONValue operator()(TDateTime v) const {
      return SetCurr(Currency::FromDouble(v.Value), false);
    }
    TJSONValue operator()(bool v) const { return SetBool(v); }
    TJSONValue operator()(const std::string& v) const { return SetStr(v, false, false); }
  };
  return std::visit(Visitante{}, pValor);
}

TJSONValue TJSONUtil::CampoRegistro(const TValorPropriedade& pValor) {
  struct Visitante {
    TJSONValue operator()(Integer v) const { return JSONNumber(Int64{v}); }
    TJSONValue operator()(Int64 v) const { return JSONNumber(v); }
    TJSONValue operator()(double v) const { return JSONNumber(v); }
    TJSONValue operator()(Currency v) const { return JSONNumber(v.ToDouble()); }
    TJSONValue operator()(TDateTime v) const { return DataIsoUtc(v); }
    TJSONValue operator()(bool v) const { return v; }
    TJSONValue operator()(const std::string& v) const { return v; }
  };
  return std::visit(Visitante{}, pValor);
}

}  // namespace marvex
