#pragma once
// The JSON reader of the failure log's masking: JSON as RFC 8259 has it (no
// comments, no unquoted or single-quoted keys, nothing after the value), up to
// kProfundidadeJSON levels deep, in one pass. The value of a secret key, and
// every other value of an object one of whose name-like members (nome, name,
// key, id, paramName...: NomeDeCampo) holds a secret name, becomes "***"; a
// string that is no secret goes through the carried-text rule
// (TMascarador::Valor).

#include <string_view>

#include "fiscalpack/PackMascaraXML.h"

namespace marvex::mascara {

class TMascarador;

constexpr int kProfundidadeJSON = 512;

// The JSON document `pTexto` met at level `pNivel`, written back as it came
// but for what is masked; withheld when it does not read whole (the reason
// gives the position), is deeper than kProfundidadeJSON or a string it carries
// is withheld.
TMascara OcultaJSON(std::string_view pTexto, int pNivel, TMascarador& pMascarador);

}  // namespace marvex::mascara
