#include "common/KWUFuncoesWindows.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "platform/CodePage.h"
#include "platform/Command.h"
#include "platform/Exception.h"
#include "platform/Network.h"
#include "platform/Process.h"
#include "platform/ResourceExhausted.h"
#include "support/ChildRun.h"
#include "support/FakeClock.h"
#include "support/Fifo.h"
#include "support/LoopbackListener.h"
#include "support/Raises.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "support/X11Session.h"

namespace marvex {

struct TFuncoesWindowsTestes {
  static std::string Falha(const platform::CommandResult& pResultado) {
    return TFuncoesWindows::FalhaDoComando(pResultado, std::chrono::seconds(30)).Texto();
  }
};

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using testing::FakeClock;
using testing::FakeModule;
using testing::Raises;
using testing::ReadFile;
using testing::ScopedEnv;
using testing::TempDir;
using testing::TestWindow;
using testing::WriteFile;
using testing::XvfbDisplay;

std::string Maiusculas(std::string texto) {
  for (char& c : texto) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return texto;
}

// The service's log, written on a fixed day by an executable inside a test
// folder.
struct LogDeTeste {
  TempDir dir;
  FakeModule module{dir.path() / "bin", "srKelvorServiceMonitor.exe"};
  FakeClock clock{EncodeDateTime(2026, 12, 11, 14, 5, 9)};

  fs::path LogFile() const {
    return dir.path() / "bin" / "Logs" / "2026" / "12" / "11" / "srKelvorServiceMonitor.log";
  }
  // The log so far ("" when there is none), which starts again empty.
  std::string TakeLog() const {
    const std::string log = ReadFile(LogFile());
    fs::remove(LogFile());
    return log;
  }
};

// Commands run with the executable's folder, the temporary folder and the
// log inside a test folder.
class ComandoTest : public ::testing::Test, protected LogDeTeste {
 protected:
  ComandoTest() { fs::create_directories(dir.path() / "bin"); }

  ScopedEnv tmp{"TMPDIR", dir.str()};
};

// No child of ours is left unreaped. As process 1 (a PID namespace of its
// own) the test adopts every orphan of a group it ended, so there the check
// would tell nothing about the command's own reaping and is left out.
void ExpectNoChildren() {
  if (::getpid() == 1) return;
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

TEST_F(ComandoTest, OutputHoldsBothStreamsAsText) {
  EXPECT_EQ(TFuncoesWindows::GetSaidaComandoDOS("echo saída; echo erro >&2", ""), "saída\nerro\n");
  // Bytes that are no UTF-8 are read in the 8-bit code page; zero bytes go.
  EXPECT_EQ(TFuncoesWindows::GetSaidaComandoDOS("printf 'a\\000b\\351'", ""), "abé");
}

TEST_F(ComandoTest, WhatCannotStartOrIsBlankGivesNothing) {
  EXPECT_EQ(TFuncoesWindows::GetSaidaComandoDOS("echo x", (dir.path() / "nenhuma").string()), "");
  EXPECT_EQ(TFuncoesWindows::GetSaidaComandoDOS(" \t ", ""), "");
}

TEST_F(ComandoTest, BlankCommandIsLoggedAndNotRaised) {
  EXPECT_NO_THROW(TFuncoesWindows::ExecutaComando("   "));
  EXPECT_EQ(ReadFile(LogFile()),
            "\r\n11/12/2026 14:05:09\r\n"
            "Erro ao comando:    \r\nErro: Comando não informado!\r\n");
}

TEST_F(ComandoTest, CommandRunsInTheExecutablesFolderAndSuccessLogsNothing) {
  // A relative path in the command is the executable's folder, never the
  // temporary folder that every account may write.
  WriteFile(dir.path() / "parar.sh", "echo do temporario > ../onde.txt\n");
  WriteFile(dir.path() / "bin" / "parar.sh", "pwd > onde.txt\n");
  TFuncoesWindows::ExecutaComando("sh parar.sh");
  EXPECT_EQ(ReadFile(dir.path() / "bin" / "onde.txt"),
            fs::canonical(dir.path() / "bin").string() + "\n");
  EXPECT_FALSE(fs::exists(dir.path() / "onde.txt"));
  EXPECT_FALSE(fs::exists(LogFile()));
}

TEST_F(ComandoTest, ACommandThatFailsIsLoggedWithHowItEndedAndWhatItWrote) {
  struct Caso {
    std::string comando, erro;
    std::string logado = "";  // the command as the entry shows it, when not as written
  };
  const Caso casos[] = {
      {"echo 'Unit srMarvexMiddlewareService.service not found.' >&2; exit 5",
       "O comando terminou com o código de saída 5.\r\n"
       "Saída: Unit srMarvexMiddlewareService.service not found.\\n"},
      {"marvex-comando-que-nao-existe --parar",
       "O comando terminou com o código de saída 127.\r\n"
       "Saída: /bin/sh: 1: marvex-comando-que-nao-existe: not found\\n"},
      {"exit 1", "O comando terminou com o código de saída 1."},
      // What the command writes cannot end the entry or fake another.
      {"printf 'parando\\r\\n01/01/2020 00:00:00\\r\\nParando Serviço.'; kill -TERM $$",
       "O comando foi terminado pelo sinal SIGTERM.\r\n"
       "Saída: parando\\r\\n01/01/2020 00:00:00\\r\\nParando Serviço."},
      // Output in another encoding is read in the 8-bit code page.
      {"printf 'falhou \\351'; kill -KILL $$",
       "O comando foi terminado pelo sinal SIGKILL.\r\nSaída: falhou é"},
      // Whole, even its first byte, since none of it was cut.
      {"printf '\\251 falhou'; exit 2",
       "O comando terminou com o código de saída 2.\r\nSaída: © falhou"},
      // Nor can the command itself, which comes from the settings file.
      {"exit 3 #\x1b[2K\r01/01/2020 00:00:00\r\nParando Servi\xE7o.",
       "O comando terminou com o código de saída 3.",
       "exit 3 #\\x1B[2K\\r01/01/2020 00:00:00\\r\\nParando Servi\\xE7o."},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.comando);
    EXPECT_NO_THROW(TFuncoesWindows::ExecutaComando(caso.comando));
    EXPECT_EQ(TakeLog(), "\r\n11/12/2026 14:05:09\r\nErro ao comando: " +
                             (caso.logado.empty() ? caso.comando : caso.logado) +
                             "\r\nErro: " + caso.erro + "\r\n");
  }
  ExpectNoChildren();
}

// A process that lets the system reap its children (SIGCHLD ignored) cannot
// learn how a command ended: that is logged, never taken for a success.
// A wait on the command that failed for a reason of the system's (the
// command is then ended with its group) is said with that reason, which
// cannot end the entry, and what the end of the group does not reach; then
// what the command wrote.
TEST(FalhaDoComandoTest, ACommandThatCouldNotBeFollowedToItsEndSaysWhy) {
  platform::CommandResult resultado;
  resultado.run = platform::Status::Failure("poll: Interrupted system call\r\nfalso");
  resultado.output = "parcial";
  EXPECT_EQ(TFuncoesWindowsTestes::Falha(resultado),
            "Não foi possível acompanhar o comando até o fim (poll: Interrupted system "
            "call\\r\\nfalso) e ele foi finalizado com o seu grupo de processos; um programa que "
            "ele tenha posto em outra sessão ou grupo (setsid) não é alcançado.\r\nSaída: parcial");
}

TEST_F(ComandoTest, AStatusTheSystemDidNotKeepIsLoggedAsUnknown) {
  struct sigaction ignore {
  }, before{};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGCHLD, &ignore, &before);
  TFuncoesWindows::ExecutaComando("exit 0");
  const std::string log = TakeLog();
  ::sigaction(SIGCHLD, &before, nullptr);
  EXPECT_EQ(log,
            "\r\n11/12/2026 14:05:09\r\nErro ao comando: exit 0\r\nErro: O comando terminou, mas o "
            "sistema não informou o seu código de saída.\r\n");
}

