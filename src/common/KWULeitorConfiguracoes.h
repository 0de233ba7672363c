#pragma once
// The house's one way to read a settings file and say what was used of it.
// Every key a program reads is declared once, in a table of
// TChaveConfiguracao (section, name, type, range, default); the reader takes
// nothing the table does not declare, and the program's documentation lists
// the same rows (a test holds them equal).
//
// Reading says what it used and why, in the log, as systemd does with its
// units: say it and go on. AvisaLinhasIgnoradas writes one entry for each
// line the table does not know (a section it does not declare, a key it does
// not declare in a section it does, a key above every section header, a
// repeated key, of which the first counts by the profile rules), naming the
// file and the line, and one for a file without any key (all is default).
// Avisa writes, once per value, a value present but not used as written:
// why, and what is used instead. Usa records what the program uses of each
// key; RegistraEmUso writes them all in one entry, each marked where it is
// the default or stands in for the value written.
//
// Names and values from the file are shown as outside text (TextoExterno:
// an invisible character as "\uXXXX"). A credential (a user or a password)
// is never shown, only whether it is set; nor is the value of a key that
// might be a mistyped one (an unknown key in a section that holds a
// credential, or one that bears a credential's name) or a misplaced one (a
// key above every section that bears a credential's name). A password
// written into a host ("joao:S3nha@proxy.local") is shown as "***" wherever
// a host's value, or the value of a key the table does not know, is shown.
//
// A program that reads a key on every call (a switch consulted at each log
// line) says each thing once per process (TAvisos::UmaVezPorProcesso): the
// same entry is not written twice, a changed value or reason is said anew.
//
// Writing the log never raises; the reader raises only for want of memory.

#include <limits>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/KWUTextoLog.h"
#include "platform/IniFile.h"
#include "platform/Types.h"

namespace marvex {

enum class TTipoConfiguracao {
  Texto,       // used as written
  Inteiro,     // decimal or "0x" hexadecimal, within [Menor, Maior]
  Booleano,    // an integer, non-zero is true
  Porta,       // decimal digits alone, within [Menor, Maior]
  Host,        // a host name or address, by the program's rule
  Credencial,  // a user or a password: used as written, never shown
};

// The range of a 32-bit Integer: that of a Booleano key, whose every
// integer value is used as written.
inline constexpr Int64 kMenorInteiro = std::numeric_limits<Integer>::min();
inline constexpr Int64 kMaiorInteiro = std::numeric_limits<Integer>::max();

struct TChaveConfiguracao {
  std::string_view Secao;
  std::string_view Nome;
  TTipoConfiguracao Tipo;
  Int64 Menor = 0;  // Inteiro and Porta: the values used as written
  Int64 Maior = 0;
  std::string_view Padrao = {};  // what an absent key gives, as a file would write it
};

// Whether no two rows of `pChaves` name the same key (names compared without
// case, as the file's are), for a static_assert beside the table.
constexpr bool ChavesUnicas(std::span<const TChaveConfiguracao> pChaves) {
  const auto igual = [](std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      const auto minuscula = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
      if (minuscula(a[i]) != minuscula(b[i])) return false;
    }
    return true;
  };
  for (size_t i = 0; i < pChaves.size(); ++i)
    for (size_t j = i + 1; j < pChaves.size(); ++j)
      if (igual(pChaves[i].Secao, pChaves[j].Secao) && igual(pChaves[i].Nome, pChaves[j].Nome))
        return false;
  return true;
}

// An integer key as found in the file.
struct TInteiroLido {
  enum TSituacao {
    Ausente,       // `Valor` is the declared default
    NaFaixa,       // `Valor` is used as written
    NaoInteiro,    // not an integer by the profile rules
    ForaDe32Bits,  // digits beyond the Integer range
    Abaixo,        // `Valor` is below the declared range
    Acima,         // `Valor` is above it
  };
  TSituacao Situacao = Ausente;
  Integer Valor = 0;
};

// How often the reader says the same thing.
enum class TAvisos {
  CadaLeitura,        // at every reading: a program that reads its file once
  UmaVezPorProcesso,  // once per process: a program that reads its file on every call
};

class TLeitorConfiguracoes {
 public:
  // `pIni` and `pChaves` must outlive the reader.
  TLeitorConfiguracoes(const platform::IniFile& pIni, std::span<const TChaveConfiguracao> pChaves,
                       TAvisos pAvisos = TAvisos::CadaLeitura);

  // Logs the lines the table does not know, and a file without any key.
  void AvisaLinhasIgnoradas() const;

