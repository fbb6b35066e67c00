// A translator that marks the texts of chosen contexts ("[text]") while it lives, so that a
// test sees which texts a window shows through their translation and which it keeps as written.
#pragma once

#include <QCoreApplication>
#include <QSet>
#include <QTranslator>

#include <utility>

namespace velmora::test {

class MarkingTranslator final : public QTranslator {
public:
  explicit MarkingTranslator(QSet<QByteArray> contexts) : contexts_(std::move(contexts)) {
    QCoreApplication::installTranslator(this);
  }
  ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* = nullptr,
                    int = -1) const override {
    if (!source || !*source || !contexts_.contains(QByteArray(context))) return {};
    return marked(QString::fromUtf8(source));
  }
  static QString marked(const QString& text) { return QLatin1Char('[') + text + QLatin1Char(']'); }

private:
  QSet<QByteArray> contexts_;
};

} // namespace velmora::test
