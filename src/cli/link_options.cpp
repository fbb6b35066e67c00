/*
 * Reads the transfer commands' link options into one object and later opens that link for an
 * Exchange. parse() must run before attach(): it chooses cloud or serial, checks the values and
 * records the settings. attach() then builds the chain of link objects the exchange talks to and
 * keeps each of them as a member. Any failure leaves a translated message in error().
 */
#include "link_options.h"

#include <QCoreApplication>

namespace velmora::cli {

QString LinkOptions::usage() {
  return QStringLiteral("--serial PORT [--baud 19200|115200] [--timeout MS] [--adaptive] | "
                        "--cloud HOST[:PORT] [--uid UID] [--ca FILE] [--interval SECONDS]");
}

QString LinkOptions::help() {
  return QCoreApplication::translate(
      "CliHelp",
      "  --serial PORT       the serial device the panel is on (/dev/ttyUSB0, a pseudo-terminal)\n"
      "  --baud N            line speed, 19200 (the default) or 115200\n"
      "  --fast              the same as --baud 115200\n"
      "  --timeout MS        serial answer time-out, 50 to 600 ms (default 180)\n"
      "  --adaptive          adjust the time-out after every exchange\n"
      "  --cloud HOST[:PORT] reach the panel through the cloud relay over TLS\n"
      "  --uid UID           the panel identifier on the relay (default: the installation's)\n"
      "  --ca FILE           an extra certificate authority for the relay\n"
      "  --interval SECONDS  cloud answer time-out, 1 to 10 seconds (default 5)\n");
}

bool LinkOptions::parse(Args& args) {
  // The cloud branch returns without reading --baud, --fast, --timeout or --adaptive, so those
  // stay unused and Args::leftoverError() reports them as unknown.
  if (args.has(QStringLiteral("--cloud"))) {
    if (args.has(QStringLiteral("--serial"))) {
      error_ = QCoreApplication::translate("CliUsage", "give --serial or --cloud, not both");
      return false;
    }
    cloud_ = true;
    const QString address = args.value(QStringLiteral("--cloud"));
    uid_ = args.value(QStringLiteral("--uid"));
    cloudSettings_.caFile = args.value(QStringLiteral("--ca"));
    bool ok = true;
    const long long interval =
        args.integer(QStringLiteral("--interval"), link::kIntervalDefaultSeconds, &ok);
    // A missing value or a non-number in any cloud option is reported before the range check, so a
    // bad --interval reads "needs a number", not "1 to 10".
    if (!args.error().isEmpty()) {
      error_ = args.error();
      return false;
    }
    if (interval < 1 || interval > 10) {
      error_ = QCoreApplication::translate("CliUsage", "--interval takes 1 to 10 seconds, not %1")
                   .arg(interval);
      return false;
    }
    cloudSettings_.intervalSeconds = int(interval);
    return link::parseCloudAddress(address, &cloudSettings_, &error_);
  }
  port_ = args.value(QStringLiteral("--serial"));
  const bool fast = args.flag(QStringLiteral("--fast"));
  const bool haveBaud = args.has(QStringLiteral("--baud"));
  // A non-number leaves args.error() set. That skips the checks below, and the error is returned
  // once --timeout has been read.
  const long long baud = args.integer(QStringLiteral("--baud"), link::kBaudSlow);
  if (args.error().isEmpty()) {
    if (fast && haveBaud) {
      error_ = QCoreApplication::translate("CliUsage", "give --baud or --fast, not both");
      return false;
    }
    // Example: --baud=9600 fails here. --fast alone keeps baud at link::kBaudSlow, the default,
    // and the next line replaces it with link::kBaudFast.
    if (baud != link::kBaudSlow && baud != link::kBaudFast) {
      error_ = QCoreApplication::translate("CliUsage", "--baud takes %1 or %2, not %3")
                   .arg(link::kBaudSlow)
                   .arg(link::kBaudFast)
                   .arg(baud);
      return false;
    }
  }
  baud_ = fast ? link::kBaudFast : int(baud);
  adaptive_ = args.flag(QStringLiteral("--adaptive"));
  bool ok = true;
  // Args::integer reads in base 0, so --timeout 0x64 is taken as 100.
  const long long timeout = args.integer(QStringLiteral("--timeout"), link::kTimeoutDefaultMs, &ok);
  if (!args.error().isEmpty()) {
    error_ = args.error();
    return false;
  }
  if (timeout < link::kTimeoutMinMs || timeout > link::kTimeoutMaxMs) {
    error_ = QCoreApplication::translate("CliUsage", "--timeout takes %1 to %2 ms, not %3")
                 .arg(link::kTimeoutMinMs)
                 .arg(link::kTimeoutMaxMs)
                 .arg(timeout);
    return false;
  }
  timeoutMs_ = int(timeout);
  if (port_.isEmpty()) {
    error_ = QCoreApplication::translate("CliUsage", "give the link: %1").arg(usage());
    return false;
  }
  return true;
}

bool LinkOptions::attach(link::Exchange& exchange, const engine::DataSet& master,
                         model::Prompter* prompter) {
  if (cloud_) {
    // Works on a copy, so each attach starts from the parsed settings. The installation codes are
    // taken first, and an explicit --uid then replaces the identifier.
    link::CloudSettings s = cloudSettings_;
    link::takeInstallationCodes(master, &s);
    if (!uid_.isEmpty()) s.uid = uid_;
    cloudLink_ = link::openCloudLink(s, exchange, prompter, &error_);
    if (!cloudLink_) return false;
    // The exchange talks to cloudWatch_, which wraps the socket and reports into watch_, so
    // watch() serves both kinds of link.
    watch_.setCloud(true);
    cloudWatch_ = std::make_unique<CloudAnswerWatch>(cloudLink_.get(), &watch_);
    exchange.setCloudLink(cloudWatch_.get());
    return true;
  }
  serial_ = std::make_unique<link::SerialLink>(port_, baud_);
  if (!serial_->open()) {
    error_ = QStringLiteral("%1: %2").arg(port_, serial_->lastErrorText());
    // Only this serial failure sets deviceError_, so a relay that cannot be reached is not counted
    // as a file error.
    deviceError_ = true;
    return false;
  }
  // Builds the chain exchange → watch_ → guard_ → serial_ from the inside out. The exchange keeps
  // pointers to these members, so this object must outlive its use of the link.
  guard_.setInner(serial_.get());
  watch_.setInner(&guard_);
  exchange.setLink(&watch_, link::Exchange::LinkKind::Serial);
  exchange.setTimeoutMs(timeoutMs_);
  exchange.setAdaptiveTimeout(adaptive_);
  return true;
}

} // namespace velmora::cli
