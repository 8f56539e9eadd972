/*
 * Checks the limits of the JSON parser, its handling of repeated keys, and the conversion of
 * parsed numbers to C++ types. ParseJson returns an empty result on failure and can fill an error
 * text; a third argument collects the paths of repeated keys. JsonNumber then takes a parsed value
 * and returns nothing when the wanted type cannot hold it.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/reflection/Json.h"

namespace velbrook::engine {
namespace {

TEST(ParseJson, ANumberBeyondADoubleIsAnErrorNotAThrow) {
  std::string error;
  EXPECT_FALSE(ParseJson(R"({"x": 1e400})", &error));
  EXPECT_NE(error.find("1e400"), std::string::npos) << error;
  // The error pointer is left out here: the caller may do without the message, and failure still
  // shows in the result.
  EXPECT_FALSE(ParseJson(R"([-1e400])"));
}

TEST(ParseJson, NestingIsLimitedButBracketsInStringsAndCommentsDoNotCount) {
  std::string deep(300, '[');
  deep += std::string(300, ']');
  std::string error;
  EXPECT_FALSE(ParseJson(deep, &error));
  EXPECT_NE(error.find("nested more than 256 levels"), std::string::npos) << error;

  // The string holds 1000 brackets, an escaped quote and two more brackets, 1003 characters in
  // all. If the escaped quote ended the string, or the comments were not skipped, the brackets
  // would count as nesting and break the limit.
  std::string wide =
      "[\"" + std::string(1000, '[') + "\\\"[[\" /* " + std::string(1000, '{') + " */ // [[[[\n]";
  auto json = ParseJson(wide, &error);
  ASSERT_TRUE(json) << error;
  EXPECT_EQ((*json)[0].get<std::string>().size(), 1003u);

  // Exactly 256 levels are still accepted.
  std::string limit = std::string(256, '[') + std::string(256, ']');
  EXPECT_TRUE(ParseJson(limit));
}

// Small objects search their keys and large ones index them; both must read alike.
TEST(ParseJson, ARepeatedKeyKeepsItsFirstPlaceAndTakesTheLastValue) {
  for (int keys : {3, 40}) {
    std::string text = "{";
    for (int i = 0; i < keys; ++i) text += fmt::format("\"k{}\": {}, ", i, i);
    // With 3 keys the text repeats k1 and k2 and then adds z, whose own k1 is repeated too. The
    // object ends up with 4 members, k0, k1, k2 and z in that order, with k1 now "again" and k2
    // now [7].
    text +=
        fmt::format("\"k1\": \"again\", \"k{}\": [7], \"z\": {{\"k1\": 1, \"k1\": 2}}}}", keys - 1);
    std::string error;
    auto json = ParseJson(text, &error);
    ASSERT_TRUE(json) << error;
    ASSERT_EQ(json->size(), static_cast<size_t>(keys + 1)) << keys;
    auto it = json->begin();
    for (int i = 0; i < keys; ++i, ++it) EXPECT_EQ(it.key(), fmt::format("k{}", i));
    EXPECT_EQ(it.key(), "z");
    EXPECT_EQ((*json)["k0"], 0);
    EXPECT_EQ((*json)["k1"], "again");
    EXPECT_EQ((*json)[fmt::format("k{}", keys - 1)], Json::array({7}));
    EXPECT_EQ((*json)["z"], Json({{"k1", 2}}));

    std::vector<std::string> repeated;
    ASSERT_TRUE(ParseJson(text, nullptr, &repeated));
    // Repeats are listed in the order in which they occur, and the nested one carries the key of
    // its parent.
    EXPECT_EQ(repeated, (std::vector<std::string>{"k1", fmt::format("k{}", keys - 1), "z/k1"}));
  }
}

// Each repeated key is named by the keys that lead to it, through arrays too, so a content check
// can say which list of which object lost its first value.
TEST(ParseJson, RepeatedKeysAreNamedByTheirPath) {
  std::vector<std::string> repeated;
  ASSERT_TRUE(ParseJson(R"({"objects": [{"name": "A", "name": "B"}, 3, {"c": {"levels": [],
      "other": 1, "levels": [1]}}], "after": {"x": 1}, "after": 2})",
                        nullptr, &repeated));
  // Array positions are not part of a path: the repeated name in the first object is
  // "objects/name", without an index.
  EXPECT_EQ(repeated, (std::vector<std::string>{"objects/name", "objects/c/levels", "after"}));
  repeated.clear();
  ASSERT_TRUE(ParseJson(R"({"a": {"b": 1}, "c": {"b": 2}, "d": [{"b": 1}, {"b": 2}]})", nullptr,
                        &repeated));
  EXPECT_TRUE(repeated.empty()) << "the same key in different objects is no repeat";
}

// Both expectations are long long so that one row can serve either type; nullopt means that the
// number must be refused.
struct NumberCase {
  const char* json;
  std::optional<long long> asInt;
  std::optional<long long> asUint8;
};

class JsonNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(JsonNumberTest, ConvertsOnlyWhatFitsTheType) {
  const NumberCase& c = GetParam();
  Json j = *ParseJson(c.json);
  auto i = JsonNumber<int>(j);
  auto u = JsonNumber<uint8_t>(j);
  EXPECT_EQ(i ? std::optional<long long>(*i) : std::nullopt, c.asInt);
  EXPECT_EQ(u ? std::optional<long long>(*u) : std::nullopt, c.asUint8);
}

// Fractions are cut toward zero before the range is judged: 2147483647.5 still fits an int as
// 2147483647, and -0.5 becomes 0 even for an unsigned type. 18446744073709551615 is 2^64 - 1 and
// must not wrap round to -1. Strings and booleans are never taken for numbers.
INSTANTIATE_TEST_SUITE_P(
    Numbers, JsonNumberTest,
    ::testing::Values(NumberCase{"7", 7, 7}, NumberCase{"-1", -1, std::nullopt},
                      NumberCase{"255", 255, 255}, NumberCase{"256", 256, std::nullopt},
                      NumberCase{"2147483647", 2147483647, std::nullopt},
                      NumberCase{"2147483648", std::nullopt, std::nullopt},
                      NumberCase{"-2147483648", -2147483648LL, std::nullopt},
                      NumberCase{"-2147483649", std::nullopt, std::nullopt},
                      NumberCase{"18446744073709551615", std::nullopt, std::nullopt},
                      NumberCase{"1e10", std::nullopt, std::nullopt},
                      NumberCase{"2147483647.5", 2147483647, std::nullopt},
                      NumberCase{"-2147483648.5", -2147483648LL, std::nullopt},
                      NumberCase{"2.9", 2, 2}, NumberCase{"-0.5", 0, 0},
                      NumberCase{"\"3\"", std::nullopt, std::nullopt},
                      NumberCase{"true", std::nullopt, std::nullopt}));

TEST(JsonNumber, AFloatRejectsWhatADoubleHoldsButAFloatCannot) {
  EXPECT_FALSE(JsonNumber<float>(*ParseJson("1e300")));
  EXPECT_FALSE(JsonNumber<float>(*ParseJson("-1e39")));
  EXPECT_EQ(JsonNumber<float>(*ParseJson("1e38")), 1e38f);
  EXPECT_EQ(JsonNumber<double>(*ParseJson("1e300")), 1e300);
  // A float cannot hold this integer exactly and rounds it to 2^64. Lost precision is accepted;
  // only a value beyond the range is refused.
  EXPECT_EQ(JsonNumber<float>(*ParseJson("18446744073709551615")), 18446744073709551615.0f);
}

}  // namespace
}  // namespace velbrook::engine
