#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class IUserInterface;
class TChoiceField;
class TEntity;
class TTextField;
class TTournament;

// The lists and the page menu of the tournament properties dialogs, without their widgets.

struct TPropertiesListColumn {
  QString Caption;
  int32_t Width = 50;
  bool RightAligned = false;
};

struct TPropertiesListRow {
  QString Caption;
  QStringList SubItems;
  int32_t Image = -1;  // index into the main window's small images; -1 none
  TEntity* Entity = nullptr;
  bool Checked = false;  // the row's check box, where the list has them
};

// One list as the dialog shows it: columns, rows in their order, the selected row.
struct TPropertiesList {
  std::vector<TPropertiesListColumn> Columns;
  std::vector<TPropertiesListRow> Rows;
  int32_t Selected = -1;
  bool CheckBoxes = false;
  int32_t IndexOf(const TEntity* entity) const;
  TEntity* SelectedEntity() const;
  // Selects the entity's row (none when it is not listed).
  void Select(const TEntity* entity) { Selected = IndexOf(entity); }
};

// One entry of the page menu.
struct TPropertiesMenuEntry {
  int32_t Page = 0;
  QString Caption;
  int32_t Image = 0;
};

// The rows of a list's entities, in list order.
template <class T>
std::vector<T*> ListedEntities(const TPropertiesList& list) {
  std::vector<T*> entities;
  for (const TPropertiesListRow& row : list.Rows)
    entities.push_back(static_cast<T*>(row.Entity));
  return entities;
}

// The extra entry-form items with their fees, by display order; the selection kept.
void LoadEntryFormItemRows(TPropertiesList& list, const TTournament& tournament);
// The entry fee's "Type:" and "Calculation" choices.
void FillFeeChoices(TChoiceField& feeType, TChoiceField& feeCalculation);
// "..." beside a picture field: an open dialog with the filter, preset to the field's file when
// that file exists; the chosen name goes into the field.
void ChoosePictureFile(IUserInterface& ui, TTextField& field, const QString& filter);
