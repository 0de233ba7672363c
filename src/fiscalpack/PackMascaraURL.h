#pragma once
// The URL reader of the failure log's masking: the request's URL, and a URL
// that a document carries as a value of its own (a webhook, a proxy, a
// callback in a query), masked alike.

#include <optional>
#include <string>
#include <string_view>

namespace marvex {

// The URL fit for the log: its user information (however many slashes follow
// the scheme) becomes "***", as do the values of secret names in its query,
// its fragment and its path parameters (";senha=..."). A query or fragment
// that is no form of sensible names becomes "***" whole. Where what follows
// the slashes is no host and port as libcurl reads one ("u:pa/ss@host": a
// password holding "/", "?" or "#", which libcurl refuses), everything up to
// the last "@" of the URL is the user information.
std::string OcultaSegredosURL(std::string_view pURL);

namespace mascara {

class TMascarador;

// Whether `pTexto` is one URL and nothing else, as a value carries it: no
// blank, and a scheme followed by "/" ("https://...", "http:/...") or a user
// and password before a host ("admin:x@proxy:3128").
bool EhURL(std::string_view pTexto);

// The URL `pURL`, carried in a document at level `pNivel`, masked as
// OcultaSegredosURL does, the values of its query and fragment read by
// `pMascarador` as any value a document carries at that level. Nothing when
// its host or path mention a secret ("https://h/token/x"): it is then plain
// text that mentions one, for the caller to hide whole.
std::optional<std::string> OcultaURLCarregada(std::string_view pURL, int pNivel,
                                              TMascarador& pMascarador);

}  // namespace mascara
}  // namespace marvex
