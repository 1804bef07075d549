#include "setup/createcourtsform.h"

#include "model/kernel/tournament.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/vocabulary/organization.h"
#include "setup/courtsurfaces.h"

TCreateCourtsForm::TCreateCourtsForm(TTournament& tournament)
    : FTournament(tournament), FSurfaces(OrganizationProfile().UseCourtSurfaces) {
  Naming.Add(LoadStr(str::createcourts::Numbers), cnNumbers);
  Naming.Add(LoadStr(str::createcourts::Letters), cnLetters);
  Naming.SelectCode(cnNumbers);
  Surface.Visible = FSurfaces;
  if (FSurfaces) {
    Surface.Add(LoadStr(str::formkit::None), 0);
    FillCourtSurfaceList(Surface);
    Surface.SelectCode(0);
  }
  UpdateSample();
}

QString TCreateCourtsForm::CourtName(int32_t k) const {
  // Letters run on past Z in character order; numbers take two digits from ten courts on.
  if (Naming.SelectedCode(cnNumbers) == cnLetters)
    return Prefix.Text + QChar(char16_t(65 + k));
  if (Count.Value() > 9)
    return Prefix.Text + QStringLiteral("%1").arg(k + 1, 2, 10, QLatin1Char('0'));
  return Prefix.Text + QString::number(k + 1);
}

void TCreateCourtsForm::UpdateSample() {
  QStringList names;
  for (int32_t k = 0; k < Count.Value(); ++k)
    names << CourtName(k);
  Sample.Text = names.join(QStringLiteral(", "));
}

TApplyResult TCreateCourtsForm::CreateCourts() {
  if (FSurfaces && Surface.SelectedCode(0) == 0)
    return TApplyResult::Failure(LoadStr(str::courtsurfaces::SelectSurface), &Surface);
  if (!Location)
    return TApplyResult::Failure(QString());
  Location->Save();
  for (int32_t k = 0; k < Count.Value(); ++k) {
    TCourt* court = FTournament.Courts().Add();
    court->SetLocation(Location);
    court->Name = CourtName(k);
    if (FSurfaces)
      court->CourtSurface = int32_t(Surface.SelectedCode());
    court->SortOrder = Location->Courts().Count();
    court->Save();
  }
  return TApplyResult::Success();
}
