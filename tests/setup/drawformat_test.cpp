#include "controls/korvellistview.h"
#include "model/formats/drawformat.h"
#include "model/formats/drawformatitem.h"
#include "setup/drawformatform.h"
#include "setup/frmdrawformatproperties.h"
#include "tests/setup/propertiesfixture.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Draw formats of a tournament file and the two dialogs' forms.
class DrawFormatTest : public PropertiesTest {
 protected:
  void SetUp() override {
    PropertiesTest::SetUp();
    Dialogs.Present = {TSetupDialog::DrawFormatItemProperties, TSetupDialog::GroupSizes};
  }
  TDrawFormat* Format(const char* name, std::vector<int32_t> mainMaxEntries = {}) {
    TDrawFormat* format = Tournament.DrawFormats().Add();
    format->Name = QString::fromLatin1(name);
    format->Save();
    for (int32_t maxEntries : mainMaxEntries)
      Item(format, 1, maxEntries);
    return format;
  }
  TDrawFormatItem* Item(TDrawFormat* format, int32_t stageType, int32_t maxEntries, int32_t type = 0) {
    TDrawFormatItem* item = Tournament.DrawFormatItems().Add();
    item->SetDrawFormat(format);
    item->SetStageType(stageType);
    item->MaxEntries = maxEntries;
    item->DrawComposition = type;
    item->Save();
    return item;
  }
  std::unique_ptr<TDrawFormatForm> Form(TDrawFormat* format) {
    auto form = std::make_unique<TDrawFormatForm>(Tournament, UI, Dialogs);
    form->SetDrawFormat(format);
    return form;
  }
  std::unique_ptr<TDrawFormatItemForm> ItemForm(TDrawFormatItem* item) {
    auto form = std::make_unique<TDrawFormatItemForm>(Tournament, Dialogs);
    form->SetDrawFormatItem(item);
    return form;
  }
  static QStringList Column(const TDrawFormatForm& form, int list, int column) {
    QStringList texts;
    for (const auto& row : form.Rows[list])
      texts << (column == 0 ? row.Entries : column == 1 ? row.DrawType : row.Last);
    return texts;
  }
  static QStringList Texts(const TChoiceField& choice) {
    QStringList texts;
    for (const TChoiceItem& item : choice.Items)
      texts << item.Text;
    return texts;
  }
};

TEST_F(DrawFormatTest, RowsShowTheRangeEachStepCovers) {
  struct TCase {
    std::vector<int32_t> MaxEntries;
    QStringList Entries;
  };
  for (const TCase& c : {TCase{{256, 5, 8}, {"2-5", "6-8", "9-256"}}, TCase{{2}, {"2"}},
                         TCase{{9, 8}, {"2-8", "9"}}}) {
    auto form = Form(Format("F", c.MaxEntries));
    EXPECT_EQ(Column(*form, TDrawFormatForm::dfMain, 0), c.Entries);
  }
}

TEST_F(DrawFormatTest, DrawTypeNamesAndTheMaxColumn) {
  TDrawFormat* format = Format("F");
  TDrawFormatItem* elimination = Item(format, 1, 4, 0);
  elimination->Consolation = 1;
  TDrawFormatItem* roundRobin = Item(format, 1, 5, 3);
  roundRobin->MaxGroupSize = 6;
  Item(format, 1, 16, 1)->MaxGroupSize = 4;
  TDrawFormatItem* qualifying = Item(format, 2, 32, 9);
  qualifying->SetNumQualifiers(8);
  auto form = Form(format);
  EXPECT_EQ(Column(*form, TDrawFormatForm::dfMain, 1),
            (QStringList{"Elimination (First Round)", "Round Robin", "Round Robin + playoff"}));
  EXPECT_EQ(Column(*form, TDrawFormatForm::dfMain, 2), (QStringList{"", "", "4"}))
      << "a plain round robin shows no max although it has one";
  EXPECT_EQ(Column(*form, TDrawFormatForm::dfQualifying, 1), QStringList{"Qualifying Draw"});
  EXPECT_EQ(Column(*form, TDrawFormatForm::dfQualifying, 2), QStringList{"8"});
}

TEST_F(DrawFormatTest, TheNameIsTrimmedRequiredAndUnique) {
  Format("Juniors", {8});
  TDrawFormat* format = Format(" ", {8});
  auto form = Form(format);
  EXPECT_EQ(form->Name.Text, QStringLiteral(" "));
  struct TCase {
    const char* Name;
    QString Message;
  };
  for (const TCase& c : {TCase{" ", "Please enter a name for this draw format."},
                         TCase{"JUNIORS", "You already have a draw format with this name."},
                         TCase{" Seniors ", ""}, TCase{"seniors", ""}}) {
    form->Name.Text = QString::fromLatin1(c.Name);
    EXPECT_EQ(form->Apply().Message, c.Message) << c.Name;
  }
  EXPECT_EQ(format->Name, QStringLiteral("seniors"));
}

