/*
 * Opens a catalogue for a CLI command in one of three ways: a database address goes to openStore,
 * a --catalogue file is loaded directly, and with no file the program password is checked against
 * the settings file and the working catalogue is opened. Writing modes take the file lock before
 * anything is read, and save writes back to the place path() names. parse must run before open.
 * gotoSelected then moves the master cursor by installation number or by file position.
 */
#include "catalogue_access.h"

#include "engine/printable.h"

#include "interrupt.h"
#include "output.h"
#include "prompt.h"
#include "team_access.h"

#include "model/catalogueio.h"
#include "model/fields.h"
#include "model/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cstdio>

namespace velmora::cli {

namespace {

// Read when --password is absent, for runs without a terminal to ask on.
const char kPasswordVariable[] = "VELMORA_PASSWORD";

} // namespace

// E.g. both true gives "--installation K | --record N [--catalogue FILE | --password TEXT] [--wait
// SECONDS]".
QString CatalogueAccess::usage(bool withInstallation, bool writes) {
  QString u;
  if (withInstallation) u += QStringLiteral("--installation K | --record N ");
  u += QStringLiteral("[--catalogue FILE | --password TEXT]");
  if (writes) u += QStringLiteral(" [--wait SECONDS]");
  return u;
}

bool CatalogueAccess::parse(Args& args, bool writes, bool withInstallation) {
  file_ = args.value(QStringLiteral("--catalogue"));
  hasPassword_ = args.has(QStringLiteral("--password"));
  password_ = args.value(QStringLiteral("--password"));
  // Only writing commands read --wait; otherwise waitSeconds_ stays 0, and lock never waits.
  if (writes) waitSeconds_ = args.integer(QStringLiteral("--wait"), 0);
  if (withInstallation) {
    const bool byNumber = args.has(QStringLiteral("--installation"));
    const bool byPosition = args.has(QStringLiteral("--record"));
    // Both are read even when absent and then hold -1, which hasInstallation and gotoSelected take
    // as not given.
    installation_ = args.integer(QStringLiteral("--installation"), -1);
    record_ = args.integer(QStringLiteral("--record"), -1);
    // The either-or check runs only when the arguments themselves parsed; otherwise args.error()
    // becomes the message just below.
    if (args.error().isEmpty()) {
      if (byNumber && byPosition)
        error_ = QCoreApplication::translate("CliUsage",
                                             "give --installation K or --record N, not both");
      else if (!byNumber && !byPosition)
        error_ = QCoreApplication::translate("CliUsage",
                                             "give --installation K (the number list prints)");
    }
  }
  if (error_.isEmpty()) error_ = args.error();
  // The 86400 ceiling also keeps waitSeconds_ * 1000 (at most 86400000) within the int that lock
  // passes.
  if (error_.isEmpty() && (waitSeconds_ < 0 || waitSeconds_ > 24 * 3600))
    error_ = QCoreApplication::translate("CliUsage", "--wait takes 0 to 86400 seconds, not %1")
                 .arg(waitSeconds_);
  // An operator's password never goes on the command line.
  if (error_.isEmpty()) error_ = operatorLoginError(file_, hasPassword_);
  // --password serves only the working catalogue, so naming a file as well is a usage mistake.
  if (error_.isEmpty() && !file_.isEmpty() && hasPassword_)
    error_ = QCoreApplication::translate(
        "CliUsage", "--password opens the working catalogue: give it or --catalogue");
  return error_.isEmpty();
}

// E.g. "3/12/5" without --installation appends "--record 3" and leaves "12/5"; "3" alone appends
// "--record 3" and empties the path. With an empty path, or --installation in either
// "--installation K" or "--installation=K" form, args come back unchanged.
QStringList CatalogueAccess::positionFromRecordPath(QStringList args, QString* tableRecord) {
  auto named = [&](const QString& option) {
    return std::any_of(args.begin(), args.end(), [&](const QString& a) {
      return a == option || a.startsWith(option + u'=');
    });
  };
  if (tableRecord->isEmpty() || named(QStringLiteral("--installation"))) return args;
  // With no slash, slash is -1 and left(-1) yields the whole text.
  const qsizetype slash = tableRecord->indexOf(u'/');
  args << QStringLiteral("--record") << tableRecord->left(slash);
  *tableRecord = slash < 0 ? QString() : tableRecord->mid(slash + 1);
  return args;
}

QString CatalogueAccess::path() const {
  if (store_) return store_->address();
  return working_ ? working_->workingPath() : file_;
}

// Waits up to waitSeconds_ for the lock and returns kExitFile when it does not come; lock_ is then
// reset, so open's later check sees no lock. The --wait hint is printed only when another program
// holds the lock and no wait was given.
int CatalogueAccess::lock(const QString& path, Io& io) {
  lock_ = std::make_unique<model::CatalogueLock>(path);
  if (lock_->lock(int(waitSeconds_ * 1000))) {
    for (const QString& line : lock_->takenOver()) io.err << engine::printable(line) << "\n";
    return kExitOk;
  }
  io.err << lock_->error() << "\n";
  if (lock_->inUse() && waitSeconds_ == 0)
    io.err << QCoreApplication::translate("CliCatalogue",
                                          "(--wait SECONDS waits for it to be free)")
           << "\n";
  lock_.reset();
  return kExitFile;
}

// Order: --password (even when given empty), then the environment variable (even when set empty),
// then a hidden prompt; a prompt that yields nothing gives an empty text.
bool CatalogueAccess::readPassword(Io& io, QString* password) {
  if (hasPassword_) {
    *password = password_;
    return true;
  }
  if (qEnvironmentVariableIsSet(kPasswordVariable)) {
    *password = qEnvironmentVariable(kPasswordVariable);
    return true;
  }
  if (!io.inTerminal) {
    io.err << QCoreApplication::translate("CliCatalogue",
                                          "the working catalogue needs the program password: give "
                                          "--password TEXT or set %1 (no terminal to ask it on)")
                  .arg(QLatin1String(kPasswordVariable))
           << "\n";
    return false;
  }
  *password = readHidden(io, QCoreApplication::translate("CliCatalogue", "Immettere la password: "))
                  .value_or(QString());
  return true;
}

int CatalogueAccess::open(Io& io, Mode mode) {
  // Read and List never lock; Write and Create lock before reading.
  const bool writes = mode != Mode::Read && mode != Mode::List;
  if (!file_.isEmpty() && model::isDatabaseAddress(file_)) return openStore(io, mode);
  if (!file_.isEmpty()) {
    if (writes) {
      if (const int rc = lock(file_, io); rc != kExitOk) return rc;
    }
    if (const QString why = notPlainFile(file_); !why.isEmpty()) {
      io.err << engine::printableLine(why) << "\n";
      return kExitFile;
    }
    if (!QFileInfo::exists(file_)) {
      // Create on a missing file leaves dm_ empty; save later writes it to file_, since working_
      // stays null.
      if (mode == Mode::Create) return kExitOk;
      io.err << QCoreApplication::translate("CliCatalogue", "%1: no such catalogue file").arg(file_)
             << "\n";
      return kExitFile;
    }
    QString error;
    if (!model::loadCatalogueFile(dm_, file_, &error)) {
      io.err << model::kCatalogueMismatch << "\n"
             << file_ << ": " << engine::printable(error) << "\n";
      return kExitFile;
    }
    return kExitOk;
  }
  QString notice;
  // A notice about the settings folder is printed but does not stop the command.
  const QString folder = model::settingsFolder(QCoreApplication::applicationDirPath(), &notice);
  if (!notice.isEmpty()) io.err << notice << "\n";
  QString stored;
  {
    // Keys the command line does not use (the window placement) never stop it.
    model::SettingsFile ini(QDir(folder).filePath(model::settingsFileName()));
    if (!ini.coreError().isEmpty()) {
      io.err << engine::printable(ini.coreError()) << "\n";
      return kExitFile;
    }
    QString password;
    // A missing password gives the same usage status as a wrong one.
    if (!readPassword(io, &password)) return kExitUsage;
    if (password != ini.login()) {
      io.err << QCoreApplication::translate("CliCatalogue", "Password errata") << "\n";
      return kExitUsage;
    }
    stored = ini.databasePath();
  }
  // The stored path is locked before openAtStartup reads it; an empty one is locked after, once
  // the working path is known.
  if (writes && !stored.isEmpty()) {
    if (const int rc = lock(stored, io); rc != kExitOk) return rc;
  }
  working_ = std::make_unique<model::Catalogue>(dm_, folder);
  QStringList messages;
  // A working file that cannot be read stops the command: it is never replaced by a new empty
  // one behind the person's back.
  const bool ok = working_->openAtStartup(&messages, model::Catalogue::Damaged::Stop);
  for (const QString& m : messages) io.err << engine::printable(m) << "\n";
  // Failure without messages can only mean a new working file could not be written.
  if (!ok) {
    if (messages.isEmpty())
      io.err << QCoreApplication::translate("CliCatalogue",
                                            "cannot write a new working catalogue in %1")
                    .arg(engine::printable(folder))
             << "\n";
    return kExitFile;
  }
  // A fresh working file (none was named, or the named one could not be read).
  if (writes && (!lock_ || QFileInfo(working_->workingPath()).absoluteFilePath() !=
                               QFileInfo(stored).absoluteFilePath())) {
    // Runs when no lock was taken or openAtStartup chose another file than the stored one
    // (compared as absolute paths); reassigning lock_ destroys the earlier CatalogueLock object.
    if (const int rc = lock(working_->workingPath(), io); rc != kExitOk) return rc;
  }
  return kExitOk;
}

// Order: store, then working catalogue, then the named file; the error is prefixed with path().
bool CatalogueAccess::save(Io& io) {
  if (store_) return saveToStore(io);
  QString error;
  const bool ok = working_ ? working_->save(&error) : model::saveCatalogueFile(dm_, file_, &error);
  if (!ok) io.err << path() << ": " << error << "\n";
  return ok;
}

int CatalogueAccess::gotoSelected(Io& io) {
  engine::DataSet& m = dm_.master();
  // record_ is a 1-based position checked against the master's record count.
  if (record_ >= 0) {
    if (record_ < 1 || record_ > m.recordCount()) {
      io.err << QCoreApplication::translate("CliCatalogue",
                                            "no record %1 (the catalogue holds %2 installations)")
                    .arg(record_)
                    .arg(QLocale().toString(m.recordCount()))
             << "\n";
      return kExitFailed;
    }
    m.setRecNo(int(record_));
    return kExitOk;
  }
  const QList<int> at = model::installationPositions(dm_, int(installation_));
  // Numbers above INT_MAX are reported as no such installation.
  if (installation_ > INT_MAX || at.isEmpty()) {
    io.err << QCoreApplication::translate("CliCatalogue",
                                          "no installation %1 (velmora-cli list shows the numbers)")
                  .arg(installation_)
           << "\n";
    return kExitFailed;
  }
  // E.g. number 42 at positions 3 and 7 with hint "12" offers "--record 3/12 or --record 7/12";
  // recordPathHint_ selects the wording that adds "in place of --installation".
  if (at.size() > 1) {
    QStringList positions, options;
    for (int p : at) {
      positions << QString::number(p);
      options << (tableRecordHint_.isEmpty()
                      ? QStringLiteral("--record %1").arg(p)
                      : QStringLiteral("--record %1/%2").arg(p).arg(tableRecordHint_));
    }
    // One option or another: "--record 1 or --record 2".
    const QString choice = options.join(QCoreApplication::translate("CliCatalogue", " or "));
    io.err << (recordPathHint_
                   ? QCoreApplication::translate(
                         "CliCatalogue", "installation number %1 is not unique in this catalogue: "
                                         "the installations at positions %2 all have it; "
                                         "choose one with %3 in place of --installation")
                   : QCoreApplication::translate(
                         "CliCatalogue", "installation number %1 is not unique in this catalogue: "
                                         "the installations at positions %2 all have it; "
                                         "choose one with %3"))
                  .arg(installation_)
                  .arg(positions.join(QStringLiteral(", ")), choice)
           << "\n";
    return kExitFailed;
  }
  m.setRecNo(at.first());
  return kExitOk;
}

// E.g. "installation 42 (no customer name, <model>)" when the customer field is empty; both texts
// pass through printableLine.
QString CatalogueAccess::describeCurrent() {
  engine::DataSet& m = dm_.master();
  const QString customer = engine::printableLine(m.asString(model::f::Velmora::NomeCliente));
  return QCoreApplication::translate("CliCatalogue", "installation %1 (%2, %3)")
      .arg(m.asInt(model::f::Velmora::ID))
      .arg(customer.isEmpty() ? QCoreApplication::translate("CliCatalogue", "no customer name")
                              : customer,
           engine::printableLine(m.asString(model::f::Velmora::TipoCentrale)));
}

} // namespace velmora::cli
