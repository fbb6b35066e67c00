// The real program renders every window into PNG files without a display.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Screenshots, EveryWindowBecomesAPicture) {
  const QString program = QStringLiteral(VELMORA_BIN_DIR "/src/app/velmora");
  if (!QFileInfo::exists(program)) GTEST_SKIP() << "velmora is not built";
  QTemporaryDir out;
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  // The store pictures over a few hundred installations: ten thousand take a minute to make.
  env.insert(QStringLiteral("STORE_SCREENSHOT_COUNT"), QStringLiteral("300"));
  p.setProcessEnvironment(env);
  p.start(program, {QStringLiteral("--screenshots"), out.path()});
  // Some fifty windows and pages drawn one after another: minutes in a sanitizer build.
  ASSERT_TRUE(p.waitForFinished(240000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  for (const char* name :
       {"01-startup", "02-password", "03-wait", "05-catalogue", "06-picker", "07-catalogue-again",
        "10-main-00", "17-store-choice", "17-store-catalogue", "17-store-conflict-1",
        "17-store-conflict-differences"}) {
    const QImage image(QDir(out.path()).filePath(QString::fromLatin1(name) + ".png"));
    EXPECT_FALSE(image.isNull()) << name;
    EXPECT_GE(image.width(), 200) << name;
  }
  // It lists exactly the files it wrote.
  EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).count(QStringLiteral(".png")),
            QDir(out.path()).entryList({QStringLiteral("*.png")}).size());
}
