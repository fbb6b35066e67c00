// A configuration and the section codecs of commands 29..62, with helpers that run a whole
// section through its codec as the dispatcher does: pages in (gathered in the image or one by
// one) and pages out.
#pragma once

#include "model/fields.h"
#include "model/models.h"
#include "model/prompter.h"
#include "model/rules.h"
#include "programming/section_codec.h"

#include <QByteArray>
#include <QList>

#include <gtest/gtest.h>

struct CodecRig {
  velmora::model::RecordingPrompter prompter;
  velmora::model::DataModule dm;
  velmora::programming::PanelImage image;
  int systemType;
  bool computerClock = true;

  explicit CodecRig(int model = 4) : systemType(model) {
    velmora::model::installRules(dm, prompter);
    velmora::model::addDataSet(dm, model);
  }
  velmora::programming::SectionCodec& codec(int command) {
    auto* c = velmora::programming::sectionCodecs().find(command);
    EXPECT_NE(c, nullptr) << "command " << command;
    return *c;
  }
  velmora::programming::SectionContext context() {
    velmora::programming::SectionContext ctx{dm, image, &prompter, systemType};
    ctx.computerClock = computerClock;
    return ctx;
  }
  // Reads a section from its pages (64 bytes each; shorter ones are padded with zeros).
  void read(int command, const QList<QByteArray>& pages) {
    using namespace velmora::programming;
    const CommandInfo& info = *commandInfo(command);
    ASSERT_EQ(pages.size(), info.pages) << "command " << command;
    for (int p = 0; p < info.pages; ++p) {
      std::array<quint8, kPageBytes> a{};
      std::copy_n(pages[p].constData(), std::min<qsizetype>(pages[p].size(), kPageBytes),
                  reinterpret_cast<char*>(a.data()));
      if (info.gathered) std::copy(a.begin(), a.end(), image.page(p).begin());
      if (info.gathered && p != info.pages - 1) continue;
      SectionContext ctx = context();
      codec(command).decode(ctx, p, a);
    }
  }
  // Builds every page of a section as the dispatcher would send it.
  QList<QByteArray> write(int command) {
    using namespace velmora::programming;
    const CommandInfo& info = *commandInfo(command);
    QList<QByteArray> out;
    for (int p = 0; p < info.pages; ++p) {
      QByteArray payload(systemType == 0 ? info.pageSizeNoModel : info.pageSize, '\0');
      SectionContext ctx = context();
      codec(command).encode(
          ctx, p,
          std::span<quint8>(reinterpret_cast<quint8*>(payload.data()), size_t(payload.size())));
      out << payload;
    }
    return out;
  }
  // Makes record n of a table current and writes fields in one edit.
  void set(velmora::model::Ds ds, int n,
           std::initializer_list<std::pair<int, velmora::engine::Value>> fields) {
    auto& t = dm[ds];
    t.setRecNo(n);
    ASSERT_EQ(t.recNo(), n) << t.name().toStdString();
    t.edit();
    for (const auto& [f, v] : fields) t.setValue(f, v);
    t.post();
  }
  QString text(velmora::model::Ds ds, int n, int field) {
    auto& t = dm[ds];
    t.setRecNo(n);
    return t.recNo() == n ? t.asString(field) : QStringLiteral("<no record>");
  }
};

inline velmora::engine::Value S(const char* utf8) {
  return QString::fromUtf8(utf8);
}

// A page of `size` bytes of `fill`, with bytes set at offsets.
inline QByteArray pageWith(std::initializer_list<std::pair<int, int>> bytes, int size = 64,
                           char fill = 0) {
  QByteArray p(size, fill);
  for (auto [at, v] : bytes) p[at] = char(v);
  return p;
}
