#include "platform/HttpTransfer.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <string_view>

#include "platform/Abandon.h"
#include "support/LoopbackListener.h"
#include "support/Raises.h"
#include "support/ScopedEnv.h"
#include "support/ScriptedHttpServer.h"
#include "support/TempDir.h"

namespace marvex::platform {
namespace {

using namespace std::chrono;
using ::testing::AllOf;
using ::testing::Field;
using ::testing::HasSubstr;
using testing::Raises;
using testing::RaisesWhere;
using testing::ScriptedHttpServer;
using TFalha = EHttpTransfer::TFalha;

std::string Cabeca(std::string_view pCorpoInfo) {
  return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n" + std::string(pCorpoInfo) + "\r\n";
}

// One chunk of a chunked body.
std::string Pedaco(std::string_view pBytes) {
  char tamanho[32];
  std::snprintf(tamanho, sizeof tamanho, "%zx\r\n", pBytes.size());
  return tamanho + std::string(pBytes) + "\r\n";
}

TEST(HttpTransferTest, AbandonEndsATransferThatNothingAnswersAtOnce) {
  testing::LoopbackListener silent;  // takes the connection, never answers
  ASSERT_TRUE(silent.ok());
  THttpPedido pedido;
  pedido.Metodo = "POST";
  pedido.URL = "http://127.0.0.1:" + std::to_string(silent.port()) + "/datasnap/rest/x";
  pedido.Corpo = "{}";
  pedido.ReadTimeoutMs = 600000;
  const AbandonFlag flag = NewAbandonFlag();
  auto transfer = std::async(std::launch::async, [&] {
    SetThreadAbandonFlag(flag);
    std::string resposta;
    EXPECT_THAT([&] { TransfereHttp(pedido, resposta); },
                RaisesWhere<EHttpTransfer>(
                    Field(&EHttpTransfer::Falha, EHttpTransfer::TFalha::Abandonada)));
  });
  ASSERT_TRUE(silent.AwaitConnection(seconds(10)));
  const auto raised = steady_clock::now();
  flag->Raise();
  ASSERT_EQ(transfer.wait_for(seconds(5)), std::future_status::ready);
  EXPECT_LT(steady_clock::now() - raised, seconds(1));
  transfer.get();
}

TEST(HttpTransferTest, ReplyBodyUpToTheLimitPassesAndOneByteMoreFails) {
  struct Caso {
    size_t tamanho;
    bool emPedacos;  // chunked, with no length announced
    bool passa;
  } casos[] = {
      {1000, false, true},
      {1001, false, false},
      {1000, true, true},
      {1001, true, false},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.tamanho) + (caso.emPedacos ? " chunked" : " with length"));
    const std::string corpo(caso.tamanho, 'x');
    ScriptedHttpServer servidor([&](ScriptedHttpServer::Conexao& c) {
      if (!caso.emPedacos) {
        c.Envia(Cabeca("Content-Length: " + std::to_string(corpo.size()) + "\r\n") + corpo);
        return;
      }
      // The last chunk carries the byte that decides.
      c.Envia(Cabeca("Transfer-Encoding: chunked\r\n") + Pedaco(corpo.substr(0, 600)));
      c.Envia(Pedaco(corpo.substr(600)) + Pedaco(""));
    });
    THttpPedido pedido;
    pedido.URL = servidor.Url("r");
    pedido.LimiteResposta = 1000;
    std::string resposta;
    if (caso.passa) {
      EXPECT_EQ(TransfereHttp(pedido, resposta).Status, 200);
      EXPECT_EQ(resposta, corpo);
    } else {
      // Each matcher makes the call once.
      const auto chamada = [&] {
        resposta.clear();
        TransfereHttp(pedido, resposta);
      };
      EXPECT_THAT(chamada,
                  AllOf(Raises<EHttpTransfer>("1000"),
                        RaisesWhere<EHttpTransfer>(Field(&EHttpTransfer::Falha, TFalha::Limite))));
      EXPECT_LE(resposta.size(), 1000u);
      EXPECT_EQ(resposta, std::string(resposta.size(), 'x'));
    }
  }
}

// The body grows as it arrives, its room doubling, yet a body at the limit
// never takes more room than the limit.
TEST(HttpTransferTest, BodyAtTheLimitTakesNoMoreRoomThanTheLimit) {
  constexpr size_t kLimite = 100000;
  const std::string corpo(kLimite, 'x');
  ScriptedHttpServer servidor([&](ScriptedHttpServer::Conexao& c) {
    c.Envia(Cabeca("Transfer-Encoding: chunked\r\n"));
    for (size_t i = 0; i < corpo.size(); i += 10000) c.Envia(Pedaco(corpo.substr(i, 10000)));
    c.Envia(Pedaco(""));
  });
  THttpPedido pedido;
  pedido.URL = servidor.Url("r");
  pedido.LimiteResposta = kLimite;
  std::string resposta;
  EXPECT_EQ(TransfereHttp(pedido, resposta).Status, 200);
  EXPECT_EQ(resposta, corpo);
  EXPECT_LE(resposta.capacity(), kLimite);
}