TEST_F(DrawFormatTest, ANewItemStaysOnlyWithOkAndTheLastRowIsKept) {
  TDrawFormat* format = Format("F", {8});
  auto form = Form(format);
  for (bool applyFirst : {false, true}) {
    Dialogs.OnEditDrawFormatItem = [applyFirst](TDrawFormatItem* item) {
      if (applyFirst) {
        item->MaxEntries = 16;
        item->Save();
      }
      return false;
    };
    form->AddItem(TDrawFormatForm::dfMain);
    EXPECT_EQ(form->Rows[TDrawFormatForm::dfMain].size(), 1u) << applyFirst;
    EXPECT_EQ(format->MainDrawFormatItems().Count(), 1) << applyFirst;
  }
  Dialogs.OnEditDrawFormatItem = [](TDrawFormatItem* item) {
    EXPECT_EQ(item->DrawComposition, 9);
    EXPECT_EQ(item->MaxEntries, 128);
    item->Save();
    return true;
  };
  form->AddItem(TDrawFormatForm::dfQualifying);
  EXPECT_EQ(Column(*form, TDrawFormatForm::dfQualifying, 0), QStringList{"2-128"});

  for (int list : {TDrawFormatForm::dfMain, TDrawFormatForm::dfQualifying}) {
    form->Selected[list] = 0;
    form->DeleteItem(TDrawFormatForm::TList(list));
    EXPECT_EQ(form->Rows[list].size(), 1u);
  }
  EXPECT_EQ(UI.Messages, (QStringList{"Error: You must keep at least 1 item.", "Error: You must keep at least 1 item."}));
  Item(format, 1, 32);
  form->LoadItems();
  form->Selected[TDrawFormatForm::dfMain] = 1;
  UI.ExpectYesNo(QStringLiteral("delete this item"), true);
  form->DeleteItem(TDrawFormatForm::dfMain);
  EXPECT_EQ(Column(*form, TDrawFormatForm::dfMain, 0), QStringList{"2-8"});
}

TEST_F(DrawFormatTest, ItemChecksDuplicatesPerListAndTheJudoRoundRobins) {
  Use(sportJudo, 0);
  TDrawFormat* format = Format("F", {8});
  Item(format, 2, 16, 9);
  struct TCase {
    const char* Name;
    int32_t StageType, Type, MaxEntries, MaxSize;
    QString Message;
  };
  for (const TCase& c : {
           TCase{"main step of 8 again", 1, 0, 8, 5, "You already have a drawformat with this number of max entries."},
           TCase{"qualifying of 8 beside a main of 8", 2, 9, 8, 5, ""},
           TCase{"qualifying of 16 twice", 2, 9, 16, 5,
                 "You already have a drawformat with this number of max entries."},
           TCase{"three times, 4 entries, groups of 4", 1, 7, 4, 4, ""},
           TCase{"three times, 5 entries", 1, 7, 5, 5, "Drawtype Round Robin - 3 Times cannot be used for more than 4 entries."},
           // The max size cannot go below 4, so a group too small for the entries never occurs.
           TCase{"home and away, 3 entries", 1, 6, 3, 2, ""},
       }) {
    TDrawFormatItem* item = Tournament.DrawFormatItems().Add();
    item->SetDrawFormat(format);
    item->SetStageType(c.StageType);
    auto form = ItemForm(item);
    form->DrawType.SelectCode(c.Type);
    form->DrawTypeChanged();
    form->MaxEntries.SetValue(c.MaxEntries);
    form->MaxSize.SetValue(c.MaxSize);
    EXPECT_EQ(form->Apply().Message, c.Message) << c.Name;
    if (!c.Message.isEmpty() || c.StageType == 2)
      item->Delete();
  }
}

