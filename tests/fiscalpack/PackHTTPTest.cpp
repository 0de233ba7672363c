// The pack's HTTP component against a scripted local server, and the texts of
// its requests made fit for a log.

#include "fiscalpack/PackHTTP.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "support/Raises.h"
#include "support/ScriptedHttpServer.h"

namespace marvex {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;
using testing::Raises;
using testing::ScriptedHttpServer;

// A reply whose body trickles a byte every 200 ms: with TimeOut 500 the read
// time-out never runs out, the whole request's limit (twice TimeOut) does.
TEST(TACBrHTTP, TheWholeRequestEndsAfterTwiceTheTimeOutHoweverSlowlyBytesTrickle) {
  struct Caso {
    size_t bytes;  // announced and sent, one each 200 ms
    bool passa;
  } casos[] = {
      {3, true},     // complete after about 600 ms
      {100, false},  // would take 20 s
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.bytes);
    ScriptedHttpServer servidor([&](ScriptedHttpServer::Conexao& c) {
      if (!c.Envia("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(caso.bytes) +
                   "\r\nConnection: close\r\n\r\n"))
        return;
      for (size_t i = 0; i < caso.bytes; ++i)
        if (!c.Pausa(milliseconds(200)) || !c.Envia("y")) return;
    });
    TACBrHTTP http;
    http.TimeOut = 500;
    const auto inicio = steady_clock::now();
    if (caso.passa) {
      http.HTTPGet(servidor.Url("r"));
      EXPECT_EQ(http.RespHTTP(), std::string(caso.bytes, 'y'));
      continue;
    }
    EXPECT_THAT([&] { http.HTTPGet(servidor.Url("r")); },
                Raises<EACBrHTTPError>(
                    "Erro HTTP: Tempo total esgotado: resposta incompleta após 1000 ms"));
    const auto decorrido = steady_clock::now() - inicio;
    EXPECT_GE(decorrido, milliseconds(1000));
    EXPECT_LT(decorrido, milliseconds(3000));
  }
}

// A scripted answer of status `pStatus` whose body is `pCorpo`.
std::string Resposta(int pStatus, const std::string& pCorpo) {
  return "HTTP/1.1 " + std::to_string(pStatus) +
         " X\r\nContent-Length: " + std::to_string(pCorpo.size()) +
         "\r\nConnection: close\r\n\r\n" + pCorpo;
}

TEST(TACBrHTTP, AStatusOf400OrMoreRaisesAndTheAnswerIsKept) {
  const struct {
    int status;
    bool falha;
  } casos[] = {{200, false}, {399, false}, {400, true}, {503, true}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.status);
    const std::string corpo = "corpo " + std::to_string(caso.status);
    ScriptedHttpServer servidor(
        [&](ScriptedHttpServer::Conexao& c) { c.Envia(Resposta(caso.status, corpo)); });
    TACBrHTTP http;
    const auto post = [&] { http.HTTPPost(servidor.Url("ws"), "uf=SP"); };
    if (caso.falha)
      EXPECT_THAT(post, Raises<EACBrHTTPError>("Erro HTTP: " + std::to_string(caso.status)));
    else
      EXPECT_NO_THROW(post());
    EXPECT_EQ(http.HTTPResultCode(), caso.status);
    EXPECT_EQ(http.RespHTTP(), corpo);
  }
}

TEST(TACBrHTTP, ARequestThatFailsLeavesNothingOfTheAnswerBefore) {
  bool responde = true;
  ScriptedHttpServer servidor([&](ScriptedHttpServer::Conexao& c) {
    if (responde) c.Envia(Resposta(404, "anterior"));  // else closed without a word
  });
  TACBrHTTP http;
  EXPECT_THAT([&] { http.HTTPGet(servidor.Url("a")); }, Raises<EACBrHTTPError>("Erro HTTP: 404"));
  responde = false;
  EXPECT_THAT([&] { http.HTTPGet(servidor.Url("b")); },
              Raises<EACBrHTTPError>("Erro HTTP: Empty reply from server"));
  EXPECT_EQ(http.HTTPResultCode(), 0);
  EXPECT_EQ(http.RespHTTP(), "");
}

