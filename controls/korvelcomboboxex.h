#pragma once

#include <QComboBox>
#include <cstdint>
#include <functional>

class IClock;
class TImageList;

// The drop-down list of the dialogs' choices (location, partner, country, status, club,
// umpire): items sorted by text unless told otherwise, bulk filling with sorting suspended,
// and typing a few letters within a second selects the first item they start.
class TKorvelComboBoxEx : public QComboBox {
  Q_OBJECT
 public:
  enum TSortType { stNone, stText };

  explicit TKorvelComboBoxEx(QWidget* parent = nullptr);

  bool Sorted() const { return FSorted; }
  void SetSorted(bool value);
  TSortType SortType() const { return FSortType; }
  TImageList* Images = nullptr;
  // Where key times come from; the program's clock unless a test gives one.
  void SetClock(const IClock* clock) { FClock = clock; }

  // Adds an item with an image of Images; sorted in when the items are sorted by text.
  int AddItem(const QString& caption, int32_t imageIndex = -1, const QVariant& data = {});
  void BeginUpdate();
  void EndUpdate();
  // The incremental search for one typed character (8 is Backspace).
  void KeyPress(QChar key);
  const QString& SearchString() const { return FSearchString; }

  // Fired when the search selects an item (also the one already selected).
  std::function<void(TKorvelComboBoxEx* Sender)> OnChange;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void SetSortType(TSortType value);
  void SortItems();

  QString FSearchString;
  int64_t FTickCount = 0;  // milliseconds of the clock at the last key
  bool FSorted = true;
  TSortType FSortType = stNone;
  int32_t FUpdateCount = 0;
  const IClock* FClock = nullptr;
};
