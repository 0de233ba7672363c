#pragma once
// The family's form of a middleware service answer (TAPIResult): a control
// part (TControle: message, result code, error flag) and a content part
// (TConteudo: typed values and one free-form JSON value), with their JSON
// forms. The marker "**ABORTE**" inside a message flags an error that must
// abort the caller's operation; reading removes it from the message.
//
// JSON form of an answer, optionally wrapped in a member "result":
//   {"controle": {"err": Boolean, "cod": code text, "msg": text},
//    "conteudo": {"int": n, "str": text, "curr": n, "bool": Boolean,
//                 "date": "dd/mm/yyyy hh:nn:ss", "livre": any object}}

#include <memory>
#include <optional>
#include <string>

#include "common/KWUJSONUtil.h"
#include "model/enum/KWUEnumeradores.h"
#include "platform/Currency.h"
#include "platform/DateTime.h"
#include "platform/Exception.h"
#include "platform/Types.h"

namespace marvex {

// The text that flags an error the caller must abort on.
inline constexpr char kMarcadorAborte[] = "**ABORTE**";

// A member that an answer must hold as an object holds another JSON kind.
class EInvalidCast : public Exception {
 public:
  EInvalidCast() : Exception("Invalid class typecast") {}
};

class TControle {
 public:
  const std::string& Msg() const { return FMsg; }
  void Msg(const std::string& value) { FMsg = value; }
  TEnumAPIResultCod Cod() const { return FCod; }
  void Cod(TEnumAPIResultCod value) { FCod = value; }
  bool Err() const { return FErr; }
  void Err(bool value) { FErr = value; }

 private:
  std::string FMsg;
  TEnumAPIResultCod FCod = TEnumAPIResultCod::TEnumAPIResultCodNaoDefinido;
  bool FErr = false;
};

class TConteudo {
 public:
  // The free-form value, or null when there is none. The content part holds
  // its own copy, so it stays valid after the JSON it was read from is gone.
  const TJSONValue* Livre() const { return FLivre ? &*FLivre : nullptr; }
  void Livre(std::optional<TJSONValue> value) { FLivre = std::move(value); }
  TDateTime Date() const { return FDate; }
  void Date(TDateTime value) { FDate = value; }
  Int64 Int() const { return FInt; }
  void Int(Int64 value) { FInt = value; }
  const std::string& Str() const { return FStr; }
  void Str(const std::string& value) { FStr = value; }
  bool Bool() const { return FBool; }
  void Bool(bool value) { FBool = value; }
  Currency Curr() const { return FCurr; }
  void Curr(Currency value) { FCurr = value; }

 private:
  std::optional<TJSONValue> FLivre;
  TDateTime FDate;
  Int64 FInt = 0;
  std::string FStr;
  bool FBool = false;
  Currency FCurr;
  Int64 FInt64 = 0;  // kept with the record's layout; no property, not in the JSON form
};

class TAPIResult {
 public:
  // Both parts present and empty: no error, code not defined, no message.
  TAPIResult();

  // The parts; never missing.
  TControle& Controle() { return *FControle; }
  const TControle& Controle() const { return *FControle; }
  TConteudo& Conteudo() { return *FConteudo; }
  const TConteudo& Conteudo() const { return *FConteudo; }

  // Replace a part, taking ownership of the new one; a missing one leaves a
  // fresh, empty part.
  void SetObjControle(std::unique_ptr<TControle> Value);
  void SetObjConteudo(std::unique_ptr<TConteudo> Value);

 private:
  std::unique_ptr<TControle> FControle;
  std::unique_ptr<TConteudo> FConteudo;
};

class TControleHelper {
 public:
  TControleHelper() = delete;
  // "err", "cod" (the code text, or a number read as its text) and "msg"
  // with every marker removed.
  static std::unique_ptr<TControle> fromJSON(const TJSONObject& pJsonObj);
  // "err", "cod" ("" for a code not defined), "msg"; no marker is written.
  static TJSONObject toJSON(const TControle& pObject);
};

class TConteudoHelper {
 public:
  TConteudoHelper() = delete;
  // "int", "str", "curr", "bool", "date" and, with `pLeLivre`, a copy of the
  // object "livre".
  static std::unique_ptr<TConteudo> fromJSON(const TJSONObject& pJsonObj, bool pLeLivre);
  // "int", "str", "curr", "bool", "date" (a zero date as 30/12/1899
  // 00:00:00) and, with `pConverteLivre` and a free-form value, "livre".
  static TJSONObject toJSON(const TConteudo& pObject, bool pConverteLivre);
};

class TAPIResultHelper {
 public:
  TAPIResultHelper() = delete;
  // The answer in `pJsonObj`, or in its member "result" when it has one. An
  // answer without "controle" becomes a control part whose message is the
  // answer's whole JSON text without markers, an error exactly when that text
  // held a marker. The content part is read only with `pLeConteudo`. A
  // "result", "controle" or "conteudo" that is not an object raises
  // EInvalidCast; the readers' errors pass through.
  static std::unique_ptr<TAPIResult> fromJSON(const TJSONObject& pJsonObj, bool pLeConteudo);
  // {"controle": ...} and, with `pConverteConteudo`, "conteudo"; never
  // wrapped in "result".
  static TJSONObject toJSON(const TAPIResult& pObject, bool pConverteConteudo);
  // The value at "result", "conteudo", "livre" of the reply text `pJsonObj`
  // (any JSON kind); nothing when the text is not JSON or a member on the way
  // is missing or not an object. A reply that is JSON but not an object
  // raises EInvalidCast.
  static std::optional<TJSONValue> getConteudoLivreFromString(const std::string& pJsonObj);
};

}  // namespace marvex
