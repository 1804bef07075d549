#include "controls/wizardtitle.h"

#include "foundation/exceptions.h"
#include "foundation/gui/sysarchivegraphics.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

QHBoxLayout* WizardTitleArea(QWidget* owner, const QString& pictureMember, QLabel*& title,
                             QLabel*& subtitle) {
  auto* titleArea = new QHBoxLayout;
  auto* titles = new QVBoxLayout;
  title = new QLabel(owner);
  title->setObjectName(QStringLiteral("lblPageTitle"));
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  subtitle = new QLabel(owner);
  subtitle->setObjectName(QStringLiteral("lblPageSubtitle"));
  subtitle->setWordWrap(true);
  titles->addWidget(title);
  titles->addWidget(subtitle);
  titleArea->addLayout(titles, 1);
  QImage picture;
  try {
    LoadGraphicFromSysArchive(picture, pictureMember);
  } catch (const Exception&) {
    // Only a picture: a missing system archive must not keep the wizard from its work.
  }
  if (!picture.isNull()) {
    auto* image = new QLabel(owner);
    image->setObjectName(QStringLiteral("imgWizard"));
    image->setPixmap(QPixmap::fromImage(picture));
    titleArea->addWidget(image);
  }
  return titleArea;
}
