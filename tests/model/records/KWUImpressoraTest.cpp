// Printers: defaults and published properties.

#include "model/records/KWUImpressora.h"

#include <gtest/gtest.h>

#include "common/KWUJSONUtil.h"

namespace marvex {
namespace {

TEST(TImpressora, StartsActiveInMillimetres) {
  const TImpressora impressora;
  EXPECT_EQ(impressora.Chave(), "");
  EXPECT_EQ(impressora.Nome, "");
  EXPECT_TRUE(impressora.Ativo);
  EXPECT_EQ(impressora.Unidade, TEnumUnidadeImpressora::TEnumUnidadeImpressora_Milimetros);
  EXPECT_EQ(impressora.Tipo, TEnumTipoComunicacaoImpressora::TEnumTipoComunicacaoImpressora_Normal);
  EXPECT_EQ(impressora.DPI, TEnumDPIImpressora::TEnumDPIImpressora_203);
  EXPECT_EQ(impressora.Velocidade, 0);
  EXPECT_EQ(impressora.Temperatura, 0);
  EXPECT_EQ(TImpressora(" CHECKOUT:ESCOLHA ").Chave(), "");
  EXPECT_EQ(TImpressora(" Zebra ").Chave(), " Zebra ");
}

TEST(TImpressora, PublishesItsPropertiesThenItsKey) {
  TImpressora impressora("P1");
  impressora.Nome = "Zebra";
  impressora.Tipo = TEnumTipoComunicacaoImpressora::TEnumTipoComunicacaoImpressora_ZPLII;
  impressora.Porta = "USB001";
  impressora.Velocidade = 4;
  impressora.DPI = TEnumDPIImpressora::TEnumDPIImpressora_300;
  EXPECT_EQ(ToJSONString(TJSONUtil::ToJSONObject(impressora)),
            R"({"Nome":"Zebra","Tipo":"TEnumTipoComunicacaoImpressora_ZPLII","Porta":"USB001",)"
            R"("Velocidade":4,"Temperatura":0,"DPI":"TEnumDPIImpressora_300",)"
            R"("Unidade":"TEnumUnidadeImpressora_Milimetros","Ativo":true,"Chave":"P1"})");
}

}  // namespace
}  // namespace marvex
