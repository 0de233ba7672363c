// The URL reader of the failure log's masking.

#include <gtest/gtest.h>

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
      {"", ""},
  };
  for (const auto& caso : casos) EXPECT_EQ(OcultaSegredosURL(caso.url), caso.oculta) << caso.url;
}

}  // namespace
}  // namespace marvex
