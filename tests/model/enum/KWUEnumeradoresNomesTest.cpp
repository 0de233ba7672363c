// The identifier of an enumeration value as text.

#include "model/enum/KWUEnumeradoresNomes.h"

#include <gtest/gtest.h>

#include <string_view>

#include "model/enum/KWUEnumeradoresCasos.h"
#include "model/enum/KWUEnumeradoresNomesBancarioTabelas.h"
#include "model/enum/KWUEnumeradoresNomesDispositivosTabelas.h"
#include "model/enum/KWUEnumeradoresNomesFiscalTabelas.h"
#include "model/enum/KWUEnumeradoresNomesIntegracaoTabelas.h"
#include "model/enum/KWUEnumeradoresNomesMiddlewareTabelas.h"
#include "model/enum/KWUEnumeradoresNomesPagamentoTabelas.h"
#include "model/enum/KWUEnumeradoresNomesParceiroTabelas.h"
#include "model/enum/KWUEnumeradoresNomesSistemaTabelas.h"
#include "model/enum/KWUEnumeradoresNomesTributosTabelas.h"
#include "model/enum/KWUEnumeradoresNomesUFTabelas.h"
#include "model/enum/KWUEnumeradoresNomesVendasTabelas.h"

namespace marvex {
namespace {

using testing::Fora;

// NomeEnumerador gives the identifier exactly as it is spelt in the source, prefix and all. That
// is the long "TEnumCodigoEmpresa_" form for company codes, the short "md", "bc" and "uf" prefixes
// elsewhere, and the "TImpressoraNaoFiscalAPI_" form for middleware methods.
TEST(KWUEnumeradoresNomes, GivesTheIdentifierOfValuesOfSeveralThemes) {
  EXPECT_EQ(NomeEnumerador(TEnumCodigoEmpresa::TEnumCodigoEmpresa_MARVEX),
            "TEnumCodigoEmpresa_MARVEX");
  EXPECT_EQ(NomeEnumerador(TEnumModeloDocumento::mdCupomFiscal), "mdCupomFiscal");
  EXPECT_EQ(NomeEnumerador(TEnumModeloDocumento::mdMDFe), "mdMDFe");
  EXPECT_EQ(NomeEnumerador(TEnumBandeiraCartao::bcVisa), "bcVisa");
  EXPECT_EQ(NomeEnumerador(TEnumUF::ufAmapa), "ufAmapa");
  EXPECT_EQ(NomeEnumerador(TEnumTipoItem::tiMateriaPrima), "tiMateriaPrima");
  EXPECT_EQ(NomeEnumerador(EnumRegimeTributario::rtSimplesComExcesso), "rtSimplesComExcesso");
  EXPECT_EQ(
      NomeEnumerador(TEnumServicos_TImpressoraNaoFiscalAPI::TImpressoraNaoFiscalAPI_CortarPapel),
      "TImpressoraNaoFiscalAPI_CortarPapel");
  // The static_assert proves NomeEnumerador can run at compile time. A change that makes it
  // runtime-only breaks the build here, not a test.
  static_assert(NomeEnumerador(TEnumTipoConta::ttfNulo) == "ttfNulo");
}

// TEnumBancoDados gives its values assigned ordinals, and only those ordinals have names.
TEST(KWUEnumeradoresNomes, ATypeWithAssignedOrdinalsNamesOnlyItsValues) {
  EXPECT_EQ(NomeEnumerador(TEnumBancoDados::bdOracle), "bdOracle");
  EXPECT_EQ(NomeEnumerador(TEnumBancoDados::bdSQLServer), "bdSQLServer");
  EXPECT_EQ(NomeEnumerador(TEnumBancoDados::bdNenhum), "bdNenhum");
  // A gap between assigned ordinals is outside the type.
  EXPECT_EQ(NomeEnumerador(Fora<TEnumBancoDados>(6)), "");
  EXPECT_EQ(NomeEnumerador(Fora<TEnumBancoDados>(254)), "");
}

// A value outside the type gives an empty text rather than a failure. Examples are 9 for
// TEnumModeloDocumento, 255 for TEnumTipoConta and 200 for TEnumUF.
TEST(KWUEnumeradoresNomes, AValueOutsideTheTypeGivesAnEmptyText) {
  EXPECT_EQ(NomeEnumerador(Fora<TEnumModeloDocumento>(9)), "");
  EXPECT_EQ(NomeEnumerador(Fora<TEnumTipoConta>(255)), "");
  EXPECT_EQ(NomeEnumerador(Fora<TEnumUF>(200)), "");
}

}  // namespace
}  // namespace marvex
