// The secret-word matcher: each name is decided on its own line.

#include <gtest/gtest.h>

#include "fiscalpack/PackMascara.h"
#include "fiscalpack/PackMascaraCasos.h"

namespace marvex {
namespace {

using testing::Confere;
using testing::S;

// Each name is decided on its own line: secrets, and the public names a
// support team reads (the access key above all).
TEST(NomeSecreto, NamesAreMatchedByTheirWordPartsNeverBySubstrings) {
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
      {"auth", true},
      {"bearer", true},
      {"credencial", true},
      {"credenciais", true},
      {"credentials", true},
      {"csc", true},
      {"idCSC", true},
      {"CSRT", true},
      {"hashCSRT", true},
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
  for (const auto& caso : casos) EXPECT_EQ(NomeSecreto(caso.nome), caso.secreto) << caso.nome;
}

}  // namespace
}  // namespace marvex
