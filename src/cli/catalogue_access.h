// How CLI commands reach a catalogue: a file given with --catalogue, or the working catalogue
// named in the settings file after the program password, exactly as the desktop program does.
#pragma once

#include "command.h"

#include "model/catalogue.h"
#include "model/datamodule.h"

#include <memory>

namespace velmora::cli {

class CatalogueAccess {
public:
  // Takes --catalogue and --password from the arguments. With `mayCreate`, a --catalogue file
  // that does not exist yet starts as an empty catalogue.
  bool open(Args& args, Io& io, bool mayCreate = false);
  model::DataModule& dm() { return dm_; }
  // The working catalogue (only without --catalogue).
  model::Catalogue* working() { return working_.get(); }
  bool save(Io& io);
  // Moves the master cursor to record number k (1-based), reporting a bad number.
  bool gotoInstallation(long long k, Io& io);

private:
  model::DataModule dm_;
  QString file_;
  std::unique_ptr<model::Catalogue> working_;
};

} // namespace velmora::cli
