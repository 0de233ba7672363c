#include "middleware/KWUAPIResult.h"

#include <string_view>

namespace marvex {
namespace {

constexpr char kFormatoData[] = "DD/MM/YYYY HH:NN:SS";

// Every marker removed, scanning left to right once: the text around a
// removed marker is not searched again.
std::string SemMarcador(const std::string& pTexto) {
  constexpr std::string_view marcador = kMarcadorAborte;
  std::string result;
  size_t de = 0;
  for (size_t achado; (achado = pTexto.find(marcador, de)) != std::string::npos;
       de = achado + marcador.size())
    result.append(pTexto, de, achado - de);
  result.append(pTexto, de);
  return result;
}

// The member `pNome` under its exact name, or null; when present it must be
// an object.
const TJSONObject* MembroObjeto(const TJSONObject& pObjeto, const char* pNome) {
  const auto it = pObjeto.find(pNome);
  if (it == pObjeto.end()) return nullptr;
  if (!it->is_object()) throw EInvalidCast();
  return &*it;
}

}  // namespace

TAPIResult::TAPIResult()
    : FControle(std::make_unique<TControle>()), FConteudo(std::make_unique<TConteudo>()) {}

void TAPIResult::SetObjControle(std::unique_ptr<TControle> Value) {
  FControle = Value ? std::move(Value) : std::make_unique<TControle>();
}

void TAPIResult::SetObjConteudo(std::unique_ptr<TConteudo> Value) {
  FConteudo = Value ? std::move(Value) : std::make_unique<TConteudo>();
}

std::unique_ptr<TControle> TControleHelper::fromJSON(const TJSONObject& pJsonObj) {
  auto result = std::make_unique<TControle>();
  result->Err(TJSONUtil::GetBool(&pJsonObj, "err", false));
  result->Cod(TEnum::APIResultCodFromStr(TJSONUtil::GetStr(&pJsonObj, "cod", "", false)));
  result->Msg(SemMarcador(TJSONUtil::GetStr(&pJsonObj, "msg", "", false)));
  return result;
}

TJSONObject TControleHelper::toJSON(const TControle& pObject) {
  TJSONObject result = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(result, "err", TJSONUtil::SetBool(pObject.Err()));
  TJSONUtil::Add(result, "cod",
                 TJSONUtil::SetStr(TEnum::APIResultCodToStr(pObject.Cod()), false, false));
  TJSONUtil::Add(result, "msg", TJSONUtil::SetStr(pObject.Msg(), false, false));
  return result;
}

std::unique_ptr<TConteudo> TConteudoHelper::fromJSON(const TJSONObject& pJsonObj, bool pLeLivre) {
  auto result = std::make_unique<TConteudo>();
  result->Int(TJSONUtil::GetInt64(&pJsonObj, "int", 0));
  result->Str(TJSONUtil::GetStr(&pJsonObj, "str", "", false));
  result->Curr(TJSONUtil::GetCurr(&pJsonObj, "curr", Currency()));
  result->Bool(TJSONUtil::GetBool(&pJsonObj, "bool", false));
  result->Date(TJSONUtil::GetDateTime(&pJsonObj, "date", TDateTime()));
  if (pLeLivre) {
    if (const TJSONObject* livre = TJSONUtil::GetObj(&pJsonObj, "livre")) result->Livre(*livre);
  }
  return result;
}

TJSONObject TConteudoHelper::toJSON(const TConteudo& pObject, bool pConverteLivre) {
  TJSONObject result = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(result, "int", TJSONUtil::SetInt64(pObject.Int(), false));
  TJSONUtil::Add(result, "str", TJSONUtil::SetStr(pObject.Str(), false, false));
  TJSONUtil::Add(result, "curr", TJSONUtil::SetCurr(pObject.Curr(), false));
  TJSONUtil::Add(result, "bool", TJSONUtil::SetBool(pObject.Bool()));
  TJSONUtil::Add(result, "date", TJSONUtil::SetDateTime(pObject.Date(), kFormatoData, false));
  if (pConverteLivre && pObject.Livre() != nullptr)
    TJSONUtil::Add(result, "livre", TJSONUtil::SetObj(pObject.Livre(), false));
  return result;
}

std::unique_ptr<TAPIResult> TAPIResultHelper::fromJSON(const TJSONObject& pJsonObj,
                                                       bool pLeConteudo) {
  if (!pJsonObj.is_object()) throw EInvalidCast();
  auto result = std::make_unique<TAPIResult>();
  const TJSONObject* resultado = MembroObjeto(pJsonObj, "result");
  const TJSONObject& resposta = resultado ? *resultado : pJsonObj;

  if (const TJSONObject* controle = MembroObjeto(resposta, "controle")) {
    result->SetObjControle(TControleHelper::fromJSON(*controle));
  } else {
    // An answer in another shape still reaches the caller: its whole text
    // becomes the message, and a marker anywhere in it makes it an error.
    const std::string texto = ToJSONString(resposta);
    auto controleTexto = std::make_unique<TControle>();
    controleTexto->Msg(SemMarcador(texto));
    controleTexto->Err(texto.find(kMarcadorAborte) != std::string::npos);
    result->SetObjControle(std::move(controleTexto));
  }

  if (pLeConteudo) {
    if (const TJSONObject* conteudo = MembroObjeto(resposta, "conteudo"))
      result->SetObjConteudo(TConteudoHelper::fromJSON(*conteudo, true));
  }
  return result;
}

TJSONObject TAPIResultHelper::toJSON(const TAPIResult& pObject, bool pConverteConteudo) {
  TJSONObject result = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(result, "controle", TControleHelper::toJSON(pObject.Controle()));
  if (pConverteConteudo)
    TJSONUtil::Add(result, "conteudo", TConteudoHelper::toJSON(pObject.Conteudo(), true));
  return result;
}

std::optional<TJSONValue> TAPIResultHelper::getConteudoLivreFromString(
    const std::string& pJsonObj) {
  const std::optional<TJSONValue> resposta = ParseJSON(pJsonObj);
  if (!resposta) return std::nullopt;
  if (!resposta->is_object()) throw EInvalidCast();
  const TJSONValue* atual = &*resposta;
  for (const char* nome : {"result", "conteudo", "livre"}) {
    if (!atual->is_object()) return std::nullopt;
    const auto it = atual->find(nome);
    if (it == atual->end()) return std::nullopt;
    atual = &*it;
  }
  return *atual;
}

}  // namespace marvex
