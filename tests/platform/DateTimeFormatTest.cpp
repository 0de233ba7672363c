#include "platform/DateTimeFormat.h"

#include <gtest/gtest.h>

#include <string>

#include "support/FakeClock.h"

namespace marvex::platform {
namespace {

TEST(FormatDateTime, WritesTheTokensInAnyCase) {
  const TDateTime t = EncodeDateTime(2024, 3, 1, 4, 5, 9, 7);  // a Friday
  const struct {
    const char* formato;
    const char* texto;
  } casos[] = {
      {"DD/MM/YYYY HH:NN:SS", "01/03/2024 04:05:09"},
      {"dd/mm/yyyy hh:nn:ss", "01/03/2024 04:05:09"},
      {"d/m/yy h:n:s.zzz", "1/3/24 4:5:9.007"},
      {"hh:mm", "04:05"},    // "m" right after an hour is minutes
      {"hh mmm", "04 mar"},  // a month name even right after an hour
      {"yyy", "2024"},
      {"s.z s.zz", "9.7 9.7"},  // fewer than three "z" write no leading zeros
      {"ddd dddd mmm mmmm", "sex sexta-feira mar março"},
      {"yyyy-mm-dd'T'hh\"h\"", "2024-03-01T04h"},
      {"hh''nn", "0405"},  // an empty literal
      {"[x] ", "[x] "},
  };
  for (const auto& caso : casos) EXPECT_EQ(FormatDateTime(caso.formato, t), caso.texto);
  EXPECT_EQ(FormatDateTime("DD/MM/YYYY HH:NN:SS", TDateTime()), "30/12/1899 00:00:00");
  EXPECT_EQ(FormatDateTime("ddd", TDateTime()), "sáb");
  EXPECT_EQ(FormatDateTime("yy yyyy", EncodeDateTime(905, 11, 23)), "05 0905");
}

TEST(FormatDateTime, ReadsOnlyTheGivenFormat) {
  // A format cut from a longer text: the letter after its end is not part of it.
  EXPECT_EQ(FormatDateTime(std::string_view("ddd", 2), EncodeDateTime(2024, 3, 1)), "01");
}

TEST(TryStrToDateTime, ReadsRegionalDatesAndTimes) {
  testing::FakeClock clock(EncodeDateTime(2025, 6, 15, 10, 0, 0));
  const struct {
    const char* texto;
    TDateTime data;
  } aceitos[] = {
      {"01/03/2024 14:05:09", EncodeDateTime(2024, 3, 1, 14, 5, 9)},
      {" 1/3/2024 ", EncodeDateTime(2024, 3, 1)},
      {"01/03/2024 14:05", EncodeDateTime(2024, 3, 1, 14, 5)},
      {"01/03/2024 14:05:09.250", EncodeDateTime(2024, 3, 1, 14, 5, 9, 250)},
      {"01/03/24", EncodeDateTime(2024, 3, 1)},
      {"01/03/80", EncodeDateTime(1980, 3, 1)},
      {"01/03/75", EncodeDateTime(1975, 3, 1)},  // fifty years before this year
      {"01/03/74", EncodeDateTime(2074, 3, 1)},
      {"01/03", EncodeDateTime(2025, 3, 1)},
      {"14:05", TDateTime(EncodeDateTime(1899, 12, 30, 14, 5).Value)},
      {"00:00:00", TDateTime()},
      {"01/03/2024 14:05 ", EncodeDateTime(2024, 3, 1, 14, 5)},
      {"01/03/202", EncodeDateTime(202, 3, 1)},           // three digits: the year as written
      {"000000001/03/2024", EncodeDateTime(2024, 3, 1)},  // nine digits are the most read
  };
  for (const auto& caso : aceitos) {
    TDateTime lida(-1);
    EXPECT_TRUE(TryStrToDateTime(caso.texto, lida)) << caso.texto;
    EXPECT_EQ(lida, caso.data) << caso.texto;
  }
  for (const char* texto : {"", "2024-03-01", "31/02/2024", "01/13/2024", "01/03/2024 24:00",
                            "01/03/2024 14:05:", "01/03/", "01/03/2024 x", "14", "1/2/3/4",
                            "01/03/2024/", "4294967297/03/2024"}) {
    TDateTime lida;
    EXPECT_FALSE(TryStrToDateTime(texto, lida)) << texto;
  }
}

TEST(TryStrToDateTime, PlacesShortYearsInTheHundredYearsBeginningFiftyYearsAgo) {
  testing::FakeClock clock;
  const struct {
    int hoje;
    const char* texto;
    int ano;
  } casos[] = {
      {2035, "01/03/85", 1985},
      {2035, "01/03/84", 2084},
      {2060, "01/03/10", 2010},
      {2060, "01/03/09", 2109},
  };
  for (const auto& caso : casos) {
    clock.SetNow(EncodeDateTime(caso.hoje, 6, 15, 10, 0, 0));
    TDateTime lida;
    EXPECT_TRUE(TryStrToDateTime(caso.texto, lida)) << caso.hoje << " " << caso.texto;
    EXPECT_EQ(lida, EncodeDateTime(caso.ano, 3, 1)) << caso.hoje << " " << caso.texto;
  }
}

TEST(TryStrToDateTime, ReadsOnlyTheGivenText) {
  // Texts cut from longer ones: what follows the end is not read.
  const struct {
    std::string_view texto;
    TDateTime data;
  } casos[] = {
      {std::string_view("14:059", 5), TDateTime(EncodeDateTime(1899, 12, 30, 14, 5).Value)},
      {std::string_view("14:05:", 5), TDateTime(EncodeDateTime(1899, 12, 30, 14, 5).Value)},
  };
  for (const auto& caso : casos) {
    TDateTime lida(-1);
    EXPECT_TRUE(TryStrToDateTime(caso.texto, lida)) << caso.texto;
    EXPECT_EQ(lida, caso.data) << caso.texto;
  }
}

}  // namespace
}  // namespace marvex::platform
