// The rig of the section codec tests of peripherals, inputs, outputs, areas and users: an
// installation and a simulated panel of one model, the codecs of these groups registered, and
// helpers that send a whole section (returning the bytes the panel holds) or receive one.
#pragma once

#include "rig.h"

#include <gtest/gtest.h>

#include <functional>

struct SectionRig : Rig {
  explicit SectionRig(int model = 3) : Rig(model) {
    using namespace velmora::programming;
    registerPeripheralCodecs(codecs);
    registerInputCodecs(codecs);
    registerOutputCodecs(codecs);
    registerAreaCodecs(codecs);
    registerUserCodecs(codecs);
  }

  int pageSize(int command) {
    const auto* info = velmora::programming::commandInfo(command);
    return velmora::model::getSystemType(dm) == 0 ? info->pageSizeNoModel : info->pageSize;
  }

  // Sends every page of the command; the section as the panel then holds it.
  QByteArray send(int command) {
    QByteArray out;
    for (int p = 0; p < velmora::programming::commandInfo(command)->pages; ++p) {
      EXPECT_EQ(dispatcher.logIn(command, p, 1), velmora::programming::kDone)
          << "command " << command << " page " << p;
      out += panel.page(command, p).left(pageSize(command));
    }
    return out;
  }

  // Lays `section` out on the panel's pages (zeros after it) and reads every page.
  void receive(int command, const QByteArray& section) {
    const int size = pageSize(command);
    for (int p = 0; p < velmora::programming::commandInfo(command)->pages; ++p) {
      QByteArray page = section.mid(p * size, size);
      page.append(velmora::programming::kPageBytes - page.size(), '\0');
      panel.setPage(command, p, page);
      EXPECT_EQ(dispatcher.logIn(command, p, 0), velmora::programming::kDone)
          << "command " << command << " page " << p;
    }
  }

  // Field access by record number, without moving the tables' cursors.
  velmora::engine::Value get(velmora::model::Ds ds, int recNo, int field) {
    const auto c = dm[ds].cloneCursor();
    c->setRecNo(recNo);
    return c->value(field);
  }
  QString text(velmora::model::Ds ds, int recNo, int field) {
    const auto c = dm[ds].cloneCursor();
    c->setRecNo(recNo);
    return c->asString(field);
  }
  int number(velmora::model::Ds ds, int recNo, int field) {
    const auto c = dm[ds].cloneCursor();
    c->setRecNo(recNo);
    return c->asInt(field);
  }
  bool flag(velmora::model::Ds ds, int recNo, int field) {
    const auto c = dm[ds].cloneCursor();
    c->setRecNo(recNo);
    return c->asBool(field);
  }
  void set(velmora::model::Ds ds, int recNo, int field, const velmora::engine::Value& v) {
    velmora::engine::DataSet& t = dm[ds];
    t.setRecNo(recNo);
    t.setValue(field, v);
    t.post();
  }
  // Every record of a table.
  void forEach(velmora::model::Ds ds, const std::function<void(velmora::engine::DataSet&)>& f) {
    velmora::engine::DataSet& t = dm[ds];
    for (t.first(); !t.eof(); t.next()) {
      f(t);
      if (t.state() != velmora::engine::DataSetState::Browse) t.post();
    }
  }
};

// A section of `size` bytes of `fill`, with bytes set at given offsets.
inline QByteArray bytesOf(int size, char fill, const std::vector<std::pair<int, int>>& at = {}) {
  QByteArray b(size, fill);
  for (auto [i, v] : at) b[i] = char(v);
  return b;
}
