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

#include <string>

#include "platform/Window.h"

namespace marvex {

class TFuncoesWindows {
 public:
  TFuncoesWindows() = delete;

  // Everything `pComando` wrote to its output and error streams, run through
  // the command interpreter in the folder `pDiretorioTrabalho`. Blocks until
  // the command ends. A blank command or one that cannot start gives "".
  static std::string GetSaidaComandoDOS(const std::string& pComando,
                                        const std::string& pDiretorioTrabalho);

  // Runs `pComando` in TempPath and discards its output. Never raises: a
  // blank command, a command that cannot start (with the system's reason) or
  // any other failure is logged as "Erro ao comando: ...". How the command
  // itself ends is not examined.
  static void ExecutaComando(const std::string& pComando);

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
  // there, ends the process that owns it as the display server knows it.
  // When the server knows no owner nothing is ended and that is logged. A
  // handle of 0 does nothing. Raises when the display goes away meanwhile.
  static void KillProcess(platform::WindowHandle hWindowHandle);
};

}  // namespace marvex
