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
std::string AsText(const std::string& bytes) {
  if (EncodeUtf8(DecodeUtf8(bytes)) == bytes) return bytes;
  return AnsiToUtf8(bytes);
}

// Lines split at LF, a CR before it dropped; empty lines are no names.
std::vector<std::string> Names(std::string_view text) {
  std::vector<std::string> names;
  size_t first = 0;
  while (first < text.size()) {
    size_t end = text.find('\n', first);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(first, end - first);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) names.emplace_back(line);
    first = end + 1;
  }
  return names;
}

// The schemes (a prefix, in any case) of software printers' devices.
struct VirtualDevice {
  std::string_view device;
  std::string_view printer;
};
constexpr std::string_view kFilePrinterName = "Impressão em arquivo";
constexpr std::string_view kDiscardDevice = "/dev/null";
constexpr std::string_view kDiscardPrinterName = "Descarte";
constexpr VirtualDevice kVirtualDevices[] = {
    {"cups-pdf:", "CUPS-PDF"},
    {"file:", kFilePrinterName},
};

bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '~';
}

}  // namespace

Result<std::vector<std::string>> PrinterNames() {
  // "-e" names every destination, queues and printers found on the network
  // alike, one to a line and nothing else: what can be printed to by name.
  const Result<CommandResult> run = RunProgram({kPrinterListProgram, "-e"}, "");
  if (!run.Ok())
    return Status::Failure(std::string("Programa \"") + kPrinterListProgram + "\" não localizado!");
  const CommandResult& listing = run.Value();
  if (listing.exitCode != 0)
    return Status::Failure(std::string("Erro ao listar as impressoras (") + kPrinterListProgram +
                           ", código " + std::to_string(listing.exitCode) +
                           "): " + Trim(AsText(listing.output)));
  return Names(AsText(listing.output));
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
    return device == kDiscardDevice ? kDiscardPrinterName : kFilePrinterName;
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
  const Result<CommandResult> run = RunProgram(
      {kPrinterAddProgram, "-p" + name, "-E", "-v", NetworkPrinterUri(name), "-m", "everywhere"},
      "");
  if (!run.Ok())
    return Status::Failure(std::string("Arquivo \"") + kPrinterAddProgram + "\" não localizado!");
  AddPrinterResult result;
  result.exitCode = run.Value().exitCode;
  result.output = Trim(AsText(run.Value().output));
  return result;
}

}  // namespace marvex::platform
