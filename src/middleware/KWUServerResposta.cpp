#include "middleware/KWUServerResposta.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>

#include "platform/CodePage.h"
#include "platform/Exception.h"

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

// Whether `pReal` (a real path) lies inside the real path of `pPasta`. A
// folder that cannot be resolved holds nothing.
bool DentroDaPasta(const std::filesystem::path& pReal, const std::string& pPasta) {
  std::error_code erro;
  const std::filesystem::path pasta = std::filesystem::canonical(pPasta, erro);
  if (erro) return false;
  // Compared element by element: "/srv/www-old" is not inside "/srv/www".
  const auto [fimPasta, fimReal] =
      std::mismatch(pasta.begin(), pasta.end(), pReal.begin(), pReal.end());
  return fimPasta == pasta.end() && fimReal != pReal.end();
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
  fFluxoArquivo.reset();
}

void THttplibResposta::SetAuthRealm(const std::string& pRealm) {
  if (!pRealm.empty()) CabecalhoRealm(pRealm);  // refuse a bad realm now, not when writing
  fAuthRealm = pRealm;
}

void THttplibResposta::ServeFile(TServerContexto& AContext, const std::string& pArquivo) {
  if (dynamic_cast<THttplibContexto*>(&AContext) == nullptr)
    throw Exception("Context de outro servidor HTTP informado para a resposta de arquivo!");
  const auto naoAbre = [&pArquivo] {
    return Exception("Não foi possível abrir o arquivo \"" + pArquivo + "\"!");
  };
  // The real path decides both what the file is and where it lies: a link
  // is judged by what it leads to.
  std::error_code erro;
  const std::filesystem::path real = std::filesystem::canonical(pArquivo, erro);
  if (erro || !std::filesystem::is_regular_file(real, erro)) throw naoAbre();
  if (!fPastaArquivos.empty() && !DentroDaPasta(real, fPastaArquivos))
    throw Exception("O arquivo \"" + pArquivo + "\" está fora da pasta \"" + fPastaArquivos +
                    "\" de onde os arquivos são servidos!");
  auto fluxo = std::make_shared<std::ifstream>(real, std::ios::binary);
  if (!fluxo->is_open() || !fluxo->seekg(0, std::ios::end)) throw naoAbre();
  fTamanhoArquivo = static_cast<std::uintmax_t>(fluxo->tellg());
  fFluxoArquivo = std::move(fluxo);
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
      static_cast<size_t>(fTamanhoArquivo), TipoArquivo(fArquivo),
      [arquivo = fFluxoArquivo](size_t offset, size_t length, httplib::DataSink& sink) {
        std::array<char, 64 * 1024> bloco;
        arquivo->clear();
        arquivo->seekg(static_cast<std::streamoff>(offset));
        const auto pedido = static_cast<std::streamsize>(std::min(length, bloco.size()));
        arquivo->read(bloco.data(), pedido);
        const std::streamsize lido = arquivo->gcount();
        return lido > 0 && sink.write(bloco.data(), static_cast<size_t>(lido));
      });
}

}  // namespace marvex
