#include "model/KWUEnumeradoresIdaEVolta.h"

namespace marvex::testing {

// Each theme's test instantiates this one test with the values of its types.
TEST_P(TodoValorEnum, ConverteEVoltaPelosSeusCodigos) { GetParam().verifica(); }

}  // namespace marvex::testing
