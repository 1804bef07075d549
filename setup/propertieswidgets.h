#pragma once

#include "setup/propertieslist.h"

#include <QIcon>
#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>

class IUserInterface;
class QCalendarWidget;
class QDialog;
class QHBoxLayout;
class QLabel;
class QStackedWidget;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFormLayout;
class QGroupBox;
class QLineEdit;
class QVBoxLayout;
class QWidget;
class TCheckField;
class TChoiceField;
class TDateField;
class TFormBinder;
struct TApplyResult;
class TTextField;
class QListWidget;
class QStyle;
class QTableWidget;
class QTreeWidget;
class TDayTimesWorkingCopy;
class TTimesGridView;

// Widgets the tournament properties dialogs share. Each view is a child of the widget it binds,
// so it goes with it; the dialog calls Show() after every handler.

// Rows of a form page bound to the form's fields: the label follows the field (shown, enabled)
// and takes the field's caption when it has one, else `caption`.
QLineEdit* AddTextRow(QWidget* parent, QFormLayout* layout, TFormBinder& binder, TTextField& field,
                      const QString& caption, const char* name);
QComboBox* AddChoiceRow(QWidget* parent, QFormLayout* layout, TFormBinder& binder, TChoiceField& field,
                        const QString& caption, const char* name);
QDateEdit* AddDateRow(QWidget* parent, QFormLayout* layout, TFormBinder& binder, TDateField& field,
                      const QString& caption, const char* name);
QCheckBox* AddCheck(QWidget* parent, QVBoxLayout* layout, TFormBinder& binder, TCheckField& field,
                    const QString& caption, const char* name);

// A group of radio buttons, one per item of the choice ("<prefix>0", "<prefix>1", ...): the
// checked one is the choice's item index.
QGroupBox* AddRadioGroup(QWidget* parent, TFormBinder& binder, TChoiceField& field, const QString& caption,
                         const char* name, const char* radioPrefix);

// OK of a properties dialog: the cell still being edited goes into the copy, then the form
// saves, guarded. None when saving raised (the failure was told).
std::optional<TApplyResult> SavePropertiesSettings(TFormBinder& binder, IUserInterface& ui, TTimesGridView* times,
                                                   const std::function<TApplyResult()>& save);

// A picture for each entry of the page menu; the images are the program's own.
QIcon PropertiesMenuIcon(const QStyle* style, int32_t image);

// Enter and Delete in a list run its Edit and Delete.
class TPropertiesListKeys : public QObject {
 public:
  TPropertiesListKeys(QObject* parent, std::function<void()> edit, std::function<void()> remove);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> FEdit, FRemove;
};

// A list of the form in a tree widget: rebuilt when its rows changed, the selection and the
// check boxes written back to the list as the user changes them.
class TPropertiesTreeView : public QObject {
 public:
  TPropertiesTreeView(QTreeWidget* tree, TPropertiesList& list);
  void Show();

 private:
  QTreeWidget* FTree;
  TPropertiesList& FList;
  QStringList FShown;
  int32_t FShowing = 0;
};

// The day list and the calendar of a Days page over the working copy.
class TDaysView : public QObject {
 public:
  TDaysView(QListWidget* days, QCalendarWidget* calendar, TDayTimesWorkingCopy& copy);
  void Show();

 private:
  QListWidget* FDays;
  QCalendarWidget* FCalendar;
  TDayTimesWorkingCopy& FCopy;
  int32_t FShowing = 0;
};

// The times grid of a Times page over the working copy: typed texts go into the copy, and
// leaving a cell whose text `leave` refuses keeps the cell.
class TTimesGridView : public QObject {
 public:
  TTimesGridView(QTableWidget* grid, TDayTimesWorkingCopy& copy,
                 std::function<bool(int32_t column, int32_t row)> leave);
  void Show();
  // The text still in the cell editor goes into the copy (before OK reads it).
  void CommitEditor();

 private:
  QTableWidget* FGrid;
  TDayTimesWorkingCopy& FCopy;
  std::function<bool(int32_t, int32_t)> FLeave;
  int32_t FShowing = 0;
};

// The frame of a properties dialog: the page menu on the left, the page's caption above the
// stack of pages on the right (the pages have no tabs). A menu entry chosen by the user is told
// to `chosen` with its row.
class TPropertiesFrame : public QObject {
 public:
  TPropertiesFrame(QDialog* dialog, QHBoxLayout* body, int32_t menuWidth, std::function<void(int32_t row)> chosen);
  void Show(const std::vector<TPropertiesMenuEntry>& menu, int32_t menuIndex, int32_t page, const QString& caption);
  QListWidget* Menu;
  QLabel* Caption;
  QStackedWidget* Pages;

 private:
  int32_t FShowing = 0;
};

// The times grid "sgTimes" of a Times page, added to the layout and bound to the working copy;
// `leave` runs guarded (a failure is told and the cell may be left).
TTimesGridView* AddTimesGrid(QWidget* page, QVBoxLayout* layout, TDayTimesWorkingCopy& copy, IUserInterface& ui,
                             std::function<bool(int32_t column, int32_t row)> leave);
