// Checks an item model against the rules views rely on, for as long as the check lives: the
// model is walked when the check starts and again after every change it announces (rows
// inserted and removed, resets, layout changes, data changes), and every broken rule fails the
// running test with the tester's own description.
#pragma once

#include <QAbstractItemModelTester>
#include <QByteArray>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace velmora::test {

class ModelCheck {
public:
  explicit ModelCheck(QAbstractItemModel* model) {
    if (watchers()++ == 0) previous() = qInstallMessageHandler(&ModelCheck::report);
    tester_ = std::make_unique<QAbstractItemModelTester>(
        model, QAbstractItemModelTester::FailureReportingMode::Warning);
  }
  ~ModelCheck() {
    tester_.reset();
    if (--watchers() == 0) qInstallMessageHandler(previous());
  }
  ModelCheck(const ModelCheck&) = delete;
  ModelCheck& operator=(const ModelCheck&) = delete;

private:
  static int& watchers() {
    static int n = 0;
    return n;
  }
  static QtMessageHandler& previous() {
    static QtMessageHandler h = nullptr;
    return h;
  }
  static void report(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (context.category && QByteArray(context.category) == "qt.modeltest" && type != QtDebugMsg &&
        type != QtInfoMsg) {
      ADD_FAILURE() << "item model rule broken: " << text.toStdString();
      return;
    }
    if (previous())
      previous()(type, context, text);
    else
      std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
  }

  std::unique_ptr<QAbstractItemModelTester> tester_;
};

} // namespace velmora::test
