#include "platform/ResourceExhausted.h"

#include <cerrno>
#include <cstring>  // strerrordesc_np: thread-safe, unlike strerror

namespace marvex::platform {

bool IsDescriptorExhaustion(int error) { return error == EMFILE || error == ENFILE; }

std::string ResourceExhaustedMessage(int error, std::string_view doing) {
  // ENFILE is the whole system's table, EMFILE this process's limit: both
  // leave the monitor without the descriptor it needed.
  const char* lack = IsDescriptorExhaustion(error)
                         ? "Faltam descritores de arquivo"
                         : "Faltam recursos do sistema (threads ou processos)";
  const char* code = error == EMFILE   ? "EMFILE"
                     : error == ENFILE ? "ENFILE"
                     : error == EAGAIN ? "EAGAIN"
                                       : "";
  const char* reason = ::strerrordesc_np(error);  // null for a number the system lacks
  std::string text = std::string(lack) + " ao monitor ao " + std::string(doing) + ": " +
                     (reason ? reason : "erro " + std::to_string(error));
  if (*code) text += std::string(" (") + code + ")";
  return text + ".";
}

void RaiseResourceExhausted(int error, std::string_view doing) {
  throw EResourceExhausted(ResourceExhaustedMessage(error, doing));
}

}  // namespace marvex::platform
