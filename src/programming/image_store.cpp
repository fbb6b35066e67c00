/*
 * Keeps section pages for each installation in a file next to the catalogue and reads them back.
 * The file holds the magic, a version byte and an image count; then, for each image, its id, a
 * model byte and a page count; then, for each page, a command byte, a page byte and kPageBytes of
 * data. Integers are little-endian. fromBytes checks each field and empties the store on any
 * error. updateImageStore, forgetStoredImage and keepSeenPages each load the file, change it and
 * save it whole. mergedImage folds a transfer's PageRecord into a page map.
 */
#include "image_store.h"

#include "model/catalogueio.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace velmora::programming {

namespace {

constexpr char kMagic[] = "VLMPAGES";
constexpr int kMagicSize = 8;
constexpr quint8 kVersion = 1;

void putU8(QByteArray& b, int v) {
  b.append(char(v & 0xFF));
}
// Least significant byte first: 0x01020304 is written as 04 03 02 01.
void putU32(QByteArray& b, quint32 v) {
  for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xFF));
}

// take moves the position only when enough bytes remain, so a failed read leaves at unchanged. u8
// and u32 then read back the bytes just taken.
struct Reader {
  QByteArrayView b;
  qsizetype at = 0;
  bool take(qsizetype n) {
    if (b.size() - at < n) return false;
    at += n;
    return true;
  }
  bool u8(int* v) {
    if (!take(1)) return false;
    *v = quint8(b[at - 1]);
    return true;
  }
  bool u32(quint32* v) {
    if (!take(4)) return false;
    *v = 0;
    for (int i = 0; i < 4; ++i) *v |= quint32(quint8(b[at - 4 + i])) << (8 * i);
    return true;
  }
};

} // namespace

// Each page's data is cut or zero-padded to kPageBytes, so every page entry takes exactly
// kPageBytes + 2 bytes, the size fromBytes checks against. Only the low byte of the model is
// stored.
QByteArray ImageStore::toBytes() const {
  QByteArray b(kMagic, kMagicSize);
  putU8(b, kVersion);
  putU32(b, quint32(images_.size()));
  for (const auto& [id, image] : images_) {
    putU32(b, quint32(id));
    putU8(b, image.model);
    putU32(b, quint32(image.pages.size()));
    for (const auto& [key, bytes] : image.pages) {
      putU8(b, key.first);
      putU8(b, key.second);
      b.append(bytes.left(kPageBytes).leftJustified(kPageBytes, '\0'));
    }
  }
  return b;
}

// The store is emptied at the start and on every failure, so a file that fails to parse leaves no
// images behind.
bool ImageStore::fromBytes(QByteArrayView bytes, QString* error) {
  images_.clear();
  auto fail = [&](const QString& why) {
    images_.clear();
    if (error) *error = why;
    return false;
  };
  Reader r{bytes};
  if (!r.take(kMagicSize) || std::memcmp(bytes.data(), kMagic, kMagicSize) != 0)
    return fail(QCoreApplication::translate("ImageStore", "not a panel image file"));
  int version = 0;
  quint32 count = 0;
  if (!r.u8(&version) || version != kVersion)
    return fail(
        QCoreApplication::translate("ImageStore", "panel image file of an unknown version"));
  if (!r.u32(&count))
    return fail(QCoreApplication::translate("ImageStore", "panel image file cut short"));
  for (quint32 i = 0; i < count; ++i) {
    quint32 id = 0, pages = 0;
    int model = 0;
    if (!r.u32(&id) || !r.u8(&model) || !r.u32(&pages))
      return fail(QCoreApplication::translate("ImageStore", "panel image file cut short"));
    // An id above 0x7FFFFFFF would not fit in an int; an id seen before is rejected.
    if (id > 0x7FFFFFFF || images_.count(int(id)))
      return fail(QCoreApplication::translate("ImageStore",
                                              "panel image file with a bad installation number"));
    // Every page takes 66 bytes: a count beyond what is left cannot be right.
    if (qsizetype(pages) > (bytes.size() - r.at) / (kPageBytes + 2))
      return fail(QCoreApplication::translate("ImageStore", "panel image file cut short"));
    StoredImage image;
    image.model = model;
    for (quint32 p = 0; p < pages; ++p) {
      int command = 0, page = 0;
      r.u8(&command);
      r.u8(&page);
      const CommandInfo* info = commandInfo(command);
      // Only pages of configuration sections within the section's page count are accepted.
      if (!info || info->kind != CommandKind::Section || page >= info->pages)
        return fail(QCoreApplication::translate(
                        "ImageStore", "panel image file with a page the panel does not have "
                                      "(command %1, page %2)")
                        .arg(command)
                        .arg(page));
      const QByteArray data = bytes.sliced(r.at, kPageBytes).toByteArray();
      r.take(kPageBytes);
      if (!image.pages.emplace(PageKey{command, page}, data).second)
        return fail(
            QCoreApplication::translate("ImageStore", "panel image file with a page twice"));
    }
    images_.emplace(int(id), std::move(image));
  }
  // The count must account for every byte of the file.
  if (r.at != bytes.size())
    return fail(QCoreApplication::translate("ImageStore", "panel image file with trailing bytes"));
  return true;
}

