#include "draws/gui/frmautoaccept.h"
#include "draws/gui/frmautoseed.h"
#include "draws/gui/frmcalculation.h"
#include "draws/gui/frmeventcalculationproperties.h"
#include "draws/gui/frmmakealldraws.h"
#include "draws/gui/frmmakedrawssettings.h"
#include "draws/gui/frmseedingruleitemproperties.h"
#include "draws/gui/frmseedingruleproperties.h"

#include "controls/korvellistview.h"
#include "foundation/configuration.h"
#include "foundation/programcontext.h"
#include "foundation/randomsource.h"
#include "model/events/seedingrule.h"
#include "model/events/seedingruleitem.h"
#include "model/formats/drawformat.h"
#include "model/formats/drawformatitem.h"
#include "model/vocabulary/organization.h"
#include "storage/settings.h"
#include "tests/scheduling/openedfile.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <memory>

namespace {

// The draw tools' windows on a real tournament file, each action read back after the file is
// opened again. JX_GRAB_DIR=<folder> saves a picture of each window for review.
class DrawWindows : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    FContext->Edition = edJX;
    FFileName = FDir.filePath(QStringLiteral("draws.jx"));
    TDM::CreateFile(FFileName);
    Open();
  }

  void Open() {
    FFile.reset();
    FFile = std::make_unique<TOpenedFile>(FFileName);
  }
  TTournament& T() { return FFile->Tournament; }
  TEvent* EventNamed(const char* name) {
    for (TEvent* event : T().Events())
      if (event->Name == QLatin1String(name))
        return event;
    return nullptr;
  }

  // An event with its stages and entries ranked 1 .. n, each in the first stage.
  TEvent* AddEvent(const char* name, std::initializer_list<int32_t> stageTypes, int32_t entries) {
    TEvent* event = T().Events().Add();
    event->Name = QLatin1String(name);
    event->Save();
    for (int32_t type : stageTypes)
      event->AddStageType(type)->Save();
    for (int32_t i = 1; i <= entries; ++i) {
      TPlayer* player = T().Players().Add();
      player->LastName = QStringLiteral("%1%2").arg(QLatin1String(name)).arg(i);
      player->Ranking1 = i;
      player->Save();
      TEntry* entry = T().Entries().Add();
      entry->SetEvent(event);
      entry->SetPlayer1(player);
      entry->Save();
      entry->AddToStageType(*stageTypes.begin())->Save();
    }
    return event;
  }
  TEntry* EntryRanked(TEvent* event, int32_t ranking) {
    for (TEntry* entry : event->Entries())
      if (entry->Player1() && entry->Player1()->Ranking1 == ranking)
        return entry;
    return nullptr;
  }

  void AddFormatAndRule() {
    TDrawFormat* format = T().DrawFormats().Add();
    format->Name = QStringLiteral("Standard");
    format->IsDefault = true;
    format->Save();
    TDrawFormatItem* item = T().DrawFormatItems().Add();
    item->SetDrawFormat(format);
    item->DrawComposition = 0;
    item->MaxEntries = 16;
    item->Save();
    TSeedingRule* rule = T().SeedingRules().Add();
    rule->Name = QStringLiteral("Default");
    rule->IsDefault = true;
    rule->Save();
    rule->InitDefaultItems();
  }

  void Grab(QWidget& widget, const char* name) {
    widget.show();
    const QString folder = qEnvironmentVariable("JX_GRAB_DIR");
    if (!folder.isEmpty())
      widget.grab().save(folder + u'/' + QLatin1String(name) + QStringLiteral(".png"));
  }

  TScopedProgramContext FContext;
  QTemporaryDir FDir;
  QString FFileName;
  std::unique_ptr<TOpenedFile> FFile;
  TRandomSource FRandom{7};
  TScriptedUserInterface FUI;
};

