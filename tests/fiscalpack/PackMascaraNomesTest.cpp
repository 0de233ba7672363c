// The secret-word matcher: each name is decided on its own line.

#include <gtest/gtest.h>

#include <string>

#include "fiscalpack/PackMascara.h"
#include "fiscalpack/PackMascaraCasos.h"

namespace marvex {
namespace {

using testing::Confere;
using testing::S;

// Each name is decided on its own line: secrets, and the public names a
// support team reads (the access key above all).
TEST(NomeSecreto, NamesAreMatchedByTheirWordPartsNeverBySubstrings) {
  // One row per name, with whether NomeSecreto must call it a secret.
  const struct {
    const char* nome;
    bool secreto;
  } casos[] = {
      {"senha", true},
      {"Senha", true},
      {"SENHA", true},
      {"senhaAtual", true},
      {"NovaSenha", true},
      {"novasenha", true},
      {"userIDPw", true},
      {"senhas", true},
      {"senha_certificado", true},
      {"password", true},
      {"userPassword", true},
      {"userpassword", true},
      {"passwd", true},
      {"passphrase", true},
      {"pass", true},
      {"pwd", true},
      {"pw", true},
      {"user_pw", true},
      {"secret", true},
      {"client_secret", true},
      {"clientsecret", true},
      {"secretKey", true},
      {"segredo", true},
      {"token", true},
      {"access_token", true},
      {"accessToken", true},
      {"X-Auth-Token", true},
      {"tokens", true},
      {"apikey", true},
      {"api_key", true},
      {"X-Api-Key", true},
      {"xapikey", true},
      {"chavePrivada", true},
      {"chave_privada", true},
      {"privateKey", true},
      {"private-key", true},
      {"privkey", true},
      {"certificado", true},
      {"CertificadoDigital", true},
      {"certificate", true},
      {"pfx", true},
      {"arquivoPfx", true},
      {"pin", true},
      {"PIN", true},
      {"pinCode", true},
      {"jwt", true},
      {"client_assertion", true},
      {"cookie", true},
      {"Set-Cookie", true},
      {"sessionid", true},
      {"session_id", true},
      {"JSESSIONID", true},
      {"PHPSESSID", true},
      {"otp", true},
      {"totp", true},
      {"cvv", true},
      {"cvv2", true},
      {"cvc", true},
      {"CodigoSeguranca", true},
      {"CódigoSegurança", true},
      {"codSeguranca", true},
      {"securityCode", true},
      {"Authorization", true},
      {"Proxy-Authorization", true},
      {"Proxy-Authorization-Info", false},
      {"auth", true},
      {"bearer", true},
      {"credencial", true},
      {"credenciais", true},
      {"credentials", true},
      {"csc", true},
      {"idCSC", true},
      {"CSRT", true},
      {"hashCSRT", true},
      // One word that ends in a secret word; the ordinary words that end so
      // are none.
      {"userpass", true},
      {"dbpass", true},
      {"proxypass", true},
      {"db_proxypass", true},
      {"encompass", false},
      {"gyrocompass", false},
      {"overpass", false},
      {"repass", false},
      {"surpass", false},
      {"trespass", false},
      {"underpass", false},
      {"passo", false},
      {"pincode", true},
      {"userPincode", true},
      {"pincodes", false},
      {"accessKey", true},
      {"access_key", true},
      {"accesskey", true},
      {"userAccessKey", true},
      {"access", false},
      {"certBase64", true},
      {"cert", true},
      {"clientcert", true},
      {"concert", false},
      {"disconcert", false},
      {"navicert", false},
      {"certidao", false},
      {"userpfx", true},
      {"idjwt", true},
      {"hotp", true},
      {"basicauth", true},
      {"oauth", true},
      {"idcsc", true},
      {"hashcsrt", true},
      {"clientsecretkey", true},
      {"sslprivkey", true},
      {"minhachaveprivada", true},
      // The header's own name is a secret's whole; another name with an
      // authorization part is decided by its value (TextoSuspeito).
      {"X-Authorization", false},
      {"authorizationHeader", false},
      // Names compared as Unicode writes them in any normal form: decomposed
      // letters (a letter and its combining mark), full-width letters.
      {"co\xCC\x81"
       "digoSeguranc\xCC\xA7"
       "a",
       true},
      {"Co\xCC\x81"
       "digo_Seguranc\xCC\xA7"
       "a",
       true},
      {"se\xCC\x81nha", true},
      {"\xEF\xBD\x93\xEF\xBD\x85\xEF\xBD\x8E\xEF\xBD\x88\xEF\xBD\x81", true},
      {"\xEF\xBC\xB3\xEF\xBC\xA5\xEF\xBC\xAE\xEF\xBC\xA8\xEF\xBC\xA1", true},
      {"co\xCC\x81"
       "digo",
       false},
      {"chaveAcesso\xCC\x81", false},
      {"sen\xE2\x80\x8Bha", false},
      {"sen\xC3ha", false},
      {"chNFe", false},
      {"chaveAcesso", false},
      {"chave", false},
      {"chaveNFe", false},
      {"dhAutorizacao", false},
      {"NFeAutorizacao4", false},
      {"nfeAutorizacaoLote", false},
      {"cAut", false},
      {"{pin}", true},
      {"codigoAutorizacao", false},
      {"cardAuthorizationNumber", false},
      {"authorizationCode", false},
      {"autorizacao", false},
      {"key", false},
      {"KeyInfo", false},
      {"passo", false},
      {"passaporte", false},
      {"compass", false},
      {"bypass", false},
      {"spin", false},
      {"pinpad", false},
      {"Pinheiro", false},
      {"secretaria", false},
      {"opinion", false},
      {"usuario", false},
      {"nome", false},
      {"cpf", false},
      {"nProt", false},
      {"xMotivo", false},
      {"DigestValue", false},
      {"SignatureValue", false},
      {"", false},
  };
  // The name goes into the failure message, because one table holds every row.
  for (const auto& caso : casos) EXPECT_EQ(NomeSecreto(caso.nome), caso.secreto) << caso.nome;
}

// A combining mark at each end of each range of them, and the characters
// just outside, which are no mark.
TEST(NomeSecreto, EveryCombiningMarkIsReadAsPartOfItsLetter) {
  // Writes a code point as UTF-8: two bytes below 0x800, three up to 0xFFFF, which covers every
  // case from 0x2FF to 0xFE30. For 0x300: 0xC0 | 0xC gives 0xCC, and 0x80 | 0 gives 0x80.
  const auto utf8 = [](char32_t c) {
    std::string texto;
    if (c < 0x800) {
      texto += static_cast<char>(0xC0 | (c >> 6));
    } else {
      // For 0x1AB0: 0xE0 | 1, then 0x80 | (0x6A & 0x3F), then 0x80 | 0x30, giving E1 AA B0.
      texto += static_cast<char>(0xE0 | (c >> 12));
      texto += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    texto += static_cast<char>(0x80 | (c & 0x3F));
    return texto;
  };
  // The true rows are the first and last code points of 0x300–0x36F, 0x1AB0–0x1AFF, 0x1DC0–0x1DFF,
  // 0x20D0–0x20FF and 0xFE20–0xFE2F. The false rows are the code points just before and after each
  // of these ranges.
  const struct {
    char32_t marca;
    bool combinante;
  } casos[] = {
      {0x300, true},   {0x36F, true},   {0x1AB0, true},  {0x1AFF, true},  {0x1DC0, true},
      {0x1DFF, true},  {0x20D0, true},  {0x20FF, true},  {0xFE20, true},  {0xFE2F, true},
      {0x2FF, false},  {0x370, false},  {0x1AAF, false}, {0x1B00, false}, {0x1DBF, false},
      {0x1E00, false}, {0x20CF, false}, {0x2100, false}, {0xFE1F, false}, {0xFE30, false},
  };
  // The mark goes between "se" and "nha". Only a mark read as part of the 'e' leaves the word
  // senha whole. Any other character splits it, and the name is then no secret.
  for (const auto& caso : casos)
    EXPECT_EQ(NomeSecreto("se" + utf8(caso.marca) + "nha"), caso.combinante)
        << std::hex << static_cast<unsigned>(caso.marca);
}

// Checks which key names a name-value pair's name field: a plain name word, or a word for what is
// named followed by the word that names it. Rows like userName, nomeDoCampo and paramNameX test
// where this stops.
TEST(NomeDeCampo, APairsNameFieldIsANameWordOrWhatIsNamedAndTheWordThatNamesIt) {
  const struct {
    const char* chave;
    bool campo;
  } casos[] = {
      {"nome", true},
      {"Name", true},
      {"KEY", true},
      {"id", true},
      {"campo", true},
      {"paramName", true},
      {"param_name", true},
      {"PARAM-NAME", true},
      {"parameterName", true},
      {"fieldName", true},
      {"keyName", true},
      {"fieldId", true},
      {"nomeParametro", true},
      {"nomeCampo", true},
      {"chaveCampo", true},
      {"paramValue", false},
      {"value", false},
      {"valor", false},
      {"userName", false},
      {"nomeFantasia", false},
      {"chaveAcesso", false},
      {"idLote", false},
      {"nomeDoCampo", false},
      {"paramNameX", false},
      {"", false},
  };
  // As above, the key is printed with a failure.
  for (const auto& caso : casos)
    EXPECT_EQ(mascara::NomeDeCampo(caso.chave), caso.campo) << caso.chave;
}

// `pTexto` percent-escaped `pVezes` times over: each "%" written "%25".
std::string Escapado(std::string pTexto, int pVezes) {
  // Each pass escapes '%' first, then 's' and '='. Escaping 's' keeps the word "senha" out of the
  // raw text, so it is found only by decoding.
  for (int vez = 0; vez < pVezes; ++vez) {
    // Built apart and swapped in at the end of the pass, so no pass reads its own output.
    // "senha=x" becomes "%73enha%3Dx" after one pass and "%2573enha%253Dx" after two.
    std::string texto;
    for (const char c : pTexto) {
      if (c == '%')
        texto += "%25";
      else if (c == 's')
        texto += "%73";
      else if (c == '=')
        texto += "%3D";
      else
        texto += c;
    }
    pTexto = std::move(texto);
  }
  return pTexto;
}

// Each text is judged alone. A true row is text that may hold a credential even though no secret
// name is nearby: a URL's user and password, an Authorization scheme and its credential, or an
// escaped form.
TEST(TextoSuspeito, TextThatMayHoldASecretIsToldFromTextThatCannot) {
  const struct {
    std::string texto;
    bool suspeito;
  } casos[] = {
      {"a senha é x", true},
      {"texto comum", false},
      {"password", false},
      // A URL's user and password, with or without a scheme, alone or in a
      // sentence; an e-mail address or a URL without them is none.
      {"https://admin:" + S + "@hooks.local/x", true},
      {"webhook em https://admin:" + S + "@hooks.local/x hoje", true},
      {"admin:" + S + "@proxy.local:3128", true},
      {"http://u:" + S + "/x@h", true},
      {"admin:pa!ss@proxy.local", true},
      {"ana@empresa.com.br", false},
      {"Contato: ana@empresa.com.br", false},
      {"https://hooks.local/x?uf=SP", false},
      {"http://h:8080/a", false},
      // An Authorization header's value: a scheme and a credential.
      {"Basic dXNlcjpTM2dy", true},
      {"basic dXNlcjpTM2dy==", true},
      {"  NTLM TlRMTVNTUAAB  ", true},
      {"Negotiate YIIabc=", true},
      {"Digest username=\"u\", response=\"6629fae4\"", true},
      {"AWS4-HMAC-SHA256 Signature=fe5f80f7", true},
      {"AWS4-HMAC-SHA2567 Signature=fe5f80f7", false},
      {"Basic", false},
      {"Basic ", false},
      {"Basic plano de contas", false},
      {"Basicamente x", false},
      {"Mutuals 1", false},
      // A form that is no form, its percent escapes read up to three times.
      {"a b=" + Escapado("senha=x", 1), true},
      {"a b=" + Escapado("senha=x", 3), true},
      {"a b=" + Escapado("senha=x", 4), false},
      {"https%3A%2F%2Fadmin%3Ax%40hooks.local", true},
      {"100%25 pago", false},
      {"admin:x%40proxy", true},
      {"admin:x%%40proxy", true},
      {"Basic%09dXNlcjpw", true},
  };
  // The text is printed with a failure, as the rows hold built strings that are hard to tell
  // apart.
  for (const auto& caso : casos)
    EXPECT_EQ(mascara::TextoSuspeito(caso.texto), caso.suspeito) << caso.texto;
}

}  // namespace
}  // namespace marvex
