#include "link_options.h"

namespace velmora::cli {

QString LinkOptions::usage() {
  return QStringLiteral("--serial PORT [--fast] [--timeout MS] [--adaptive] | --cloud HOST[:PORT] "
                        "[--uid UID] [--ca FILE] [--interval SECONDS]");
}

bool LinkOptions::parse(Args& args) {
  if (args.has(QStringLiteral("--cloud"))) {
    if (args.has(QStringLiteral("--serial"))) {
      error_ = QStringLiteral("give --serial or --cloud, not both");
      return false;
    }
    cloud_ = true;
    const QString address = args.value(QStringLiteral("--cloud"));
    uid_ = args.value(QStringLiteral("--uid"));
    cloudSettings_.caFile = args.value(QStringLiteral("--ca"));
    bool ok = true;
    const long long interval =
        args.integer(QStringLiteral("--interval"), link::kIntervalDefaultSeconds, &ok);
    if (!args.error().isEmpty()) {
      error_ = args.error();
      return false;
    }
    if (interval < 1 || interval > 10) {
      error_ = QStringLiteral("--interval takes 1 to 10 seconds, not %1").arg(interval);
      return false;
    }
    cloudSettings_.intervalSeconds = int(interval);
    return link::parseCloudAddress(address, &cloudSettings_, &error_);
  }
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

bool LinkOptions::attach(link::Exchange& exchange, const model::DataSet& master,
                         model::Prompter* prompter) {
  if (cloud_) {
    link::CloudSettings s = cloudSettings_;
    link::takeInstallationCodes(master, &s);
    if (!uid_.isEmpty()) s.uid = uid_;
    cloudLink_ = link::openCloudLink(s, exchange, prompter, &error_);
    return cloudLink_ != nullptr;
  }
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
