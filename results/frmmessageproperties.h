#pragma once

#include "results/messageform.h"

#include <QDialog>
#include <memory>

class IUserInterface;
class QLabel;
class QPushButton;
class TFormBinder;
class TMessageBrowser;

// "Message Properties": the widgets of TMessageForm. Page Up and Page Down anywhere in the
// dialog press Previous and Next.
class TfrmMessageProperties : public QDialog {
 public:
  TfrmMessageProperties(IUserInterface& ui, const QString& countryCode = QString(), QWidget* parent = nullptr);
  ~TfrmMessageProperties() override;

  void SetList(const std::vector<TTournamentMessage*>& list, int32_t index);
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
