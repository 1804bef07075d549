#include "app/systeminfo/systeminfotree.h"

#include "app/systeminfo/systemanalyzer.h"

#include <QUrl>
#include <QUrlQuery>

namespace {
const QString MakerWebsite = QStringLiteral("www.palvento.example");
constexpr int FaqDatabase = 16;
constexpr int FaqSecureConnections = 22;

TInfoNode Line(const QString& text, int image = TInfoNode::imNone) {
  TInfoNode node;
  node.Text = text;
  node.Image = image;
  return node;
}

TInfoNode TopNode(const QString& text, bool sufficient, const QString& version, const QString& required,
                  int faq) {
  TInfoNode node;
  node.Text = text;
  node.Bold = true;
  node.Image = sufficient ? TInfoNode::imSufficient : TInfoNode::imInsufficient;
  // What is missing is shown at once; what is fine stays folded.
  node.Expanded = !sufficient;
  if (!version.isEmpty())
    node.Children.push_back(
        Line(LoadStr(str::systeminfo::InstalledVersion) + QStringLiteral(": ") + version));
  node.Children.push_back(Line(required));
  TInfoNode link = Line(LoadStr(str::systeminfo::MoreInformation), TInfoNode::imLink);
  link.Faq = faq;
  node.Children.push_back(link);
  return node;
}
}  // namespace

bool SQLiteVersionSufficient(const QString& version) {
  const QStringList parts = version.split(u'.');
  bool majorOk = false, minorOk = false;
  const int major = parts.value(0).toInt(&majorOk);
  const int minor = parts.value(1).toInt(&minorOk);
  if (!majorOk || !minorOk)
    return false;
  return major > 3 || (major == 3 && minor >= 27);
}

TSystemInfoTree BuildSystemInfoTree(const TSystemFacts& facts) {
  TSystemInfoTree tree;
  const bool database = SQLiteVersionSufficient(facts.SQLiteVersion);
  tree.Nodes.push_back(TopNode(LoadStr(str::systeminfo::SQLite), database, facts.SQLiteVersion,
                               LoadStr(str::systeminfo::SQLiteRequired), FaqDatabase));
  const bool tls = !facts.TlsLibrary.isEmpty();
  QString transfer;
  if (!facts.CurlVersion.isEmpty())
    transfer = QStringLiteral("libcurl ") + facts.CurlVersion +
               (tls ? QStringLiteral(", ") + facts.TlsLibrary : QString());
  tree.Nodes.push_back(TopNode(LoadStr(str::systeminfo::Tls), tls, transfer,
                               LoadStr(str::systeminfo::TlsRequired), FaqSecureConnections));
  tree.Sufficient = database && tls;
  return tree;
}

QString FaqUrl(int faq) {
  QUrl url;
  url.setScheme(QStringLiteral("https"));
  url.setHost(MakerWebsite);
  url.setPath(QStringLiteral("/products/jx/faq.asp"));
  url.setQuery(QStringLiteral("id=%1").arg(faq));
  return url.toString(QUrl::FullyEncoded);
}
