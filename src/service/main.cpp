// srKelvorServiceMonitor: keeps the companion middleware service alive.

#include <string>
#include <vector>

#include "common/KWUMensagem.h"
#include "middleware/KWUSobreMercalo.h"
#include "service/KWTServiceMonitor.h"

namespace {

bool IsGui(const std::string& arg) {
  if (arg.size() != 3) return false;
  static const char kGui[] = "gui";
  for (size_t i = 0; i < 3; ++i)
    if (std::tolower(static_cast<unsigned char>(arg[i])) != kGui[i]) return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace marvex;
  GetSobreMercalo();  // the shared about record lives from start to end
  if (argc > 1 && IsGui(argv[1])) {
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
