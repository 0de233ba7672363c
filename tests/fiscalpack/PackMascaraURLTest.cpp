// The URL reader of the failure log's masking.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>

#include "fiscalpack/PackMascara.h"
#include "fiscalpack/PackMascaraCasos.h"

namespace marvex {
namespace {

using testing::Confere;
using testing::S;

TEST(OcultaSegredosURL, UserInformationAndSecretValuesBecomeStars) {
  const struct {
    const char* url;
    const char* oculta;
  } casos[] = {
      {"http://usuario:S3nh4@127.0.0.1:8080/ws?token=abc123&cnpj=1",
       "http://***@127.0.0.1:8080/ws?token=***&cnpj=1"},
      {"https://so-usuario@host/x", "https://***@host/x"},
      {"http:/u:S3nh4@h/x", "http:/***@h/x"},
      {"http:///u:S3nh4@h", "http:///***@h"},
      {"fiscal:S3nh4@host/ws?cnpj=1", "***@host/ws?cnpj=1"},
      {"http://host/a@b?x=1", "http://host/a@b?x=1"},
      {"https://host/x?Senha=a&chave=NFe35&Client_Secret=b&api%5Fkey=c",
       "https://host/x?Senha=***&chave=NFe35&Client_Secret=***&api%5Fkey=***"},
      {"http://host/ws?wsdl", "http://host/ws?wsdl"},
      {"http://host/?pwd=&access_token", "http://host/?pwd=***&access_token"},
      {"http://h/x#access_token=abc123&expires_in=3600",
       "http://h/x#access_token=***&expires_in=3600"},
      {"http://h/x#secao-2", "http://h/x#secao-2"},
      {"http://h/x#a?senha=1", "http://h/x#***"},
      {"http://h/x?a b=1", "http://h/x?***"},
      {"http://h/ws;jsessionid=abc123/x;senha=S3nh4;uf=SP?a=1",
       "http://h/ws;jsessionid=***/x;senha=***;uf=SP?a=1"},
      {"http://h/?d=usuario%3Du%26senha%3DS3nh4", "http://h/?d=usuario%3Du%26senha%3D***"},
      {"http://h/?", "http://h/?"},
      // A password holding "/", "?" or "#": libcurl reads no host and port
      // before it, so all up to the last "@" is hidden.
      {"http://admin:S3/nh4@h/x?uf=SP", "http://***@h/x?uf=SP"},
      {"http://admin:S3?nh4@h/x", "http://***@h/x"},
      {"http://admin:S3#nh4@h", "http://***@h"},
      {"http://admin:S3/n@h4@h/x", "http://***@h/x"},
      {"http://admin:S3/nh4@h/x?c=a@b", "http://***@b"},
      {"admin:S3/nh4@h/x", "***@h/x"},
      {"http://u:p@h@g/y", "http://***@g/y"},
      {"http://:S3/nh4@h/x", "http://***@h/x"},
      {"http://[::1:S3/nh4@h/x", "http://***@h/x"},
      {"http://:123/x@h/y", "http://***@h/y"},
      {"+a:/u:S3nh4@h", "***@h"},
      {"http://h!x:1/a@b", "http://***@b"},
      {"http://a\x7F:1/x@h", "http://***@h"},
      {"http://a\xC2\x80/x@h", "http://a\xC2\x80/x@h"},
      // A scheme of one letter, or with "+", "-" or ".".
      {"x://u:S3nh4@h", "x://***@h"},
      {"svn+ssh://u:S3nh4@h/x", "svn+ssh://***@h/x"},
      {"x-fiscal://u:S3nh4@h", "x-fiscal://***@h"},
      {"a.b://u:S3nh4@h", "a.b://***@h"},
      // A host and port as libcurl reads them keep an "@" of the path.
      {"http://my_h-1.x~%41:8080/a@b", "http://my_h-1.x~%41:8080/a@b"},
      {"http://a\xC3\xA7"
       "a\xC3\xAD.com.br/a@b",
       "http://a\xC3\xA7"
       "a\xC3\xAD.com.br/a@b"},
      {"http://host:8080/a@b?x=1", "http://host:8080/a@b?x=1"},
      {"http://host:/a@b", "http://host:/a@b"},
      {"http://[::1]:8080/a@b", "http://[::1]:8080/a@b"},
      {"http://[::1]/a@b", "http://[::1]/a@b"},
      {"http://admin:S3/nh4", "http://admin:S3/nh4"},
      // A value of the query that is a URL is masked as one.
      {"http://h/x?callback=https%3A%2F%2Fadmin%3AS3nh4%40hooks.local%2Fx&uf=SP",
       "http://h/x?callback=https%3A%2F%2F***%40hooks.local%2Fx&uf=SP"},
      {"http://h/x?proxy=u:S3nh4@p:3128", "http://h/x?proxy=***%40p%3A3128"},
      {"http://h/x?d=%7Bsenha%3AS3nh4%7D&uf=SP", "http://h/x?***"},
      {"", ""},
  };
  for (const auto& caso : casos) EXPECT_EQ(OcultaSegredosURL(caso.url), caso.oculta) << caso.url;
}

// A URL whose query carries a URL carrying a URL...: the request's URL and
// the eight carried in it are read, the ninth is hidden; a long chain ends.
TEST(OcultaSegredosURL, URLsCarriedInQueriesAreReadDownToTheNestingBound) {
  const auto codificado = [](const std::string& pTexto) {
    std::string texto;
    for (const char c : pTexto) {
      char codigo[4];
      std::snprintf(codigo, sizeof codigo, "%%%02X", static_cast<unsigned char>(c));
      texto += std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '*'
                   ? std::string(1, c)
                   : codigo;
    }
    return texto;
  };
  const auto cadeia = [](int pNiveis) {
    std::string url;
    for (int nivel = 0; nivel < pNiveis; ++nivel) url += "http://h/?a=";
    return url + "https://u:" + S + "@h/";
  };
  std::string oculta = "***";
  for (int nivel = 0; nivel <= kAninhamentoMascara; ++nivel)
    oculta = "http://h/?a=" + codificado(oculta);
  EXPECT_EQ(OcultaSegredosURL(cadeia(12)), oculta);
  // A chain of 1.2 MB is read as far as the bounds of the reading allow.
  const std::string longa = cadeia(100000);
  const std::string longaOculta = OcultaSegredosURL(longa);
  EXPECT_TRUE(longaOculta.starts_with("http://h/?a=http%3A%2F%2Fh%2F%3Fa%3D"))
      << longaOculta.substr(0, 80);
  EXPECT_FALSE(testing::Mostra(longaOculta, testing::kSegredo));
  const std::string corpo = R"({"url":")" + longa + R"("})";
  EXPECT_FALSE(testing::Mostra(OcultaSegredosDocumento(corpo, "").Texto, testing::kSegredo));
}

}  // namespace
}  // namespace marvex
