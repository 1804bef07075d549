#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class IMessageList;
class IUserInterface;
class QAction;
class QLabel;
class QMenu;
class TKorvelListview;
class TMessageBrowser;
class TMessageCommands;
class TTournament;
class TTournamentMessage;

// The messages page: every tournament message as a row with its state picture, sorted by the
// clicked column, the selected one previewed below with its recipient and subject, and the
// row menu with the page's commands and "Confirmed" and "Not Sent". The commands themselves
// are TMessageCommands'; the page only shows and selects.
class TMessagesPage final : public QWidget {
  Q_OBJECT
 public:
  TMessagesPage(TTournament& tournament, TMessageCommands& commands, IUserInterface& ui,
                QWidget* parent = nullptr);
  ~TMessagesPage() override;

  // The window's actions by name, for the row menu and the Delete key.
  std::function<QAction*(const QString&)> ActionByName;
  // The options' country code, for an SMS's "To".
  std::function<QString()> CountryCode;

  // Refills the rows in collection order, sorts them by the list's column and clears the preview.
  void ShowMessages();
  void Clear();
  void ShowMessagePreview(const TTournamentMessage* message);
  std::vector<TTournamentMessage*> SelectedMessages() const;

  TKorvelListview* List() const { return FList; }
  // The list as the message dialog steps through it.
  IMessageList* MessageList() const;
  QMenu* Popup() const { return FPopup; }
  QAction* ConfirmedButton() const { return FConfirmed; }
  QAction* NotSentButton() const { return FNotSent; }
  // Mouse down on the list: the two buttons follow the selected message; a right click
  // opens the row menu.
  void MouseDown(Qt::MouseButton button);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SelectionChanged();
  void BuildPopup();
  void Run(const std::function<void()>& command);

  TTournament& FTournament;
  TMessageCommands& FCommands;
  IUserInterface& FUI;
  TKorvelListview* FList = nullptr;
  std::unique_ptr<class TViewMessageList> FMessageList;
  QLabel* FTo = nullptr;
  QLabel* FSubject = nullptr;
  TMessageBrowser* FPreview = nullptr;
  QMenu* FPopup = nullptr;
  QAction* FConfirmed = nullptr;
  QAction* FNotSent = nullptr;
};
