#pragma once
// TFilialCodigo: a keyed record whose key is a branch code of exactly three
// characters followed by a code.

#include <string>

#include "model/records/KWUMarvexObject.h"

namespace marvex {

class TFilialCodigo : public TMarvexObject {
 public:
  using TMarvexObject::TMarvexObject;

  // The key's first three characters (fewer when the key is shorter).
  std::string GetFilial() const;
  // The key from its fourth character on, at most 99 characters; empty when
  // the key has three characters or fewer.
  std::string GetCodigo() const;
};

}  // namespace marvex
