#include "model/events/eventsettings.h"

#include "foundation/configuration.h"
#include "model/formats/drawsetting.h"

#include <QStringList>

TEventSettings::TEventSettings() : TEventSettings(nullptr) {}

TEventSettings::TEventSettings(TTournament* tournament)
    : FDraws(std::make_unique<TDrawSettings>(tournament)) {}

TEventSettings::~TEventSettings() = default;
TEventSettings::TEventSettings(TEventSettings&&) noexcept = default;
TEventSettings& TEventSettings::operator=(TEventSettings&&) noexcept = default;

QString TEventSettings::CommaText() const {
  const int32_t values[] = {MainDrawType,           MainDrawSize,      Consolation,       PlayOffSize,
                            ConsolationPlayOffSize, QualificationType, NumQualifications, QualificationSize};
  QStringList parts;
  for (int32_t value : values)
    parts << QString::number(value);
  return parts.join(u',');
}

void TEventSettings::SetCommaText(const QString& text) {
  const QStringList parts = text.split(u',');
  auto value = [&parts](qsizetype index, int32_t fallback) {
    if (index >= parts.size())
      return fallback;
    bool ok = false;
    const int32_t number = parts[index].trimmed().toInt(&ok);
    return ok ? number : fallback;
  };
  MainDrawType = value(0, 1);
  MainDrawSize = value(1, 32);
  Consolation = value(2, 0);
  PlayOffSize = value(3, 0);
  ConsolationPlayOffSize = value(4, 0);
  QualificationType = value(5, 0);
  NumQualifications = value(6, 0);
  QualificationSize = value(7, 0);
  NumLinks = int64_t{2} * NumQualifications > MainDrawSize ? 1 : 2;
}

QString* EventSettingsText(TConfiguration& configuration, int32_t mainDrawSize) {
  switch (mainDrawSize) {
    case 4:
      return &configuration.Event4;
    case 6:
      return &configuration.Event6;
    case 8:
      return &configuration.Event8;
    case 16:
      return &configuration.Event16;
    case 32:
      return &configuration.Event32;
    case 64:
      return &configuration.Event64;
    case 128:
      return &configuration.Event128;
    case 256:
      return &configuration.Event256;
    default:
      return nullptr;
  }
}