  // The value as written (trimmed, unquoted); nothing when absent.
  std::optional<std::string> Escrito(const TChaveConfiguracao& pChave) const;
  // The value as written, or the declared default when absent.
  std::string Texto(const TChaveConfiguracao& pChave) const;
  // An integer key (Inteiro or Booleano) against its declared range; logs
  // nothing, since only the caller knows what it uses instead.
  TInteiroLido Inteiro(const TChaveConfiguracao& pChave) const;

  // Logs that the value of `pChave` is not used as written: `pMotivo`, the
  // rule it breaks, and `pUsado`, what is done instead ("usado: 30 s").
  void Avisa(const TChaveConfiguracao& pChave, const TTextoLog& pMotivo, const TTextoLog& pUsado);
  // The same, the rule read from `pLido` and the declared range.
  void Avisa(const TChaveConfiguracao& pChave, const TInteiroLido& pLido, const TTextoLog& pUsado);
  // Marks the value of `pChave` as not used as written, where the entry
  // that says so is the caller's own.
  void NaoUsado(const TChaveConfiguracao& pChave);

  // Records what is used of `pChave`, shown as `pMostrado` (as outside
  // text) in the entry of RegistraEmUso; a credential shows only whether it
  // is set, whatever `pMostrado` says.
  void Usa(const TChaveConfiguracao& pChave, const std::string& pMostrado);
  // Logs one entry: "Configurações em uso de "<file>":", a line for each key
  // recorded by Usa, in that order, then `pFim` when not empty.
  void RegistraEmUso(const TTextoLog& pFim) const;

 private:
  TTextoLog Arquivo() const;
  const TChaveConfiguracao* Declarada(std::string_view pSecao, std::string_view pNome) const;
  bool SecaoDeclarada(std::string_view pSecao) const;
  // Whether the value of the unknown key `pNome` of `pSecao` may be shown:
  // neither its section holds a credential nor its name is a credential's.
  bool MostraDesconhecida(std::string_view pSecao, std::string_view pNome) const;
  std::string ChavesDaSecao(std::string_view pSecao) const;
  // What follows a key's line in the entry: whether it is the default, or
  // stands in for the value written, or that value is not used at all.
  TTextoLog Marca(const TChaveConfiguracao& pChave, const std::string& pMostrado) const;

  void Registra(const TTextoLog& pEntrada) const;

  const platform::IniFile& FIni;
  std::span<const TChaveConfiguracao> FChaves;
  TAvisos FAvisos;
  std::set<const TChaveConfiguracao*> FNaoUsados;
  std::vector<TTextoLog> FEmUso;
};

// `pHost` with the password of a user and password written into it
// ("joao:S3nha@proxy.local", with or without a scheme) as "***":
// "joao:***@proxy.local". Anything else is answered as it is.
std::string HostSemSenha(const std::string& pHost);

// The default of an integer row (Inteiro, Booleano or Porta) as a number:
// what its readers use for an absent key or a value they cannot use, so that
// no reader repeats it. A default that is not a decimal integer fails the
// build where a row is checked with it (see PadroesInteirosValidos).
constexpr Int64 PadraoInteiro(const TChaveConfiguracao& pChave) {
  std::string_view texto = pChave.Padrao;
  const bool negativo = !texto.empty() && texto.front() == '-';
  if (negativo) texto.remove_prefix(1);
  if (texto.empty()) throw "padrão de uma chave inteira que não é um número";
  Int64 valor = 0;
  for (const char c : texto) {
    if (c < '0' || c > '9') throw "padrão de uma chave inteira que não é um número";
    valor = valor * 10 + (c - '0');
  }
  return negativo ? -valor : valor;
}

// Whether every integer row of `pChaves` has a default that is a number
// within its own range, for a static_assert beside the table.
constexpr bool PadroesInteirosValidos(std::span<const TChaveConfiguracao> pChaves) {
  for (const TChaveConfiguracao& chave : pChaves) {
    if (chave.Tipo != TTipoConfiguracao::Inteiro && chave.Tipo != TTipoConfiguracao::Booleano &&
        chave.Tipo != TTipoConfiguracao::Porta)
      continue;
    const Int64 padrao = PadraoInteiro(chave);
    if (padrao < chave.Menor || padrao > chave.Maior) return false;
  }
  return true;
}

// The Boolean key `pChave` of the settings file `pArquivo`, read now, for a
// program that reads it on every call: the declared default when the file or
// the key is absent, or when the file exists but cannot be used, or the
// value is no integer (a word such as "true" included); the last two are
// said once per process and reason, and the file's line not understood is
// never shown (such a file may hold secrets).
bool LeBooleano(const std::string& pArquivo, const TChaveConfiguracao& pChave);

}  // namespace marvex