TEST_F(ComandoTest, ACommandPastTheLimitIsEndedAndLoggedWithWhatItWroteSoFar) {
  // Long enough for a slow service's start, and at most two minutes.
  EXPECT_GE(TFuncoesWindows::kLimiteComando, seconds(90));
  EXPECT_LE(TFuncoesWindows::kLimiteComando, seconds(120));

  const auto inicio = steady_clock::now();
  TFuncoesWindows::ExecutaComando("echo começou; sleep 100000", milliseconds(300));
  EXPECT_LT(steady_clock::now() - inicio, milliseconds(2300));
  EXPECT_EQ(TakeLog(),
            "\r\n11/12/2026 14:05:09\r\nErro ao comando: echo começou; sleep 100000\r\n"
            "Erro: O comando não terminou dentro do limite de 300 ms e foi finalizado com o seu "
            "grupo de processos; um programa que ele tenha posto em outra sessão ou grupo "
            "(setsid) não é alcançado.\r\nSaída: começou\\n\r\n");
  TFuncoesWindows::ExecutaComando("sleep 100000", seconds(1));
  EXPECT_EQ(TakeLog(),
            "\r\n11/12/2026 14:05:09\r\nErro ao comando: sleep 100000\r\n"
            "Erro: O comando não terminou dentro do limite de 1 segundo e foi finalizado com o "
            "seu grupo de processos; um programa que ele tenha posto em outra sessão ou grupo "
            "(setsid) não é alcançado.\r\n");
  ExpectNoChildren();
}

// What the entry says of a program the command moved into a session of its
// own holds: killing the group at the limit does not reach it, and it goes on
// writing to the output it was given without dying of SIGPIPE.
TEST_F(ComandoTest, AProgramMovedOutOfTheGroupOutlivesTheLimitAsTheEntrySays) {
  testing::Fifo pronto(dir, "bin/pronto"), fim(dir, "bin/fim");
  testing::GoSignal segue(dir, "bin/segue");
  const std::string comando =
      "setsid -w sh -c 'echo $$ >pronto; read x <segue; echo depois; echo $? >fim'";
  TFuncoesWindows::ExecutaComando(comando, milliseconds(300));
  EXPECT_EQ(TakeLog(),
            "\r\n11/12/2026 14:05:09\r\nErro ao comando: " + comando +
                "\r\nErro: O comando não terminou dentro do limite de 300 ms e foi finalizado "
                "com o seu grupo de processos; um programa que ele tenha posto em outra sessão ou "
                "grupo (setsid) não é alcançado.\r\n");
  const std::string fora = pronto.AwaitLine();
  ASSERT_FALSE(fora.empty()) << "the program never started";
  segue.Go();
  EXPECT_EQ(fim.AwaitLine(seconds(10)), "0") << "the program out of the group did not live on";
  ExpectNoChildren();
}

// Set in the copy of the test program that runs a test's body alone.
constexpr const char* kSozinho = "MARVEX_TEST_ALONE";

