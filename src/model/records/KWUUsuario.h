#pragma once
// TUsuario: a user of the family's systems, and TUsuarioHelper, which builds
// and splits user keys and converts users to and from their JSON form.
//
// The JSON form carries the password in clear because the middleware expects
// it there. A user, its password and its JSON form are never written to a log
// line or an exception text.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/KWUJSONUtil.h"
#include "common/KWUPropriedades.h"
#include "model/records/KWUFilialCodigo.h"
#include "platform/Types.h"

namespace marvex {

// The key is the user's three-character branch code followed by the user code
// (TUsuarioHelper::MontaChave).
class TUsuario : public TFilialCodigo {
 public:
  using TFilialCodigo::TFilialCodigo;

  // A new user with the same key, Apelido, Nome, Permissoes, Senha,
  // CodigoExterno, EMail and SigNat; its Filial and Codigo are empty.
  std::unique_ptr<TUsuario> Clone() const;

  // True when SigNat is 0 or more.
  bool RegistroAtivo() const { return SigNat >= 0; }

  // Own fields: they need not agree with GetFilial and GetCodigo, which split
  // the key.
  std::string Filial;
  std::string Codigo;
  std::string Nome;
  std::string Apelido;  // nickname
  std::string Permissoes;
  std::string Senha;
  std::string CodigoExterno;  // code in an outside system
  std::string EMail;
  Integer SigNat = 0;  // status number; negative means inactive

  // Filial to RegistroAtivo in the order above, then Chave.
  static std::span<const TPropriedade<TUsuario>> Propriedades();
};

// A list of users that owns them.
using TUsuarioList = std::vector<std::unique_ptr<TUsuario>>;

class TUsuarioHelper {
 public:
  TUsuarioHelper() = delete;

  // `pFilusu` followed by `pCodusu`, neither padded nor trimmed; empty when
  // `pFilusu` is empty.
  static std::string MontaChave(const std::string& pFilusu, const std::string& pCodusu);
  // Characters 1 to 3 of the key.
  static std::string ExtraiFilusuDaChave(const std::string& pChave);
  // Characters 4 to 102 of the key.
  static std::string ExtraiCodusuDaChave(const std::string& pChave);

  // A new user read from the object's "Chave", "Filial", "Codigo", "Nome",
  // "Apelido", "Permissoes", "Senha", "CodigoExterno" and "EMail" (each key
  // as given, in lower case or in upper case; absent ones read as empty
  // texts); SigNat is 0. Nothing for a missing value or JSON null; a value of
  // another kind that is not an object raises Exception.
  static std::unique_ptr<TUsuario> fromJSON(const TJSONObject* pJsonObj);
  // One user per element, in order; an element that reads as nothing (JSON
  // null) is skipped. Nothing for a missing value or JSON null; a value that
  // is not an array, or an element that is neither an object nor null,
  // raises Exception.
  static std::optional<TUsuarioList> fromJSONArray(const TJSONArray* pJsonArr);

  // The nine keys above, in that order, each a JSON string (empty texts
  // included). Nothing for a missing user.
  static std::optional<TJSONObject> toJSON(const TUsuario* pObject);
  // An array of the users' objects in list order, null items left out.
  // Nothing for a missing list.
  static std::optional<TJSONArray> toJSON(const TUsuarioList* pList);
};

}  // namespace marvex