// The proxy's port is text: only a whole positive number names it; anything
// else leaves libcurl's own port, where nothing of this test listens.
TEST(TACBrHTTP, ARequestGoesThroughTheProxyAtTheGivenPort) {
  ScriptedHttpServer proxy(
      [](ScriptedHttpServer::Conexao& c) { c.Envia(Resposta(200, "pelo proxy")); });
  const std::string porta = std::to_string(proxy.port());
  const struct {
    std::string porta;
    bool chega;
  } casos[] = {{porta, true}, {porta + "x", false}, {"x" + porta, false}, {"", false}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.porta);
    TACBrHTTP http;
    http.ProxyHost = "127.0.0.1";
    http.ProxyPort = caso.porta;
    const auto get = [&] { http.HTTPGet("http://servidor-fiscal.invalid/ws"); };
    if (!caso.chega) {
      // libcurl's own proxy port, 1080; its text says how long it tried.
      EXPECT_THAT(get, Raises<EACBrHTTPError>(::testing::StartsWith(
                           "Erro HTTP: Falha na conexão com o proxy 127.0.0.1: Failed to "
                           "connect to 127.0.0.1 port 1080 after ")));
      continue;
    }
    get();
    EXPECT_EQ(http.RespHTTP(), "pelo proxy");
  }
}

TEST(TACBrHTTP, AHeaderWithALineBreakIsRefusedByName) {
  ScriptedHttpServer servidor([](ScriptedHttpServer::Conexao& c) { c.Envia(Resposta(200, "")); });
  TACBrHTTP http;
  http.HTTPSend()->Headers = {{"X-Ok", "1"}, {"X-Injeta", "a\r\nX-Outro: b"}};
  EXPECT_THAT([&] { http.HTTPGet(servidor.Url()); },
              Raises<EACBrHTTPError>("Erro HTTP: cabeçalho \"X-Injeta\" com quebra de linha."));
}

TEST(OcultaSegredos, TheURLsUserInformationAndSecretQueryValuesBecomeStars) {
  const struct {
    const char* url;
    const char* oculta;
  } casos[] = {
      {"http://usuario:S3nh4-na-url@127.0.0.1:8080/ws?token=abc123&cnpj=1",
       "http://***@127.0.0.1:8080/ws?token=***&cnpj=1"},
      {"https://so-usuario@host/x", "https://***@host/x"},
      {"https://host/x?Senha=a&chave=NFe35&Client_Secret=b&api%5Fkey=c#frag?password=d",
       "https://host/x?Senha=***&chave=NFe35&Client_Secret=***&api%5Fkey=***#frag?password=d"},
      {"http://host/a@b?x=1", "http://host/a@b?x=1"},  // an "@" in the path is no user
      {"http://host/caminho", "http://host/caminho"},
      {"http://host/?pwd=&access_token", "http://host/?pwd=***&access_token"},
      {"", ""},
      // No scheme; a query right after the host; escaped key names, one at
      // the very end of its key; an empty query; a fragment without one.
      {"fiscal:S3nh4@host/ws?cnpj=1", "***@host/ws?cnpj=1"},
      {"http://host?senha=1&uf=SP", "http://host?senha=***&uf=SP"},
      {"http://h/?to%6Ben=x&api_ke%79=y&uf%3D=z", "http://h/?to%6Ben=***&api_ke%79=***&uf%3D=z"},
      {"http://h/?", "http://h/?"},
      {"http://h/x#senha=1", "http://h/x#senha=1"},
      {"http://h/x#a?senha=1", "http://h/x#a?senha=1"},  // a "?" in the fragment starts no query
      {"http://h/?uf=SP#f", "http://h/?uf=SP#f"},
  };
  for (const auto& caso : casos) EXPECT_EQ(OcultaSegredosURL(caso.url), caso.oculta) << caso.url;
}

