// Built in English, no window shows an Italian text. The screenshot code's walk over every
// window and every page and sub-page of every model hands each window to a visitor that reads
// every visible text in it and looks each up among the source texts whose English translation
// differs from them (read from the .ts files of the source tree): a text found there was left
// untranslated where the window is made.
#include "app/screenshots.h"
#include "app/window_visit.h"
#include "model/language.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QTabBar>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// A text as it reads, without its "&" mnemonic marks ("&&" is a plain "&").
QString withoutMnemonics(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out.trimmed();
}

// The text of the current element up to its end, with lupdate's <byte value="xd"/> as the
// character it stands for.
QString elementText(QXmlStreamReader& xml) {
  const QStringView name = xml.name();
  const QString end = name.toString();
  QString text;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isCharacters()) {
      text += xml.text();
    } else if (xml.isStartElement() && xml.name() == QLatin1String("byte")) {
      text += QChar(xml.attributes().value(QLatin1String("value")).toString().toUInt(nullptr, 16));
    } else if (xml.isEndElement() && xml.name() == end) {
      break;
    }
  }
  return text;
}

// Every source text of translations/velmora_<part>_en.ts that reads otherwise in English, as a
// person reads it, with the part it belongs to. A text that is itself the English of another
// ("DEVICE" for "DISPOSITIVO", while the caption "DEVICE" reads "DEVICES") is not one of them.
QHash<QString, QString> textsEnglishChanges() {
  QHash<QString, QString> out;
  QSet<QString> english;
  const QDir dir(QStringLiteral(VELMORA_TEST_DATA "/../../translations"));
  const QStringList files = dir.entryList({QStringLiteral("velmora_*_en.ts")}, QDir::Files);
  EXPECT_FALSE(files.isEmpty()) << qPrintable(dir.absolutePath());
  for (const QString& name : files) {
    const QString part = name.section(QLatin1Char('_'), 1, 1);
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(name);
    QXmlStreamReader xml(&file);
    QString source;
    QStringList translations;
    while (!xml.atEnd()) {
      xml.readNext();
      if (!xml.isStartElement()) {
        if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
          const QString shown = withoutMnemonics(source);
          for (const QString& t : translations)
            if (!t.isEmpty() && withoutMnemonics(t) != shown && !shown.isEmpty())
              out.insert(shown, part);
          for (const QString& t : translations) english.insert(withoutMnemonics(t));
          source.clear();
          translations.clear();
        }
        continue;
      }
      if (xml.name() == QLatin1String("source")) {
        source = elementText(xml);
      } else if (xml.name() == QLatin1String("translation")) {
        // A plain translation's text, or its numerus forms one by one.
        QString direct;
        while (!xml.atEnd()) {
          xml.readNext();
          if (xml.isCharacters()) direct += xml.text();
          if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
            translations << elementText(xml);
          if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            direct += QChar(
                xml.attributes().value(QLatin1String("value")).toString().toUInt(nullptr, 16));
          if (xml.isEndElement() && xml.name() == QLatin1String("translation")) break;
        }
        if (!direct.trimmed().isEmpty()) translations << direct;
      }
    }
    EXPECT_FALSE(xml.hasError()) << qPrintable(name) << ": " << qPrintable(xml.errorString());
  }
  for (const QString& t : english) out.remove(t);
  return out;
}

// The texts a person reads in `window`: its title, and of every visible widget in it its text,
// title, tab captions, choices, column captions and tool tip, and the actions of its menus and
// tool bars. Each with where it stands.
QList<std::pair<QString, QString>> shownTexts(QWidget& window) {
  QList<std::pair<QString, QString>> out;
  auto add = [&out](const QObject* o, const QString& text) {
    if (!text.trimmed().isEmpty())
      out.append({o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                            : o->objectName(),
                  text});
  };
  std::function<void(const QWidget*)> addActions = [&](const QWidget* w) {
    for (const QAction* a : w->actions()) {
      if (!a->isVisible() || a->isSeparator()) continue;
      add(a, a->text());
      if (a->toolTip() != withoutMnemonics(a->text())) add(a, a->toolTip());
      if (a->menu()) addActions(a->menu());
    }
  };
  add(&window, window.windowTitle());
  QList<QWidget*> widgets = window.findChildren<QWidget*>();
  widgets.prepend(&window);
  for (QWidget* w : widgets) {
    if (!w->isVisible()) continue;
    add(w, w->toolTip());
    if (w != &window && w->isWindow()) add(w, w->windowTitle());
    if (auto* l = qobject_cast<QLabel*>(w)) add(w, l->text());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) add(w, b->text());
    if (auto* g = qobject_cast<QGroupBox*>(w)) add(w, g->title());
    if (auto* e = qobject_cast<QLineEdit*>(w)) add(w, e->placeholderText());
    if (auto* t = qobject_cast<QTabBar*>(w))
      for (int i = 0; i < t->count(); ++i)
        if (t->isTabVisible(i)) {
          add(w, t->tabText(i));
          add(w, t->tabToolTip(i));
        }
    if (auto* c = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < c->count(); ++i) add(w, c->itemText(i));
    if (auto* h = qobject_cast<QHeaderView*>(w); h && h->model())
      for (int i = 0; i < h->count(); ++i)
        if (!h->isSectionHidden(i))
          add(w->parentWidget() ? w->parentWidget() : w,
              h->model()->headerData(i, h->orientation()).toString());
    addActions(w);
  }
  return out;
}

class EnglishWindows : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(model::useLanguage(QStringLiteral("en"))); }
  // The other tests of the program read Italian.
  void TearDown() override { model::useLanguage(QStringLiteral("it")); }
};

TEST_F(EnglishWindows, NoWindowBuiltInEnglishShowsAnItalianText) {
  const QHash<QString, QString> italian = textsEnglishChanges();
  ASSERT_FALSE(italian.isEmpty()) << "no translated texts found";
  // Each offending widget and text once, with the first window it was seen in and how many.
  QStringList offenders;
  QHash<QString, QStringList> seenIn;
  int windows = 0;
  {
    app::WindowVisit visit([&](QWidget& window, const QString& name) {
      ++windows;
      for (const auto& [where, text] : shownTexts(window)) {
        const QString shown = withoutMnemonics(text);
        if (!italian.contains(shown)) continue;
        const QString offender = QStringLiteral("%1: \"%2\" (source text of the %3 translations)")
                                     .arg(where, shown.left(80), italian.value(shown));
        if (!seenIn.contains(offender)) offenders << offender;
        if (!seenIn[offender].contains(name)) seenIn[offender] << name;
      }
    });
    QTemporaryDir out;
    EXPECT_EQ(app::renderScreenshots(out.path()), 0);
  }
  for (QString& o : offenders) {
    const QStringList in = seenIn.value(o);
    o = QStringLiteral("%1 / %2%3")
            .arg(in.first(), o,
                 in.size() > 1 ? QStringLiteral(" and %1 more windows").arg(in.size() - 1)
                               : QString());
  }
  EXPECT_GE(windows, 50) << "the walk reached every window and page";
  EXPECT_TRUE(offenders.isEmpty()) << offenders.size() << " Italian texts in English windows:\n"
                                   << offenders.join(QLatin1Char('\n')).toStdString();
}

} // namespace
