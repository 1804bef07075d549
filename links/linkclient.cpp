#include "links/linkclient.h"

#include "foundation/exceptions.h"
#include "links/linkframe.h"
#include "links/linkpayload.h"
#include "links/linkxml.h"

#include <QElapsedTimer>
#include <QTcpSocket>

bool TLinkClient::Exchange(const QString& request, QString& reply) {
  reply.clear();
  QElapsedTimer watch;
  watch.start();
  bool ok = false;
  {
    QTcpSocket socket;
    socket.connectToHost(FServerName, FServerPort);
    if (socket.waitForConnected(FConnectTimeOut)) {
      try {
        TLinkFrameTimes times;
        times.FirstByte = FTimeOut;
        times.Rest = FTimeOut;
        times.MaxPayload = LinkMaxPayloadSize;
        QByteArray payload;
        if (WriteLinkFrame(socket, LinkTextToPayload(request), FTimeOut) &&
            ReadLinkFrame(socket, times, payload) == TLinkFrameRead::Ok) {
          socket.abort();
          reply = LinkPayloadToText(payload);
          ok = true;
        }
      } catch (const Exception&) {
        reply.clear();
      }
    }
    socket.abort();
  }
  FDuration.store(quint32(watch.elapsed()));
  return ok;
}

bool SendLinkDocument(TLinkClient& client, const TLinkXml& request, TLinkXml& reply) {
  reply.Clear();
  QString text;
  const bool delivered = client.Exchange(request.AsUnicodeString(), text);
  if (text.isEmpty())
    return delivered;
  try {
    reply.LoadFromString(text);
  } catch (const Exception&) {
    reply.Clear();
  }
  return delivered;
}