// A reply that trickles a byte every 200 ms: the read time-out (1 s) never
// runs out, the whole transfer's limit does.
TEST(HttpTransferTest, WholeTransferLimitEndsATrickleAndSparesAReplyThatEndsInside) {
  struct Caso {
    size_t bytes;  // announced and sent, one each 200 ms
    bool passa;
  } casos[] = {
      {4, true},     // complete after about 800 ms
      {100, false},  // would take 20 s
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.bytes);
    ScriptedHttpServer servidor([&](ScriptedHttpServer::Conexao& c) {
      if (!c.Envia(Cabeca("Content-Length: " + std::to_string(caso.bytes) + "\r\n"))) return;
      for (size_t i = 0; i < caso.bytes; ++i)
        if (!c.Pausa(milliseconds(200)) || !c.Envia("y")) return;
    });
    THttpPedido pedido;
    pedido.URL = servidor.Url("r");
    pedido.ConnectTimeoutMs = 500;
    pedido.ReadTimeoutMs = 1000;
    pedido.PrazoTotalMs = 1500;
    std::string resposta;
    auto inicio = steady_clock::now();
    if (caso.passa) {
      EXPECT_EQ(TransfereHttp(pedido, resposta).Status, 200);
      EXPECT_EQ(resposta, std::string(caso.bytes, 'y'));
      continue;
    }
    // The message is checked apart from the kind, each call timed on its own.
    const auto chamada = [&] {
      resposta.clear();
      inicio = steady_clock::now();
      TransfereHttp(pedido, resposta);
    };
    EXPECT_THAT(chamada,
                RaisesWhere<EHttpTransfer>(Field(&EHttpTransfer::Falha, TFalha::Transferencia)));
    EXPECT_THAT(chamada,
                Raises<EHttpTransfer>("Tempo total esgotado: resposta incompleta após 1500 ms"));
    const auto decorrido = steady_clock::now() - inicio;
    EXPECT_GE(decorrido, milliseconds(1500));
    EXPECT_LT(decorrido, milliseconds(4000));
    // What came before the limit stays.
    EXPECT_GE(resposta.size(), 5u);
    EXPECT_EQ(resposta, std::string(resposta.size(), 'y'));
  }
}

// ---- A name server that never answers ------------------------------------
//
// The outer test runs this same test program again in mount and network
// namespaces of its own, where /etc/resolv.conf names a name server on the
// namespace's loopback that reads every query and answers none; there the
// inner test does the work.

constexpr char kDentroDoNamespace[] = "MARVEX_TESTE_DNS_MUDO";

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr milliseconds kParadaMaxima(500);
#else
constexpr milliseconds kParadaMaxima(100);
#endif

void AbandonoDuranteConsultaSemResposta() {
  const int dns = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(dns, 0);
  sockaddr_in endereco{};
  endereco.sin_family = AF_INET;
  endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  endereco.sin_port = htons(53);
  ASSERT_EQ(::bind(dns, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco), 0);

  THttpPedido pedido;
  pedido.URL = "http://nao-responde.invalid:8080/";
  pedido.ConnectTimeoutMs = 600000;
  const AbandonFlag flag = NewAbandonFlag();
  auto transfer = std::async(std::launch::async, [&] {
    SetThreadAbandonFlag(flag);
    std::string resposta;
    EXPECT_THAT([&] { TransfereHttp(pedido, resposta); },
                RaisesWhere<EHttpTransfer>(Field(&EHttpTransfer::Falha, TFalha::Abandonada)));
  });
  pollfd consulta{dns, POLLIN, 0};
  ASSERT_EQ(::poll(&consulta, 1, 10000), 1) << "no query reached the name server";
  const auto levantado = steady_clock::now();
  flag->Raise();
  ASSERT_EQ(transfer.wait_for(seconds(5)), std::future_status::ready);
  const auto parada = duration_cast<microseconds>(steady_clock::now() - levantado);
  std::printf("stop after abandon during name lookup: %.1f ms\n", parada.count() / 1000.0);
  EXPECT_LT(parada, kParadaMaxima);
  transfer.get();
  ::close(dns);
}

TEST(HttpTransferTest, AbandonEndsATransferWhoseNameServerNeverAnswers) {
  if (std::getenv(kDentroDoNamespace) != nullptr) {
    AbandonoDuranteConsultaSemResposta();
    return;
  }
  if (std::system("unshare -mn true >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "no mount and network namespaces here (unshare -mn needs root)";
  const testing::TempDir dir;
  // The look-up would wait half a minute before the system gives up.
  testing::WriteFile(dir.path() / "resolv.conf",
                     "nameserver 127.0.0.1\noptions timeout:30 attempts:1\n");
  const std::string programa = std::filesystem::read_symlink("/proc/self/exe").string();
  const ::testing::TestInfo* teste = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string filtro =
      std::string("--gtest_filter=") + teste->test_suite_name() + "." + teste->name();
  const testing::ScopedEnv dentro(kDentroDoNamespace, "1");
  // The lookup's thread is left behind on purpose: not a leak to report.
  const testing::ScopedEnv asan("ASAN_OPTIONS", "detect_leaks=0");
  const std::string comando =
      "unshare -mn sh -c 'PATH=/usr/sbin:/sbin:$PATH; ip link set lo up && "
      "mount --bind \"$0\" /etc/resolv.conf && exec \"$1\" \"$2\"' '" +
      (dir.path() / "resolv.conf").string() + "' '" + programa + "' '" + filtro + "' 2>&1";
  FILE* saida = ::popen(comando.c_str(), "r");
  ASSERT_NE(saida, nullptr);
  std::string texto;
  char buffer[4096];
  while (const size_t n = std::fread(buffer, 1, sizeof buffer, saida)) texto.append(buffer, n);
  const int estado = ::pclose(saida);
  EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << texto;
  EXPECT_THAT(texto, HasSubstr("[  PASSED  ] 1 test.")) << texto;
  EXPECT_THAT(texto, HasSubstr("stop after abandon during name lookup: ")) << texto;
  if (const size_t medida = texto.find("stop after"); medida != std::string::npos)
    std::printf("%s", texto.substr(medida).c_str());
}

}  // namespace
}  // namespace marvex::platform
