/*
 * Picks and installs the language of the user interface. chooseLanguage ranks the explicit
 * choices, the environment and the system locale, and useLanguage installs the translators for the
 * chosen language. A function-local static Installed owns those translators, because the
 * application keeps only pointers to them. It also holds the code currentLanguage reports.
 */
#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <vector>

namespace velmora::model {

namespace {

// Only the first two letters count, so " en_GB.UTF-8" gives "en".
QString normalised(const QString& name) {
  // "en_GB.UTF-8", "en-GB", "EN" all name English.
  return name.trimmed().left(2).toLower();
}

// The C and POSIX locales give an empty code, which chooseLanguage turns into Italian.
QString fromLocaleName(const QString& name) {
  const QString code = normalised(name);
  if (code.isEmpty() || name.trimmed() == QLatin1String("C") ||
      name.trimmed() == QLatin1String("POSIX"))
    return QString();
  return code;
}

struct Installed {
  QString language = QStringLiteral("it");
  std::vector<std::unique_ptr<QTranslator>> translators;
};

Installed& installed() {
  static Installed state;
  return state;
}

} // namespace

QStringList availableLanguages() {
  return {QStringLiteral("it"), QStringLiteral("en")};
}

QString chooseLanguage(const QString& option, const QString& setting, bool environment) {
  const QStringList available = availableLanguages();
  // The option wins over the setting. An empty or unavailable choice is skipped rather than
  // refused.
  for (const QString& explicitChoice : {option, setting}) {
    const QString code = normalised(explicitChoice);
    if (available.contains(code)) return code;
  }
  if (environment) {
    // LANGUAGE is a colon-separated list of preferences; the first entry counts.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
      const QString value = qEnvironmentVariable(variable).section(QLatin1Char(':'), 0, 0);
      // The first variable that is set decides alone. LANGUAGE=de:en gives "de", which yields
      // Italian without looking at LANG.
      if (value.trimmed().isEmpty()) continue;
      const QString code = fromLocaleName(value);
      return code == QLatin1String("en") ? code : QStringLiteral("it");
    }
    // The system locale is consulted only when none of the variables is set.
    const QString system = fromLocaleName(QLocale::system().name());
    if (system == QLatin1String("en")) return system;
  }
  return QStringLiteral("it");
}

bool useLanguage(const QString& language) {
  if (!availableLanguages().contains(language)) return false;
  Installed& state = installed();
  // Removing the translators from the application before destroying them keeps it from holding
  // dangling pointers.
  for (auto& t : state.translators) QCoreApplication::removeTranslator(t.get());
  state.translators.clear();

  const QLocale locale = language == QLatin1String("en")
                             ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                             : QLocale(QLocale::Italian, QLocale::Italy);
  QLocale::setDefault(locale);

  // Ours: one file per part of the program, "velmora_<part>_<language>.qm".
  const QDir ours(QStringLiteral(":/i18n"));
  const QStringList files =
      ours.entryList({QStringLiteral("velmora_*_%1.qm").arg(language)}, QDir::Files, QDir::Name);
  for (const QString& file : files) {
    auto t = std::make_unique<QTranslator>();
    // A file that fails to load is simply dropped.
    if (t->load(ours.filePath(file))) state.translators.push_back(std::move(t));
  }
  // The toolkit's own texts (message box buttons, file dialogs, print preview).
  auto toolkit = std::make_unique<QTranslator>();
  if (toolkit->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    state.translators.push_back(std::move(toolkit));

  // Without an application instance the translators are kept but not installed.
  if (QCoreApplication::instance())
    for (auto& t : state.translators) QCoreApplication::installTranslator(t.get());
  state.language = language;
  return true;
}

QString currentLanguage() {
  return installed().language;
}

} // namespace velmora::model
