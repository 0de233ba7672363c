#pragma once
// The XML reader of the failure log's masking: two passes over the document,
// each linear, by our own tokenizer (libxml2 expands entities and checks
// duplicate attributes in quadratic time, so a request field could choose the
// cost). The first finds the name and value pairs, whose name may follow the
// value; the second writes the document masked.
// What it cannot read with certainty it does not show: the document is then
// withheld, never shown in part.

#include <functional>
#include <string>
#include <string_view>

namespace marvex {

// What the masking made of a text: understood whole, with every secret in it
// found (Texto is fit for the log), or withheld (Texto empty; Motivo says why,
// in Portuguese, without quoting the text).
struct TMascara {
  bool Entendido = false;
  std::string Texto;
  std::string Motivo;

  static TMascara Mostrado(std::string pTexto) { return {true, std::move(pTexto), ""}; }
  static TMascara Retido(std::string pMotivo) { return {false, "", std::move(pMotivo)}; }
};

// What the XML reader asks of the rest of the masking.
struct TRegrasXML {
  // Whether a name (an element's or an attribute's local name, or the value
  // of a name attribute: <add key="Password" .../>) names a secret.
  std::function<bool(std::string_view pNome)> NomeSecreto;
  // Whether a name (an attribute's or a child element's local name) names
  // the field of a name and value pair, the one that holds what the pair
  // carries: name, nome, key, id, paramName, nomeParametro...
  std::function<bool(std::string_view pNome)> NomeDeCampo;
  // Text that is no secret by its name (an element's text or CDATA, an
  // attribute's value), its entities and character references read: a
  // document it carries masked at level `pNivel`, plain text as it is, or
  // withheld when it looks like a document that does not read.
  std::function<TMascara(std::string_view pTexto, int pNivel)> Aninhado;
};

// Masks the XML document `pTexto` (UTF-8, any byte-order mark already
// removed) met at nesting level `pNivel` (0: the request body itself). Becomes
// "***": the whole content of a secret element; the value of a secret
// attribute; every other attribute's value and the content of an element
// whose name attribute (one `pRegras.NomeDeCampo` accepts) names a secret
// (<add key="Password" value="***"/>); for an element with a child that names
// a secret (a field of a pair, as `pRegras.NomeDeCampo` says, holding the
// name as text alone, or in its only child), every attribute's value, its own
// text and the content and attributes of every other child, before or after
// that field (<member><name>password</name><value>***</value></member>); and
// the whole content of an element of text and children where a run of that
// text names or held a secret (<p>***</p> for <p>senha: <b>x</b></p>). Other
// text goes through `pRegras.Aninhado` at level `pNivel` + 1. The text is
// kept as written but for what is masked, a DTD internal subset (dropped),
// comments (written "<!--***-->") and processing instructions (their target
// kept: "<?p ***?>").
// Withheld when it is not well-formed, refers to an entity other than the five
// predefined ones and character references, names an external DTD, declares
// an attribute default or refers to a parameter entity in its internal subset,
// is deeper than 256 elements, or a nested text is withheld. Time and memory
// linear in the size of `pTexto` (it is read twice: first for its structure
// and pairs, then to write it), plus what `Aninhado` spends.
TMascara OcultaXML(std::string_view pTexto, int pNivel, const TRegrasXML& pRegras);

}  // namespace marvex
