#include "support/net/FakeMiddleware.h"

#include <algorithm>
#include <cctype>

namespace marvex::testing {
namespace {

constexpr char kPrefixo[] = "/datasnap/rest/";

std::string Minusculas(std::string pTexto) {
  std::transform(pTexto.begin(), pTexto.end(), pTexto.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return pTexto;
}

// Debian's cpp-httplib is built without ThreadSanitizer, and it makes a
// function-local static (its set of method names) the first time it parses a
// request line. A second worker that parses a request while the first is
// still being served passes the guard of that static in code ThreadSanitizer
// cannot see, and the run reports a race that is not there. So one request is
// served here, once per process, before any fake middleware starts a thread:
// waiting for its handler orders the making of the static before every
// thread started afterwards.
void PreparaHttplib() {
  static std::once_flag uma;
  std::call_once(uma, [] {
    httplib::Server servidor;
    std::mutex trava;
    std::condition_variable mudou;
    bool escutando = false, atendido = false;
    servidor.Get("/", [&](const httplib::Request&, httplib::Response&) {
      std::lock_guard guarda(trava);
      atendido = true;
      mudou.notify_all();
    });
    servidor.new_task_queue = [&] {
      std::lock_guard guarda(trava);
      escutando = true;
      mudou.notify_all();
      return new httplib::ThreadPool(1);
    };
    const int porta = servidor.bind_to_any_port("127.0.0.1");
    std::thread escuta([&] { servidor.listen_after_bind(); });
    {
      std::unique_lock guarda(trava);
      mudou.wait(guarda, [&] { return escutando; });
    }
    if (porta > 0) httplib::Client("127.0.0.1", porta).Get("/");
    {
      std::unique_lock guarda(trava);
      mudou.wait_for(guarda, std::chrono::seconds(10), [&] { return atendido; });
    }
    servidor.stop();
    escuta.join();
  });
}

}  // namespace

std::string PedidoRecebido::Cabecalho(const std::string& pNome) const {
  const auto it = cabecalhos.find(Minusculas(pNome));
  return it == cabecalhos.end() ? std::string() : it->second;
}

FakeMiddleware::FakeMiddleware()
    : FakeMiddleware(std::vector<std::pair<std::string, Tratador>>{}) {}

FakeMiddleware::FakeMiddleware(std::vector<std::pair<std::string, Tratador>> pTratadores) {
  PreparaHttplib();
  for (auto& [servico, tratador] : pTratadores) Responde(servico, std::move(tratador));
  // Everything the server thread reads is set before it starts: the one
  // handler, and the hook that tells the server is taking connections (the
  // task queue is made once listening has begun, so that stop() then works).
  servidor_.Post(".*",
                 [this](const httplib::Request& req, httplib::Response& res) { Atende(req, res); });
  servidor_.new_task_queue = [this] {
    std::lock_guard trava(trava_);
    escutando_ = true;
    mudou_.notify_all();
    return new httplib::ThreadPool(CPPHTTPLIB_THREAD_POOL_COUNT);
  };
  porta_ = servidor_.bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { servidor_.listen_after_bind(); });
  std::unique_lock trava(trava_);
  mudou_.wait(trava, [this] { return escutando_; });
}

FakeMiddleware::~FakeMiddleware() {
  {
    std::lock_guard trava(trava_);
    encerrando_ = true;
  }
  mudou_.notify_all();
  servidor_.stop();
  thread_.join();
}

std::string FakeMiddleware::Base() const {
  return "http://127.0.0.1:" + std::to_string(porta_) + kPrefixo;
}

void FakeMiddleware::Responde(const std::string& pServico, Tratador pTratador) {
  std::lock_guard trava(trava_);
  tratadores_.emplace_back(pServico.empty() ? std::string() : kPrefixo + pServico,
                           std::move(pTratador));
}

void FakeMiddleware::Atende(const httplib::Request& req, httplib::Response& res) {
  PedidoRecebido pedido{req.method, req.target, req.body, {}};
  for (const auto& [nome, valor] : req.headers) pedido.cabecalhos.emplace(Minusculas(nome), valor);
  Tratador tratador;
  {
    std::lock_guard trava(trava_);
    for (const auto& [caminho, resposta] : tratadores_) {
      if (caminho.empty() || caminho == req.path) {
        tratador = resposta;
        break;
      }
    }
    if (!tratador) {
      res.status = 404;
      return;
    }
    pedidos_.push_back(pedido);
    mudou_.notify_all();
  }
  const RespostaFalsa resposta = tratador(pedido);
  res.status = resposta.status;
  for (const auto& [nome, valor] : resposta.cabecalhos) res.set_header(nome, valor);
  res.set_content(resposta.corpo, resposta.tipo);
}

void FakeMiddleware::Responde(const std::string& pServico, int pStatus, std::string pCorpo) {
  Responde(pServico, [pStatus, pCorpo](const PedidoRecebido&) {
    return RespostaFalsa{pStatus, pCorpo};
  });
}

std::vector<PedidoRecebido> FakeMiddleware::Pedidos() const {
  std::lock_guard trava(trava_);
  return pedidos_;
}

std::vector<PedidoRecebido> FakeMiddleware::Pedidos(const std::string& pServico) const {
  std::vector<PedidoRecebido> result;
  for (const PedidoRecebido& p : Pedidos())
    if (p.caminho == kPrefixo + pServico) result.push_back(p);
  return result;
}

bool FakeMiddleware::AguardaPedidos(size_t pQuantos, std::chrono::milliseconds pLimite) const {
  std::unique_lock trava(trava_);
  return mudou_.wait_for(trava, pLimite, [&] { return pedidos_.size() >= pQuantos; });
}

void FakeMiddleware::Segura() {
  std::unique_lock trava(trava_);
  mudou_.wait_for(trava, std::chrono::seconds(20), [&] { return encerrando_; });
}

}  // namespace marvex::testing