// A command whose left-over output cannot be read on for want of a
// descriptor raises that lack, the service's own, and logs nothing: its
// caller ends the watching on it. Past the bound of outputs read on at once,
// the next command's output is not read on, and its entry says so and what
// follows, even for a command that succeeded. The body runs in a copy of the
// test program of its own, where nothing has started reading yet.
TEST_F(ComandoTest, AnOutputLeftWithoutAReaderIsRaisedOrLogged) {
  if (std::getenv(kSozinho) == nullptr) {
    const ScopedEnv sozinho(kSozinho, "1");
    EXPECT_THAT(
        testing::RunThisTestIn("env"),
        ::testing::HasSubstr(
            "raised: [Faltam descritores de arquivo ao monitor ao ler a saída dos programas "
            "deixados em execução: Too many open files (EMFILE).]\n"
            "log: []\n"
            "log: [\r\n11/12/2026 14:05:09\r\nErro ao comando: sleep 5 & exit 0\r\nErro: Não "
            "foi possível continuar lendo a saída dos programas que o comando deixou em execução "
            "(o monitor já lê a saída de programas deixados em execução por 16 comandos, o "
            "máximo): eles terminam pelo sinal SIGPIPE quando escreverem nela.\r\n]"));
    return;
  }
  int livre = -1;
  for (;;) {
    // The lowest free descriptor with the two after it free as well; the
    // holes below it stay filled.
    livre = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(livre, 0);
    if (::fcntl(livre + 1, F_GETFD) == -1 && ::fcntl(livre + 2, F_GETFD) == -1) break;
  }
  ::close(livre);
  rlimit antes{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &antes), 0);
  // The pipe and the child's descriptor fit; the reader's wake-up does not.
  const rlimit pouco{static_cast<rlim_t>(livre + 2), antes.rlim_max};
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &pouco), 0);
  std::string raised;
  try {
    TFuncoesWindows::ExecutaComando("sleep 5 & exit 0");
  } catch (const platform::EResourceExhausted& e) {
    ::setrlimit(RLIMIT_NOFILE, &antes);  // a sanitizer's type check needs descriptors
    raised = e.Message();
  }
  ::setrlimit(RLIMIT_NOFILE, &antes);
  std::printf("raised: [%s]\nlog: [%s]\n", raised.c_str(), TakeLog().c_str());
  // The programs end by themselves, and their outputs with them.
  for (size_t i = 0; i < platform::kMostLeftOutputs; ++i)
    TFuncoesWindows::ExecutaComando("sleep 5 & exit 0");
  ASSERT_EQ(TakeLog(), "");
  TFuncoesWindows::ExecutaComando("sleep 5 & exit 0");
  std::printf("log: [%s]\n", TakeLog().c_str());
}

TEST_F(ComandoTest, OnlyTheEndOfALongOutputIsLogged) {
  // 65537 bytes: the kept 64 KiB begin inside the "é", whose piece goes.
  const std::string comando = "printf 'é'; head -c 65535 /dev/zero | tr '\\0' a; exit 1";
  TFuncoesWindows::ExecutaComando(comando);
  EXPECT_EQ(TakeLog(), "\r\n11/12/2026 14:05:09\r\nErro ao comando: " + comando +
                           "\r\nErro: O comando terminou com o código de saída 1.\r\n"
                           "Saída (os últimos 65535 de 65537 bytes): " +
                           std::string(65535, 'a') + "\r\n");
  // A character of four bytes cut after its first: its three other bytes go.
  // Text in the 8-bit code page, where those bytes are characters, never
  // loses more than three.
  struct Caso {
    std::string inicio, log;
    int letras;
  };
  const Caso casos[] = {
      {"😀", "Saída (os últimos 65533 de 65537 bytes): ", 65533},
      {"x\\200\\200\\200\\200", "Saída (os últimos 65533 de 65537 bytes): €", 65532},
  };
  for (const Caso& caso : casos) {
    const std::string cortado = "printf '" + caso.inicio + "'; head -c " +
                                std::to_string(caso.letras) + " /dev/zero | tr '\\0' a; exit 1";
    SCOPED_TRACE(cortado);
    TFuncoesWindows::ExecutaComando(cortado);
    EXPECT_EQ(TakeLog(), "\r\n11/12/2026 14:05:09\r\nErro ao comando: " + cortado +
                             "\r\nErro: O comando terminou com o código de saída 1.\r\n" +
                             caso.log + std::string(caso.letras, 'a') + "\r\n");
  }

  // A command that writes without end is ended at the limit all the same.
  TFuncoesWindows::ExecutaComando("yes", milliseconds(300));
  const std::string log = TakeLog();
  EXPECT_THAT(log, ::testing::MatchesRegex(
                       "\r\n11/12/2026 14:05:09\r\nErro ao comando: yes\r\n"
                       "Erro: O comando não terminou dentro do limite de 300 ms e foi finalizado "
                       "com o seu grupo de processos; um programa que ele tenha posto em outra "
                       "sessão ou grupo \\(setsid\\) não é alcançado.\r\n"
                       "Saída \\(os últimos 65536 de [0-9]+ bytes\\): (\\\\n)?(y\\\\n)+y?\r\n"));
  ExpectNoChildren();
}

TEST_F(ComandoTest, CommandThatCannotStartIsLoggedWithTheSystemsReason) {
  // Longer than the most the system passes to the interpreter in one argument.
  const std::string comando = "echo " + std::string(140000, 'x');
  EXPECT_NO_THROW(TFuncoesWindows::ExecutaComando(comando));
  EXPECT_EQ(ReadFile(LogFile()), "\r\n11/12/2026 14:05:09\r\nErro ao comando: " + comando +
                                     "\r\nErro: Não foi possível iniciar o comando na pasta \"" +
                                     dir.str() + "/bin\": Argument list too long\r\n");
}

