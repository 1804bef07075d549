#include "app/main/frmabout.h"

#include "foundation/gui/splashpicture.h"
#include "foundation/gui/sysarchivegraphics.h"
#include "foundation/programcontext.h"
#include "foundation/stringtable.h"
#include "foundation/version.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace str::about {
inline constexpr TStringEntry Caption{0, "About %1"};
}

TfrmAbout::TfrmAbout(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(LoadStr(str::about::Caption).arg(Program().ProductTitle));
  auto* layout = new QVBoxLayout(this);
  QImage picture;
  LoadGraphicFromSysArchive(picture, QStringLiteral("qor\\splash_qor_junior.bmp"));
  auto* image = new QLabel(this);
  if (!picture.isNull())
    image->setPixmap(QPixmap::fromImage(picture));
  layout->addWidget(image);
  const QDate built = QDate::fromString(QString::fromLatin1(ProgramBuildDate), Qt::ISODate);
  auto* version = new QLabel(this);
  version->setObjectName(QStringLiteral("Label3"));
  QString text = SplashVersionText();
  if (built.isValid())
    text += QStringLiteral(" (%1)").arg(QLocale::c().toString(built, QStringLiteral("dd-MMM-yyyy")));
  version->setText(text);
  layout->addWidget(version);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
}
