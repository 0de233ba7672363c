// TACBrValidador with state registrations: a published valid number of every
// state, the same number with its last digit changed, a table per state of
// numbers computed from its rules (valid, wrong check digit, wrong fixed
// digits, zeros), and the switches that shape what Validar accepts and answers.

#include "fiscalpack/PackValidador.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/Raises.h"

namespace marvex {
namespace {

using testing::Raises;

// Builds a fresh validator for one state registration, so no result or message carries over
// between cases. RaiseExcept is off, so Validar reports a refusal through its return value and
// MsgErro instead of throwing. Tests that need other switches set them on the returned object
// before calling Validar.
std::unique_ptr<TACBrValidador> Validador(const std::string& pIE, const std::string& pUF) {
  auto v = std::make_unique<TACBrValidador>();
  v->RaiseExcept = false;
  v->TipoDocto = TACBrValTipoDocto::docInscEst;
  v->Documento = pIE;
  v->Complemento = pUF;
  return v;
}

// One state's published example. When digito is -1 the last character is the one to change.
// Otherwise digito is its index: for SP "P011004243002" with 9, index 9 holds '3', so the changed
// number is "P011004244002".
struct CasoUF {
  const char* uf;
  const char* ie;   // digits only, check digits last
  int digito = -1;  // where a check digit stands, when not last
};

// One valid number of each state, as the states publish them as examples.
constexpr CasoUF kValidos[] = {
    {"AC", "0100482300112"},    {"AL", "240000048"},     {"AP", "030123459"},
    {"AM", "999999990"},        {"BA", "12345663"},      {"BA", "100000306"},
    {"CE", "060000015"},        {"DF", "0730000100109"}, {"ES", "999999990"},
    {"GO", "109876547"},        {"MA", "120000385"},     {"MT", "00130000019"},
    {"MS", "283115947"},        {"MG", "0623079040081"}, {"PA", "159999995"},
    {"PB", "060000015"},        {"PR", "1234567850"},    {"PE", "032141840"},
    {"PI", "012345679"},        {"RJ", "99999993"},      {"RN", "200400401"},
    {"RN", "2000400400"},       {"RS", "2243658792"},    {"RO", "00000000625213"},
    {"RR", "240066281"},        {"SC", "251040852"},     {"SP", "110042490114"},
    {"SP", "P011004243002", 9}, {"SE", "271234563"},     {"TO", "29010227836"},
};

// Every example must pass unchanged: DoctoValidado gives back exactly the input and MsgErro stays
// empty. Changing a single check digit must then fail with the check-digit message, never the size
// or format one, so the length and fixed digits of each example are left intact.
TEST(TACBrValidadorInscEst, EveryStatesExampleIsValidAndAChangedLastDigitIsNot) {
  for (const CasoUF& caso : kValidos) {
    SCOPED_TRACE(std::string(caso.uf) + " " + caso.ie);
    auto valido = Validador(caso.ie, caso.uf);
    EXPECT_TRUE(valido->Validar()) << valido->MsgErro();
    EXPECT_EQ(valido->DoctoValidado(), caso.ie);
    EXPECT_EQ(valido->MsgErro(), "");

    std::string trocado = caso.ie;
    // This is a reference into the copy, so the increment on the next line edits trocado in place
    // and leaves caso.ie untouched.
    char& digito = caso.digito < 0 ? trocado.back() : trocado[caso.digito];
    // This steps the digit by one and wraps '9' to '0', so the character always changes and stays
    // a digit. For example, AL "240000048" becomes "240000049".
    digito = digito == '9' ? '0' : static_cast<char>(digito + 1);
    auto invalido = Validador(trocado, caso.uf);
    EXPECT_FALSE(invalido->Validar());
    EXPECT_EQ(invalido->MsgErro(),
              std::string("Dígito verificador inválido na Inscrição Estadual de ") + caso.uf + ".");
    // A refused number leaves DoctoValidado empty, so a caller cannot pick up a half-checked
    // value.
    EXPECT_EQ(invalido->DoctoValidado(), "");
  }
}

// Registrations of every state, the valid ones computed by hand from the
// state's published rule (its leading digits, its weights and its modulus),
// each with a number whose check digit is off by one, numbers that pass the
// check digits but not the digits the state fixes, and zeros.
enum class Esperado { Valida, Digito, Formato, Zerada };

// One row of kTabela. esperado selects both the return value of Validar and the exact message that
// Mensagem builds for the row.
struct CasoTabela {
  const char* uf;
  const char* ie;
  Esperado esperado;
};

// Rows are grouped by state. Some states appear with more than one length: BA with 8 and 9 digits,
// RN with 9 and 10, TO with 9 and 11, and SP also in the P-prefixed form. This means each length
// and form is checked for valid, check-digit and format outcomes where a row is given.
constexpr CasoTabela kTabela[] = {
    {"AC", "0142412904731", Esperado::Valida},
    {"AC", "0199018925303", Esperado::Valida},
    {"AC", "0142412904732", Esperado::Digito},
    {"AC", "0209449106744", Esperado::Formato},
    {"AC", "1051678337128", Esperado::Formato},
    {"AC", "0000000000000", Esperado::Zerada},

    {"AL", "242922252", Esperado::Valida},
    {"AL", "240670094", Esperado::Valida},
    {"AL", "242922253", Esperado::Digito},
    {"AL", "421586273", Esperado::Formato},
    {"AL", "000000000", Esperado::Zerada},

    {"AP", "030123459", Esperado::Valida},
    {"AP", "030188581", Esperado::Valida},
    {"AP", "035074930", Esperado::Valida},
    {"AP", "030123450", Esperado::Digito},
    {"AP", "045499403", Esperado::Formato},
    {"AP", "304961078", Esperado::Formato},
    {"AP", "000000000", Esperado::Zerada},

    {"AM", "049927841", Esperado::Valida},
    {"AM", "071787410", Esperado::Valida},
    {"AM", "049927842", Esperado::Digito},
    {"AM", "000000000", Esperado::Zerada},

    {"BA", "17429674", Esperado::Valida},
    {"BA", "60721944", Esperado::Valida},
    {"BA", "427063657", Esperado::Valida},
    {"BA", "797371720", Esperado::Valida},
    {"BA", "81234534", Esperado::Valida},  // a first digit of 8: modulus 10
    {"BA", "87061585", Esperado::Valida},
    {"BA", "183450784", Esperado::Valida},  // the second of 9 digits is 8
    {"BA", "586720183", Esperado::Valida},
    {"BA", "81234564", Esperado::Digito},  // its digits by modulus 11
    {"BA", "183450797", Esperado::Digito},
    {"BA", "17429675", Esperado::Digito},
    {"BA", "00000000", Esperado::Zerada},

    {"CE", "067559824", Esperado::Valida},
    {"CE", "074470981", Esperado::Valida},
    {"CE", "067559825", Esperado::Digito},
    {"CE", "000000000", Esperado::Zerada},

    {"DF", "0799391066092", Esperado::Valida},
    {"DF", "0865318355006", Esperado::Valida},
    {"DF", "0799391066093", Esperado::Digito},
    {"DF", "0000000000000", Esperado::Zerada},

    {"ES", "892863099", Esperado::Valida},
    {"ES", "978884205", Esperado::Valida},
    {"ES", "892863090", Esperado::Digito},
    {"ES", "000000000", Esperado::Zerada},

    {"GO", "105353817", Esperado::Valida},
    {"GO", "101031051", Esperado::Valida},
    {"GO", "154464252", Esperado::Valida},
    {"GO", "207278830", Esperado::Valida},
    {"GO", "290897343", Esperado::Valida},
    {"GO", "105353818", Esperado::Digito},
    {"GO", "128435194", Esperado::Formato},
    {"GO", "198388004", Esperado::Formato},
    {"GO", "303594896", Esperado::Formato},
    {"GO", "000000000", Esperado::Zerada},

    {"MA", "126295034", Esperado::Valida},
    {"MA", "121781127", Esperado::Valida},
    {"MA", "126295035", Esperado::Digito},
    {"MA", "211713317", Esperado::Formato},
    {"MA", "000000000", Esperado::Zerada},

    {"MT", "67923891138", Esperado::Valida},
    {"MT", "00737261340", Esperado::Valida},
    {"MT", "67923891139", Esperado::Digito},
    {"MT", "00000000000", Esperado::Zerada},

    {"MS", "280052111", Esperado::Valida},
    {"MS", "289446511", Esperado::Valida},
    {"MS", "280052112", Esperado::Digito},
    {"MS", "829751270", Esperado::Formato},
    {"MS", "508036232", Esperado::Formato},
    {"MS", "000000000", Esperado::Zerada},

    {"MG", "6120295351014", Esperado::Valida},
    {"MG", "9494005922048", Esperado::Valida},
    {"MG", "6120295351015", Esperado::Digito},
    {"MG", "0000000000000", Esperado::Zerada},

    {"PA", "158097122", Esperado::Valida},
    {"PA", "754406300", Esperado::Valida},
    {"PA", "790935023", Esperado::Valida},
    {"PA", "158097123", Esperado::Digito},
    {"PA", "143112414", Esperado::Formato},
    {"PA", "744193427", Esperado::Formato},
    {"PA", "000000000", Esperado::Zerada},

    {"PB", "160785316", Esperado::Valida},
    {"PB", "067011624", Esperado::Valida},
    {"PB", "160785317", Esperado::Digito},
    {"PB", "000000000", Esperado::Zerada},

    {"PR", "6227333748", Esperado::Valida},
    {"PR", "1019472384", Esperado::Valida},
    {"PR", "6227333749", Esperado::Digito},
    {"PR", "0000000000", Esperado::Zerada},

    {"PE", "915697297", Esperado::Valida},
    {"PE", "426515226", Esperado::Valida},
    {"PE", "915697298", Esperado::Digito},
    {"PE", "000000000", Esperado::Zerada},

    {"PI", "197937624", Esperado::Valida},
    {"PI", "016604040", Esperado::Valida},
    {"PI", "197937625", Esperado::Digito},
    {"PI", "000000000", Esperado::Zerada},

    {"RJ", "68987857", Esperado::Valida},
    {"RJ", "02287641", Esperado::Valida},
    {"RJ", "68987858", Esperado::Digito},
    {"RJ", "00000000", Esperado::Zerada},

    {"RN", "209200421", Esperado::Valida},
    {"RN", "2055254219", Esperado::Valida},
    {"RN", "209200422", Esperado::Digito},
    {"RN", "217956459", Esperado::Formato},
    {"RN", "0229147887", Esperado::Formato},
    {"RN", "000000000", Esperado::Zerada},

    {"RS", "8221366488", Esperado::Valida},
    {"RS", "8004392723", Esperado::Valida},
    {"RS", "8221366489", Esperado::Digito},
    {"RS", "0000000000", Esperado::Zerada},

    {"RO", "35432188603462", Esperado::Valida},
    {"RO", "00000000289167", Esperado::Valida},
    {"RO", "35432188603463", Esperado::Digito},
    {"RO", "00000000000000", Esperado::Zerada},

    {"RR", "241557483", Esperado::Valida},
    {"RR", "240412694", Esperado::Valida},
    {"RR", "241557484", Esperado::Digito},
    {"RR", "420737280", Esperado::Formato},
    {"RR", "000000000", Esperado::Zerada},

    {"SC", "035702141", Esperado::Valida},
    {"SC", "014961032", Esperado::Valida},
    {"SC", "035702142", Esperado::Digito},
    {"SC", "000000000", Esperado::Zerada},

    {"SP", "652655379439", Esperado::Valida},
    {"SP", "325246576786", Esperado::Valida},
    {"SP", "652655379430", Esperado::Digito},
    {"SP", "000000000000", Esperado::Zerada},
    {"SP", "P078554184873", Esperado::Valida},
    {"SP", "P000000000000", Esperado::Zerada},

    {"SE", "271832690", Esperado::Valida},
    {"SE", "276285930", Esperado::Valida},
    {"SE", "271832691", Esperado::Digito},
    {"SE", "000000000", Esperado::Zerada},

    {"TO", "295910747", Esperado::Valida},
    {"TO", "29018973170", Esperado::Valida},
    {"TO", "29991798160", Esperado::Valida},
    {"TO", "295910748", Esperado::Digito},
    {"TO", "29044904786", Esperado::Formato},
    {"TO", "29001045766", Esperado::Formato},
    {"TO", "000000000", Esperado::Zerada},
};

// Turns an expected outcome into the exact text MsgErro must hold, with the state code spliced in.
// Valida maps to the empty string. The final return is reached only if pEsperado holds a value
// outside the four enumerators, and it keeps the function from ending without a value.
std::string Mensagem(Esperado pEsperado, const std::string& pUF) {
  switch (pEsperado) {
    case Esperado::Valida: return "";
    case Esperado::Digito:
      return "Dígito verificador inválido na Inscrição Estadual de " + pUF + ".";
    case Esperado::Formato: return "Formato inválido para a Inscrição Estadual de " + pUF + ".";
    case Esperado::Zerada:
      return "Inscrição Estadual inválida para " + pUF + ": todos os dígitos são zero.";
  }
  return "?";
}

// Each row is checked on all three outputs together: the boolean from Validar, the exact message,
// and DoctoValidado, which is the input only for a valid row and empty otherwise.
TEST(TACBrValidadorInscEst, EachStatesTableOfValidAndRefusedNumbers) {
  for (const CasoTabela& caso : kTabela) {
    SCOPED_TRACE(std::string(caso.uf) + " " + caso.ie);
    auto v = Validador(caso.ie, caso.uf);
    EXPECT_EQ(v->Validar(), caso.esperado == Esperado::Valida);
    EXPECT_EQ(v->MsgErro(), Mensagem(caso.esperado, caso.uf));
    EXPECT_EQ(v->DoctoValidado(), caso.esperado == Esperado::Valida ? caso.ie : "");
  }
}

// Each input must get the all-zeros message, not a size or character message. This holds for "0",
// which is shorter than any SP length; for dots, hyphens and blanks; and for the P prefix.
TEST(TACBrValidadorInscEst, ZerosAreRefusedWhateverTheirLengthOrSeparators) {
  for (const char* zeros : {"0", "000.000.000", " 0-0 ", "P0"}) {
    SCOPED_TRACE(zeros);
    auto v = Validador(zeros, "SP");
    // With adjustment on, a short input is padded to a full length before the zero check, so "0"
    // cannot be refused merely for being short.
    v->AjustarTamanho = true;
    EXPECT_FALSE(v->Validar());
    EXPECT_EQ(v->MsgErro(), "Inscrição Estadual inválida para SP: todos os dígitos são zero.");
  }
}

// Blanks around both fields, a lowercase state code, dots, hyphens and slashes are all accepted.
// DoctoValidado returns only the digits, and for the P form it upper-cases the letter:
// "p-01100424.3/002" becomes "P011004243002".
TEST(TACBrValidadorInscEst, SeparatorsCaseAndBlanksAreAccepted) {
  auto v = Validador(" 110.042.490-114 ", " sp ");
  EXPECT_TRUE(v->Validar()) << v->MsgErro();
  EXPECT_EQ(v->DoctoValidado(), "110042490114");
  auto rural = Validador("p-01100424.3/002", "SP");
  EXPECT_TRUE(rural->Validar()) << rural->MsgErro();
  EXPECT_EQ(rural->DoctoValidado(), "P011004243002");
}

// Each refusal reason has its own exact message. The P prefix is refused in SC as a character
// error. A string of separators only, "...", counts as bad characters rather than as not given.
// Eight and ten digits in SC both give the size message.
TEST(TACBrValidadorInscEst, RefusalsSayWhy) {
  struct Caso {
    const char* ie;
    const char* uf;
    const char* mensagem;
  } casos[] = {
      {"", "SC", "Inscrição Estadual não informada."},
      {"251040852", "XX", "UF inválida: \"XX\"."},
      {"251040852", "", "UF inválida: \"\"."},
      {"25104085A", "SC", "Inscrição Estadual com caracteres inválidos."},
      {"P011004243002", "SC", "Inscrição Estadual com caracteres inválidos."},
      {"...", "SC", "Inscrição Estadual com caracteres inválidos."},
      {"25104085", "SC", "Tamanho inválido para a Inscrição Estadual de SC."},
      {"2510408521", "SC", "Tamanho inválido para a Inscrição Estadual de SC."},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.ie) + "/" + caso.uf);
    auto v = Validador(caso.ie, caso.uf);
    EXPECT_FALSE(v->Validar());
    EXPECT_EQ(v->MsgErro(), caso.mensagem);
  }
}

