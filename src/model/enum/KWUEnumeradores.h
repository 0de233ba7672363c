#pragma once
// The family's enumerations and `TEnum`, the one class whose class functions
// convert every enumeration value to and from its outside forms:
// - the description for people (the function named by the type's stem alone,
//   `TipoConexao`);
// - the stored text code (stem + ToStr, stem + FromStr);
// - the integer code (stem + ToInt, stem + FromInt);
// - the pick list of (code, description) pairs (stem + GetList).
// A text reader compares whole texts, exactly, unless its type says that the
// letters a to z compare without case; a text or integer that is no code
// raises EEnumeradorInvalido ("Valor de enumerador \"<input>\" inválido para
// <type>.") unless its type names a value to give instead. A value outside its
// type (only a bad cast makes one) describes and codes as the empty text and
// as the integer -1, unless its type says it raises.
//
// The types and their functions live in one header per theme; TEnum gathers
// the themes' conversions, so every call reads `TEnum::CodigoEmpresaToInt(...)`.

#include "model/enum/KWUEnumeradoresBancario.h"
#include "model/enum/KWUEnumeradoresComum.h"
#include "model/enum/KWUEnumeradoresDispositivos.h"
#include "model/enum/KWUEnumeradoresFiscal.h"
#include "model/enum/KWUEnumeradoresIntegracao.h"
#include "model/enum/KWUEnumeradoresMiddleware.h"
#include "model/enum/KWUEnumeradoresPagamento.h"
#include "model/enum/KWUEnumeradoresParceiro.h"
#include "model/enum/KWUEnumeradoresSistema.h"
#include "model/enum/KWUEnumeradoresTributos.h"
#include "model/enum/KWUEnumeradoresUF.h"
#include "model/enum/KWUEnumeradoresVendas.h"

namespace marvex {

class TEnum final : public TEnumConversoesSistema,
                    public TEnumConversoesServicos,
                    public TEnumConversoesDispositivos,
                    public TEnumConversoesFiscal,
                    public TEnumConversoesUF,
                    public TEnumConversoesTributos,
                    public TEnumConversoesParceiro,
                    public TEnumConversoesVendas,
                    public TEnumConversoesPagamento,
                    public TEnumConversoesBancario,
                    public TEnumConversoesIntegracao {
 public:
  TEnum() = delete;
};

}  // namespace marvex
