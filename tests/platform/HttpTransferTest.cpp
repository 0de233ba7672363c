#include "platform/HttpTransfer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/Abandon.h"
#include "platform/ResourceExhausted.h"
#include "support/ChildRun.h"
#include "support/FakeClock.h"
#include "support/FreeDescriptors.h"
#include "support/LoopbackListener.h"
#include "support/Raises.h"
#include "support/ScopedEnv.h"
#include "support/ScriptedHttpServer.h"
#include "support/TempDir.h"
#include "support/ThreadCpuTime.h"

namespace marvex::platform {
namespace {

using namespace std::chrono;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using testing::Raises;
using testing::RaisesWhere;
using testing::ScriptedHttpServer;
using Failure = HttpFailure::Kind;

// A transfer's failure as an error the house's matchers read: its kind,
// detail and proxy, and Why() as the message.
struct TransferFailed : std::runtime_error {
  explicit TransferFailed(const HttpFailure& f)
      : std::runtime_error(f.Why()), failure(f.kind), detail(f.detail), proxy(f.proxy) {}
  Failure failure;
  std::string detail;
  std::string proxy;
};

// TransferHttp, raising its failure.
HttpResult Transfer(const HttpRequest& request, std::string& reply) {
  Result<HttpResult, HttpFailure> result = TransferHttp(request, reply);
  if (!result.Ok()) throw TransferFailed(result.Error());
  return std::move(result).Value();
}

std::string Cabeca(std::string_view pCorpoInfo) {
  return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n" + std::string(pCorpoInfo) + "\r\n";
}

// One chunk of a chunked body.
std::string Pedaco(std::string_view pBytes) {
  char tamanho[32];
  std::snprintf(tamanho, sizeof tamanho, "%zx\r\n", pBytes.size());
  return tamanho + std::string(pBytes) + "\r\n";
}

// A peer on a loopback port that keeps every request as it came (head and
// body, bytes as sent) and answers each with the same reply, then closes.
// When asked, it spends the first 1.2 s of a body reading `pBlocoLento`
// bytes every 20 ms, then reads the rest at once: a large upload then moves
// slowly, and what the kernel buffered is taken in without a pause at its end.
class ServidorQueGuarda {
 public:
  explicit ServidorQueGuarda(std::string pResposta, size_t pBlocoLento = 0)
      : resposta_(std::move(pResposta)), blocoLento_(pBlocoLento) {
    thread_ = std::thread([this] { Serve(); });
  }
  ~ServidorQueGuarda() {
    ::shutdown(escuta_.fd(), SHUT_RDWR);  // wakes the accept in progress
    thread_.join();
  }
  ServidorQueGuarda(const ServidorQueGuarda&) = delete;
  ServidorQueGuarda& operator=(const ServidorQueGuarda&) = delete;

  int Porta() const { return escuta_.port(); }
  std::string Url(const std::string& pCaminho) const {
    return "http://127.0.0.1:" + std::to_string(Porta()) + "/" + pCaminho;
  }
  std::vector<std::string> Pedidos() const {
    const std::lock_guard trava(trava_);
    return pedidos_;
  }

  // How long a slow peer takes in its body at its own pace, before it takes
  // in the rest at once.
  static constexpr milliseconds kFaseLenta{2500};

 private:
  void Serve() {
    for (;;) {
      const int fd = ::accept4(escuta_.fd(), nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) return;
      if (blocoLento_ > 0) {
        // A small window, so that the kernel does not take in the body for us.
        const int janela = static_cast<int>(blocoLento_);
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &janela, sizeof janela);
      }
      std::string pedido;
      if (Le(fd, pedido)) {
        {
          const std::lock_guard trava(trava_);
          pedidos_.push_back(std::move(pedido));
        }
        for (std::string_view resto = resposta_; !resto.empty();) {
          const ssize_t n = ::send(fd, resto.data(), resto.size(), MSG_NOSIGNAL);
          if (n <= 0) break;
          resto.remove_prefix(static_cast<size_t>(n));
        }
      }
      ::close(fd);
    }
  }

