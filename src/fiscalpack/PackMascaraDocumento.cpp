#include "fiscalpack/PackMascaraDocumento.h"

#include <algorithm>
#include <functional>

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

// What each reader holds while it reads, times the size of its text: its
// output, and the copies it makes (JSON strings unescaped grow by doubling;
// the XML reader writes its output as it reads); the secret-word matcher
// reads two copies of a text. Measured on the largest bodies in the tests.
constexpr size_t kMemoriaJSON = 2;
constexpr size_t kMemoriaXML = 3;
constexpr size_t kMemoriaMultipart = 1;
constexpr size_t kMemoriaFormulario = 1;
constexpr size_t kMemoriaMatcher = 2;
// What a text grown by doubling may hold beyond its size, times its size.
constexpr size_t kCrescimento = 1;

// Whether the bytes are the text they are read as, so that the reading needs
// no copy: no mark, no charset but UTF-8, no zero byte, UTF-8 throughout. A
// multipart body declared as such is bytes: each part is text in its own
// charset (a part in UTF-16 holds zero bytes), so it is read as one text only
// when a mark or the content type's charset says how.
bool ComoEscrito(std::string_view pBytes, std::string_view pContentType, std::string_view pCharset,
                 bool pCorpo) {
  if (CodificacaoPeloNome(pCharset) != TCodificacao::Qualquer) return false;
  if (!pCorpo) return pBytes.find('\0') == npos && Utf8Valido(pBytes);
  if (pBytes.starts_with("\xEF\xBB\xBF") || pBytes.starts_with("\xFF\xFE") ||
      pBytes.starts_with("\xFE\xFF"))
    return false;
  const std::string tipo =
      platform::AsciiLowerCase(SemEspacos(pContentType.substr(0, pContentType.find(';'))));
  return tipo.starts_with("multipart/") || (pBytes.find('\0') == npos && Utf8Valido(pBytes));
}

// A share of the reading's memory allowance, given back when the text it
// paid for is no longer read.
class TCobranca {
 public:
  explicit TCobranca(size_t& pMemoria) : FMemoria(pMemoria) {}
  ~TCobranca() { FMemoria += FCobrado; }
  TCobranca(const TCobranca&) = delete;
  TCobranca& operator=(const TCobranca&) = delete;
  // False, taking nothing, when less than `pBytes` is left.
  bool Cobra(size_t pBytes) {
    if (pBytes > FMemoria) return false;
    FMemoria -= pBytes;
    FCobrado += pBytes;
    return true;
  }
  // Cobra, up to `pBytes` in all.
  bool CobraAte(size_t pBytes) { return pBytes <= FCobrado || Cobra(pBytes - FCobrado); }

 private:
  size_t& FMemoria;
  size_t FCobrado = 0;
};

// The most a decoding holds: UTF-16 is written into room for three bytes of
// UTF-8 a unit; 8-bit text into room for a quarter more than its size, which
// grows by doubling past that (a byte of 0x80 to 0x9F takes up to three bytes,
// one past 0xA0 two).
size_t MemoriaDaDecodificacao(std::string_view pBytes) {
  const size_t n = pBytes.size();
  size_t ansi = n;
  for (const char c : pBytes) {
    const auto b = static_cast<unsigned char>(c);
    ansi += b >= 0xA0 ? 1 : b >= 0x80 ? 2 : 0;
  }
  const size_t reservado = n + n / 4;
  return std::max(n / 2 * 3 + 4, ansi <= reservado ? reservado : 3 * ansi);
}

TMascara PassouDaMemoria() { return TMascara::Retido("a leitura passou do limite de memória"); }

}  // namespace

TMascarador::TMascarador(size_t pTamanho)
    : FOrcamento(kVoltasDeTrabalho * pTamanho + 65536), FMemoria(MemoriaDaLeitura(pTamanho)) {
  FRegras.NomeSecreto = [](std::string_view pNome) { return NomeSecreto(pNome); };
  FRegras.NomeDeCampo = [](std::string_view pNome) { return mascara::NomeDeCampo(pNome); };
  FRegras.Aninhado = [this](std::string_view pTexto, int pNivel) {
    return Documento(pTexto, pNivel, {}, false);
  };
}

