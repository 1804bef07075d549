#include "setup/frminsertofficial.h"

#include "controls/formbinder.h"
#include "controls/korvellistview.h"
#include "controls/listpictures.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmInsertOfficial::TfrmInsertOfficial(TTournament& tournament, IUserInterface& ui,
                                       TMasterListOfficials& masterList, TDateTime weekOf, QWidget* parent)
    : QDialog(parent), FForm(tournament, ui, masterList, weekOf), FBinder(std::make_unique<TFormBinder>(ui)) {
  using namespace str::insertofficial;
  setObjectName(QStringLiteral("frmInsertOfficial"));
  setWindowTitle(LoadStr(Caption));
  edtSearch = new QLineEdit(this);
  edtSearch->setObjectName(QStringLiteral("edtSearch"));
  FBinder->Bind(FForm.SearchText, edtSearch);
  FBinder->OnChange(edtSearch, [this] { FForm.Search(); });
  auto* pages = new QTabWidget(this);
  lvOfficial = new TKorvelListview;
  lvOfficial->setObjectName(QStringLiteral("lvOfficial"));
  // The rows keep the form's order: a click on the header does not sort them.
  lvOfficial->header()->setSectionsClickable(false);
  lvOfficial->SetColumns({{QString(), 24}, {LoadStr(Name), 260}, {LoadStr(Nationality), 80}});
  lvOfficial->SmallImages = &listpictures::Images();
  lvOfficial->SetOwnerData(true);
  lvOfficial->OnData = [this](TKorvelListview*, int32_t index, TListItem& item) {
    const TInsertOfficialForm::TRow row = FForm.Row(index);
    item.Caption.clear();
    item.SubItems = {row.Name, row.Nationality};
    item.ImageIndex = listpictures::Official;
  };
  lvOfficial->OnSelectItem = [this](TKorvelListview*, int32_t index) { FForm.Selected = index; };
  auto insert = [this] {
    FForm.Selected = lvOfficial->Selected();
    bool inserted = false;
    FBinder->Run([this, &inserted] { inserted = FForm.InsertSelected(); });
    if (inserted)
      accept();
  };
  lvOfficial->OnDblClick = [insert](TKorvelListview*, int32_t) { insert(); };
  pages->addTab(lvOfficial, LoadStr(Masterlist));
  connect(pages, &QTabWidget::currentChanged, this, [this] { FBinder->Run([this] { FForm.Search(); }); });
  auto* btnInsert = new QPushButton(QStringLiteral("Insert"), this);
  btnInsert->setObjectName(QStringLiteral("btnInsert"));
  btnInsert->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("btnCancel"));
  cancel->setAutoDefault(false);
  auto* create = new QPushButton(QStringLiteral("Create New"), this);
  create->setObjectName(QStringLiteral("btnAddOfficial"));
  create->setAutoDefault(false);
  connect(btnInsert, &QPushButton::clicked, this, insert);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(create, &QPushButton::clicked, this, [this] {
    if (FForm.CreateNew())
      reject();
  });
  FBinder->AddRefresh([this] { ShowRows(); });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(create);
  buttons->addStretch();
  buttons->addWidget(btnInsert);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(edtSearch);
  layout->addWidget(pages, 1);
  layout->addLayout(buttons);
  resize(440, 480);
}

TfrmInsertOfficial::~TfrmInsertOfficial() = default;

void TfrmInsertOfficial::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  edtSearch->setFocus();
  FBinder->Run([this] { FForm.Search(); });
}

void TfrmInsertOfficial::ShowRows() {
  lvOfficial->SetItemCount(FForm.RowCount());
  lvOfficial->SetSelected(FForm.Selected);
  if (FForm.Selected >= 0)
    lvOfficial->scrollTo(lvOfficial->model()->index(FForm.Selected, 0));
}
