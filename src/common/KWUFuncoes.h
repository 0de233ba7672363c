#pragma once
// The family's shared routines: the daily text log, the folders of the running
// executable, fill-to-width, text-to-number and fixed-position date reading.
// Paths use "/" as separator; a "\" in a folder argument counts as one too.

#include <string>

#include "common/KWUTextoLog.h"
#include "platform/DateTime.h"
#include "platform/Types.h"

namespace marvex {

// Appends an entry (an empty line, the local date-time "dd/mm/yyyy hh:nn:ss",
// the message; CR LF line ends) to today's log of this executable when
// `pGravar` is set. Never raises, whatever fails, memory exhaustion included.
// The message is written as UTF-8 whose only control characters are tab and
// CR LF: any other control byte, a lone CR or LF and a byte that is not UTF-8
// become the escapes "\xNN", "\r", "\n". A new log file gets permissions
// 0640 and its new folders 0750 (less the umask); below Logs/ no link is
// followed and only a regular file is written, and Logs/ itself is not
// followed when it is a link in an executable's folder that another user
// could change. Only folders (Logs/ and below) and a file that belong to
// this process's effective user and that no other user may write are
// written; any other is said once on standard error. An entry that cannot be
// written (a full or read-only disk, a link or a pipe at the log's name, no
// right to make Logs/, a part that is not the user's alone) goes to standard
// error with the reason instead (a fixed text when no memory is left), and
// the next entry written to that file is preceded by one that says how many
// were not written, since when, the last reason, and whether standard error
// took them.
// The message is built by TextoLog (KWUTextoLog.h) or is a constant.
void RegistraLog(const TTextoLog& pMensagem, bool pGravar);
void RegistraLog(TTextoProprio pMensagem, bool pGravar);
// The same, to the file `pArquivo` of today's log folder.
void RegistraLogArquivo(const std::string& pArquivo, const TTextoLog& pMensagem, bool pGravar);
void RegistraLogArquivo(const std::string& pArquivo, TTextoProprio pMensagem, bool pGravar);
// Text that comes from outside the system (a reply, a printer name, a
// command's output) made fit to stand inside one log entry: CR and LF become
// the visible escapes "\r" and "\n", every other control character but tab
// (the C1 controls U+0080 to U+009F included, each of their two bytes) and
// every byte that is not part of well-formed UTF-8 "\xNN", and each character
// that shows nothing or passes for a blank (no-break space U+00A0, soft
// hyphen, byte-order mark U+FEFF, zero-width characters, bidirectional
// controls) "\uXXXX". No outside text can then end an entry, fake another,
// move a terminal's cursor or hide a character, and the log stays UTF-8; the
// system's own texts keep their line breaks.
std::string TextoExterno(const std::string& pTexto);

// The executable's file name with its extension replaced by ".log".
std::string GetNomeArquivoLog();
// <executable folder>/Logs/[<sub-folder>/][yyyy/mm/dd/], created when missing
// (new folders 0750 less the umask).
std::string GetDirLog(const std::string& pSubDiretorio, bool pPorData);
// The folder followed by "/yyyy/mm/dd/" of today's local date.
std::string MontaDiretorioData(const std::string& pDiretorio);

// The executable's file name with extension, without folder.
std::string GetNomeExecutavel();
std::string NomeExecutavel();
// The executable's folder without a trailing separator.
std::string GetDiretorioExecutavel();
std::string DiretorioExecutavel();
// A folder under the executable's folder, with a trailing separator.
std::string GetDirAplicacao(const std::string& pSubDiretorio);

// The trimmed text preceded by fill characters up to `pTamanho` characters;
// a longer text is not cut.
std::string PreencheEsquerda(const std::string& pTexto, char pCaractere, Integer pTamanho);

// Decimal text to a number; empty text gives the default (0 for the others).
// Text that does not convert raises EConvertError.
Integer StrParaInt(const std::string& pTexto, Integer pPadrao);
Integer StrParaInt(const std::string& pTexto);
Int64 StrParaInt64(const std::string& pTexto);

// Reads "yyyy-mm-dd hh:nn:ss" by fixed positions (the time part optional);
// blank text gives 0. Parts that form no valid date raise EConvertError.
TDateTime StrParaDateTime(const std::string& pTexto);

// Only the digits and the unaccented letters A-Z, a-z of the text.
std::string SomenteAlfanumericos(const std::string& pTexto);

}  // namespace marvex