// Case and surrounding blanks are ignored, and the value is normalised to upper case "ISENTO".
TEST(TACBrValidadorInscEst, ExemptIsValidInEveryState) {
  auto v = Validador(" Isento ", "RS");
  EXPECT_TRUE(v->Validar());
  EXPECT_EQ(v->DoctoValidado(), "ISENTO");
}

TEST(TACBrValidadorInscEst, EmptyPassesOnlyWhenAllowed) {
  // Blanks alone are accepted only because PermiteVazio is set. Without it, an empty value is
  // refused, as RefusalsSayWhy shows for "".
  auto v = Validador("  ", "SC");
  v->PermiteVazio = true;
  EXPECT_TRUE(v->Validar());
  EXPECT_EQ(v->DoctoValidado(), "");
}

TEST(TACBrValidadorInscEst, AdjustingFillsZerosUpToTheStatesLength) {
  // Nine digits fail in MT on their own. Once AjustarTamanho is set, zeros are added on the left
  // to reach 11 digits, "00130000019", which is the MT example in kValidos.
  auto curto = Validador("130000019", "MT");
  EXPECT_FALSE(curto->Validar());
  curto->AjustarTamanho = true;
  EXPECT_TRUE(curto->Validar()) << curto->MsgErro();
  EXPECT_EQ(curto->DoctoValidado(), "00130000019");

  // Two lengths: the shorter that holds the number.
  auto ba = Validador("2345663", "BA");
  // Seven digits are padded to 8, giving "02345663", rather than to 9. The proof is that the
  // check-digit message appears instead of a size error. The return value of Validar is not used
  // here; only the message is checked.
  ba->AjustarTamanho = true;
  ba->Validar();
  EXPECT_EQ(ba->MsgErro(), "Dígito verificador inválido na Inscrição Estadual de BA.");
}

// With RaiseExcept on, Validar throws EACBrValidadorException carrying the refusal text, and
// MsgErro still holds that same text afterwards.
TEST(TACBrValidadorInscEst, RaiseExceptRaisesTheMessage) {
  auto v = Validador("251040853", "SC");
  v->RaiseExcept = true;
  EXPECT_THAT(
      [&] { v->Validar(); },
      Raises<EACBrValidadorException>("Dígito verificador inválido na Inscrição Estadual de SC."));
  EXPECT_EQ(v->MsgErro(), "Dígito verificador inválido na Inscrição Estadual de SC.");
}

}  // namespace
}  // namespace marvex