TEST_F(DrawWindows, AssignTakesWildCardsFirstAndIsReadBack) {
  TEvent* event = AddEvent("MS", {1, 2, 9998}, 8);
  EntryRanked(event, 8)->AddToStageType(1)->Status = 1;  // already in the main stage
  EntryRanked(event, 8)->StageEntries()[0]->Save();
  TStageEntry* qualWC = EntryRanked(event, 7)->AddToStageType(2);
  qualWC->Status = 1;
  qualWC->Save();
  {
    TfrmAutoAccept dialog(T(), FRandom, FUI);
    dialog.SetEvent(event);
    Grab(dialog, "autoaccept");
    EXPECT_EQ(dialog.windowTitle(), "Automatic Acceptance - MS");
    EXPECT_EQ(dialog.lblMainWC->text(), "1 WC");
    EXPECT_EQ(dialog.lblQualWC->text(), "1 WC");
    EXPECT_FALSE(dialog.udPreQual->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.lvEntries->ItemCount(), 8);
    dialog.udMain->setValue(3);
    dialog.udQual->setValue(2);
    EXPECT_EQ(dialog.lblNumReserves->text(), "Reserves: 3");
    dialog.btnAssign->click();
    dialog.btnClose->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
  }
  Open();
  event = EventNamed("MS");
  ASSERT_NE(event, nullptr);
  QStringList result;
  for (int32_t ranking = 1; ranking <= 8; ++ranking) {
    const TEntry* entry = EntryRanked(event, ranking);
    ASSERT_NE(entry, nullptr);
    QStringList stages;
    for (const TStageEntry* se : entry->StageEntries())
      stages << QString::number(se->Stage()->StageType);
    result << QStringLiteral("%1:%2/%3@%4")
                  .arg(ranking)
                  .arg(entry->AcceptType)
                  .arg(entry->AcceptPosition)
                  .arg(stages.join(u','));
  }
  // The qualifying wild card stood in the qualifying stage already, so it keeps both entries.
  EXPECT_EQ(result, QStringList({"1:1/1@1", "2:1/2@1", "3:2/1@2", "4:3/1@9998", "5:3/2@9998", "6:3/3@9998",
                                 "7:2/2@1,2", "8:1/3@1"}));
}

TEST_F(DrawWindows, DoublesRowsAreTallEnoughForBothPlayers) {
  TEvent* singles = AddEvent("MS", {1}, 3);
  TEvent* doubles = AddEvent("MD", {1}, 3);
  doubles->EventType = 2;
  for (TEntry* entry : doubles->Entries()) {
    TPlayer* partner = T().Players().Add();
    partner->LastName = QStringLiteral("Partner");
    entry->SetPlayer2(partner);
  }
  for (auto [event, height] : {std::pair{singles, 16}, std::pair{doubles, 33}}) {
    SCOPED_TRACE(height);
    TfrmAutoAccept accept(T(), FRandom, FUI);
    accept.SetEvent(event);
    TfrmAutoSeed seed(T(), FRandom, FUI, nullptr);
    seed.SetEvent(event);
    seed.SetStage(event->Stages()[0]);
    for (QDialog* dialog : {static_cast<QDialog*>(&accept), static_cast<QDialog*>(&seed)}) {
      dialog->show();
      auto* list = dialog->findChild<TKorvelListview*>(QStringLiteral("lvEntries"));
      ASSERT_EQ(list->ItemCount(), 3);
      EXPECT_EQ(list->visualRect(list->model()->index(0, 0)).height(), height);
    }
    if (height == 33) {
      Grab(accept, "autoaccept-doubles");
      Grab(seed, "autoseed-doubles");
    }
  }
}

TEST_F(DrawWindows, SeedGroupsOfEightAreReadBack) {
  TEvent* event = AddEvent("WS", {1}, 10);
  {
    TfrmAutoSeed dialog(T(), FRandom, FUI, &FFile->DM.Settings());
    dialog.SetEvent(event);
    dialog.SetStage(event->Stages()[0]);
    Grab(dialog, "autoseed");
    EXPECT_EQ(dialog.lvEntries->ItemCount(), 10);
    EXPECT_EQ(dialog.cbSeed->currentText(), "Ranking");
    // A click on the ranking header sorts as for ranking and leaves the order in force.
    dialog.lvEntries->ColumnClick(5);
    EXPECT_EQ(dialog.lvEntries->Item(0).Caption, EntryRanked(event, 1)->Caption(false));
    EXPECT_EQ(dialog.cbSeed->currentText(), "Ranking");
    dialog.cbSeedType->setCurrentIndex(dialog.cbSeedType->findData(2));
    dialog.TopButton(8)->click();
  }
  Open();
  event = EventNamed("WS");
  QStringList seeds;
  for (int32_t ranking = 1; ranking <= 10; ++ranking)
    seeds << EntryRanked(event, ranking)->StageEntries()[0]->Seed();
  EXPECT_EQ(seeds, QStringList({"1", "2", "3/4", "3/4", "5/8", "5/8", "5/8", "5/8", "", ""}));
  EXPECT_EQ(FFile->DM.Settings().GetSettingInteger(QStringLiteral("AutoSeedType"), 1), 2);
}

