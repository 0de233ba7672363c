#include "fiscalpack/PackMascaraDocumento.h"

#include "fiscalpack/PackMascara.h"
#include "fiscalpack/PackMascaraDecodifica.h"
#include "fiscalpack/PackMascaraFormulario.h"
#include "fiscalpack/PackMascaraJSON.h"
#include "fiscalpack/PackMascaraMultipart.h"
#include "fiscalpack/PackMascaraNomes.h"
#include "fiscalpack/PackMascaraTexto.h"
#include "platform/CodePage.h"

namespace marvex::mascara {
namespace {

// The reading of nested documents may go over the body this many times (each
// level reads less than the one that carries it); past it the body is
// withheld, whatever its shape.
constexpr size_t kVoltasDeTrabalho = 16;

// The request body as text. A multipart body declared as such is bytes: each
// part is text in its own charset (a part in UTF-16 holds zero bytes), so it is
// read as one text only when a mark or the content type's charset says how.
TMascara DecodificaCorpo(std::string_view pBytes, std::string_view pContentType,
                         std::string_view pCharset) {
  const std::string tipo =
      platform::AsciiLowerCase(SemEspacos(pContentType.substr(0, pContentType.find(';'))));
  const bool marca = pBytes.starts_with("\xEF\xBB\xBF") || pBytes.starts_with("\xFF\xFE") ||
                     pBytes.starts_with("\xFE\xFF");
  if (tipo.starts_with("multipart/") && !marca &&
      CodificacaoPeloNome(pCharset) == TCodificacao::Qualquer)
    return TMascara::Mostrado(std::string(pBytes));
  return Decodifica(pBytes, pCharset);
}

}  // namespace

TMascarador::TMascarador(size_t pTamanho) : FOrcamento(kVoltasDeTrabalho * pTamanho + 65536) {
  FRegras.NomeSecreto = [](std::string_view pNome) { return NomeSecreto(pNome); };
  FRegras.Aninhado = [this](std::string_view pTexto, int pNivel) {
    return Documento(pTexto, pNivel, {}, false);
  };
}

TMascara TMascarador::Consulta(std::string_view pTexto) {
  std::optional<TMascara> lido = OcultaFormulario(pTexto, 0, '&', true, *this);
  return lido ? *std::move(lido) : TMascara::Retido("");
}

TMascara TMascarador::Documento(std::string_view pBytes, int pNivel, std::string_view pContentType,
                                bool pCorpo) {
  if (pBytes.size() > FOrcamento) return TMascara::Retido("a leitura passou do limite de trabalho");
  FOrcamento -= pBytes.size();
  const std::string charset = ParametroDoCabecalho(pContentType, "charset");
  bool decodificado = false;
  const std::optional<TMascara> lido = pCorpo ? DecodificaCorpo(pBytes, pContentType, charset)
                                              : DecodificaCarregado(pBytes, charset, decodificado);
  if (!lido) return TMascara::Mostrado(std::string(kOculto));
  if (!lido->Entendido) return *lido;
  const std::string& texto = lido->Texto;
  // Plain text is shown only as it was written: the characters of a decoded
  // text may be other bytes read again (8-bit text taken for UTF-16 shows its
  // secret as characters of neither), so it is shown only as a document read.
  const auto simples = [&](bool pOculto) {
    return TMascara::Mostrado(pOculto || decodificado ? std::string(kOculto) : texto);
  };
  const std::string_view nucleo = SemBrancos(texto);
  if (nucleo.empty()) return simples(false);
  if (pNivel > kAninhamentoMascara) {
    const bool documento = std::string_view("<{[").find(nucleo[0]) != npos ||
                           nucleo.starts_with("--") || nucleo.find('=') != npos;
    return simples(documento || TextoSuspeito(nucleo));
  }
  std::optional<TMascara> documento = Reconhece(texto, nucleo, pNivel, pContentType, pCorpo);
  if (!documento) {
    if (pCorpo) return TMascara::Retido("formato não reconhecido");
    return simples(TextoSuspeito(nucleo));
  }
  return *std::move(documento);
}

// The document `pNucleo` (the text `pTexto` without its blanks, which are
// written back around it) read by its first character, the content type or
// its first line; nothing when it is none of the documents read.
std::optional<TMascara> TMascarador::Reconhece(std::string_view pTexto, std::string_view pNucleo,
                                               int pNivel, std::string_view pContentType,
                                               bool pCorpo) {
  const size_t antes = static_cast<size_t>(pNucleo.data() - pTexto.data());
  const auto comBrancos = [&](TMascara pMascara) {
    if (!pMascara.Entendido) return pMascara;
    return TMascara::Mostrado(std::string(pTexto.substr(0, antes)) + pMascara.Texto +
                              std::string(pTexto.substr(antes + pNucleo.size())));
  };
  const char primeiro = pNucleo[0];
  if (primeiro == '{' || primeiro == '[') return comBrancos(OcultaJSON(pNucleo, pNivel, *this));
  if (primeiro == '<' &&
      (pCorpo || (pNucleo.size() > 1 && (Classe(pNucleo[1]) != TClasse::Outro ||
                                         std::string_view("_:?!").find(pNucleo[1]) != npos))))
    return comBrancos(XML(pNucleo, pNivel));
  const std::string tipo = platform::AsciiLowerCase(pContentType.substr(0, pContentType.find(';')));
  if (SemEspacos(tipo).starts_with("multipart/")) {
    const std::string fronteira = ParametroDoCabecalho(pContentType, "boundary");
    if (!FronteiraValida(fronteira))
      return TMascara::Retido("multipart sem uma fronteira válida no tipo de conteúdo");
    return OcultaMultipart(pTexto, fronteira, pNivel, true, *this);
  }
  if (pNucleo.starts_with("--"))
    if (auto multipart = OcultaMultipart(pNucleo, "", pNivel, false, *this))
      return comBrancos(*multipart);
  // Pairs split at ";" only where no "&" splits them.
  const char separador = pNucleo.find('&') != npos ? '&' : ';';
  if (auto formulario = OcultaFormulario(pNucleo, pNivel, separador, false, *this))
    return comBrancos(*formulario);
  return std::nullopt;
}

// An XML declaration's encoding must be one this reading knows: the bytes were
// read by the rules above (the same for all ASCII the masking looks at), but a
// document in another encoding is not what it seems.
TMascara TMascarador::XML(std::string_view pTexto, int pNivel) {
  if (pTexto.starts_with("<?xml") && pTexto.size() > 5 && Branco(pTexto, 5) > 0) {
    const std::string_view declaracao = pTexto.substr(0, pTexto.find("?>"));
    const size_t encoding = declaracao.find("encoding");
    if (encoding != npos) {
      size_t i = encoding + 8;
      while (i < declaracao.size() && Branco(declaracao, i) == 1) ++i;
      if (i < declaracao.size() && declaracao[i] == '=') ++i;
      while (i < declaracao.size() && Branco(declaracao, i) == 1) ++i;
      const char aspa = i < declaracao.size() ? declaracao[i] : '\0';
      const size_t fim = aspa == '"' || aspa == '\'' ? declaracao.find(aspa, i + 1) : npos;
      const std::string_view nome =
          fim == npos ? std::string_view() : declaracao.substr(i + 1, fim - i - 1);
      if (fim == npos || CodificacaoPeloNome(nome) == TCodificacao::Desconhecida)
        return TMascara::Retido("XML na codificação " + NomeCitavel(nome) + ", que não é lida");
    }
  }
  return OcultaXML(pTexto, pNivel, FRegras);
}

std::optional<std::string> TMascarador::Valor(std::string_view pTexto, int pNivel, TMascara& pFalha,
                                              std::string_view pContentType) {
  if (pTexto.empty()) return std::nullopt;
  TMascara lido = Documento(pTexto, pNivel + 1, pContentType, false);
  if (!lido.Entendido) {
    pFalha = std::move(lido);
    return std::nullopt;
  }
  if (lido.Texto == pTexto) return std::nullopt;
  return std::move(lido.Texto);
}

}  // namespace marvex::mascara
