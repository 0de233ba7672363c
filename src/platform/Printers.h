#pragma once
// The machine's printers, as the print system (CUPS) knows them: the names of
// its destinations, and adding a local queue that prints to a network printer.
// Both run the print system's own programs with an argument vector, never
// through a command interpreter, so a printer name is always one argument.
// Safe to call from several threads at once: each call runs its own program
// (platform/Command.h) and keeps nothing.

#include <string>
#include <string_view>
#include <vector>

#include "platform/Status.h"

namespace marvex::platform {

// The program that lists destinations, and the one that adds a queue.
inline constexpr const char* kPrinterListProgram = "lpstat";
inline constexpr const char* kPrinterAddProgram = "lpadmin";

// The names of every destination the print system offers (its queues and the
// network printers it has found, "name/instance" for an instance), in the
// order it lists them. The call fails (platform/Status.h), saying why in
// words fit for the log, when the list cannot be read: the list program is
// missing, fails or is abandoned.
Result<std::vector<std::string>> PrinterNames();

// True when `name` can name a print queue: 1 to 127 bytes, none of them a
// control character, space, DEL, "/", "\", "?", "'", "\"", "#" or "@" (the
// print system reads "queue@host" as a queue of another server).
bool IsPrinterQueueName(std::string_view name);

// How the add program ran: a report, not a failure.
struct [[nodiscard]] AddPrinterResult {
  int exitCode = -1;   // 0 when the queue was added; -1 when killed or abandoned
  std::string output;  // what the program wrote, for the log
};

// Adds (or re-points) the local queue `name`, enabled and accepting jobs, that
// prints driverless (IPP Everywhere) to the network printer published on the
// local network (DNS-SD) under the same name: the connection to a network
// printer by its name. Blocks until the add program ends. The call fails
// (platform/Status.h), saying why in words fit for the log, when the name
// cannot name a queue (nothing is run) or the add program cannot be started.
Result<AddPrinterResult> AddNetworkPrinter(const std::string& name);

// The name of the software printer that a queue's device stands for, or ""
// when the device is a real one: "CUPS-PDF" for the PDF writer ("cups-pdf:"),
// "Descarte" for "/dev/null", "Impressão em arquivo" for any other file. The
// device is read as the print system lists it (`lpstat -v`), which shows a
// "file:" device as its path ("///dev/null" for "file:///dev/null"): a device
// that begins with "/" is a file. Schemes compare without case. These are the print system's
// counterparts of Windows' virtual printer ports: a queue on one of them never prints on paper.
std::string_view VirtualPrinterDevice(std::string_view device);

// The device address AddNetworkPrinter gives the queue `name`:
// "dnssd://<name, percent-encoded>._ipp._tcp.local/".
std::string NetworkPrinterUri(std::string_view name);

}  // namespace marvex::platform
