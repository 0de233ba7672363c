#pragma once
// The family's JSON values and TJSONUtil, the one place through which the
// family's readers and writers build and read them.
//
// A JSON value is a TJSONValue (nlohmann::ordered_json: members keep their
// order). TJSONObject and TJSONArray name the same type where a value is
// expected to hold an object or an array. Three rules of the family differ
// from the library's defaults, so values are made and read through the
// functions below, never through the library's own parse() and dump():
//
// - An object may hold a name twice, in its order; the first pair of a name
//   is the one every look-up finds (find(), operator[] and the readers).
// - A number keeps its text exactly as written ("1.50" stays "1.50"). It is
//   held as a number text (see JSONNumber); IsJSONNumber and JSONText answer
//   for it and for the library's own numbers alike. Do not ask is_number()
//   or get<int>() of a value that was parsed or built here.
// - Text is written as the family's peers write it: integers without a
//   fraction, other numbers with at most 15 significant digits, and a string
//   that is not valid UTF-8 has its bad bytes replaced by U+FFFD.
//
// Strings hold UTF-8. Values are owned by value; a reader that hands back a
// member of an object (GetObj, GetValue) answers a pointer into that object,
// valid while the object is unchanged. A missing object is a null pointer.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/KWUPropriedades.h"
#include "platform/Currency.h"
#include "platform/DateTime.h"
#include "platform/Types.h"

namespace marvex {

using TJSONValue = nlohmann::ordered_json;
using TJSONObject = TJSONValue;
using TJSONArray = TJSONValue;
using TStringList = std::vector<std::string>;

// The parsed value of a JSON text, or nothing when the text is not one JSON
// value (blanks around it allowed). A name given twice keeps both pairs, the
// first one counting; numbers keep their text (but for "-0", read as "0");
// bytes that are not UTF-8 are read as U+FFFD. Nesting deeper than 512
// levels is refused as not JSON. A number beyond the range of a double
// (1e999, 400 digits) is JSON all the same, as RFC 8259 reads it, and keeps
// its text: only a reader that wants it as a number fails on it.
std::optional<TJSONValue> ParseJSON(std::string_view pTexto);

// The compact JSON text of a value, as the family's peers write it.
std::string ToJSONString(const TJSONValue& pValor);

// A JSON number holding `pTexto` as its text, which must be a JSON number.
TJSONValue JSONNumber(std::string pTexto);
// JSON numbers written as the family writes them: integers in decimal
// digits; other values with at most 15 significant digits, no trailing
// zeros, in exponent form ("1E15", "1.5E-7") only when very large or small.
// A double that is not finite gives JSON null.
TJSONValue JSONNumber(Int64 pValor);
TJSONValue JSONNumber(double pValor);

// True for a number text and for a number of the library.
bool IsJSONNumber(const TJSONValue& pValor);
// The text of a number (as written) or of a string (its characters);
// nothing for every other kind.
std::optional<std::string> JSONText(const TJSONValue& pValor);

class TJSONUtil {
 public:
  TJSONUtil() = delete;

  // --- Writers: each answers a new value. ---

  // JSON null when `pUsaNull` and the trimmed text is empty; otherwise the
  // text (CR LF pairs first written as "\n" when `pTrataQuebra`), passed
  // through the character filter, as a JSON string.
  static TJSONValue SetStr(const std::string& pStr, bool pTrataQuebra, bool pUsaNull);
  // An array of SetStr(line, pTrataQuebra, false), one per line.
  static TJSONArray SetStrList(const TStringList& pStrList, bool pTrataQuebra);
  // JSON null for 0 when `pUsaNull`, else the number.
  static TJSONValue SetInt(Integer pInt, bool pUsaNull);
  static TJSONValue SetInt64(Int64 pInt, bool pUsaNull);
  static TJSONValue SetCurr(Currency pNum, bool pUsaNull);
  static TJSONValue SetDoub(double pNum, bool pUsaNull);
  static TJSONValue SetBool(bool pBoo);
  // "0000-00-00 00:00:00" for the zero date when `pTrataZero`; otherwise the
  // date written by `pFormat` (see platform::FormatDateTime), as a string.
  static TJSONValue SetDateTime(TDateTime pDat, const std::string& pFormat, bool pTrataZero);
  // The enciphered text (Base64) as a JSON string; "" stays "".
  static TJSONValue SetCript(const std::string& pStr);
  // A copy of the JSON value `pObj`; when it is missing, JSON null with
  // `pUsaNull`, else an empty object.
  static TJSONValue SetObj(const TJSONValue* pObj, bool pUsaNull);
  // A record's fields as an object, one pair per published property by its
  // name: numbers, Booleans, texts as they are, dates as UTC ISO 8601 text
  // ("2024-03-01T17:05:09.000Z"). A missing record: as above.
  template <TRegistroPublicado T>
  static TJSONValue SetObj(const T* pObj, bool pUsaNull);
  static TJSONValue SetNull();

  // --- Readers. ---
  // The value is looked up under `pParametro`, then its lower-case form,
  // then its upper-case form (ASCII letters only); under each form the first
  // pair of that name is taken when it is of an accepted kind, else the next
  // form is tried. A missing object or no such pair gives `pDefault`. Any
  // failure on the way (a number that does not fit, a cipher that does not
  // decipher) raises Exception "Erro ao acessar o valor do parametro "<name>"".