TEST_F(ComandoTest, OutsideTextInTheReasonCannotForgeEntries) {
  // The reason names the executable's folder, which here holds a forged entry.
  const fs::path pasta = dir.path() / "t\r\n01/01/2020 00:00:00\r\nParando Serviço.";
  fs::create_directories(pasta);
  FakeModule forjado{pasta, "srKelvorServiceMonitor.exe"};
  const std::string comando = "echo " + std::string(140000, 'x');
  TFuncoesWindows::ExecutaComando(comando);
  EXPECT_EQ(ReadFile(pasta / "Logs" / "2026" / "12" / "11" / "srKelvorServiceMonitor.log"),
            "\r\n11/12/2026 14:05:09\r\nErro ao comando: " + comando +
                "\r\nErro: Não foi possível iniciar o comando na pasta \"" + dir.str() +
                "/t\\r\\n01/01/2020 00:00:00\\r\\nParando Serviço.\": Argument list too long\r\n");
}

TEST_F(ComandoTest, TempPathIsTheAccountsFolderWithASeparator) {
  EXPECT_EQ(TFuncoesWindows::TempPath(), dir.str() + "/");
  WriteFile(dir.path() / "arquivo", "not a folder");
  ScopedEnv broken("TMPDIR", (dir.path() / "arquivo").string());
  EXPECT_EQ(TFuncoesWindows::TempPath(), "/tmp/");
}

TEST_F(ComandoTest, MachineAndUserNamesAreTheSystemsOwn) {
  EXPECT_EQ(TFuncoesWindows::NomeMaquina(), platform::Trim(ReadFile("/proc/sys/kernel/hostname")));
  EXPECT_EQ(TFuncoesWindows::UsuarioWindows(),
            platform::Trim(TFuncoesWindows::GetSaidaComandoDOS("id -un", "")));
  EXPECT_FALSE(TFuncoesWindows::UsuarioWindows().empty());
}

TEST(PortaEmUsoTest, APortWeHoldIsInUseByUsUnlessWeAreTheOnesAsking) {
  testing::LoopbackListener listener;
  ASSERT_TRUE(listener.ok());
  const std::string porta = std::to_string(listener.port());
  const std::string executavel = fs::read_symlink("/proc/self/exe").filename().string();
  // Under a service manager the test itself runs inside a service.
  const std::string servico =
      platform::ProcessServiceName(static_cast<platform::ProcessId>(::getpid()));

  std::string dono = "x", nomeServico = "x";
  EXPECT_TRUE(TFuncoesWindows::PortaEmUsoNoWindows(porta, dono, nomeServico, "outro", "outro"));
  EXPECT_EQ(dono, executavel);
  EXPECT_EQ(nomeServico, servico);
  const std::string esperada =
      servico.empty()
          ? "A porta \"" + porta + "\" informada está em uso pelo aplicativo \"" + executavel +
                "\"!"
          : "A porta \"" + porta + "\" informada está em uso pelo serviço \"" + servico + "\"!";
  EXPECT_EQ(TFuncoesWindows::PortaEmUsoNoWindows(porta, "outro", "outro"), esperada);

  // Held by the caller's own program: free for it, and the holder is not named.
  EXPECT_FALSE(TFuncoesWindows::PortaEmUsoNoWindows(" " + porta + " ", dono, nomeServico,
                                                    " " + Maiusculas(executavel) + " ", servico));
  EXPECT_EQ(dono, "");
  EXPECT_EQ(nomeServico, "");
  EXPECT_EQ(TFuncoesWindows::PortaEmUsoNoWindows(porta, executavel, servico), "");
}

// A system service of its own for one child process, made as the service
// manager makes them: a control group "system.slice/<name>.service" in the
// hierarchy the system reads services from. Only root may make one; ok() is
// false where it cannot be had. The child listens on a loopback port the
// system picks and ends with the object.
class ServicoDeTeste {
 public:
  explicit ServicoDeTeste(const std::string& nome) {
    for (const char* raiz : {"/sys/fs/cgroup/systemd", "/sys/fs/cgroup/unified"}) {
      std::error_code erro;
      // A folder that is no control group (no "cgroup.procs") is left alone.
      if (!fs::exists(fs::path(raiz) / "cgroup.procs", erro)) continue;
      const fs::path fatia = fs::path(raiz) / "system.slice";
      fatia_ = fatia;
      criouFatia_ = fs::create_directory(fatia, erro);
      if (erro) continue;
      // A group of that name made by someone else is theirs: left alone.
      if (fs::create_directory(fatia / (nome + ".service"), erro)) {
        grupo_ = fatia / (nome + ".service");
        break;
      }
      Desfaz();
    }
    if (grupo_.empty()) return;
    int pronto[2], fim[2];
    if (::pipe2(pronto, O_CLOEXEC) != 0 || ::pipe2(fim, O_CLOEXEC) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      // Only system calls here: the test may run other threads. The
      // parent's ends go, so that its closing "fim" is seen here.
      ::close(pronto[0]);
      ::close(fim[1]);
      const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in endereco{};
      endereco.sin_family = AF_INET;
      endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      socklen_t tamanho = sizeof endereco;
      std::uint16_t porta = 0;
      if (::bind(fd, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) == 0 &&
          ::listen(fd, 1) == 0 &&
          ::getsockname(fd, reinterpret_cast<sockaddr*>(&endereco), &tamanho) == 0)
        porta = ntohs(endereco.sin_port);
      (void)!::write(pronto[1], &porta, sizeof porta);
      char c;
      (void)!::read(fim[0], &c, 1);
      _exit(0);
    }
    ::close(pronto[1]);
    ::close(fim[0]);
    fim_ = fim[1];
    std::uint16_t porta = 0;
    const bool leu = pid_ > 0 && ::read(pronto[0], &porta, sizeof porta) == sizeof porta;
    ::close(pronto[0]);
    if (!leu || porta == 0) return;
    std::ofstream procs(grupo_ / "cgroup.procs");
    procs << pid_ << std::flush;
    if (procs && platform::ProcessServiceName(static_cast<platform::ProcessId>(pid_)) == nome)
      porta_ = porta;
  }
  ~ServicoDeTeste() {
    if (fim_ >= 0) ::close(fim_);
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    Desfaz();
  }
  ServicoDeTeste(const ServicoDeTeste&) = delete;
  ServicoDeTeste& operator=(const ServicoDeTeste&) = delete;

