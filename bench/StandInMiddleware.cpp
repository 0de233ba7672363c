// A stand-in middleware for bench/watchdog.sh. It listens on 127.0.0.1 at a
// port of the system's choosing, writes that port as its first line on
// standard output, then one line per request it takes, and runs until killed.
//
//   bench_stand_in_middleware about    answers POST .../TConexaoAPI/Sobre with
//                                      an about object; each line names the
//                                      caller: "bare" for the bare libcurl loop
//                                      (it says so in its User-Agent), else
//                                      "service"
//   bench_stand_in_middleware silent   accepts connections and never answers
//                                      them; one line "connection" for each

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

constexpr char kAbout[] =
    R"({"SistemaVersao":"7.1","SistemaRelease":4,"SistemaBuild":1234,"BancoVersao":300,)"
    R"("BancoRelease":2,"PreparacaoMinima":1,"DescricaoVersao":"stand-in"})";

void Line(const std::string& text) {
  static std::mutex lock;
  std::lock_guard hold(lock);
  std::printf("%s\n", text.c_str());
  std::fflush(stdout);
}

int About() {
  httplib::Server server;
  server.Post("/datasnap/rest/TConexaoAPI/Sobre",
              [](const httplib::Request& request, httplib::Response& response) {
                const bool bare = request.get_header_value("User-Agent") == "bench-curl-loop";
                Line(bare ? "bare" : "service");
                response.set_content(kAbout, "application/json");
              });
  const int port = server.bind_to_any_port("127.0.0.1");
  if (port < 0) {
    std::perror("bench_stand_in_middleware: bind");
    return 1;
  }
  Line(std::to_string(port));
  return server.listen_after_bind() ? 0 : 1;
}

// Connections stay open, unread, until the process ends: the client's request
// sits in the socket and its transfer waits for an answer that never comes.
int Silent() {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      listen(listener, 16) != 0 ||
      getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    std::perror("bench_stand_in_middleware: listen");
    return 1;
  }
  Line(std::to_string(ntohs(address.sin_port)));
  std::vector<int> open;
  for (;;) {
    const int connection = accept(listener, nullptr, nullptr);
    if (connection < 0) continue;
    open.push_back(connection);
    Line("connection");
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 2 ? argv[1] : "";
  if (mode == "about") return About();
  if (mode == "silent") return Silent();
  std::fprintf(stderr, "usage: bench_stand_in_middleware about|silent\n");
  return 2;
}
