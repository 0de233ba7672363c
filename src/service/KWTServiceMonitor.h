#pragma once
// The service module srKelvorServiceMonitor and its watchdog thread. The
// thread asks the middleware for its version at every interval, counts
// answered and failed checks, and restarts the middleware when the failures
// pass the configured limit. Its settings come from <executable>.ini beside
// the executable, read once when the thread is created, by the keys of
// ChavesDoMonitor; the log says what was ignored of the file and which
// settings are in effect, each marked where it is the default. Since the service
// runs that file's commands, it is used only when no user but root (or the
// service's own) could change it or a folder above it; a file refused so, or
// one that cannot be read, counts as absent and the log says why. A value
// that cannot be used as written is logged with what is used instead; an
// unusable port means no check at all. With no middleware to check and no
// tracing (no settings file), it makes no wake-up at all and only waits for
// its end.

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/KWUCfgProxy.h"
#include "common/KWUFuncoesWindows.h"
#include "common/KWULeitorConfiguracoes.h"
#include "common/KWUTextoLog.h"
#include "middleware/KWUSobreMercalo.h"
#include "platform/Abandon.h"
#include "platform/Clock.h"
#include "platform/Service.h"
#include "platform/Thread.h"
#include "platform/Types.h"

namespace marvex {

class TLeituraMarvex;

// A restart in progress, shared by the watchdog and the service module: the
// watchdog frees itself, and a stop that comes during a restart must still
// say what it left undone: the start command not yet begun, or the command
// it cut (ended with its process group). A command that ended by itself as
// the stop came was not cut: its own end is said instead. Safe to use from
// any thread.
class TReinicioEmCurso {
 public:
  // A command of the restart under way: which one, as the log names it
  // ("kill", "de start"), and its text.
  struct TComando {
    std::string Qual;
    std::string Texto;
  };
  // What a stop left undone.
  struct TParada {
    std::optional<std::string> StartPendente;  // the start command, not begun
    std::optional<TComando> Cortado;           // the command under way, which it ends
                                               // (unless it ended by itself meanwhile)
  };

  // The stop step of a restart begins; `pComandoStart` is still to run.
  void Inicia(const std::string& pComandoStart);
  // The stop command `pComando` begins.
  void IniciaKill(const std::string& pComando);
  // Whether the start command may begin now: false once the service stops.
  // When it may, it counts as under way from here on; either way it is no
  // longer pending.
  bool LiberaStart();
  // The command under way ended, as `pFim` tells (cut by the stop, or by
  // itself with its failure entry, if any). The entry is logged here, unless
  // the service stops: the stop says it then, since the watchdog it ends
  // writes nothing more.
  void FimComando(const TFuncoesWindows::TFimComando& pFim);
  // After Para: waits up to `pLimite` until the command it found under way
  // has ended, and answers how; nothing when that was not told in time, or
  // the restart ended without telling (a failure of the monitor's own).
  std::optional<TFuncoesWindows::TFimComando> AguardaFimComando(platform::Milliseconds pLimite);
  // The restart ended (by its end or a failed step).
  void Encerra();
  // The service stops: no start command begins from now on; answers the
  // one that a restart in progress has not yet begun, and the command under
  // way, which the stop ends.
  TParada Para();
  // What a restart broken off by a failure that ends the watching left
  // undone (the same as Para answers, nothing changed): the start command
  // not begun, or the command under way when the failure came.
  TParada Interrompido() const;

 private:
  mutable std::mutex FLock;
  std::optional<std::string> FComandoStart;  // pending: from the stop step to the start
  std::optional<TComando> FEmCurso;          // the command running now
  bool FParado = false;
  std::optional<TFuncoesWindows::TFimComando> FFimNaParada;  // how it ended, once stopped
  platform::Event FFimDepoisDaParada;  // set once stopped and the command under way is over
};

class TThreadServico final : public platform::Thread {
 public:
  // Reads the settings file and logs the start of the monitoring; the body
  // begins at once unless `pCreateSuspended` (then Start begins it).
  TThreadServico(Cardinal pIntervalo, bool pCreateSuspended);
  ~TThreadServico() override;

  // What the settings gave, for the service's own checks.
  Int64 Intervalo() const { return FInterval; }
  const std::string& EnderecoWS() const { return FEnderecoWS; }
  // The record of its restarts, for whoever must know, after the thread has
  // freed itself, what a stop left undone.
  std::shared_ptr<TReinicioEmCurso> ReinicioEmCurso() const { return FReinicio; }

 protected:
  // Checks until a termination request or an abandon (the service's stop).
  // Anything else that ends the checks ends the process with exit status 70,
  // after saying why on standard error and in the log.
  void Execute() override;
  // A termination request also ends the wait between checks at once.
  void TerminatedSet() override;

