#include "federation/gui/pageheader.h"

#include <QBrush>
#include <QCheckBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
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
  // Room for two lines: a wrapped label gets too little height from the layout otherwise.
  subtitle->setMinimumHeight(subtitle->fontMetrics().lineSpacing() * 2 + 2);
  layout->addWidget(title);
  layout->addWidget(subtitle);
}

void AddLoginFields(QFormLayout* fields, QLineEdit*& userName, QLineEdit*& password) {
  userName = new QLineEdit;
  userName->setObjectName(QStringLiteral("edtUserName"));
  password = new QLineEdit;
  password->setObjectName(QStringLiteral("edtPassword"));
  password->setEchoMode(QLineEdit::Password);
  fields->addRow(QObject::tr("Username"), userName);
  fields->addRow(QObject::tr("Password"), password);
}

void AddComparisonRow(QTreeWidget* list, const QString& local, const QString& remote, bool differs) {
  auto* line = new QTreeWidgetItem(list, {local, remote});
  const QBrush colour(differs ? Qt::red : Qt::black);
  line->setForeground(0, colour);
  line->setForeground(1, colour);
}

bool ShowSaveFilesOnKey(const QKeyEvent* event, QCheckBox* saveFiles) {
  const Qt::KeyboardModifiers all = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
  if (event->key() != Qt::Key_F5 || (event->modifiers() & all) != all)
    return false;
  saveFiles->setVisible(true);
  saveFiles->setChecked(true);
  return true;
}
