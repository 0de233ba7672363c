#pragma once
// The messages of a log, in order: each entry is CR LF, the date and time
// ("dd/mm/yyyy hh:nn:ss"), CR LF, the message and CR LF.

#include <regex>
#include <string>
#include <vector>

namespace marvex::testing {

inline std::vector<std::string> LogEntries(const std::string& log) {
  static const std::regex kHeader(R"(\r\n\d\d/\d\d/\d{4} \d\d:\d\d:\d\d\r\n)");
  std::vector<std::string> entries;
  size_t start = 0;  // of the message being read
  for (auto it = std::sregex_iterator(log.begin(), log.end(), kHeader);
       it != std::sregex_iterator(); ++it) {
    const auto at = static_cast<size_t>(it->position());
    if (at > 0) entries.push_back(log.substr(start, at - start - 2));
    start = at + static_cast<size_t>(it->length());
  }
  if (!log.empty()) entries.push_back(log.substr(start, log.size() - start - 2));
  return entries;
}

}  // namespace marvex::testing
