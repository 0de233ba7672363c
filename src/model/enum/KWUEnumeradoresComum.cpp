#include "model/enum/KWUEnumeradoresComum.h"

#include <utility>

namespace marvex {

TParLista::TParLista(std::string pValor, std::string pDescricao)
    : FValor(std::move(pValor)), FDescricao(std::move(pDescricao)) {}

TParLista::TParLista(Integer pValor, std::string pDescricao)
    : FValor(std::to_string(pValor)), FDescricao(std::move(pDescricao)) {}

}  // namespace marvex
