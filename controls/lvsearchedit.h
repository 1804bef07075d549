#pragma once

#include <QLineEdit>
#include <cstdint>
#include <functional>

class TKorvelListview;

// An edit box linked to a list view: typing selects and centres the first row whose caption
// starts with the text, ignoring case and accents; Up and Down move the list's selection
// while the focus stays here.
class TLVSearchEdit : public QLineEdit {
  Q_OBJECT
 public:
  // May replace the row found (-1 for none).
  using TSearchItemEvent = std::function<void(TLVSearchEdit* Sender, int32_t& Item)>;

  explicit TLVSearchEdit(QWidget* parent = nullptr);

  TKorvelListview* Listview() const { return FListView; }
  void SetListview(TKorvelListview* listview) { FListView = listview; }
  TSearchItemEvent OnSearchItem;
  std::function<void(TLVSearchEdit* Sender)> OnChange;

  // Clears the list's selection and, for a row, selects it and scrolls it to the middle of
  // the visible rows.
  static void ShowItem(TKorvelListview* ListView, int32_t Item);
  // The first row whose caption starts with the text, -1 for none or for an empty text.
  int32_t FindItem(const QString& text) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Change();

  TKorvelListview* FListView = nullptr;
};
