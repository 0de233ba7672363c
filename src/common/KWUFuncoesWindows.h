#pragma once
// `TFuncoesWindows`: the family's helpers for work with the operating system,
// as class functions without state: the command interpreter, closing the
// program behind a window, the machine and user names, the temporary folder,
// TCP ports in use, and the port of a printer. They may run on any thread.
// The unit and class keep the names the family's interface gives them (it
// was written for Windows). On this system they call no operating system
// themselves: each one takes a facility of src/platform/ (Command, Window,
// Machine, Network) and adds the family's rules on top (what it logs, what it
// answers on a failure, `lpstat` read for a printer's port), which is why
// they live in common.

#include <chrono>
#include <string>

#include "common/KWUTextoLog.h"
#include "platform/Command.h"
#include "platform/Window.h"

namespace marvex {

class TFuncoesWindows {
 public:
  TFuncoesWindows() = delete;

  // Everything `pComando` wrote to its output and error streams, run through
  // the command interpreter in the folder `pDiretorioTrabalho`. Blocks until
  // the command ends. A blank command or one that cannot start gives "";
  // this process's own lack of a descriptor, process or thread raises
  // platform::EResourceExhausted.
  static std::string GetSaidaComandoDOS(const std::string& pComando,
                                        const std::string& pDiretorioTrabalho);

  // How long ExecutaComando lets a command run: enough for a service manager
  // to start a slow service (systemd gives a start 90 s by default), and no
  // more than the watchdog can spare before it goes on with its checks.
  static constexpr std::chrono::seconds kLimiteComando{120};

  // Runs `pComando` in the executable's folder (the service's own, unlike
  // the temporary folder that every account may write) for at most
  // kLimiteComando. Raises only the service's own lack of a resource
  // (platform::EResourceExhausted, std::bad_alloc): a blank command, a
  // command that cannot start (with the system's reason), one that exits
  // with a status other than 0, is ended by a signal or runs past the limit
  // (then it is ended with its process group, which a program it moved into
  // a session or group of its own has left: the entry says so) is logged as
  // "Erro ao comando: ...", with the status and the end of its output (at
  // most the last 64 KiB) as outside text. Its output is otherwise
  // discarded. Programs it left running are never ended here, and may go on
  // writing to that output; when it cannot be read on for them, that is
  // logged too.
  static void ExecutaComando(const std::string& pComando);
  // The same with the time limit `pLimite`.
  static void ExecutaComando(const std::string& pComando, std::chrono::milliseconds pLimite);

  // How a command of ExecutaComandoSemLog ended.
  struct TFimComando {
    // Ended with its process group because the calling thread was abandoned
    // while it ran; a command that had ended by itself by then was not.
    bool Cortado = false;
    // The entry ExecutaComando logs for a command that did not succeed (a
    // cut one aside); empty when it succeeded.
    TTextoLog Falha = TTextoProprio("");
  };
  // Runs `pComando` as ExecutaComando does, but answers its entry instead of
  // logging it: for a caller whose thread may be abandoned meanwhile (which
  // then logs nothing) and that hands the entry to whoever abandoned it.
  static TFimComando ExecutaComandoSemLog(const std::string& pComando);

  // The computer's name.
  static std::string NomeMaquina();
  // The name of the account the process runs as.
  static std::string UsuarioWindows();
  // The account's temporary folder, with a trailing separator.
  static std::string TempPath();

  // True when TCP port `pPorta` is held by someone else than `pExecutavel` /
  // `pServiceName`; the holder's executable and service names go to the
  // out-texts (both emptied first). Raises "Porta não informada!" for a
  // blank port.
  static bool PortaEmUsoNoWindows(const std::string& pPorta, std::string& pExecutavelDeUsoPorta,
                                  std::string& pServiceNameDeUsoPorta,
                                  const std::string& pExecutavel, const std::string& pServiceName);
  // The same as a message naming the holder, "" when the port is free; a
  // blank port answers "Porta não informada!".
  static std::string PortaEmUsoNoWindows(const std::string& pPorta, const std::string& pExecutavel,
                                         const std::string& pServiceName);

  // The port (device) of printer `pNomeImpressora`, at most 20 characters.
  // Raises when the name is blank, the printer is unknown or has no port.
  static std::string PortaUtilizadaImpressora(const std::string& pNomeImpressora);

  // Asks the window to close, waiting up to 5 seconds; when it is still
  // there, ends the program that owns it, acting only on what it can verify
  // (platform::EndWindowProgram): the whole step runs with the desktop user's
  // rights, talks only to a verified server, ends only a process of that user
  // that the server names as the window's, and ends within 10 seconds. What
  // was ended, or why nothing was, is logged. A handle of 0 does nothing.
  // Raises when the step fails: no desktop user, no verified server, the
  // connection refused or lost, the time limit passed, no child process.
  static void KillProcess(platform::WindowHandle hWindowHandle);
  // The same for the first top-level window of class `pClasseJanela`, looked
  // up inside the step, so that the look-up too is confined and bounded; no
  // such window is logged.
  static void KillProcess(const std::string& pClasseJanela);

 private:
  friend struct TFuncoesWindowsTestes;
  // Logs what the window step reported for the window `pAlvo` ("1234",
  // "da classe \"X\""), or raises it when the step failed. The program's
  // name, the class, the display's name and the details are outside text.
  static void RegistraEtapaJanela(const platform::Result<platform::WindowStepReport>& pEtapa,
                                  const std::string& pAlvo);
  // Runs a command for ExecutaComando and ExecutaComandoSemLog.
  static TFimComando Executa(const std::string& pComando, std::chrono::milliseconds pLimite);
  // The entry's account of a command that did not succeed (empty when it
  // did): how it ended, what becomes of what it left running, then the end of
  // what it wrote.
  static TTextoLog FalhaDoComando(const platform::CommandResult& pResultado,
                                  std::chrono::milliseconds pLimite);
};

}  // namespace marvex
