#pragma once
// The reading of one request body by the failure log's masking: its bytes
// decoded, the document recognised by its first character (or the content
// type, or its first line) and handed to its reader (JSON, XML, multipart,
// form), and the rule for the text a document carries: a value that is no
// secret by its name is read again as the document it may be, down to
// kAninhamentoMascara documents deep; plain text is shown unless it mentions
// a secret. One TMascarador reads one body, within a work budget linear in
// its size.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "fiscalpack/PackMascaraXML.h"

namespace marvex::mascara {

class TMascarador {
 public:
  // A reader of a text of `pTamanho` bytes.
  explicit TMascarador(size_t pTamanho);

  // `pBytes` met at level `pNivel` (0: the body), masked whole or withheld.
  // `pCorpo`: the request body itself, which must be a document.
  TMascara Documento(std::string_view pBytes, int pNivel, std::string_view pContentType,
                     bool pCorpo);
  // A URL's query or fragment: a form whose keys may stand alone ("?wsdl").
  TMascara Consulta(std::string_view pTexto);
  // A value that a document at level `pNivel` carries and that is no secret
  // by its name, read as the document it may be: its masked text, or nothing
  // when it stays as it is or is withheld (then `pFalha` says why).
  std::optional<std::string> Valor(std::string_view pTexto, int pNivel, TMascara& pFalha,
                                   std::string_view pContentType = {});

 private:
  std::optional<TMascara> Reconhece(std::string_view pTexto, std::string_view pNucleo, int pNivel,
                                    std::string_view pContentType, bool pCorpo);
  TMascara XML(std::string_view pTexto, int pNivel);

  TRegrasXML FRegras;
  size_t FOrcamento;
};

}  // namespace marvex::mascara
