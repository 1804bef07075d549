#pragma once

class QCheckBox;
class QFormLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QString;
class QTreeWidget;
class QVBoxLayout;

// Pieces the federation's wizards share.
// The bold title and the wrapped subtitle above the pages.
void AddPageHeader(QVBoxLayout* layout, QLabel*& title, QLabel*& subtitle);
// The user name and the hidden password, as rows of the form.
void AddLoginFields(QFormLayout* fields, QLineEdit*& userName, QLineEdit*& password);
// One row of a comparison list: red when the two sides differ.
void AddComparisonRow(QTreeWidget* list, const QString& local, const QString& remote, bool differs);
// Ctrl+Alt+Shift+F5 shows and checks the hidden "SaveFiles" box; true when the key was it.
bool ShowSaveFilesOnKey(const QKeyEvent* event, QCheckBox* saveFiles);
