#include "federation/gui/pageheader.h"

#include <QLabel>
#include <QVBoxLayout>

void AddPageHeader(QVBoxLayout* layout, QLabel*& title, QLabel*& subtitle) {
  title = new QLabel;
  title->setObjectName(QStringLiteral("lblPageTitle"));
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  subtitle = new QLabel;
  subtitle->setObjectName(QStringLiteral("lblPageSubtitle"));
  subtitle->setWordWrap(true);
  layout->addWidget(title);
  layout->addWidget(subtitle);
}
