#include "drawmakerfixture.h"
#include "draws/gui/frmselectentry.h"
#include "draws/selectentryform.h"
#include "model/events/link.h"
#include "tests/support/scripteduserinterface.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

struct SelectEntry : ::testing::Test, TDrawMakerWorld {
  SelectEntry() {
    Main = Draw(1, 8);
    for (const char* name : {"Cole", "Adams", "Baker"})
      Here.Add(Entry(QString::fromLatin1(name))->StageEntries()[0]);
    int32_t chip = 30;
    for (TStageEntry* stageEntry : Here)
      stageEntry->Chip = chip--;
    Reserve = B.Stage(Event, stageAlternates);
    TEntry* reserve = B.Entry(Event);
    reserve->SetPlayer1(Player(QStringLiteral("Reed")));
    Others.Add(reserve->AddToStage(Reserve));
  }
  TDraw* Main = nullptr;
  TStage* Reserve = nullptr;
  TItemList<TStageEntry> Here, Others;
  TScriptedUserInterface UI;
};

TEST_F(SelectEntry, ButtonsAndLinksPageByEditionAndOrganisation) {
  const struct {
    int Edition;
    int32_t Organization;
    bool Bye, QLL, A, Links;
  } cases[] = {
      {edJX, 0, false, false, false, true},
      {edJX, 31, false, true, true, true},
      {edJX, 69, false, true, true, true},
      {edRERUD, 0, true, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Edition * 100 + c.Organization);
    Context->Edition = c.Edition;
    T.SetOrganization(c.Organization);
    TSelectEntryForm form(T, UI);
    EXPECT_EQ(form.ShowBye, c.Bye);
    EXPECT_EQ(form.ShowQ, c.Bye);
    EXPECT_EQ(form.ShowLL, c.Bye);
    EXPECT_EQ(form.ShowQLL, c.QLL);
    EXPECT_EQ(form.ShowA, c.A);
    EXPECT_EQ(form.LinksVisible, c.Links);
    EXPECT_EQ(form.MainColumns[2].Code, c.Bye ? 201 : 203);
    form.SetLinks(nullptr);
    EXPECT_FALSE(form.LinksVisible);
  }
}

TEST_F(SelectEntry, SortsByChipInTheFirstEditionAndByNameElsewhere) {
  for (int edition : {edJX, edRERUD}) {
    Context->Edition = edition;
    TSelectEntryForm form(T, UI);
    form.SetMatch(Main->EntryMatchByLineNr(1));
    form.SetStageEntries(Here);
    QStringList names;
    for (const TStageEntry* row : form.MainRows)
      names << row->Entry()->Player1()->LastName;
    EXPECT_EQ(names, edition == edRERUD ? QStringList({"Baker", "Adams", "Cole"})
                                        : QStringList({"Adams", "Baker", "Cole"}));
    EXPECT_EQ(form.MainCaption, "Main Draw - 3");
  }
}

TEST_F(SelectEntry, ChoosingFromAllEntriesMovesAReserveIntoTheDrawsStage) {
  TSelectEntryForm form(T, UI);
  form.SetMatch(Main->EntryMatchByLineNr(1));
  form.SetStageEntries(Here);
  form.SetAllEntries(Others);
  EXPECT_EQ(form.AllCaption, "All Entries - 1");
  EXPECT_FALSE(form.Choose(TSelectEntryForm::pgAll, -1));
  EXPECT_EQ(UI.Messages, QStringList{"Error: Please select an entry"});
  ASSERT_TRUE(form.Choose(TSelectEntryForm::pgAll, 0));
  EXPECT_EQ(form.Entry->Player1()->LastName, "Reed");
  EXPECT_FALSE(form.SwitchPlayer12);
  EXPECT_EQ(Others[0]->Stage(), Stage);
  EXPECT_TRUE(Reserve->StageEntries().IsEmpty());
}

TEST_F(SelectEntry, PlaceHolderLinksAreNamedAndMadeWhenMissing) {
  const struct {
    TSelectEntryForm::TPlaceHolder Kind;
    const char* Name;
    bool DrawUsesLinks;
  } cases[] = {
      {TSelectEntryForm::phQualifier, "Qualifier", false},
      {TSelectEntryForm::phLuckyLoser, "Lucky Loser", true},
      {TSelectEntryForm::phAlternate, "Alternate", false},
      {TSelectEntryForm::phQualifierLuckyLoser, "Qualifier/Lucky Loser", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TLink* used = nullptr;
    if (c.DrawUsesLinks) {
      used = T.Links().Add();
      Main->EntryMatchByLineNr(8)->SetLink(used);
    }
    TSelectEntryForm form(T, UI);
    form.SetMatch(Main->EntryMatchByLineNr(1));
    TItemList<TLink> none;
    form.SetLinks(&none);
    form.ChoosePlaceHolder(c.Kind);
    ASSERT_NE(form.Link, nullptr);
    EXPECT_EQ(form.Link->Name, c.Name);
    EXPECT_EQ(form.Link->SourceDraw(), c.DrawUsesLinks ? Main : nullptr);
    EXPECT_EQ(form.Entry, nullptr);
    // With links listed, the first one is renamed instead.
    TItemList<TLink> listed;
    listed.Add(form.Link);
    TSelectEntryForm again(T, UI);
    again.SetLinks(&listed);
    again.ChoosePlaceHolder(TSelectEntryForm::phAlternate);
    EXPECT_EQ(again.Link, form.Link);
    EXPECT_EQ(form.Link->Name, "Alternate");
    if (used)
      Main->EntryMatchByLineNr(8)->SetLink(nullptr);
  }
}

TEST_F(SelectEntry, ChipSearchFindsOnlyInTheMainList) {
  TfrmSelectEntry dialog(T, UI);
  dialog.SetMatch(Main->EntryMatchByLineNr(1));
  dialog.SetStageEntries(Here);
  dialog.SetAllEntries(Others);
  dialog.SetLinks(nullptr);
  dialog.show();
  EXPECT_FALSE(dialog.pgEntries->isTabVisible(2));
  dialog.edtSearch->setText(QStringLiteral("29"));  // Adams's chip, in no row's text
  ASSERT_NE(dialog.lvEntries->currentItem(), nullptr);
  EXPECT_TRUE(dialog.lvEntries->currentItem()->text(0).startsWith(QStringLiteral("Adams")));
  dialog.pgEntries->setCurrentIndex(1);
  dialog.edtSearch->setText(QStringLiteral("30"));
  EXPECT_EQ(dialog.lvAllEntries->currentItem(), nullptr);
  const QString folder = qEnvironmentVariable("JX_GRAB_DIR");
  if (!folder.isEmpty())
    dialog.grab().save(folder + QStringLiteral("/frmselectentry.png"));
  dialog.pgEntries->setCurrentIndex(0);
  dialog.btnOK->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Form().Entry, Here[1]->Entry());
}

}  // namespace
