#pragma once

#include <QTreeView>
#include <cstdint>
#include <functional>
#include <vector>

class QDialog;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class TFormBinder;
class TPlayerDatabaseTableModel;
class TTextField;

// A button of the player database's dialogs: named, never the default by focus.
QPushButton* PlayerDBButton(const QString& caption, const char* name);
// A date box shows its text red while it holds no date.
void ShowDateColour(QLineEdit* edit, bool red);

// The buttons of a two-page dialog of the player database in one row: Help, the dialog's own
// buttons, then Back, Next (its caption from the field) and Cancel. Next runs `next` and closes
// the dialog with OK once `finished` says so.
struct TWizardButtons {
  QPushButton* Back = nullptr;
  QPushButton* Next = nullptr;
  QHBoxLayout* Row = nullptr;
};
TWizardButtons AddWizardButtons(QDialog& dialog, TFormBinder& binder, int32_t helpContext, TTextField& back,
                                TTextField& next, std::function<void()> onBack, std::function<void()> onNext,
                                std::function<bool()> finished, const std::vector<QWidget*>& own = {});

// The report list over a TPlayerDatabaseTableModel: rows selected by the form are shown
// selected, the user's selection and double-clicks reach the form, and typing in the list
// finds a row through the form.
class TPlayerDatabaseView : public QTreeView {
 public:
  TPlayerDatabaseView(TPlayerDatabaseTableModel* model, bool multiSelect, QWidget* parent = nullptr);

  std::vector<int32_t> SelectedRows() const;
  int32_t CurrentRow() const;
  // Shows the form's selection; no OnSelectionChanged for it.
  void ShowSelection(const std::vector<int32_t>& rows, int32_t current);
  void SetColumnWidths(const std::vector<int>& widths);

  std::function<void()> OnSelectionChanged;
  std::function<void(int32_t row)> OnDoubleClick;
  // The row a typed text finds; -1 none.
  std::function<int32_t(const QString& text)> OnFind;

  void keyboardSearch(const QString& search) override;

 private:
  TPlayerDatabaseTableModel* FModel;
  bool FShowing = false;
};
