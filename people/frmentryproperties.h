#pragma once

#include "people/entrypropertiesform.h"

#include <QDialog>
#include <functional>
#include <memory>

class QComboBox;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TFormBinder;
class TRowList;

// "Entry Properties" of the general edition: the widgets of TEntryPropertiesForm. Page Up
// and Page Down step like Previous and Next.
class TfrmEntryProperties : public QDialog {
 public:
  TfrmEntryProperties(TTournament& tournament, IUserInterface& ui, const IClock& clock,
                      QWidget* parent = nullptr);
  ~TfrmEntryProperties() override;

  // `stepper`: the list Previous and Next walk; none hides them.
  void SetEntry(TEntry* entry, IEntryStepper* stepper = nullptr);
  TEntryPropertiesForm& Form() { return FForm; }
  // Runs the stage entry dialog; empty: exec().
  std::function<int(QDialog&)> RunDialog;

  QComboBox* cbPartner = nullptr;
  QComboBox* cbAccept = nullptr;
  QSpinBox* spnPosition = nullptr;
  TRowList* lvStageEntries = nullptr;
  QPushButton* btnPrevious = nullptr;
  QPushButton* btnNext = nullptr;
  QTabWidget* Pages = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Step(int32_t delta);

  TEntryPropertiesForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};
