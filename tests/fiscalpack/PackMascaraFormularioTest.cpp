// The form reader of the failure log's masking: pairs, keys that are names,
// values that carry documents or mention a secret.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "fiscalpack/PackMascara.h"
#include "fiscalpack/PackMascaraCasos.h"

namespace marvex {
namespace {

using testing::Confere;
using testing::TCaso;
using testing::S;

// A value whose key names a secret becomes ***, even an empty one such as refresh_token=. Keys,
// separators and other values stay as written. A value that mentions a secret in text, is 8-bit
// text, holds a zero byte, or carries a form that does not read is hidden whole. A carried JSON or
// XML document is read and re-escaped. A bare name such as senha_nova-2 stays up to 64 characters;
// at 65 characters, or starting with a digit, it is hidden.
TEST(OcultaSegredos, FormsShowTheirPairsWithSecretValuesAsStars) {
  const TCaso casos[] = {
      {"pairs", "usuario=fiscal&senha=" + S + "&uf=SP", "usuario=fiscal&senha=***&uf=SP"},
      {"a grant type is a bare name, no secret",
       "grant_type=password&client_secret=x%26" + S + "&refresh_token=",
       "grant_type=password&client_secret=***&refresh_token=***"},
      {"pairs split at ;", "usuario=u;senha=" + S, "usuario=u;senha=***"},
      {"an escaped key", "to%6Ben=" + S + "&uf=SP&", "to%6Ben=***&uf=SP&"},
      {"an escaped key whose escape ends in 0", "%70in=" + S + "&uf=SP", "%70in=***&uf=SP"},
      {"line breaks between pairs", "usuario=fiscal&\r\nsenha=" + S + "\r\n&uf=SP",
       "usuario=fiscal&\r\nsenha=***&uf=SP"},
      {"JSON in a value", "d=%7B%22senha%22%3A%22" + S + "%22%7D&uf=SP",
       "d=%7B%22senha%22%3A%22***%22%7D&uf=SP"},
      {"XML in a value", "uf=SP&xml=%3CSenha%3E" + S + "%3C%2FSenha%3E",
       "uf=SP&xml=%3CSenha%3E***%3C%2FSenha%3E"},
      {"text that mentions a secret, in a value", "obs=a+senha+%C3%A9+" + S, "obs=***"},
      {"text that mentions nothing secret stays", "obs=entregar+ap%C3%B3s+as+18h&uf=SP",
       "obs=entregar+ap%C3%B3s+as+18h&uf=SP"},
      {"a bare name with _ and - is no secret", "tipo=senha_nova-2&uf=SP",
       "tipo=senha_nova-2&uf=SP"},
      {"a bare name of 64 characters is no secret", "tipo=senha_" + std::string(58, 'a'),
       "tipo=senha_" + std::string(58, 'a')},
      {"one of 65 is text", "tipo=senha_" + std::string(59, 'a'), "tipo=***"},
      {"nor is a word that starts with a digit", "tipo=1senha&uf=SP", "tipo=***&uf=SP"},
      {"8-bit text is Windows-1252", "obs=a\xE7\xE3o&senha=" + S, "obs=ação&senha=***"},
      // A value is read as written: a zero byte or bytes that are no UTF-8
      // make it no text as written.
      {"a value carrying a form with a zero byte",
       "d=usuario%3Du%26senha%3D" + S + "%26obs%3Da%00&uf=SP", "d=***&uf=SP"},
      {"and at the other parity", "d=usuario%3Du%26senha%3D" + S + "%26obs%3Dab%00&uf=SP",
       "d=***&uf=SP"},
      {"a value of 8-bit text is hidden", "obs=a%E7%E3o&uf=SP", "obs=***&uf=SP"},
      {"a value of 8-bit text that is a document is read as Windows-1252",
       "d=%7B%22obs%22%3A%22a%E7%22%2C%22senha%22%3A%22" + S + "%22%7D",
       "d=%7B%22obs%22%3A%22a%C3%A7%22%2C%22senha%22%3A%22***%22%7D"},
      {"a percent-escaped callback with a user and password",
       "callback=https%3A%2F%2Fadmin%3A" + S + "%40hooks.local%2Fx&uf=SP",
       "callback=https%3A%2F%2F***%40hooks.local%2Fx&uf=SP"},
      {"a proxy URL written as it is", "proxy=http://u:" + S + "@p:3128&uf=SP",
       "proxy=http%3A%2F%2F***%40p%3A3128&uf=SP"},
      {"a URL without one stays as written", "cb=https://h/x&uf=SP", "cb=https://h/x&uf=SP"},
      {"a nested form that is no form, its percent escapes read first",
       "d=a+b%3D%2573enha%253D" + S + "&uf=SP", "d=***&uf=SP"},
      {"the body itself is no URL", "https://u:" + S + "@h/x", std::nullopt,
       "formato não reconhecido"},
      {"a key that is no name is no form", "usuario u senha=" + S, std::nullopt,
       "formato não reconhecido"},
      {"a pair without =", "usuario&senha=" + S, std::nullopt, "formato não reconhecido"},
      {"a key of 256 characters", std::string(256, 'k') + "=1&senha=" + S,
       std::string(256, 'k') + "=1&senha=***"},
      {"one of 257 is no key", std::string(257, 'k') + "=1&senha=" + S, std::nullopt,
       "formato não reconhecido"},
      {"an empty key", "=1&senha=" + S, std::nullopt, "formato não reconhecido"},
      {"an escape that ends a key", "a%4B=1&senha=" + S, "a%4B=1&senha=***"},
      {"an escape cut short", "a%4=1&senha=" + S, std::nullopt, "formato não reconhecido"},
      {"an escape with no hex first", "a%g1=1&senha=" + S, std::nullopt, "formato não reconhecido"},
      {"an escape with no hex second", "a%7g=1&senha=" + S, std::nullopt,
       "formato não reconhecido"},
      {"a sign no key holds, first", "(a=1&senha=" + S, std::nullopt, "formato não reconhecido"},
      {"or right after an escape", "a%41(=1&senha=" + S, std::nullopt, "formato não reconhecido"},
      {"an accented letter in a key", "a\xC3\x80=1&senha=" + S, "a\xC3\x80=1&senha=***"},
      {"a key that decodes to a blank", "a%20b=1&senha=" + S, "a%20b=1&senha=***"},
      {"one that decodes to a control character", "a%1F=1&senha=" + S, std::nullopt,
       "formato não reconhecido"},
      {"or to DEL", "a%7F=1&senha=" + S, std::nullopt, "formato não reconhecido"},
      {"a key of no letter or digit", "%2B=1&senha=" + S, std::nullopt, "formato não reconhecido"},
      {"a pair without = after the others", "senha=" + S + "&usuario", std::nullopt,
       "formato não reconhecido"},
      {"plain text", "texto qualquer " + S, std::nullopt, "formato não reconhecido"},
      {"empty body", "", ""},
      {"blank body", " \r\n", " \r\n"},
  };
  // Confere checks each case, including the empty and the blank body, which both come back
  // unchanged rather than unrecognised.
  for (const TCaso& caso : casos) Confere(caso);
}

}  // namespace
}  // namespace marvex
