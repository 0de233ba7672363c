#pragma once
// Message boxes. On this platform nobody sits in front of a service, so a box
// is one line on standard error ("title: text") and a question answers its
// negative choice. Tests put their own sink in force to press the buttons.
// Safe to call from several threads at once: the sink in force is swapped under
// a lock, and each box calls the sink it found, which must itself be safe on
// the threads that show boxes.

#include <functional>
#include <string>

namespace marvex::platform {

// Button sets and icons, with the platform's values.
inline constexpr unsigned kMbOk = 0x00, kMbOkCancel = 0x01, kMbYesNoCancel = 0x03, kMbYesNo = 0x04,
                          kMbIconError = 0x10, kMbIconQuestion = 0x20, kMbIconWarning = 0x30,
                          kMbIconInformation = 0x40;
// The buttons a box answers; 0 means the box could not be shown.
inline constexpr int kIdFailed = 0, kIdOk = 1, kIdCancel = 2, kIdYes = 6, kIdNo = 7;

using MessageBoxSink =
    std::function<int(const std::string& text, const std::string& title, unsigned flags)>;

// Shows a modal box and answers the button pressed.
int ShowMessageBox(const std::string& text, const std::string& title, unsigned flags);

// Puts `sink` in force for every box (an empty sink restores standard error).
void SetMessageBoxSink(MessageBoxSink sink);

}  // namespace marvex::platform
