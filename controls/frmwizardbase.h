#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
struct TWizardPage;

// The frame both file wizards share: a title area with a picture, pages switched by the
// buttons (no tabs), and Cancel, "< Back", "Next >" and Help.
class TfrmWizardBase : public QDialog {
  Q_OBJECT
 public:
  TfrmWizardBase(const QString& objectName, const QString& pictureMember, QWidget* owner);
  ~TfrmWizardBase() override;

  // Shows a topic by its help context; the Help button is disabled without one.
  void SetHelp(std::function<void(int32_t)> showHelp, int32_t helpContext);

 protected:
  // Adds a page; pages are numbered in the order they are added.
  void AddPage(QWidget* page);
  // Adds a wait page: a running bar while the form works.
  void AddWaitPage();
  // Shows the page with its titles and button states.
  void ApplyPage(int32_t index, const TWizardPage& page);
  // Repaints whenever the form shows a page, also in the middle of its Next (the wait pages).
  void FollowForm(std::function<void()>& onPageShown);
  // Copies the form's page and boxes to the widgets.
  virtual void ShowPage() = 0;
  virtual void FormBack() = 0;
  // True when the wizard closes.
  virtual bool FormNext() = 0;
  // The form asked for the focus on its file box.
  virtual bool FocusBoxAfterNext() const = 0;

  QLineEdit* FFocusBox = nullptr;

  QLabel* lblPageTitle = nullptr;
  QLabel* lblPageSubtitle = nullptr;
  QStackedWidget* FPages = nullptr;
  QPushButton* btnCancel = nullptr;
  QPushButton* btnBack = nullptr;
  QPushButton* btnNext = nullptr;
  QPushButton* btnHelp = nullptr;

 private:
  void BackClicked();
  void NextClicked();

  std::function<void(int32_t)> FShowHelp;
  std::function<void()>* FOnPageShown = nullptr;
  int32_t FHelpContext = 0;
};