  // Reads one request whole: its head, then the Content-Length bytes of its
  // body. False when the client went away or stayed silent for 5 s.
  bool Le(int pFd, std::string& pPedido) const {
    size_t esperado = std::string::npos;
    std::vector<char> bloco(std::max<size_t>(blocoLento_, 65536));
    steady_clock::time_point inicioDoCorpo;
    while (esperado == std::string::npos || pPedido.size() < esperado) {
      pollfd pronto{pFd, POLLIN, 0};
      if (::poll(&pronto, 1, 5000) != 1) return false;
      const bool lento = blocoLento_ > 0 && esperado != std::string::npos &&
                         steady_clock::now() - inicioDoCorpo < kFaseLenta;
      const ssize_t n = ::recv(pFd, bloco.data(), lento ? blocoLento_ : bloco.size(), 0);
      if (n <= 0) return false;
      pPedido.append(bloco.data(), static_cast<size_t>(n));
      if (lento) std::this_thread::sleep_for(milliseconds(20));  // the peer's own pace
      const size_t cabeca = pPedido.find("\r\n\r\n");
      if (esperado != std::string::npos || cabeca == std::string::npos) continue;
      std::string minusculas = pPedido.substr(0, cabeca);
      std::transform(minusculas.begin(), minusculas.end(), minusculas.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      const size_t em = minusculas.find("\r\ncontent-length:");
      inicioDoCorpo = steady_clock::now();
      esperado =
          cabeca + 4 +
          (em == std::string::npos ? 0 : std::strtoul(minusculas.c_str() + em + 17, nullptr, 10));
      // Room for the whole body at once: what is left to do once its last
      // byte is in is answering, not copying.
      pPedido.reserve(esperado);
    }
    return true;
  }

  testing::LoopbackListener escuta_;
  const std::string resposta_;
  const size_t blocoLento_;
  mutable std::mutex trava_;
  std::vector<std::string> pedidos_;
  std::thread thread_;
};

// The header lines of a request as sent (the request line left out).
std::vector<std::string> LinhasDeCabecalho(const std::string& pPedido) {
  std::vector<std::string> linhas;
  const size_t fim = pPedido.find("\r\n\r\n");
  size_t inicio = pPedido.find("\r\n");
  while (inicio < fim) {
    const size_t proxima = pPedido.find("\r\n", inicio + 2);
    linhas.push_back(pPedido.substr(inicio + 2, proxima - inicio - 2));
    inicio = proxima;
  }
  return linhas;
}

std::string LinhaDoPedido(const std::string& pPedido) {
  return pPedido.substr(0, pPedido.find("\r\n"));
}

constexpr char kRespostaCurta[] =
    "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: "
    "2\r\nConnection: "
    "close\r\n\r\nok";

TEST(HttpTransferTest, AbandonEndsATransferThatNothingAnswersAtOnce) {
  testing::LoopbackListener silent;  // takes the connection, never answers
  ASSERT_TRUE(silent.ok());
  HttpRequest pedido;
  pedido.method = "POST";
  pedido.url = "http://127.0.0.1:" + std::to_string(silent.port()) + "/datasnap/rest/x";
  pedido.body = "{}";
  pedido.readTimeoutMs = 600000;
  const AbandonFlag flag = NewAbandonFlag();
  auto transfer = std::async(std::launch::async, [&] {
    SetThreadAbandonFlag(flag);
    std::string resposta;
    EXPECT_THAT([&] { Transfer(pedido, resposta); },
                RaisesWhere<TransferFailed>(Field(&TransferFailed::failure, Failure::kAbandoned)));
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
    ScriptedHttpServer servidor([&](ScriptedHttpServer::Connection& c) {
      if (!caso.emPedacos) {
        c.Send(Cabeca("Content-Length: " + std::to_string(corpo.size()) + "\r\n") + corpo);
        return;
      }
      // The last chunk carries the byte that decides.
      c.Send(Cabeca("Transfer-Encoding: chunked\r\n") + Pedaco(corpo.substr(0, 600)));
      c.Send(Pedaco(corpo.substr(600)) + Pedaco(""));
    });
    HttpRequest pedido;
    pedido.url = servidor.Url("r");
    pedido.replyLimit = 1000;
    std::string resposta;
    if (caso.passa) {
      EXPECT_EQ(Transfer(pedido, resposta).status, 200);
      EXPECT_EQ(resposta, corpo);
    } else {
      // Each matcher makes the call once.
      const auto chamada = [&] {
        resposta.clear();
        Transfer(pedido, resposta);
      };
      EXPECT_THAT(
          chamada,
          AllOf(Raises<TransferFailed>("1000"),
                RaisesWhere<TransferFailed>(Field(&TransferFailed::failure, Failure::kLimit))));
      EXPECT_LE(resposta.size(), 1000u);
      EXPECT_EQ(resposta, std::string(resposta.size(), 'x'));
    }
  }
}

// The piece that passes the limit ends the transfer there and then, even a
// piece of one byte, though the peer would keep the connection for long.
TEST(HttpTransferTest, APiecePastTheLimitEndsTheTransferAtOnce) {
  for (const Int64 limite : {Int64{0}, Int64{-5}}) {  // none accepted
    SCOPED_TRACE(limite);
    ScriptedHttpServer servidor([](ScriptedHttpServer::Connection& c) {
      if (c.Send(Cabeca("Transfer-Encoding: chunked\r\n") + Pedaco("x"))) c.Pause(seconds(20));
    });
    HttpRequest pedido;
    pedido.url = servidor.Url("r");
    pedido.replyLimit = limite;
    std::string resposta;
    const auto inicio = steady_clock::now();
    EXPECT_THAT([&] { Transfer(pedido, resposta); },
                RaisesWhere<TransferFailed>(AllOf(Field(&TransferFailed::failure, Failure::kLimit),
                                                  Field(&TransferFailed::detail, "0"))));
    EXPECT_LT(steady_clock::now() - inicio, seconds(5));
    EXPECT_EQ(resposta, "");
  }
}

// Until the connection is made, the connect time-out holds, not the read
// time-out: a peer whose queue of connections is full answers no SYN.
TEST(HttpTransferTest, TheConnectTimeOutHoldsUntilTheConnectionIsMade) {
  testing::LoopbackListener cheio;
  ASSERT_TRUE(cheio.ok());
  sockaddr_in endereco{};
  endereco.sin_family = AF_INET;
  endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  endereco.sin_port = htons(cheio.port());
  // Connections nobody accepts fill the queue. Their handshakes end apart
  // from the calls that start them: the queue is full once as many of them
  // as it holds (the listener's backlog of 4, plus one) are connected, and
  // only then is a new connection left unanswered.
  std::vector<int> fila;
  for (int i = 0; i < 16; ++i) {
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    ::connect(s, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco);
    fila.push_back(s);
  }
  const auto conectadas = [&fila] {
    std::vector<pollfd> prontas;
    for (const int s : fila) prontas.push_back({s, POLLOUT, 0});
    ::poll(prontas.data(), prontas.size(), 0);
    return std::count_if(prontas.begin(), prontas.end(),
                         [](const pollfd& p) { return (p.revents & POLLOUT) != 0; });
  };
  const auto cheia = steady_clock::now() + seconds(10);
  while (conectadas() < 5 && steady_clock::now() < cheia) {
    std::vector<pollfd> todas;
    for (const int s : fila) todas.push_back({s, POLLOUT, 0});
    ::poll(todas.data(), todas.size(), 100);  // wakes at the next handshake that ends
  }
  ASSERT_GE(conectadas(), 5) << "the listener's queue never filled";
  // A connect time-out of 0 is taken as the least there is, 1 ms.
  for (const Int64 limite : {Int64{1500}, Int64{0}}) {
    SCOPED_TRACE(limite);
    HttpRequest pedido;
    pedido.url = "http://127.0.0.1:" + std::to_string(cheio.port()) + "/r";
    pedido.connectTimeoutMs = limite;
    pedido.readTimeoutMs = 200;
    std::string resposta;
    const auto inicio = steady_clock::now();
    // Called once, outside a matcher, which would call it again to explain a
    // mismatch and show the second answer.
    const Result<HttpResult, HttpFailure> resultado = TransferHttp(pedido, resposta);
    const auto decorrido = steady_clock::now() - inicio;
    ASSERT_FALSE(resultado.Ok());
    EXPECT_EQ(resultado.Error().kind, Failure::kTransfer);
    // libcurl keeps two clocks on a connect, the transfer's and the
    // attempt's; whichever runs out first words the failure, and on a loaded
    // machine either may: "Failed to connect to ... after N ms: Timeout was
    // reached", "Connection timeout after N ms" or "Connection time-out".
    // What matters is that it is libcurl's connect time-out, never the read
    // time-out, which would say "Tempo de leitura esgotado".
    EXPECT_THAT(resultado.Error().detail, ::testing::ContainsRegex("[Cc]onnect.*[Tt]ime"));
    // libcurl keeps its timers in whole milliseconds and rounds the time
    // gone by: it may end the connect up to 1 ms before the limit as this
    // clock measures it (1499.7 ms has been seen for 1500), however loaded
    // the machine, since load only makes it later. Still well past the
    // 200-ms read time-out, which is what this shows does not hold here.
    constexpr milliseconds kGraoDoCurl{1};
    EXPECT_GE(decorrido, milliseconds(limite) - kGraoDoCurl);
    EXPECT_LT(decorrido, milliseconds(limite) + seconds(limite > 0 ? 8 : 1));
  }
  for (const int s : fila) ::close(s);
}

// The body grows as it arrives, its room doubling, yet a body at the limit
// never takes more room than the limit.
TEST(HttpTransferTest, BodyAtTheLimitTakesNoMoreRoomThanTheLimit) {
  constexpr size_t kLimite = 100000;
  const std::string corpo(kLimite, 'x');
  ScriptedHttpServer servidor([&](ScriptedHttpServer::Connection& c) {
    c.Send(Cabeca("Transfer-Encoding: chunked\r\n"));
    for (size_t i = 0; i < corpo.size(); i += 10000) c.Send(Pedaco(corpo.substr(i, 10000)));
    c.Send(Pedaco(""));
  });
  HttpRequest pedido;
  pedido.url = servidor.Url("r");
  pedido.replyLimit = kLimite;
  std::string resposta;
  EXPECT_EQ(Transfer(pedido, resposta).status, 200);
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
    ScriptedHttpServer servidor([&](ScriptedHttpServer::Connection& c) {
      if (!c.Send(Cabeca("Content-Length: " + std::to_string(caso.bytes) + "\r\n"))) return;
      for (size_t i = 0; i < caso.bytes; ++i)
        if (!c.Pause(milliseconds(200)) || !c.Send("y")) return;
    });
    HttpRequest pedido;
    pedido.url = servidor.Url("r");
    pedido.connectTimeoutMs = 500;
    pedido.readTimeoutMs = 1000;
    pedido.totalLimitMs = 1500;
    std::string resposta;
    auto inicio = steady_clock::now();
    if (caso.passa) {
      EXPECT_EQ(Transfer(pedido, resposta).status, 200);
      EXPECT_EQ(resposta, std::string(caso.bytes, 'y'));
      continue;
    }
    // The message is checked apart from the kind, each call timed on its own.
    const auto chamada = [&] {
      resposta.clear();
      inicio = steady_clock::now();
      Transfer(pedido, resposta);
    };
    EXPECT_THAT(chamada,
                RaisesWhere<TransferFailed>(Field(&TransferFailed::failure, Failure::kTransfer)));
    EXPECT_THAT(chamada,
                Raises<TransferFailed>("Tempo total esgotado: resposta incompleta após 1500 ms"));
    const auto decorrido = steady_clock::now() - inicio;
    EXPECT_GE(decorrido, milliseconds(1500));
    EXPECT_LT(decorrido, milliseconds(4000));
    // What came before the limit stays.
    EXPECT_GE(resposta.size(), 5u);
    EXPECT_EQ(resposta, std::string(resposta.size(), 'y'));
  }
}

// A line break in a header's name or value would start a header of its own
// (or end the head early): such a request is refused whole, before any
// connection, and the error names the header.
TEST(HttpTransferTest, ALineBreakInAHeaderRefusesTheRequestBeforeAnythingIsSent) {
  ServidorQueGuarda servidor(kRespostaCurta);
  struct Caso {
    std::string contentType;
    std::vector<std::pair<std::string, std::string>> cabecalhos;
    std::string nome;  // the header refused ("" when none is)
  } casos[] = {
      {"text/plain", {{"X-Nota", "um\r\nX-Injetado: sim"}}, "X-Nota"},
      {"text/plain", {{"X-Nota", "um\nX-Injetado: sim"}}, "X-Nota"},
      {"text/plain", {{"X-Nota", "um\rdois"}}, "X-Nota"},
      {"text/plain", {{"X-Nota\r\nX-Injetado", "sim"}}, "X-Nota\r\nX-Injetado"},
      {"text/plain", {{"X\nNota", "sim"}}, "X\nNota"},
      {"text/plain", {{"X-Bom", "1"}, {"X-Ruim", "2\n"}}, "X-Ruim"},
      {"text/plain\r\nX-Injetado: sim", {}, "Content-Type"},
      {"text/plain", {{"X-Bom", "a: b\tc \"d\""}}, ""},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    HttpRequest pedido;
    pedido.method = "POST";
    pedido.url = servidor.Url("r");
    pedido.contentType = caso.contentType;
    pedido.body = "{}";
    pedido.headers = caso.cabecalhos;
    std::string resposta;
    if (caso.nome.empty()) {
      EXPECT_EQ(Transfer(pedido, resposta).status, 200);
      continue;
    }
    EXPECT_THAT([&] { Transfer(pedido, resposta); },
                RaisesWhere<TransferFailed>(AllOf(Field(&TransferFailed::failure, Failure::kHeader),
                                                  Field(&TransferFailed::detail, caso.nome))));
  }
  // Only the one request without a line break reached the server.
  const std::vector<std::string> pedidos = servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_THAT(LinhasDeCabecalho(pedidos[0]), ::testing::Contains("X-Bom: a: b\tc \"d\""));
  EXPECT_THAT(pedidos[0], Not(HasSubstr("Injetado")));
}

// The method, the body, the headers in their order and the credentials go
// as asked; nothing asks for a "100-continue" round trip.
TEST(HttpTransferTest, TheRequestGoesOutAsAsked) {
  ServidorQueGuarda servidor(kRespostaCurta);
  const std::string corpo = std::string(1500, 'c') + '\0' + std::string(1499, 'd');
  struct Caso {
    std::string metodo;
    bool basicAuth;
    std::string linha;                   // the request line
    std::vector<std::string> esperadas;  // header lines sent, among others
    std::vector<std::string> ausentes;   // header names never sent
    std::string corpo;
  } casos[] = {
      {"GET",
       false,
       "GET /r HTTP/1.1",
       {"X-Um: 1", "X-Dois: 2"},
       {"Content-Type", "Authorization", "Expect"},
       ""},
      {"POST",
       true,
       "POST /r HTTP/1.1",
       {"Authorization: Basic a2Vsdm9yOnNlZ3JlZG8=", "Content-Type: application/json",
        "Content-Length: 3000", "X-Um: 1", "X-Dois: 2"},
       {"Expect"},
       corpo},
      {"PUT", false, "PUT /r HTTP/1.1", {"X-Um: 1"}, {"Content-Type", "Authorization"}, ""},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.metodo);
    const size_t antes = servidor.Pedidos().size();
    HttpRequest pedido;
    pedido.method = caso.metodo;
    pedido.url = servidor.Url("r");
    pedido.contentType = "application/json";
    pedido.body = corpo;
    pedido.headers = {{"X-Um", "1"}, {"X-Dois", "2"}};
    pedido.basicAuth = caso.basicAuth;
    pedido.user = "kelvor";
    pedido.password = "segredo";
    std::string resposta;
    const HttpResult resultado = Transfer(pedido, resposta);
    EXPECT_EQ(resultado.status, 200);
    EXPECT_EQ(resultado.contentType, "text/plain");
    EXPECT_EQ(resposta, "ok");
    const std::vector<std::string> pedidos = servidor.Pedidos();
    ASSERT_EQ(pedidos.size(), antes + 1);
    const std::string& recebido = pedidos.back();
    EXPECT_EQ(LinhaDoPedido(recebido), caso.linha);
    const std::vector<std::string> linhas = LinhasDeCabecalho(recebido);
    for (const std::string& esperada : caso.esperadas)
      EXPECT_THAT(linhas, ::testing::Contains(esperada));
    for (const std::string& ausente : caso.ausentes)
      EXPECT_THAT(linhas, Not(::testing::Contains(::testing::StartsWith(ausente + ":"))));
    // The further headers keep their order.
    const auto um = std::find(linhas.begin(), linhas.end(), "X-Um: 1");
    ASSERT_TRUE(um != linhas.end() && um + 1 != linhas.end());
    EXPECT_EQ(um[1], "X-Dois: 2");
    EXPECT_EQ(recebido.substr(recebido.find("\r\n\r\n") + 4), caso.corpo);
  }
}

// Whatever the status, it is answered rather than raised, and a redirect is
// not followed; only http and https are spoken.
TEST(HttpTransferTest, AnswersTheStatusAsItCameFollowsNoRedirectAndSpeaksOnlyHttp) {
  ServidorQueGuarda servidor(
      "HTTP/1.1 302 Found\r\nLocation: /outro\r\nContent-Type: text/html; "
      "charset=ISO-8859-1\r\n"
      "Content-Length: 4\r\nConnection: close\r\n\r\nlogo");
  HttpRequest pedido;
  pedido.url = servidor.Url("r");
  std::string resposta;
  const HttpResult resultado = Transfer(pedido, resposta);
  EXPECT_EQ(resultado.status, 302);
  EXPECT_EQ(resultado.contentType, "text/html; charset=ISO-8859-1");
  EXPECT_EQ(resposta, "logo");
  EXPECT_EQ(servidor.Pedidos().size(), 1u);

  for (const std::string& url : {std::string("file:///etc/hostname"),
                                 "ftp://127.0.0.1:" + std::to_string(servidor.Porta()) + "/"}) {
    SCOPED_TRACE(url);
    pedido.url = url;
    resposta.clear();
    EXPECT_THAT([&] { Transfer(pedido, resposta); },
                RaisesWhere<TransferFailed>(Field(&TransferFailed::failure, Failure::kTransfer)));
    EXPECT_EQ(resposta, "");
  }
  EXPECT_EQ(servidor.Pedidos().size(), 1u);

  // A failure says what failed, where: libcurl's own account of it.
  testing::LoopbackListener fechado;
  const std::string porta = std::to_string(fechado.port());
  fechado.Close();
  pedido.url = "http://127.0.0.1:" + porta + "/r";
  EXPECT_THAT([&] { Transfer(pedido, resposta); },
              RaisesWhere<TransferFailed>(
                  AllOf(Field(&TransferFailed::failure, Failure::kTransfer),
                        Field(&TransferFailed::detail, HasSubstr("port " + porta)))));
}

// Waiting for a peer that takes its time costs no CPU: the transfer sleeps
// until something happens.
TEST(HttpTransferTest, WaitingForTheReplyTakesNoCpu) {
  ScriptedHttpServer servidor([](ScriptedHttpServer::Connection& c) {
    if (c.Pause(milliseconds(400))) c.Send(Cabeca("Content-Length: 1\r\n") + "z");
  });
  HttpRequest pedido;
  pedido.url = servidor.Url("r");
  std::string resposta;
  const nanoseconds antes = testing::ThreadCpuTime();
  EXPECT_EQ(Transfer(pedido, resposta).status, 200);
  EXPECT_LT(testing::ThreadCpuTime() - antes, milliseconds(150));
  EXPECT_EQ(resposta, "z");
}

// A proxy given is used, with its credentials when it has them, whatever the
// environment's no_proxy says; without one, the environment's proxy is not.
TEST(HttpTransferTest, TheProxyGivenIsUsedAndTheEnvironmentsNever) {
  ServidorQueGuarda proxy(kRespostaCurta);
  ServidorQueGuarda direto(kRespostaCurta);
  const std::string enderecoProxy = "http://127.0.0.1:" + std::to_string(proxy.Porta());
  const testing::ScopedEnv http("http_proxy", enderecoProxy);
  const testing::ScopedEnv todos("ALL_PROXY", enderecoProxy);
  const testing::ScopedEnv semExcecao("no_proxy", std::nullopt);
  const testing::ScopedEnv semExcecaoMaiusculo("NO_PROXY", std::nullopt);

  HttpRequest pedido;
  pedido.url = direto.Url("r");
  std::string resposta;
  EXPECT_EQ(Transfer(pedido, resposta).status, 200);
  ASSERT_EQ(direto.Pedidos().size(), 1u);
  EXPECT_EQ(LinhaDoPedido(direto.Pedidos()[0]), "GET /r HTTP/1.1");
  EXPECT_THAT(proxy.Pedidos(), IsEmpty());

  const testing::ScopedEnv nenhum("no_proxy", "*");
  const testing::ScopedEnv nenhumMaiusculo("NO_PROXY", "*");

  pedido.url = "http://destino.invalid/r";
  pedido.proxyHost = "127.0.0.1";
  pedido.proxyPort = proxy.Porta();
  EXPECT_EQ(Transfer(pedido, resposta).status, 200);
  pedido.proxyUser = "proxy";
  pedido.proxyPassword = "chave";
  EXPECT_EQ(Transfer(pedido, resposta).status, 200);
  const std::vector<std::string> pedidos = proxy.Pedidos();
  ASSERT_EQ(pedidos.size(), 2u);
  for (const std::string& recebido : pedidos)
    EXPECT_EQ(LinhaDoPedido(recebido), "GET http://destino.invalid/r HTTP/1.1");
  EXPECT_THAT(LinhasDeCabecalho(pedidos[0]),
              Not(::testing::Contains(::testing::StartsWith("Proxy-Authorization:"))));
  EXPECT_THAT(LinhasDeCabecalho(pedidos[1]),
              ::testing::Contains("Proxy-Authorization: Basic cHJveHk6Y2hhdmU="));
  EXPECT_EQ(direto.Pedidos().size(), 1u);
}

constexpr char kResposta407[] =
    "HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic "
    "realm=\"proxy\"\r\nContent-Length: 0\r\n\r\n";

// A failure of the proxy, or its refusal, names the proxy (its address only,
// never the user and password written into it or given apart), not the
// server asked for: a proxy that forwards plain HTTP and answers 407, one that
// refuses the tunnel, a port where nothing listens, a name that resolves to
// nothing. The server's own 407, without a proxy, is the server's.
TEST(HttpTransferTest, AFailureOfTheProxyNamesTheProxy) {
  ScriptedHttpServer exigeSenha([](ScriptedHttpServer::Connection& c) { c.Send(kResposta407); });
  const std::string porta407 = std::to_string(exigeSenha.port());
  ScriptedHttpServer responde300(
      [](ScriptedHttpServer::Connection& c) { c.Send("HTTP/1.1 300 Escolha\r\n\r\n"); });
  ScriptedHttpServer responde299(
      [](ScriptedHttpServer::Connection& c) { c.Send("HTTP/1.1 299 Quase\r\n\r\n"); });
  ScriptedHttpServer mudo([](ScriptedHttpServer::Connection&) {});
  testing::LoopbackListener fechado;
  const std::string portaFechada = std::to_string(fechado.port());
  fechado.Close();

  const auto pedido = [](const std::string& pUrl, const std::string& pProxy, Int64 pPorta) {
    HttpRequest p;
    p.url = pUrl;
    p.proxyHost = pProxy;
    p.proxyPort = pPorta;
    p.proxyUser = "operador";
    p.proxyPassword = "s3gr3d0";
    p.connectTimeoutMs = 5000;
    return p;
  };
  std::string resposta;

  // Through a proxy that forwards plain HTTP, its 407 is the transfer's status.
  HttpResult resultado = Transfer(
      pedido("http://127.0.0.1:9/r", "http://operador:s3gr3d0@127.0.0.1", exigeSenha.port()),
      resposta);
  EXPECT_EQ(resultado.status, 407);
  EXPECT_EQ(resultado.proxy, "http://127.0.0.1:" + porta407);
  resultado = Transfer(pedido(exigeSenha.Url("r"), "", 0), resposta);
  EXPECT_EQ(resultado.status, 407);
  EXPECT_EQ(resultado.proxy, "");

  const struct {
    const char* caso;
    HttpRequest pedido;
    std::string proxy, detalhe;
  } casos[] = {
      {"tunnel refused", pedido("https://127.0.0.1:9/r", "127.0.0.1", exigeSenha.port()),
       "127.0.0.1:" + porta407,
       "Resposta HTTP 407 do proxy 127.0.0.1:" + porta407 + " ao pedido de túnel (CONNECT)"},
      // The port written in the host is the one used, not the one given apart.
      {"closed port", pedido("http://127.0.0.1:9/r", "usuario@127.0.0.1:" + portaFechada, 3128),
       "127.0.0.1:" + portaFechada,
       "Falha na conexão com o proxy 127.0.0.1:" + portaFechada +
           ": Failed to connect to 127.0.0.1 port " + portaFechada + " after "},
      // Refused at once or not answered within the connect time-out,
      // depending on the name servers here: the proxy's failure either way.
      {"no such name", pedido("http://127.0.0.1:9/r", "proxy.invalid", 3128), "proxy.invalid:3128",
       "Falha na conexão com o proxy proxy.invalid:3128: "},
      // Past a scheme too, the port written in the host wins.
      {"closed port after a scheme",
       pedido("http://127.0.0.1:9/r", "http://usuario@127.0.0.1:" + portaFechada, 3128),
       "http://127.0.0.1:" + portaFechada,
       "Falha na conexão com o proxy http://127.0.0.1:" + portaFechada + ": "},
      // Port 1 is a port given apart; 0 is none (libcurl's default then).
      {"port 1 given apart", pedido("http://127.0.0.1:9/r", "127.0.0.1", 1), "127.0.0.1:1",
       "Falha na conexão com o proxy 127.0.0.1:1: "},
      {"no port given", pedido("http://127.0.0.1:9/r", "proxy.invalid", 0), "proxy.invalid",
       "Falha na conexão com o proxy proxy.invalid: "},
      // The tunnel is refused from 300 up.
      {"tunnel answered 300", pedido("https://127.0.0.1:9/r", "127.0.0.1", responde300.port()),
       "127.0.0.1:" + std::to_string(responde300.port()),
       "Resposta HTTP 300 do proxy 127.0.0.1:" + std::to_string(responde300.port()) +
           " ao pedido de túnel (CONNECT)"},
      // Once the proxy that forwards plain HTTP is reached, its silence is the
      // transfer's failure, as libcurl says it.
      {"proxy that answers nothing", pedido("http://127.0.0.1:9/r", "127.0.0.1", mudo.port()), "",
       "Empty reply from server"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_THAT([&] { Transfer(c.pedido, resposta); },
                RaisesWhere<TransferFailed>(
                    AllOf(Field(&TransferFailed::failure, Failure::kTransfer),
                          Field(&TransferFailed::proxy, c.proxy),
                          Field(&TransferFailed::detail,
                                AllOf(::testing::StartsWith(c.detalhe), Not(HasSubstr("operador")),
                                      Not(HasSubstr("usuario")), Not(HasSubstr("s3gr3d0")))))));
  }

  // A 2xx answer makes the tunnel: what fails through it (here the TLS
  // handshake with a peer that answers nothing more) is the server's, never
  // the proxy's.
  EXPECT_THAT(
      [&] { Transfer(pedido("https://127.0.0.1:9/r", "127.0.0.1", responde299.port()), resposta); },
      RaisesWhere<TransferFailed>(
          AllOf(Field(&TransferFailed::proxy, ""),
                Field(&TransferFailed::detail,
                      AllOf(Not(HasSubstr("ao pedido de túnel")), Not(HasSubstr("proxy")))))));

  // Without a proxy, a failed connection is the server's, as libcurl says it.
  EXPECT_THAT(
      [&] { Transfer(pedido("http://127.0.0.1:" + portaFechada + "/r", "", 0), resposta); },
      RaisesWhere<TransferFailed>(AllOf(
          Field(&TransferFailed::proxy, ""),
          Field(&TransferFailed::detail,
                ::testing::StartsWith("Failed to connect to 127.0.0.1 port " + portaFechada)))));
}

// A reply head, all its lines together, of up to libcurl's limit for one
// line (CURL_MAX_HTTP_HEADER, 100 KiB) passes; one byte more fails as a head
// too large, and so does one line longer than that limit, which libcurl
// itself reports as "Out of memory".
TEST(HttpTransferTest, AReplyHeadPastTheLimitFailsAsTooLarge) {
  constexpr size_t kLimite = 100 * 1024;
  // A head of exactly `pBytes` bytes, status line and blank line included,
  // in lines of at most `pLinha` bytes each.
  // Lines end in `pFim` ("\r\n", or a bare "\n", which libcurl takes too).
  const auto cabeca = [](size_t pBytes, size_t pLinha, const std::string& pFim) {
    std::string texto = "HTTP/1.1 200 OK" + pFim + "Content-Length: 2" + pFim;
    // Each further line is "X: aaa..." and its end; the last takes what is
    // left.
    for (size_t resta = pBytes - texto.size() - pFim.size(); resta > 0;) {
      const size_t linha = resta >= pLinha + 8 ? pLinha : resta;
      texto += "X: " + std::string(linha - 3 - pFim.size(), 'a') + pFim;
      resta -= linha;
    }
    return texto + pFim;
  };
  const struct {
    size_t bytes, linha;
    bool passa;
    std::string fim = "\r\n";
  } casos[] = {
      {kLimite, 1000, true},
      {kLimite + 1, 1000, false},
      {3 * kLimite, 1000, false},
      {2 * kLimite, 2 * kLimite, false},  // one line past libcurl's own limit
      // The head's last byte, its blank line of one byte, is the one too many.
      {kLimite, 1000, true, "\n"},
      {kLimite + 1, 1000, false, "\n"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.bytes) + " bytes in lines of up to " + std::to_string(c.linha) +
                 (c.fim == "\n" ? " ending in LF" : ""));
    const std::string enviar = cabeca(c.bytes, c.linha, c.fim);
    ASSERT_EQ(enviar.size(), c.bytes);
    // A server per case, with its own copy: it may still be sending when the
    // client has given up.
    ScriptedHttpServer servidor(
        [enviar](ScriptedHttpServer::Connection& c) { c.Send(enviar + "ok"); });
    HttpRequest pedido;
    pedido.url = servidor.Url("r");
    std::string resposta;
    if (c.passa) {
      EXPECT_EQ(Transfer(pedido, resposta).status, 200);
      EXPECT_EQ(resposta, "ok");
    } else {
      EXPECT_THAT([&] { Transfer(pedido, resposta); },
                  RaisesWhere<TransferFailed>(AllOf(
                      Field(&TransferFailed::failure, Failure::kTransfer),
                      Field(&TransferFailed::detail, "cabeçalho da resposta grande demais"))));
    }
  }
}

// A status line alone longer than libcurl's limit for a line is a head too
// large as well.
TEST(HttpTransferTest, AStatusLinePastTheLimitFailsAsTooLarge) {
  const std::string enviar = "HTTP/1.1 200 " + std::string(200 * 1024, 'a') + "\r\n\r\nok";
  ScriptedHttpServer servidor([enviar](ScriptedHttpServer::Connection& c) { c.Send(enviar); });
  HttpRequest pedido;
  pedido.url = servidor.Url("r");
  std::string resposta;
  EXPECT_THAT([&] { Transfer(pedido, resposta); },
              RaisesWhere<TransferFailed>(
                  Field(&TransferFailed::detail, "cabeçalho da resposta grande demais")));
}

// libcurl builds a request's line and headers in at most 1 MiB and refuses,
// before it sends a byte, a request past that: the failure says the request
// was not sent and why, never that the reply was too large. A head one byte
// short of the limit goes out.
TEST(HttpTransferTest, ARequestHeadPastLibcurlsLimitIsNotSentAndSaysSo) {
  constexpr size_t kLimite = 1024 * 1024;
  ServidorQueGuarda servidor(kRespostaCurta);
  // The head as the server takes it in, of a request whose header X-Grande
  // holds `pValor` bytes.
  const auto pedido = [&](size_t pValor) {
    HttpRequest p;
    p.url = servidor.Url("r");
    p.headers.push_back({"X-Grande", std::string(pValor, 'b')});
    return p;
  };
  std::string resposta;
  ASSERT_EQ(Transfer(pedido(1), resposta).status, 200);
  const size_t fixo = servidor.Pedidos().at(0).size() - 1;
  EXPECT_EQ(Transfer(pedido(kLimite - 1 - fixo), resposta).status, 200);
  ASSERT_EQ(servidor.Pedidos().size(), 2U);
  EXPECT_EQ(servidor.Pedidos().at(1).size(), kLimite - 1);

  const size_t cabecalho = std::string("GET").size() + servidor.Url("r").size() + 8 + 4;
  for (const size_t valor : {kLimite - fixo, 2 * kLimite}) {
    SCOPED_TRACE(std::to_string(valor) + " bytes in one header");
    EXPECT_THAT([&] { Transfer(pedido(valor), resposta); },
                RaisesWhere<TransferFailed>(
                    AllOf(Field(&TransferFailed::failure, Failure::kTransfer),
                          Field(&TransferFailed::detail,
                                "pedido não enviado: a URL e os cabeçalhos somam " +
                                    std::to_string(cabecalho + valor) +
                                    " bytes, mais que o limite de 1048576 bytes da libcurl para a "
                                    "linha do pedido e os cabeçalhos"))));
  }
  HttpRequest longa;
  longa.url = servidor.Url(std::string(kLimite, 'a'));
  EXPECT_THAT([&] { Transfer(longa, resposta); },
              RaisesWhere<TransferFailed>(
                  Field(&TransferFailed::detail, ::testing::StartsWith("pedido não enviado: "))));
  EXPECT_EQ(servidor.Pedidos().size(), 2U);
}

// An address loses the user and password written before its host, and
// keeps every '@' past the host (in the path, the query or the fragment).
// A transfer under a limit of `limit` descriptors (restored before the
// answer): the message of the EResourceExhausted it raised, or what else
// it did.
std::string UnderLimit(rlim_t limit, const HttpRequest& pPedido) {
  rlimit before{};
  if (::getrlimit(RLIMIT_NOFILE, &before) != 0) return "getrlimit failed";
  const rlimit low{limit, before.rlim_max};
  if (::setrlimit(RLIMIT_NOFILE, &low) != 0) return "setrlimit failed";
  std::string said = "nothing raised";
  std::string resposta;
  try {
    Transfer(pPedido, resposta);
  } catch (const EResourceExhausted& e) {
    ::setrlimit(RLIMIT_NOFILE, &before);  // a sanitizer's type check needs descriptors
    said = e.Message();
  } catch (const TransferFailed& e) {
    ::setrlimit(RLIMIT_NOFILE, &before);
    said = "TransferFailed: " + e.detail;
  }
  ::setrlimit(RLIMIT_NOFILE, &before);
  return said;
}

// The monitor's own lack of descriptors is never a peer's failure: without
// room for the client's wake-up pair, or then for the connection's socket,
// the transfer raises the lack itself, not "Couldn't connect to server".
// With room for both, the same transfer meets the closed port.
TEST(HttpTransferTest, ALackOfDescriptorsIsRaisedAsTheCallersOwnNotAsThePeers) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's own checks need descriptors the test takes away";
#endif
  testing::LoopbackListener fechado;
  const int porta = fechado.port();
  fechado.Close();  // nothing listens on the port any more
  HttpRequest pedido;
  pedido.url = "http://127.0.0.1:" + std::to_string(porta) + "/";
  const testing::FreeDescriptors holesTaken;
  const int free = holesTaken.first();
  ASSERT_GE(free, 0);
  const struct {
    int room;
    std::string said;
  } cases[] = {
      {0,
       "Faltam descritores de arquivo ao monitor ao criar o cliente HTTP: Too many open files "
       "(EMFILE)."},
      {2,
       "Faltam descritores de arquivo ao monitor ao abrir a conexão HTTP: Too many open files "
       "(EMFILE)."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(UnderLimit(static_cast<rlim_t>(free + c.room), pedido), c.said) << c.room;
  EXPECT_THAT(UnderLimit(static_cast<rlim_t>(free + 3), pedido),
              HasSubstr("Couldn't connect to server"));
}

// A host name is looked up on libcurl's own thread, which it gives a socket
// pair: a monitor without room for the pair raises the lack as its own,
// never "Could not resolve host". With room, the same look-up runs and finds
// no such name.
TEST(HttpTransferTest, ALookUpWithoutRoomForItsPairIsTheCallersOwnLack) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's own checks need descriptors the test takes away";
#endif
  HttpRequest pedido;
  pedido.url = "http://nada.invalid:1/";
  pedido.connectTimeoutMs = 3000;  // a name server that never answers ends the look-up too
  const testing::FreeDescriptors holesTaken;
  const int free = holesTaken.first();
  ASSERT_GE(free, 0);
  // The client's wake-up pair takes two, the look-up's pair two more.
  const std::string semPar =
      "Faltam descritores de arquivo ao monitor ao resolver o nome do servidor: Too many open "
      "files (EMFILE).";
  EXPECT_EQ(UnderLimit(static_cast<rlim_t>(free + 2), pedido), semPar);
  EXPECT_EQ(UnderLimit(static_cast<rlim_t>(free + 3), pedido), semPar);
  EXPECT_THAT(UnderLimit(static_cast<rlim_t>(free + 64), pedido),
              ::testing::StartsWith("TransferFailed: "));
}

constexpr char kTabelaPropria[] = "MARVEX_TESTE_TABELA_DE_HOSTS";

// Run where the host table names "middleware-teste" and nothing else answers
// for a name: each look-up with room for its socket pair and a given number
// of descriptors more, for a name of the table and a name of nowhere, as the
// server's name and as the proxy's.
void BuscasComPoucosDescritores() {
  testing::LoopbackListener fechado;
  const int porta = fechado.port();
  fechado.Close();  // nothing listens on the port any more
  const testing::FreeDescriptors holesTaken;
  const int free = holesTaken.first();
  ASSERT_GE(free, 0);
  const auto semDescritor = [](const std::string& nome) {
    return "Faltam descritores de arquivo ao monitor ao resolver o nome do " + nome +
           ": Too many open files (EMFILE).";
  };
  // The client's wake-up pair takes two, the look-up's pair two more, and
  // the look-up one while it reads the table or asks a name server.
  const struct {
    std::string host, proxy;
    int room;
    ::testing::Matcher<std::string> said;
  } cases[] = {
      {"middleware-teste", "", 4, semDescritor("servidor")},
      {"middleware-teste", "", 5, HasSubstr("Couldn't connect to server")},
      {"nada.invalid", "", 4, semDescritor("servidor")},
      {"nada.invalid", "", 5, "TransferFailed: Could not resolve host: nada.invalid"},
      {"nada.invalid", "middleware-teste", 4, semDescritor("proxy")},
      {"nada.invalid", "middleware-teste", 5, HasSubstr("Couldn't connect to server")},
      {"middleware-teste", "nada.invalid", 5,
       "TransferFailed: Falha na conexão com o proxy nada.invalid:" + std::to_string(porta) +
           ": Could not resolve proxy: nada.invalid"},
  };
  for (const auto& c : cases) {
    HttpRequest pedido;
    pedido.url = "http://" + c.host + ":" + std::to_string(porta) + "/";
    pedido.proxyHost = c.proxy;
    pedido.proxyPort = porta;
    EXPECT_THAT(UnderLimit(static_cast<rlim_t>(free + c.room), pedido), c.said)
        << c.host << " via " << c.proxy << ", room " << c.room;
  }
}

// A look-up that failed while the monitor had no descriptor left for it
// (the host table could not be opened) is the monitor's own lack, never a
// name not resolved; with one descriptor more, the same name resolves, and a
// name that resolves nowhere stays the failure it is. The host table is one
// of the test's own, in a mount namespace: a name every machine's table
// holds ("localhost") is answered by libcurl without a look-up.
TEST(HttpTransferTest, ALookUpThatLackedADescriptorIsTheCallersOwnLackNotANameNotFound) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's own checks need descriptors the test takes away";
#endif
  if (std::getenv(kTabelaPropria) != nullptr) {
    BuscasComPoucosDescritores();
    return;
  }
  if (std::system("unshare -mn true >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "no mount and network namespaces here (unshare -mn needs root)";
  const testing::TempDir dir;
  testing::WriteFile(dir.path() / "hosts", "127.0.0.1 middleware-teste\n");
  const testing::ScopedEnv dentro(kTabelaPropria, "1");
  testing::RunThisTestIn(
      "unshare -mn sh -c 'PATH=/usr/sbin:/sbin:$PATH; ip link set lo up && "
      "mount --bind \"$0\" /etc/hosts && exec \"$1\" \"$2\"' '" +
      (dir.path() / "hosts").string() + "'");
}

// The look-up's thread, when its stack does not fit in the memory left, is
// the monitor's lack too. The test runs again in a process of its own: a
// thread that ended earlier leaves its stack for the next one to reuse.
TEST(HttpTransferTest, ALookUpWithoutItsThreadIsTheCallersOwnLack) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's own checks need the memory the test takes away";
#endif
  constexpr char kProcessoProprio[] = "MARVEX_TESTE_SEM_THREAD";
  if (std::getenv(kProcessoProprio) == nullptr) {
    const testing::ScopedEnv proprio(kProcessoProprio, "1");
    EXPECT_THAT(testing::RunThisTestIn("exec"),
                HasSubstr("said: Faltam recursos do sistema (threads ou processos) ao monitor ao "
                          "resolver o nome do servidor: Resource temporarily unavailable "
                          "(EAGAIN).\ndescriptors kept: 0\n"));
    return;
  }
  const auto abertos = [] {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                         std::filesystem::directory_iterator());
  };
  const auto antesDoPedido = abertos();
  HttpRequest pedido;
  pedido.url = "http://nada.invalid:1/";
  rlim_t emUso = 0;
  {
    std::ifstream status("/proc/self/status");
    for (std::string linha; std::getline(status, linha);)
      if (linha.rfind("VmSize:", 0) == 0) emUso = std::stoul(linha.substr(7)) * 1024;
  }
  rlimit antes{};
  ASSERT_GT(emUso, 0u);
  ASSERT_EQ(::getrlimit(RLIMIT_AS, &antes), 0);
  const rlimit limite{emUso + (1 << 20), antes.rlim_max};
  ASSERT_EQ(::setrlimit(RLIMIT_AS, &limite), 0);
  std::string said = "nothing raised";
  std::string resposta;
  try {
    Transfer(pedido, resposta);
  } catch (const EResourceExhausted& e) {
    said = e.Message();
  } catch (const TransferFailed& e) {
    said = "TransferFailed: " + e.detail;
  }
  ::setrlimit(RLIMIT_AS, &antes);
  std::printf("said: %s\n", said.c_str());
  std::printf("descriptors kept: %ld\n", static_cast<long>(abertos() - antesDoPedido));
}

