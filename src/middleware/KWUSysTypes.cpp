#include "middleware/KWUSysTypes.h"

namespace marvex {

const std::string& TServerParams::UserName() const { return fUsername; }

const std::string& TServerParams::Password() const { return fPassword; }

}  // namespace marvex
