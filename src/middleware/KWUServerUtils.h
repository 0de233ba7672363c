#pragma once
// TServerUtils: what the family's middleware REST server needs around its
// HTTP server: the texts of its replies (a result or an error object), the
// filling and writing of a response, the check of a user name and password
// against the middleware's credential table, the middleware's trace switch,
// and the splitting of REST paths and web-form parameters into arguments.
// Class functions only; nothing is kept between calls, so the server's
// threads may call every member at once.

#include <string>

#include "common/KWUJSONUtil.h"
#include "middleware/KWUServerResposta.h"
#include "middleware/KWUSysTypes.h"
#include "platform/DateTime.h"
#include "platform/Exception.h"
#include "platform/Types.h"

namespace marvex {

// A REST path whose argument could reach outside the folder it is joined to.
// The server answers it with `StatusHTTP` (Bad Request) and its text.
class EArgumentoCaminho : public Exception {
 public:
  using Exception::Exception;
  static constexpr Integer StatusHTTP = 400;
};

class TServerUtils {
 public:
  TServerUtils() = delete;

  // --- Replies. ---
  // Each Result2JSON answers the compact text of {"result": <value>} with
  // `ServeFile` copied from `pServeFile`; only the string form answers
  // something else when serving a file.

  // A number, 0 included.
  static TResponseInfo Result2JSON(Integer wsResult, bool pServeFile);
  static TResponseInfo Result2JSON(Int64 wsResult, bool pServeFile);
  static TResponseInfo Result2JSON(bool wsResult, bool pServeFile);
  // An array or an object, placed as it is; the value is consumed.
  static TResponseInfo Result2JSON(TJSONValue wsResult, bool pServeFile);
  // With `pServeFile`, `Text` is `wsResult` itself (the path of the file to
  // send). Otherwise, with `pStringAsJSON`, `wsResult` is taken as ready JSON
  // and placed unchanged; else it is a JSON string that has passed the
  // character filter.
  static TResponseInfo Result2JSON(const std::string& wsResult, bool pStringAsJSON,
                                   bool pServeFile);
  // The date written with `pFormat` (see platform::FormatDateTime), the zero
  // date like any other.
  static TResponseInfo Result2JSON(TDateTime wsResult, const std::string& pFormat, bool pServeFile);
  // {"STATUS":"<code>","MENSAGEM":"<text>"}: the code as a JSON string, both
  // values escaped as JSON strings but not filtered.
  static TResponseInfo Result2JSON(const TResultErro& wsResult, bool pServeFile);
  // A text would otherwise reach the Boolean or the JSON form unnoticed; the
  // string form takes two flags.
  static TResponseInfo Result2JSON(const char* wsResult, bool pServeFile) = delete;
  static TResponseInfo Result2JSON(const std::string& wsResult, bool pServeFile) = delete;

  // The compact text of {"error": <wsError as a filtered JSON string>}.
  static TResponseInfo Error2JSON(const std::string& wsError, bool pServeFile);

  // --- Responses. ---

  // Fills and writes the response: a `wsCode` of 0 or more becomes its
  // status (a negative one leaves the status as it is); with `pServeFile` the
  // file whose path is `wsContentText` becomes the body, through `AContext`,
  // else `wsContentText` does; `wsAuthRealm` becomes its realm, an empty one
  // included; then the response writes its content. A file to serve without
  // a context raises Exception "Context não informado para utilização da
  // resposta de arquivo!" once the status is set, nothing written. A code
  // that HTTP cannot carry (0, or outside 100 to 599) raises Exception before
  // anything is set.
  static void SetResponseInfo(TServerResposta& AResponseInfo, const std::string& wsContentText,
                              const std::string& wsAuthRealm, Integer wsCode, bool pServeFile,
                              TServerContexto* AContext);
  // SetResponseInfo with the text of Error2JSON(wsError) as the body. An
  // error is never a path: with `pServeFile` the error text is still sent as
  // the body, and no context is needed.
  static void SetResponseInfo2ErrorJSON(TServerResposta& AResponseInfo, const std::string& wsError,
                                        const std::string& wsAuthRealm, Integer wsCode,
                                        bool pServeFile, TServerContexto* AContext);

  // --- Credentials. ---

  // True when an entry of the credential table has exactly this user name
  // and password (case-sensitive, nothing trimmed). The table is read from
  // section "Credenciais" of the family settings file ("usuario1" to
  // "usuario7", "senha1" to "senha7") on every call; nothing is built into
  // the program, so without that file nobody is accepted. An entry whose
  // user name or password is absent or empty accepts nobody; half of one
  // (only one of the two set) is logged once per process, never a value.
  // Every entry is examined, in constant time.
  static bool ValidarUsuario(const std::string& pUsuario, const std::string& pSenha);

  // --- Trace switch. ---

  // The middleware's trace switch: GetGerarTrace of common/KWUGerarTrace.h.
  static bool GetGerarTrace();

  // --- Paths and forms. ---

  // One argument per slash of `Cmd`: the segments after its first slash,
  // percent escapes decoded (escaped bytes read as UTF-8, a malformed
  // sequence as U+FFFD). What stands before the first slash is dropped; a
  // text without a slash gives no arguments; a trailing slash gives a last
  // empty one. A decoded argument that holds "/", "\\" or a zero byte, or is
  // "." or "..", raises EArgumentoCaminho: callers join arguments to folders,
  // and no argument may name a file outside the one it is joined to.
  static TArguments ParseRESTURL(const std::string& Cmd);
  // The first path segment of `URL` (between its first slash and the next,
  // or the end; empty without a slash), then for each line of `Params` the
  // text after its first "=" (the whole line without one), at most 255
  // characters. Nothing is decoded.
  static TArguments ParseWebFormsParams(const TStringList& Params, const std::string& URL);
};

}  // namespace marvex
