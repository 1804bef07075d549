#include "people/importplayer.h"

#include "foundation/textcompare.h"

int32_t TImportPlayer::GenderID() const {
  if (Gender.isEmpty())
    return 0;
  const QStringView first = QStringView(Gender).left(1);
  const QString male = LoadStr(str::importplayer::Male);
  const QString female = LoadStr(str::importplayer::Female);
  if (SameTextAZ(first, QStringView(male).left(1)))
    return 1;
  if (SameTextAZ(first, QStringView(female).left(1)))
    return 2;
  return 0;
}

TImportPlayer* TImportPlayers::Add() {
  TImportPlayer* record = Append(std::make_unique<TImportPlayer>());
  record->HasAsianName = FAsianNames;
  return record;
}

QString MemberIDKey(const QString& memberId) {
  QString key = memberId;
  for (QChar& c : key)
    c = QChar(FoldAZ(c.unicode()));
  return key;
}
