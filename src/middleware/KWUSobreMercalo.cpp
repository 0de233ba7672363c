#include "middleware/KWUSobreMercalo.h"

#include <iterator>
#include <mutex>

#include "common/KWUFuncoes.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"

namespace marvex {
namespace {

// This build's version texts; toStringMsg shows them whatever the middleware
// answered, because it describes the program that is running.
constexpr char kVersaoSistema[] = "6.5";
constexpr char kVersaoBanco[] = "252";
constexpr Integer kPreparacaoMinima = 230004;

// The process-wide values. Every access holds the lock, so a set written by
// one answer is read whole or not at all.
struct Compartilhado {
  std::mutex trava;
  TSobreMercaloValores valores = TSobreMercaloValores::Padrao();
};

Compartilhado& Shared() {
  static Compartilhado compartilhado;
  return compartilhado;
}

template <class T>
T Le(T TSobreMercaloValores::*pCampo) {
  Compartilhado& c = Shared();
  std::lock_guard trava(c.trava);
  return c.valores.*pCampo;
}

template <class T>
void Grava(T TSobreMercaloValores::*pCampo, const T& pValor) {
  Compartilhado& c = Shared();
  std::lock_guard trava(c.trava);
  c.valores.*pCampo = pValor;
}

// The fields of an about answer, in the order they are read: each is a text
// or an integer of the set.
struct TCampoSobre {
  const char* Nome;
  std::string TSobreMercaloValores::*Texto;
  Integer TSobreMercaloValores::*Inteiro;
};
using V = TSobreMercaloValores;
constexpr TCampoSobre kCampos[] = {
    {"SistemaVersao", &V::SistemaVersao, nullptr},
    {"SistemaRelease", nullptr, &V::SistemaRelease},
    {"SistemaBuild", nullptr, &V::SistemaBuild},
    {"BancoVersao", nullptr, &V::BancoVersao},
    {"BancoRelease", nullptr, &V::BancoRelease},
    {"PreparacaoMinima", nullptr, &V::PreparacaoMinima},
    {"DescricaoVersao", &V::DescricaoVersao, nullptr},
};
static_assert(std::size(kCampos) == 7, "one row per value of TSobreMercaloValores");

// Reads the field by the family's readers: raises their error when the
// value found does not convert.
void Le(const TJSONObject& pJsonObj, const TCampoSobre& pCampo, TSobreMercaloValores& pValores) {
  if (pCampo.Texto != nullptr)
    pValores.*pCampo.Texto = TJSONUtil::GetStr(&pJsonObj, pCampo.Nome, "", false);
  else
    pValores.*pCampo.Inteiro = TJSONUtil::GetInt(&pJsonObj, pCampo.Nome, 0);
}

bool DoTipoDoCampo(const TCampoSobre& pCampo, const TJSONValue& pValor) {
  return IsJSONNumber(pValor) || (pCampo.Texto != nullptr && pValor.is_string());
}

// The value the field's reader takes, looked up as the readers do (the name
// as given, in lower case, in upper case; the first pair of each), with
// `pDoTipo` set; or, when it takes none, the first value found under any of
// the three names, which it cannot read; nothing when the field is absent.
const TJSONValue* Encontrado(const TJSONObject& pJsonObj, const TCampoSobre& pCampo,
                             bool& pDoTipo) {
  const TJSONValue* primeiro = nullptr;
  for (const std::string& nome : {std::string(pCampo.Nome), platform::AsciiLowerCase(pCampo.Nome),
                                  platform::AsciiUpperCase(pCampo.Nome)}) {
    const auto it = pJsonObj.find(nome);
    if (it == pJsonObj.end()) continue;
    if (DoTipoDoCampo(pCampo, *it)) {
      pDoTipo = true;
      return &*it;
    }
    if (primeiro == nullptr) primeiro = &*it;
  }
  pDoTipo = false;
  return primeiro;
}

// As Le, but a value that cannot be read leaves the field empty or 0 and is
// put in `pIlegiveis`.
void LeTolerante(const TJSONObject& pJsonObj, const TCampoSobre& pCampo,
                 TSobreMercaloValores& pValores, std::vector<TCampoIlegivel>& pIlegiveis) {
  bool doTipo = false;
  const TJSONValue* valor = Encontrado(pJsonObj, pCampo, doTipo);
  if (valor == nullptr) return;
  if (doTipo) {
    try {
      Le(pJsonObj, pCampo, pValores);
      return;
    } catch (const Exception&) {
      // The readers' one error: the number does not fit. Said by the caller.
    }
  }
  pIlegiveis.push_back({pCampo.Nome, ToJSONString(*valor)});
}

}  // namespace

TSobreMercaloValores TSobreMercaloValores::Padrao() {
  TSobreMercaloValores v;
  v.SistemaVersao = kVersaoSistema;
  v.BancoVersao = StrParaInt(kVersaoBanco);
  v.PreparacaoMinima = kPreparacaoMinima;
  return v;
}

TSobreMercalo::TSobreMercalo() { Valores(TSobreMercaloValores::Padrao()); }

TSobreMercaloValores TSobreMercalo::Valores() {
  Compartilhado& c = Shared();
  std::lock_guard trava(c.trava);
  return c.valores;
}

void TSobreMercalo::Valores(const TSobreMercaloValores& pValores) {
  Compartilhado& c = Shared();
  std::lock_guard trava(c.trava);
  c.valores = pValores;
}

std::string TSobreMercalo::SistemaVersao() const {
  return Le(&TSobreMercaloValores::SistemaVersao);
}
void TSobreMercalo::SistemaVersao(const std::string& value) {
  Grava(&TSobreMercaloValores::SistemaVersao, value);
}
Integer TSobreMercalo::SistemaRelease() const { return Le(&TSobreMercaloValores::SistemaRelease); }
void TSobreMercalo::SistemaRelease(Integer value) {
  Grava(&TSobreMercaloValores::SistemaRelease, value);
}
Integer TSobreMercalo::SistemaBuild() const { return Le(&TSobreMercaloValores::SistemaBuild); }
void TSobreMercalo::SistemaBuild(Integer value) {
  Grava(&TSobreMercaloValores::SistemaBuild, value);
}
Integer TSobreMercalo::BancoVersao() const { return Le(&TSobreMercaloValores::BancoVersao); }
void TSobreMercalo::BancoVersao(Integer value) { Grava(&TSobreMercaloValores::BancoVersao, value); }
Integer TSobreMercalo::BancoRelease() const { return Le(&TSobreMercaloValores::BancoRelease); }
void TSobreMercalo::BancoRelease(Integer value) {
  Grava(&TSobreMercaloValores::BancoRelease, value);
}
Integer TSobreMercalo::PreparacaoMinima() const {
  return Le(&TSobreMercaloValores::PreparacaoMinima);
}
void TSobreMercalo::PreparacaoMinima(Integer value) {
  Grava(&TSobreMercaloValores::PreparacaoMinima, value);
}
std::string TSobreMercalo::DescricaoVersao() const {
  return Le(&TSobreMercaloValores::DescricaoVersao);
}
void TSobreMercalo::DescricaoVersao(const std::string& value) {
  Grava(&TSobreMercaloValores::DescricaoVersao, value);
}

TSobreMercalo& GetSobreMercalo() {
  static TSobreMercalo instancia;
  return instancia;
}

std::unique_ptr<TSobreMercalo> TSobreMercaloHelper::fromJSON(const TJSONObject& pJsonObj) {
  // Creating an instance resets the values and reading the answer overwrites
  // them; both happen here as one store, so readers on other threads see the
  // previous set or the new one. An answer that cannot be read leaves this
  // build's own values, as the reset alone would.
  TSobreMercaloValores v;
  try {
    for (const TCampoSobre& campo : kCampos) Le(pJsonObj, campo, v);
  } catch (...) {
    TSobreMercalo::Valores(TSobreMercaloValores::Padrao());
    throw;
  }
  TSobreMercalo::Valores(v);
  return std::make_unique<TSobreMercalo>(TSobreMercalo::SemReinicio());
}

std::unique_ptr<TSobreMercalo> TSobreMercaloHelper::fromJSON(
    const TJSONObject& pJsonObj, std::vector<TCampoIlegivel>& pIlegiveis) {
  pIlegiveis.clear();
  TSobreMercaloValores v;
  try {
    for (const TCampoSobre& campo : kCampos) LeTolerante(pJsonObj, campo, v, pIlegiveis);
  } catch (...) {
    TSobreMercalo::Valores(TSobreMercaloValores::Padrao());  // as above: memory ran out
    throw;
  }
  TSobreMercalo::Valores(v);
  return std::make_unique<TSobreMercalo>(TSobreMercalo::SemReinicio());
}

TJSONObject TSobreMercaloHelper::toJSON(const TSobreMercalo&) {
  const TSobreMercaloValores v = TSobreMercalo::Valores();
  TJSONObject result = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(result, "SistemaVersao", TJSONUtil::SetStr(v.SistemaVersao, false, false));
  TJSONUtil::Add(result, "SistemaRelease", TJSONUtil::SetInt(v.SistemaRelease, false));
  TJSONUtil::Add(result, "SistemaBuild", TJSONUtil::SetInt(v.SistemaBuild, false));
  TJSONUtil::Add(result, "BancoVersao", TJSONUtil::SetInt(v.BancoVersao, false));
  TJSONUtil::Add(result, "BancoRelease", TJSONUtil::SetInt(v.BancoRelease, false));
  TJSONUtil::Add(result, "PreparacaoMinima", TJSONUtil::SetInt(v.PreparacaoMinima, false));
  TJSONUtil::Add(result, "DescricaoVersao", TJSONUtil::SetStr(v.DescricaoVersao, false, false));
  return result;
}

std::string TSobreMercaloHelper::toStringMsg(const TSobreMercalo&) {
  return std::string("Versão: ") + kVersaoSistema + " (" + kVersaoBanco + ")\r\n" +
         "Release: 0\r\n" + "Build: 0";
}

Integer TSobreMercaloHelper::SomaVersaoRelease(const TSobreMercalo&) {
  const TSobreMercaloValores v = TSobreMercalo::Valores();
  return StrParaInt(
      std::to_string(v.BancoVersao) + PreencheEsquerda(std::to_string(v.SistemaRelease), '0', 3),
      0);
}

}  // namespace marvex
