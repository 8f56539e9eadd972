/*
 * Pins how SystemLanguage values translate to and from names, locale codes and numbers. The first
 * tests call the conversion functions directly; the later ones go through the language held by
 * Application and through the JSON codec, which reads and writes names.
 */
#include "engine/locale/SystemLanguage.h"

#include <gtest/gtest.h>

#include "engine/core/loop/Application.h"
#include "engine/core/reflection/CodecJson.h"

namespace velbrook::engine {
namespace {

TEST(SystemLanguageTest, NamesCodesAndValuesOfTheGamesLanguages) {
  struct Case {
    SystemLanguage language;
    const char* name;
    const char* code;
    int value;
  };
  // The numbers are spelled out so that renumbering an enumerator fails here.
  const Case cases[] = {{SystemLanguage::Danish, "Danish", "da", 8},
                        {SystemLanguage::English, "English", "en", 10},
                        {SystemLanguage::French, "French", "fr", 14},
                        {SystemLanguage::Unknown, "Unknown", "", 42}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SystemLanguageName(c.language), c.name);
    EXPECT_EQ(ParseSystemLanguage(c.name), c.language);
    EXPECT_EQ(LocaleCodeOf(c.language), c.code);
    EXPECT_EQ(SystemLanguageOfCode(c.code), c.language);
    EXPECT_EQ(static_cast<int>(c.language), c.value);
    EXPECT_EQ(*EnumOf<SystemLanguage>().NameOf(c.value), c.name);
  }
}

TEST(SystemLanguageTest, OnlyExactNamesParse) {
  for (const char* text : {"", "english", "ENGLISH", "Dansk", "Danish ", "fr"}) {
    SCOPED_TRACE(text);
    // A failed parse is an empty result, distinct from the name "Unknown", which parses to a real
    // value.
    EXPECT_FALSE(ParseSystemLanguage(text));
  }
  EXPECT_EQ(ParseSystemLanguage("German"), SystemLanguage::German);
}

TEST(SystemLanguageTest, RegionalCodesMapToTheirLanguage) {
  EXPECT_EQ(SystemLanguageOfCode("fr-CA"), SystemLanguage::French);
  EXPECT_EQ(SystemLanguageOfCode("en_GB"), SystemLanguage::English);
  // Here the subtag matters: Hant selects the traditional script, whereas CA and GB above leave
  // the language unchanged.
  EXPECT_EQ(SystemLanguageOfCode("zh-Hant"), SystemLanguage::ChineseTraditional);
  EXPECT_EQ(SystemLanguageOfCode("xx"), SystemLanguage::Unknown);
}

TEST(SystemLanguageTest, TheDeviceLanguageComesFromTheApplication) {
  for (const char* code : {"da", "fr"}) {
    Application::SetSystemLanguage(code);
    EXPECT_EQ(LocaleCodeOf(DeviceSystemLanguage()), code);
  }
  // The setting is static, so without this "fr" would carry over into later tests in the same
  // process.
  Application::SetSystemLanguage("");
}

TEST(SystemLanguageTest, SceneDataReadsLanguagesByName) {
  LoadContext ctx("test");
  // Starts from a different value, so French can only come from the read.
  SystemLanguage language = SystemLanguage::Unknown;
  Codec<SystemLanguage>::Read(Json("French"), language, ctx);
  EXPECT_EQ(language, SystemLanguage::French);
  SaveContext save;
  EXPECT_EQ(Codec<SystemLanguage>::Write(SystemLanguage::Danish, save), Json("Danish"));
}

}  // namespace
}  // namespace velbrook::engine
