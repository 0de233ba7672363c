/*
 * Builds three sample request bodies as plain strings, assembled by concatenation on every call,
 * so each call returns a fresh copy. AmostraNFe writes one fixed header, one block per item, fixed
 * totals and a signature made of repeated filler blocks. AmostraSOAPNFe wraps that same document,
 * unchanged, in an envelope. AmostraSOAPNFSe is built on its own: it repeats an escaped RPS block
 * twenty times and splices the given password into an escaped login. The NF-e's size grows with
 * the item count, while the NFS-e's size depends only on the password's length.
 */
#pragma once
// Requests as the fiscal web services receive them, for the masking's tests
// and its measurements: a signed NF-e 4.00 of many items, the SOAP 1.2
// envelope that sends it to NFeAutorizacao4, and an NFS-e SOAP request that
// carries its payload escaped with the city's login inside.

#include <string>

namespace marvex::testing {

// A signed NF-e with `pItens` items (44-digit access key 3524...; nothing
// secret in it: support reads all of it).
inline std::string AmostraNFe(int pItens = 40) {
  // The key is used three times: in the Id attribute of infNFe, in the infCpl text and in the
  // signature's Reference URI. Because all three come from this one variable, the "#NFe…"
  // reference always names the Id that infNFe carries.
  const std::string chave = "35240512345678000195550010000012341123456789";
  // The issuer, the recipient and their addresses are fixed text. Only the item blocks that follow
  // vary with pItens.
  std::string nfe =
      "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"4.00\" Id=\"NFe" + chave +
      "\"><ide><cUF>35</cUF><cNF>12345678</cNF><natOp>VENDA DE MERCADORIA</natOp><mod>55</mod>"
      "<serie>1</serie><nNF>1234</nNF><dhEmi>2024-05-10T10:15:00-03:00</dhEmi>"
      "<dhSaiEnt>2024-05-10T10:15:00-03:00</dhSaiEnt><tpNF>1</tpNF><idDest>1</idDest>"
      "<cMunFG>3550308</cMunFG><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>9</cDV><tpAmb>2</tpAmb>"
      "<finNFe>1</finNFe><indFinal>1</indFinal><indPres>1</indPres><procEmi>0</procEmi>"
      "<verProc>Kelvor 1.0</verProc></ide><emit><CNPJ>12345678000195</CNPJ>"
      "<xNome>MARVEX COMERCIO DE TESTES LTDA</xNome><xFant>MARVEX</xFant><enderEmit>"
      "<xLgr>RUA DAS ACACIAS</xLgr><nro>100</nro><xBairro>CENTRO</xBairro><cMun>3550308</cMun>"
      "<xMun>SAO PAULO</xMun><UF>SP</UF><CEP>01001000</CEP><cPais>1058</cPais><xPais>BRASIL</xPais>"
      "<fone>1133334444</fone></enderEmit><IE>111222333444</IE><CRT>3</CRT></emit><dest>"
      "<CPF>12345678909</CPF><xNome>NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"
      "</xNome><enderDest><xLgr>AVENIDA PAULISTA</xLgr><nro>1000</nro><xCpl>CONJ 12</xCpl>"
      "<xBairro>BELA VISTA</xBairro><cMun>3550308</cMun><xMun>SAO PAULO</xMun><UF>SP</UF>"
      "<CEP>01310100</CEP><cPais>1058</cPais><xPais>BRASIL</xPais></enderDest>"
      "<indIEDest>9</indIEDest><email>cliente@example.com.br</email></dest>";
  // Writes one det per item, numbered from 1. When pItens is 0 or negative, the loop never runs
  // and the document has no det at all.
  for (int i = 1; i <= pItens; ++i) {
    const std::string n = std::to_string(i);
    // The item number goes into nItem, cProd and xProd, so each block differs from the others.
    // Every other value is the same for each item: 10.00 of product, 1.80 of ICMS, 0.17 of PIS,
    // 0.76 of COFINS and 3.45 of vTotTrib.
    nfe += "<det nItem=\"" + n + "\"><prod><cProd>" + n +
           "</cProd><cEAN>SEM GTIN</cEAN>"
           "<xProd>PRODUTO DE TESTE NUMERO " +
           n +
           " COM DESCRICAO LONGA</xProd><NCM>84713012</NCM>"
           "<CFOP>5102</CFOP><uCom>UN</uCom><qCom>1.0000</qCom><vUnCom>10.0000000000</vUnCom>"
           "<vProd>10.00</vProd><cEANTrib>SEM GTIN</cEANTrib><uTrib>UN</uTrib><qTrib>1.0000</qTrib>"
           "<vUnTrib>10.0000000000</vUnTrib><indTot>1</indTot></prod><imposto><vTotTrib>3.45"
           "</vTotTrib><ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>10.00</vBC>"
           "<pICMS>18.00</pICMS><vICMS>1.80</vICMS></ICMS00></ICMS><PIS><PISAliq><CST>01</CST>"
           "<vBC>10.00</vBC><pPIS>1.65</pPIS><vPIS>0.17</vPIS></PISAliq></PIS><COFINS><COFINSAliq>"
           "<CST>01</CST><vBC>10.00</vBC><pCOFINS>7.60</pCOFINS><vCOFINS>0.76</vCOFINS>"
           "</COFINSAliq></COFINS></imposto></det>";
  }
  // The totals are fixed text and are not computed from pItens. They equal the items' sums for 40
  // items: 40 × 10.00 = 400.00, 40 × 1.80 = 72.00, 40 × 0.17 = 6.80, 40 × 0.76 = 30.40 and 40 ×
  // 3.45 = 138.00.
  nfe +=
      "<total><ICMSTot><vBC>400.00</vBC><vICMS>72.00</vICMS><vICMSDeson>0.00</vICMSDeson>"
      "<vFCP>0.00</vFCP><vBCST>0.00</vBCST><vST>0.00</vST><vFCPST>0.00</vFCPST>"
      "<vFCPSTRet>0.00</vFCPSTRet><vProd>400.00</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg>"
      "<vDesc>0.00</vDesc><vII>0.00</vII><vIPI>0.00</vIPI><vIPIDevol>0.00</vIPIDevol>"
      "<vPIS>6.80</vPIS><vCOFINS>30.40</vCOFINS><vOutro>0.00</vOutro><vNF>400.00</vNF>"
      "<vTotTrib>138.00</vTotTrib></ICMSTot></total><transp><modFrete>9</modFrete></transp>"
      "<pag><detPag><indPag>0</indPag><tPag>03</tPag><vPag>400.00</vPag><card><tpIntegra>2"
      "</tpIntegra><CNPJ>01425787000104</CNPJ><tBand>01</tBand><cAut>123456</cAut></card>"
      "</detPag></pag><infAdic><infCpl>Documento emitido por ME ou EPP optante pelo Simples "
      "Nacional. Chave de acesso " +
      chave +
      ".</infCpl></infAdic><infRespTec>"
      "<CNPJ>12345678000195</CNPJ><xContato>Suporte Marvex</xContato>"
      "<email>suporte@example.com.br</email><fone>1133334444</fone></infRespTec></infNFe>"
      "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
      "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
      "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/>"
      "<Reference URI=\"#NFe" +
      chave +
      "\"><Transforms>"
      "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
      "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms>"
      "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/>"
      "<DigestValue>q1Zs9Dt0bW4y2v8Jq3m5E0vW8xk=</DigestValue></Reference></SignedInfo>"
      "<SignatureValue>";
  // The signature value is one fixed block written five times, then closed with "==".
  for (int i = 0; i < 5; ++i)
    nfe += "Yq8sL2mN4pQ7rT1vW3xZ5aB7cD9eF0gH2iJ4kL6mN8oP0qR2sT4uV6wX8yZ0a";
  nfe += "==</SignatureValue><KeyInfo><X509Data><X509Certificate>";
  // The certificate is one fixed block written thirty times. Together with the signature value,
  // this gives the Signature element the same length whatever pItens is.
  for (int i = 0; i < 30; ++i)
    nfe += "MIIHdTCCBV2gAwIBAgIIYf3b0bqk9aEwDQYJKoZIhvcNAQELBQAwdjELMAkGA1";
  nfe += "</X509Certificate></X509Data></KeyInfo></Signature></NFe>";
  return nfe;
}

// The SOAP 1.2 request of NFeAutorizacao4 that carries the NF-e.
inline std::string AmostraSOAPNFe(int pItens = 40) {
  // The NF-e from AmostraNFe goes whole inside enviNFe, after idLote and indSinc, and pItens is
  // passed through unchanged. Only the envelope's text is added around the document.
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap12:Envelope "
         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
         "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
         "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"><soap12:Body>"
         "<nfeDadosMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeAutorizacao4\">"
         "<enviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><idLote>1</idLote>"
         "<indSinc>1</indSinc>" +
         AmostraNFe(pItens) + "</enviNFe></nfeDadosMsg></soap12:Body></soap12:Envelope>";
}

// An NFS-e request whose payload goes escaped in a SOAP element, the city's
// login in it, the password `pSenha`.
inline std::string AmostraSOAPNFSe(const std::string& pSenha) {
  // Builds twenty RPS blocks whose Id and Numero run from 1 to 20. Their markup is escaped with
  // &lt; and &gt;, while the attribute quotes stay raw.
  std::string rps;
  for (int i = 1; i <= 20; ++i)
    rps += "&lt;Rps&gt;&lt;InfRps Id=\"R" + std::to_string(i) + "\"&gt;&lt;Numero&gt;" +
           std::to_string(i) +
           "&lt;/Numero&gt;&lt;Servico&gt;&lt;ValorServicos&gt;100.00&lt;/ValorServicos&gt;"
           "&lt;Discriminacao&gt;Consultoria em sistemas fiscais&lt;/Discriminacao&gt;"
           "&lt;/Servico&gt;&lt;/InfRps&gt;&lt;/Rps&gt;";
  // The header in nfseCabecMsg and the payload in nfseDadosMsg are both escaped markup. pSenha
  // goes between the escaped Senha tags as given, without escaping, so whatever characters it
  // holds reach the body unchanged.
  return "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
         "<RecepcionarLoteRps><nfseCabecMsg>&lt;cabecalho versao=\"2.04\"&gt;&lt;versaoDados&gt;"
         "2.04&lt;/versaoDados&gt;&lt;/cabecalho&gt;</nfseCabecMsg><nfseDadosMsg>"
         "&lt;EnviarLoteRpsEnvio&gt;&lt;Login&gt;&lt;Usuario&gt;fiscal&lt;/"
         "Usuario&gt;&lt;Senha&gt;" +
         pSenha + "&lt;/Senha&gt;&lt;/Login&gt;&lt;LoteRps&gt;" + rps +
         "&lt;/LoteRps&gt;&lt;/EnviarLoteRpsEnvio&gt;</nfseDadosMsg></RecepcionarLoteRps>"
         "</soap:Body></soap:Envelope>";
}

}  // namespace marvex::testing