TEST_F(DrawFormatTest, DrawTypesFollowStageTypeOrganizationAndSport) {
  struct TCase {
    const char* Name;
    int32_t Sport, Organization, StageType;
    QStringList Types;
    QStringList EliminationConsolations;
    bool Qualifying;
  };
  for (const TCase& c : {
           TCase{"tennis main", sportTennis, 0, 1, {"Elimination", "Round Robin", "Round Robin + playoff"},
                 {"<None>", "First Round", "First Match", "Custom"}, true},
           TCase{"LTA main", sportTennis, 17, 1,
                 {"Elimination", "Round Robin", "Round Robin + playoff", "Compass", "Round Robin + compass"},
                 {"<None>", "First Round", "First Match", "Custom"}, true},
           TCase{"LTA qualifying", sportTennis, 17, 2, {"Qualifying Draw", "Round Robin"}, {}, true},
           TCase{"judo main", sportJudo, 0, 1,
                 {"Elimination", "Round Robin", "Round Robin + playoff", "Round Robin - Home and Away",
                  "Round Robin - 3 Times"},
                 {"<None>", "Repechage (Semi finalist)", "Repechage (All rounds)"}, false},
       }) {
    Use(c.Sport, c.Organization);
    TDrawFormatItem* item = Tournament.DrawFormatItems().Add();
    item->SetStageType(c.StageType);
    auto form = ItemForm(item);
    EXPECT_EQ(Texts(form->DrawType), c.Types) << c.Name;
    EXPECT_EQ(form->QualifyingSection.Visible, c.Qualifying) << c.Name;
    if (!c.EliminationConsolations.isEmpty()) {
      form->DrawType.SelectCode(0);
      form->DrawTypeChanged();
      EXPECT_EQ(Texts(form->Consolation), c.EliminationConsolations) << c.Name;
    }
    item->Delete();
  }
}

TEST_F(DrawFormatTest, EachDrawTypeEnablesItsOptions) {
  struct TCase {
    int32_t Type;
    const char* Enabled;  // consolation, play-off, grouping, max size, to play-off, qualifiers
  };
  Use(sportTennis, 17);
  TDrawFormatItem* item = Tournament.DrawFormatItems().Add();
  auto form = ItemForm(item);
  for (const TCase& c : {TCase{0, "CP...."}, TCase{1, ".PGMT."}, TCase{3, "..GM.."}, TCase{9, ".....Q"},
                         TCase{10, "......"}, TCase{11, "..GMT."}, TCase{12, "...M.."}}) {
    form->DrawType.Items.push_back({DrawCompositionToText(c.Type), c.Type});
    form->DrawType.SelectCode(c.Type);
    form->DrawTypeChanged();
    QString enabled;
    const char letters[] = "CPGMTQ";
    int i = 0;
    for (const TFormField* field : std::initializer_list<const TFormField*>{
             &form->Consolation, &form->Playoff, &form->Grouping, &form->MaxSize, &form->ToPlayoff, &form->Qualifiers})
      enabled += field->Enabled ? QChar::fromLatin1(letters[i++]) : (++i, QChar(u'.'));
    EXPECT_EQ(enabled, QLatin1String(c.Enabled)) << c.Type;
  }
}

TEST_F(DrawFormatTest, SizesTakesBackTheGroupSizesDialogsValues) {
  TDrawFormatItem* item = Tournament.DrawFormatItems().Add();
  item->SetGroupMethod(1);
  item->MaxGroupSize = 6;
  auto form = ItemForm(item);
  Dialogs.GroupSizesAnswer = {8, 3};
  form->ShowGroupSizes();
  EXPECT_EQ(Dialogs.Opened, QStringList{"GroupSizes 6 1"});
  EXPECT_EQ(form->MaxSize.Value(), 8);
  EXPECT_EQ(form->Grouping.SelectedCode(), 3);
  EXPECT_EQ(item->MaxGroupSize, 6) << "stored only by Apply";
}

TEST_F(DrawFormatTest, DialogListsBothStepListsAndOkApplies) {
  TDrawFormat* format = Format("F", {5, 8});
  Item(format, 2, 16, 9);
  TfrmDrawFormatProperties dialog(Tournament, UI, Dialogs);
  dialog.SetDrawFormat(format);
  dialog.show();
  EXPECT_EQ(dialog.lvItems[TDrawFormatForm::dfMain]->ItemCount(), 2);
  EXPECT_EQ(dialog.lvItems[TDrawFormatForm::dfQualifying]->ItemCount(), 1);
  if (!qEnvironmentVariableIsEmpty("JX_GRAB"))
    dialog.grab().save(qEnvironmentVariable("JX_GRAB") + QStringLiteral("drawformat.png"));
  auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("edtName"));
  name->setText(QStringLiteral("Seniors"));
  emit name->textEdited(name->text());
  dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(format->Name, QStringLiteral("Seniors"));

  TfrmDrawFormatItemProperties itemDialog(Tournament, UI, Dialogs);
  itemDialog.SetDrawFormatItem(format->MainDrawFormatItems()[0]);
  itemDialog.show();
  itemDialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(itemDialog.result(), QDialog::Accepted);
  EXPECT_TRUE(UI.Messages.isEmpty());
}

}  // namespace
