#pragma once
// The secret-word matcher of the failure log's masking: whether a name names
// a secret, whether a member names a pair's field, and whether plain text
// mentions a secret. Names are compared by their word parts (camelCase,
// snake_case, kebab-case, digits; accents and letter case ignored, a
// decomposed letter read as its composed one, a full-width one as ASCII),
// never by substrings. Time linear in the length of the name or text.

#include <string_view>

namespace marvex {

// Whether a name names a secret. "senhaAtual", "client_secret", "X-Api-Key",
// "chavePrivada", "cvv2", "userpass", "pincode", "accessKey" and "certBase64"
// name secrets; "chaveAcesso", "chNFe", "dhAutorizacao", "NFeAutorizacao4",
// "cAut", "authorizationCode", "passo" and "bypass" do not. A name such as
// "X-Authorization" is no secret by itself: its value is, when it is one
// (TextoSuspeito).
bool NomeSecreto(std::string_view pNome);

namespace mascara {

// Whether a member names the field of a name and value pair
// ({"nome":"senha","valor":"..."}): nome, name, key, campo, id..., or two
// words, what is named and the word that names it ("paramName", "nomeCampo").
bool NomeDeCampo(std::string_view pChave);

// Whether plain text may hold a secret: it mentions one ("senha: x"), holds a
// URL's user and password ("https://admin:x@host", "admin:x@proxy"), or is an
// Authorization header's value ("Basic dXNlcjp4", "Bearer x"); as it is
// written, or with its percent escapes read (up to three times). One bare
// name ("password" as a grant type, a pair's field name) does not.
bool TextoSuspeito(std::string_view pTexto);

}  // namespace mascara
}  // namespace marvex
