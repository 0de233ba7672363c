#pragma once
// The events waiting on a non-blocking inotify descriptor, read until none is
// left: each with the name it carries ("" for the watched folder itself) and
// its mask.

#include <sys/inotify.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

namespace marvex::testing {

struct InotifyEvent {
  std::string name;
  uint32_t mask;
};

inline std::vector<InotifyEvent> ReadInotifyEvents(int pFd) {
  std::vector<InotifyEvent> events;
  alignas(inotify_event) char buffer[16384];
  for (ssize_t got; (got = ::read(pFd, buffer, sizeof buffer)) > 0;) {
    for (const char* at = buffer; at < buffer + got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(at);
      events.push_back({event->len ? event->name : "", event->mask});
      at += sizeof(inotify_event) + event->len;
    }
  }
  return events;
}

}  // namespace marvex::testing
