#pragma once

#include "setup/qortournamentpropertiesform.h"
#include "tests/setup/propertiesfixture.h"

#include <SQLiteCpp/Database.h>

// The federation properties on a tournament file, in the edition of the test.
class QorPropertiesTest : public PropertiesTest {
 protected:
  void SetUp() override {
    PropertiesTest::SetUp();
    UseEdition(edRERUD);
  }
  void UseEdition(int edition) { FContext->Edition = edition; }
  std::unique_ptr<TQORTournamentPropertiesForm> OpenQor() {
    return std::make_unique<TQORTournamentPropertiesForm>(Context());
  }
  TEvent* NewEvent(const char* name, int32_t gender = 1, int32_t type = 1, int32_t maxAge = 0) {
    TEvent* event = Tournament.Events().Add();
    event->Name = QString::fromLatin1(name);
    event->Gender = gender;
    event->EventType = type;
    event->MaxAge = maxAge;
    event->Save();
    event->CheckStages();
    return event;
  }
  // Every row of the three settings tables: unchanged when nothing was written.
  int64_t SettingRows() {
    int64_t rows = 0;
    for (const char* table : {"Settings", "SettingsFloat", "SettingsMemo"})
      rows += DM.Connection().execAndGet(std::string("SELECT count(*) FROM [") + table + "]").getInt64();
    return rows;
  }
  static QStringList Captions(const TPropertiesList& list) {
    QStringList captions;
    for (const TPropertiesListRow& row : list.Rows)
      captions << row.Caption;
    return captions;
  }
  static void Select(TPropertiesList& list, const QString& caption) {
    list.Selected = -1;
    for (size_t i = 0; i < list.Rows.size(); ++i)
      if (list.Rows[i].Caption == caption)
        list.Selected = int32_t(i);
    ASSERT_GE(list.Selected, 0) << caption.toStdString();
  }
};