  bool ok() const { return porta_ != 0; }
  std::string porta() const { return std::to_string(porta_); }

 private:
  void Desfaz() {
    std::error_code erro;
    if (!grupo_.empty()) fs::remove(grupo_, erro);
    if (criouFatia_) fs::remove(fatia_, erro);
    grupo_.clear();
    criouFatia_ = false;
  }

  fs::path fatia_, grupo_;
  bool criouFatia_ = false;
  pid_t pid_ = -1;
  int fim_ = -1;
  std::uint16_t porta_ = 0;
};

// Held by a service, the service is named and it alone decides: its own port
// is free for it, whatever program asks.
TEST(PortaEmUsoTest, APortAServiceHoldsIsInUseUnlessThatServiceAsks) {
  // Its own name in every run, also where each test program is process 1.
  const std::string nome = "marvex-teste-" + std::to_string(std::random_device()());
  const ServicoDeTeste servico(nome);
  if (!servico.ok()) GTEST_SKIP() << "no service of our own can be made here";
  const std::string porta = servico.porta();
  const std::string executavel = fs::read_symlink("/proc/self/exe").filename().string();

  // Not the asking service: in use, though the program is the one asking.
  std::string dono, nomeServico;
  EXPECT_TRUE(TFuncoesWindows::PortaEmUsoNoWindows(porta, dono, nomeServico, executavel, "outro"));
  EXPECT_EQ(dono, executavel);
  EXPECT_EQ(nomeServico, nome);
  EXPECT_EQ(TFuncoesWindows::PortaEmUsoNoWindows(porta, "outro", "outro"),
            "A porta \"" + porta + "\" informada está em uso pelo serviço \"" + nome + "\"!");

  // The asking service, blanks and letter case aside, by any program.
  EXPECT_FALSE(TFuncoesWindows::PortaEmUsoNoWindows(porta, dono, nomeServico, "outro",
                                                    " " + Maiusculas(nome) + " "));
  EXPECT_EQ(dono, "");
  EXPECT_EQ(nomeServico, "");
}

// A port below the system's range for picked ports, free right now: other
// tests running at the same time bind and connect only from that range, so
// none of them can come to hold it.
std::string PortaLivreForaDaFaixaEfemera() {
  for (int porta = 20000 + ::getpid() % 5000; porta < 32768; ++porta) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_port = htons(static_cast<uint16_t>(porta));
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool livre = ::bind(fd, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) == 0;
    ::close(fd);
    if (livre) return std::to_string(porta);
  }
  return "";
}

TEST(PortaEmUsoTest, APortNobodyHoldsIsFree) {
  const std::string porta = PortaLivreForaDaFaixaEfemera();
  ASSERT_FALSE(porta.empty());
  std::string dono, nomeServico;
  EXPECT_FALSE(TFuncoesWindows::PortaEmUsoNoWindows(porta, dono, nomeServico, "", ""));
  EXPECT_EQ(TFuncoesWindows::PortaEmUsoNoWindows(porta, "", ""), "");
}

// A socket of ours listening on `porta` of the loopback of `familia`; fd is
// -1 (and errno says why) when it could not be had. `compartilhada` lets
// other programs that ask the same listen on the port too.
struct Escuta {
  Escuta(int familia, std::uint16_t porta, bool compartilhada = false) {
    fd = ::socket(familia, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    const int sim = 1;
    if (compartilhada) {
      ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &sim, sizeof sim);
      ::setsockopt(fd, SOL_SOCKET, SO_REUSEPORT, &sim, sizeof sim);
    }
    sockaddr_in v4{};
    sockaddr_in6 v6{};
    v4.sin_family = AF_INET;
    v4.sin_port = htons(porta);
    v4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    v6.sin6_family = AF_INET6;
    v6.sin6_port = htons(porta);
    v6.sin6_addr = in6addr_loopback;
    const bool ligada = familia == AF_INET
                            ? ::bind(fd, reinterpret_cast<sockaddr*>(&v4), sizeof v4) == 0
                            : ::bind(fd, reinterpret_cast<sockaddr*>(&v6), sizeof v6) == 0;
    if (!ligada || ::listen(fd, 4) != 0) {
      const int erro = errno;
      ::close(fd);
      fd = -1;
      errno = erro;
    }
  }
  ~Escuta() {
    if (fd >= 0) ::close(fd);
  }
  Escuta(const Escuta&) = delete;
  Escuta& operator=(const Escuta&) = delete;

  int fd = -1;
};

// The first port from `primeira` to `ultima` we could listen on (IPv4
// loopback), or nothing.
std::optional<std::uint16_t> EscutaLivre(int primeira, int ultima,
                                         std::unique_ptr<Escuta>& escuta) {
  for (int porta = primeira; porta <= ultima; ++porta) {
    escuta = std::make_unique<Escuta>(AF_INET, static_cast<std::uint16_t>(porta));
    if (escuta->fd >= 0) return static_cast<std::uint16_t>(porta);
  }
  return std::nullopt;
}

