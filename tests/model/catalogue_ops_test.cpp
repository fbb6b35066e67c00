// The working catalogue: first start, unreadable working files, import, export, new catalogue.
#include "model/catalogue.h"
#include "model/catalogueio.h"
#include "model/settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace velmora::engine;
using namespace velmora::model;

namespace {

// Appends one master row with only the ID and the customer name set, then posts it. The row is in
// the tables but stays out of any file until the catalogue saves.
void addInstallation(DataModule& dm, int id, const QString& customer) {
  DataSet& m = dm.master();
  m.append();
  m.setInt(f::Velmora::ID, id);
  m.setString(f::Velmora::NomeCliente, customer);
  m.post();
}

// Reads the file into its own DataModule, apart from the one under test, and lists the customer
// name of every master row in file order. A file that will not load gives the single entry
// "<unreadable>", so the comparison fails instead of matching an empty list.
QStringList customers(const QString& file) {
  DataModule dm;
  QStringList out;
  if (!loadCatalogueFile(dm, file)) return {QStringLiteral("<unreadable>")};
  for (dm.master().first(); !dm.master().eof(); dm.master().next())
    out << dm.master().asString(f::Velmora::NomeCliente);
  return out;
}

// Each test gets two fresh temporary folders. `program` plays the program's folder, where the
// working file and the settings file go. `elsewhere` holds files from outside it.
class WorkingCatalogue : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(program.isValid());
    ASSERT_TRUE(elsewhere.isValid());
  }
  QString inProgram(const QString& name) const { return QDir(program.path()).filePath(name); }
  QTemporaryDir program, elsewhere;
};

TEST_F(WorkingCatalogue, FirstStartMakesAWorkingFileAndRecordsIt) {
  DataModule dm;
  Catalogue cat(dm, program.path());
  QStringList messages;
  ASSERT_TRUE(cat.openAtStartup(&messages));
  EXPECT_TRUE(messages.isEmpty());
  // The name must end in KVelmoraTemp plus a number from 0 to 99 with no leading zero.
  // KVelmoraTemp7.cds and KVelmoraTemp42.cds match; KVelmoraTemp07.cds and KVelmoraTemp100.cds do
  // not.
  EXPECT_TRUE(QRegularExpression("/KVelmoraTemp([0-9]|[1-9][0-9])\\.cds$")
                  .match(cat.workingPath())
                  .hasMatch())
      << cat.workingPath().toStdString();
  EXPECT_TRUE(QFile::exists(cat.workingPath()));
  EXPECT_EQ(SettingsFile(cat.settingsPath()).databasePath(), cat.workingPath());

  // The next start opens the same file with what was saved in it.
  addInstallation(dm, 1, "Rossi");
  // Without this save the second start would read the file as first created, and Rossi would be
  // missing.
  ASSERT_TRUE(cat.save());
  DataModule again;
  Catalogue cat2(again, program.path());
  ASSERT_TRUE(cat2.openAtStartup(&messages));
  EXPECT_EQ(cat2.workingPath(), cat.workingPath());
  EXPECT_EQ(again.master().asString(f::Velmora::NomeCliente), QStringLiteral("Rossi"));
}

TEST_F(WorkingCatalogue, UnreadableWorkingFileIsLeftAloneAndReplaced) {
  const QString broken = inProgram("old.cds");
  QFile f(broken);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("written by another version");
  f.close();
  {
    // The inner scope ends `ini` before the Catalogue reads the settings file.
    SettingsFile ini(QDir(program.path()).filePath(settingsFileName()));
    ini.setDatabasePath(broken);
    // 777 only marks a setting that must still be there after the working path is replaced.
    ini.setTimeout(777);
  }
  DataModule dm;
  Catalogue cat(dm, program.path());
  QStringList messages;
  // Opening still succeeds: the incompatible file is reported in `messages` and a new working file
  // is used.
  ASSERT_TRUE(cat.openAtStartup(&messages));
  EXPECT_EQ(
      messages,
      QStringList{"Database incompatibile... eliminare o rinominare il file *.cds precedente"});
  EXPECT_NE(cat.workingPath(), broken);
  // The broken file is neither deleted nor rewritten; its bytes are compared as written.
  QFile check(broken);
  ASSERT_TRUE(check.open(QIODevice::ReadOnly));
  EXPECT_EQ(check.readAll(), QByteArray("written by another version"));
  SettingsFile ini(cat.settingsPath());
  EXPECT_EQ(ini.databasePath(), cat.workingPath());
  EXPECT_EQ(ini.timeout(), 777); // other settings are kept
}