TEST_F(DrawWindows, GenerateMakesTheDrawsAndASecondRunNamesTheStagesSkipped) {
  AddEvent("MS", {1}, 6);
  AddEvent("WS", {1}, 1);
  AddFormatAndRule();
  {
    TfrmMakeAllDraws dialog(T(), FFile->DM, FRandom, FUI, 240, nullptr, &FFile->DM.Settings());
    Grab(dialog, "makealldraws");
    EXPECT_EQ(dialog.lblCapacity->text(), "240");
    ASSERT_EQ(dialog.lvStage->ItemCount(), 2);
    EXPECT_TRUE(dialog.lvStage->Item(0).Checked);
    EXPECT_FALSE(dialog.lvStage->Item(1).Checked);
    EXPECT_EQ(dialog.lvStage->Item(0).SubItems.value(4), "5");
    dialog.btnGenerate->click();
    EXPECT_TRUE(FUI.Messages.isEmpty()) << FUI.Messages.join(u'\n').toStdString();
    dialog.btnGenerate->click();
    ASSERT_EQ(FUI.Messages.size(), 1);
    EXPECT_TRUE(FUI.Messages[0].contains("will not be generated:\n\nMS - Main Draw"));
  }
  Open();
  EXPECT_EQ(EventNamed("MS")->Draws().Count(), 1);
  EXPECT_EQ(EventNamed("WS")->Draws().Count(), 0);
}

TEST_F(DrawWindows, TheLogKeySavesTheLastStageDrawn) {
  AddEvent("MS", {1}, 6);
  AddFormatAndRule();
  TfrmMakeAllDraws dialog(T(), FFile->DM, FRandom, FUI, 0, nullptr, &FFile->DM.Settings());
  dialog.btnGenerate->click();
  ASSERT_FALSE(dialog.Form().LastLog.isEmpty());
  const QString logFile = FDir.filePath(QStringLiteral("drawlog.txt"));
  FUI.ExpectSaveFile(logFile);
  QKeyEvent key(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
  QCoreApplication::sendEvent(&dialog, &key);
  QFile file(logFile);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().contains("--ENTRIES"));
  FUI.ExpectSaveFile(FDir.filePath(QStringLiteral("missing/drawlog.txt")));
  QCoreApplication::sendEvent(&dialog, &key);
  ASSERT_EQ(FUI.Messages.size(), 1);
  EXPECT_TRUE(FUI.Messages[0].startsWith("Error: The draw log could not be written"));
}

TEST_F(DrawWindows, CalculationCreatesTheTickedEventsDraws) {
  AddEvent("MS", {1}, 3);
  AddEvent("WS", {1}, 1);
  TMemorySecretStore secrets;
  TConfiguration configuration(secrets);
  configuration.Event4 = QStringLiteral("1,4,0,0,0,0,0,0");
  {
    TfrmCalculation dialog(T(), FFile->DM, configuration, FUI, 99);
    Grab(dialog, "calculation");
    EXPECT_TRUE(dialog.lblPageSubtitle->text().endsWith("capacity is 99."));
    ASSERT_EQ(dialog.lvEvent->ItemCount(), 3);
    EXPECT_EQ(dialog.lvEvent->Item(0).Caption, "Total");
    EXPECT_TRUE(dialog.lvEvent->Item(1).Checked);
    dialog.btnBack->click();
    EXPECT_EQ(dialog.lblPageTitle->text(), "Settings");
    EXPECT_EQ(dialog.lvEventsettings->ItemCount(), 8);
    FUI.ExpectYesNo(QStringLiteral("create all the draws"), true);
    dialog.btnCreate->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.lvProgress->ItemCount(), 1);
  }
  Open();
  EXPECT_EQ(EventNamed("MS")->Draws().Count(), 1);
  EXPECT_EQ(EventNamed("WS")->Draws().Count(), 0);
}

