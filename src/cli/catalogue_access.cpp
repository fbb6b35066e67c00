#include "catalogue_access.h"

#include "model/catalogueio.h"
#include "model/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace velmora::cli {

bool CatalogueAccess::open(Args& args, Io& io, bool mayCreate) {
  file_ = args.value(QStringLiteral("--catalogue"));
  const bool hasPassword = args.has(QStringLiteral("--password"));
  QString password = args.value(QStringLiteral("--password"));
  if (!args.error().isEmpty()) {
    io.err << args.error() << "\n";
    return false;
  }
  if (!file_.isEmpty()) {
    if (!QFileInfo::exists(file_)) {
      if (mayCreate) return true;
      io.err << file_ << ": no such catalogue file\n";
      return false;
    }
    QString error;
    if (!model::loadCatalogueFile(dm_, file_, &error)) {
      io.err << model::kCatalogueMismatch << "\n" << error << "\n";
      return false;
    }
    return true;
  }
  const QString folder = model::settingsFolder(QCoreApplication::applicationDirPath());
  model::TIni ini(QDir(folder).filePath(model::settingsFileName()));
  if (!ini.error().isEmpty()) {
    io.err << ini.error() << "\n";
    return false;
  }
  if (!hasPassword) {
    io.err << "Immettere la password: ";
    io.err.flush();
    password = io.in.readLine();
  }
  if (password != ini.Login()) {
    io.err << "Password errata\n";
    return false;
  }
  working_ = std::make_unique<model::Catalogue>(dm_, folder);
  QStringList messages;
  const bool ok = working_->openAtStartup(&messages);
  for (const QString& m : messages) io.err << m << "\n";
  return ok;
}

bool CatalogueAccess::save(Io& io) {
  QString error;
  const bool ok = working_ ? working_->save(&error) : model::saveCatalogueFile(dm_, file_, &error);
  if (!ok) io.err << error << "\n";
  return ok;
}

bool CatalogueAccess::gotoInstallation(long long k, Io& io) {
  model::DataSet& m = dm_.master();
  if (k < 1 || k > m.recordCount()) {
    io.err << "no installation " << k << " (the catalogue has " << m.recordCount() << ")\n";
    return false;
  }
  m.setRecNo(static_cast<int>(k));
  return true;
}

} // namespace velmora::cli
