#pragma once
// The multipart reader of the failure log's masking: a body as RFC 2046 and
// 7578 have it (preamble and epilogue, transport padding, folded headers,
// `name*=`, blanks around "="). A part whose name is secret has its content
// masked, as has a header whose name is secret; any other part's content goes
// through the carried-text rule (TMascarador::Valor) with its own content type.

#include <optional>
#include <string>
#include <string_view>

#include "fiscalpack/PackMascaraXML.h"

namespace marvex::mascara {

class TMascarador;

// RFC 2046 bounds a boundary to 70 characters, which also bounds the cost of
// looking for one.
constexpr size_t kFronteiraMaxima = 70;

// Whether `pFronteira` is a boundary RFC 2046 allows.
bool FronteiraValida(std::string_view pFronteira);

// The first parameter named `pNome` of a header value ("multipart/form-data;
// boundary=x"), as RFC 2045, 2231 and 8187 write it; empty when there is none
// or the value does not read.
std::string ParametroDoCabecalho(std::string_view pValor, std::string_view pNome);

// The multipart body `pTexto` met at level `pNivel`. `pDeclarada`: its
// boundary `pFronteira` comes from the content type; else it is read from the
// first line, and nothing comes back when that is no boundary. Withheld when a
// part does not read or what it carries is withheld.
std::optional<TMascara> OcultaMultipart(std::string_view pTexto, std::string pFronteira, int pNivel,
                                        bool pDeclarada, TMascarador& pMascarador);

}  // namespace marvex::mascara