TEST_F(DrawWindows, SettingsAndRuleDialogsWriteWhatIsSet) {
  AddFormatAndRule();
  {
    TfrmMakeDrawsSettings dialog(T(), FUI, nullptr, &FFile->DM.Settings());
    Grab(dialog, "makedrawssettings");
    EXPECT_FALSE(dialog.btnAddDrawFormat->isEnabled());  // no draw-format dialog installed
    EXPECT_EQ(dialog.lvDrawFormat->ItemCount(), 2);      // the new file's own and ours
    dialog.cbSeparation->setCurrentIndex(dialog.cbSeparation->findData(1));
    dialog.cbOptimization->setCurrentIndex(dialog.cbOptimization->findData(1));
    dialog.lvColumns->item(0)->setCheckState(Qt::Checked);
    dialog.btnOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
  TSettings& settings = FFile->DM.Settings();
  EXPECT_EQ(settings.GetSettingInteger(QStringLiteral("DrawSeparation"), -1), 1);
  EXPECT_EQ(settings.GetSettingInteger(QStringLiteral("DrawOptimization"), -1), 1);
  EXPECT_NE(settings.GetSettingInteger(QStringLiteral("DefaultDrawColumns"), 0), 0);

  TSeedingRule* rule = T().SeedingRules()[0];
  {
    TfrmSeedingRuleProperties dialog(T(), FUI);
    dialog.SetSeedingRule(rule);
    Grab(dialog, "seedingrule");
    ASSERT_EQ(dialog.lvSeedingRuleItem->ItemCount(), 5);
    EXPECT_EQ(dialog.lvSeedingRuleItem->Item(0).Caption, "2-8");
    dialog.edtName->setText(QStringLiteral("  Club rule "));
    dialog.chkSeedPerGroup->setChecked(true);
    dialog.btnOK->click();
  }
  EXPECT_EQ(rule->Name, "Club rule");
  EXPECT_TRUE(rule->SeedPerGroup);
  {
    TfrmSeedingRuleItemProperties dialog(FUI);
    dialog.SetSeedingRuleItem(rule->SeedingRuleItems()[0]);
    Grab(dialog, "seedingruleitem");
    dialog.udMaxEntries->setValue(16);  // another step has 16 already
    dialog.open();
    dialog.btnOK->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(FUI.Messages.value(0),
              "Error: You already have a seedingrule with this number of max entries.");
    dialog.udMaxEntries->setValue(6);
    dialog.btnOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
  Open();
  EXPECT_EQ(T().SeedingRules()[0]->Name, "Club rule");
  EXPECT_EQ(T().SeedingRules()[0]->FindItem(6)->MaxEntries, 6);
}

TEST_F(DrawWindows, WithoutTopSeedSeparationTheColumnsMoveUp) {
  // The profile is the program's; the other tests find it as it was.
  const TOrganizationProfile saved = OrganizationProfile();
  for (const int32_t sport : {0, 1}) {  // tennis has no top-seed separation, badminton has
    SCOPED_TRACE(sport);
    FContext->Sport = sport;
    InitOrganization();
    TfrmMakeDrawsSettings dialog(T(), FUI, nullptr, &FFile->DM.Settings());
    dialog.pgSettings->setCurrentIndex(2);
    dialog.show();
    EXPECT_EQ(dialog.cbTopX->isVisibleTo(&dialog), sport == 1);
    EXPECT_EQ(dialog.cbTopXType->isVisibleTo(&dialog), sport == 1);
    const int columnsTop = dialog.lvColumns->mapTo(&dialog, QPoint()).y();
    const int optimizationTop = dialog.cbOptimization->mapTo(&dialog, QPoint()).y();
    EXPECT_EQ(columnsTop - optimizationTop < 2 * dialog.cbOptimization->height() + 20, sport == 0);
  }
  OrganizationProfile() = saved;
}

TEST(EventCalculationWindow, MonradSavesThirtyTwo) {
  TEventSettings settings;
  TScriptedUserInterface ui;
  TfrmEventCalculationProperties dialog(ui);
  dialog.SetEventSettings(QStringLiteral("9-16"), &settings);
  EXPECT_EQ(dialog.lblName->text(), "9-16");
  EXPECT_EQ(dialog.cbMainDrawSize->currentText(), "32");
  dialog.cbMainDrawType->setCurrentIndex(2);
  EXPECT_EQ(dialog.cbMainDrawSize->currentIndex(), -1);
  EXPECT_FALSE(dialog.cbConsolation->isEnabled());
  dialog.cbQualificationType->setCurrentIndex(1);
  EXPECT_TRUE(dialog.udQualificationCount->isEnabled());
  dialog.btnOK->click();
  EXPECT_EQ(settings.MainDrawType, 3);
  EXPECT_EQ(settings.MainDrawSize, 32);
  EXPECT_EQ(settings.QualificationType, 1);
  EXPECT_EQ(settings.QualificationSize, 8);
}

}  // namespace
