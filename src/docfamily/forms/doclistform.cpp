#include "docfamily/forms/doclistform.h"

#include <QApplication>
#include <QComboBox>

#include "company/recordset.h"
#include "company/recordsetreader.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "ui/formparts.h"
#include "ui/sygrid.h"

using form_parts::Named;

namespace {
const QString kAll = QStringLiteral("<Sve>");
}

DocListForm::DocListForm(const docfamily::Family& family, const QString& module, QWidget* parent)
    : SyFormDialog(parent), family_(family), module_(module) {
  SetPageDownConfirms(false);
  setObjectName(module);
  cbox_filter_jed = Named<QComboBox>(this, "cbox_filter_jed");
  cbox_filter_isp = Named<QComboBox>(this, "cbox_filter_isp");
  cbox_filter_raz = Named<QComboBox>(this, "cbox_filter_raz");
  for (QComboBox* c : {cbox_filter_jed, cbox_filter_isp, cbox_filter_raz}) {
    CtrlArray.Add(c);
    connect(c, &QComboBox::activated, this, [this] { Lista_Ucitaj(); });
  }
  TDBGrid1 = Named<SyGrid>(this, "TDBGrid1");
  list_ = std::make_unique<Recordset>();
}

DocListForm::~DocListForm() = default;

void DocListForm::fillFilters(const QStringList& kinds) {
  cbox_filter_jed->addItems(doclist::JediniceFiltera());
  cbox_filter_isp->addItems(kinds);
  cbox_filter_raz->addItems(doclist::RazdobljaFiltera());
}

void DocListForm::defaultFilters(const QString& form) {
  const doclist::Zadano z = doclist::ZadaniFilteri(form);
  const auto select = [](QComboBox* box, const QString& code, int width) {
    if (code.trimmed().isEmpty()) return;
    for (int i = 0; i < box->count(); ++i)
      if (box->itemText(i).left(width).trimmed().compare(code.trimmed(), Qt::CaseInsensitive) ==
          0) {
        box->setCurrentIndex(i);
        return;
      }
  };
  select(cbox_filter_jed, z.jed, 4);
  select(cbox_filter_isp, z.isp, 3);
  if (loaded_) Lista_Ucitaj();
}

void DocListForm::firstActivation() {
  loaded_ = true;
  Lista_Ucitaj();
}

QString DocListForm::filterCode(const QComboBox* box, int width) const {
  const QString t = box->currentText();
  return box->count() == 0 || t == kAll ? QString() : t.left(width).trimmed();
}

void DocListForm::Lista_Ucitaj() {
  if (!loaded_) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const doclist::Query q =
      doclist::Upit(family_, {filterCode(cbox_filter_jed, 4), filterCode(cbox_filter_isp, 3),
                              cbox_filter_raz->currentIndex()});
  // A filter change reads the list anew.
  if (list_->IsOpen()) list_->Close();
  // The list opens on its newest document: first the screen around it, the rest meanwhile.
  const bool newestFirst = app().session.settings.ISPSORTDESC == 1;
  if (app().dbCompany &&
      RecordsetReader::Open(
          *list_, q.sql, *app().dbCompany, q.params, RsLock::Optimistic,
          newestFirst ? RecordsetReader::From::Start : RecordsetReader::From::End) &&
      list_->RecordCount() > 0) {
    if (newestFirst)
      list_->MoveFirst();
    else
      list_->MoveLast();
  }
  TDBGrid1->setRecordset(list_.get());
  TDBGrid1->setFocus();
  QApplication::restoreOverrideCursor();
}

void DocListForm::Lista_Osvjezi() {
  doclist::Osvjezi(*list_);
}

bool DocListForm::guards(std::initializer_list<doclist::Guard> which) {
  return doclist::Guards(*list_, family_, which);
}

void DocListForm::forEachSelected(const std::function<void()>& what) {
  Recordset& l = *list_;
  // Bookmarks are taken among every row: a rest that came between two rows would move them.
  l.AllRows();
  QVector<RsBookmark> rows;
  for (int r : TDBGrid1->selectedRowList()) rows << l.BookmarkAt(r);
  const RsBookmark current = l.Bookmark();
  if (rows.isEmpty()) rows << current;
  for (RsBookmark b : rows)
    if (l.SetBookmark(b)) what();
  l.SetBookmark(current);
  TDBGrid1->viewport()->update();
}

void DocListForm::setState(int state) {
  QString error;
  int number = 0;
  if (!doclist::Stanje(*list_, family_, state, &error, &number))
    app().err.Log(number, error, module_, QStringLiteral("Isprava_Stanje"), module_);
}
