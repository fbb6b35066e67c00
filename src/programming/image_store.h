// The images of the panels of a catalogue's installations: for each installation, the pages its
// panel holds as the last successful transfer left them, so that a send can write only the
// pages that changed and a verified receive can accept a page read equal to them at once.
//
// The store is one file beside the catalogue (imageStorePath), written whole through a
// temporary file renamed over it. An image belongs to an installation number (`_ID`) and the
// panel model it was taken with; installation numbers can be used again after a deletion, so
// deleting or creating an installation forgets the image stored under its number
// (forgetStoredImage), and an image taken with another model is never used.
#pragma once

#include "page_check.h"

#include <QByteArrayView>
#include <QString>

#include <functional>
#include <map>

namespace velmora::programming {

struct StoredImage {
  int model = 0; // the installation's panel model when the image was taken
  PageMap pages; // 64 bytes a page; only pages known to be in the panel
};

class ImageStore {
public:
  // Reads a store from the bytes of its file. False, with a message, for bytes that are not a
  // whole store; the store is then empty.
  bool fromBytes(QByteArrayView bytes, QString* error = nullptr);
  QByteArray toBytes() const;

  // Reads the file; a file that does not exist is an empty store.
  bool load(const QString& path, QString* error = nullptr);
  // Writes the file through a temporary file; a failed write leaves the old file whole.
  bool save(const QString& path, QString* error = nullptr) const;

  // The image of an installation taken with the same model, or nullptr.
  const StoredImage* find(int installation, int model) const;
  void put(int installation, StoredImage image);
  void forget(int installation);
  bool empty() const { return images_.empty(); }

private:
  std::map<int, StoredImage> images_;
};

// The store file of a catalogue file.
QString imageStorePath(const QString& cataloguePath);

// Reads the store of a catalogue, changes it and writes it back. A store file that cannot be
// read is started afresh (its images are only a cache of the panels' contents).
bool updateImageStore(const QString& cataloguePath, const std::function<void(ImageStore&)>& change,
                      QString* error = nullptr);

// Forgets the image stored under an installation number: call it when an installation is
// deleted and when a new one gets its number. Nothing happens when no store file exists.
bool forgetStoredImage(const QString& cataloguePath, int installation, QString* error = nullptr);

// Lays what a transfer saw the panel hold over the image stored for an installation (taken with
// `model`). `create`: the transfer saw the whole panel, so an image is made where there is none;
// otherwise only an image already stored is updated. False, with a message, when the file could
// not be written.
bool keepSeenPages(const QString& cataloguePath, int installation, int model,
                   const PageRecord& seen, bool create, QString* error = nullptr);

// The image after a transfer: `base` with the acknowledged writes laid over it (a written page
// shorter than 64 bytes replaces the first bytes of the page `base` has, and stays unknown
// where it has none), the unacknowledged pages removed, and the pages read laid over all that.
PageMap mergedImage(PageMap base, const PageRecord& record);

} // namespace velmora::programming