TEST(OcultaSegredos, SecretValuesOfFormsJSONAndXMLBecomeStars) {
  const struct {
    const char* documento;
    const char* oculto;
  } casos[] = {
      {"usuario=fiscal&senha=S3nh4&uf=SP", "usuario=fiscal&senha=***&uf=SP"},
      {"grant_type=password&client_secret=x%26y&refresh_token=",
       "grant_type=password&client_secret=***&refresh_token=***"},
      // JSON that held a secret is written again, compact, its members in
      // their order.
      {R"({"usuario":"fiscal","Senha":"a\"b","token" : 123,"dados":{"apiKey":[1,{"x":2}],"uf":"SP"}})",
       R"({"usuario":"fiscal","Senha":"***","token":"***","dados":{"apiKey":"***","uf":"SP"}})"},
      {R"([{"password":null},"senha"])", R"([{"password":"***"},"senha"])"},
      {R"({"secret":"cortado)", R"({"secret":"***")"},  // cut short: still hidden
      {"<Login><Usuario>fiscal</Usuario><ns:Senha a=\"1\">S3nh4</ns:Senha><Token/></Login>",
       "<Login><Usuario>fiscal</Usuario><ns:Senha a=\"1\">***</ns:Senha><Token/></Login>"},
      {"texto qualquer", "texto qualquer"},
      {"", ""},
      {" \t\r\n", " \t\r\n"},
      // Read by the first character that is not blank.
      {"\n {\"senha\":\"x\"}", "\n {\"senha\":\"***\"}"},
      {"\t<senha>x</senha>", "\t<senha>***</senha>"},
      {"to%6Ben=abc&uf=SP&", "to%6Ben=***&uf=SP&"},
      // Two dashes start no multipart form unless a boundary follows them
      // on their line and the text goes on past it.
      {"--token=abc", "--token=***"},
      {"--\nsenha=x\n--\n", "--\nsenha=***"},
      // JSON: nested values taken whole, brackets inside strings included;
      // a value cut at its colon; a number followed by blanks.
      {R"({"token":[[1,"]"],{"a":"}"}],"uf":"SP"})", R"({"token":"***","uf":"SP"})"},
      {R"({"key":{"a":{"b":1}},"uf":"SP"})", R"({"key":"***","uf":"SP"})"},
      {R"({"pin": 1234 ,"senha": 12 })", R"({"pin":1234,"senha":"***"})"},
      {R"({"senha":)", R"({"senha":"***")"},
      {R"({"senha": })", R"({"senha": "***"})"},  // not JSON: masked as written
      {R"({"a":"","senha":"x"})", R"({"a":"","senha":"***"})"},
      {R"({"senha")", R"({"senha")"},
      {R"({"a\"token":1})", R"({"a\"token":"***"})"},
      // XML: declarations, comments, closing and empty elements hide
      // nothing that follows them; the prefix is no part of the name; an
      // empty element stays empty; text cut short is hidden to its end.
      {"<?senha?>a<!--senha-->b<senha/>c</senha>d<x/>",
       "<?senha?>a<!--senha-->b<senha/>c</senha>d<x/>"},
      {"<token:Usuario>fiscal</token:Usuario><senha></senha>",
       "<token:Usuario>fiscal</token:Usuario><senha></senha>"},
      {"<senha\tid=\"1\">x</senha>", "<senha id=\"1\">***</senha>"},
      {"<senha>cortado", "<senha>***"},
      {"<senha>x<b", "<senha>***"},  // cut short: hidden to the end
  };
  for (const auto& caso : casos)
    EXPECT_EQ(OcultaSegredosDocumento(caso.documento), caso.oculto) << caso.documento;
}