// The highest port number is read as one; a leading zero makes any text no
// port, also when the digits with it fit in five characters.
TEST(PortaEmUsoTest, TheHighestPortIsReadAndALeadingZeroNeverIs) {
  std::string dono, nomeServico;
  // Held by us, or by another program when it already is: in use either way.
  const Escuta ultima(AF_INET, 65535, /*compartilhada=*/true);
  ASSERT_TRUE(ultima.fd >= 0 || errno == EADDRINUSE) << std::strerror(errno);
  EXPECT_TRUE(TFuncoesWindows::PortaEmUsoNoWindows("65535", dono, nomeServico, "outro", "outro"));

  std::unique_ptr<Escuta> escuta;
  const std::optional<std::uint16_t> quatroDigitos =
      EscutaLivre(1024 + ::getpid() % 8000, 9999, escuta);
  ASSERT_TRUE(quatroDigitos.has_value());
  std::vector<std::string> portas{std::to_string(*quatroDigitos)};
  // A port of one digit needs the right to listen on the system's ports.
  std::unique_ptr<Escuta> escutaBaixa;
  if (const auto umDigito = EscutaLivre(1, 9, escutaBaixa))
    portas.push_back(std::to_string(*umDigito));
  for (const std::string& porta : portas) {
    EXPECT_TRUE(TFuncoesWindows::PortaEmUsoNoWindows(porta, dono, nomeServico, "outro", "outro"))
        << porta;
    EXPECT_FALSE(
        TFuncoesWindows::PortaEmUsoNoWindows("0" + porta, dono, nomeServico, "outro", "outro"))
        << porta;
  }
}

// A closing connection belongs to nobody any more: alone on the port it
// names no holder; beside a socket whose holder is known, that one is named.
TEST(PortaEmUsoTest, AClosingConnectionNamesNoHolderAndGivesWayToAKnownOne) {
  const std::string porta = PortaLivreForaDaFaixaEfemera();
  ASSERT_FALSE(porta.empty());
  const auto numero = static_cast<std::uint16_t>(std::stoi(porta));
  {
    const Escuta escuta(AF_INET, numero);
    ASSERT_GE(escuta.fd, 0) << std::strerror(errno);
    const int cliente = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_port = htons(numero);
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(cliente, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco), 0);
    const int aceita = ::accept(escuta.fd, nullptr, nullptr);
    ASSERT_GE(aceita, 0);
    // The side that closes first is the one left closing, on our port.
    ::close(aceita);
    ::close(cliente);
  }
  const std::vector<platform::TcpEndpoint> entradas = platform::TcpEndpointsOnPort(numero);
  ASSERT_EQ(entradas.size(), 1u);
  ASSERT_EQ(entradas[0].owner, 0u);

  std::string dono = "x", nomeServico = "x";
  EXPECT_TRUE(TFuncoesWindows::PortaEmUsoNoWindows(porta, dono, nomeServico, "outro", "outro"));
  EXPECT_EQ(dono, "");
  EXPECT_EQ(nomeServico, "");

  // The system lists IPv4 before IPv6: the closing entry comes first.
  const Escuta v6(AF_INET6, numero);
  if (v6.fd < 0) GTEST_SKIP() << "no IPv6 loopback: " << std::strerror(errno);
  EXPECT_TRUE(TFuncoesWindows::PortaEmUsoNoWindows(porta, dono, nomeServico, "outro", "outro"));
  EXPECT_EQ(dono, fs::read_symlink("/proc/self/exe").filename().string());
}

TEST(PortaEmUsoTest, TheTextMustNameThePortAsTheSystemWritesIt) {
  testing::LoopbackListener listener;
  ASSERT_TRUE(listener.ok());
  std::string dono, nomeServico;
  for (const std::string& porta :
       {"0" + std::to_string(listener.port()), std::string("http"), std::string("99999")})
    EXPECT_FALSE(TFuncoesWindows::PortaEmUsoNoWindows(porta, dono, nomeServico, "", "")) << porta;
}

TEST(PortaEmUsoTest, BlankPortIsRaisedByTheFirstFormAndAnsweredByTheSecond) {
  std::string dono = "x", nomeServico = "x";
  EXPECT_THAT([&] { TFuncoesWindows::PortaEmUsoNoWindows(" ", dono, nomeServico, "", ""); },
              Raises<Exception>("Porta não informada!"));
  EXPECT_EQ(dono, "");
  EXPECT_EQ(nomeServico, "");
  EXPECT_EQ(TFuncoesWindows::PortaEmUsoNoWindows("", "a", "b"), "Porta não informada!");
}

// A stand-in for the printer look-up program, first on PATH, that writes its
// arguments down and answers what the test says.
class ImpressoraTest : public ::testing::Test {
 protected:
  ImpressoraTest() {
    fs::create_directories(dir.path() / "bin");
    fs::create_directories(dir.path() / "tmp");
    const fs::path lpstat = dir.path() / "bin" / "lpstat";
    const std::string d = dir.str();
    WriteFile(lpstat, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + d + "/args'\ncat '" + d +
                          "/answer'\nexit \"$(cat '" + d + "/status')\"\n");
    fs::permissions(lpstat, fs::perms::owner_all);
    Responde("", 0);
  }

  void Responde(const std::string& saida, int status) {
    WriteFile(dir.path() / "answer", saida);
    WriteFile(dir.path() / "status", std::to_string(status));
  }
  std::string Argumentos() const { return ReadFile(dir.path() / "args"); }

  TempDir dir;
  ScopedEnv path{"PATH", (dir.path() / "bin").string() + ":" + ::getenv("PATH")};
  ScopedEnv tmp{"TMPDIR", (dir.path() / "tmp").string()};
};

