/*
 * Reads a settings file against a declared table of keys and writes to the log what was ignored,
 * what was not used as written and what is in use. AvisaLinhasIgnoradas walks every line of the
 * file once. Inteiro and Avisa classify and report single values. Usa collects one line per key,
 * and RegistraEmUso writes those lines as a single entry. Avisa marks its key in FNaoUsados
 * through NaoUsado, so it must run before Usa for that key's line to carry the right mark.
 * Registra and LeBooleano share one process-wide set of entries already written.
 */
#include "common/KWULeitorConfiguracoes.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "common/KWUFuncoes.h"
#include "platform/CodePage.h"

namespace marvex {
namespace {

// Appended right after a key's name in place of "=value", so the reader sees that a value exists
// without seeing it.
constexpr TTextoProprio kValorOculto = ", valor não mostrado";

bool SoDigitos(const std::string& pTexto, size_t pInicio) {
  // Requires at least one character after `pInicio`, so "+" alone (start 1, size 1) gives false.
  return pTexto.size() > pInicio &&
         std::all_of(pTexto.begin() + static_cast<std::ptrdiff_t>(pInicio), pTexto.end(),
                     [](unsigned char c) { return c >= '0' && c <= '9'; });
}

TTextoLog Secao(std::string_view pSecao) { return TextoLog("[{}]", pSecao); }

// Whether `pEntrada` is said for the first time in this process.
bool Primeira(const TTextoLog& pEntrada) {
  // Shared by every reader in the process. Each entry's full text is kept for the process's
  // lifetime, so a changed value or reason makes a new text that is said again.
  static std::mutex trava;
  static std::set<std::string> ditas;
  const std::lock_guard lock(trava);
  return ditas.insert(pEntrada.Texto()).second;
}

// How a Boolean reads in the log.
TTextoLog Booleano(bool pValor) {
  return pValor ? TextoLog("1 (ligado)") : TextoLog("0 (desligado)");
}

// "<key>=<value>", or only the key when its value must not be shown. The
// value is that of a key the table does not know, or a repeated one: a
// host's password it may hold is never shown.
TTextoLog Par(std::string_view pChave, const std::string& pValor, bool pMostraValor) {
  // HostSemSenha runs even where the key is not a host, since an unknown or repeated key's value
  // may still hold a user and password.
  return pMostraValor ? TextoLog("{}={}", pChave, HostSemSenha(pValor))
                      : TextoLog("{}{}", pChave, kValorOculto);
}

// The value of `pChave` as the log may show it.
std::string Mostravel(const TChaveConfiguracao& pChave, const std::string& pValor) {
  return pChave.Tipo == TTipoConfiguracao::Host ? HostSemSenha(pValor) : pValor;
}

}  // namespace

std::string HostSemSenha(const std::string& pHost) {
  // The last "@" ends the user and password: a password may hold one.
  const size_t arroba = pHost.rfind('@');
  // No "@" means no user and password to hide.
  if (arroba == std::string::npos) return pHost;
  const size_t esquema = pHost.find("://");
  const size_t inicio = esquema < arroba ? esquema + 3 : 0;
  const size_t doisPontos = pHost.find(':', inicio);
  if (doisPontos > arroba) return pHost;  // a user alone
  return pHost.substr(0, doisPontos + 1) + "***" + pHost.substr(arroba);
}

TLeitorConfiguracoes::TLeitorConfiguracoes(const platform::IniFile& pIni,
                                           std::span<const TChaveConfiguracao> pChaves,
                                           TAvisos pAvisos)
    : FIni(pIni), FChaves(pChaves), FAvisos(pAvisos) {}

void TLeitorConfiguracoes::Registra(const TTextoLog& pEntrada) const {
  // With CadaLeitura the short-circuit skips Primeira, so such entries never enter the shared set.
  if (FAvisos == TAvisos::CadaLeitura || Primeira(pEntrada)) RegistraLog(pEntrada, true);
}

TTextoLog TLeitorConfiguracoes::Arquivo() const { return TextoLog("\"{}\"", FIni.FileName()); }

const TChaveConfiguracao* TLeitorConfiguracoes::Declarada(std::string_view pSecao,
                                                          std::string_view pNome) const {
  // Returns the first row matching both section and name under platform::SameText. The pointer is
  // into FChaves, so it stays valid while the table outlives the reader.
  for (const TChaveConfiguracao& chave : FChaves)
    if (platform::SameText(chave.Secao, pSecao) && platform::SameText(chave.Nome, pNome))
      return &chave;
  return nullptr;
}

bool TLeitorConfiguracoes::SecaoDeclarada(std::string_view pSecao) const {
  return std::any_of(FChaves.begin(), FChaves.end(), [&](const TChaveConfiguracao& chave) {
    return platform::SameText(chave.Secao, pSecao);
  });
}

bool TLeitorConfiguracoes::MostraDesconhecida(std::string_view pSecao,
                                              std::string_view pNome) const {
  return std::none_of(FChaves.begin(), FChaves.end(), [&](const TChaveConfiguracao& chave) {
    // One credential row that shares either the section or the name is enough to hide the value.
    // Callers pass "" as the section for a key above every header, leaving the name to decide.
    return chave.Tipo == TTipoConfiguracao::Credencial &&
           (platform::SameText(chave.Secao, pSecao) || platform::SameText(chave.Nome, pNome));
  });
}

std::string TLeitorConfiguracoes::ChavesDaSecao(std::string_view pSecao) const {
  std::string nomes;
  for (const TChaveConfiguracao& chave : FChaves)
    if (platform::SameText(chave.Secao, pSecao))
      nomes += (nomes.empty() ? "" : ", ") + std::string(chave.Nome);
  return nomes;
}

void TLeitorConfiguracoes::AvisaLinhasIgnoradas() const {
  // Duplicates are found by searching for the bracketed name, which compares with case, unlike
  // SameText.
  std::string secoes;  // the declared ones, in the table's order, once each
  for (const TChaveConfiguracao& chave : FChaves)
    if (secoes.find("[" + std::string(chave.Secao) + "]") == std::string::npos)
      secoes += (secoes.empty() ? "[" : ", [") + std::string(chave.Secao) + "]";
  // Keyed by row pointer, so "Porta" and "porta" in one section map to the same row and the second
  // counts as a repeat.
  std::map<const TChaveConfiguracao*, int> primeiras;  // the line of each key's first value
  bool algumaChave = false;
  for (const platform::IniLine& linha : FIni.Lines()) {
    const TTextoLog onde = TextoLog(" em {}, linha {}: ", Arquivo(), linha.line);
    // A line without a key is taken as a section header. An unknown section is reported once here,
    // and its key lines are skipped silently further down.
    if (linha.key.empty()) {
      if (!SecaoDeclarada(linha.section))
        Registra(
            TextoLog("Seção desconhecida{}{} (ignorada com as suas chaves; seções "
                     "conhecidas: {}).",
                     onde, Secao(linha.section), secoes));
      continue;
    }
    // Set before any check, so a file whose keys are all ignored does not get the "no key" entry.
    algumaChave = true;
    if (linha.section.empty()) {
      // Whatever section it was meant for, a credential's name says what
      // its value may be.
      Registra(
          TextoLog("Chave fora de qualquer seção{}{} (ignorada: uma chave vale só abaixo do "
                   "cabeçalho da sua seção).",
                   onde, Par(linha.key, linha.value, MostraDesconhecida("", linha.key))));
      continue;
    }
    if (!SecaoDeclarada(linha.section)) continue;  // said with its section
    const TChaveConfiguracao* chave = Declarada(linha.section, linha.key);
    if (chave == nullptr) {
      Registra(TextoLog("Chave desconhecida{}{} {} (ignorada; chaves conhecidas em {}: {}).", onde,
                        Secao(linha.section),
                        Par(linha.key, linha.value, MostraDesconhecida(linha.section, linha.key)),
                        Secao(linha.section), ChavesDaSecao(linha.section)));
      continue;
    }
    // emplace keeps the first line number, which the repeat entry cites, for example "vale a
    // primeira, da linha 3".
    const auto [primeira, nova] = primeiras.emplace(chave, linha.line);
    if (!nova)
      Registra(TextoLog("Chave repetida{}{} {} (ignorada: vale a primeira, da linha {}).", onde,
                        Secao(linha.section),
                        Par(linha.key, linha.value, chave->Tipo != TTipoConfiguracao::Credencial),
                        primeira->second));
  }
  // Also reached by an empty file or one that holds only section headers.
  if (!algumaChave)
    Registra(
        TextoLog("Arquivo de configurações {} sem nenhuma chave: todos os valores são os padrões.",
                 Arquivo()));
}

std::optional<std::string> TLeitorConfiguracoes::Escrito(const TChaveConfiguracao& pChave) const {
  return FIni.ReadValue(std::string(pChave.Secao), std::string(pChave.Nome));
}

std::string TLeitorConfiguracoes::Texto(const TChaveConfiguracao& pChave) const {
  return Escrito(pChave).value_or(std::string(pChave.Padrao));
}

TInteiroLido TLeitorConfiguracoes::Inteiro(const TChaveConfiguracao& pChave) const {
  const std::optional<std::string> texto = Escrito(pChave);
  if (!texto)
    return {TInteiroLido::Ausente,
            platform::ParseIniInteger(std::string(pChave.Padrao)).value_or(0)};
  const std::optional<Integer> valor = platform::ParseIniInteger(*texto);
  if (!valor) {
    // The bool converts to 0 or 1, so an optional leading sign is skipped before checking for
    // digits.
    const size_t sinal = !texto->empty() && (texto->front() == '-' || texto->front() == '+');
    // Only an unparsable text of digits is classed ForaDe32Bits; Valor is 0 in both failure cases.
    return {SoDigitos(*texto, sinal) ? TInteiroLido::ForaDe32Bits : TInteiroLido::NaoInteiro, 0};
  }
  if (*valor < pChave.Menor) return {TInteiroLido::Abaixo, *valor};
  if (*valor > pChave.Maior) return {TInteiroLido::Acima, *valor};
  return {TInteiroLido::NaFaixa, *valor};
}

void TLeitorConfiguracoes::Avisa(const TChaveConfiguracao& pChave, const TTextoLog& pMotivo,
                                 const TTextoLog& pUsado) {
  // Marked before logging, so that a later Usa for this key carries a mark from Marca.
  NaoUsado(pChave);
  const bool mostra = pChave.Tipo != TTipoConfiguracao::Credencial;
  Registra(TextoLog("Valor não usado como escrito em {}: {} {}{} ({}); {}.", Arquivo(),
                    Secao(pChave.Secao), pChave.Nome,
                    mostra ? TextoLog("=\"{}\"", Mostravel(pChave, Escrito(pChave).value_or("")))
                           : TTextoLog(kValorOculto),
                    pMotivo, pUsado));
}

void TLeitorConfiguracoes::Avisa(const TChaveConfiguracao& pChave, const TInteiroLido& pLido,
                                 const TTextoLog& pUsado) {
  // An absent value compares unequal. Written "0x10" read as 16 gives "lido como 16, ", while
  // written "10" read as 10 omits it.
  const bool comoEscrito = Escrito(pChave) == std::to_string(pLido.Valor);
  const TTextoLog lido = comoEscrito ? TextoLog("") : TextoLog("lido como {}, ", pLido.Valor);
  switch (pLido.Situacao) {
    case TInteiroLido::NaoInteiro:
      return Avisa(pChave, TextoLog("não é um número inteiro"), pUsado);
    case TInteiroLido::ForaDe32Bits:
      return Avisa(pChave, TextoLog("fora da faixa de um número inteiro de 32 bits"), pUsado);
    case TInteiroLido::Abaixo:
      return Avisa(pChave, TextoLog("{}menor que {}", lido, pChave.Menor), pUsado);
    case TInteiroLido::Acima:
      return Avisa(pChave, TextoLog("{}maior que {}", lido, pChave.Maior), pUsado);
    default: return;  // used as written, or absent: nothing to say
  }
}

void TLeitorConfiguracoes::NaoUsado(const TChaveConfiguracao& pChave) {
  FNaoUsados.insert(&pChave);
}

TTextoLog TLeitorConfiguracoes::Marca(const TChaveConfiguracao& pChave,
                                      const std::string& pMostrado) const {
  const std::optional<std::string> escrito = Escrito(pChave);
  // An absent key is marked as the default whether or not NaoUsado was called for it.
  if (!escrito) return TextoLog(" (padrão)");
  if (FNaoUsados.count(&pChave) == 0) return TextoLog("");
  // Nothing stands in for a value that leaves the setting unused.
  if (*escrito == pMostrado) return TextoLog(" (não usado)");
  if (pChave.Tipo == TTipoConfiguracao::Credencial) return TextoLog(" (no lugar do valor escrito)");
  return TextoLog(" (no lugar de \"{}\")", Mostravel(pChave, *escrito));
}

void TLeitorConfiguracoes::Usa(const TChaveConfiguracao& pChave, const std::string& pMostrado) {
  TTextoLog mostrado = TextoLog("{}", Mostravel(pChave, pMostrado));
  // A credential reads "preenchido" only when written non-empty and not marked unused. Marca then
  // gets "" as the shown value, so an unused credential written empty is marked " (não usado)".
  if (pChave.Tipo == TTipoConfiguracao::Credencial)
    mostrado = !Escrito(pChave).value_or("").empty() && FNaoUsados.count(&pChave) == 0
                   ? TextoLog("preenchido (não mostrado)")
                   : TextoLog("em branco");
  FEmUso.push_back(
      TextoLog("{} {}: {}{}", Secao(pChave.Secao), pChave.Nome, mostrado,
               Marca(pChave, pChave.Tipo == TTipoConfiguracao::Credencial ? "" : pMostrado)));
}

void TLeitorConfiguracoes::RegistraEmUso(const TTextoLog& pFim) const {
  TTextoLog entrada = TextoLog("Configurações em uso de {}:", Arquivo());
  for (const TTextoLog& linha : FEmUso) entrada += TextoLog("\r\n{}", linha);
  if (!pFim.Vazio()) entrada += TextoLog("\r\n{}", pFim);
  // Bypasses Registra, so this entry is written at every call, even under UmaVezPorProcesso.
  RegistraLog(entrada, true);
}

bool LeBooleano(const std::string& pArquivo, const TChaveConfiguracao& pChave) {
  // The same default that Inteiro gives for an absent key, so the Ausente case returns it too.
  const bool padrao = platform::ParseIniInteger(std::string(pChave.Padrao)).value_or(0) != 0;
  const platform::Result<platform::IniFile> ini = platform::IniFile::Open(pArquivo);
  if (!ini.Ok()) {
    const TTextoLog entrada = TextoLog(
        "Arquivo de configurações \"{}\" {}. Nenhum valor dele é usado: {} {} é {}, o "
        "padrão.",
        pArquivo, ini.Why(), Secao(pChave.Secao), pChave.Nome, Booleano(padrao));
    // Deduplicated directly through Primeira, since no reader exists yet to apply
    // UmaVezPorProcesso.
    if (Primeira(entrada)) RegistraLog(entrada, true);
    return padrao;
  }
  // A one-row table built from `pChave` alone, enough for Inteiro and Avisa to read this key.
  const std::span<const TChaveConfiguracao> chaves(&pChave, 1);
  TLeitorConfiguracoes leitor(ini.Value(), chaves, TAvisos::UmaVezPorProcesso);
  const TInteiroLido lido = leitor.Inteiro(pChave);
  switch (lido.Situacao) {
    case TInteiroLido::Ausente:
    // Any in-range non-zero integer is true; an absent key yields the default's value.
    case TInteiroLido::NaFaixa: return lido.Valor != 0;
    default:
      // Out of range, not an integer, or beyond 32 bits: said once per process, then the default
      // is used.
      leitor.Avisa(pChave, lido, TextoLog("usado: {}, o padrão", Booleano(padrao)));
      return padrao;
  }
}

}  // namespace marvex
