/*
 * Turns connection settings into a working cloud link. The installation's codes and a typed
 * address fill CloudSettings, cloudEndpoint copies them into a relay endpoint, and openCloudLink
 * checks the panel identifier, connects a CloudSocket and hands it to the exchange. The caller
 * owns the returned socket, while the exchange is given only cloud.get().
 */
#include "cloud_connect.h"

#include "engine/dataset.h"
#include "model/fields.h"

#include <QCoreApplication>

namespace velmora::link {

void takeInstallationCodes(const engine::DataSet& master, CloudSettings* settings) {
  namespace v = model::f::Velmora;
  settings->uid = master.asString(v::Net_IDCode);
  settings->installerCode = master.asString(v::PswInstallatore);
  settings->remoteCode = master.asString(v::PswTeleGestione);
}

bool parseCloudAddress(const QString& text, CloudSettings* settings, QString* error) {
  auto fail = [error](const QString& why) {
    if (error) *error = why;
    return false;
  };
  QString host = text.trimmed();
  QString port;
  // For "[::1]:8080", close is 4, so port becomes ":8080" and host becomes "::1"; after the ']'
  // only nothing or a ':' may follow.
  if (host.startsWith(u'[')) {
    const qsizetype close = host.indexOf(u']');
    if (close < 0)
      return fail(QCoreApplication::translate("CloudLink", "no closing ] in \"%1\"").arg(text));
    port = host.mid(close + 1);
    host = host.mid(1, close - 1);
    if (!port.isEmpty() && !port.startsWith(u':'))
      return fail(QCoreApplication::translate("CloudLink", "\"%1\" is not HOST[:PORT]").arg(text));
    port = port.mid(1);
  } else if (host.count(u':') == 1) {
    port = host.section(u':', 1);
    host = host.section(u':', 0, 0);
  }
  if (host.isEmpty())
    return fail(QCoreApplication::translate("CloudLink", "no host in \"%1\"").arg(text));
  quint16 number = kCloudDefaultPort;
  // An empty port, as in "relay:" or "[::1]", keeps kCloudDefaultPort.
  if (!port.isEmpty()) {
    bool ok = false;
    const uint p = port.toUInt(&ok, 10);
    // "0" and "70000" fail the range check, and text that is not decimal fails the conversion.
    if (!ok || p < 1 || p > 65535)
      return fail(
          QCoreApplication::translate("CloudLink", "port \"%1\" is not a number from 1 to 65535")
              .arg(port));
    number = quint16(p);
  }
  // Settings are written only on success, so a failed parse leaves the previous host and port as
  // they were.
  settings->host = host;
  settings->port = number;
  return true;
}

CloudEndpoint cloudEndpoint(const CloudSettings& settings) {
  CloudEndpoint endpoint;
  endpoint.host = settings.host;
  endpoint.port = settings.port;
  endpoint.panelId = settings.uid;
  endpoint.user = settings.installerCode;
  endpoint.password = settings.remoteCode;
  endpoint.caFile = settings.caFile;
  return endpoint;
}

std::unique_ptr<CloudSocket> openCloudLink(const CloudSettings& settings, Exchange& exchange,
                                           model::Prompter* prompter, QString* error) {
  // Only the identifier's length is checked here; its characters are not.
  if (settings.uid.size() != kPanelIdLength) {
    if (prompter) prompter->information(cloudText(kMissingPanelData));
    if (error) *error = cloudText(kMissingPanelData);
    return nullptr;
  }
  auto cloud = std::make_unique<CloudSocket>(cloudEndpoint(settings), prompter);
  if (cloud->openConnection() != kStateConnected) {
    if (prompter) prompter->information(cloudText(kDisconnected));
    if (error) *error = cloud->lastError();
    return nullptr;
  }
  // The interval and the link are given to the exchange only after the connection is up, so a
  // failure leaves the exchange untouched.
  exchange.setIntervalSeconds(settings.intervalSeconds);
  exchange.setCloudLink(cloud.get());
  return cloud;
}

} // namespace velmora::link