TEST(HttpTransferTest, AnAddressIsShownWithoutItsCredentials) {
  const struct {
    std::string endereco, mostrado;
  } casos[] = {
      {"", ""},
      {"host", "host"},
      {"usuario@host:3128", "host:3128"},
      {"http://operador:s3gr3d0@host:8080/p@x?q=a@b#f@g", "http://host:8080/p@x?q=a@b#f@g"},
      {"http://a@b@host/", "http://host/"},
      {"http://host/caminho@x", "http://host/caminho@x"},
      {"https://host?q=@", "https://host?q=@"},
      {"http://operador:s3gr3d0@", "http://"},  // nothing past the credentials
      {"/@x", "/@x"},
      {"?@x", "?@x"},
      {"@host", "host"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(AddressWithoutCredentials(c.endereco), c.mostrado) << c.endereco;
}

// A connected transfer that moves no byte for the read time-out ends; one
// whose bytes keep moving, however slowly and in whichever direction, does
// not. The whole transfer's limit holds down to 1 ms.
TEST(HttpTransferTest, AStallEndsATransferAndSlowSteadyMovementDoesNot) {
  using Connection = ScriptedHttpServer::Connection;
  struct Caso {
    const char* oQue;
    std::function<void(Connection&)> roteiro;
    Int64 leitura, prazo;
    std::string erro;  // "" when it passes
  } casos[] = {
      {"silence after the first byte",
       [](Connection& c) {
         if (c.Send(Cabeca("Content-Length: 4\r\n") + "a")) c.Pause(seconds(20));
       },
       300, 0, "Tempo de leitura esgotado: nada recebido em 300 ms"},
      {"a body byte every 100 ms",
       [](Connection& c) {
         if (!c.Send(Cabeca("Content-Length: 6\r\n"))) return;
         for (int i = 0; i < 6; ++i)
           if (!c.Pause(milliseconds(100)) || !c.Send("b")) return;
       },
       400, 0, ""},
      {"a header line every 100 ms",
       [](Connection& c) {
         if (!c.Send("HTTP/1.1 200 OK\r\n")) return;
         for (int i = 0; i < 6; ++i)
           if (!c.Pause(milliseconds(100)) || !c.Send("X-Linha: " + std::to_string(i) + "\r\n"))
             return;
         c.Send("Content-Length: 1\r\n\r\nz");
       },
       400, 0, ""},
      {"a whole-transfer limit of 1 ms",
       [](Connection& c) {
         if (c.Pause(milliseconds(300))) c.Send(Cabeca("Content-Length: 1\r\n") + "z");
       },
       30000, 1, "Tempo total esgotado: resposta incompleta após 1 ms"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.oQue);
    ScriptedHttpServer servidor(caso.roteiro);
    HttpRequest pedido;
    pedido.url = servidor.Url("r");
    pedido.readTimeoutMs = caso.leitura;
    pedido.totalLimitMs = caso.prazo;
    std::string resposta;
    const auto inicio = steady_clock::now();
    if (caso.erro.empty()) {
      EXPECT_NO_THROW(Transfer(pedido, resposta));
      continue;
    }
    EXPECT_THAT(
        [&] { Transfer(pedido, resposta); },
        RaisesWhere<TransferFailed>(AllOf(Field(&TransferFailed::failure, Failure::kTransfer),
                                          Field(&TransferFailed::detail, caso.erro))));
    const auto decorrido = steady_clock::now() - inicio;
    EXPECT_GE(decorrido, milliseconds(caso.prazo > 0 ? caso.prazo : caso.leitura));
    EXPECT_LT(decorrido, seconds(5));
  }

  // A large body that the peer takes in slowly: what moves is sent bytes.
  ServidorQueGuarda lento(kRespostaCurta, 64 * 1024);
  HttpRequest pedido;
  pedido.method = "POST";
  pedido.url = lento.Url("r");
  pedido.body.assign(16 * 1024 * 1024, 'u');
  // The peer's slow part lasts well past the limit, which still leaves a
  // loaded machine room to take in the rest and answer.
  pedido.readTimeoutMs = 1000;
  static_assert(ServidorQueGuarda::kFaseLenta >= 2 * milliseconds(1000));
  std::string resposta;
  EXPECT_NO_THROW(Transfer(pedido, resposta));
  ASSERT_EQ(lento.Pedidos().size(), 1u);
  EXPECT_EQ(lento.Pedidos()[0].size() - lento.Pedidos()[0].find("\r\n\r\n") - 4,
            pedido.body.size());
}

// The read time-out and the whole transfer's limit are kept on the clock in
// force: a test's clock runs them out to the millisecond, with no real time
// spent waiting. (The tests above run them out on the machine's time.)
TEST(HttpTransferTest, TheLimitsRunOutOnTheClockInForce) {
  struct Caso {
    const char* oQue;
    Int64 leitura, prazo;
    std::string erro;
  } casos[] = {
      {"read time-out", 30000, 0, "Tempo de leitura esgotado: nada recebido em 30000 ms"},
      {"whole-transfer limit", 600000, 60000,
       "Tempo total esgotado: resposta incompleta após 60000 ms"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.oQue);
    testing::FakeClock relogio;
    testing::LoopbackListener silent;  // takes the connection, never answers
    ASSERT_TRUE(silent.ok());
    HttpRequest pedido;
    pedido.url = "http://127.0.0.1:" + std::to_string(silent.port()) + "/r";
    pedido.readTimeoutMs = caso.leitura;
    pedido.totalLimitMs = caso.prazo;
    const milliseconds limite(caso.prazo > 0 ? caso.prazo : caso.leitura);
    const AbandonFlag flag = NewAbandonFlag();
    auto transfer = std::async(std::launch::async, [&] {
      SetThreadAbandonFlag(flag);
      std::string resposta;
      Transfer(pedido, resposta);
    });
    // A failed assertion leaves no transfer behind waiting on this clock.
    const struct Abandona {
      const AbandonFlag& flag;
      ~Abandona() { flag->Raise(); }
    } abandona{flag};
    // Connected (the read time-out waits only then), nothing moved yet: each
    // wait lasts what is left of the limit.
    ASSERT_TRUE(relogio.AwaitWakeableWait(limite));
    relogio.Advance(limite - 1ms);
    ASSERT_TRUE(relogio.AwaitWakeableWait(1ms));
    EXPECT_EQ(transfer.wait_for(0s), std::future_status::timeout);
    relogio.Advance(1ms);
    ASSERT_EQ(transfer.wait_for(seconds(5)), std::future_status::ready);
    EXPECT_THAT([&] { transfer.get(); }, RaisesWhere<TransferFailed>(AllOf(
                                             Field(&TransferFailed::failure, Failure::kTransfer),
                                             Field(&TransferFailed::detail, caso.erro))));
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

  HttpRequest pedido;
  pedido.url = "http://nao-responde.invalid:8080/";
  pedido.connectTimeoutMs = 600000;
  const AbandonFlag flag = NewAbandonFlag();
  auto transfer = std::async(std::launch::async, [&] {
    SetThreadAbandonFlag(flag);
    std::string resposta;
    EXPECT_THAT([&] { Transfer(pedido, resposta); },
                RaisesWhere<TransferFailed>(Field(&TransferFailed::failure, Failure::kAbandoned)));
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
  const testing::ScopedEnv dentro(kDentroDoNamespace, "1");
  // The lookup's thread is left behind on purpose: not a leak to report.
  const testing::ScopedEnv asan("ASAN_OPTIONS", "detect_leaks=0");
  const std::string texto = testing::RunThisTestIn(
      "unshare -mn sh -c 'PATH=/usr/sbin:/sbin:$PATH; ip link set lo up && "
      "mount --bind \"$0\" /etc/resolv.conf && exec \"$1\" \"$2\"' '" +
      (dir.path() / "resolv.conf").string() + "'");
  EXPECT_THAT(texto, HasSubstr("stop after abandon during name lookup: ")) << texto;
  if (const size_t medida = texto.find("stop after"); medida != std::string::npos)
    std::printf("%s", texto.substr(medida).c_str());
}

}  // namespace
}  // namespace marvex::platform
