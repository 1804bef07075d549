#include "federation/korvelhttprio.h"

#include "federation/soaperrors.h"
#include "online/httppost.h"

#include <algorithm>

TSoapHttpReply THTTPRIO::Post(const QString& operation, const QByteArray& envelope) {
  THttpPostRequest request;
  request.Url = URL;
  request.ContentType = "text/xml; charset=utf-8";
  request.Body = envelope;
  request.Headers.append("SOAPAction: \"urn:" + operation.toUtf8() + '"');
  request.AcceptCompressed = AcceptCompressed;
  request.ConnectTimeoutMs = ConnectTimeout;
  request.StallTimeoutMs = std::max(SendTimeout, ReceiveTimeout);
  request.MaxReplyBytes = MaxReplySize;
  THttpPostResult result = HttpPost(request);
  if (!result.Ok())
    throw ESOAPHTTPException(result.ErrorText, result.Status);
  return TSoapHttpReply{result.Status, result.Reason, std::move(result.Body)};
}

TKorvelHTTPRIO::TKorvelHTTPRIO() {
  AcceptCompressed = true;
  SendTimeout = DefaultTimeout;
  ConnectTimeout = DefaultTimeout;
  ReceiveTimeout = DefaultTimeout;
}