// Each way a secret is carried, masked by the document's structure: what is
// inside a secret element (children, CDATA, comments), secret attributes,
// keys written with escapes, and documents carried in other documents.
TEST(OcultaSegredos, EachShapeOfASecretIsHiddenByTheDocumentsStructure) {
  const struct {
    const char* forma;
    std::string documento;
    std::string oculto;
  } casos[] = {
      {"XML: CDATA", "<Senha><![CDATA[x]]></Senha>", "<Senha>***</Senha>"},
      {"XML: a child element", "<senha><valor>x</valor></senha>", "<senha>***</senha>"},
      {"XML: after a comment", "<senha><!-- c -->x</senha>", "<senha>***</senha>"},
      {"XML: attributes", R"(<Cred usuario="u" senha="x"/>)", R"(<Cred usuario="u" senha="***"/>)"},
      {"XML: attribute of a secret element", R"(<Auth password="x"/>)",
       R"(<Auth password="***"/>)"},
      {"XML: prefixed attribute", R"(<a xmlns:w="urn:w" w:Token='x' id="1">u</a>)",
       R"(<a xmlns:w="urn:w" w:Token="***" id="1">u</a>)"},
      {"XML: escaped inside a SOAP element",
       "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
       "<nfseDadosMsg>&lt;Login&gt;&lt;Usuario&gt;u&lt;/Usuario&gt;&lt;Senha&gt;x&lt;/Senha&gt;"
       "&lt;/Login&gt;</nfseDadosMsg></soap:Body></soap:Envelope>",
       "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
       "<nfseDadosMsg>&lt;Login&gt;&lt;Usuario&gt;u&lt;/Usuario&gt;&lt;Senha&gt;***&lt;/"
       "Senha&gt;&lt;/Login&gt;</nfseDadosMsg></soap:Body></soap:Envelope>"},
      {"XML: a document in CDATA", "<dados><![CDATA[<a><senha>x</senha></a>]]></dados>",
       "<dados><![CDATA[<a><senha>***</senha></a>]]></dados>"},
      {"XML: a form in text", "<corpo>usuario=u&amp;senha=x</corpo>",
       "<corpo>usuario=u&amp;senha=***</corpo>"},
      {"XML: with its declaration, which names any encoding",
       "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<a>ação<senha>x</senha></a>",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>ação<senha>***</senha></a>"},
      {"XML: with its declaration, elements alone are not indented",
       "<?xml version=\"1.0\"?>\n<a><senha>x</senha><b>1</b></a>",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a><senha>***</senha><b>1</b></a>"},
      {"JSON: a key written with escapes", R"({"\u0073enha":"x"})", R"({"senha":"***"})"},
      {"JSON: XML in a string", R"({"xml":"<Senha>x</Senha>"})", R"({"xml":"<Senha>***</Senha>"})"},
      {"JSON: JSON in a string", R"({"dados":"{\"senha\":\"x\"}"})",
       R"({"dados":"{\"senha\":\"***\"}"})"},
      {"JSON: a form in a string", R"(["usuario=u&senha=x"])", R"(["usuario=u&senha=***"])"},
      {"form: pairs separated by ;", "usuario=u;senha=x", "usuario=u;senha=***"},
      {"form: XML in a value", "uf=SP&xml=%3CSenha%3Ex%3C%2FSenha%3E",
       "uf=SP&xml=%3CSenha%3E***%3C%2FSenha%3E"},
      {"form: XML in a value before another pair", "xml=%3CSenha%3Ex%3C%2FSenha%3E&uf=SP",
       "xml=%3CSenha%3E***%3C%2FSenha%3E&uf=SP"},
      {"form: multipart form-data",
       "--XyZ\r\nContent-Disposition: form-data; name=\"usuario\"\r\n\r\nu\r\n"
       "--XyZ\r\nContent-Disposition: form-data; name=\"senha\"\r\n\r\nx\r\n--XyZ--\r\n",
       "--XyZ\r\nContent-Disposition: form-data; name=\"usuario\"\r\n\r\nu\r\n"
       "--XyZ\r\nContent-Disposition: form-data; name=\"senha\"\r\n\r\n***\r\n--XyZ--\r\n"},
      {"form: multipart whose boundary holds a space",
       "--a b\r\nContent-Disposition: form-data; name=\"senha\"\r\n\r\nS3nh4\r\n--a b--",
       "--a b\r\nContent-Disposition: form-data; name=\"senha\"\r\n\r\n***\r\n--a b--"},
      {"form: multipart with a document in a part",
       "--b1\nContent-Disposition: form-data; filename=\"a.xml\"; name=arquivo\n"
       "Content-Type: text/xml\n\n<a><token>x</token></a>\n--b1--",
       "--b1\nContent-Disposition: form-data; filename=\"a.xml\"; name=arquivo\n"
       "Content-Type: text/xml\n\n<a><token>***</token></a>\n--b1--"},
      // Nothing secret: the document stays as written, blanks and quotes
      // included; an empty secret hides nothing.
      {"XML without a secret", "<a  b='1'>\r\n<senha/><c>x</c></a>",
       "<a  b='1'>\r\n<senha/><c>x</c></a>"},
      {"JSON without a secret", "{ \"uf\" : \"SP\", \"n\": 1.50 }",
       "{ \"uf\" : \"SP\", \"n\": 1.50 }"},
      // A field name is read quoted (blanks and all) or up to the next
      // blank or ";"; a file's name and an attribute that merely ends in
      // "name" name no field.
      {"multipart: how a part's field name is read",
       "--XyZ\r\nContent-Disposition: form-data; name=\"nova senha\"\r\n\r\nx\r\n"
       "--XyZ\r\nContent-Disposition: form-data; name=senha\r\n\r\nx\r\n"
       "--XyZ\r\nContent-Disposition: form-data; name=\"uf\"; filename=\"token.txt\"\r\n\r\nSP\r\n"
       "--XyZ\r\nContent-Disposition: form-data; name=\"\"; filename=senha.txt\r\n\r\nSP\r\n"
       "--XyZ\r\nContent-Disposition: form-data; aname=\"senha\"; name=\"uf\"\r\n\r\nSP\r\n"
       "--XyZ--\r\n",
       "--XyZ\r\nContent-Disposition: form-data; name=\"nova senha\"\r\n\r\n***\r\n"
       "--XyZ\r\nContent-Disposition: form-data; name=senha\r\n\r\n***\r\n"
       "--XyZ\r\nContent-Disposition: form-data; name=\"uf\"; filename=\"token.txt\"\r\n\r\nSP\r\n"
       "--XyZ\r\nContent-Disposition: form-data; name=\"\"; filename=senha.txt\r\n\r\nSP\r\n"
       "--XyZ\r\nContent-Disposition: form-data; aname=\"senha\"; name=\"uf\"\r\n\r\nSP\r\n"
       "--XyZ--\r\n"},
      {"XML: an undeclared prefix is no part of the name",
       "<a><token:Usuario>u</token:Usuario><senha>x</senha></a>",
       "<a><token:Usuario>u</token:Usuario><senha>***</senha></a>"},
      {"multipart: a line that merely starts as the boundary is part of the body",
       "--XyZ\r\nContent-Disposition: form-data; name=\"senha\"\r\n\r\nx\r\n--XyW\r\ny\r\n--XyZ--",
       "--XyZ\r\nContent-Disposition: form-data; name=\"senha\"\r\n\r\n***\r\n--XyZ--"},
      {"multipart cut short after a boundary",
       "--XyZ\r\nContent-Disposition: form-data; name=\"senha\"\r\n\r\nx\r\n--XyZ",
       "--XyZ\r\nContent-Disposition: form-data; name=\"senha\"\r\n\r\n***\r\n--XyZ"},
      {"multipart whose boundary is one character",
       "--a\r\nContent-Disposition: form-data; name=\"senha\"\r\n\r\nx\r\n--a--",
       "--a\r\nContent-Disposition: form-data; name=\"senha\"\r\n\r\n***\r\n--a--"},
      {"XML whose secret is already hidden", "<a  b='1'><senha>***</senha></a>",
       "<a  b='1'><senha>***</senha></a>"},
      {"XML whose secret attributes are empty or already hidden", "<a  senha='' token='***'/>",
       "<a  senha='' token='***'/>"},
      {"multipart without a secret",
       "--XyZ\r\nContent-Disposition: form-data; name=\"uf\"\r\n\r\nSP",
       "--XyZ\r\nContent-Disposition: form-data; name=\"uf\"\r\n\r\nSP"},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(OcultaSegredosDocumento(caso.documento), caso.oculto) << caso.forma;
}

// A document that does not read as XML, JSON or a form (a fragment, text cut
// short) still hides every value of a secret name, read as written.
TEST(OcultaSegredos, ADocumentThatDoesNotReadIsMaskedAsWritten) {
  const struct {
    const char* documento;
    const char* oculto;
  } casos[] = {
      {"<senha><![CDATA[x]]></senha><b>y</b>", "<senha>***</senha><b>y</b>"},
      {"<senha><senha>x</senha>y</senha>z<b>", "<senha>***</senha>z<b>"},
      // An empty element or a tag cut short of the same name opens nothing;
      // a stray "<" hides no tag after it; a longer name is another.
      {"<senha><senha/>x</senha>y<b>", "<senha>***</senha>y<b>"},
      {"<senha>x<senha </senha y", "<senha>***</senha y"},
      {"<senha>a<<senha>b</senha>c</senha>d<b>", "<senha>***</senha>d<b>"},
      {"<senha>a<senhas>b</senha>c</senhas>d<b>", "<senha>***</senha>c</senhas>d<b>"},
      // A closing tag cut short closes nothing, even with a line break after
      // the text (here a multipart part's).
      {"--XyZ\r\nContent-Disposition: form-data; name=\"xml\"\r\n\r\n<senha>x</senha\r\n--XyZ--",
       "--XyZ\r\nContent-Disposition: form-data; name=\"xml\"\r\n\r\n<senha>***\r\n--XyZ--"},
      {"<a><Cred usuario='u' senha = 'x' /><b>", "<a><Cred usuario='u' senha = '***' /><b>"},
      {"<a password=\"cortado", "<a password=\"***"},
      {"<a senha=\"\" uf=\"SP\" token=x><b>", "<a senha=\"\" uf=\"SP\" token=***><b>"},
      {"<a><b>1</b><senha>x", "<a><b>1</b><senha>***"},
      // A comment or an instruction cut short has no attributes.
      {"<a>1</a><!-- senha=x", "<a>1</a><!-- senha=x"},
      {"<a>1</a><?pi senha=x", "<a>1</a><?pi senha=x"},
      {R"({"\u0073enha":"x","uf":)", R"({"\u0073enha":"***","uf":)"},
      {R"({"a":"senha","b":1,)", R"({"a":"senha","b":1,)"},  // a value is no key
      {"--XyZ\r\nContent-Disposition: form-data; name=\"senha\"\r\n\r\ncortad",
       "--XyZ\r\nContent-Disposition: form-data; name=\"senha\"\r\n\r\n***"},
      {"--XyZ\r\nContent-Disposition: form-data; name=\"senha\"\r\n\r\n",
       "--XyZ\r\nContent-Disposition: form-data; name=\"senha\"\r\n\r\n"},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(OcultaSegredosDocumento(caso.documento), caso.oculto) << caso.documento;
}

// Entities are neither expanded nor loaded (a file or the network could
// otherwise reach the log), and a document that does not read says nothing
// on standard error.
TEST(OcultaSegredos, EntitiesAreNeitherExpandedNorLoadedAndNothingIsPrinted) {
  const struct {
    const char* caso;
    std::string documento;
    std::string oculto;
  } casos[] = {
      {"external entity",
       "<!DOCTYPE r [<!ENTITY xxe SYSTEM \"file:///etc/passwd\">]><r><a>&xxe;</a>"
       "<senha>x</senha></r>",
       "<!DOCTYPE r [\n<!ENTITY xxe SYSTEM \"file:///etc/passwd\">\n]>\n<r><a>&xxe;</a>"
       "<senha>***</senha></r>"},
      {"external DTD", "<!DOCTYPE r SYSTEM \"http://127.0.0.1:1/r.dtd\"><r><senha>x</senha></r>",
       "<!DOCTYPE r SYSTEM \"http://127.0.0.1:1/r.dtd\">\n<r><senha>***</senha></r>"},
      {"internal entity", "<!DOCTYPE r [<!ENTITY e \"valor\">]><r><a>&e;</a><token>x</token></r>",
       "<!DOCTYPE r [\n<!ENTITY e \"valor\">\n]>\n<r><a>&e;</a><token>***</token></r>"},
      {"undeclared entity: read as written", "<r>&e;<senha>x</senha></r>",
       "<r>&e;<senha>***</senha></r>"},
  };
  for (const auto& caso : casos) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(OcultaSegredosDocumento(caso.documento), caso.oculto) << caso.caso;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << caso.caso;
  }
}

// A deep document costs no more than a bounded walk: XML and JSON nested past
// their bounds are masked as written; a document carried in documents eight
// levels deep is still read, one deeper is hidden whole.
TEST(OcultaSegredos, ADeepDocumentIsBounded) {
  const auto repete = [](const std::string& pTexto, int pVezes) {
    std::string texto;
    for (int i = 0; i < pVezes; ++i) texto += pTexto;
    return texto;
  };
  EXPECT_EQ(
      OcultaSegredosDocumento(repete("<a>", 100000) + "<senha>x</senha>" + repete("</a>", 100000)),
      repete("<a>", 100000) + "<senha>***</senha>" + repete("</a>", 100000));
  EXPECT_EQ(OcultaSegredosDocumento(repete("[", 100000) + R"({"senha":"x"})" + repete("]", 100000)),
            repete("[", 100000) + R"({"senha":"***"})" + repete("]", 100000));
  // The JSON string "<d>" + the text, its quotes and backslashes escaped.
  const auto emJSON = [](const std::string& pTexto) {
    return nlohmann::json::array({pTexto}).dump();
  };
  std::string documento = R"({"senha":"x","uf":"SP"})";
  std::string oculto = R"({"senha":"***","uf":"SP"})";
  for (int nivel = 1; nivel <= 8; ++nivel) {
    documento = emJSON(documento);
    oculto = emJSON(oculto);
  }
  EXPECT_EQ(OcultaSegredosDocumento(documento), oculto);
  EXPECT_EQ(OcultaSegredosDocumento(emJSON(documento)),
            emJSON(emJSON(emJSON(emJSON(emJSON(emJSON(emJSON(emJSON(emJSON("***"))))))))));
  // A form carried as the value "d" of a form: each level counts as one.
  const auto emForm = [](const std::string& pTexto) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string texto = "d=";
    for (const char c : pTexto) {
      const auto byte = static_cast<unsigned char>(c);
      if (std::isalnum(byte) || std::string_view("-._~*").find(c) != std::string_view::npos) {
        texto += c;
      } else {
        texto += '%';
        texto += kHex[byte >> 4];
        texto += kHex[byte & 15];
      }
    }
    return texto;
  };
  std::string form = "senha=x&uf=SP";
  std::string formOculto = "senha=***&uf=SP";
  for (int nivel = 1; nivel <= 8; ++nivel) {
    form = emForm(form);
    formOculto = emForm(formOculto);
  }
  EXPECT_EQ(OcultaSegredosDocumento(form), formOculto);
  std::string formFundo = "***";
  for (int nivel = 1; nivel <= 9; ++nivel) formFundo = emForm(formFundo);
  EXPECT_EQ(OcultaSegredosDocumento(emForm(form)), formFundo);
  // An XML carried escaped in an element's text: each level counts as one.
  const auto emXML = [](const std::string& pTexto) {
    std::string texto = "<d>";
    for (const char c : pTexto) {
      if (c == '<')
        texto += "&lt;";
      else if (c == '>')
        texto += "&gt;";
      else if (c == '&')
        texto += "&amp;";
      else
        texto += c;
    }
    return texto + "</d>";
  };
  std::string xml = "<senha>x</senha>";
  std::string xmlOculto = "<senha>***</senha>";
  std::string xmlFundo = "***";
  for (int nivel = 1; nivel <= 8; ++nivel) {
    xml = emXML(xml);
    xmlOculto = emXML(xmlOculto);
    xmlFundo = emXML(xmlFundo);
  }
  EXPECT_EQ(OcultaSegredosDocumento(xml), xmlOculto);
  EXPECT_EQ(OcultaSegredosDocumento(emXML(xml)), emXML(xmlFundo));
  // A URL's query is such a form.
  EXPECT_EQ(OcultaSegredosURL("http://h/?" + form), "http://h/?" + formOculto);
  EXPECT_EQ(OcultaSegredosURL("http://h/?" + emForm(form)), "http://h/?" + formFundo);
  // A multipart part without headers is a document carried in the form.
  std::string multipart = "--XyZ\r\nsenha=x&uf=SP\r\n--XyZ--";
  std::string multipartOculto = "--XyZ\r\nsenha=***&uf=SP\r\n--XyZ--";
  std::string multipartFundo = "--XyZ\r\n***--XyZ--";
  for (int nivel = 1; nivel <= 7; ++nivel) {
    multipart = emForm(multipart);
    multipartOculto = emForm(multipartOculto);
    multipartFundo = emForm(multipartFundo);
  }
  EXPECT_EQ(OcultaSegredosDocumento(multipart), multipartOculto);
  EXPECT_EQ(OcultaSegredosDocumento(emForm(multipart)), emForm(multipartFundo));
  // JSON 256 values deep is read by its structure (and written again
  // compact); one value deeper is masked as written.
  EXPECT_EQ(OcultaSegredosDocumento(repete("[", 255) + R"({"senha": 1 })" + repete("]", 255)),
            repete("[", 255) + R"({"senha":"***"})" + repete("]", 255));
  EXPECT_EQ(OcultaSegredosDocumento(repete("[", 256) + R"({"senha": 1 })" + repete("]", 256)),
            repete("[", 256) + R"({"senha": "***" })" + repete("]", 256));
}

// Up to 4 MiB a document is read by its structure (and written again when it
// held a secret, here with its quotes as XML writes them); a larger one is
// masked as written.
TEST(OcultaSegredos, DocumentsUpTo4MiBAreReadByTheirStructure) {
  const std::string inicio = "<r x='1'><senha>s</senha>";
  const std::string fim = "</r>";
  for (const size_t tamanho : {size_t{4 * 1024 * 1024}, size_t{4 * 1024 * 1024 + 1}}) {
    SCOPED_TRACE(tamanho);
    const std::string recheio(tamanho - inicio.size() - fim.size(), 'a');
    const std::string oculto = OcultaSegredosDocumento(inicio + recheio + fim);
    const std::string esperado = tamanho == 4 * 1024 * 1024 ? "<r x=\"1\"><senha>***</senha>"
                                                            : "<r x='1'><senha>***</senha>";
    EXPECT_EQ(oculto, esperado + recheio + fim);
  }
}

}  // namespace
}  // namespace marvex
