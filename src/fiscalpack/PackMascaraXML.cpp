#include "fiscalpack/PackMascaraXML.h"

namespace marvex {

TMascara OcultaXML(std::string_view, int, const TRegrasXML&) {
  return TMascara::Retido("leitor XML ainda não disponível");
}

}  // namespace marvex
