#pragma once
// The language the programs speak. Every text a person reads goes through Qt's translation
// system with today's texts as source strings; the translations are built from the .ts files in
// translations/ and carried inside the programs. Italian is the default language.
#include <QString>
#include <QStringList>

namespace velmora::model {

// "it" and "en".
QStringList availableLanguages();

// The language to speak: an explicit choice (--lang) first, then the program's setting, then,
// when environment is true, the LANGUAGE / LC_ALL / LC_MESSAGES / LANG variables, then the
// system locale. English when the first of these that names a language names English; Italian
// otherwise (also for a C or POSIX locale and for languages we have no translation for).
QString chooseLanguage(const QString& option, const QString& setting, bool environment = true);

// Installs the program's own translations and the toolkit's for language into the running
// application and makes that language's locale the default one, so that numbers, dates and
// times on screen follow it. Replaces what an earlier call installed. False, and nothing
// changed, for a language not in availableLanguages().
bool useLanguage(const QString& language);

// The language last installed by useLanguage(); "it" before any call.
QString currentLanguage();

} // namespace velmora::model
