#include "controls/helpwindow.h"

#include "controls/htmlhelp.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

THelpBrowser::THelpBrowser(THelpTopics& topics, QWidget* parent) : QTextBrowser(parent), FTopics(topics) {
  // Web links open in the browser; page links stay here.
  setOpenExternalLinks(true);
}

QVariant THelpBrowser::loadResource(int type, const QUrl& name) {
  if (type != QTextDocument::HtmlResource || !name.scheme().isEmpty() || !name.host().isEmpty())
    return {};
  return FTopics.PageText(name.path());
}

THelpWindow::THelpWindow(THelpTopics& topics, QWidget* parent) : QWidget(parent), FTopics(topics) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(QStringLiteral("Help"));
  // An open help window must not keep the program running once the main window is closed.
  setAttribute(Qt::WA_QuitOnClose, false);
  auto* contents = new QPushButton(QStringLiteral("Contents"), this);
  auto* index = new QPushButton(QStringLiteral("Index"), this);
  FSearch = new QLineEdit(this);
  FSearch->setPlaceholderText(QStringLiteral("Search this page"));
  auto* find = new QPushButton(QStringLiteral("Find"), this);
  FBrowser = new THelpBrowser(topics, this);
  connect(contents, &QPushButton::clicked, this,
          [this] { ShowPage(FTopics.PageFor(THelpTopics::ContentsContext)); });
  connect(index, &QPushButton::clicked, this, [this] { ShowPage(THelpTopics::IndexPage); });
  connect(find, &QPushButton::clicked, this, [this] { Find(); });
  connect(FSearch, &QLineEdit::returnPressed, this, [this] { Find(); });
  connect(FBrowser, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) { FPage = url.path(); });
  auto* bar = new QHBoxLayout;
  bar->addWidget(contents);
  bar->addWidget(index);
  bar->addStretch();
  bar->addWidget(FSearch);
  bar->addWidget(find);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(FBrowser);
  resize(720, 560);
}

void THelpWindow::ShowPage(const QString& page) {
  FBrowser->setSource(QUrl(page), QTextDocument::HtmlResource);
  FPage = page;
}

void THelpWindow::FocusSearch() {
  FSearch->setFocus();
  FSearch->selectAll();
}

void THelpWindow::Find() {
  const QString text = FSearch->text();
  if (text.isEmpty())
    return;
  // From the cursor on, then once more from the top.
  if (!FBrowser->find(text)) {
    FBrowser->moveCursor(QTextCursor::Start);
    FBrowser->find(text);
  }
}
