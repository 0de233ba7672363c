#include "platform/Printers.h"

#include <string>

#include "platform/CodePage.h"
#include "platform/Command.h"

namespace marvex::platform {
namespace {

// The longest name a queue may have, in bytes.
constexpr size_t kMaxQueueName = 127;

// The print system writes UTF-8; anything else is read as the 8-bit code page
// so that every byte of a name still shows.
std::string Texto(const std::string& bytes) {
  if (EncodeUtf8(DecodeUtf8(bytes)) == bytes) return bytes;
  return AnsiToUtf8(bytes);
}

// Lines split at LF, a CR before it dropped; empty lines are no names.
std::vector<std::string> Nomes(std::string_view texto) {
  std::vector<std::string> nomes;
  size_t inicio = 0;
  while (inicio < texto.size()) {
    size_t fim = texto.find('\n', inicio);
    if (fim == std::string_view::npos) fim = texto.size();
    std::string_view linha = texto.substr(inicio, fim - inicio);
    if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
    if (!linha.empty()) nomes.emplace_back(linha);
    inicio = fim + 1;
  }
  return nomes;
}

// The schemes (a prefix, in any case) of software printers' devices.
struct VirtualDevice {
  std::string_view device;
  std::string_view printer;
};
constexpr std::string_view kNomeArquivo = "Impressão em arquivo";
constexpr std::string_view kDescarte = "/dev/null";
constexpr std::string_view kNomeDescarte = "Descarte";
constexpr VirtualDevice kVirtualDevices[] = {
    {"cups-pdf:", "CUPS-PDF"},
    {"file:", kNomeArquivo},
};

bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '~';
}

}  // namespace

Result<std::vector<std::string>> PrinterNames() {
  // "-e" names every destination, queues and printers found on the network
  // alike, one to a line and nothing else: what can be printed to by name.
  const Result<CommandResult> execucao = RunProgram({kPrinterListProgram, "-e"}, "");
  if (!execucao.Ok())
    return Status::Failure(std::string("Programa \"") + kPrinterListProgram + "\" não localizado!");
  const CommandResult& lista = execucao.Value();
  if (lista.exitCode != 0)
    return Status::Failure(std::string("Erro ao listar as impressoras (") + kPrinterListProgram +
                           ", código " + std::to_string(lista.exitCode) +
                           "): " + Trim(Texto(lista.output)));
  return Nomes(Texto(lista.output));
}

bool IsPrinterQueueName(std::string_view name) {
  if (name.empty() || name.size() > kMaxQueueName) return false;
  for (const unsigned char c : name) {
    if (c <= ' ' || c == 127) return false;
    switch (c) {
      case '/':
      case '\\':
      case '?':
      case '\'':
      case '"':
      case '#':
      case '@': return false;
      default: break;
    }
  }
  return true;
}

std::string_view VirtualPrinterDevice(std::string_view device) {
  // The print system shows a "file:" device without its scheme: "///dev/null"
  // for "file:///dev/null", "/dev/null" for "file:/dev/null". A device shown
  // as a path prints to a file; the extra slashes of an empty host go first.
  if (device.starts_with("/")) {
    while (device.starts_with("//")) device.remove_prefix(1);
    return device == kDescarte ? kNomeDescarte : kNomeArquivo;
  }
  for (const VirtualDevice& virtual_ : kVirtualDevices) {
    if (SameText(device.substr(0, virtual_.device.size()), virtual_.device))
      return virtual_.printer;
  }
  return {};
}

std::string NetworkPrinterUri(std::string_view name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "dnssd://";
  for (const unsigned char c : name) {
    if (Unreserved(c)) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 0x0F];
    }
  }
  return uri + "._ipp._tcp.local/";
}

Result<AddPrinterResult> AddNetworkPrinter(const std::string& name) {
  if (!IsPrinterQueueName(name))
    return Status::Failure("Nome de impressora \"" + name +
                           "\" não aceito pelo sistema de impressão: até 127 bytes, sem espaços, "
                           "caracteres de controle nem os caracteres / \\ ? ' \" # @.");

  // The name is joined to its option so that a name that starts with "-" can
  // never be read as another option. "-E" after the queue enables it and
  // makes it accept jobs (before "-p" it would mean encryption instead);
  // "-m everywhere" builds the queue's driver from what the printer itself
  // says it can do, as Windows takes the driver from the print server.
  const Result<CommandResult> execucao = RunProgram(
      {kPrinterAddProgram, "-p" + name, "-E", "-v", NetworkPrinterUri(name), "-m", "everywhere"},
      "");
  if (!execucao.Ok())
    return Status::Failure(std::string("Arquivo \"") + kPrinterAddProgram + "\" não localizado!");
  AddPrinterResult resultado;
  resultado.exitCode = execucao.Value().exitCode;
  resultado.output = Trim(Texto(execucao.Value().output));
  return resultado;
}

}  // namespace marvex::platform
