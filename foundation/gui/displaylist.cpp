#include "foundation/gui/displaylist.h"

#include <QStringList>

QStringList TDisplayPage::Texts() const {
  QStringList result;
  for (const TDisplayItem& item : Items)
    if (item.Kind == TDisplayItem::Text)
      result << item.TextValue;
  return result;
}