TMascara TMascarador::Documento(std::string_view pBytes, int pNivel, std::string_view pContentType,
                                bool pCorpo) {
  std::optional<TMascara> lido = Le(pBytes, pNivel, pContentType, pCorpo);
  return lido ? *std::move(lido) : TMascara::Mostrado(std::string(pBytes));
}

bool TMascarador::Visto(std::string_view pTexto) const {
  if (FLidos.empty()) return false;
  const std::less_equal<const char*> antes;
  const std::string_view lido = FLidos.back().Texto;
  return antes(lido.data(), pTexto.data()) &&
         antes(pTexto.data() + pTexto.size(), lido.data() + lido.size());
}

std::optional<TMascara> TMascarador::Le(std::string_view pBytes, int pNivel,
                                        std::string_view pContentType, bool pCorpo) {
  if (pBytes.size() > FOrcamento) return TMascara::Retido("a leitura passou do limite de trabalho");
  FOrcamento -= pBytes.size();
  TCobranca cobranca(FMemoria);
  // A view of the text that carries it is read in the room its reader holds
  // for that stretch, whose output it writes meanwhile. A copy its reader
  // made (unescaped, percent-decoded) lives while it is read; it is done
  // growing, so what its growth took beyond its size is free again for the
  // matcher.
  const bool visto = Visto(pBytes);
  const size_t herdado = visto ? FLidos.back().Fator : 0;
  if (!pCorpo && !visto && !cobranca.Cobra(pBytes.size())) return PassouDaMemoria();
  const std::string charset = ParametroDoCabecalho(pContentType, "charset");
  bool decodificado = false;
  std::string_view texto = pBytes;
  std::optional<TMascara> copia;
  if (!ComoEscrito(pBytes, pContentType, charset, pCorpo)) {
    if (!cobranca.Cobra(MemoriaDaDecodificacao(pBytes))) return PassouDaMemoria();
    copia =
        pCorpo ? Decodifica(pBytes, charset) : DecodificaCarregado(pBytes, charset, decodificado);
    if (!copia) return TMascara::Mostrado(std::string(kOculto));
    if (!copia->Entendido) return copia;
    texto = copia->Texto;
    // A text that came back unchanged is read as written.
    if (!decodificado && texto == pBytes) {
      texto = pBytes;
      copia.reset();
    }
  }
  const size_t herdadoAqui = texto.data() == pBytes.data() ? herdado : 0;
  FLidos.push_back({texto, 0, herdadoAqui});
  struct TFim {
    std::vector<TLido>& Lidos;
    ~TFim() { Lidos.pop_back(); }
  } fim{FLidos};
  // Plain text is shown only as it was written: the characters of a decoded
  // text may be other bytes read again (8-bit text taken for UTF-16 shows its
  // secret as characters of neither), so it is shown only as a document read.
  // The matcher reads two copies of the text, one in lower case.
  bool semMemoria = false;
  const auto suspeito = [&](std::string_view pTexto) {
    TCobranca copias(FMemoria);
    const size_t livre = visto ? herdadoAqui : pCorpo ? 0 : kCrescimento;
    semMemoria =
        !copias.Cobra((kMemoriaMatcher - std::min(kMemoriaMatcher, livre)) * pTexto.size());
    return semMemoria || TextoSuspeito(pTexto);
  };
  const auto simples = [&](bool pOculto) -> std::optional<TMascara> {
    if (semMemoria) return PassouDaMemoria();
    if (pOculto || decodificado) return TMascara::Mostrado(std::string(kOculto));
    if (texto.data() == pBytes.data() && texto.size() == pBytes.size()) return std::nullopt;
    return TMascara::Mostrado(std::string(texto));
  };
  const std::string_view nucleo = SemBrancos(texto);
  if (nucleo.empty()) return simples(false);
  if (pNivel > kAninhamentoMascara) {
    const bool documento = std::string_view("<{[").find(nucleo[0]) != npos ||
                           nucleo.starts_with("--") || nucleo.find('=') != npos;
    return simples(documento || suspeito(nucleo));
  }
  std::optional<TMascara> documento = Reconhece(texto, nucleo, pNivel, pContentType, pCorpo);
  if (!documento) {
    if (pCorpo) return TMascara::Retido("formato não reconhecido");
    return simples(suspeito(nucleo));
  }
  return documento;
}

