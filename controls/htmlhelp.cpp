#include "controls/htmlhelp.h"

#include "controls/helpwindow.h"
#include "foundation/sysarchive.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QShortcut>

namespace {
const QString ContentsPage = QStringLiteral("contents.html");
}  // namespace

THelpTopics::THelpTopics(TReader reader) : FReader(std::move(reader)) {
  if (!FReader)
    FReader = [](const QString& member, QByteArray& bytes) { return ReadSysArchiveMember(member, bytes); };
}

void THelpTopics::LoadList() {
  if (FLoaded)
    return;
  FLoaded = true;
  QByteArray bytes;
  if (!FReader(QStringLiteral("help\\contexts.txt"), bytes))
    return;
  for (const QString& line : QString::fromUtf8(bytes).split(u'\n')) {
    const qsizetype equals = line.indexOf(u'=');
    bool isNumber = false;
    const int context = line.left(equals).trimmed().toInt(&isNumber);
    if (equals > 0 && isNumber)
      FPages.insert(context, line.mid(equals + 1).trimmed());
  }
}

QString THelpTopics::PageFor(int context) {
  LoadList();
  return FPages.value(context, FPages.value(ContentsContext, ContentsPage));
}

QString THelpTopics::PageText(const QString& page) {
  // Only plain names of the help folder: a link in a page never reaches another member.
  static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_-]+(\\.[A-Za-z0-9]+)?$"));
  if (!plainName.match(page).hasMatch())
    return {};
  QByteArray bytes;
  if (!FReader(QStringLiteral("help\\") + page, bytes))
    return {};
  return QString::fromUtf8(bytes);
}

THTMLHelp::THTMLHelp(THelpTopics::TReader reader) : FTopics(std::move(reader)) {}

THTMLHelp::~THTMLHelp() {
  // A window left at exit goes with the application; after it nothing may touch widgets.
  if (FWindow && QCoreApplication::instance())
    delete FWindow.data();
}

THelpWindow* THTMLHelp::Window() const {
  return FWindow.data();
}

THelpWindow& THTMLHelp::EnsureWindow() {
  if (!FWindow)
    FWindow = new THelpWindow(FTopics);
  FWindow->show();
  FWindow->raise();
  FWindow->activateWindow();
  return *FWindow;
}

void THTMLHelp::ShowContext(int context) {
  EnsureWindow().ShowPage(FTopics.PageFor(context));
}

void THTMLHelp::ShowIndex() {
  EnsureWindow().ShowPage(THelpTopics::IndexPage);
}

void THTMLHelp::ShowSearch() {
  THelpWindow& window = EnsureWindow();
  if (window.CurrentPage().isEmpty())
    window.ShowPage(FTopics.PageFor(THelpTopics::ContentsContext));
  window.FocusSearch();
}

THTMLHelp& HTMLHelp() {
  static THTMLHelp help;
  return help;
}

void InstallHelpKey(QWidget* widget, std::function<int()> context) {
  auto* key = new QShortcut(QKeySequence(Qt::Key_F1), widget);
  key->setContext(Qt::WidgetWithChildrenShortcut);
  QObject::connect(key, &QShortcut::activated, widget,
                   [context = std::move(context)] { HTMLHelp().ShowContext(context()); });
}
