#include "middleware/KWUSessaoMiddleware.h"

#include "fiscal/KWUMarvexACBrUtil.h"

namespace marvex {

TSessaoMiddleware::TSessaoMiddleware(const std::string& pChave) : TMarvexObject(pChave) {}

TSessaoMiddleware::~TSessaoMiddleware() {
  ACBrConsultaCNPJFree();
  ACBrConsultaCPFFree();
}

TACBrConsultaCNPJ* TSessaoMiddleware::ACBrConsultaCNPJ() {
  if (!FACBrConsultaCNPJ) FACBrConsultaCNPJ = TMarvexACBrHelper::ACBrConsultaCNPJNew();
  return FACBrConsultaCNPJ.get();
}

TACBrConsultaCPF* TSessaoMiddleware::ACBrConsultaCPF() {
  if (!FACBrConsultaCPF) FACBrConsultaCPF = TMarvexACBrHelper::ACBrConsultaCPFNew();
  return FACBrConsultaCPF.get();
}

void TSessaoMiddleware::ACBrConsultaCNPJFree() { FACBrConsultaCNPJ.reset(); }

void TSessaoMiddleware::ACBrConsultaCPFFree() { FACBrConsultaCPF.reset(); }

}  // namespace marvex
