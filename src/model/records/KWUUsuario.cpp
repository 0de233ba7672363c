#include "model/records/KWUUsuario.h"

#include "platform/Exception.h"
#include "platform/Utf8Copy.h"

namespace marvex {

namespace {

// The JSON form after "Chave", in the order the middleware writes it.
struct CampoJSON {
  const char* chave;
  std::string TUsuario::*campo;
};

constexpr CampoJSON kCamposJSON[] = {
    {"Filial", &TUsuario::Filial},
    {"Codigo", &TUsuario::Codigo},
    {"Nome", &TUsuario::Nome},
    {"Apelido", &TUsuario::Apelido},
    {"Permissoes", &TUsuario::Permissoes},
    {"Senha", &TUsuario::Senha},
    {"CodigoExterno", &TUsuario::CodigoExterno},
    {"EMail", &TUsuario::EMail},
};

bool Ausente(const TJSONValue* pValor) { return pValor == nullptr || pValor->is_null(); }

}  // namespace

std::unique_ptr<TUsuario> TUsuario::Clone() const {
  auto clone = std::make_unique<TUsuario>(Chave());
  clone->Apelido = Apelido;
  clone->Nome = Nome;
  clone->Permissoes = Permissoes;
  clone->Senha = Senha;
  clone->CodigoExterno = CodigoExterno;
  clone->EMail = EMail;
  clone->SigNat = SigNat;
  return clone;
}

std::span<const TPropriedade<TUsuario>> TUsuario::Propriedades() {
  using P = TTabelaPropriedades<TUsuario>;
  static constexpr TPropriedade<TUsuario> kTabela[] = {
      P::Campo<&TUsuario::Filial>("Filial"),
      P::Campo<&TUsuario::Codigo>("Codigo"),
      P::Campo<&TUsuario::Nome>("Nome"),
      P::Campo<&TUsuario::Apelido>("Apelido"),
      P::Campo<&TUsuario::Permissoes>("Permissoes"),
      P::Campo<&TUsuario::Senha>("Senha"),
      P::Campo<&TUsuario::CodigoExterno>("CodigoExterno"),
      P::Campo<&TUsuario::EMail>("EMail"),
      P::Campo<&TUsuario::SigNat>("SigNat"),
      P::Computada<&TUsuario::RegistroAtivo>("RegistroAtivo"),
      TMarvexObject::PropriedadeChave<TUsuario>(),
  };
  return kTabela;
}

std::string TUsuarioHelper::MontaChave(const std::string& pFilusu, const std::string& pCodusu) {
  return pFilusu.empty() ? std::string() : pFilusu + pCodusu;
}

std::string TUsuarioHelper::ExtraiFilusuDaChave(const std::string& pChave) {
  return platform::Utf8Copy(pChave, 1, 3);
}

std::string TUsuarioHelper::ExtraiCodusuDaChave(const std::string& pChave) {
  return platform::Utf8Copy(pChave, 4, 99);
}

std::unique_ptr<TUsuario> TUsuarioHelper::fromJSON(const TJSONObject* pJsonObj) {
  if (Ausente(pJsonObj)) return nullptr;
  // The value's text stays out of the message: it may hold a password.
  if (!pJsonObj->is_object()) throw Exception("O usuário deve ser um objeto JSON.");
  auto usuario = std::make_unique<TUsuario>(TJSONUtil::GetStr(pJsonObj, "Chave", "", false));
  for (const CampoJSON& campo : kCamposJSON)
    (*usuario).*campo.campo = TJSONUtil::GetStr(pJsonObj, campo.chave, "", false);
  return usuario;
}

std::optional<TUsuarioList> TUsuarioHelper::fromJSONArray(const TJSONArray* pJsonArr) {
  if (Ausente(pJsonArr)) return std::nullopt;
  if (!pJsonArr->is_array()) throw Exception("A lista de usuários deve ser um array JSON.");
  TUsuarioList lista;
  std::size_t posicao = 0;
  for (const TJSONValue& elemento : *pJsonArr) {
    if (!elemento.is_null() && !elemento.is_object())
      throw Exception("O elemento " + std::to_string(posicao) +
                      " da lista de usuários não é um objeto JSON.");
    if (std::unique_ptr<TUsuario> usuario = fromJSON(&elemento))
      lista.push_back(std::move(usuario));
    ++posicao;
  }
  return lista;
}

std::optional<TJSONObject> TUsuarioHelper::toJSON(const TUsuario* pObject) {
  if (pObject == nullptr) return std::nullopt;
  TJSONObject objeto = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(objeto, "Chave", TJSONUtil::SetStr(pObject->Chave(), false, false));
  for (const CampoJSON& campo : kCamposJSON)
    TJSONUtil::Add(objeto, campo.chave, TJSONUtil::SetStr((*pObject).*campo.campo, false, false));
  return objeto;
}

std::optional<TJSONArray> TUsuarioHelper::toJSON(const TUsuarioList* pList) {
  if (pList == nullptr) return std::nullopt;
  TJSONArray array = TJSONUtil::NewJSONObjetList();
  for (const std::unique_ptr<TUsuario>& usuario : *pList)
    if (usuario) TJSONUtil::Add(array, *toJSON(usuario.get()));
  return array;
}

}  // namespace marvex
