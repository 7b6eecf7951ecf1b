#include <gtest/gtest.h>

#include <cmath>

#include "runtime/services/convert.h"

namespace {

struct ParseCase {
    const char* text;
    double expected;
};

TEST(Conversions, NumericParseTakesTheLeadingDecimalNumber) {
    const ParseCase cases[] = {
        {"6", 6},   {"  12abc", 12}, {"-3", -3}, {"1.5", 1.5}, {"abc", 0}, {"", 0},  {"   ", 0}, {"\t7", 7},
        {"10", 10}, {".5", 0.5},     {"-", 0},   {"4 4", 4},   {"+8", 8},  {"0", 0}, {"3.", 3},  {"x6", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(rf::val(c.text), c.expected) << '"' << c.text << '"';
}

TEST(Conversions, NumberToTextIsShortestWithoutLeadingBlank) {
    EXPECT_EQ(rf::str(6), "6");
    EXPECT_EQ(rf::str(-3), "-3");
    EXPECT_EQ(rf::str(0), "0");
    EXPECT_EQ(rf::str(1.5), "1.5");
    EXPECT_EQ(rf::str(6.0), "6");
    EXPECT_EQ(rf::str(-0.25), "-0.25");
    EXPECT_EQ(rf::str(-0.0), "0");
    EXPECT_EQ(rf::str(32767), "32767");
}

TEST(Conversions, TextRoundTripsThroughParse) {
    for (int n : {0, 1, 9, 10, 99, 32767, -32768}) EXPECT_EQ(rf::val(rf::str(n)), n);
}

TEST(Conversions, RealToInt16RoundsHalfToEvenAndSaturates) {
    struct Case {
        double in;
        int out;
    };
    const Case cases[] = {{0.5, 0},         {1.5, 2},  {2.5, 2},        {-0.5, 0},      {-1.5, -2},
                          {3.49, 3},        {3.51, 4}, {50, 50},        {32767, 32767}, {40000, 32767},
                          {-40000, -32768}, {NAN, 0},  {-32768, -32768}};
    for (const auto& c : cases) EXPECT_EQ(rf::cint(c.in), c.out) << c.in;
}

TEST(Conversions, FloorGoesDown) {
    EXPECT_EQ(rf::floor_of(50.999), 50);
    EXPECT_EQ(rf::floor_of(0.0), 0);
    EXPECT_EQ(rf::floor_of(-0.5), -1);
    EXPECT_EQ(rf::floor_of(7.9999999), 7);
}

}  // namespace
