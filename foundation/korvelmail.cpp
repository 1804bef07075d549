#include "foundation/korvelmail.h"

#include "foundation/emailaddress.h"
#include "foundation/simplexml.h"
#include "foundation/stringtable.h"
#include "foundation/userinterface.h"
#include "foundation/win1252.h"
#include "foundation/xmlnode.h"

#include <curl/curl.h>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <mutex>
#include <optional>

namespace str::mail {
inline constexpr TStringEntry ServerNotFound{
    0,
    "Your mailserver can not be found. Please check your email settings in menu Extra-Options, tab "
    "Internet.\r\nYou can get the right settings from your internet-provider or your system "
    "administrator.\r\n\r\n-Check the name of the mailserver.\r\n-Also you may have a firewall or "
    "virusscanner which does not allow the Palvento to send any emails.\rYou can temporarily shut these "
    "down or configure them."};
inline constexpr TStringEntry ServerReply{
    0, "An error occurred while sending to %s.\r\nThe following message came back from the mailserver:"};
inline constexpr TStringEntry OtherError{
    0, "An error occurred while sending to %s.\r\nThis is the error message:"};
inline constexpr TStringEntry LoginNeedsTls{
    0,
    "The mail server asks for a login, but the connection is not encrypted. Tick \"This server requires "
    "an encrypted connection (SSL)\" in the options: the password is never sent unencrypted."};
inline constexpr TStringEntry BadAddress{
    0, "The e-mail address \"%1\" cannot be used: an address is a name, one \"@\" and a domain, with no line "
       "break, blank or angle bracket in or around it."};
}  // namespace str::mail

