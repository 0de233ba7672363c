#pragma once
// A stand-in for the print system's programs, lpstat and lpadmin, as small
// scripts in a test folder that is the whole PATH for the life of the object,
// so that no real print system is ever reached. Each run is written down
// (program, then each argument); the answers come from files the test sets.
//
// lpstat -e writes the printer list (and fails when the test says so); on
// its n-th run a line set by ApareceNaConsulta joins the list first, which
// plays a printer that an installation makes listed later. lpstat -v<name>
// writes the port answer, then the devices of the queues set by Fila in the
// print system's own format. lpadmin writes its answer and ends with its status.

#include <filesystem>
#include <string>
#include <vector>

#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace marvex::testing {

class FakePrintSystem {
 public:
  FakePrintSystem() {
    std::filesystem::create_directories(Bin());
    std::filesystem::create_directories(Tmp());
    const std::string d = dir_.str();
    // Every run is written as its words, one to a line, then a line "--".
    const std::string registra = "PATH=/usr/bin:/bin\nd='" + d +
                                 "'\n{ printf '%s\\n' \"$(basename \"$0\")\" \"$@\"; "
                                 "echo --; } >> \"$d/runs\"\n";
    Script("lpstat", registra +
                         "case \"$1\" in\n"
                         "  -e)\n"
                         "    n=$(( $(cat \"$d/listings\") + 1 )); echo $n > \"$d/listings\"\n"
                         "    if [ -f \"$d/appears.$n\" ]; then cat \"$d/appears.$n\" >> "
                         "\"$d/list\"; fi\n"
                         "    cat \"$d/list\"; exit \"$(cat \"$d/list.status\")\";;\n"
                         "  -v*)\n"
                         "    cat \"$d/ports\"; n=${1#-v}\n"
                         // As CUPS lists devices: a "file:" device loses
                         // its scheme ("file:///dev/null" shows "///dev/null").
                         "    while IFS='\t' read -r fila uri; do\n"
                         "      [ -z \"$n\" ] || [ \"$fila\" = \"$n\" ] || continue\n"
                         "      case \"$uri\" in file:*) uri=${uri#file:};; esac\n"
                         "      printf 'device for %s: %s\\n' \"$fila\" \"$uri\"\n"
                         "    done < \"$d/queues\"; exit 0;;\n"
                         "esac\n");
    Script("lpadmin", registra + "cat \"$d/add\"; exit \"$(cat \"$d/add.status\")\"\n");
    WriteFile(dir_.path() / "listings", "0");
    Impressoras("");
    Portas("");
    WriteFile(dir_.path() / "queues", "");
    Instalador(0, "");
  }

  // What `lpstat -e` writes, with exit status 0.
  void Impressoras(const std::string& lista) { Lista(lista, 0); }
  void Lista(const std::string& saida, int status) {
    WriteFile(dir_.path() / "list", saida);
    WriteFile(dir_.path() / "list.status", std::to_string(status));
  }
  // `linha` (ended by a line break) joins the list on the n-th listing.
  void ApareceNaConsulta(int n, const std::string& linha) {
    WriteFile(dir_.path() / ("appears." + std::to_string(n)), linha);
  }
  // What `lpstat -v<name>` writes before the lines of the queues below.
  void Portas(const std::string& saida) { WriteFile(dir_.path() / "ports", saida); }
  // A queue added with `lpadmin -p<fila> -v <uri>`: `lpstat -v<fila>` then
  // lists its device as CUPS 2.4 does, e.g. "device for Fila_Nula: ///dev/null"
  // for "file:///dev/null", "device for Fila: /dev/null" for "file:/dev/null".
  void Fila(const std::string& fila, const std::string& uri) {
    WriteFile(dir_.path() / "queues", ReadFile(dir_.path() / "queues") + fila + "\t" + uri + "\n");
  }
  // What lpadmin writes and its exit status.
  void Instalador(int status, const std::string& saida) {
    WriteFile(dir_.path() / "add", saida);
    WriteFile(dir_.path() / "add.status", std::to_string(status));
  }
  // Takes a program away, as on a machine without it.
  void Remove(const std::string& programa) { std::filesystem::remove(Bin() / programa); }

  // Every run so far: the program's name, then its arguments.
  std::vector<std::vector<std::string>> Execucoes() const {
    std::vector<std::vector<std::string>> execucoes(1);
    const std::string texto = ReadFile(dir_.path() / "runs");
    size_t inicio = 0;
    for (size_t fim; (fim = texto.find('\n', inicio)) != std::string::npos; inicio = fim + 1) {
      std::string linha = texto.substr(inicio, fim - inicio);
      if (linha == "--")
        execucoes.emplace_back();
      else
        execucoes.back().push_back(std::move(linha));
    }
    execucoes.pop_back();
    return execucoes;
  }
  // The runs of `lpadmin` alone.
  std::vector<std::vector<std::string>> Instalacoes() const {
    std::vector<std::vector<std::string>> instalacoes;
    for (auto& execucao : Execucoes())
      if (execucao.front() == "lpadmin") instalacoes.push_back(execucao);
    return instalacoes;
  }

  const std::filesystem::path& path() const { return dir_.path(); }
  std::filesystem::path Bin() const { return dir_.path() / "print-bin"; }
  std::filesystem::path Tmp() const { return dir_.path() / "tmp"; }

 private:
  void Script(const std::string& nome, const std::string& corpo) {
    WriteFile(Bin() / nome, "#!/bin/sh\n" + corpo);
    std::filesystem::permissions(Bin() / nome, std::filesystem::perms::owner_all);
  }

  TempDir dir_;
  ScopedEnv path_{"PATH", Bin().string()};
  ScopedEnv tmp_{"TMPDIR", Tmp().string()};
};

}  // namespace marvex::testing
