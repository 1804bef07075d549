#pragma once

#include <QTextBrowser>
#include <QWidget>

class QLineEdit;
class THelpTopics;

// The pages of the help: a browser over the archive's help folder with Contents, Index and a
// search field that finds text in the page shown. Links between pages stay inside the folder.
class THelpBrowser : public QTextBrowser {
 public:
  THelpBrowser(THelpTopics& topics, QWidget* parent);
  QVariant loadResource(int type, const QUrl& name) override;

 private:
  THelpTopics& FTopics;
};

class THelpWindow : public QWidget {
 public:
  THelpWindow(THelpTopics& topics, QWidget* parent = nullptr);

  void ShowPage(const QString& page);
  void FocusSearch();
  QString CurrentPage() const { return FPage; }
  THelpBrowser* Browser() const { return FBrowser; }
  QLineEdit* SearchEdit() const { return FSearch; }

 private:
  void Find();

  THelpTopics& FTopics;
  THelpBrowser* FBrowser = nullptr;
  QLineEdit* FSearch = nullptr;
  QString FPage;
};
