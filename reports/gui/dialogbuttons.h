#pragma once

#include "foundation/stringtable.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <initializer_list>
#include <vector>

// Small pieces the print dialogs build their windows from.

namespace str::printdialog {
inline constexpr TStringEntry All{0, "All"};
inline constexpr TStringEntry None{0, "None"};
inline constexpr TStringEntry OK{0, "OK"};
inline constexpr TStringEntry Cancel{0, "Cancel"};
inline constexpr TStringEntry Preview{0, "Preview"};
inline constexpr TStringEntry Print{0, "Print"};
inline constexpr TStringEntry Excel{0, "Excel"};
inline constexpr TStringEntry Close{0, "Close"};
inline constexpr TStringEntry Show{0, "Show:"};
inline constexpr TStringEntry SelectFields{0, "Select Fields"};
inline constexpr TStringEntry Field{0, "Field"};
inline constexpr TStringEntry Order{0, "Order:"};
}  // namespace str::printdialog

// A named button that Enter does not press unless it is made the default.
inline QPushButton* DialogButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

// Buttons stacked beside a list, or in a row at the foot of the dialog, right-aligned.
inline QVBoxLayout* ButtonColumn(std::initializer_list<QPushButton*> buttons) {
  auto* column = new QVBoxLayout;
  for (QPushButton* button : buttons)
    column->addWidget(button);
  column->addStretch(1);
  return column;
}

inline QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  for (QPushButton* button : buttons)
    row->addWidget(button);
  return row;
}

// Shows a form's choices (anything with a Caption) and its chosen index; the entries are
// rebuilt only when their number changed.
template <class TChoice>
void FillChoices(QComboBox* combo, const std::vector<TChoice>& choices, int index) {
  const QSignalBlocker block(combo);
  if (combo->count() != int(choices.size())) {
    combo->clear();
    for (const TChoice& choice : choices)
      combo->addItem(choice.Caption);
  }
  combo->setCurrentIndex(index);
}