  // Strings and numbers (their text), through the character filter; with
  // `pTrataQuebra` every "\n" becomes CR LF. `pDefault` is treated alike.
  static std::string GetStr(const TJSONObject* pJSONObject, const std::string& pParametro,
                            const std::string& pDefault, bool pTrataQuebra);
  // An array: a new list, one line per element (a string's characters, any
  // other element's JSON text), treated as GetStr does; `pDefault` as given
  // when there is no array.
  static std::optional<TStringList> GetStrList(const TJSONObject* pJSONObject,
                                               const std::string& pParametro,
                                               std::optional<TStringList> pDefault,
                                               bool pTrataQuebra);
  // An object member, or null. Its error message ends with a full stop.
  static const TJSONObject* GetObj(const TJSONObject* pJSONObject, const std::string& pParametro);
  // A member of any kind, or null; a missing object raises the error.
  static const TJSONValue* GetValue(const TJSONObject* pJSONObject, const std::string& pParametro);
  // Numbers whose text is an integer of the type's range.
  static Integer GetInt(const TJSONObject* pJSONObject, const std::string& pParametro,
                        Integer pDefault);
  static Int64 GetInt64(const TJSONObject* pJSONObject, const std::string& pParametro,
                        Int64 pDefault);
  // Numbers, to the nearest currency value (GetCurr) or double (GetDoub). A
  // number too small for a double (1E-400) reads as 0; one beyond a double's
  // or the currency's range raises the error.
  static Currency GetCurr(const TJSONObject* pJSONObject, const std::string& pParametro,
                          Currency pDefault);
  static double GetDoub(const TJSONObject* pJSONObject, const std::string& pParametro,
                        double pDefault);
  // True under any of the three forms wins over false under any.
  static bool GetBool(const TJSONObject* pJSONObject, const std::string& pParametro, bool pDefault);
  // A date text read by the regional settings ("dd/mm/yyyy hh:nn:ss"). When
  // that gives 0 and the text has "-" but no "/", it is read by its fixed
  // positions as "yyyy-mm-dd hh:nn:ss"; a text that is no date gives `pDefault`.
  static TDateTime GetDateTime(const TJSONObject* pJSONObject, const std::string& pParametro,
                               TDateTime pDefault);
  // Strings and numbers, deciphered (not filtered).
  static std::string GetCript(const TJSONObject* pJSONObject, const std::string& pParametro,
                              const std::string& pDefault);

  // --- Text. ---

  // The characters the filter keeps, in their fixed order (UTF-8).
  static std::string GetCaracteresValidos();
  // The 8-bit (Windows-1252) text with every character outside that list
  // dropped.
  static std::string LimpaString(const std::string& cStr);

  // --- Objects and arrays. ---

  // A new object with one pair per published property of the record:
  // integers as numbers; floating-point numbers, dates and money as currency
  // numbers; Booleans as true or false; everything else (texts, enumerations,
  // 64-bit integers) as filtered text. A value outside the currency range
  // raises EConvertError.
  template <TRegistroPublicado T>
  static TJSONObject ToJSONObject(const T& pObjeto);
  // ParseJSON of the text reduced to 7-bit ASCII (accented letters lose the
  // accent, other characters become "?"); nothing when it is not JSON.
  static std::optional<TJSONValue> ParseJSONValue(const std::string& pStrJson);
  // Removes the first pair named `pName`, then the first named by its
  // lower-case form, then by its upper-case form, each when present.
  static void RemovePair(TJSONObject& pJSONObject, const std::string& pName);
  static TJSONObject NewJSONObjet();
  static TJSONArray NewJSONObjetList();
  // Appends the pair; a name already present is kept too, the first counting.
  static void Add(TJSONObject& pJSONObjet, const std::string& pChave, TJSONValue pValor);
  // Appends the element.
  static void Add(TJSONArray& pJSONObjetList, TJSONValue pValor);
  // An array of the lines as JSON strings, unfiltered.
  static TJSONArray GetJSONArrayFromStringList(const TStringList& AStringList);
  // Adds an array of the texts, unfiltered, under `name`; any failure is
  // swallowed and leaves `jsonObj` without the pair.
  static void AddArrayStr(TJSONObject& jsonObj, const std::string& name,
                          const std::vector<std::string>& values) noexcept;
  // True for a missing value, JSON null and the empty string; an empty
  // object or array is not empty.
  static bool Vazio(const TJSONValue* pJSONObject);

 private:
  static TJSONValue ValorPropriedade(const TValorPropriedade& pValor);
  static TJSONValue CampoRegistro(const TValorPropriedade& pValor);
};

template <TRegistroPublicado T>
TJSONValue TJSONUtil::SetObj(const T* pObj, bool pUsaNull) {
  if (pObj == nullptr) return pUsaNull ? SetNull() : NewJSONObjet();
  TJSONObject result = NewJSONObjet();
  for (const TPropriedade<T>& propriedade : T::Propriedades())
    Add(result, propriedade.Nome, CampoRegistro(propriedade.Ler(*pObj)));
  return result;
}

template <TRegistroPublicado T>
TJSONObject TJSONUtil::ToJSONObject(const T& pObjeto) {
  TJSONObject result = NewJSONObjet();
  for (const TPropriedade<T>& propriedade : T::Propriedades())
    Add(result, propriedade.Nome, ValorPropriedade(propriedade.Ler(pObjeto)));
  return result;
}

}  // namespace marvex
