#include "model/records/KWUEndereco.h"

#include <utility>

#include "common/KWUFuncoes.h"
#include "model/enum/KWUEnumeradores.h"
#include "model/enum/KWUEnumeradoresNomesParceiroTabelas.h"
#include "model/enum/KWUPropriedadeEnumerador.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"
#include "platform/Utf8Copy.h"

namespace marvex {

namespace {

// The integer of a text, or 0 when it is none: an address number taken from a
// key that carries something else must not stop the address from being made.
Integer InteiroOuZero(const std::string& pTexto) {
  try {
    return StrParaInt(pTexto, 0);
  } catch (const EConvertError&) {
    return 0;
  }
}

// One pair of the JSON form: how it is read into an address (null: it is
// not read) and how it is written (nothing: the pair is left out).
struct CampoJSON {
  const char* chave;
  void (*ler)(TEndereco&, const TJSONObject*, const char*);
  std::optional<TJSONValue> (*escrever)(const TEndereco&);
};

template <std::string TEndereco::*Membro>
constexpr CampoJSON Texto(const char* pChave) {
  return {pChave,
          [](TEndereco& e, const TJSONObject* j, const char* c) {
            e.*Membro = TJSONUtil::GetStr(j, c, "", false);
          },
          [](const TEndereco& e) -> std::optional<TJSONValue> {
            return TJSONUtil::SetStr(e.*Membro, false, false);
          }};
}

template <Integer TEndereco::*Membro>
constexpr CampoJSON Inteiro(const char* pChave) {
  return {pChave,
          [](TEndereco& e, const TJSONObject* j, const char* c) {
            e.*Membro = TJSONUtil::GetInt(j, c, 0);
          },
          [](const TEndereco& e) -> std::optional<TJSONValue> {
            return TJSONUtil::SetInt(e.*Membro, false);
          }};
}

// A text read into `Membro` from its own pair, or from `Alternativa` when
// that one is blank: older peers name the street "Endereco" and the state "UF".
template <std::string TEndereco::*Membro>
void LeTextoOuAlternativa(TEndereco& e, const TJSONObject* j, const char* pChave,
                          const char* pAlternativa) {
  e.*Membro = TJSONUtil::GetStr(j, pChave, "", false);
  if (platform::Trim(e.*Membro).empty()) e.*Membro = TJSONUtil::GetStr(j, pAlternativa, "", false);
}

// The pairs in the writer's order; the reader reads the same keys in the same
// order, after "Chave", which creates the address.
constexpr CampoJSON kCamposJSON[] = {
    Texto<&TEndereco::FilCli>("FilCli"),
    Texto<&TEndereco::CodCli>("CodCli"),
    Texto<&TEndereco::CodFil>("CodFil"),
    Inteiro<&TEndereco::NumEnd>("NumEnd"),
    {"CodIbg",
     // A text on the wire, a number in the record: only a 32-bit integer text
     // is accepted, as the peers have always sent it.
     [](TEndereco& e, const TJSONObject* j, const char* c) {
       e.CodIbg = StrParaInt(TJSONUtil::GetStr(j, c, "", false), 0);
     },
     [](const TEndereco& e) -> std::optional<TJSONValue> {
       return TJSONUtil::SetInt64(e.CodIbg, false);
     }},
    {"Logradouro",
     [](TEndereco& e, const TJSONObject* j, const char* c) {
       LeTextoOuAlternativa<&TEndereco::Logradouro>(e, j, c, "Endereco");
     },
     [](const TEndereco& e) -> std::optional<TJSONValue> {
       return TJSONUtil::SetStr(e.Logradouro, false, false);
     }},
    Texto<&TEndereco::Numero>("Numero"),
    Texto<&TEndereco::Comple>("Comple"),
    Texto<&TEndereco::Bairro>("Bairro"),
    {"TipoPessoa",
     [](TEndereco& e, const TJSONObject* j, const char* c) {
       e.TipoPessoa = TEnum::TipoParceiroFromInt(TJSONUtil::GetInt(j, c, 0));
     },
     [](const TEndereco& e) -> std::optional<TJSONValue> {
       return TJSONUtil::SetInt(TEnum::TipoParceiroToInt(e.TipoPessoa), false);
     }},
    // Read after "TipoPessoa" and through the ordinal rule, so an absent pair
    // (0) makes the address a natural person's whatever "TipoPessoa" said.
    {"TipoPessoaInt",
     [](TEndereco& e, const TJSONObject* j, const char* c) {
       e.TipoPessoaInt(TJSONUtil::GetInt(j, c, 0));
     },
     [](const TEndereco& e) -> std::optional<TJSONValue> {
       return TJSONUtil::SetInt(e.TipoPessoaInt(), false);
     }},
    Texto<&TEndereco::Documento>("Documento"),
    Texto<&TEndereco::Documento2>("Documento2"),
    Texto<&TEndereco::CEP>("CEP"),
    Inteiro<&TEndereco::CodPai>("CodPai"),
    {"CNPJ", nullptr,
     [](const TEndereco& e) -> std::optional<TJSONValue> {
       return TJSONUtil::SetStr(e.CNPJ(), false, false);
     }},
    {"CPF", nullptr,
     [](const TEndereco& e) -> std::optional<TJSONValue> {
       return TJSONUtil::SetStr(e.CPF(), false, false);
     }},
    {"SiglaUF",
     [](TEndereco& e, const TJSONObject* j, const char* c) {
       LeTextoOuAlternativa<&TEndereco::SiglaUF>(e, j, c, "UF");
     },
     [](const TEndereco& e) -> std::optional<TJSONValue> {
       return TJSONUtil::SetStr(e.SiglaUF, false, false);
     }},
    {"DDD",
     [](TEndereco& e, const TJSONObject* j, const char* c) {
       e.DDD(TJSONUtil::GetStr(j, c, "", false));
     },
     [](const TEndereco& e) -> std::optional<TJSONValue> {
       return TJSONUtil::SetStr(e.DDD(), false, false);
     }},
    {"Telefone",
     [](TEndereco& e, const TJSONObject* j, const char* c) {
       e.Telefone(TJSONUtil::GetStr(j, c, "", false));
     },
     [](const TEndereco& e) -> std::optional<TJSONValue> {
       return TJSONUtil::SetStr(e.Telefone(), false, false);
     }},
    Texto<&TEndereco::Cidade>("Cidade"),
    Texto<&TEndereco::InsMun>("InsMun"),
    Texto<&TEndereco::Pais>("Pais"),
    Inteiro<&TEndereco::Tipo>("Tipo"),
    {"ChaveAlternativaParceiro",
     [](TEndereco& e, const TJSONObject* j, const char* c) {
       e.ChaveAlternativaParceiro(TParceiroChaveCheckoutHelper::fromJSON(TJSONUtil::GetObj(j, c)));
     },
     [](const TEndereco& e) -> std::optional<TJSONValue> {
       return TParceiroChaveCheckoutHelper::toJSON(e.ChaveAlternativaParceiro());
     }},
    Inteiro<&TEndereco::ChaveAlternativaEndereco>("ChaveAlternativaEndereco"),
    Texto<&TEndereco::CodigoMunicipio>("CodigoMunicipio"),
    {"Usuario",
     [](TEndereco& e, const TJSONObject* j, const char* c) {
       if (std::unique_ptr<TUsuario> usuario = TUsuarioHelper::fromJSON(TJSONUtil::GetObj(j, c)))
         e.AssumeUsuario(std::move(usuario));
     },
     [](const TEndereco& e) -> std::optional<TJSONValue> {
       return TUsuarioHelper::toJSON(e.Usuario);
     }},
    Texto<&TEndereco::CodigoExterno>("CodigoExterno"),
};

}  // namespace

TEndereco::TEndereco(const std::string& pChave)
    : TMarvexObject(pChave),
      CodFil(TEnderecoHelper::ExtraiCodfilDaChave(pChave)),
      NumEnd(TEnderecoHelper::ExtraiNumendDaChave(pChave)) {}

Integer TEndereco::TipoPessoaInt() const { return static_cast<Integer>(TipoPessoa); }

void TEndereco::TipoPessoaInt(Integer value) {
  constexpr auto kUltimo = static_cast<Integer>(TEnumTipoParceiro::TEnumTipoParceiro_Filial);
  if (value >= 0 && value <= kUltimo) TipoPessoa = static_cast<TEnumTipoParceiro>(value);
}

std::string TEndereco::CNPJ() const {
  return TipoPessoa != TEnumTipoParceiro::TEnumTipoParceiro_Fisica ? Documento : std::string();
}

std::string TEndereco::CPF() const {
  return TipoPessoa == TEnumTipoParceiro::TEnumTipoParceiro_Fisica ? Documento : std::string();
}

void TEndereco::DDD(const std::string& value) {
  // A long value is cut, not trimmed: " 11" keeps its blank and one digit,
  // as the records already stored by the family hold it.
  FDDD = platform::Utf8Length(value) > 2 ? platform::Utf8Left(value, 2) : platform::Trim(value);
}

void TEndereco::Telefone(const std::string& value) { FTelefone = platform::Trim(value); }

void TEndereco::ChaveAlternativaParceiro(std::unique_ptr<TParceiroChaveCheckout> value) {
  FChaveAlternativaParceiro = std::move(value);
}

void TEndereco::AssumeUsuario(std::unique_ptr<TUsuario> pUsuario) {
  Usuario = pUsuario.get();
  FUsuarioProprio = std::move(pUsuario);
}

std::span<const TPropriedade<TEndereco>> TEndereco::Propriedades() {
  using P = TTabelaPropriedades<TEndereco>;
  using E = TPropriedadeEnumerador<TEndereco>;
  static constexpr TPropriedade<TEndereco> kTabela[] = {
      P::Campo<&TEndereco::FilCli>("FilCli"),
      P::Campo<&TEndereco::CodCli>("CodCli"),
      P::Campo<&TEndereco::CodFil>("CodFil"),
      P::Campo<&TEndereco::NumEnd>("NumEnd"),
      P::Campo<&TEndereco::CodIbg>("CodIbg"),
      P::Campo<&TEndereco::Logradouro>("Logradouro"),
      P::Campo<&TEndereco::Numero>("Numero"),
      P::Campo<&TEndereco::Comple>("Comple"),
      P::Campo<&TEndereco::Bairro>("Bairro"),
      E::Campo<&TEndereco::TipoPessoa>("TipoPessoa"),
      {"TipoPessoaInt", [](const TEndereco& o) -> TValorPropriedade { return o.TipoPessoaInt(); }},
      P::Campo<&TEndereco::Documento>("Documento"),
      P::Campo<&TEndereco::Documento2>("Documento2"),
      P::Campo<&TEndereco::CEP>("CEP"),
      P::Campo<&TEndereco::CodPai>("CodPai"),
      P::Computada<&TEndereco::CNPJ>("CNPJ"),
      P::Computada<&TEndereco::CPF>("CPF"),
      P::Computada<&TEndereco::Brasil>("Brasil"),
      P::Campo<&TEndereco::SiglaUF>("SiglaUF"),
      {"DDD", [](const TEndereco& o) -> TValorPropriedade { return o.DDD(); }},
      {"Telefone", [](const TEndereco& o) -> TValorPropriedade { return o.Telefone(); }},
      P::Campo<&TEndereco::Cidade>("Cidade"),
      P::Campo<&TEndereco::InsMun>("InsMun"),
      P::Campo<&TEndereco::Pais>("Pais"),
      P::Campo<&TEndereco::Tipo>("Tipo"),
      P::Campo<&TEndereco::ChaveAlternativaEndereco>("ChaveAlternativaEndereco"),
      P::Campo<&TEndereco::CodigoMunicipio>("CodigoMunicipio"),
      P::Campo<&TEndereco::TipoLogradouro>("TipoLogradouro"),
      P::Campo<&TEndereco::CodigoExterno>("CodigoExterno"),
      P::Campo<&TEndereco::NomeRecebedor>("NomeRecebedor"),
      P::Campo<&TEndereco::Update>("Update"),
      P::Campo<&TEndereco::Gravar>("Gravar"),
      TMarvexObject::PropriedadeChave<TEndereco>(),
  };
  return kTabela;
}

std::string TEnderecoHelper::MontaChave(const std::string& pCodfil, Integer pNumend) {
  return pCodfil.empty() ? std::string() : pCodfil + std::to_string(pNumend);
}

std::string TEnderecoHelper::ExtraiCodfilDaChave(const std::string& pChave) {
  return platform::Utf8Copy(pChave, 1, 3);
}

Integer TEnderecoHelper::ExtraiNumendDaChave(const std::string& pChave) {
  return InteiroOuZero(platform::Utf8Copy(pChave, 4, 99));
}

std::string TEnderecoHelper::Logradouro(const TEndereco& pEnd) {
  return platform::Utf8Left(pEnd.Logradouro, 60);
}

std::string TEnderecoHelper::Comple(const TEndereco& pEnd) {
  return platform::Utf8Left(pEnd.Comple, 40);
}

std::string TEnderecoHelper::Bairro(const TEndereco& pEnd) {
  return platform::Utf8Left(pEnd.Bairro, 40);
}

std::string TEnderecoHelper::Cidade(const TEndereco& pEnd) {
  return platform::Utf8Left(pEnd.Cidade, 35);
}

std::unique_ptr<TEndereco> TEnderecoHelper::fromJSON(const TJSONObject* pJsonObj) {
  if (pJsonObj == nullptr || pJsonObj->is_null()) return nullptr;
  if (!pJsonObj->is_object()) throw Exception("O endereço deve ser um objeto JSON.");
  auto endereco = std::make_unique<TEndereco>(TJSONUtil::GetStr(pJsonObj, "Chave", "", false));
  for (const CampoJSON& campo : kCamposJSON)
    if (campo.ler != nullptr) campo.ler(*endereco, pJsonObj, campo.chave);
  return endereco;
}

std::optional<TJSONObject> TEnderecoHelper::toJSON(const TEndereco* pObject) {
  if (pObject == nullptr) return std::nullopt;
  TJSONObject objeto = TJSONUtil::NewJSONObjet();
  for (const CampoJSON& campo : kCamposJSON)
    if (std::optional<TJSONValue> valor = campo.escrever(*pObject))
      TJSONUtil::Add(objeto, campo.chave, std::move(*valor));
  return objeto;
}

}  // namespace marvex
