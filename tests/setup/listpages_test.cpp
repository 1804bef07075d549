#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/formats/drawformatitem.h"
#include "model/matches/match.h"
#include "model/venue/court.h"
#include "tests/setup/propertiesfixture.h"
#include "tests/support/tournamentbuilder.h"

namespace {

class ListPagesTest : public PropertiesTest {
 public:
  TLocation* Location(const char* name) {
    TLocation* location = Tournament.Locations().Add();
    location->Name = QString::fromLatin1(name);
    location->Save();
    return location;
  }
  TScoringFormat* Format(const char* name, bool isDefault = false) {
    TScoringFormat* format = Tournament.ScoringFormats().Add();
    format->Name = QString::fromLatin1(name);
    format->IsDefault = isDefault;
    format->Save();
    return format;
  }
  TDrawFormat* DrawFormat(const char* name, bool isDefault = false) {
    TDrawFormat* format = Tournament.DrawFormats().Add();
    format->Name = QString::fromLatin1(name);
    format->IsDefault = isDefault;
    format->Save();
    return format;
  }
  TLeague* League(const char* name, int32_t order) {
    TLeague* league = Tournament.Leagues().Add();
    league->Name = QString::fromLatin1(name);
    league->DisplayOrder = order;
    league->Save();
    return league;
  }
  TEntryFormItem* Item(const char* name, int32_t order) {
    TEntryFormItem* item = Tournament.EntryFormItems().Add();
    item->FieldName = QString::fromLatin1(name);
    item->DisplayOrder = order;
    item->Save();
    return item;
  }
  void Select(TTournamentPropertiesForm& form, TPropertiesListKind list, TEntity* entity) {
    form.LoadList(list);
    form.Lists[list].Select(entity);
    ASSERT_GE(form.Lists[list].Selected, 0);
  }

