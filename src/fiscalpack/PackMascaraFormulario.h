#pragma once
// The form reader of the failure log's masking: pairs "k=v" split at a
// separator, every key a sensible name (ChaveSensata); the value of a secret
// key becomes "***", any other value goes, its percent escapes read, through
// the carried-text rule (TMascarador::Valor) and is escaped again when masked.

#include <optional>
#include <string>
#include <string_view>

#include "fiscalpack/PackMascaraXML.h"

namespace marvex::mascara {

class TMascarador;

// A form's key or value, its percent escapes and "+" decoded.
std::string Decodificado(std::string_view pTexto);
// The same, in the text itself, which only shrinks: no second copy.
void DecodificaNoLugar(std::string& pTexto);

// The form `pTexto`, its pairs split at `pSeparador`, met at level `pNivel`;
// `pChavesSoltas`: a key may stand without "=" (a URL's query). Nothing when
// it is no form (no "=", a key that is no name); withheld when a value it
// carries is withheld. A text carried in a document (`pNivel` above 0) that
// is one URL (EhURL) is masked as a URL (OcultaURLCarregada), its query read as
// a form; it is no form when its host or path mention a secret.
std::optional<TMascara> OcultaFormulario(std::string_view pTexto, int pNivel, char pSeparador,
                                         bool pChavesSoltas, TMascarador& pMascarador);

}  // namespace marvex::mascara
