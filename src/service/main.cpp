// srKelvorServiceMonitor: keeps the companion middleware service alive.

#include <cstdio>
#include <string>
#include <vector>

#include "common/KWUFuncoes.h"
#include "common/KWUMensagem.h"
#include "middleware/KWUSobreMercalo.h"
#include "platform/CodePage.h"
#include "platform/Service.h"
#include "service/KWTServiceMonitor.h"

int main(int argc, char** argv) {
  using namespace marvex;
  // Before anything opens a file: a launcher that closed 0, 1 or 2 would
  // otherwise hand one of them to the lock file or the log. Without
  // /dev/null, what is meant for standard error could land in such a file,
  // so the service does not start.
  if (const platform::Status aberto = platform::OpenClosedStandardDescriptors(); !aberto.Ok()) {
    std::fprintf(stderr, "%s\n", aberto.Why().c_str());
    return 1;
  }
  GetSobreMercalo();  // the shared about record lives from start to end
  if (argc > 1 && platform::SameText(argv[1], "GUI")) {
    TMensagem::Erro(
        "Não é possivel realizar a inicialização da aplicação com Modo de Interface apenas por "
        "Serviço.",
        "");
    return 1;
  }
  TsrKelvorServiceMonitor srKelvorServiceMonitor;
  // The name of the process that stops the service is that process's own
  // choice: it stands in the log as every outside text does.
  srKelvorServiceMonitor.OutsideText = TextoExterno;
  return platform::RunServiceApplication(srKelvorServiceMonitor,
                                         std::vector<std::string>(argv + 1, argv + argc));
}
