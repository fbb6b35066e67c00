// Which language the programs speak, and that its translations are carried inside them.
#include "model/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

#include <gtest/gtest.h>

using velmora::model::chooseLanguage;
using velmora::model::currentLanguage;
using velmora::model::useLanguage;

namespace {

// Sets the locale variables for one case and puts back what was there.
class Environment {
public:
  // All four variables are saved and cleared first, so each case sees only the values it sets and
  // not the locale of the shell running the tests.
  explicit Environment(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
      saved_.emplace_back(name, qgetenv(name));
      qunsetenv(name);
    }
    for (auto [name, value] : values) qputenv(name, value);
  }
  // A variable that was unset reads back as a null QByteArray, and it is unset again rather than
  // set to an empty value.
  ~Environment() {
    for (const auto& [name, value] : saved_)
      value.isNull() ? qunsetenv(name) : qputenv(name, value);
  }

private:
  std::vector<std::pair<const char*, QByteArray>> saved_;
};

} // namespace

TEST(Language, OptionThenSettingThenEnvironmentItalianOtherwise) {
  struct Case {
    const char* option;
    const char* setting;
    std::initializer_list<std::pair<const char*, const char*>> environment;
    const char* expected;
  };
  // LC_ALL outranks LANG. The first entry of the LANGUAGE list wins. C and German locales fall
  // back to Italian.
  const Case cases[] = {
      {"en", "it", {{"LANG", "it_IT.UTF-8"}}, "en"},
      {"", "en", {{"LANG", "it_IT.UTF-8"}}, "en"},
      {"", "", {{"LANG", "en_GB.UTF-8"}}, "en"},
      {"", "", {{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "it_IT.UTF-8"}}, "en"},
      {"", "", {{"LC_ALL", "it_IT.UTF-8"}, {"LANG", "en_GB.UTF-8"}}, "it"},
      {"", "", {{"LANGUAGE", "en:it"}, {"LANG", "it_IT.UTF-8"}}, "en"},
      {"", "", {{"LANG", "C.UTF-8"}}, "it"},
      {"", "", {{"LANG", "de_DE.UTF-8"}}, "it"},
      {"", "xx", {{"LANG", "en_GB.UTF-8"}}, "en"}, // a setting naming nothing known is passed over
  };
  for (const Case& c : cases) {
    Environment env(c.environment);
    EXPECT_EQ(chooseLanguage(QString::fromLatin1(c.option), QString::fromLatin1(c.setting)),
              QLatin1String(c.expected))
        << c.option << " / " << c.setting;
  }
  Environment english({{"LANG", "en_GB.UTF-8"}});
  // With the third argument false, an English LANG still gives Italian, so the environment step is
  // skipped.
  EXPECT_EQ(chooseLanguage(QString(), QString(), false), QLatin1String("it"));
}

TEST(Language, EveryLanguageIsCarriedInsideAndSetsTheScreenFormats) {
  const QString before = currentLanguage();
  // Each language must be compiled into the :/i18n resources, and useLanguage must also switch the
  // default QLocale. For 1234.5, English groups as 1,234.5 and the other languages as 1.234,5.
  for (const QString& language : velmora::model::availableLanguages()) {
    EXPECT_FALSE(QDir(QStringLiteral(":/i18n"))
                     .entryList({QStringLiteral("velmora_*_%1.qm").arg(language)})
                     .isEmpty())
        << qPrintable(language);
    ASSERT_TRUE(useLanguage(language));
    EXPECT_EQ(currentLanguage(), language);
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), language == QLatin1String("en")
                                                      ? QStringLiteral("1,234.5")
                                                      : QStringLiteral("1.234,5"));
  }
  // An unknown language is refused. The language in use before is restored, so later tests keep
  // their formats.
  EXPECT_FALSE(useLanguage(QStringLiteral("xx")));
  useLanguage(before);
}
