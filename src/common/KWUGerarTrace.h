#pragma once
// The middleware's trace switch, shared by the middleware's server helpers and
// the log hook of the fiscal components, which write their lines only when the
// middleware traces.

namespace marvex {

// Read from the process's current folder on every call: key "gerar_trace" of
// section "GuardaLocal" of "Middleware.ini" when that file exists; otherwise
// the same key of section "Middleware" of "MiddlewareLocal.ini", which is
// created holding 0 when missing (mode 0644, replacing a link that stands at
// its name rather than writing through it). A Boolean is an integer, non-zero true,
// read by LeBooleano (common/KWULeitorConfiguracoes.h): a value that is no
// integer, or a file that cannot be used, gives false, logged once per
// process. A failure to create the file reaches the caller.
bool GetGerarTrace();

}  // namespace marvex
