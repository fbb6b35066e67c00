// Opening the cloud link from the connection settings, as the connection dialog does when
// "REMOTE MANAGEMENT" is confirmed, and as the command line does with --cloud.
#pragma once

#include "cloud_socket.h"
#include "exchange.h"

#include <memory>

namespace velmora::engine {
class DataSet;
} // namespace velmora::engine

namespace velmora::link {

// The same relay the new installations name in _Net_CloudName (model::kCloudRelayHost).
inline constexpr char kCloudDefaultHost[] = "cloud.velmora.example";
inline constexpr int kPanelIdLength = 32;
inline constexpr char kMissingPanelData[] =
    QT_TRANSLATE_NOOP("CloudLink", "Inserire i dati relativi alla centrale");
inline constexpr char kDisconnected[] = QT_TRANSLATE_NOOP("CloudLink", "disconnected !!!!");

struct CloudSettings {
  QString host = QString::fromLatin1(kCloudDefaultHost);
  quint16 port = kCloudDefaultPort;
  QString uid;           // the panel's cloud identifier (_Net_IDCode), 32 characters
  QString installerCode; // _PswInstallatore: the user of the credentials
  QString remoteCode;    // _PswTeleGestione: their password
  QString caFile;        // extra authority file (PEM), beside the system's
  int intervalSeconds = kIntervalDefaultSeconds; // the answer time-out, 1..10
};

// Fills the panel identifier (_Net_IDCode) and the installer (_PswInstallatore) and
// remote-management (_PswTeleGestione) codes from the current installation of the master table
// CDSet_Velmora; the rest of the settings is left as it is.
void takeInstallationCodes(const engine::DataSet& master, CloudSettings* settings);

// Reads "HOST" or "HOST:PORT" (a bracketed IPv6 address may carry a port too) into the
// settings. False with a reason for an empty host or a port that is not 1..65535.
bool parseCloudAddress(const QString& text, CloudSettings* settings, QString* error);

// The relay endpoint the settings name: host, port, panel identifier and credentials.
CloudEndpoint cloudEndpoint(const CloudSettings& settings);

// Builds the link, connects it and, once the relay has accepted the upgrade, makes it the link
// of `exchange` with the settings' interval. An identifier that is not 32 characters long gives
// "Inserire i dati relativi alla centrale" without connecting; a link that does not come up
// gives its own reason and then "disconnected !!!!". Messages go to `prompter`; `error` gets
// the reason. nullptr on failure.
std::unique_ptr<CloudSocket> openCloudLink(const CloudSettings& settings, Exchange& exchange,
                                           model::Prompter* prompter, QString* error = nullptr);

} // namespace velmora::link