TEST_F(WorkingCatalogue, ImportCopiesIntoTheFolderUnlessTheNameIsTaken) {
  DataModule other;
  addInstallation(other, 1, "Bianchi");
  const QString outside = QDir(elsewhere.path()).filePath("clienti.cds");
  ASSERT_TRUE(saveCatalogueFile(other, outside));

  DataModule dm;
  Catalogue cat(dm, program.path());
  ASSERT_TRUE(cat.openAtStartup(nullptr));
  const QString firstWorking = cat.workingPath();
  addInstallation(dm, 1, "Verdi"); // pending: written to the working file before the import
  QStringList messages;
  ASSERT_TRUE(cat.importFile(outside, &messages));
  EXPECT_TRUE(messages.isEmpty());
  // The import works on a copy with the same file name in the program folder, not on the outside
  // file.
  EXPECT_EQ(cat.workingPath(), inProgram("clienti.cds"));
  // The first working file holds Verdi, so the pending row was saved there before the switch.
  EXPECT_EQ(customers(firstWorking), QStringList{"Verdi"});
  EXPECT_EQ(dm.master().asString(f::Velmora::NomeCliente), QStringLiteral("Bianchi"));
  EXPECT_EQ(SettingsFile(cat.settingsPath()).databasePath(), cat.workingPath());

  // Importing from the folder itself copies nothing; a name already there is not overwritten.
  ASSERT_TRUE(cat.importFile(inProgram("clienti.cds"), &messages));
  EXPECT_TRUE(messages.isEmpty());
  ASSERT_TRUE(cat.importFile(outside, &messages));
  // The name is taken, so nothing is copied and the outside file itself becomes the working file.
  EXPECT_EQ(messages, QStringList{"Il file è già nella cartella " + program.path() +
                                  ": non verrà spostato "});
  EXPECT_EQ(cat.workingPath(), outside);

  // A file of another structure closes the catalogue and touches no file.
  const QString junk = QDir(elsewhere.path()).filePath("junk.cds");
  QFile j(junk);
  ASSERT_TRUE(j.open(QIODevice::WriteOnly));
  j.write("junk");
  j.close();
  messages.clear();
  // Once the import fails the catalogue is closed, so the save below must fail too.
  EXPECT_FALSE(cat.importFile(junk, &messages));
  EXPECT_EQ(messages, QStringList{"Il catalogo non corrisponde alle tabelle presenti"});
  EXPECT_FALSE(cat.isOpen());
  EXPECT_FALSE(cat.save());
  EXPECT_EQ(customers(outside), QStringList{"Bianchi"});
}

TEST_F(WorkingCatalogue, ExportAndNewCatalogue) {
  DataModule dm;
  Catalogue cat(dm, program.path());
  ASSERT_TRUE(cat.openAtStartup(nullptr));
  addInstallation(dm, 1, "Neri");
  ASSERT_TRUE(cat.save());
  // Posted but never saved; the export below must not contain it.
  addInstallation(dm, 2, "unsaved");

  const QString target = QDir(elsewhere.path()).filePath("copia");
  // A target without an extension gets ".cds" added.
  ASSERT_TRUE(cat.exportTo(target));
  EXPECT_EQ(customers(target + ".cds"), QStringList{"Neri"}); // the file as last written
  ASSERT_TRUE(cat.exportTo(target + ".cds"));                 // overwrites
  // A target already ending in ".cds" is used as given, not extended again.
  EXPECT_FALSE(QFile::exists(target + ".cds.cds"));

  const QString working = cat.workingPath();
  const QString saved = QDir(elsewhere.path()).filePath("archivio.cds");
  // The current tables, unsaved row included, go to `saved`. The tables are then emptied while the
  // working path stays the same.
  ASSERT_TRUE(cat.newCatalogue(saved));
  EXPECT_EQ(customers(saved), (QStringList{"Neri", "unsaved"}));
  EXPECT_EQ(cat.workingPath(), working);
  EXPECT_EQ(dm.master().recordCount(), 0);
  // Saving the emptied tables leaves the working file with no rows.
  ASSERT_TRUE(cat.save());
  EXPECT_EQ(customers(working), QStringList{});
}

} // namespace
