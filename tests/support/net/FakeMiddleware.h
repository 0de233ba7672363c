#pragma once
// A middleware played by cpp-httplib on 127.0.0.1 (a port the system picks):
// each test says how it answers each path and reads back what it received.

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace marvex::testing {

struct PedidoRecebido {
  std::string metodo;
  std::string caminho;  // as the request line gave it (absolute through a proxy)
  std::string corpo;
  std::map<std::string, std::string> cabecalhos;  // names in lower case

  std::string Cabecalho(const std::string& pNome) const;
};

struct RespostaFalsa {
  int status = 200;
  std::string corpo;
  // Further reply headers, name and value (a redirect's "Location").
  std::vector<std::pair<std::string, std::string>> cabecalhos = {};
  // The Content-Type header sent with the body.
  std::string tipo = "application/json";
};

class FakeMiddleware {
 public:
  using Tratador = std::function<RespostaFalsa(const PedidoRecebido&)>;

  FakeMiddleware();
  // Starts serving with these answers already in place (service and handler,
  // as for Responde), so that no answer changes while the server serves.
  explicit FakeMiddleware(std::vector<std::pair<std::string, Tratador>> pTratadores);
  ~FakeMiddleware();
  FakeMiddleware(const FakeMiddleware&) = delete;
  FakeMiddleware& operator=(const FakeMiddleware&) = delete;

  int Porta() const { return porta_; }
  // "http://127.0.0.1:<port>/datasnap/rest/".
  std::string Base() const;

  // Answers POSTs to "/datasnap/rest/<pServico>"; an empty service answers
  // every POST (a proxy sees absolute addresses). The first answer given for
  // a path holds. May be called while requests are being served.
  void Responde(const std::string& pServico, Tratador pTratador);
  void Responde(const std::string& pServico, int pStatus, std::string pCorpo);

  // Every request received so far, in order.
  std::vector<PedidoRecebido> Pedidos() const;
  std::vector<PedidoRecebido> Pedidos(const std::string& pServico) const;
  // Waits (in real time, up to `pLimite`) until `pQuantos` requests came.
  bool AguardaPedidos(size_t pQuantos,
                      std::chrono::milliseconds pLimite = std::chrono::seconds(10)) const;

  // Holds the calling handler until the server ends (at most 20 seconds).
  void Segura();

 private:
  // The one handler the server has: it finds the test's answer for the path.
  void Atende(const httplib::Request& req, httplib::Response& res);

  httplib::Server servidor_;
  int porta_ = 0;
  std::thread thread_;
  mutable std::mutex trava_;
  mutable std::condition_variable mudou_;
  std::vector<std::pair<std::string, Tratador>> tratadores_;  // path ("" for any), answer
  std::vector<PedidoRecebido> pedidos_;
  bool escutando_ = false;
  bool encerrando_ = false;
};

}  // namespace marvex::testing
