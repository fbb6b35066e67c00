#include "link_options.h"

namespace velmora::cli {

QString LinkOptions::usage() {
  return QStringLiteral("--serial PORT [--fast] [--timeout MS] [--adaptive]");
}

bool LinkOptions::parse(Args& args) {
  port_ = args.value(QStringLiteral("--serial"));
  fast_ = args.flag(QStringLiteral("--fast"));
  adaptive_ = args.flag(QStringLiteral("--adaptive"));
  bool ok = true;
  const long long timeout = args.integer(QStringLiteral("--timeout"), link::kTimeoutDefaultMs, &ok);
  if (!args.error().isEmpty()) {
    error_ = args.error();
    return false;
  }
  if (timeout < link::kTimeoutMinMs || timeout > link::kTimeoutMaxMs) {
    error_ = QStringLiteral("--timeout takes %1 to %2 ms, not %3")
                 .arg(link::kTimeoutMinMs)
                 .arg(link::kTimeoutMaxMs)
                 .arg(timeout);
    return false;
  }
  timeoutMs_ = int(timeout);
  if (port_.isEmpty()) {
    error_ = QStringLiteral("give the link: ") + usage();
    return false;
  }
  return true;
}

bool LinkOptions::attach(link::Exchange& exchange) {
  serial_ = std::make_unique<link::SerialLink>(port_, fast_ ? link::kBaudFast : link::kBaudSlow);
  if (!serial_->open()) {
    error_ = QStringLiteral("%1: %2").arg(port_, serial_->lastErrorText());
    return false;
  }
  guard_.setInner(serial_.get());
  exchange.setLink(&guard_, link::Exchange::LinkKind::Serial);
  exchange.setTimeoutMs(timeoutMs_);
  exchange.setAdaptiveTimeout(adaptive_);
  return true;
}

} // namespace velmora::cli