// The document `pNucleo` (the text `pTexto` without its blanks, which are
// written back around it) read by its first character, the content type or
// its first line; nothing when it is none of the documents read.
std::optional<TMascara> TMascarador::Reconhece(std::string_view pTexto, std::string_view pNucleo,
                                               int pNivel, std::string_view pContentType,
                                               bool pCorpo) {
  const size_t antes = static_cast<size_t>(pNucleo.data() - pTexto.data());
  const auto comBrancos = [&](TMascara pMascara) {
    if (!pMascara.Entendido || pNucleo.size() == pTexto.size()) return pMascara;
    return TMascara::Mostrado(std::string(pTexto.substr(0, antes)) + pMascara.Texto +
                              std::string(pTexto.substr(antes + pNucleo.size())));
  };
  // What a reader holds while it reads, times the text's size: the copies
  // of the texts it hands on (unescaped, percent-decoded) and its output.
  TCobranca cobranca(FMemoria);
  const auto cabe = [&](size_t pVezes) {
    TLido& lido = FLidos.back();
    lido.Fator = std::max(lido.Fator, pVezes);
    return cobranca.CobraAte((pVezes - std::min(pVezes, lido.Herdado)) * pTexto.size());
  };
  const char primeiro = pNucleo[0];
  if (primeiro == '{' || primeiro == '[') {
    if (!cabe(kMemoriaJSON)) return PassouDaMemoria();
    return comBrancos(OcultaJSON(pNucleo, pNivel, *this));
  }
  if (primeiro == '<' &&
      (pCorpo || (pNucleo.size() > 1 && (Classe(pNucleo[1]) != TClasse::Outro ||
                                         std::string_view("_:?!").find(pNucleo[1]) != npos)))) {
    if (!cabe(kMemoriaXML)) return PassouDaMemoria();
    return comBrancos(XML(pNucleo, pNivel));
  }
  if (!cabe(kMemoriaMultipart)) return PassouDaMemoria();
  const std::string tipo = platform::AsciiLowerCase(pContentType.substr(0, pContentType.find(';')));
  if (SemEspacos(tipo).starts_with("multipart/")) {
    const std::string fronteira = ParametroDoCabecalho(pContentType, "boundary");
    if (!FronteiraValida(fronteira))
      return TMascara::Retido("multipart sem uma fronteira válida no tipo de conteúdo");
    return OcultaMultipart(pTexto, fronteira, pNivel, true, *this);
  }
  if (pNucleo.starts_with("--"))
    if (auto multipart = OcultaMultipart(pNucleo, "", pNivel, false, *this))
      return comBrancos(*std::move(multipart));
  if (!cabe(kMemoriaFormulario)) return PassouDaMemoria();
  // Pairs split at ";" only where no "&" splits them.
  const char separador = pNucleo.find('&') != npos ? '&' : ';';
  if (auto formulario = OcultaFormulario(pNucleo, pNivel, separador, false, *this))
    return comBrancos(*std::move(formulario));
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
  std::optional<TMascara> lido = Le(pTexto, pNivel + 1, pContentType, false);
  if (!lido) return std::nullopt;
  if (!lido->Entendido) {
    pFalha = *std::move(lido);
    return std::nullopt;
  }
  if (lido->Texto == pTexto) return std::nullopt;
  return std::move(lido->Texto);
}

}  // namespace marvex::mascara