 private:
  // The checks, until a stop; a failure that escapes ends the process.
  void Vigia();
  // Whether the end of the body was asked for (a termination request or an
  // abandon), not met by a failure.
  bool FimPedido() const;
  // Reads the settings file and logs what it ignores, what it cannot use as
  // written, and then the settings in effect.
  void LeConfiguracoes();
  void DizConfiguracoesEmUso(TLeitorConfiguracoes& pLeitor) const;
  // Whether the settings name a middleware to check (host and port), with
  // hosts and ports that can be used.
  bool TemMiddleware() const;
  // The family settings file, which holds the check's credentials, read
  // whole now for the check, the client's reads answering from it; nothing
  // when it cannot be, said once per reason.
  std::unique_ptr<TLeituraMarvex> LeFamilia();
  // Logs why no check is made, once while the reason stays the same.
  void DizFamilia(const TTextoLog& pMotivo);
  // Logs the fields of an answer that could not be read, each once until it
  // is read again, its value cut to its first 200 characters.
  void AvisaCamposIlegiveis(const std::vector<TCampoIlegivel>& pIlegiveis);
  // Stops and starts the middleware, keeping FReinicio told of each step.
  // A failure of the monitor's own that ends the watching leaves the record
  // as it was, for the last entry to say what was left undone.
  void Reinicia();
  void ParaEInicia();
  TTextoLog TextoSituacao() const;
  TTextoLog TextoErro(const std::string& pMensagem) const;

  Int64 FInterval = 0;  // ms, always within 0..INT32_MAX
  platform::Event FWaitEvent;
  Integer FNumeroDeFalhasDeComunicacao = 0;
  Integer FNumeroDeComunicacaoComSucesso = 0;
  bool FGeraTrace = false;
  std::string FHost;
  std::string FPortaHost;
  std::string FEnderecoWS;
  bool FEnderecosUsaveis = true;  // false: a host or port in the settings cannot be used
  Int64 FTimeOut = 0;             // seconds
  std::unique_ptr<TCfgProxy> FCfgProxy;
  Integer FNumeroDeFalhasAceitas = 0;
  std::string FAplicacaoKill;
  std::string FComandoKill;
  std::string FComandoStart;
  std::string FMotivoFamilia;      // why the family settings were last refused
  bool FFamiliaComChaves = false;  // whether the last reading of them held a key
  // The fields of the last answer that could not be read, each with the
  // value that was said.
  std::map<std::string, std::string> FCamposIlegiveis;
  std::shared_ptr<TReinicioEmCurso> FReinicio = std::make_shared<TReinicioEmCurso>();
};

class TsrKelvorServiceMonitor : public platform::Service {
 public:
  TsrKelvorServiceMonitor();

  void ServiceBeforeInstall(platform::Service& Sender);
  void ServiceAfterInstall(platform::Service& Sender);
  void ServiceStart(platform::Service& Sender, bool& Started);
  void ServiceStop(platform::Service& Sender, bool& Stopped);

 private:
  // Warns, on standard error and in the log, when the settings file beside
  // the executable is one the service would not use.
  void AvisaConfiguracoesRecusadas();
  // The watchdog frees itself; the module keeps only what ends it at once.
  TThreadServico* FThreadServico = nullptr;
  platform::AbandonFlag FFimThreadServico;
  std::shared_ptr<TReinicioEmCurso> FReinicio;
};

// Every key of the watchdog's settings file, in the order README lists them.
std::span<const TChaveConfiguracao> ChavesDoMonitor();

// The readers of the watchdog's numbers, each by the row it is given (the
// watchdog gives its own, ChavesDoMonitor's): an absent key gives the row's
// default, and so does a value that cannot be used, said in the log, unless
// the reader names another stand-in. No reader holds a default of its own.
// The read time-out, in seconds as read (see the client for 0 or less).
Int64 TimeOutLido(TLeitorConfiguracoes& pLeitor, const TChaveConfiguracao& pChave);
// The failures accepted before a restart.
Integer FalhasLidas(TLeitorConfiguracoes& pLeitor, const TChaveConfiguracao& pChave);
// Whether every check's status is logged.
bool TraceLido(TLeitorConfiguracoes& pLeitor, const TChaveConfiguracao& pChave);
// The interval the service makes the watching thread with, in ms: the
// default of the interval's row (seconds), in force while the file sets none.
Cardinal IntervaloPadrao(const TChaveConfiguracao& pChave);

inline constexpr const char* kNomeExibicaoServico = "Monitor de Serviços Kelvor";

}  // namespace marvex