TEST_F(ImpressoraTest, AnswersTheFirstTwentyCharactersOfThePrintersDevice) {
  struct Caso {
    std::string nome, saida;
    int status;
    std::string porta, erro;
  };
  const Caso casos[] = {
      {"PDF", "device for PDF: cups-pdf:/\n", 0, "cups-pdf:/", ""},
      {"pdf", "dispositivo para PDF: cups-pdf:/ \r\n", 0, "cups-pdf:/", ""},
      {"HP_LaserJet", "device for HP_LaserJet: usb://HP/LaserJet%201020?serial=0001\n", 0,
       "usb://HP/LaserJet%20", ""},
      {"Fiscal", "device for Fiscal: socket://impressão-fiscal-01\n", 0, "socket://impressão-f",
       ""},
      {"Curta", "device for Curta: lpd://a/b            x\n", 0, "lpd://a/b", ""},
      // Each line is read whole, whatever ends it (LF, CR LF, or nothing for
      // the last); the words before the name may be none but the blank.
      {"PDF", " PDF: lpd://primeira\r\n", 0, "lpd://primeira", ""},
      {"PDF", "device for Outra: lpd://a\n PDF: lpd://depois-de-lf\n", 0, "lpd://depois-de-lf", ""},
      {"PDF", "device for Outra: lpd://a\r\n PDF: lpd://depois-de-crlf", 0, "lpd://depois-de-crlf",
       ""},
      {"PDF", "device for PDFX: x\n\ndevice for XPDF: y\ndevice for Outra: lpd://a/b\n", 0, "",
       "Porta da Impressora \"PDF\" não localizada!"},
      {"Fantasma", "lpstat: Invalid destination name in list \"Fantasma\".\n", 1, "",
       "Impressora \"Fantasma\" não localizada!"},
      {"Vazia", "\n  \n", 0, "", "Impressora \"Vazia\" não localizada!"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.saida);
    Responde(caso.saida, caso.status);
    std::string porta;
    const auto chamada = [&] { porta = TFuncoesWindows::PortaUtilizadaImpressora(caso.nome); };
    if (caso.erro.empty()) {
      EXPECT_NO_THROW(chamada());
    } else {
      EXPECT_THAT(chamada, Raises<Exception>(caso.erro));
    }
    EXPECT_EQ(porta, caso.porta);
    EXPECT_EQ(Argumentos(), "-v" + caso.nome + "\n");
  }
}

TEST_F(ImpressoraTest, ANameIsNeverRunAsACommand) {
  for (const std::string nome : {"a\"b", "x\" & touch INVADIDO & \"", "y; touch INVADIDO",
                                 "$(touch INVADIDO)", "`touch INVADIDO`", "-h outra.maquina"}) {
    SCOPED_TRACE(nome);
    Responde("device for " + nome + ": file:///dev/null\n", 0);
    EXPECT_EQ(TFuncoesWindows::PortaUtilizadaImpressora(nome), "file:///dev/null");
    EXPECT_EQ(Argumentos(), "-v" + nome + "\n");
    EXPECT_FALSE(fs::exists(dir.path() / "tmp" / "INVADIDO"));
    EXPECT_FALSE(fs::exists(dir.path() / "INVADIDO"));
  }
}

TEST_F(ImpressoraTest, BlankNameOrNoLookUpProgramRaises) {
  EXPECT_THAT([] { TFuncoesWindows::PortaUtilizadaImpressora("  "); },
              Raises<Exception>("Nome da Impressora não informado!"));
  EXPECT_FALSE(fs::exists(dir.path() / "args"));

  ScopedEnv noPrinting("PATH", (dir.path() / "tmp").string());
  EXPECT_THAT([] { TFuncoesWindows::PortaUtilizadaImpressora("PDF"); },
              Raises<Exception>("Impressora \"PDF\" não localizada!"));
}

// Real windows on a private X server; these waits are real too, because the
// bound of 5 seconds is what is being shown.
class KillProcessTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { display = std::make_unique<XvfbDisplay>(/*tcp=*/true); }
  static void TearDownTestSuite() { display.reset(); }
  static std::unique_ptr<XvfbDisplay> display;
};
std::unique_ptr<XvfbDisplay> KillProcessTest::display;

// What a window call answered; a call that failed fails the test.
template <class T>
T Resposta(const platform::Result<T>& pResposta) {
  if (!pResposta.Ok()) {
    ADD_FAILURE() << "a chamada falhou: " << pResposta.Why();
    return T{};
  }
  return pResposta.Value();
}

TEST_F(KillProcessTest, AWindowThatClosesWithinTheWaitIsNotTerminated) {
  LogDeTeste log;
  TestWindow janela("MarvexMiddleware", TestWindow::Behaviour::kCloses);
  const platform::WindowHandle handle = Resposta(platform::FindTopLevelWindow("MarvexMiddleware"));
  const auto inicio = steady_clock::now();
  TFuncoesWindows::KillProcess(handle);
  EXPECT_LT(steady_clock::now() - inicio, seconds(4));
  const auto status = janela.WaitForExit(seconds(5));
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
  EXPECT_EQ(log.TakeLog(), "\r\n11/12/2026 14:05:09\r\nA janela " + std::to_string(handle) +
                               " foi fechada a pedido: nenhum processo foi finalizado.\r\n");
}

// The process the window names as its own is not the one ended: the
// program that made the window is.
TEST_F(KillProcessTest, AHungWindowsProcessIsTerminatedAfterTheWait) {
  const testing::Bystander outro;
  TestWindow janela("MarvexTravado", TestWindow::Behaviour::kIgnoresClose,
                    TestWindow::Options{.claimedPid = outro.pid()});
  const auto inicio = steady_clock::now();
  TFuncoesWindows::KillProcess(Resposta(platform::FindTopLevelWindow("MarvexTravado")));
  const auto duracao = steady_clock::now() - inicio;
  EXPECT_GE(duracao, milliseconds(4900));
  EXPECT_LT(duracao, seconds(8));
  // Ended through the server: its client dropped, the program ends.
  EXPECT_TRUE(janela.WaitForExit(seconds(5)).has_value());
  EXPECT_TRUE(outro.Running()) << "the named process was ended";
}

