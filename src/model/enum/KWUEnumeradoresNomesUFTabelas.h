#pragma once
// The identifier of every value of the enumeration types declared in
// KWUEnumeradoresUF.h, in the order of their declaration: one Nomes<E> list
// per type (KWUEnumeradoresNomes.h says how a list is written and checked).
// Kept by hand beside the declarations, and apart from the other themes' lists
// so that a change here rebuilds only what reads this theme's names.

#include "model/enum/KWUEnumeradoresNomes.h"
#include "model/enum/KWUEnumeradoresUF.h"

namespace marvex::enumeracao {

// Tables below keep one row per line.
// clang-format off

template <>
struct Nomes<TEnumUF> {
  using E = TEnumUF;
  static constexpr NomeValor<E> kLinhas[] = {
      MARVEX_NOME(ufAcre),
      MARVEX_NOME(ufAlagoas),
      MARVEX_NOME(ufAmazonas),
      MARVEX_NOME(ufAmapa),
      MARVEX_NOME(ufBahia),
      MARVEX_NOME(ufCeara),
      MARVEX_NOME(ufDistritoFederal),
      MARVEX_NOME(ufEspiritoSanto),
      MARVEX_NOME(ufGoias),
      MARVEX_NOME(ufMaranhao),
      MARVEX_NOME(ufMinasGerais),
      MARVEX_NOME(ufMatoGrossoDoSul),
      MARVEX_NOME(ufMatoGrosso),
      MARVEX_NOME(ufPara),
      MARVEX_NOME(ufParaiba),
      MARVEX_NOME(ufPernambuco),
      MARVEX_NOME(ufPiaui),
      MARVEX_NOME(ufParana),
      MARVEX_NOME(ufRioDeJaneiro),
      MARVEX_NOME(ufRioGrandeDoNorte),
      MARVEX_NOME(ufRondonia),
      MARVEX_NOME(ufRoraima),
      MARVEX_NOME(ufRioGrandeDoSul),
      MARVEX_NOME(ufSantaCatarina),
      MARVEX_NOME(ufSergipe),
      MARVEX_NOME(ufSaoPaulo),
      MARVEX_NOME(ufTocantins),
  };
};
MARVEX_CONFERE_NOMES(TEnumUF);

// clang-format on

}  // namespace marvex::enumeracao
