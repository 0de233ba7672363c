#include "platform/MessageBox.h"

#include <cstdio>
#include <mutex>

namespace marvex::platform {
namespace {

std::mutex gMutex;
MessageBoxSink gSink;

int StandardErrorBox(const std::string& text, const std::string& title, unsigned flags) {
  std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  std::fflush(stderr);
  switch (flags & 0x0F) {
    case kMbYesNo: return kIdNo;
    case kMbYesNoCancel:
    case kMbOkCancel: return kIdCancel;
    default: return kIdOk;
  }
}

}  // namespace

int ShowMessageBox(const std::string& text, const std::string& title, unsigned flags) {
  MessageBoxSink sink;
  {
    std::lock_guard lock(gMutex);
    sink = gSink;
  }
  return sink ? sink(text, title, flags) : StandardErrorBox(text, title, flags);
}

void SetMessageBoxSink(MessageBoxSink sink) {
  std::lock_guard lock(gMutex);
  gSink = std::move(sink);
}

}  // namespace marvex::platform
