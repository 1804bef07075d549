#pragma once

#include <QByteArray>
#include <QHash>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;
class THelpWindow;

// Which help page shows a context number. The pages and their list ("help\contexts.txt",
// one "context=page" a line) are members of the system archive; an unknown context shows
// the contents page, context 1.
class THelpTopics {
 public:
  // Reads a member's bytes; false when there is none. The system archive unless a test says.
  using TReader = std::function<bool(const QString& member, QByteArray& bytes)>;

  static constexpr int ContentsContext = 1;
  static inline const QString IndexPage = QStringLiteral("index.html");

  explicit THelpTopics(TReader reader = {});

  // The page of a context: its list entry, or the contents page.
  QString PageFor(int context);
  // The text of a page of the help folder; empty for a name that is not a plain file name
  // of that folder or that the archive does not hold.
  QString PageText(const QString& page);

 private:
  void LoadList();

  TReader FReader;
  bool FLoaded = false;
  QHash<int, QString> FPages;
};

// The program's help: one window showing the help pages by context number, with contents,
// index and a search over the page's text.
class THTMLHelp {
 public:
  explicit THTMLHelp(THelpTopics::TReader reader = {});
  ~THTMLHelp();

  void ShowContext(int context);
  void ShowContents() { ShowContext(THelpTopics::ContentsContext); }
  void ShowIndex();
  void ShowSearch();

  // The window, once shown; tests look at it.
  THelpWindow* Window() const;
  THelpTopics& Topics() { return FTopics; }

 private:
  THelpWindow& EnsureWindow();

  THelpTopics FTopics;
  QPointer<THelpWindow> FWindow;
};

// The help of the program; dialogs pass the context of the page they show.
THTMLHelp& HTMLHelp();

// F1 in the widget (and its children) shows the help of the context the function gives.
void InstallHelpKey(QWidget* widget, std::function<int()> context);