namespace {
void InitialiseOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// What the server said during one sending. Only the server's replies are kept: the lines the
// program sends carry the login.
struct TReplies {
  QByteArray Current;  // the reply being read, several lines for a multi-line reply
  QByteArray Last;     // the last complete reply
  int LastCode = 0;
  bool Sending = false;   // the envelope has started: the connection and login are behind us
  bool Quitting = false;  // the goodbye after a failure must not hide the reply that caused it
};

int OnDebug(CURL*, curl_infotype type, char* data, size_t size, void* user) {
  auto* replies = static_cast<TReplies*>(user);
  const QByteArray text(data, qsizetype(size));
  if (type == CURLINFO_HEADER_OUT) {
    if (text.left(9).toUpper() == "MAIL FROM")
      replies->Sending = true;
    if (text.left(4).toUpper() == "QUIT")
      replies->Quitting = true;
    return 0;
  }
  if (type != CURLINFO_HEADER_IN || replies->Quitting)
    return 0;
  for (const QByteArray& raw : text.split('\n')) {
    const QByteArray line = raw.trimmed();
    if (line.size() < 3)
      continue;
    if (!replies->Current.isEmpty())
      replies->Current += "\r\n";
    replies->Current += line;
    // "250-..." continues a reply, "250 ..." ends it.
    if (line.size() == 3 || line[3] != '-') {
      replies->Last = replies->Current;
      replies->LastCode = line.left(3).toInt();
      replies->Current.clear();
    }
  }
  return 0;
}

struct TMimeDeleter {
  void operator()(curl_mime* mime) const { curl_mime_free(mime); }
};
struct TListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using TMime = std::unique_ptr<curl_mime, TMimeDeleter>;
using TList = std::unique_ptr<curl_slist, TListDeleter>;

void Append(TList& list, const QByteArray& line) {
  curl_slist* grown = curl_slist_append(list.get(), line.constData());
  if (!grown)
    throw std::bad_alloc();
  list.release();
  list.reset(grown);
}

// Header values come from player data and imports: a line break would start a header of
// the sender's choosing.
QString OneLine(const QString& text) {
  QString line = text;
  line.replace(u'\r', u' ');
  line.replace(u'\n', u' ');
  return line;
}

// An address as the refusal shows it: its control characters and the blanks no one sees (a
// non-breaking space, a line separator) written out, so the user sees what is wrong with it.
QString VisibleAddress(const QString& address) {
  QString text;
  for (QChar c : address) {
    if (c == u'\r')
      text += QStringLiteral("\\r");
    else if (c == u'\n')
      text += QStringLiteral("\\n");
    else if (c.unicode() < 0x20 || c.unicode() == 0x7F)
      text += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    else if (c.unicode() >= 0x80 && (c.isSpace() || c.unicode() < 0xA0 || c.category() == QChar::Separator_Line ||
                                     c.category() == QChar::Separator_Paragraph))
      text += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    else
      text += c;
  }
  return text;
}

// The first address of the message that must not be sent, or nothing.
std::optional<QString> FirstUnsafeAddress(const QStringList& to, const QStringList& cc,
                                          const QStringList& bcc, const QString& sender) {
  for (const QStringList* list : {&to, &cc, &bcc})
    for (const QString& address : *list)
      if (!IsSafeMailAddress(address))
        return address;
  if (!IsSafeMailAddress(sender))
    return sender;
  return std::nullopt;
}

bool IsAscii(const QString& text) {
  for (QChar c : text)
    if (c.unicode() > 126 || c.unicode() < 32)
      return false;
  return true;
}

QByteArray EncodedWord(const QString& text) {
  return "=?utf-8?B?" + OneLine(text).toUtf8().toBase64() + "?=";
}

QByteArray Mailbox(const QString& name, const QString& address) {
  const QByteArray addr = "<" + OneLine(address).trimmed().toUtf8() + ">";
  if (IsAscii(name)) {
    QString quoted = name;
    quoted.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return "\"" + quoted.toUtf8() + "\" " + addr;
  }
  return EncodedWord(name) + " " + addr;
}

QByteArray AddressList(const QStringList& addresses) {
  QByteArrayList list;
  for (const QString& a : addresses)
    list << "<" + OneLine(a).trimmed().toUtf8() + ">";
  return list.join(", ");
}

// A string list's text: every line ended by CR LF.
QByteArray ListText(const QStringList& lines) {
  QByteArray text;
  for (const QString& line : lines)
    text += line.toUtf8() + "\r\n";
  return text;
}

// A picture reference names a file inside the picture folder, never one outside it.
bool StaysInside(const QString& reference) {
  QString ref = reference;
  ref.replace(u'\\', u'/');
  if (ref.isEmpty() || !QDir::isRelativePath(ref) || ref.contains(u':'))
    return false;
  const QString clean = QDir::cleanPath(ref);
  return clean != QStringLiteral("..") && !clean.startsWith(QStringLiteral("../"));
}

void SetData(curl_mimepart* part, const QByteArray& bytes) {
  curl_mime_data(part, bytes.constData(), size_t(bytes.size()));
}

void SetHeaders(curl_mimepart* part, const QByteArrayList& lines) {
  curl_slist* list = nullptr;
  for (const QByteArray& line : lines) {
    curl_slist* grown = curl_slist_append(list, line.constData());
    if (!grown) {
      curl_slist_free_all(list);
      throw std::bad_alloc();
    }
    list = grown;
  }
  curl_mime_headers(part, list, 1);  // the part takes the list
}

curl_mimepart* AddTextPart(curl_mime* parent, const QByteArray& text, const char* type) {
  curl_mimepart* part = curl_mime_addpart(parent);
  SetData(part, text);
  curl_mime_type(part, type);
  curl_mime_encoder(part, "quoted-printable");
  return part;
}

// A multipart part of the given subtype inside `parent`, and the list of its own parts.
curl_mime* AddMultipart(CURL* curl, curl_mime* parent, const char* type) {
  curl_mime* inner = curl_mime_init(curl);
  curl_mimepart* part = curl_mime_addpart(parent);
  curl_mime_subparts(part, inner);  // the part owns the inner list from here
  curl_mime_type(part, type);
  return inner;
}
}  // namespace

struct TKorvelMail::TConnection {
  CURL* Handle = nullptr;
  ~TConnection() {
    if (Handle)
      curl_easy_cleanup(Handle);  // says QUIT on a connection still open
  }
};

TKorvelMail::TKorvelMail(IUserInterface* ui) : FUI(ui) {}

TKorvelMail::~TKorvelMail() = default;

void TKorvelMail::Clear() {
  ATo.clear();
  ACC.clear();
  ABCC.clear();
  APlainText.clear();
  AHTML.clear();
  Attachments.clear();
  ASubject.clear();
  ASender.clear();
  ASenderName.clear();
  ImagePath.clear();
  RequestReadReceipt = false;
}

QString TKorvelMail::ImageContentType(const QString& fileName) {
  const QString suffix = QFileInfo(fileName).suffix().toLower();
  if (suffix == u"png")
    return QStringLiteral("image/png");
  if (suffix == u"bmp")
    return QStringLiteral("image/bmp");
  if (suffix == u"jpg" || suffix == u"jpeg")
    return QStringLiteral("image/jpeg");
  if (suffix == u"webp")
    return QStringLiteral("image/webp");
  return QStringLiteral("image/gif");
}

bool TKorvelMail::TlsAvailable() {
  InitialiseOnce();
  const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
  return info && (info->features & CURL_VERSION_SSL) != 0;
}

void TKorvelMail::WriteTextToStream(const QString& text, QIODevice& stream, bool utf8) {
  stream.write(utf8 ? text.toUtf8() : ToWin1252(text));
}

