#pragma once

#include "results/messageform.h"

#include <QDialog>
#include <functional>
#include <memory>

class IUserInterface;
class QAbstractItemView;
class QLabel;
class QPushButton;
class TFormBinder;
class TMessageBrowser;

// A list view's rows as the message dialog steps through them; `message` gives a row's
// message.
class TViewMessageList final : public IMessageList {
 public:
  TViewMessageList(QAbstractItemView& view, std::function<TTournamentMessage*(int32_t row)> message)
      : FView(view), FMessage(std::move(message)) {}
  int32_t RowCount() const override;
  int32_t SelectedRow() const override;
  TTournamentMessage* RowMessage(int32_t row) const override;
  void SelectRow(int32_t row) override;

 private:
  QAbstractItemView& FView;
  std::function<TTournamentMessage*(int32_t row)> FMessage;
};

// "Message Properties": the widgets of TMessageForm. Page Up and Page Down anywhere in the
// dialog press Previous and Next.
class TfrmMessageProperties : public QDialog {
 public:
  TfrmMessageProperties(IUserInterface& ui, const QString& countryCode = QString(), QWidget* parent = nullptr);
  ~TfrmMessageProperties() override;

  // The opener's list (none: no stepping) and the message of its selected row.
  void SetList(IMessageList* list, TTournamentMessage* message);
  TMessageForm& Form() { return FForm; }

  QLabel* lblTo = nullptr;
  QLabel* lblSubject = nullptr;
  QLabel* lblCreated = nullptr;
  QLabel* lblSent = nullptr;
  TMessageBrowser* HTMLMessage = nullptr;
  QPushButton* btnPrevious = nullptr;
  QPushButton* btnNext = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Page Up and Page Down step; true when the key was one of them.
  bool StepKey(int key);

  TMessageForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
  QString FShownBody;
};