 protected:
  static QStringList Captions(const TPropertiesList& list) {
    QStringList captions;
    for (const TPropertiesListRow& row : list.Rows)
      captions << row.Caption;
    return captions;
  }
};

struct TRefusalCase {
  const char* Name;
  TPropertiesListKind List;
  // Builds the tournament and returns the entity to delete.
  std::function<TEntity*(ListPagesTest&, TTournament&)> Make;
  QString Message;  // empty: the confirmation is asked (and answered No)
};

TEST_F(ListPagesTest, DeleteRefusalsInOrder) {
  Use(sportTableTennis, 0);
  const TRefusalCase cases[] = {
      {"the only location", plLocations,
       [](ListPagesTest& t, TTournament&) -> TEntity* { return t.Location("Hall"); },
       QStringLiteral("This location can not be deleted, you need at least 1 location.")},
      {"a location with a match", plLocations,
       [](ListPagesTest& t, TTournament& tournament) -> TEntity* {
         TLocation* hall = t.Location("Hall 2");
         TTournamentBuilder builder(tournament);
         builder.KnockOut(builder.Event("MS"), 2);
         for (TMatch* match : tournament.Matches())
           match->SetLocation(hall);
         return hall;
       },
       QStringLiteral("This location still has tables in use.")},
      {"the only scoring format", plScoringFormats,
       [](ListPagesTest& t, TTournament&) -> TEntity* { return t.Format("Only"); },
       QStringLiteral("This scoringformat can not be deleted, you need at least 1 scoringformat.")},
      {"the default scoring format", plScoringFormats,
       [](ListPagesTest& t, TTournament&) -> TEntity* { return t.Format("Standard", true); },
       QStringLiteral("The default scoringformat can not be deleted.")},
      {"a scoring format of a stage", plScoringFormats,
       [](ListPagesTest& t, TTournament& tournament) -> TEntity* {
         TScoringFormat* format = t.Format("Used");
         TTournamentBuilder builder(tournament);
         format->Stages().Add(builder.Stage(builder.Event("WS")));
         return format;
       },
       QStringLiteral("This scoringformat is still in use.")},
      {"a scoring format used only for consolations", plScoringFormats,
       [](ListPagesTest& t, TTournament& tournament) -> TEntity* {
         TScoringFormat* format = t.Format("Consolation");
         TTournamentBuilder builder(tournament);
         format->ConsStages().Add(builder.Stage(builder.Event("XD")));
         return format;
       },
       QString()},
      {"the only draw format", plDrawFormats,
       [](ListPagesTest& t, TTournament&) -> TEntity* { return t.DrawFormat("Only"); },
       QStringLiteral("This drawformat can not be deleted, you need at least 1 drawformat.")},
      {"the default draw format", plDrawFormats,
       [](ListPagesTest& t, TTournament&) -> TEntity* { return t.DrawFormat("Default", true); },
       QStringLiteral("The default drawformat can not be deleted.")},
      {"a draw format of a league", plDrawFormats,
       [](ListPagesTest& t, TTournament&) -> TEntity* {
         TDrawFormat* format = t.DrawFormat("Leagues");
         t.League("U12", 0)->SetDrawFormat(format);
         return format;
       },
       QStringLiteral("This drawformat is still in use.")},
      {"an official with a match", plOfficials,
       [](ListPagesTest&, TTournament& tournament) -> TEntity* {
         TOfficial* official = tournament.Officials().Add();
         official->Name = QStringLiteral("Umpire");
         TTournamentBuilder builder(tournament);
         builder.KnockOut(builder.Event("MD"), 2);
         for (TMatch* match : tournament.Matches())
           if (!match->IsBye()) {
             match->SetOfficial1(official);
             break;
           }
         return official;
       },
       QStringLiteral("This official has matches assigned and cannot be deleted.")},
      {"a league whose event has entries", plDivisions,
       [](ListPagesTest& t, TTournament& tournament) -> TEntity* {
         TLeague* league = t.League("U14", 1);
         TTournamentBuilder builder(tournament);
         TEvent* event = builder.Event("U14");
         event->SetLeague(league);
         builder.Entry(event);
         return league;
       },
       QStringLiteral("This league cannot be deleted. Events are still assigned.")},
  };
  for (const TRefusalCase& c : cases) {
    SCOPED_TRACE(c.Name);
    UI.Messages.clear();
    TEntity* entity = c.Make(*this, Tournament);
    auto form = Open();
    Select(*form, c.List, entity);
    if (c.Message.isEmpty())
      UI.ExpectYesNo(QStringLiteral("Are you sure"), false);
    form->Run(c.List, TListCommand::Delete);
    EXPECT_EQ(UI.Messages,
              c.Message.isEmpty() ? QStringList() : QStringList{QStringLiteral("Error: ") + c.Message});
    EXPECT_GE(form->Lists[c.List].IndexOf(entity), 0);
    EXPECT_TRUE(UI.AllUsed());
  }
}

TEST_F(ListPagesTest, SetDefaultMakesTheOldDefaultDeletable) {
  TScoringFormat* standard = Format("Standard", true);
  TScoringFormat* other = Format("Other");
  auto form = Open();
  EXPECT_EQ(Captions(form->Lists[plScoringFormats]), (QStringList{"Other", "Standard (Default)"}));
  Select(*form, plScoringFormats, other);
  form->Run(plScoringFormats, TListCommand::SetDefault);
  EXPECT_TRUE(other->IsDefault);
  EXPECT_FALSE(standard->IsDefault);
  Select(*form, plScoringFormats, standard);
  UI.ExpectYesNo(QStringLiteral("Are you sure you want to delete scoringformat [Standard]?"), true);
  form->Run(plScoringFormats, TListCommand::Delete);
  EXPECT_EQ(Tournament.ScoringFormats().Count(), 1);
  EXPECT_EQ(form->Lists[plScoringFormats].Selected, 0);
}

TEST_F(ListPagesTest, AddingALocationNamesItAndWritesTheDays) {
  Dialogs.Present = {TSetupDialog::LocationProperties};
  Tournament.TournamentDays().SetNrOfTimesPerDay(2);
  Location("A");
  Location("B");
  auto form = Open();
  form->DaysAndTimes().Calendar = EncodeDate(2025, 7, 1);
  form->AddDayClicked();
  form->CourtAvailability.SelectCode(2);
  // Cancelled after a court was added: the location stays.
  Dialogs.EditAnswer = false;
  QString named;
  Dialogs.OnEdit = [&named, this](TEntity* e) {
    auto* location = static_cast<TLocation*>(e);
    named = location->Name;
    TCourt* court = Tournament.Courts().Add();
    court->SetLocation(location);
  };
  form->Run(plLocations, TListCommand::Add);
  EXPECT_EQ(named, QStringLiteral("Location 3"));
  EXPECT_EQ(Tournament.Locations().Count(), 3);
  EXPECT_EQ(Dialogs.LastTimeGrid, &form->DaysAndTimes());
  // The days of the page and the availability mode are in the model and the file already.
  EXPECT_EQ(Tournament.TournamentDays().Count(), 1);
  EXPECT_EQ(Settings().GetSettingInteger(QStringLiteral("CourtAvailability"), -1), 2);
  // Cancelled without courts: it goes again.
  Dialogs.OnEdit = nullptr;
  form->Run(plLocations, TListCommand::Add);
  EXPECT_EQ(Tournament.Locations().Count(), 3);
}

TEST_F(ListPagesTest, EditingALocationWritesTheTimesPerDay) {
  Dialogs.Present = {TSetupDialog::LocationProperties};
  TLocation* a = Location("A");
  auto form = Open();
  form->TimesPerDay.SetValue(6);
  form->TimesPerDayChanged();
  form->Run(plLocations, TListCommand::Edit);  // without a selected row the times are written all the same
  EXPECT_EQ(Settings().GetSettingInteger(QStringLiteral("NrTimes"), 0), 6);
  EXPECT_EQ(Tournament.TournamentDays().NrOfTimesPerDay(), 6);
  EXPECT_TRUE(Dialogs.Opened.isEmpty());
  Select(*form, plLocations, a);
  form->Run(plLocations, TListCommand::Edit);
  EXPECT_EQ(Dialogs.Opened, QStringList{"Location"});
}

TEST_F(ListPagesTest, CapacityShowsOnlyForManualAvailability) {
  TLocation* a = Location("A");
  Tournament.TournamentDays().SetNrOfTimesPerDay(2);
  TTournamentDay* day = Day(2025, 7, 1, {"09:00"});
  day->TournamentTimes()[0]->SetLocationCapacity(a, 4);
  day->TournamentTimes()[1]->SetLocationCapacity(a, 3);  // an empty slot does not count
  auto form = Open();
  form->CourtAvailability.SelectCode(0);
  form->CourtAvailabilityChanged();
  EXPECT_EQ(form->Lists[plLocations].Rows[0].SubItems, (QStringList{"0", "4"}));
  form->CourtAvailability.SelectCode(1);
  form->CourtAvailabilityChanged();
  EXPECT_EQ(form->Lists[plLocations].Rows[0].SubItems, (QStringList{"0", ""}));
}

TEST_F(ListPagesTest, TheFirstExtraItemWarnsAboutEntryFees) {
  Dialogs.Present = {TSetupDialog::EntryFormItemProperties};
  auto form = Open();
  Dialogs.OnEdit = [](TEntity* e) { static_cast<TEntryFormItem*>(e)->FieldName = QStringLiteral("Dinner"); };
  form->Run(plExtraItems, TListCommand::Add);
  form->Run(plExtraItems, TListCommand::Add);
  EXPECT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(
      UI.Messages[0].startsWith(QStringLiteral("Warning: Do not use the extra items for your entry fee.")));
  EXPECT_EQ(Tournament.EntryFormItems().Count(), 2);
}

TEST_F(ListPagesTest, MovesStopAtTheEnds) {
  TLeague* first = League("A", 0);
  TLeague* second = League("B", 1);
  Item("Shirt", 0);
  TEntryFormItem* last = Item("Dinner", 1);
  auto form = Open();
  Select(*form, plDivisions, first);
  form->Run(plDivisions, TListCommand::MoveUp);
  EXPECT_EQ(Captions(form->Lists[plDivisions]), (QStringList{"A", "B"}));
  Select(*form, plExtraItems, last);
  form->Run(plExtraItems, TListCommand::MoveDown);
  EXPECT_EQ(Captions(form->Lists[plExtraItems]), (QStringList{"Shirt", "Dinner"}));
  Select(*form, plDivisions, first);
  form->Run(plDivisions, TListCommand::MoveDown);
  EXPECT_EQ(Captions(form->Lists[plDivisions]), (QStringList{"B", "A"}));
  EXPECT_EQ(form->Lists[plDivisions].SelectedEntity(), first);
  EXPECT_EQ(second->DisplayOrder, 0);
  EXPECT_EQ(first->DisplayOrder, 1);
}

TEST_F(ListPagesTest, LoadingTheDivisionsRenumbersThem) {
  TLeague* b = League("B", 7);
  TLeague* a = League("A", 3);
  auto form = Open();
  EXPECT_EQ(Captions(form->Lists[plDivisions]), (QStringList{"A", "B"}));
  EXPECT_EQ(a->DisplayOrder, 0);
  EXPECT_EQ(b->DisplayOrder, 1);
}

TEST_F(ListPagesTest, OfficialsWithoutASelectionAreToldSo) {
  Dialogs.Present = {TSetupDialog::OfficialProperties, TSetupDialog::ImportOfficials};
  auto form = Open();
  form->Run(plOfficials, TListCommand::Edit);
  form->Run(plOfficials, TListCommand::Delete);
  EXPECT_EQ(UI.Messages, (QStringList{"Information: Please select an official",
                                      "Information: Please select an official"}));
  form->Run(plOfficials, TListCommand::Import);
  EXPECT_EQ(Dialogs.Opened, QStringList{"ImportOfficials"});
}

TEST_F(ListPagesTest, ADrawFormatCancelledAfterAddGoesWithItsItems) {
  Dialogs.Present = {TSetupDialog::DrawFormatProperties};
  DrawFormat("Default", true);
  auto form = Open();
  Dialogs.EditAnswer = false;
  const int32_t items = Tournament.DrawFormatItems().Count();
  form->Run(plDrawFormats, TListCommand::Add);
  EXPECT_EQ(Tournament.DrawFormats().Count(), 1);
  EXPECT_EQ(Tournament.DrawFormatItems().Count(), items);
  Dialogs.EditAnswer = true;
  Dialogs.OnEdit = [](TEntity* e) { static_cast<TDrawFormat*>(e)->Name = QStringLiteral("Juniors"); };
  form->Run(plDrawFormats, TListCommand::Add);
  EXPECT_EQ(Tournament.DrawFormats().Count(), 2);
  EXPECT_GT(Tournament.DrawFormatItems().Count(), items);
  EXPECT_EQ(form->Lists[plDrawFormats].Rows[0].Caption, QStringLiteral("Juniors"));
}

TEST_F(ListPagesTest, AbsentDialogsDisableTheirButtons) {
  auto form = Open();
  for (TPropertiesListKind list :
       {plEvents, plDivisions, plLocations, plScoringFormats, plDrawFormats, plOfficials, plExtraItems}) {
    EXPECT_FALSE(form->CanRun(list, TListCommand::Add)) << list;
    EXPECT_FALSE(form->CanRun(list, TListCommand::Edit)) << list;
    EXPECT_TRUE(form->CanRun(list, TListCommand::Delete)) << list;
  }
  EXPECT_FALSE(form->CanRun(plEvents, TListCommand::Pick));
  EXPECT_FALSE(form->CanRun(plOfficials, TListCommand::Import));
  EXPECT_FALSE(form->ImportButton.Enabled);
}

}  // namespace
