// The database side of CatalogueAccess (catalogue_access.h): installations loaded from a store
// one by one and saved back with compare-and-set.
#include "catalogue_access.h"

#include "team_access.h"

#include "model/catalogueio.h"
#include "model/fields.h"
#include "model/schema_data.h"

#include <QCoreApplication>

#include <set>

namespace velmora::cli {

int CatalogueAccess::openStore(Io& io, Mode mode) {
  QString why;
  io_ = &io;
  if (const int rc = openStoreAsOperator(file_, mode == Mode::Create, io, &store_); rc != kExitOk)
    return rc;
  const std::optional<QList<model::InstallationSummary>> rows = store_->list();
  if (!rows) {
    io.err << store_->error() << "\n";
    return kExitFile;
  }
  QList<model::InstallationSummary> chosen;
  if (installation_ >= 0) {
    for (const model::InstallationSummary& s : *rows)
      if (s.number == installation_) chosen << s;
  } else if (record_ >= 0) {
    if (record_ < 1 || record_ > rows->size()) {
      io.err << QCoreApplication::translate(
                    "CliStore", "nessuna installazione in posizione %1 (l'archivio ne contiene %2)")
                    .arg(record_)
                    .arg(rows->size())
             << "\n";
      return kExitFailed;
    }
    chosen << rows->at(int(record_ - 1));
    record_ = 1;
  } else {
    chosen = *rows;
  }
  engine::RowSet fresh(model::tableInfo(model::Ds::Velmora));
  if (mode == Mode::List) {
    // The list needs the summary alone: ten thousand installations are not read for it.
    for (const model::InstallationSummary& s : chosen) {
      engine::RowPtr row = engine::Row::create(fresh.info());
      namespace F = model::f::Velmora;
      row->set(F::ID, engine::Value(qint32(s.number)));
      row->setText(F::NomeCliente, engine::WideText(s.customer));
      row->setText(F::TipoCentrale, engine::WideText(s.model));
      row->setText(F::TelTelegestione, engine::WideText(s.phone));
      row->setText(F::PswTeleGestione, engine::WideText(s.remoteCode));
      fresh.insert(std::move(row));
    }
    dm_.replaceMasterRows(fresh);
    return kExitOk;
  }
  for (const model::InstallationSummary& s : chosen) {
    // Checked out before it is read: what is read is then what this command changes.
    if (mode == Mode::Write && checksOut_ && team()) {
      if (const int rc = checkOut(s, io); rc != kExitOk) return rc;
    }
    std::optional<model::StoredInstallation> stored = store_->read(s.key);
    engine::RowPtr row = stored ? model::installationFromBytes(stored->packet, &why) : nullptr;
    if (!row) {
      io.err << (stored ? why : store_->error()) << "\n";
      return kExitFile;
    }
    loaded_.push_back({s.key, stored->summary.version, row.get(), stored->packet});
    fresh.insert(std::move(row));
  }
  dm_.replaceMasterRows(fresh);
  return kExitOk;
}

bool CatalogueAccess::saveToStore(Io& io) {
  dm_.checkBrowseModeAll();
  const engine::RowSet& rows = dm_.masterRows();
  std::set<const engine::Row*> present;
  for (size_t i = 0; i < rows.size(); ++i) present.insert(rows.at(i));
  // One installation loaded alone and one in the tables now: the same installation, whatever
  // the command did to the row holding it.
  if (loaded_.size() == 1 && rows.size() == 1) loaded_[0].row = rows.at(0);
  const auto failed = [&] {
    io.err << store_->error() << "\n";
    return false;
  };
  for (auto it = loaded_.begin(); it != loaded_.end();) {
    if (present.count(it->row)) {
      ++it;
      continue;
    }
    if (!store_->remove(it->key, it->version)) return failed();
    it = loaded_.erase(it);
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    const engine::Row* row = rows.at(i);
    const auto same =
        std::find_if(loaded_.begin(), loaded_.end(), [&](const Loaded& l) { return l.row == row; });
    QString why;
    const QByteArray packet = model::installationToBytes(*row, &why);
    if (packet.isEmpty()) {
      io.err << why << "\n";
      return false;
    }
    if (same == loaded_.end()) {
      qint64 key = 0, version = 0;
      if (!store_->add(packet, &key, &version)) return failed();
      loaded_.push_back({key, version, row, packet});
    } else if (packet != same->packet) {
      qint64 version = 0;
      if (!store_->write(same->key, packet, same->version, &version)) return failed();
      same->version = version;
      same->packet = packet;
    }
  }
  return true;
}

CatalogueAccess::~CatalogueAccess() {
  model::TeamCatalogue* shared = team();
  if (!shared) return;
  // A hold that cannot be released expires by itself after the catalogue's expiry time.
  for (qint64 key : checkedOut_)
    if (!shared->checkIn(key) && io_) io_->err << shared->failure().text << "\n";
  if (io_) io_->err.flush();
}

int CatalogueAccess::checkOut(const model::InstallationSummary& installation, Io& io) {
  model::TeamCatalogue& shared = *team();
  // A hold this operator already has here (the desktop program has the installation open) is
  // renewed and left to its holder at the end.
  const std::optional<model::CheckOut> before = shared.holder(installation.key);
  const bool ownAlready = before && before->operatorName == shared.operatorName() &&
                          before->computer == shared.computer() && !before->expired;
  model::CheckOut holder;
  if (!shared.checkOut(installation.key, &holder)) {
    const model::StoreFailure& failure = shared.failure();
    if (failure.kind == model::StoreFailure::Kind::InUse) {
      io.err << QCoreApplication::translate("CliTeam", "installazione %1: %2")
                    .arg(installation.number)
                    .arg(holder.operatorName.isEmpty() ? failure.text : model::inUseText(holder))
             << "\n";
      return kExitFile;
    }
    io.err << failure.text << "\n";
    return failure.kind == model::StoreFailure::Kind::Unreachable ? kExitFile : kExitFailed;
  }
  if (!ownAlready) checkedOut_ << installation.key;
  sinceHeartbeat_.start();
  return kExitOk;
}

void CatalogueAccess::keepCheckOutsAlive() {
  model::TeamCatalogue* shared = team();
  if (!shared || !sinceHeartbeat_.isValid() || sinceHeartbeat_.elapsed() < 30000) return;
  sinceHeartbeat_.start();
  // A renewal that fails is tried again 30 s later; the save says it if the hold was lost.
  shared->heartbeat();
}

qint64 CatalogueAccess::currentKey() {
  const engine::Row* row = dm_.master().currentRow();
  for (const Loaded& l : loaded_)
    if (l.row == row) return l.key;
  return loaded_.size() == 1 && dm_.masterRows().size() == 1 ? loaded_.front().key : 0;
}

void CatalogueAccess::report(Io& io, const QString& action, const QJsonObject& details) {
  model::TeamCatalogue* shared = team();
  if (!shared) return;
  if (!shared->report(action, currentKey(), details))
    io.err << QCoreApplication::translate("CliTeam",
                                          "attenzione: il registro dell'archivio non ha preso "
                                          "nota dell'operazione: %1")
                  .arg(shared->failure().text)
           << "\n";
}

} // namespace velmora::cli