// A missing file is not an error and leaves the store empty.
bool ImageStore::load(const QString& path, QString* error) {
  images_.clear();
  QFile f(path);
  if (!f.exists()) return true;
  if (!f.open(QIODevice::ReadOnly)) {
    if (error) *error = QStringLiteral("%1: %2").arg(path, f.errorString());
    return false;
  }
  QString why;
  if (!fromBytes(f.readAll(), &why)) {
    if (error) *error = QStringLiteral("%1: %2").arg(path, why);
    return false;
  }
  return true;
}

bool ImageStore::save(const QString& path, QString* error) const {
  const QByteArray bytes = toBytes();
  QSaveFile f(path);
  // Unbuffered: a short write (a full disk) shows in write()'s count instead of being lost in
  // the final flush.
  errno = 0;
  const bool opened = f.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  // The installer, reset and master codes are in the pages: readable by the user alone, from
  // before the first byte.
  if (opened) model::keepPrivate(f);
  if (!opened || f.write(bytes) != bytes.size() || !f.commit()) {
    if (error)
      *error =
          QCoreApplication::translate("ImageStore", "%1: the panel image could not be written (%2)")
              .arg(path, errno ? QString::fromLocal8Bit(std::strerror(errno)) : f.errorString());
    // The temporary file is dropped, so an earlier file at path stays whole.
    f.cancelWriting();
    return false;
  }
  return true;
}

// An image stored for another model is not found, so it is never mixed with pages of a different
// model.
const StoredImage* ImageStore::find(int installation, int model) const {
  auto it = images_.find(installation);
  return it == images_.end() || it->second.model != model ? nullptr : &it->second;
}

void ImageStore::put(int installation, StoredImage image) {
  // An existing image of the installation is replaced whole, not merged.
  images_[installation] = std::move(image);
}

void ImageStore::forget(int installation) {
  images_.erase(installation);
}

QString imageStorePath(const QString& cataloguePath) {
  return cataloguePath + QStringLiteral(".pages");
}

bool updateImageStore(const QString& cataloguePath, const std::function<void(ImageStore&)>& change,
                      QString* error) {
  ImageStore store;
  const QString path = imageStorePath(cataloguePath);
  // The changed store is then saved whole, so an unreadable file is replaced by a store holding
  // only this change.
  store.load(path); // an unreadable store starts afresh
  change(store);
  return store.save(path, error);
}

bool forgetStoredImage(const QString& cataloguePath, int installation, QString* error) {
  // With no file there is nothing to forget, and none is created.
  if (!QFileInfo::exists(imageStorePath(cataloguePath))) return true;
  return updateImageStore(
      cataloguePath, [installation](ImageStore& store) { store.forget(installation); }, error);
}

bool keepSeenPages(const QString& cataloguePath, int installation, int model,
                   const PageRecord& seen, bool create, QString* error) {
  // A record with nothing in it leaves the file untouched.
  if (seen.reads().empty() && seen.written().empty() && seen.unacknowledged().empty()) return true;
  const QString path = imageStorePath(cataloguePath);
  ImageStore store;
  store.load(path); // an unreadable store starts afresh
  const StoredImage* old = store.find(installation, model);
  // Without create, only an existing image of the same model is updated. With create, an image
  // stored under another model is replaced.
  if (!old && !create) return true;
  StoredImage image;
  image.model = model;
  image.pages = mergedImage(old ? old->pages : PageMap{}, seen);
  store.put(installation, std::move(image));
  return store.save(path, error);
}

// Writes are applied first, then pages whose write was not acknowledged are dropped, then reads
// override both. For example, a 10-byte write over a stored page replaces its first 10 bytes and
// keeps the rest, but that page is dropped if the write went unacknowledged.
PageMap mergedImage(PageMap base, const PageRecord& record) {
  // Only the configuration sections belong to the image; the event log does not.
  auto section = [](const PageKey& key) {
    const CommandInfo* info = commandInfo(key.first);
    return info && info->kind == CommandKind::Section && key.second < info->pages;
  };
  for (const auto& [key, payload] : record.written()) {
    if (!section(key)) continue;
    // A longer payload is cut to kPageBytes.
    if (payload.size() >= kPageBytes) {
      base[key] = payload.left(kPageBytes);
      continue;
    }
    // A short page: the panel keeps the bytes past the payload, known only from an image.
    auto it = base.find(key);
    // A short write with no stored page is skipped, since the rest of that page is unknown.
    if (it == base.end()) continue;
    it->second.replace(0, payload.size(), payload);
  }
  for (const PageKey& key : record.unacknowledged()) base.erase(key);
  // A page read shows what the panel holds, whatever was written to it.
  for (const auto& [key, bytes] : record.reads())
    if (section(key)) base[key] = bytes;
  return base;
}

} // namespace velmora::programming
