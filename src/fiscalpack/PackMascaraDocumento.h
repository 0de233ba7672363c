#pragma once
// The reading of one request body by the failure log's masking: its bytes
// decoded, the document recognised by its first character (or the content
// type, or its first line) and handed to its reader (JSON, XML, multipart,
// form), and the rule for the text a document carries: a value that is no
// secret by its name is read again as the document it may be, down to
// kAninhamentoMascara documents deep; plain text is shown unless it mentions
// a secret. One TMascarador reads one body, within a work budget linear in
// its size, and within the memory MemoriaDaLeitura gives it: each reader, the
// decoding and the secret-word matcher are charged what they hold while they
// run (their copies and output, times the size of the text), and a charge
// past what is left withholds the body before it is spent. A text read as
// written is a view of the one that carries it; what stays as written is never
// copied to be compared.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
  // Documento, but nothing when the text is shown as it was written.
  std::optional<TMascara> Le(std::string_view pBytes, int pNivel, std::string_view pContentType,
                             bool pCorpo);
  // A value that a document at level `pNivel` carries and that is no secret
  // by its name, read as the document it may be: its masked text, or nothing
  // when it stays as it is or is withheld (then `pFalha` says why).
  std::optional<std::string> Valor(std::string_view pTexto, int pNivel, TMascara& pFalha,
                                   std::string_view pContentType = {});

 private:
  std::optional<TMascara> Reconhece(std::string_view pTexto, std::string_view pNucleo, int pNivel,
                                    std::string_view pContentType, bool pCorpo);
  TMascara XML(std::string_view pTexto, int pNivel);
  // Whether `pTexto` lies inside the text read last, the one that carries
  // it: a view of it, not a copy.
  bool Visto(std::string_view pTexto) const;

  TRegrasXML FRegras;
  size_t FOrcamento;
  size_t FMemoria;
  // The texts being read, outermost first, each with the room its reader
  // holds, times its size, and the room it read in of the text carrying it.
  struct TLido {
    std::string_view Texto;
    size_t Fator;
    size_t Herdado;
  };
  std::vector<TLido> FLidos;
};

}  // namespace marvex::mascara
