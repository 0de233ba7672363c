#include "middleware/KWUServerResposta.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/CodePage.h"
#include "platform/Exception.h"
#include "platform/OpenBeneath.h"

namespace marvex {
namespace {

struct TTipoArquivo {
  std::string_view Extensao;
  std::string_view Tipo;
};

// The media types of the files a middleware serves; anything else goes out
// as plain bytes.
constexpr std::array<TTipoArquivo, 16> kTiposArquivo{{
    {".css", "text/css"},
    {".csv", "text/csv"},
    {".gif", "image/gif"},
    {".htm", "text/html"},
    {".html", "text/html"},
    {".ico", "image/x-icon"},
    {".jpeg", "image/jpeg"},
    {".jpg", "image/jpeg"},
    {".js", "text/javascript"},
    {".json", "application/json"},
    {".pdf", "application/pdf"},
    {".png", "image/png"},
    {".svg", "image/svg+xml"},
    {".txt", "text/plain"},
    {".xml", "application/xml"},
    {".zip", "application/zip"},
}};

std::string TipoArquivo(const std::string& pArquivo) {
  const std::string extensao = std::filesystem::path(pArquivo).extension().string();
  for (const TTipoArquivo& tipo : kTiposArquivo)
    if (platform::SameText(tipo.Extensao, extensao)) return std::string(tipo.Tipo);
  return "application/octet-stream";
}

// The realm goes out as a quoted string of one header line: quotes and
// backslashes are escaped, and a control character (a line break would
// start a header of the caller's choosing) is refused.
std::string CabecalhoRealm(const std::string& pRealm) {
  std::string result = "Basic realm=\"";
  for (const char c : pRealm) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F)
      throw Exception("Realm de autenticação inválido: contém caractere de controle.");
    if (c == '"' || c == '\\') result += '\\';
    result += c;
  }
  return result + "\"";
}

// `pArquivo` as a path below `pPasta`, both taken as written ("." and ".."
// resolved on the text); nothing when it does not lie below it.
std::optional<std::string> AbaixoDaPasta(const std::string& pArquivo, const std::string& pPasta) {
  const std::filesystem::path relativo =
      std::filesystem::path(pArquivo).lexically_normal().lexically_relative(
          std::filesystem::path(pPasta).lexically_normal());
  if (relativo.empty() || *relativo.begin() == "..") return std::nullopt;
  return relativo.string();
}

}  // namespace

std::string DecodificaURL(const std::string& pTexto) {
  return platform::EncodeUtf8(platform::DecodeUtf8(httplib::detail::decode_url(pTexto, false)));
}

THttplibResposta::THttplibResposta(httplib::Response& pResponse) : fResponse(pResponse) {}

Integer THttplibResposta::ResponseNo() const {
  // cpp-httplib marks a status nobody set with -1 and sends it as 200.
  return fResponse.status < 0 ? 200 : fResponse.status;
}

void THttplibResposta::SetResponseNo(Integer pCodigo) { fResponse.status = pCodigo; }

void THttplibResposta::SetContentText(const std::string& pTexto) {
  fContentText = pTexto;
  fArquivo.clear();
  fArquivoAberto.reset();
}

void THttplibResposta::SetAuthRealm(const std::string& pRealm) {
  if (!pRealm.empty()) CabecalhoRealm(pRealm);  // refuse a bad realm now, not when writing
  fAuthRealm = pRealm;
}

void THttplibResposta::ServeFile(TServerContexto& AContext, const std::string& pArquivo) {
  if (dynamic_cast<THttplibContexto*>(&AContext) == nullptr)
    throw Exception("Context de outro servidor HTTP informado para a resposta de arquivo!");
  const auto fora = [&] {
    return Exception("O arquivo \"" + pArquivo + "\" está fora da pasta \"" + fPastaArquivos +
                     "\" de onde os arquivos são servidos!");
  };
  // The file is opened once, checked through its descriptor and sent from
  // it: a name swapped after the check (a link put in its place) cannot
  // change what goes out. Below the folder, the system resolves the path
  // without ever leaving it.
  std::optional<std::string> relativo;
  if (!fPastaArquivos.empty() && !(relativo = AbaixoDaPasta(pArquivo, fPastaArquivos)))
    throw fora();
  try {
    fArquivoAberto = std::make_shared<platform::OpenedFile>(
        relativo ? platform::OpenRegularFileBeneath(fPastaArquivos, *relativo)
                 : platform::OpenRegularFile(pArquivo));
  } catch (const platform::EOpenFile& e) {
    // The client learns only that the file cannot be served; the reason
    // names paths of the server.
    if (e.reason == platform::EOpenFile::Reason::kOutside) throw fora();
    throw Exception("Não foi possível abrir o arquivo \"" + pArquivo + "\"!");
  }
  fArquivo = pArquivo;
  fContentText.clear();
}

void THttplibResposta::WriteContent() {
  if (!fAuthRealm.empty()) fResponse.set_header("WWW-Authenticate", CabecalhoRealm(fAuthRealm));
  if (fArquivo.empty()) {
    fResponse.set_content(fContentText, fContentType);
    return;
  }
  // The file is streamed as it is sent, so a large file never sits whole in
  // memory; the stream lives as long as cpp-httplib holds the provider.
  fResponse.set_content_provider(
      static_cast<size_t>(fArquivoAberto->Size()), TipoArquivo(fArquivo),
      [arquivo = fArquivoAberto](size_t offset, size_t length, httplib::DataSink& sink) {
        std::array<char, 64 * 1024> bloco;
        const std::int64_t lido =
            arquivo->ReadAt(offset, bloco.data(), std::min(length, bloco.size()));
        return lido > 0 && sink.write(bloco.data(), static_cast<size_t>(lido));
      });
}

}  // namespace marvex