void TKorvelMail::GetPictures(QStringList& images) {
  TSimpleXML document;
  document.LoadFromString(AHTML.join(QStringLiteral("\r\n")));
  images.clear();
  std::function<void(TXMLNode*)> visit = [&](TXMLNode* node) {
    if (node->Name().compare(QStringLiteral("img"), Qt::CaseInsensitive) == 0)
      if (TXMLAttribute* src = node->Attributes().Find(u"src")) {
        images << ImagePath + src->Value();
        src->SetValue(QStringLiteral("cid:image%1").arg(images.size()));
      }
    for (int i = 0; i < node->Nodes().Count(); ++i)
      visit(node->Nodes().GetItem(i));
  };
  TXMLNode* root = document.Document();
  for (int i = 0; i < root->Nodes().Count(); ++i)
    visit(root->Nodes().GetItem(i));
  AHTML = document.AsString().split(QStringLiteral("\r\n"));
}

void TKorvelMail::Report(const QString& message) {
  FLastError = message;
  if (FUI)
    FUI->ShowMessage(TMessageKind::Error, message);
}

bool TKorvelMail::SendHTML() {
  FLastError.clear();
  if (AHTML.isEmpty())
    return false;
  const QString firstTo = ATo.value(0);
  // Addresses come from player records and imports: one that could end a header or an SMTP
  // command early is refused before anything is built or sent.
  if (const std::optional<QString> bad = FirstUnsafeAddress(ATo, ACC, ABCC, ASender)) {
    Report(LoadStr(str::mail::OtherError).replace(QStringLiteral("%s"), firstTo) +
           QStringLiteral("\r\n\r\n") + LoadStr(str::mail::BadAddress).arg(VisibleAddress(*bad)));
    return false;
  }

  // Inline pictures: the first reference of each line becomes a content id.
  QStringList contentIds;
  QStringList pictureFiles;
  for (QString& line : AHTML) {
    const QString marker = QStringLiteral("<img src=\"");
    const qsizetype at = line.toLower().indexOf(marker);
    if (at < 0)
      continue;
    const qsizetype start = at + marker.size();
    const qsizetype quote = line.indexOf(u'"', start);
    const QString reference = quote < 0 ? QString() : line.mid(start, quote - start);
    contentIds << reference;
    if (!reference.isEmpty()) {
      const qsizetype first = line.indexOf(reference, 0, Qt::CaseInsensitive);
      line.replace(first, reference.size(), QStringLiteral("cid:") + reference);
    }
    pictureFiles << ImagePath + reference;
  }

  if (UseAuthentication && !UseSSL) {
    Report(LoadStr(str::mail::OtherError).replace(QStringLiteral("%s"), firstTo) +
           QStringLiteral("\r\n\r\n") + LoadStr(str::mail::LoginNeedsTls));
    return false;
  }

  InitialiseOnce();
  if (!FConnection)
    FConnection = std::make_unique<TConnection>();
  if (!FConnection->Handle)
    FConnection->Handle = curl_easy_init();
  CURL* curl = FConnection->Handle;
  if (!curl) {
    Report(LoadStr(str::mail::OtherError).replace(QStringLiteral("%s"), firstTo) +
           QStringLiteral("\r\n\r\nno transfer handle"));
    return false;
  }
  // A reset keeps the open connection, so the next sending reuses it.
  curl_easy_reset(curl);

  // ---- the message's parts.
  TMime message(curl_mime_init(curl));
  const QByteArray plain = ListText(APlainText);
  const QByteArray html = ListText(AHTML);
  const qsizetype pictures = pictureFiles.size();
  QStringList attachments;
  for (const QString& file : Attachments)
    if (QFileInfo(file).isFile())
      attachments << file;
  const bool mixed = !attachments.isEmpty();
  curl_mime* alternative = mixed ? AddMultipart(curl, message.get(), "multipart/alternative") : message.get();
  AddTextPart(alternative, plain, "text/plain; charset=utf-8");
  curl_mime* related = pictures > 0 ? AddMultipart(curl, alternative, "multipart/related") : alternative;
  AddTextPart(related, html, "text/html; charset=utf-8");
  for (qsizetype i = 0; i < pictures; ++i) {
    const QString& reference = contentIds[i];
    if (!StaysInside(reference))
      continue;  // left out like a missing picture: the cid: reference stays in the HTML
    QByteArray bytes;
    if (OnPictureEvent) {
      QBuffer stream(&bytes);
      stream.open(QIODevice::ReadWrite);
      OnPictureEvent(pictureFiles[i], stream);
    } else {
      QFile file(pictureFiles[i]);
      if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
      else
        continue;
    }
    if (bytes.isEmpty() && OnPictureEvent)
      continue;
    curl_mimepart* part = curl_mime_addpart(related);
    SetData(part, bytes);
    curl_mime_type(part, ImageContentType(reference).toUtf8().constData());
    curl_mime_encoder(part, "base64");
    SetHeaders(part, {"Content-ID: <" + OneLine(reference).toUtf8() + ">", "Content-Disposition: inline"});
  }
  for (const QString& file : attachments) {
    curl_mimepart* part = curl_mime_addpart(message.get());
    curl_mime_filedata(part, QFile::encodeName(file).constData());
    curl_mime_encoder(part, "base64");
    SetHeaders(part, {"Content-Description: " + OneLine(QFileInfo(file).fileName()).toUtf8()});
  }

  // ---- the message's headers.
  TList headers;
  const QString senderName = ASenderName.isEmpty() ? ASender : ASenderName;
  Append(headers, "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toUtf8());
  Append(headers, "From: " + Mailbox(senderName, ASender));
  if (!ATo.isEmpty())
    Append(headers, "To: " + AddressList(ATo));
  if (!ACC.isEmpty())
    Append(headers, "Cc: " + AddressList(ACC));
  Append(headers, "Subject: " + (IsAscii(ASubject) ? ASubject.toUtf8() : EncodedWord(ASubject)));
  if (RequestReadReceipt)
    Append(headers, "Disposition-Notification-To: <" + OneLine(ASender).trimmed().toUtf8() + ">");
  Append(headers, "MIME-Version: 1.0");
  Append(headers, QByteArray("Content-Type: ") + (mixed ? "multipart/mixed" : "multipart/alternative"));

  TList recipients;
  for (const QStringList* list : {&ATo, &ACC, &ABCC})
    for (const QString& address : *list)
      Append(recipients, "<" + OneLine(address).trimmed().toUtf8() + ">");

  // ---- the connection: TLS from the first byte on the SMTPS port, else STARTTLS or none.
  const bool implicitTls = UseSSL && Port == ImplicitTlsPort;
  const QByteArray url = QStringLiteral("%1://%2:%3")
                             .arg(implicitTls ? u"smtps" : u"smtp", OneLine(Host).trimmed())
                             .arg(Port)
                             .toUtf8();
  const QByteArray from = "<" + OneLine(ASender).trimmed().toUtf8() + ">";
  const QByteArray caFile = QFile::encodeName(CAFile);
  const QByteArray user = UserName.toUtf8();
  const QByteArray password = Password.toUtf8();
  char errorBuffer[CURL_ERROR_SIZE] = {};
  TReplies replies;

  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
  curl_easy_setopt(curl, CURLOPT_URL, url.constData());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  curl_easy_setopt(curl, CURLOPT_USE_SSL, long(UseSSL ? CURLUSESSL_ALL : CURLUSESSL_NONE));
  curl_easy_setopt(curl, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!caFile.isEmpty())
    curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.constData());
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(ConnectTimeoutMs));
  curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, 60L);
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
  if (UseAuthentication) {
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
  }
  curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
  curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients.get());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(curl, CURLOPT_MIMEPOST, message.get());
  // The server's replies are watched for the failure messages; nothing sent is kept.
  curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, OnDebug);
  curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &replies);
  curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);

  const CURLcode code = curl_easy_perform(curl);
  // The handle must not keep pointers into this call's buffers.
  curl_easy_setopt(curl, CURLOPT_MIMEPOST, nullptr);
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
  curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, nullptr);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
  curl_easy_setopt(curl, CURLOPT_DEBUGDATA, nullptr);
  curl_easy_setopt(curl, CURLOPT_VERBOSE, 0L);
  if (code == CURLE_OK)
    return true;

  QString failure;
  if (replies.LastCode >= 400) {
    const QString reply = QString::fromUtf8(replies.Last);
    failure = LoadStr(str::mail::ServerReply).replace(QStringLiteral("%s"), firstTo) +
              QStringLiteral("\r\n\r\n") + reply;
    if (replies.Sending && FUI)
      FUI->SetClipboardText(reply);
  } else if (code == CURLE_COULDNT_CONNECT || code == CURLE_COULDNT_RESOLVE_HOST ||
             (code == CURLE_OPERATION_TIMEDOUT && replies.LastCode == 0)) {
    failure = LoadStr(str::mail::ServerNotFound);
  } else {
    const QString detail = errorBuffer[0] ? QString::fromUtf8(errorBuffer).trimmed()
                                          : QString::fromUtf8(curl_easy_strerror(code));
    failure = LoadStr(str::mail::OtherError).replace(QStringLiteral("%s"), firstTo) +
              QStringLiteral("\r\n\r\n") + detail;
  }
  Report(failure);
  return false;
}
