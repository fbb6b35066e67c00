// The cloud link as the exchange uses it: hand over one 263-byte envelope, then wait up to the
// INTERVAL TIME for the panel frame of the answering envelope. CloudSocket implements it over
// TLS; tests put the simulated panel behind it.
#pragma once

#include <QByteArrayView>

namespace velmora::link {

class CloudLink {
public:
  virtual ~CloudLink() = default;
  // Sends the bytes as one WebSocket message, as Base64 text when `text` is set. Returns 1
  // when the frame was written to the connection, 0 otherwise.
  virtual int sendCommand(QByteArrayView bytes, bool text) = 0;
  // Waits up to `seconds` for a complete envelope and copies its panel frame (DATALENGTH + 7
  // bytes from envelope offset 5) into `destination`, at most `capacity` bytes. Returns the
  // count copied; 0 when nothing complete arrived in time.
  virtual int receiveData(quint8* destination, int capacity, int seconds) = 0;
};

} // namespace velmora::link