// A program whose process the server does not know (it came through the
// network) is not ended, and the log says so.
TEST_F(KillProcessTest, AnOwnerUnknownToTheServerIsNotEndedAndIsLogged) {
  LogDeTeste log;
  TestWindow janela("MarvexPelaRede", TestWindow::Behaviour::kTakesNoRequest,
                    TestWindow::Options{.display = display->networkName()});
  TFuncoesWindows::KillProcess(Resposta(platform::FindTopLevelWindow("MarvexPelaRede")));
  EXPECT_FALSE(janela.WaitForExit(milliseconds(300)).has_value());
  EXPECT_TRUE(Resposta(platform::WindowExists(janela.window())));
  EXPECT_EQ(log.TakeLog(),
            "\r\n11/12/2026 14:05:09\r\nO processo dono da janela não é conhecido pelo "
            "servidor X: nenhum processo foi finalizado.\r\n");
}

// By class, the look-up runs inside the step too; each outcome is logged:
// what was ended, or why nothing was.
TEST_F(KillProcessTest, ByClassTheStepLogsWhatItEndedOrWhyNothing) {
  LogDeTeste log;
  const std::string data = "\r\n11/12/2026 14:05:09\r\n";

  TestWindow travada("MarvexPorClasse", TestWindow::Behaviour::kTakesNoRequest);
  const std::string fim =
      "Finalizado o processo dono da janela: PID " + std::to_string(travada.pid()) + " (";
  TFuncoesWindows::KillProcess(std::string("MarvexPorClasse"));
  EXPECT_TRUE(travada.WaitForExit(seconds(5)).has_value());
  EXPECT_EQ(log.TakeLog().substr(0, data.size() + fim.size()), data + fim);

  TestWindow doRoot("MarvexDoRoot", TestWindow::Behaviour::kTakesNoRequest,
                    TestWindow::Options{.asRoot = true});
  TFuncoesWindows::KillProcess(std::string("MarvexDoRoot"));
  EXPECT_FALSE(doRoot.WaitForExit(milliseconds(300)).has_value());
  EXPECT_EQ(log.TakeLog(), data + "O processo dono da janela (PID " + std::to_string(doRoot.pid()) +
                               ") não está em execução ou não pertence ao usuário da sessão "
                               "gráfica: nenhum processo foi finalizado.\r\n");

  TFuncoesWindows::KillProcess(std::string("ClasseQueNinguemTem"));
  EXPECT_EQ(log.TakeLog(), data +
                               "Nenhuma janela da classe \"ClasseQueNinguemTem\" foi encontrada: "
                               "nenhum processo foi finalizado.\r\n");

  {
    ScopedEnv semDisplay("DISPLAY", std::nullopt);
    TFuncoesWindows::KillProcess(std::string("MarvexDoRoot"));
  }
  EXPECT_EQ(log.TakeLog(),
            data + "Nenhum servidor X definido (DISPLAY): nenhum processo foi finalizado.\r\n");

  // Failures are raised, for the caller to log as a failed step.
  ScopedEnv rede("DISPLAY", display->networkName());
  EXPECT_THAT([] { TFuncoesWindows::KillProcess(std::string("MarvexDoRoot")); },
              Raises<Exception>("O servidor X \"" + display->networkName() +
                                "\" não pôde ser verificado (não é um servidor local): nenhum "
                                "processo foi finalizado."));
}

// The server goes away while the window is given its time to close.
TEST(KillProcessServerGoneTest, TheStepRaisesAndTheProgramGoesOn) {
  XvfbDisplay servidor;
  TestWindow janela("MarvexSemServidor", TestWindow::Behaviour::kIgnoresClose);
  std::thread derruba([&] {
    if (janela.AwaitCloseRequest(seconds(30))) servidor.Kill();
  });
  EXPECT_THAT(
      [&] { TFuncoesWindows::KillProcess(janela.window()); },
      Raises<Exception>("A conexão com o servidor X \"" + servidor.name() + "\" foi perdida."));
  derruba.join();
}

TEST_F(KillProcessTest, AWindowThatTakesNoCloseRequestIsTerminatedAtOnce) {
  TestWindow janela("MarvexSemFechar", TestWindow::Behaviour::kTakesNoRequest);
  const auto inicio = steady_clock::now();
  TFuncoesWindows::KillProcess(Resposta(platform::FindTopLevelWindow("MarvexSemFechar")));
  EXPECT_LT(steady_clock::now() - inicio, seconds(2));
  EXPECT_TRUE(janela.WaitForExit(seconds(5)).has_value());
}

TEST_F(KillProcessTest, AnUnknownClassFindsNothingAndClosesNothing) {
  LogDeTeste log;
  TestWindow janela("MarvexIntocada", TestWindow::Behaviour::kCloses);
  const platform::WindowHandle nenhuma =
      Resposta(platform::FindTopLevelWindow("ClasseQueNinguemTem"));
  EXPECT_EQ(nenhuma, 0u);
  TFuncoesWindows::KillProcess(nenhuma);
  EXPECT_FALSE(janela.WaitForExit(milliseconds(300)).has_value());
  EXPECT_TRUE(Resposta(platform::WindowExists(janela.window())));
  // No window: no step, and nothing to log.
  EXPECT_EQ(log.TakeLog(), "");
}

}  // namespace
}  // namespace marvex
