#include "model/records/KWUFilialCodigo.h"

#include "platform/Utf8Copy.h"

namespace marvex {

std::string TFilialCodigo::GetFilial() const { return platform::Utf8Copy(Chave(), 1, 3); }

std::string TFilialCodigo::GetCodigo() const { return platform::Utf8Copy(Chave(), 4, 99); }

}  // namespace marvex
