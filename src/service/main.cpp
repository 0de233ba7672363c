// srKelvorServiceMonitor: keeps the companion middleware service alive.

#include <string>
#include <vector>

#include "common/KWUMensagem.h"
#include "middleware/KWUSobreMercalo.h"
#include "platform/CodePage.h"
#include "service/KWTServiceMonitor.h"

int main(int argc, char** argv) {
  using namespace marvex;
  GetSobreMercalo();  // the shared about record lives from start to end
  if (argc > 1 && platform::SameText(argv[1], "GUI")) {
    TMensagem::Erro(
        "Não é possivel realizar a inicialização da aplicação com Modo de Interface apenas por "
        "Serviço.",
        "");
    return 1;
  }
  TsrKelvorServiceMonitor srKelvorServiceMonitor;
  return platform::RunServiceApplication(srKelvorServiceMonitor,
                                         std::vector<std::string>(argv + 1, argv + argc));
}
